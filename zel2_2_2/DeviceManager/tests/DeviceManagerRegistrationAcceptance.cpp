// The DeviceManager tests that register and unregister devices and services with it, through the
// acceptance harness: each passes on the compliant simulated radio with every paired requirement
// PASSED, gives under each fault the code and the FAILED verdict of the requirement the fault
// breaks, ends with a clear result on radios without a log service or event channels and on one
// that dies mid-run, and leaves the radio as it found it.
#include <gtest/gtest.h>

#include "AcceptanceTable.h"
#include "common/FaultTable.h"
#include "common/Variations.h"

namespace fault = simradio::fault;
namespace variation = simradio::variation;
using namespace acceptance;

namespace {

const char* const kDevice = "DeviceManager registerDevice unregisterDevice";
const char* const kService = "DeviceManager registerService unregisterService";
const char* const kRegisterDevice = "DeviceManager registerDevice InvalidObjectReference";
const char* const kRegisterService = "DeviceManager registerService InvalidObjectReference";
const char* const kUnregisterDevice = "DeviceManager unregisterDevice InvalidObjectReference";
const char* const kUnregisterService = "DeviceManager unregisterService InvalidObjectReference";

const char* const kPseudo = "(DCE:12345678-3100-1000-8000-00A0C9E780D8)";

// The device manager, then the log-service parameters.
std::string withLog(const char* log) {
  return std::string("(DCE:12345678-3100-1000-8000-00A0C9E780D8, ") + (log + 1);
}

const RequirementPairs kPairs = {
    {kDevice, {"OE0485", "OE0486", "OE0489", "OE0490"}},
    {kService, {"OE0493", "OE0494", "OE0497", "OE0498"}},
    {kRegisterDevice, {"OE0487", "OE0488"}},
    {kRegisterService, {"OE0495", "OE0496"}},
    {kUnregisterDevice, {"OE0491", "OE0492"}},
    {kUnregisterService, {"OE0499", "OE0500"}},
};

std::vector<TestCall> calls() {
  std::vector<TestCall> calls;
  for (const auto& [test, requirements] : kPairs)
    calls.push_back({test, test == kDevice ? kPseudo : withLog(kWithLog)});
  return calls;
}

// A fault that keeps an unregistered component listed leaves the device manager holding a
// component the test ended: the radio is reset after the row.
AcceptanceRow thenReset(AcceptanceRow row) { return keeping(std::move(row), {}); }

const AcceptanceRow kDeviceRefusedNoPermission = underRules(
    {"DeviceRefusedNoPermission", kDevice, kPseudo, {}, 0x5002B,
     {{"OE0485", FAILED}, {"OE0486", UNTESTED}, {"OE0489", UNTESTED}, {"OE0490", UNTESTED}}},
    {"CF::DeviceManager registerDevice every raise NO_PERMISSION COMPLETED_NO"});

std::vector<AcceptanceRow> rows() {
  const std::string logged = withLog(kWithLog);
  const std::string notLogged = withLog(kWithoutLog);
  // clang-format off
  std::vector<AcceptanceRow> rows = {
    {"DeviceCompliant", kDevice, kPseudo},
    {"DeviceNotForwarded", kDevice, kPseudo, {fault::kDevMgrRegistrationsNotForwarded}, 0x5003B,
     {{"OE0485", PASSED}, {"OE0486", FAILED}, {"OE0489", PASSED}, {"OE0490", FAILED}}},
    thenReset({"DeviceKeptListed", kDevice, kPseudo, {fault::kDevMgrUnregisteredKept}, 0x50056,
     {{"OE0485", PASSED}, {"OE0486", PASSED}, {"OE0489", FAILED}, {"OE0490", PASSED}}}),
    {"DeviceRefused", kDevice, kPseudo, {fault::kDevMgrRegistrationsRefused}, 0x5002B, {{"OE0485", FAILED}}},
    // A dead entry in registeredDevices fails the list here as in the registeredDevices test; what
    // this test judges of its own holds.
    withSecondary({"DeviceListsDeadEntry", kDevice, kPseudo, {fault::kDevMgrDevicesListDead}, 0x50062, all({"OE0485", "OE0486", "OE0489", "OE0490"}, PASSED)}, {{"OE0471", FAILED}}),
    // The list read after the unregistration goes unanswered: it shows nothing of the device.
    thenReset({"DeviceKeptListUnanswered", kDevice, kPseudo, {fault::kDevMgrUnregisteredKept, fault::kDevMgrDevicesUnansweredAfterUnregister}, 0x10007,
     {{"OE0485", PASSED}, {"OE0486", PASSED}, {"OE0489", UNTESTED}, {"OE0490", PASSED}}}),
    // Unanswered, the registration did not fail: the status says the call met a system exception.
    {"DeviceRegistrationUnanswered", kDevice, kPseudo, {fault::kDevMgrRegisterDeviceUnanswered}, 0x10007, all({"OE0485", "OE0486", "OE0489", "OE0490"}, UNTESTED)},
    // The unregistration refused is no failed registration; the clean-up's second try undoes it.
    underRules({"DeviceUnregistrationRefused", kDevice, kPseudo, {}, 0x50065,
                {{"OE0485", PASSED}, {"OE0486", PASSED}, {"OE0489", FAILED}, {"OE0490", UNTESTED}}},
               {"CF::DeviceManager unregisterDevice first raise NO_PERMISSION COMPLETED_NO"}),
    // Another producer's events about its own objects come between: the test's own are judged.
    {"DeviceOtherProducerEvents", kDevice, kPseudo, {}, 0, {}, RadioKind::varied({variation::kOtherEventProducers})},
    // Each wait judges its own kind of event: a late ObjectAdded is no removal.
    {"DeviceObjectAddedLate", kDevice, kPseudo, {fault::kOdmObjectAddedLate}, 0x5003B,
     {{"OE0485", PASSED}, {"OE0486", FAILED}, {"OE0489", PASSED}, {"OE0490", PASSED}}},
    kDeviceRefusedNoPermission,
    // A removal event with a wrong field fails its own requirement; the list is still read.
    {"DeviceRemovedWrongCategory", kDevice, kPseudo, {fault::kOdmRemovedWrongCategory}, 0x5004D,
     {{"OE0485", PASSED}, {"OE0486", PASSED}, {"OE0489", PASSED}, {"OE0490", FAILED}}},
    // Made, then answered with an exception: the refusal fails, the registration is undone.
    underRules({"DeviceRegistrationRaisedAfterMade", kDevice, kPseudo, {}, 0x5002B, {{"OE0485", FAILED}, {"OE0486", UNTESTED}, {"OE0489", UNTESTED}, {"OE0490", UNTESTED}}},
          {"CF::DeviceManager registerDevice first raise BAD_PARAM COMPLETED_YES"}),
    // The channel's clean-up unanswered judges nothing; a name left from an earlier run that cannot
    // be unregistered is said.
    keeping(withSecondary(underRules({"DeviceChannelUnregisterUnanswered", kDevice, kPseudo, {}, 0x10007, {{"OE0485", PASSED}, {"OE0486", PASSED}, {"OE0489", PASSED}, {"OE0490", PASSED}}},
                             {"CF::DomainManager unregisterFromEventChannel every raise TRANSIENT COMPLETED_NO"}),
                  {{"OE0342", UNTESTED}}), {"registration=ODM_Channel/TestODMPushConsumer"}),
    // The consumer's registration made, then answered with an exception: no event is watched,
    // and the registration is undone all the same.
    withSecondary(underRules({"DeviceChannelRegistrationRaisedAfterMade", kDevice, kPseudo, {}, 0x10007,
                              {{"OE0485", PASSED}, {"OE0486", UNTESTED}, {"OE0489", PASSED}, {"OE0490", UNTESTED}}},
                             {"CF::DomainManager registerWithEventChannel first raise NO_PERMISSION COMPLETED_YES"}),
                  {{"OE0338", FAILED}}),
    // The registration step connects its consumer to IDM_Channel: the device's announcements are
    // judged from what ODM_Channel carries, and the registration alone is charged.
    withSecondary({"DeviceOdmRegistrationOnIdm", kDevice, kPseudo, {fault::kOdmRegistrationOnIdm}, 0,
                   all({"OE0485", "OE0486", "OE0489", "OE0490"}, PASSED)}, {{"OE0338", FAILED}}),
    warningOnce(underRules({"DeviceStaleChannelNameRefused", kDevice, kPseudo},
                           {"CF::DomainManager unregisterFromEventChannel first raise INV_OBJREF COMPLETED_NO"}),
                {"could not be unregistered from the ODM_Channel before the test"}),
    warningOnce(underRules({"DeviceStaleChannelNameUnanswered", kDevice, kPseudo},
                           {"CF::DomainManager unregisterFromEventChannel first raise TRANSIENT COMPLETED_NO"}),
                {"before the test by unregisterFromEventChannel"}),
    // The device's files cannot be closed, nor an earlier run's directory looked for: each is said.
    // The opening's look for the manager's DCD comes first: four exists (three mounts, the DCD) and
    // the DCD's close.
    warningOnce(underRules({"DeviceFileCloseRefused", kDevice, kPseudo},
                           {"CF::File close every raise NO_PERMISSION COMPLETED_NO"}),
                {"kivoValidDevice.spd.xml on the DeviceManager's file system may be left open"}),
    warningOnce(underRules({"DeviceFileCloseUnanswered", kDevice, kPseudo},
                           {"CF::File close 2 raise COMM_FAILURE COMPLETED_NO"}),
                {"may be left open: its close did not succeed"}),
    warningOnce(underRules({"DeviceLeftDirectoryLookUnanswered", kDevice, kPseudo},
                           {"CF::FileSystem exists 5 raise TRANSIENT COMPLETED_NO"}),
                {"an earlier run left on the DeviceManager's file system may still be there"}),
    // The look refused is said too, by the call the radio refused.
    warningOnce(underRules({"DeviceLeftDirectoryLookRefused", kDevice, kPseudo},
                           {"CF::FileSystem exists 5 raise BAD_PARAM COMPLETED_NO"}),
                {"exists of /kivoValidDeviceDir", "an earlier run left on the DeviceManager's file system may still be there"}),
    {"DeviceUnknownManager", kDevice, "(NoSuchDeviceManager)", {}, 0x5002C, all({"OE0485", "OE0486", "OE0489", "OE0490"}, UNTESTED)},
    // An entry of the list that refuses its identity is passed over, and said: only a dead entry
    // fails the list.
    warningOnce(underRules({"DeviceListEntryIdentifierRefused", kDevice, kPseudo},
                           {"CF::Device _get_identifier 7 raise NO_PERMISSION COMPLETED_NO"}),
                {"The registeredDevices entry at zero-based position"}),
    // A device registered again is to be ignored: the second registration refused fails the
    // registration; the unregistration is still judged.
    underRules({"DeviceSecondRegistrationRefused", kDevice, kPseudo, {}, 0x5002B,
                {{"OE0485", FAILED}, {"OE0486", PASSED}, {"OE0489", PASSED}, {"OE0490", PASSED}}},
               {"CF::DeviceManager registerDevice 2 raise NO_PERMISSION COMPLETED_NO"}),
    // The list that was to show the registration refused: the read fails its own requirement and
    // the registration is left unjudged.
    givingSecondary(underRules({"DeviceListRefusedAfterRegistration", kDevice, kPseudo, {}, 0x10007,
                                {{"OE0485", UNTESTED}, {"OE0486", PASSED}, {"OE0489", PASSED}, {"OE0490", PASSED}}},
                               {"CF::DeviceManager _get_registeredDevices first raise NO_PERMISSION COMPLETED_NO"}),
                    {{"OE0471", FAILED}}),
    // The device's directory refused on the manager's file system: the mkdir fails, and no
    // registration is tried.
    withSecondary(underRules({"DeviceDirectoryRefused", kDevice, kPseudo, {}, 0x10007, all({"OE0485", "OE0486", "OE0489", "OE0490"}, UNTESTED)},
                             {"CF::FileSystem mkdir first raise NO_PERMISSION COMPLETED_NO"}),
                  {{"OE0560", FAILED}}),
    // A registration made, then answered with an exception, whose undoing is refused: said once,
    // and the device stays registered.
    keeping(warningOnce(underRules({"DeviceUndoRegistrationRefused", kDevice, kPseudo, {}, 0x5002B,
                                      {{"OE0485", FAILED}, {"OE0486", UNTESTED}, {"OE0489", UNTESTED}, {"OE0490", UNTESTED}}},
                                     {"CF::DeviceManager registerDevice first raise BAD_PARAM COMPLETED_YES",
                                      "CF::DeviceManager unregisterDevice first raise NO_PERMISSION COMPLETED_NO"}),
                        {"unregisterDevice of the KivoTestDevice (undoing the test's registration) was answered with an exception"}),
            {"device="}),


    {"ServiceCompliant", kService, logged},
    {"ServiceNotForwarded", kService, logged, {fault::kDevMgrRegistrationsNotForwarded}, 0x5003B,
     {{"OE0493", PASSED}, {"OE0494", FAILED}, {"OE0497", PASSED}, {"OE0498", FAILED}}},
    {"ServiceOtherProducerEvents", kService, logged, {}, 0, {}, RadioKind::varied({variation::kOtherEventProducers})},
    withSecondary({"ServiceOdmRegistrationOnIdm", kService, logged, {fault::kOdmRegistrationOnIdm}, 0,
                   all({"OE0493", "OE0494", "OE0497", "OE0498"}, PASSED)}, {{"OE0338", FAILED}}),
    {"ServiceRefused", kService, logged, {fault::kDevMgrRegistrationsRefused}, 0x50030, {{"OE0493", FAILED}}},
    // The list shows the test's service, its object, under a name of the manager's own: the list
    // fails, and the registration it shows stands.
    givingSecondary(showingOnce({"ServiceListedUnderNumberedName", kService, logged, {fault::kDevMgrServicesNameNumbered}, 0x50064,
                                 all({"OE0493", "OE0494", "OE0497", "OE0498"}, PASSED)},
                                {"under the name KivoService_1, not KivoService"}),
                    {{"OE0472", FAILED}}),
    // Registered, and announced, under a name of the manager's own: the registration and its
    // announcement fail, the list that shows it so is true to what was made, and the
    // unregistration is judged on the name the manager holds it under.
    withSecondary(showingNone({"ServiceRegisteredUnderOtherName", kService, logged, {fault::kDevMgrServiceRegisteredUnderOtherName}, 0x50068,
                               {{"OE0493", FAILED}, {"OE0494", FAILED}, {"OE0497", PASSED}, {"OE0498", PASSED}}},
                              {"Timed out"}),
                  {{"OE0472", PASSED}}),
    {"ServiceObjectAddedLate", kService, logged, {fault::kOdmObjectAddedLate}, 0x5003B,
     {{"OE0493", PASSED}, {"OE0494", FAILED}, {"OE0497", PASSED}, {"OE0498", PASSED}}},
    // Nothing was registered: there is no event to judge.
    underRules({"ServiceRefusedNoPermission", kService, logged, {}, 0x50030, {{"OE0493", FAILED}, {"OE0494", UNTESTED}, {"OE0497", UNTESTED}, {"OE0498", UNTESTED}}},
          {"CF::DeviceManager registerService every raise NO_PERMISSION COMPLETED_NO"}),
    {"ServiceRemovedWrongCategory", kService, logged, {fault::kOdmRemovedWrongCategory}, 0x5004D,
     {{"OE0493", PASSED}, {"OE0494", PASSED}, {"OE0497", PASSED}, {"OE0498", FAILED}}},
    underRules({"ServiceRegistrationRaisedAfterMade", kService, logged, {}, 0x50030, {{"OE0493", FAILED}, {"OE0494", UNTESTED}, {"OE0497", UNTESTED}, {"OE0498", UNTESTED}}},
          {"CF::DeviceManager registerService first raise BAD_PARAM COMPLETED_YES"}),
    // The look for a service an earlier run left answered too late: the test goes on, and says
    // one may still be registered.
    warningOnce(underRules({"ServiceLeftLookAnsweredLate", kService, logged, {}, 0, {}, RadioKind::withShortCallTimeout()},
                           {"PseudoDeviceMgr::DeviceMgr _get_registeredServices first hold 2500"}),
                {"an earlier run left on the CF::DeviceManager may still be registered"}),
    thenReset({"ServiceKeptListed", kService, logged, {fault::kDevMgrUnregisteredKept}, 0x50033,
     {{"OE0493", PASSED}, {"OE0494", PASSED}, {"OE0497", FAILED}, {"OE0498", PASSED}}}),
    // A registration made, then answered with an exception, whose undoing is refused: said once,
    // and the service stays registered.
    keeping(warningOnce(underRules({"ServiceUndoRegistrationRefused", kService, logged, {}, 0x50030,
                                      {{"OE0493", FAILED}, {"OE0494", UNTESTED}, {"OE0497", UNTESTED}, {"OE0498", UNTESTED}}},
                                     {"CF::DeviceManager registerService first raise BAD_PARAM COMPLETED_YES",
                                      "CF::DeviceManager unregisterService first raise NO_PERMISSION COMPLETED_NO"}),
                        {"unregisterService of the KivoService (undoing the test's registration) was answered with an exception"}),
            {"service="}),

    {"RegisterDeviceCompliant", kRegisterDevice, logged},
    {"RegisterDeviceWithoutLog", kRegisterDevice, notLogged, {}, 0, {{"OE0488", PASSED}, {"OE0487", UNTESTED}}},
    {"RegisterDeviceNilAccepted", kRegisterDevice, logged, {fault::kDevMgrNilAccepted}, 0x5002D, {{"OE0488", FAILED}, {"OE0487", UNTESTED}}},
    {"RegisterDeviceNotLogged", kRegisterDevice, logged, {fault::kDevMgrNoFailureAlarmRecords}, 0x30022, {{"OE0488", PASSED}, {"OE0487", FAILED}}},
    // The alarm there under the identifier in another case: the line names it, the producerId
    // fails, and whether the refusal was logged is not shown.
    withSecondary(warningOnce({"RegisterDeviceProducerIdLowerCase", kRegisterDevice, logged, {fault::kDevMgrLogProducerIdLowerCase}, 0x3005B,
                               {{"OE0488", PASSED}, {"OE0487", UNTESTED}}},
                              {"came with the producerId"}),
                  {{"OE0012", FAILED}}),
    {"RegisterServiceCompliant", kRegisterService, logged},
    {"RegisterServiceNilAccepted", kRegisterService, logged, {fault::kDevMgrNilAccepted}, 0x5002D, {{"OE0496", FAILED}, {"OE0495", UNTESTED}}},
    {"RegisterServiceNotLogged", kRegisterService, logged, {fault::kDevMgrNoFailureAlarmRecords}, 0x30022, {{"OE0496", PASSED}, {"OE0495", FAILED}}},

    {"UnregisterDeviceCompliant", kUnregisterDevice, logged},
    {"UnregisterDeviceNilAccepted", kUnregisterDevice, logged, {fault::kDevMgrNilAccepted}, 0x5002D, {{"OE0492", FAILED}, {"OE0491", UNTESTED}}},
    {"UnregisterDeviceUnknownAccepted", kUnregisterDevice, logged, {fault::kDevMgrUnknownUnregisterAccepted}, 0x5002D, {{"OE0492", FAILED}, {"OE0491", UNTESTED}}},
    // The nil refusal is logged, the second is not: its own mark finds no record of it.
    {"UnregisterDeviceUnknownNotLogged", kUnregisterDevice, logged, {fault::kDevMgrUnknownUnregisterNotLogged}, 0x30022, {{"OE0492", PASSED}, {"OE0491", FAILED}}},
    {"UnregisterServiceCompliant", kUnregisterService, logged},
    {"UnregisterServiceNilAccepted", kUnregisterService, logged, {fault::kDevMgrNilAccepted}, 0x5002D, {{"OE0500", FAILED}, {"OE0499", UNTESTED}}},
    {"UnregisterServiceUnknownAccepted", kUnregisterService, logged, {fault::kDevMgrUnknownUnregisterAccepted}, 0x5002D, {{"OE0500", FAILED}, {"OE0499", UNTESTED}}},
    {"UnregisterServiceUnknownNotLogged", kUnregisterService, logged, {fault::kDevMgrUnknownUnregisterNotLogged}, 0x30022, {{"OE0500", PASSED}, {"OE0499", FAILED}}},
    {"UnregisterServiceWithoutLog", kUnregisterService, notLogged, {}, 0, {{"OE0500", PASSED}, {"OE0499", UNTESTED}}},
    // The log's search for the second refusal's record left unanswered: the refusals are judged,
    // whether both were logged is not.
    underRules({"UnregisterDeviceSecondSearchUnanswered", kUnregisterDevice, logged, {}, 0x10007, {{"OE0492", PASSED}, {"OE0491", UNTESTED}}},
               {"CosLwLog::Log retrieve_records 8 raise COMM_FAILURE COMPLETED_NO"}),
    underRules({"UnregisterServiceSecondSearchUnanswered", kUnregisterService, logged, {}, 0x10007, {{"OE0500", PASSED}, {"OE0499", UNTESTED}}},
               {"CosLwLog::Log retrieve_records 8 raise COMM_FAILURE COMPLETED_NO"}),
  };
  // clang-format on
  for (auto& row : passingOn(calls(), kPairs, RadioKind::withoutLogService(), "NoLogService")) {
    // The operator said there is a log service; the test finds none and judges no record.
    if (row.test != kDevice && row.test != kService) {
      row.status = 0x30054;
      const std::vector<std::string>& pairs = pairedWith(kPairs, row.test);
      row.verdicts = {{pairs[0], UNTESTED}, {pairs[1], PASSED}};
    }
    rows.push_back(row);
  }
  for (auto& row :
       passingOn(calls(), kPairs, RadioKind::withoutEventChannels(), "NoEventChannels")) {
    // No channel to hear the domain's events on: those requirements are not judged, and the
    // refused connection is the test's result.
    if (row.test == kDevice || row.test == kService) {
      const std::vector<std::string>& pairs = pairedWith(kPairs, row.test);
      row.status = 0x4000B;
      row.verdicts = {
          {pairs[0], PASSED}, {pairs[1], UNTESTED}, {pairs[2], PASSED}, {pairs[3], UNTESTED}};
    }
    rows.push_back(row);
  }
  return rows;
}

const Group kGroup = {kPairs, rows(), calls()};

KIVO_ACCEPTANCE_GROUP(DeviceManagerRegistrationAcceptance, kGroup);

// The refused registration fails OE0485 on that very call, not on the lookups before it.
TEST(DeviceManagerRegistrationAcceptance_Basis, ARefusedRegistrationFailsOnItself) {
  const StationHarness::TestRun run = station(kGroup).run(kDeviceRefusedNoPermission);
  const VerdictBasis expected{{{"PseudoDeviceMgr::DeviceMgr", "registerDevice", 1}}, ""};
  bool seen = false;
  for (const StationHarness::Verdict& verdict : run.verdicts) {
    if (verdict.requirement != "OE0485" || verdict.status != FAILED) continue;
    seen = true;
    EXPECT_EQ(verdict.basis.text(), expected.text());
  }
  EXPECT_TRUE(seen);
}

}  // namespace
