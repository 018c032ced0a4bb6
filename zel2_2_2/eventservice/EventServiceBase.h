#pragma once
// The base of the event service tests that let the radio's pseudo device
// ("DCE:12345678-0100-1000-8000-00A0C9E780D8") test the domain's incoming channel from inside the
// radio: the test finds the device, puts it in its normal mode and asks it, through runTest, to run
// one numbered channel test, whose outcome comes back as the test value PD_RUNTEST_RETURN_VALUE.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "CBaseTest.h"
#include "CResultsString.h"
#include "VerdictBasis.h"
#include "wrappers/DeviceInterface.h"
#include "support/AppInstallUtilities.h"
#include "support/PseudoModeUtils.h"

class EventServiceBase : public CBaseTest, public AppInstallUtilities {
 public:
  EventServiceBase();
  ~EventServiceBase() override;

  // Finds the pseudo device in the domain and configures PD_OPERATION_MODE to its normal mode
  // (SCA91D1). 0, or the code of the step that failed, its text written.
  uint32_t findPseudoDevice(CResultsString& results);
  // Reads PD_RUNTEST_RETURN_VALUE (SCA81D1, on the runTest call that answered it): 0 when it is
  // 0; 0x1E000C another value, 0x1F0004 a value that is no unsigned long, 0x1E000F none,
  // 0x1E001B test values that name one value twice.
  static uint32_t validateTestResults(const CF::Properties& testValues, unsigned long& returnValue,
                                      const VerdictBasis& runTest, CResultsString& results);
  static uint32_t validateTestResults(const CF::Properties& testValues,
                                      const VerdictBasis& runTest, CResultsString& results);

 protected:
  struct PseudoDeviceTest {
    CORBA::ULong number;
    const char* callLine;  // INF, before runTest
    std::vector<const char*> requirements;
    // The lines written when the device says its test failed.
    std::function<void(CResultsString&)> failureOutput;
    uint32_t failureCode;
  };
  // The whole of a test: parameters refused, the device found, runTest, the device's outcome
  // judged and given to each requirement.
  uint32_t runPseudoDeviceTest(char* params, const PseudoDeviceTest& test, CResultsString& results);

  // The two ERR lines of a channel that breaks the CosEventComm push model.
  static void writeCosEventCommBroken(CResultsString& results);

  DeviceInterface pseudoDevice;
  std::unique_ptr<PseudoModeUtils> pseudoModeUtils;
};
