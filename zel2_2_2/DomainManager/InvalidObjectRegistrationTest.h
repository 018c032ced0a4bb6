#pragma once
// The tests of registerDevice and registerService with an invalid reference: a nil component under
// the station's registered test device manager, then a valid component under a nil device manager.
// Each must be refused with InvalidObjectReference carrying a message of its own and, on a radio
// with a log service, logged as a FAILURE_ALARM. Both calls are made whatever the first answered,
// and each is judged under the same requirements: the refusal, and the log record. What the domain
// manager took all the same is unregistered again.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "DomainManager/RegisteringComponent.h"
#include "DomainManager/TestDomainManager.h"

class InvalidObjectRegistrationTest : public TestDomainManager {
 public:
  struct Call {
    const char* announcement;
    std::string name;  // the service name; unused for a device
    uint32_t notRaised;
    uint32_t otherException;
    std::vector<std::string> logKeywords;
  };
  struct Member {
    bool delaySecond;         // the delay is read right after the first parameter
    const char* managerLine;  // INF, before the test device manager registers; may be nullptr
    Call nilComponent;
    Call nilManager;
    std::vector<const char*> exceptionRequirements;
    const char* messageAnnouncement;
    // After an empty message in the first refusal, the second's message is not looked at.
    bool oneEmptyMessageWarning;
    const char* logRequirement;
  };

  InvalidObjectRegistrationTest(Member member, std::unique_ptr<RegisteringComponent> component)
      : member_(std::move(member)), component_(std::move(component)) {}

  uint32_t RunTest(char* params, CResultsString& results) override;

 private:
  uint32_t readDelayFirst(char* params, LogServiceParameters& log, CResultsString& results);
  uint32_t body(const LogServiceParameters& log, CResultsString& results);

  const Member member_;
  const std::unique_ptr<RegisteringComponent> component_;
};
