// The property procedures over IIOP against a device of the simulated radio and the PRF it reads
// through the domain's FileManager: each passes on the compliant radio and gives its code and
// verdict under the fault that breaks the behaviour it checks. The levels are put back.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "wrappers/DomainManagerInterface.h"
#include "wrappers/PropertySetInterface.h"
#include "wrappers/PropertySetStatusTable.h"
#include "StationHarness.h"
#include "Utils/tests/WrapperTestSupport.h"
#include "XMLUtils/XMLUtilsInterface.h"
#include "XMLUtils/tests/XmlTestData.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;

namespace {

using Codes = PropertySetStatusTable;

// Puts the wrapper's property procedures to the test against a device of a simulated radio, once
// as it is and once with a fault switched on. The set-up walks from the domain manager over the
// device managers to the device labelled Antenna, and works out the path of its PRF from its
// software profile. A table pairs each fault with a procedure, a requirement, and the code,
// verdict and warning it should lead to. The last test checks that procedures which change the log
// levels restore them. Verdicts and lines come from the shared capture, which is emptied before
// each run.
const bool kCoreOrb = xmltest::wantCoreOrb(__FILE__);

class PropertySetProceduresRadioTest : public ::testing::Test {
 protected:
  // The steps build on one another: the ORB before the naming context, the domain manager before
  // its device managers, and the device before its profile can be read.
  void SetUp() override {
    ASSERT_EQ(harness.initializeOrb().status, 0u);
    DomainManagerInterface domainManager;
    ASSERT_EQ(domainManager.buildNamingContext(harness.radio().domain(), "DomainManager"), 0u);
    ASSERT_EQ(domainManager.initializeInterface(results), 0u);
    CF::DomainManager::DeviceManagerSequence_var managers;
    ASSERT_EQ(domainManager.deviceManagers(managers.out(), results), 0u);
    CF::Device_var antenna;
    // The device's profile is a path of its device manager's file system, which the domain's
    // FileManager mounts at /<domain>/<device manager's label>.
    std::string mountPoint;
    // The nil test ends the search at the first device manager that has the device, so the mount
    // point belongs to the same manager as the antenna.
    for (CORBA::ULong i = 0; i < managers->length() && CORBA::is_nil(antenna.in()); ++i) {
      CF::DeviceSequence_var devices = managers[i]->registeredDevices();
      for (CORBA::ULong j = 0; j < devices->length(); ++j) {
        // The String_var frees the label the call returned, after the std::string has taken its
        // copy.
        if (std::string(CORBA::String_var(devices[j]->label()).in()) != "Antenna") continue;
        // The sequence owns its elements and releases them at the end of this pass; the duplicate
        // keeps the device usable beyond it.
        antenna = CF::Device::_duplicate(devices[j]);
        mountPoint =
            "/" + harness.radio().domain() + "/" + CORBA::String_var(managers[i]->label()).in();
      }
    }
    ASSERT_FALSE(CORBA::is_nil(antenna.in()));
    // The wrapper gets a reference of its own, since antenna is still needed below to ask for the
    // profile.
    ASSERT_EQ(device.initializeInterface(CF::PropertySet::_duplicate(antenna.in()), results), 0u);

    // The PRF beside the device's SPD, as the device tests find it.
    XMLUtilsInterface xml;
    std::string spd;
    std::string prfName;
    ASSERT_EQ(xml.getFileNameFromProfile(CORBA::String_var(antenna->softwareProfile()).in(), spd,
                                         results),
              0u);
    // The name from the profile is relative to the device manager's file system; with the mount
    // point in front it becomes a path the domain's FileManager can open.
    spd = mountPoint + spd;
    ASSERT_EQ(xml.getSoftPkgPropertyfileLocalfile(spd, prfName, results), 0u);
    // Replaces the file name and keeps the directory with its slash: /D/M/dev/a.spd.xml with the
    // PRF name a.prf.xml gives /D/M/dev/a.prf.xml. The mount point begins with a slash, so one is
    // always found.
    prf = spd.substr(0, spd.find_last_of('/') + 1) + prfName;
  }

  // The primary verdict the last procedure gave.
  std::optional<CLogMsg::EReqStatus> primary(const std::string& requirement) {
    // Stays empty when no primary verdict for the requirement was written, and an empty optional
    // is equal to no status, so a procedure that gives no verdict fails the comparison.
    std::optional<CLogMsg::EReqStatus> last;
    for (const auto& verdict : capture.verdicts())
      if (verdict.type == CLogMsg::PRIMARY_REQUIREMENT && verdict.requirement == requirement)
        last = verdict.status;
    return last;
  }

  // Sends a request with just the identifier and returns it with the value the device filled in.
  // It uses EXPECT because GoogleTest's ASSERT macros need a function that returns void.
  CF::Properties logLevels() {
    CF::Properties levels;
    levels.length(1);
    levels[0].id = PropertySetInterface::kProducerLogLevelId;
    EXPECT_EQ(device.query(levels, results), 0u);
    return levels;
  }

