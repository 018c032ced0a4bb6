#pragma once
// The tests of a device or service registered on behalf of a device manager the domain does not
// know: the station's test device manager is made but not registered, and the domain manager must
// refuse the component with DeviceManagerNotRegistered and, on a radio with a log service, log a
// FAILURE_ALARM about it. A component it took all the same is unregistered again.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "DomainManager/RegisteringComponent.h"
#include "DomainManager/TestDomainManager.h"

class DeviceManagerNotRegisteredTest : public TestDomainManager {
 public:
  struct Member {
    const char* managerLine;      // INF, before the test device manager is made
    const char* componentLine;    // INF, before the component is made; may be nullptr
    const char* registeringLine;  // INF, before the registration
    std::string serviceName;
    std::vector<const char*> exceptionRequirements;
    uint32_t notRaised;
    uint32_t otherException;
    CLogMsg::ELevel undoLevel;
    const char* undoLine;  // before an accepted component is unregistered
    const char* logLine;   // INF, before the record is looked for
    std::vector<std::string> logKeywords;
    const char* logRequirement;
  };

  DeviceManagerNotRegisteredTest(Member member, std::unique_ptr<RegisteringComponent> component)
      : member_(std::move(member)), component_(std::move(component)) {}

  uint32_t RunTest(char* params, CResultsString& results) override;

 private:
  uint32_t body(const LogServiceParameters& log, CResultsString& results);

  const Member member_;
  const std::unique_ptr<RegisteringComponent> component_;
};
