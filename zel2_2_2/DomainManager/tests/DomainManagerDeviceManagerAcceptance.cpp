// The DomainManager tests of a registering device manager (its entry, its ODM event, a second
// registration, its file system's mount) through the acceptance harness: each passes on the
// compliant simulated radio with every paired requirement PASSED, and under each fault gives its
// failure code and the FAILED verdict of the requirement the fault breaks; the radio holds nothing
// a test made. Beyond the faults: registrations refused with a system exception, radios without a log service or without event channels, and a
// DomainManager that dies.
#include <gtest/gtest.h>

#include "AcceptanceTable.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;
using namespace acceptance;

namespace {

const char* const kManager = "DomainManager registerDeviceManager";
const char* const kMount = "DomainManager registerDeviceManager MountFileSystem";

const std::vector<std::string> kManagerPairs = {"OE0223",      "OE0712",      "OE0234",
                                                "OE0234-C041", "OE0234-C042", "OE0234-C043",
                                                "OE0234-C044", "OE0234-C045"};
const std::vector<std::string> kEventParts = {"OE0234-C041", "OE0234-C042", "OE0234-C043",
                                              "OE0234-C044", "OE0234-C045"};

const RequirementPairs kPairs = {{kManager, kManagerPairs}, {kMount, {"OE0231"}}};
const std::vector<TestCall> kCalls = {{kManager, "()"}, {kMount, "()"}};

// clang-format off
const std::vector<AcceptanceRow> kRows = {
    // DomainManager registerDeviceManager
    keepingDcdChannel({"ManagerCompliant", kManager, "()"}),
    keepingDcdChannel({"ManagerNotListed", kManager, "()", {fault::kDmDeviceManagersOmitLatest}, 0x4004A,
                             with({{"OE0223", FAILED}, {"OE0712", UNTESTED}, {"OE0234", UNTESTED}}, kEventParts, UNTESTED)}),
    keepingDcdChannel({"ManagerNotAnnounced", kManager, "()", {fault::kNoObjectAddedEvent}, 0x1E0009,
                             with({{"OE0223", PASSED}, {"OE0234", FAILED}, {"OE0712", UNTESTED}}, kEventParts, UNTESTED)}),
    // The event's source object is the one field a mismatch cannot fail: references that differ
    // may name one object. It shows the event about the manager, which came mismatched.
    keepingDcdChannel({"ManagerEventScrambled", kManager, "()", {fault::kEventFieldsScrambled}, 0x1E001A,
                             {{"OE0223", PASSED}, {"OE0234", FAILED}, {"OE0234-C041", FAILED}, {"OE0234-C042", FAILED},
                              {"OE0234-C043", FAILED}, {"OE0234-C045", FAILED}, {"OE0712", UNTESTED}}}),
    // The DomainManager's event names it in lower case: the producerId fails, and the status says
    // that the event came with a field that did not match.
    keepingDcdChannel({"ManagerEventProducerIdLowerCase", kManager, "()", {fault::kDmEventProducerIdLowerCase}, 0x1E001A,
                       allBut(kManagerPairs, {{"OE0234", FAILED}, {"OE0234-C041", FAILED}, {"OE0712", UNTESTED}})}),
    // The registration step connects its consumer to IDM_Channel: the manager's announcement is
    // judged from what ODM_Channel carries, and the registration alone is charged.
    withSecondary(keepingDcdChannel({"ManagerOdmRegistrationOnIdm", kManager, "()", {fault::kOdmRegistrationOnIdm}, 0,
                                     all(kManagerPairs, PASSED)}),
                  {{"OE0338", FAILED}}),
    keepingDcdChannel({"ManagerSecondRegistrationRefused", kManager, "()", {fault::kReregisteredManagerRefused}, 0x40008,
                             allBut(kManagerPairs, {{"OE0712", FAILED}})}),
    // The same refusal as a system exception is an answer too.
    keepingDcdChannel({"ManagerSecondRegistrationRefusedWithSystemException", kManager, "()",
                       {fault::kReregisteredManagerRefused, fault::kDmRefusesWithBadInvOrder}, 0x10007,
                       allBut(kManagerPairs, {{"OE0712", FAILED}})}),
    // A valid registration refused is judged; one made before the refusal is undone, and none
    // made leaves nothing to warn of.
    showingNone(underRules(keepingDcdChannel({"ManagerRegistrationRefusedAfterMade", kManager, "()", {}, 0x10007,
                                              with({{"OE0223", FAILED}, {"OE0712", UNTESTED}, {"OE0234", UNTESTED}}, kEventParts, UNTESTED)}),
                           {"CF::DomainManager registerDeviceManager first raise NO_IMPLEMENT COMPLETED_YES"}),
                {"unable to successfully teardown"}),
    showingNone(underRules(keepingDcdChannel({"ManagerRegistrationRefusedBeforeMade", kManager, "()", {}, 0x10007,
                                              with({{"OE0223", FAILED}, {"OE0712", UNTESTED}, {"OE0234", UNTESTED}}, kEventParts, UNTESTED)}),
                           {"CF::DomainManager registerDeviceManager first raise NO_PERMISSION COMPLETED_NO"}),
                {"unable to successfully teardown"}),
    // The list read before the registration refused: the station's own code says so, with the
    // refusal, and nothing was registered.
    showingNone(showingOnce(underRules(keepingDcdChannel({"ManagerListReadRefused", kManager, "()", {}, 0x4007C,
                                                          with({{"OE0223", UNTESTED}, {"OE0712", UNTESTED}, {"OE0234", UNTESTED}}, kEventParts, UNTESTED)}),
                                       {"CF::DomainManager _get_deviceManagers first raise BAD_PARAM COMPLETED_NO"}),
                            {"deviceManagers could not be read", "the radio refused the call"}),
                {"Invalid Error Number", "unable to successfully teardown"}),
    // The station's ODM registration left unanswered leaves the event checks unmade, which the
    // status says; whatever the radio made of it is undone.
    underRules(keepingDcdChannel({"ManagerOdmRegistrationUnanswered", kManager, "()", {}, 0x10007,
                                  with({{"OE0223", PASSED}, {"OE0712", PASSED}, {"OE0234", UNTESTED}}, kEventParts, UNTESTED)}),
               {"CF::DomainManager registerWithEventChannel first raise TRANSIENT COMPLETED_YES"}),
    // The producer id read for the wait went unanswered: the event, which is compared with it,
    // is not judged, and the wait that took any producer's event is warned of.
    warningOnce(underRules(keepingDcdChannel({"ManagerProducerIdUnanswered", kManager, "()", {}, 0x10007,
                                              with({{"OE0223", PASSED}, {"OE0712", UNTESTED}, {"OE0234", UNTESTED}}, kEventParts, UNTESTED)}),
                           {"CF::DomainManager _get_domainManagerProfile first raise TRANSIENT COMPLETED_NO"}),
                {"producer id could not be read"}),
    // Another device manager's identifier unanswered in the list read after the registration
    // hides nothing of ours, which is listed.
    underRules(keepingDcdChannel({"ManagerOtherIdentifierUnanswered", kManager, "()", {}, 0, all(kManagerPairs, PASSED)}),
               {"CF::DeviceManager _get_identifier 6 raise COMM_FAILURE COMPLETED_NO"}),
    // The list read after the registration left unanswered judges nothing of the entry; the
    // announcement and the second registration, which do not rest on it, are judged all the same.
    underRules(keepingDcdChannel({"ManagerListUnanswered", kManager, "()", {}, 0x10007,
                                  allBut(kManagerPairs, {{"OE0223", UNTESTED}})}),
               {"CF::DomainManager _get_deviceManagers 2 raise TRANSIENT COMPLETED_NO"}),
    // The station's ODM registration that cannot be undone is named.
    warningOnce(underRules(keepingDcdChannel({"ManagerOdmUnregistrationRefused", kManager, "()", {}, 0, all(kManagerPairs, PASSED)},
                                             {"registration="}),
                           {"CF::DomainManager unregisterFromEventChannel every raise NO_IMPLEMENT COMPLETED_NO"}),
                {"may stay registered as KivoTestODM"}),
    // One left unanswered is named by its call.
    warningOnce(underRules(keepingDcdChannel({"ManagerOdmUnregistrationUnanswered", kManager, "()", {}, 0, all(kManagerPairs, PASSED)},
                                             {"registration="}),
                           {"CF::DomainManager unregisterFromEventChannel first raise COMM_FAILURE COMPLETED_NO"}),
                {"its unregisterFromEventChannel failed"}),
    // The station's ODM registration refused fails that registration, and no event is judged.
    withSecondary(underRules(keepingDcdChannel({"ManagerOdmRegistrationRefused", kManager, "()", {}, 0,
                                                with({{"OE0223", PASSED}, {"OE0712", PASSED}, {"OE0234", UNTESTED}}, kEventParts, UNTESTED)}),
                             {"CF::DomainManager registerWithEventChannel first raise BAD_PARAM COMPLETED_NO"}),
                  {{"OE0338", FAILED}}),

    // DomainManager registerDeviceManager MountFileSystem
    keepingDcdChannel({"MountCompliant", kMount, "()"}),
    keepingDcdChannel({"MountMissing", kMount, "()", {fault::kRegisteredManagerNotMounted}, 0x40011, {{"OE0231", FAILED}}}),
    // The status says what was found, in a text of its own.
    showingNone(keepingDcdChannel({"MountOtherFileSystem", kMount, "()", {fault::kManagerMountOtherFileSystem}, 0x40010, {{"OE0231", FAILED}}}),
                {"Invalid Error Number"}),
    // A valid registration refused mounted nothing, made before the refusal or not; what it may
    // have made is undone without a warning.
    showingNone(underRules(keepingDcdChannel({"MountRegistrationRefusedAfterMade", kMount, "()", {}, 0x10007, {{"OE0231", FAILED}}}),
                           {"CF::DomainManager registerDeviceManager first raise NO_IMPLEMENT COMPLETED_YES"}),
                {"unable to successfully teardown"}),
    showingNone(underRules(keepingDcdChannel({"MountRegistrationRefusedBeforeMade", kMount, "()", {}, 0x10007, {{"OE0231", FAILED}}}),
                           {"CF::DomainManager registerDeviceManager first raise BAD_PARAM COMPLETED_NO"}),
                {"unable to successfully teardown"}),
    // A radio manager whose identifier the lookup before the registration could not read is
    // passed over, said once; the mount is judged by the registration alone.
    warningOnce(underRules(keepingDcdChannel({"MountLookupIdentifierRefused", kMount, "()", {}, 0, {{"OE0231", PASSED}}}),
                           {"PseudoDeviceMgr::DeviceMgr _get_identifier first raise BAD_PARAM COMPLETED_NO"}),
                {"the radio answered the read of its identifier with an exception"}),

    // Without event channels no ODM event can be checked; the rest is. The unknown channel is no
    // fault of the registration.
    withSecondary(keepingDcdChannel({"ManagerNoEventChannels", kManager, "()", {}, 0,
                                     with({{"OE0223", PASSED}, {"OE0712", PASSED}, {"OE0234", UNTESTED}}, kEventParts, UNTESTED),
                                     RadioKind::withoutEventChannels()}),
                  {{"OE0338", UNTESTED}}),
    keepingDcdChannel({"MountNoEventChannels", kMount, "()", {}, 0, {{"OE0231", PASSED}}, RadioKind::withoutEventChannels()}),
    // Neither test looks at log records.
    keepingDcdChannel({"ManagerNoLogService", kManager, "()", {}, 0, all(kManagerPairs, PASSED), RadioKind::withoutLogService()}),
    keepingDcdChannel({"MountNoLogService", kMount, "()", {}, 0, {{"OE0231", PASSED}}, RadioKind::withoutLogService()}),
};
// clang-format on

const Group kGroup = {kPairs, kRows, kCalls};

KIVO_ACCEPTANCE_GROUP(DomainManagerDeviceManagerAcceptance, kGroup);

}  // namespace
