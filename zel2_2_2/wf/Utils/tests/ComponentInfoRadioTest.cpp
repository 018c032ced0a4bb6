// ComponentInfo on the components of the pseudo waveform installed on the simulated radio: their
// profile files found from the application's SAD, fetched once and kept, what is missing tried
// again, and their SCA compliance.
#include <gtest/gtest.h>

#include "MessageCapture.h"
#include "wf/Utils/ComponentInfo.h"
#include "wf/Utils/tests/InstalledWaveform.h"

namespace {

using namespace waveformtest;

// Each test starts with a running application made from the installed waveform, and the records
// under test ask that application for their data.
class ComponentInfoRadioTest : public InstalledWaveform {
 protected:
  void SetUp() override {
    // The base must come first, as the application is created from what it sets up. If the
    // creation fails, the fatal assertion keeps the test body from running.
    InstalledWaveform::SetUp();
    ASSERT_EQ(create(application), 0u);
  }
  // Finds the controller's element id among the implementations. A fatal assertion cannot be used
  // in a function that returns a value, so a missing controller is recorded as a failure and a
  // record without element id is returned.
  ComponentInfo controller() {
    CF::Application::ComponentElementSequence_var implementations;
    EXPECT_EQ(application.componentImplementations(implementations.out(), results), 0u);
    for (CORBA::ULong i = 0; i < implementations->length(); ++i)
      if (std::string(implementations[i].componentId.in()) == kControllerId)
        return ComponentInfo(application, kControllerId, implementations[i].elementId.in());
    ADD_FAILURE() << "the assembly controller is not among the components";
    return ComponentInfo(application, kControllerId, "");
  }
  static int fetches(MessageCapture& capture) {
    int count = 0;
    // rfind with position 0 matches only at the start of the line, and each match adds 1.
    // "Fetching x" counts, "Now Fetching x" does not.
    for (const auto& line : capture.lines()) count += line.text.rfind("Fetch", 0) == 0;
    return count;
  }

  ApplicationInterface application;
};

TEST_F(ComponentInfoRadioTest, TheComponentsFilesFromTheSad) {
  ComponentInfo info = controller();
  // Taken before anything is asked, to show that compliance starts out undecided rather than as
  // "no".
  EXPECT_NE(info.toString().find("sca compliant? unset"), std::string::npos);
  const std::string prf =
      std::string(kWaveformDirectory) + "PseudoWaveformAssemblyController.prf.xml";
  // The SPD and the SCD of this component lead to the same property file, so both calls expect one
  // path.
  EXPECT_EQ(info.getSPDPropertyPathName(results), prf);
  EXPECT_EQ(info.getSCDPropertyPathName(results), prf);
  EXPECT_TRUE(info.isSCACompliant(results));
  CORBA::Object_var object;
  EXPECT_EQ(info.getComponentObject(object, results), 0u);
  EXPECT_FALSE(CORBA::is_nil(object));
  const std::string summary = info.toString();
  EXPECT_NE(summary.find("sca compliant? yes"), std::string::npos) << summary;
  EXPECT_NE(summary.find("SPD pathname     = " + std::string(kWaveformDirectory) +
                         "PseudoWaveformAssemblyController.spd.xml"),
            std::string::npos)
      << summary;

  // The implementation names no property file: nothing, and asked again the next time.
  MessageCapture capture;
  EXPECT_EQ(info.getImplPropertyPathName(results), "");
  const int firstFetches = fetches(capture);
  EXPECT_GT(firstFetches, 0);
  EXPECT_EQ(info.getImplPropertyPathName(results), "");
  // Comparing with twice the first count shows that the second call fetched again, without fixing
  // how many lines one fetch logs: 1 becomes 2, 3 becomes 6.
  EXPECT_EQ(fetches(capture), 2 * firstFetches);

  // A copy answers from what was fetched.
  capture.clear();
  ComponentInfo copy = info;
  EXPECT_EQ(copy.getSPDPropertyPathName(results), prf);
  EXPECT_EQ(copy.getSCDPropertyPathName(results), prf);
  EXPECT_TRUE(copy.isSCACompliant(results));
  // The capture was cleared before the copy was made, so a single fetch by the copy would show up
  // here.
  EXPECT_EQ(fetches(capture), 0);
}

TEST_F(ComponentInfoRadioTest, AComponentTheSadDoesNotHave) {
  ComponentInfo info(application, "DCE:kivo-not-a-component", "");
  MessageCapture capture;
  EXPECT_FALSE(info.isSCACompliant(results));
  EXPECT_EQ(info.getSPDPropertyPathName(results), "");
  // Compliance is not decided from nothing: it is asked again.
  capture.clear();
  // The message looked for below can only come from this second call, as the capture has just been
  // cleared. A remembered answer would return false without logging it.
  EXPECT_FALSE(info.isSCACompliant(results));
  const auto lines = capture.lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      MessageCapture::Line{CLogMsg::ERR,
                                           "Could not ascertain SCA compliance (Could not obtain "
                                           "SPD Path Name)"}),
            lines.end());
  CORBA::Object_var object;
  // Besides the nonzero status, the object must stay nil, so that a caller cannot mistake it for a
  // usable reference.
  EXPECT_NE(info.getComponentObject(object, results), 0u);
  EXPECT_TRUE(CORBA::is_nil(object));
}

}  // namespace
