// Every device the device manager's DCD instantiates is among its registeredDevices, each listed
// once and none nil; empty or repeated identifiers and identifiers that are no UUID are written,
// not judged.
#include <set>
#include <vector>

#include "Core.h"
#include "wrappers/DeviceInterface.h"
#include "wrappers/DeviceManagerStatusTable.h"
#include "wrappers/ResourceStatusTable.h"
#include "DeviceManager/DeviceManagerTestBase.h"
#include "PiloCommon.h"
#include "TestRegistrar.h"
#include "Utils/CallJudgement.h"
#include "XMLUtils/XMLUtilsInterface.h"

namespace {

using Codes = DeviceManagerStatusTable;

const char* const kPlaceholder = "nilDeviceID";

const DeviceManagerTestBase::DcdMatchTexts kMatch = {
    "OE0471",
    Codes::kDevicesNotDcd,
    "Compare the Device identifiers to the list of componentinstantiationIds.\n",
    "Device Identifier ",
    "The Device identifier matches componentInstantiationId ",
    " from the DCD.\n",
    "Registered Device identifier ",
    " does not match a componentInstantiationId from the DCD.\n",
    "There were no Devices found in the DeviceManager's DCD\n",
    "The componentInstantiationIds from the DCD match the registered Device identifiers.\n",
    "Some componentInstantiationIds from the DCD do not match a registered Devices identifier.\n",
};

class TestDeviceMgrRegisteredDevicesAttribute : public DeviceManagerTestBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    std::string deviceManagerId;
    const uint32_t code = readDeviceManagerId(params, deviceManagerId, kIdParameter, results);
    return code != 0 ? code : deviceMgrRegisteredDevicesAttribute(deviceManagerId, results);
  }

  uint32_t deviceMgrRegisteredDevicesAttribute(const std::string& deviceManagerId,
                                               CResultsString& results) {
    uint32_t code = findDeviceManagerTestObjects(deviceManagerId, results);
    if (code != 0) {
      LogErrorMessage(code, results);
      results << CLogMsg::ERR << "DeviceManager to test was not found.\n";
      return code;
    }
    results << CLogMsg::INF
            << "Accessing the DCD file name from the deviceConfigurationProfile attribute."
            << "\n";
    std::string dcdPath;
    VerdictBasis dcdFound;
    if ((code = ownDcdPath(dcdPath, dcdFound, results)) != 0) {
      LogErrorMessage(code, results);
      return code;
    }
    results << CLogMsg::INF << "Obtaining Instantiation Ids from the DCD."
            << "\n";
    CF::StringSequence_var dcdIds = new CF::StringSequence;
    XMLUtilsInterface xml;
    // Which devices the DCD places does not rest on its files' element order: whether they
    // follow their DTDs is the profile test's to judge.
    xml.readAsItStands();
    // The DCD's read, the attribute's and the devices' identifiers: what the match compares.
    const CommunicationWatch compared;
    code = xml.getDeviceComponentInstantiationIds(dcdPath, dcdIds, results);
    xml.warnDeparture(dcdPath, results);
    if (code != 0) {
      LogErrorMessage(code, results);
      return code;
    }
    results << CLogMsg::DBG << "Device componentInstantiationIds found in DCD:\n";
    for (CORBA::ULong i = 0; i < dcdIds->length(); ++i)
      results << "DCD componentInstantiationId " << i + 1 << " is " << dcdIds[i].in() << ".\n";

    results << CLogMsg::INF << "Accessing the registeredDevices attribute."
            << "\n";
    CF::DeviceSequence_var devices;
    const CommunicationWatch reading;
    if ((code = deviceManager.registeredDevices(devices.out(), results)) != 0) {
      results << CLogMsg::ERR << "registeredDevices attribute failed on the CF::DeviceManager"
              << "\n";
      reportJudged(results, CLogMsg::PRIMARY_REQUIREMENT, "OE0471", code, reading);
      return Codes::kRegisteredDevicesFailed;
    }
    if (devices->length() == 0) {
      if (dcdIds->length() == 0) {
        results << CLogMsg::WRN << "There are no Devices registered with this DeviceManager"
                << "\n";
        return 0;
      }
      results << CLogMsg::ERR
              << "There are no Devices registered with this DeviceManager, but there are Devices "
                 "listed in the DCD.\n";
      VerdictBasis listed = dcdFound;
      listed.add(compared.calls().without("close"));
      CallJudgement::report(results, "OE0474", CallJudgement::Verdict::Failed.restsOn(listed));
      CallJudgement::report(results, "OE0471", CallJudgement::Verdict::Failed.restsOn(listed));
      return Codes::kRegisteredDevicesEmpty;
    }
    uint32_t unreadable = 0;
    unsigned dead = 0;
    // The DCD's read and the list's; each entry's identifier read joins them where it is judged
    // (not those the list's trace makes to name its entries).
    VerdictBasis basis = dcdFound;
    basis.add(compared.calls().without("close").without("_get_identifier"));
    std::vector<VerdictBasis> reads;
    const CommunicationWatch identifying;
    const std::vector<std::string> identifiers =
        readIdentifiers(devices.in(), unreadable, dead, reads, results);
    // Devices that could not tell because the radio stopped answering judge nothing.
    if (unreadable != 0 && identifying.unanswered()) return unreadable;
    checkIdentifiers(identifiers, results);
    // An entry that is nil or whose object does not exist is no registered device, and one object
    // listed twice is one registration shown as two, whatever DCD devices the others name: the
    // list's own requirement fails, the DCD match stands as it is.
    if (dead != 0)
      results << CLogMsg::ERR << "The registeredDevices attribute lists " << dead
              << " nil Device entries or Device objects that do not exist.\n";
    const std::size_t twice = listedTwice(devices.in(), identifiers, results);
    judgedReads(identifiers, dcdIds.in(), reads, basis);
    code = matchWithDcd(identifiers, dcdIds.in(), kPlaceholder, kMatch, results, basis,
                        dead == 0 && twice == 0);
    if (code == 0 && dead != 0) code = Codes::kDeadDeviceListed;
    if (code == 0 && twice != 0) code = Codes::kDeviceListedTwice;
    return code != 0 ? code : unreadable;
  }

 private:
  // The entries that repeat an earlier entry's object. Told by the references themselves, with no
  // call: two devices that answer one identifier are the identifier's fault, not the list's.
  static std::size_t listedTwice(const CF::DeviceSequence& devices,
                                 const std::vector<std::string>& identifiers,
                                 CResultsString& results) {
    std::size_t twice = 0;
    for (CORBA::ULong i = 0; i < devices.length(); ++i) {
      if (CORBA::is_nil(devices[i])) continue;
      for (CORBA::ULong j = 0; j < i; ++j) {
        if (CORBA::is_nil(devices[j]) || !devices[i]->_is_equivalent(devices[j])) continue;
        results << CLogMsg::ERR << "The registeredDevices attribute lists the Device "
                << identifiers[i] << " at zero-based positions " << j << " and " << i
                << ": one object, listed twice.\n";
        ++twice;
        break;
      }
    }
    return twice;
  }

  // The identifier reads the match judges: those that answered an id of the DCD, and those of
  // entries that are no device. A device the DCD does not instantiate may be registered with its
  // identifier of its own, which nothing holds it to; but when a DCD device is missing, any
  // identifier may be the one that hid it, and every read is judged.
  static void judgedReads(const std::vector<std::string>& identifiers,
                          const CF::StringSequence& dcdIds, const std::vector<VerdictBasis>& reads,
                          VerdictBasis& basis) {
    std::set<std::string> inDcd;
    for (CORBA::ULong i = 0; i < dcdIds.length(); ++i) inDcd.insert(dcdIds[i].in());
    std::set<std::string> found;
    for (const std::string& identifier : identifiers)
      if (inDcd.count(identifier)) found.insert(identifier);
    const bool everyDcdDevice = found.size() == inDcd.size();
    for (std::size_t k = 0; k < identifiers.size() && k < reads.size(); ++k)
      if (!everyDcdDevice || identifiers[k] == kPlaceholder || inDcd.count(identifiers[k]))
        basis.add(reads[k]);
  }

  // Each device's identifier, the placeholder for a nil device or one that cannot tell; the code
  // of the last that could not. `reads` gets the calls of each entry's read.
  std::vector<std::string> readIdentifiers(const CF::DeviceSequence& devices, uint32_t& unreadable,
                                           unsigned& dead, std::vector<VerdictBasis>& reads,
                                           CResultsString& results) {
    results << CLogMsg::INF
            << "Verify the Device objects aren't nil and retrieve the identifiers.\n";
    std::vector<std::string> identifiers;
    for (CORBA::ULong i = 0; i < devices.length(); ++i) {
      // A nil entry is no device at all, as much as one whose object does not exist.
      if (CORBA::is_nil(devices[i])) {
        identifiers.push_back(kPlaceholder);
        reads.emplace_back();
        results << CLogMsg::ERR << "Device object at zero-based position " << i
                << " in the sequence is nil\n";
        ++dead;
        continue;
      }
      DeviceInterface device;
      device.initializeInterface(CF::Device::_duplicate(devices[i]), results);
      std::string identifier;
      const CommunicationWatch watch;
      const uint32_t code = device.identifier(identifier, results);
      reads.push_back(watch.calls());
      if (code != 0) {
        identifiers.push_back(kPlaceholder);
        results << CLogMsg::ERR << "Could not retrieve identifier of Device at zero-based position "
                << i << "in the sequence.\n";
        LogErrorMessage(code, results);
        // OBJECT_NOT_EXIST is the answer for the entry itself: there is no such object. A device
        // that refuses its identifier otherwise is a live device, and its refusal its own.
        if (code == ResourceStatusTable::kObjectNotExist && watch.raised()) {
          results << CLogMsg::ERR << "The Device object at zero-based position " << i
                  << " of the registeredDevices does not exist.\n";
          ++dead;
        } else {
          unreadable = code;
        }
        continue;
      }
      identifiers.push_back(identifier);
    }
    return identifiers;
  }

  void checkIdentifiers(const std::vector<std::string>& identifiers, CResultsString& results) {
    results << CLogMsg::INF << "Verify the Device IDs are unique and UUIDs.\n";
    for (std::size_t i = 0; i < identifiers.size(); ++i) {
      const std::string& identifier = identifiers[i];
      if (identifier.empty()) {
        results << CLogMsg::ERR << "An empty Device identifier was found.\n";
        continue;
      }
      if (identifier == kPlaceholder) continue;
      PiloCommon::instance()->checkUUIDFormat(identifier.c_str(), results);
      for (std::size_t j = i + 1; j < identifiers.size(); ++j)
        if (identifiers[j] == identifier) {
          results << CLogMsg::ERR << "Device identifier " << identifier
                  << " in the registeredDevices is not unique.\n";
          break;
        }
    }
  }
};

const TestRegistrar<TestDeviceMgrRegisteredDevicesAttribute> reg(
    "DeviceManager registeredDevices Attribute", {"OE0471", "OE0474"});

}  // namespace
