// PseudoModeUtils against the pseudo waveform on the simulated radio: the assembly controller put
// into PSEUDO_START_ERROR through the Application, whose start must then raise the controller's
// StartError. On the compliant radio the error number and message arrive; when the radio loses
// the exception both counters moved, when it never passes the call on neither did, and each gives
// its own verdict.
#include <gtest/gtest.h>

#include "wrappers/ApplicationInterface.h"
#include "wrappers/PseudoModeStatusTable.h"
#include "support/PseudoModeUtils.h"
#include "wrappers/ResourceStatusTable.h"
#include "wf/Utils/tests/InstalledWaveform.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;

namespace {

using Codes = PseudoModeStatusTable;

const char* const kModeProperty = "ASSEMBLYCONTROLLER_OPERATION_MODE";
const char* const kStartCounter = "ASSEMBLYCONTROLLER_START_COUNTER";
const char* const kExceptionCounter = "ASSEMBLYCONTROLLER_EXCEPTION_COUNTER";

class PseudoModeUtilsRadioTest : public waveformtest::InstalledWaveform {
 protected:
  void SetUp() override {
    waveformtest::InstalledWaveform::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_EQ(create(application), 0u);
  }
  void TearDown() override {
    // Released in the normal mode, whatever a check left.
    PseudoModeUtils(application)
        .configureOperationMode(kModeProperty, PsuedoOperationMode::PSEUDO_NORMAL_MODE, results);
    waveformtest::InstalledWaveform::TearDown();
  }

  CF::Properties counters() {
    CF::Properties counters;
    counters.length(2);
    counters[0].id = kStartCounter;
    counters[1].id = kExceptionCounter;
    EXPECT_EQ(application.query(counters, results), 0u);
    return counters;
  }

  // start in PSEUDO_START_ERROR: 0 when the StartError arrived with the controller's error number
  // and message, else the verdict of the counters.
  unsigned long startVerdict() {
    PseudoModeUtils pseudo(application);
    EXPECT_EQ(pseudo.configureOperationMode(kModeProperty, PsuedoOperationMode::PSEUDO_START_ERROR,
                                            results),
              0u);
    const CF::Properties before = counters();
    CF::ErrorNumberType errorNumber = CF::CF_NOTSET;
    std::string message;
    const uint32_t status = application.start(errorNumber, message, results);
    if (status == ResourceStatusTable::kStartError) {
      EXPECT_EQ(PseudoModeUtils::verifyErrorNumber(errorNumber, CF::CF_EXDEV, results), 0u);
      EXPECT_EQ(pseudo.verifyMessage(message, "PW StartError Exception", results), 0u);
      return 0;
    }
    EXPECT_EQ(status, 0u);
    unsigned long verdict = 0;
    EXPECT_EQ(pseudo.analyzeCounters(before, counters(), kStartCounter, kExceptionCounter, "SCA91",
                                     "OE0128", verdict, results, VerdictBasis(),
                                     VerdictBasis()),
              0u);
    return verdict;
  }

  // Its start and PropertySet reach the assembly controller.
  ApplicationInterface application;
};

TEST_F(PseudoModeUtilsRadioTest, ALostExceptionAndALostCallEachHaveTheirVerdict) {
  EXPECT_EQ(startVerdict(), 0u);
  harness.radio().setFault(fault::kAppStartErrorSwallowed, true);
  EXPECT_EQ(startVerdict(), Codes::kExceptionLost);
  harness.radio().setFault(fault::kAppStartErrorSwallowed, false);
  harness.radio().setFault(fault::kAppStartNotForwarded, true);
  EXPECT_EQ(startVerdict(), Codes::kCallLost);
  harness.radio().setFault(fault::kAppStartNotForwarded, false);
  EXPECT_EQ(startVerdict(), 0u);
}

}  // namespace
