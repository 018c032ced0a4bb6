// The domain's lists that show a registration or an installation a moment after its operation
// returned, within the delay: deviceManagers 0.6 s after registerDeviceManager (or still for
// 0.6 s after unregisterDeviceManager), applicationFactories 0.3 s after installApplication (or
// still after uninstallApplication); a device manager's registeredDevices 0.6 s after its
// registerDevice, a repeated one too. One rule for these lists: a test looks at the list again up to
// its delay (its own parameter, else the domain's list delay of 10 s), and each test passes. Both
// the station's waits and the radio's lag run at a quarter of their lengths, so that the race is
// the operator's.
#include <gtest/gtest.h>

#include "AcceptanceTable.h"
#include "OperatorTimeScale.h"
#include "DomainManager/tests/RegistrationTable.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;
using namespace acceptance;
using namespace registration_table;

namespace {

[[maybe_unused]] const bool kShortenedTime = scaleOperatorTime("0.25");

const char* const kManager = "DomainManager registerDeviceManager";
const char* const kUpdate = "DomainManager Update Attributes List";
const char* const kFactoryIdentifier = "ApplicationFactory identifier Attribute";
const char* const kFactoryProfile = "ApplicationFactory softwareProfile Attribute";
const char* const kManagerDevice = "DeviceManager registerDevice unregisterDevice";
const std::vector<std::string> kManagerDevicePairs = {"OE0485", "OE0486", "OE0489", "OE0490"};

const std::vector<std::string> kManagerPairs = {"OE0223",      "OE0712",      "OE0234",
                                                "OE0234-C041", "OE0234-C042", "OE0234-C043",
                                                "OE0234-C044", "OE0234-C045"};
const RequirementPairs kPairs = {
    {kManager, kManagerPairs},
    {kRegister, kRegisterPairs},
    {kSameId, kSameIdPairs},
    {kUpdate, {"OE0224", "OE0225", "OE0230"}},
    {kFactoryIdentifier, {"OE0155", "OE0156", "OE0259", "OE0259-C052", "OE0299"}},
    {kFactoryProfile, {"OE0154", "OE0259", "OE0259-C052", "OE0299", "OE0588"}},
    {kManagerDevice, kManagerDevicePairs},
};

// clang-format off
const std::vector<AcceptanceRow> kRows = {
    keepingDcdChannel({"ManagerListedLate", kManager, "()", {fault::kDmDeviceManagersListedLate}, 0, all(kManagerPairs, PASSED)}),
    keepingDcdChannel({"RegisterListedLate", kRegister, "()", {fault::kDmDeviceManagersListedLate}, 0, all(kRegisterPairs, PASSED)}),
    // The devices and services are looked for through the managers listed: the manager's leaving
    // is waited for first.
    keepingDcdChannel({"RegisterUnlistedLate", kRegister, "()", {fault::kDmDeviceManagersUnlistedLate}, 0, all(kRegisterPairs, PASSED)}),
    keepingDcdChannel({"SameIdListedLate", kSameId, kSameIdParams, {fault::kDmDeviceManagersListedLate}, 0, all(kSameIdPairs, PASSED)}),
    keepingDcdChannel({"UpdateListedLate", kUpdate, "", {fault::kDmDeviceManagersListedLate}, 0, all({"OE0224", "OE0225", "OE0230"}, PASSED)}),
    {"FactoryIdentifierListedLate", kFactoryIdentifier, "", {fault::kFactoryListedLate}, 0,
     all({"OE0155", "OE0156", "OE0259", "OE0259-C052", "OE0299"}, PASSED)},
    {"FactoryProfileUnlistedLate", kFactoryProfile, "", {fault::kFactoryUnlistedLate}, 0,
     all({"OE0154", "OE0259", "OE0259-C052", "OE0299", "OE0588"}, PASSED)},
    {"ManagerDeviceListedLate", kManagerDevice, "(DCE:12345678-3100-1000-8000-00A0C9E780D8)", {fault::kDevMgrDevicesListedLate}, 0,
     all(kManagerDevicePairs, PASSED)},
};
// clang-format on

const Group kGroup = splitOffGroup(kPairs, kRows,
                                   "DomainManagerRegistrationAcceptance, "
                                   "DomainManagerDeviceManagerAcceptance, DomainManagerAcceptance, "
                                   "ApplicationFactoryAcceptance and "
                                   "DeviceManagerRegistrationAcceptance");

KIVO_ACCEPTANCE_GROUP(DomainListLagAcceptance, kGroup);

}  // namespace
