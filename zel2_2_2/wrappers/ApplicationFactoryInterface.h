#pragma once
// Wrapper of one CF::ApplicationFactory of the radio: creates an application and hands it to the
// caller's ApplicationInterface, and reads the factory's attributes.
#include <cstdint>
#include <string>

#include "wrappers/ApplicationInterface.h"
#include "CF.hh"
#include "CResultsString.h"
#include "Utils/WrappedObject.h"

class ApplicationFactoryInterface {
 public:
  ApplicationFactoryInterface();

  // Takes the reference over.
  uint32_t initializeInterface(CF::ApplicationFactory_var factory, CResultsString& results);
  void uninitialize(CResultsString results);
  // A duplicate of the held reference (nil when never initialised); the caller releases it.
  CF::ApplicationFactory_ptr getApplicationFactory() const;

  // application is initialised with the created application, whose creation is reported (OE0101).
  // The worker form hands back what the factory's exception carries: the invalid properties of an
  // InvalidInitConfiguration, the invalid assignments of a CreateApplicationRequestError, the
  // error number and message of a CreateApplicationError; the message is "" after any other
  // completed call, and the error number CF_NOTSET after the first two.
  uint32_t create(const std::string& name, const CF::Properties& initConfiguration,
                  const CF::DeviceAssignmentSequence& deviceAssignments,
                  ApplicationInterface& application, CResultsString& results);
  uint32_t create(const std::string& name, const CF::Properties& initConfiguration,
                  const CF::DeviceAssignmentSequence& deviceAssignments,
                  ApplicationInterface& application, CF::Properties& invalidProperties,
                  CF::DeviceAssignmentSequence_var& invalidAssignments,
                  CF::ErrorNumberType& errorNumber, std::string& message, CResultsString& results);
  uint32_t name(std::string& name, CResultsString& results);
  uint32_t identifier(std::string& identifier, CResultsString& results);
  uint32_t softwareProfile(std::string& profile, CResultsString& results);

 private:
  WrappedObject<CF::ApplicationFactory> factory_;
};
