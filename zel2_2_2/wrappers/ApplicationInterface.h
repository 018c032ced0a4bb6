#pragma once
// Wrapper of one CF::Application of the radio: its attributes, and the lookups the waveform and
// Application tests stand on: a component's object through the application's naming contexts and
// the naming service, and a component's resource factory, the pseudo waveform's among them. Its
// Resource part is its base, so tests start, stop, configure, query, run tests on, get ports of
// and release the application through it. Copies duplicate every reference and copy every flag.
#include <cstdint>
#include <string>

#include "CF.hh"
#include "CResultsString.h"
#include "wrappers/ResourceInterface.h"
#include "Utils/WrappedObject.h"

class PwResourceFactoryInterface;
class ResourceFactoryInterface;

class ApplicationInterface : public ResourceInterface {
 public:
  // The component id under which the pseudo waveform's resource factory runs.
  static constexpr const char* kPwResourceFactoryId = "DCE:12345678-1003-1000-8000-00A0C9E780D8";

  ApplicationInterface();

  // Takes the reference over. The new reference is held as soon as it is known not to be nil,
  // also when the Resource part then fails.
  uint32_t initializeInterface(CF::Application_var application, CResultsString& results);
  void uninitialize(CResultsString results);
  // A duplicate of the held reference; the caller releases it.
  CF::Application_ptr getApplication() const;

  uint32_t name(std::string& name, CResultsString& results);
  uint32_t profile(std::string& profile, CResultsString& results);
  uint32_t componentNamingContexts(CF::Application::ComponentElementSequence_out contexts,
                                   CResultsString& results);
  uint32_t componentProcessIds(CF::Application::ComponentProcessIdSequence_out processIds,
                               CResultsString& results);
  uint32_t componentDevices(CF::DeviceAssignmentSequence_out devices, CResultsString& results);
  uint32_t componentImplementations(CF::Application::ComponentElementSequence_out implementations,
                                    CResultsString& results);

  // The object bound under the naming context of the first component with exactly this id;
  // object is replaced only when it was resolved.
  uint32_t findApplicationComponentElementObject(const std::string& componentId,
                                                 CORBA::Object_var& object,
                                                 CResultsString& results);
  // The component's object narrowed to a resource factory, with factory initialised on it.
  uint32_t findResourceFactory(const char* componentId, ResourceFactoryInterface& factory,
                               CResultsString& results);
  // The same for the pseudo waveform's factory; reports whether it could be had (OE0126).
  uint32_t findPwResourceFactory(PwResourceFactoryInterface& factory, CResultsString& results);

 private:
  WrappedObject<CF::Application> application_;
};
