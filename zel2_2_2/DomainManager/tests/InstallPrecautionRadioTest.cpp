// installApplication's precaution on the simulated radio: an application already installed from
// the same SAD goes first, so the installation starts clean; without the precaution the radio
// refuses the second installation; a file that is no SAD only warns, and the radio still decides.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "wrappers/DomainManagerStatusTable.h"
#include "MessageCapture.h"
#include "wf/Utils/tests/InstalledWaveform.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;

namespace {

using namespace waveformtest;
using Codes = DomainManagerStatusTable;

class InstallPrecautionRadioTest : public InstalledWaveform {};

bool saw(MessageCapture& capture, CLogMsg::ELevel level, const std::string& text) {
  const auto lines = capture.lines();
  return std::find(lines.begin(), lines.end(), MessageCapture::Line{level, text}) != lines.end();
}

TEST_F(InstallPrecautionRadioTest, AnInstalledApplicationGoesFirstOnlyWhenAsked) {
  EXPECT_EQ(domainManager.installApplication(kSad, results), Codes::kApplicationAlreadyInstalled);

  MessageCapture capture;
  EXPECT_EQ(domainManager.installApplication(kSad, results, true), 0u);
  EXPECT_TRUE(saw(capture, CLogMsg::INF, "The current application was previously installed."));
  EXPECT_TRUE(
      saw(capture, CLogMsg::INF, std::string(kAssemblyId) + " is successfully uninstalled."));
  CF::DomainManager::ApplicationFactorySequence_var factories;
  ASSERT_EQ(domainManager.applicationFactories(factories.out(), results), 0u);
  int installed = 0;
  for (CORBA::ULong i = 0; i < factories->length(); ++i)
    installed += std::string(CORBA::String_var(factories[i]->identifier()).in()) == kAssemblyId;
  EXPECT_EQ(installed, 1);
}

// A failed uninstallation of the precaution is a warning; the installation is still asked for.
TEST_F(InstallPrecautionRadioTest, AFailedUninstallationOnlyWarns) {
  harness.radio().setFault(fault::kUninstallRaisesAfterRemoving, true);
  MessageCapture capture;
  EXPECT_EQ(domainManager.installApplication(kSad, results, true), 0u);
  EXPECT_TRUE(saw(capture, CLogMsg::WRN,
                  std::string("Kivo was not able to uninstall ") + kAssemblyId + "."));
  harness.radio().setFault(fault::kUninstallRaisesAfterRemoving, false);
}

TEST_F(InstallPrecautionRadioTest, AProfileThatIsNoSadOnlyWarnsAndTheRadioDecides) {
  MessageCapture capture;
  CF::ErrorNumberType errorNumber = CF::CF_NOTSET;
  std::string message;
  EXPECT_EQ(domainManager.installApplication("kivoNoPath", errorNumber, message, results, true),
            Codes::kInvalidFileName);
  EXPECT_TRUE(
      saw(capture, CLogMsg::WRN, "Kivo was not able to parse the input SAD file kivoNoPath."));
  EXPECT_NE(errorNumber, CF::CF_NOTSET);
}

}  // namespace
