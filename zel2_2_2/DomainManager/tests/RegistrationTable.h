#pragma once
// What the two programs of the device-manager registration tests share: the tests, their
// parameters and the requirements each pairs. One program is the table of rows, the other runs the
// tests in the default test set's order on one radio.
#include <string>
#include <vector>

namespace registration_table {

inline constexpr const char* kConnect = "DomainManager CosEventComm Connect";
inline constexpr const char* kSameId = "DomainManager RegisterDeviceManager Non-Existent Object";
inline constexpr const char* kRegister =
    "DomainManager registerDeviceManager unregisterDeviceManager";
inline constexpr const char* kInstall = "DomainManager installApplication uninstallApplication";

inline constexpr const char* kSameIdParams = "(true, 1)";

inline const std::vector<std::string> kConnectPairs = {"OE0228", "OE0229"};
inline const std::vector<std::string> kSameIdPairs = {"OE0713", "OE0714"};
inline const std::vector<std::string> kRegisterPairs = {
    "OE0273", "OE0274",      "OE0275",      "OE0276",      "OE0277",
    "OE0279", "OE0279-C059", "OE0279-C060", "OE0279-C061", "OE0279-C062"};

}  // namespace registration_table
