// The DomainManager's installation and device registration tests through the acceptance harness
// on radios whose answers and events come at other times than the station's: an installation made
// but answered after the station gave up on it judges nothing and leaves nothing installed;
// another producer's announcement of the same factory or device, ahead of the domain's own, is not
// the one judged. DomainManagerInstallationAcceptance and DomainManagerDeviceAcceptance show the
// compliant radio and the tests on a dying one.
#include "AcceptanceTable.h"
#include "DeviceTable.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;
using namespace acceptance;
using device_table::kDevice;

namespace {

const char* const kFileName = "DomainManager installApplication InvalidFileName";
const char* const kProfile = "DomainManager installApplication InvalidProfile";
const char* const kInstall = "DomainManager installApplication uninstallApplication";

const std::vector<std::string> kFileNamePairs = {"OE0270", "OE0261",      "OE0269",
                                                 "OE0259", "OE0259-C052", "OE0599"};
const std::vector<std::string> kProfilePairs = {"OE0271", "OE0261", "OE0272", "OE0272-C058"};
const std::vector<std::string> kInstallPairs = {
    "OE0259",      "OE0259-C052", "OE0260",      "OE0262",      "OE0262-C053", "OE0262-C054",
    "OE0262-C055", "OE0262-C056", "OE0262-C057", "OE0299",      "OE0300",      "OE0303",
    "OE0303-C067", "OE0303-C068", "OE0303-C069", "OE0303-C070", "OE0299-C02"};

// clang-format off
const std::vector<AcceptanceRow> kRows = {
    // Installations made, but answered after the station gave up: their cases judge nothing and
    // the factories are taken back. The profile names that are no path, refused at once, still
    // judge OE0259-C052.
    {"FileNameCodeFileLate", kFileName, kLogFromDmd, {fault::kInstallCodeFileUnchecked, fault::kInstallApplicationLate},
     0x10007, {{"OE0269", UNTESTED}, {"OE0259", UNTESTED}, {"OE0259-C052", PASSED}, {"OE0270", UNTESTED},
               {"OE0261", UNTESTED}, {"OE0599", UNTESTED}}, RadioKind::withShortCallTimeout()},
    {"ProfileDtdIgnoredLate", kProfile, kLogFromDmd, {fault::kInstallDtdIgnored, fault::kInstallApplicationLate}, 0x10007,
     all(kProfilePairs, UNTESTED), RadioKind::withShortCallTimeout()},
    {"InstallAnsweredLate", kInstall, kLogFromDmd, {fault::kInstallApplicationLate}, 0x10007,
     with({{"OE0259-C052", PASSED}}, {"OE0259", "OE0260", "OE0262", "OE0299-C02", "OE0299", "OE0303"}, UNTESTED),
     RadioKind::withShortCallTimeout()},

    // Another producer announces the factory first, the domain's own event follows within the
    // wait: the test judges the domain's.
    {"InstallOtherProducerAddedFirst", kInstall, kLogFromDmd, {fault::kOdmOtherProducerAddedFirst}, 0,
     all(kInstallPairs, PASSED)},
    {"InstallOtherProducerRemovedFirst", kInstall, kLogFromDmd, {fault::kOdmOtherProducerRemovedFirst}, 0,
     all(kInstallPairs, PASSED)},
    keepingDcdChannel({"DeviceOtherProducerAddedFirst", kDevice, kWithLog, {fault::kOdmOtherProducerAddedFirst}, 0,
                       all(device_table::kPairs, PASSED)}),
    // With none of the domain's own, the device's new object was not announced. For want of the
    // domain's event the checker judges the other producer's, whose producer id fails: an event
    // about the device came, with a field that did not match.
    keepingDcdChannel({"DeviceAnnouncedByOtherProducerOnly", kDevice, kWithLog,
                       {fault::kNoObjectAddedEvent, fault::kOdmOtherProducerAddedFirst}, 0x1E001A,
                       {{"OE0716", PASSED}, {"OE0717", FAILED}, {"OE0718", PASSED}, {"OE0249", FAILED}}}),
};
// clang-format on

const Group kGroup =
    splitOffGroup({{kFileName, kFileNamePairs},
                   {kProfile, kProfilePairs},
                   {kInstall, kInstallPairs},
                   {kDevice, device_table::kPairs}},
                  kRows, "DomainManagerInstallationAcceptance and DomainManagerDeviceAcceptance");

KIVO_ACCEPTANCE_GROUP(DomainManagerTimingAcceptance, kGroup);

}  // namespace
