#pragma once
// The device manager refuses an invalid object reference in registerDevice, registerService,
// unregisterDevice and unregisterService with InvalidObjectReference, and logs a FAILURE_ALARM
// about each refusal when the radio has a log service. Every member hands over a nil reference;
// the unregister members then also hand over one of the station's servants that the device
// manager never saw. The four tests differ only in what their Member names.
#include <cstdint>
#include <string>
#include <vector>

#include "DeviceManager/DeviceManagerTestBase.h"
#include "Utils/CallJudgement.h"

class RequirementVerdict;
class TestStatus;

class TestDeviceMgrInvalidObjectReference : public DeviceManagerTestBase {
 public:
  struct Member {
    const char* testName;
    const char* className;
    enum Operation { kRegisterDevice, kRegisterService, kUnregisterDevice, kUnregisterService };
    Operation operation;
    const char* exceptionRequirement;
    const char* logRequirement;
    std::vector<std::string> logKeywords;
    const char* announcement;  // before the nil call
    bool verifyLine;           // "Verify the InvalidObjectReference exception is thrown correctly."
  };

  uint32_t RunTest(char* params, CResultsString& results) override;

 protected:
  explicit TestDeviceMgrInvalidObjectReference(const Member& member);

 private:
  uint32_t body(const LogTestParameters& log, CResultsString& results);
  // The member's operation on the reference; 0x50006 is the refusal asked for.
  uint32_t call(CORBA::Object_ptr reference, const char* name, CResultsString& results);
  // A mark taken just before the call, the call, and its record looked for: each call has a mark
  // of its own, so the record of the first cannot stand in for the second's.
  uint32_t refuse(CORBA::Object_ptr reference, const char* name, bool checkLog,
                  RequirementVerdict& logged, TestStatus& stepStatus, CResultsString& results);

  const Member& member_;
  // What the radio did with the last call refuse made, judged as the refusal asked for.
  CallJudgement::Verdict refusal_ = CallJudgement::Verdict::None;
  // The calls of every refusal refuse asked for.
  VerdictBasis refusals_;
};
