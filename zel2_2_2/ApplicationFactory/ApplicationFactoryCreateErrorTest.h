#pragma once
// The procedure of the three tests that give ApplicationFactory::create input it must refuse, each
// with the exception one requirement demands: install the member's test application, call create
// once with the member's arguments, judge the answer and what the exception carries, check that
// the factory logged the refusal as a FAILURE_ALARM (OE0187), and uninstall the application. The
// log delay is also the longest the radio may take to list or unlist the factory.
#include <cstdint>
#include <string>

#include "support/TestAppFac.h"
#include "Utils/CallJudgement.h"
#include "Utils/CommunicationWatch.h"
#include "Utils/TestStatus.h"

class ApplicationFactoryCreateErrorTest : public TestAppFac {
 public:
  ApplicationFactoryCreateErrorTest(std::string testName, std::string className,
                                    std::string sadFile, bool registersDeviceManager);

  uint32_t RunTest(char* params, CResultsString& results) override;

 protected:
  // What create answered. Made right before the call: the watch sees only what create raised.
  struct Answer {
    CommunicationWatch watch;
    // The create call alone, which the verdicts on its answer rest on.
    VerdictBasis call;
    uint32_t status = 0;
    ApplicationInterface application;
    CF::Properties invalidProperties;
    CF::DeviceAssignmentSequence_var invalidAssignments;
    CF::ErrorNumberType errorNumber = CF::CF_NOTSET;
    std::string message;
  };

  // The member's arguments; a failure ends the test before create.
  virtual uint32_t buildArguments(CF::Properties& initConfiguration,
                                  CF::DeviceAssignmentSequence& deviceAssignments,
                                  CResultsString& results) = 0;
  // Judges the answer: failures of the call into main, of what the exception carries into
  // contents.
  virtual void judge(Answer& answer, TestStatus& main, TestStatus& contents,
                     CResultsString& results) = 0;
  // The INF line before the log check, or nullptr.
  virtual const char* logCheckLine() const { return nullptr; }

  // Releases an application that create made although it should have refused.
  static void releaseCreated(Answer& answer, CResultsString& results);

  std::string sadName;
  std::string sadId;

 private:
  uint32_t body(const LogServiceParameters& log, CResultsString& results);

  const std::string testName_;
  const std::string className_;
  const std::string sadFile_;
  const bool registersDeviceManager_;
};
