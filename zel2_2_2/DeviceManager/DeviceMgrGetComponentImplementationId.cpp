// getComponentImplementationId answers the implementation id of the SPD a component instantiation
// of the device manager's DCD names (for the suite's PseudoDevice, the id its SPD declares), and
// an empty string for an identifier no component has. The DCD and the SPDs are read as they stand:
// whether they validate against their DTDs is the profile test's to judge, not this operation's.
#include <string>
#include <vector>

#include "Core.h"
#include "wrappers/DeviceInterface.h"
#include "wrappers/DeviceManagerStatusTable.h"
#include "DeviceManager/DeviceManagerTestBase.h"
#include "TestRegistrar.h"
#include "Utils/RequirementVerdict.h"
#include "Utils/TestStatus.h"
#include "XMLUtils/ProfilePath.h"
#include "XMLUtils/XMLUtilsInterface.h"
#include "Utils/TestTrace.h"

namespace {

using Codes = DeviceManagerStatusTable;

// Asks the device manager for the implementation ids of components it knows and holds the answers
// to a fixed id or to the SPDs, then asks with identifiers no component has and expects an empty
// string. When the test objects are found, one section covers the PseudoDevice and another walks
// the DCD; when they are not, only the non-UUID identifier is tried, provided there is a device
// manager to ask. Both sections feed the shared knownIds_ and unknownIds_, which are reported once
// both are done. Codes collect in TestStatus objects, and the top of the outer one is the result.
const char* const kPseudoDeviceId = "DCE:12345678-0100-1000-8000-00A0C9E780D8";
const char* const kPseudoImplementationId = "DCE:12345678-0111-1000-8000-00A0C9E780D8";
const char* const kNotAnInstantiationId = "InvalidComponentInstantiationId";

// One instantiation of the DCD and the SPD its answer is checked against; instantiations under the
// same placement share the path.
struct ComponentRecord {
  std::string id;
  std::string spdPath;
};

// An Any that holds no string, or a null one, reads as empty. The extracted pointer still belongs
// to the Any, so the text is copied into the returned string.
std::string text(const CORBA::Any& value) {
  const char* string = nullptr;
  return (value >>= string) && string ? string : "";
}

class TestDeviceMgrGetComponentImplementationId : public DeviceManagerTestBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    std::string deviceManagerId;
    const uint32_t code = readDeviceManagerId(params, deviceManagerId, kIdParameter, results);
    return code != 0 ? code : deviceMgrGetComponentImplementationId(deviceManagerId, results);
  }

  uint32_t deviceMgrGetComponentImplementationId(const std::string& deviceManagerId,
                                                 CResultsString& results) {
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    TestStatus status;
    results << CLogMsg::INF << "Finding Test Objects.\n";
    if (status.push(findDeviceManagerTestObjects(deviceManagerId, results)) != 0) {
      status.push(Codes::kTestAborted);
      results << CLogMsg::ERR << "Test Objects were not found."
              << "\n";
      // A device manager found whose profile failed still answers for an identifier no DCD can
      // hold.
      const CF::DeviceManager_var found = deviceManager.getDeviceManager();
      // With no device manager there is nobody to ask, and neither requirement gets a verdict.
      if (CORBA::is_nil(found.in())) {
        status.push(Codes::kTestAborted);
        results << CLogMsg::ERR << "getComponentImplementationId with an invalid Id untested."
                << "\n";
      } else {
        TestStatus unknown;
        testNotAnInstantiationId(unknown, results);
        // Only OE0505 is reported on this path, as no known identifier has been asked for.
        unknownIds_.report(results, "OE0505");
        status += unknown;
      }
    } else {
      TestStatus pseudo;
      pseudo += testPseudoDeviceImplementationId();
      TestStatus dcd;
      dcd += testDcdComponentImplementationIds();
      // Reported after both sections, because each verdict draws on both: known identifiers come
      // from the PseudoDevice and from the DCD, unknown ones from the changed PseudoDevice id and
      // the non-UUID string.
      knownIds_.report(results, "OE0504");
      unknownIds_.report(results, "OE0505");
      status += pseudo;
      status += dcd;
    }
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    return static_cast<uint32_t>(status.top());
  }

  // Asks once with the PseudoDevice's id and once with a changed copy of it. If the device is not
  // registered, or the list cannot be had, the section is skipped with a warning and returns a
  // status nothing was pushed to, so its absence alone does not fail the test.
  TestStatus testPseudoDeviceImplementationId() {
    CResultsString results;
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    TestStatus status;
    results << CLogMsg::INF << "Verify that the PseudoDevice is a device for this DeviceManager."
            << "\n";
    DeviceInterface pseudoDevice;
    CF::DeviceSequence_var devices;
    const CommunicationWatch listing;
    const uint32_t listed = deviceManager.registeredDevices(devices.out(), results);
    // A list the radio refused or left unanswered tells nothing of whether the PseudoDevice is
    // there; the section is skipped all the same, and the line says why.
    CallJudgement::warnPassedOver(results, "The search for the PseudoDevice",
                                  "list (registeredDevices)", listed, listing);
    // The order matters: after a failed call devices may hold no sequence, so it is searched only
    // when listed is 0.
    if (listed != 0 || findDeviceById(devices.in(), kPseudoDeviceId, pseudoDevice, results) != 0) {
      if (listed == 0)
        results << CLogMsg::WRN << "PseudoDevice is not part of this DeviceManager.\n";
      results << CLogMsg::WRN << "Skipping test section dealing with known implementation id.\n";
      ZelUtils::traceExit(__FILE__, __LINE__, results);
      return status;
    }
    results << CLogMsg::INF << "Calling the getComponentImplementationId method with a valid Id."
            << "\n";
    results << CLogMsg::DBG << "Using Id " << kPseudoDeviceId
            << " for getComponentImplementationId method."
            << "\n";
    std::string answer;
    CommunicationWatch watch;
    uint32_t code = deviceManager.getComponentImplementationId(kPseudoDeviceId, answer, results);
    if (status.push(code) == 0) {
      results << CLogMsg::INF
              << "Verify the returned string matches the implementation ID from the "
                 "PseudoDevice2_2.spd.xml file.\n";
      results << CLogMsg::DBG << "The expected implementation Id is " << kPseudoImplementationId
              << "\n"
              << "getComponentImplementationId returned this Id " << answer << "\n";
      knownIds_.restsOn(watch);
      // The comparison is exact, upper and lower case included.
      if (answer == kPseudoImplementationId) {
        knownIds_.passed();
      } else {
        knownIds_.failed();
        status.push(Codes::kImplementationIdWrong);
      }
    } else {
      callFailed(code, watch, knownIds_, status, results);
    }

    TestStatus unknown;
    std::string unknownId = kPseudoDeviceId;
    // Gives "XYZ:12345678-0100-1000-8000-00A0C9E780D8", the same length and form with only the
    // prefix changed. A device manager that compared just the part after the colon would answer
    // with the PseudoDevice's implementation id and fail the check for an empty string.
    unknownId.replace(0, 3, "XYZ");
    results << CLogMsg::INF << "Calling the getComponentImplementationId method with an invalid Id."
            << "\n";
    results << CLogMsg::DBG << "Using Id " << unknownId
            << " for getComponentImplementationId method."
            << "\n";
    // A new watch, so that the call for the valid id does not count towards the verdict on the
    // unknown one.
    watch = CommunicationWatch();
    code = deviceManager.getComponentImplementationId(unknownId, answer, results);
    // A call that succeeded is judged by its answer, a failed one by its code; the first call
    // above is split in the same way.
    if (unknown.push(code) == 0)
      checkEmpty(answer, watch, unknown, results);
    else
      callFailed(code, watch, unknownIds_, unknown, results);
    status += unknown;
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    return status;
  }

  // Asks for each instantiation in the DCD except the PseudoDevice and looks for the answer among
  // the implementation ids of its SPD. A failing component does not end the loop, so one run shows
  // all that fail.
  TestStatus testDcdComponentImplementationIds() {
    CResultsString results;
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    TestStatus status;
    std::vector<ComponentRecord> components;
    CF::FileSystem_var fileSystem;
    // If the profile, the file system or the DCD cannot be read, the reason is in status and
    // components is empty, so the loop below does nothing.
    readComponents(components, fileSystem, status, results);
    XMLUtilsInterface xml;
    for (const ComponentRecord& component : components) {
      // The PseudoDevice has a section of its own, with a fixed id to expect.
      if (component.id == kPseudoDeviceId) continue;
      results << CLogMsg::INF << "Id:  " << component.id << " File:  " << component.spdPath << "\n";
      std::string answer;
      const CommunicationWatch watch;
      uint32_t code = deviceManager.getComponentImplementationId(component.id, answer, results);
      // code passes through three checks, each made only while it is still 0: the call succeeded,
      // the answer is not empty, the SPD declares it. An empty answer thus gets its own code and
      // the SPD is not read for it.
      if (code == 0 && answer.empty()) code = Codes::kImplementationIdEmpty;
      if (code == 0)
        code = findImplementation(xml, component.spdPath, answer, fileSystem.in(), results);
      // The answer, and the SPD read through the device manager's file system it is held to; the
      // file's close after its content was read shows nothing of either.
      knownIds_.restsOn(watch.calls().without("close"));
      if (code == 0) {
        knownIds_.passed();
        continue;
      }
      // A call left unanswered, the device manager's or the file system's the SPD is read from,
      // judges nothing.
      if (watch.unanswered())
        knownIds_.unanswered();
      else
        knownIds_.failed();
      // Pushed for an unanswered call as well: it judges nothing for OE0504, but the test still
      // does not end with a clean status.
      status.push(code);
    }

    testNotAnInstantiationId(status, results);
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    return status;
  }

  // An identifier no DCD can hold needs no DCD: judged whatever the DCD's reading gave.
  void testNotAnInstantiationId(TestStatus& status, CResultsString& results) {
    results << CLogMsg::INF << "Test getComponentImplementationId() with a non-UUID string."
            << "\n";
    std::string answer;
    const CommunicationWatch watch;
    const uint32_t code =
        deviceManager.getComponentImplementationId(kNotAnInstantiationId, answer, results);
    // A failed call leaves just its own code here; callFailed, used for the PseudoDevice, also
    // pushes kImplementationIdFailed.
    if (status.push(code) == 0)
      checkEmpty(answer, watch, status, results);
    else
      unknownIds_.judged(CallJudgement::returnVerdict(code, watch, results));
  }

 private:
  // The DCD's instantiations, each with the SPD its placement names.
  void readComponents(std::vector<ComponentRecord>& components, CF::FileSystem_var& fileSystem,
                      TestStatus& status, CResultsString& results) {
    results << CLogMsg::INF << "Retrieve the DeviceManager's device configuration profile.\n";
    std::string profile;
    if (status.push(deviceManager.deviceConfigurationProfile(profile, results)) != 0) return;
    XMLUtilsInterface xml;
    std::string dcdFile;
    if (status.push(xml.getFileNameFromProfile(profile, dcdFile, results)) != 0) return;
    const std::string::size_type slash = dcdFile.rfind('/');
    if (slash == std::string::npos) {
      status.push(Codes::kDcdNotAbsolute);
      return;
    }
    // Keeps the closing slash, so a relative file name can be appended directly:
    // "/nodes/a/x.dcd.xml" gives "/nodes/a/".
    const std::string dcdDirectory = dcdFile.substr(0, slash + 1);
    results << CLogMsg::INF << "Retrieve the fileSystem from the DeviceManager.\n";
    // Handed back through the caller's var, because the SPDs are read through the same file system
    // later.
    if (status.push(deviceManager.fileSys(fileSystem, results)) != 0) return;
    CF::Properties instantiations;
    CF::Properties files;
    xml.readAsItStands();
    // The second read is not made if the first one fails. The result is kept in a flag so that
    // warnDeparture runs before the return in either case.
    const bool unread =
        status.push(xml.getComponentInstantiationIdsandComponentFileRefs(
            dcdFile, instantiations, fileSystem.in(), results)) != 0 ||
        status.push(xml.getDeviceConfigurationComponentFiles(dcdFile, files, fileSystem.in(),
                                                             results)) != 0;
    xml.warnDeparture(dcdFile, results);
    if (unread) return;

    // The list is flat: a refid entry, then the ids of the instantiations placed with it. spdFile
    // therefore lives outside the loop and carries the file from a refid to the ids after it. With
    // r1 naming one.xml and r2 naming two.xml, the entries refid r1, id a, id b, refid r2, id c
    // give a and b one.xml and c two.xml. Changing the order of the entries would pair ids with
    // the wrong SPD.
    std::string spdFile;
    for (CORBA::ULong i = 0; i < instantiations.length(); ++i) {
      const std::string kind = instantiations[i].id.in();
      const std::string value = text(instantiations[i].value);
      if (kind == "refid") {
        results << CLogMsg::DBG << "Finding the SPD file referenced by refId " << value << "\n";
        bool found = false;
        // Ends at the first file entry with this id, so a later duplicate is not looked at.
        for (CORBA::ULong j = 0; j < files.length() && !found; ++j) {
          results << CLogMsg::DBG << "Looking for: " << value << " Current: " << files[j].id.in()
                  << "\n";
          if (value != files[j].id.in()) continue;
          found = true;
          spdFile = text(files[j].value);
        }
        if (!found) status.push(Codes::kSpdRefNotFound);
      } else if (kind == "id") {
        // An absolute localfile name is the SPD's path as it stands; a relative one is taken from
        // the DCD's directory.
        std::string spdPath = dcdDirectory + spdFile;
        // spdPath goes in holding the plain join, such as "/nodes/a/" and "dev.spd.xml" giving
        // "/nodes/a/dev.spd.xml"; that value stands unless resolve changes it.
        ProfilePath::resolve(dcdFile, spdFile, spdPath);
        components.push_back({value, spdPath});
      } else {
        results << CLogMsg::ERR << "Found invalid id:  " << kind << "\n";
        // The entry is recorded as an error and passed over; the entries after it are still read.
        status.push(Codes::kInstantiationEntryInvalid);
      }
    }
  }

  // 0 when the answer is one of the SPD's implementation ids; the read's code or 0x5005C.
  uint32_t findImplementation(XMLUtilsInterface& xml, const std::string& spdPath,
                              const std::string& answer, CF::FileSystem_ptr fileSystem,
                              CResultsString& results) {
    std::vector<ImplementationElement> implementations;
    xml.readAsItStands();
    const uint32_t code =
        xml.getImplementationElements(spdPath, implementations, fileSystem, results);
    // Called before the code is looked at, so a departure can be logged for an SPD whose read
    // failed too.
    xml.warnDeparture(spdPath, results);
    if (code != 0) return code;
    if (implementations.size() >= 2)
      results << CLogMsg::WRN
              << "More than one implementationId.  Verify only that the returned id matches any "
                 "of the implementation ids.\n";
    for (const ImplementationElement& implementation : implementations) {
      results << CLogMsg::DBG << "Looking for implementationId:  " << answer
              << "Current ImplementationId:  " << implementation.id << "\n";
      if (implementation.id == answer) return 0;
    }
    // Also the result for an SPD that was read but declares no implementation at all.
    return Codes::kImplementationIdNotInSpd;
  }

  // Judges the answer to an unknown identifier, for both places that ask with one. It must be
  // called only after the call returned 0, as the verdict is taken from the answer alone.
  void checkEmpty(const std::string& answer, const CommunicationWatch& watch, TestStatus& status,
                  CResultsString& results) {
    unknownIds_.restsOn(watch);
    results << CLogMsg::INF << "Verify the returned string is empty.\n";
    results << CLogMsg::DBG << "getComponentImplementationId returned this Id " << answer << "\n";
    if (answer.empty()) {
      results << CLogMsg::INF << "getComponentImplentationId correctly returned an empty string.\n";
      unknownIds_.passed();
      return;
    }
    results << CLogMsg::ERR
            << "The returned componentImplentationId is not an empty string.  Return value is "
            << answer << "\n";
    unknownIds_.failed();
    status.push(Codes::kImplementationIdWrong);
  }

  // Expects the caller to have pushed the call's own code already and adds kImplementationIdFailed
  // after it. The verdict comes from the code together with the watched calls, and goes to
  // whichever requirement the caller passes in.
  void callFailed(uint32_t code, const CommunicationWatch& watch, RequirementVerdict& verdict,
                  TestStatus& status, CResultsString& results) {
    status.push(Codes::kImplementationIdFailed);
    results << CLogMsg::ERR << "getComponentImplementationId failed on the CF::DevieManager.\n";
    verdict.judged(CallJudgement::returnVerdict(code, watch, results));
  }

  RequirementVerdict knownIds_;    // OE0504
  RequirementVerdict unknownIds_;  // OE0505
};

const TestRegistrar<TestDeviceMgrGetComponentImplementationId> reg(
    "DeviceManager getComponentImplementationId", {"OE0504", "OE0505"});

}  // namespace
