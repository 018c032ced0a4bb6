#pragma once
// A component of the station that the DomainManager tests hand to the domain manager's
// registerDevice or registerService: the station's valid test device ("KivoValidDevice", made
// without a parent device manager) or an unnamed test service. It lives as long as the object.
#include <cstdint>
#include <memory>
#include <string>

#include "CF.hh"
#include "CResultsString.h"
#include "wrappers/DomainManagerInterface.h"

class RegisteringComponent {
 public:
  virtual ~RegisteringComponent() = default;

  static std::unique_ptr<RegisteringComponent> device();
  static std::unique_ptr<RegisteringComponent> service();

  // Makes the servant and hands out its reference: 0, or 0x40053 (the servant cannot be made) or
  // 0x40054 (no reference).
  virtual uint32_t make(CORBA::Object_var& reference, CResultsString& results) = 0;
  // registerDevice or registerService (under `name`) of `component`, a nil one included, with
  // `manager` as its device manager, in the wrapper's worker form.
  virtual uint32_t registerWith(DomainManagerInterface& domainManager, CORBA::Object_ptr component,
                                CF::DeviceManager_ptr manager, const std::string& name,
                                CF::ErrorNumberType& errorNumber, std::string& message,
                                CResultsString& results) = 0;
  virtual uint32_t unregisterFrom(DomainManagerInterface& domainManager,
                                  CORBA::Object_ptr component, const std::string& name,
                                  CResultsString& results) = 0;
};