  // The first member, so it is destroyed after the wrapper that holds a reference into its radio.
  StationHarness harness;
  CResultsString results;
  PropertySetInterface device;
  std::string prf;
  MessageCapture capture;
};

TEST_F(PropertySetProceduresRadioTest, EachProcedureBothWays) {
  const auto queryAll = [&] { return device.validateQueryProperties(prf, results); };
  const auto unknown = [&] { return device.verifyQueryUnknownProperty(results, true); };
  const auto invalid = [&] { return device.configureInvalidConfiguration(prf, results); };
  const auto levels = [&] { return device.configureTest(results); };
  const auto partial = [&] { return device.verifyConfigurePartialConfiguration(results); };
  // One fault with the procedure that should notice it. The code and the verdict are separate
  // because a fault may lead to no more than a warning, with code 0 and PASSED; a null warning
  // means that none is looked for.
  struct Row {
    const char* fault;
    std::function<uint32_t()> procedure;
    const char* requirement;
    uint32_t underFault;
    CLogMsg::EReqStatus verdictUnderFault;
    const char* warningUnderFault;
  };
  // The same fault may appear twice: a device that accepts invalid configurations breaks both the
  // invalid and the partial procedure, each with its own code and requirement.
  const Row rows[] = {
      {fault::kComponentQueryAllOmitsOne, queryAll, "OE0097", Codes::kQueryAllIncomplete,
       CLogMsg::FAILED, nullptr},
      // A value of another type than the PRF's is only a warning.
      {fault::kComponentULongAsLong, queryAll, "OE0097", 0, CLogMsg::PASSED,
       "The type of query element Antenna_SAMPLE_RATE doesn't match the type specified in the "
       "PRF file."},
      {fault::kComponentUnknownAnswered, unknown, "OE0098", Codes::kUnknownQueryAccepted,
       CLogMsg::FAILED, nullptr},
      {"componentInvalidConfigureAccepted", invalid, "OE0094", Codes::kInvalidConfigureAccepted,
       CLogMsg::FAILED, nullptr},
      {fault::kComponentLogLevelsOneMore, levels, "OE0091", Codes::kLogLevelsSize, CLogMsg::FAILED,
       nullptr},
      {fault::kComponentPartialAsInvalid, partial, "OE0093", Codes::kPartialConfigureWrongException,
       CLogMsg::FAILED, nullptr},
      {"componentInvalidConfigureAccepted", partial, "OE0093", Codes::kPartialConfigureAccepted,
       CLogMsg::FAILED, nullptr},
  };
  // A procedure that fails may leave the levels it configured; each row starts from these.
  const CF::Properties original = logLevels();
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.fault) + " " + row.requirement);
    capture.clear();
    // The run without the fault comes first, so a failure in the second run can be put down to the
    // fault and not to the device's state.
    EXPECT_EQ(row.procedure(), 0u);
    EXPECT_EQ(primary(row.requirement), CLogMsg::PASSED);
    EXPECT_TRUE(wrappertest::textsAt(capture.lines(), CLogMsg::WRN).empty());

    harness.radio().setFault(row.fault, true);
    // Without this the PASSED verdict of the first run would still be in the capture and could
    // stand in for one the second run did not give.
    capture.clear();
    EXPECT_EQ(row.procedure(), row.underFault);
    EXPECT_EQ(primary(row.requirement), row.verdictUnderFault);
    if (row.warningUnderFault) {
      EXPECT_TRUE(xmltest::hasLine(capture, CLogMsg::WRN, row.warningUnderFault));
    }
    // The fault goes off before the levels are written back, so that restoring them and the next
    // row's first run meet a compliant device.
    harness.radio().setFault(row.fault, false);
    EXPECT_EQ(device.configure(original, results), 0u);
  }
}

TEST_F(PropertySetProceduresRadioTest, TheLevelsArePutBack) {
  CF::Properties before;
  before.length(1);
  before[0].id = PropertySetInterface::kProducerLogLevelId;
  // Copied before the first query, so it carries the identifier but not yet a value.
  CF::Properties after = before;
  ASSERT_EQ(device.query(before, results), 0u);
  EXPECT_EQ(device.configureTest(results), 0u);
  EXPECT_EQ(device.verifyConfigurePartialConfiguration(results), 0u);
  ASSERT_EQ(device.query(after, results), 0u);
  const CosLwLog::LogLevelSequence* was = nullptr;
  const CosLwLog::LogLevelSequence* is = nullptr;
  // The pointers refer to sequences owned by the two Anys. They must not be deleted, and they hold
  // only as long as the Any is not given another value.
  ASSERT_TRUE((before[0].value >>= was) && (after[0].value >>= is));
  EXPECT_EQ(PropertySetInterface::compareLogLevels(*is, *was), 0u);
  // The comparison is expected to give 0 for equal levels; the lengths are checked on top of it.
  EXPECT_EQ(is->length(), was->length());

  // Takes one level out and puts it back, so the pair should leave the set as it was found.
  EXPECT_EQ(device.removeProducerLogLevel(8, results), 0u);
  EXPECT_EQ(device.addProducerLogLevel(8, results), 0u);
  ASSERT_EQ(device.query(after, results), 0u);
  // The query has replaced the value in after, so the earlier pointer is no longer good and has to
  // be fetched again; was still points into the untouched before.
  ASSERT_TRUE(after[0].value >>= is);
  EXPECT_EQ(PropertySetInterface::compareLogLevels(*is, *was), 0u);
}

}  // namespace
