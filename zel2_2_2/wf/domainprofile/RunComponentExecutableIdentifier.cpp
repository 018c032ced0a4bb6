// The identifier of each executable component of a running application is its component
// instantiation id, ":" and the application's name.
#include "Core.h"
#include "wrappers/ApplicationInterface.h"
#include "wrappers/DomainManagerInterface.h"
#include "PiloCommon.h"
#include "wrappers/ResourceInterface.h"
#include "TestRegistrar.h"
#include "Utils/CommunicationWatch.h"
#include "Utils/ExceptionLadder.h"
#include "XMLUtils/XMLUtilsInterface.h"
#include "wf/Utils/FileHelper.h"
#include "wf/Utils/ReqResultsTally.h"
#include "Utils/TraceScope.h"
#include "wrappers/UserParamStatusTable.h"
#include "wf/Utils/ZelUtils.h"
#include "wf/domainprofile/BaseAppUtils.h"
#include "wf/Utils/StationProfileMount.h"
#include "wrappers/WaveformDomainStatusTable.h"

namespace {

using Codes = WaveformDomainStatusTable;

const char* const kRequirement = "AP0611";

// Checks that running components report the identifier their profile calls for. RunTest takes the
// application name and component ids, testApplication finds the application and mounts its
// profile, and selectAndTest narrows the ids to those to be tested. For each of them testComponent
// builds the expected identifiers, reads the actual one and records a verdict. `application` and
// `tally` are shared by these steps, so the application must be found before a component is looked
// up in it.
class RunComponentExecutableIdentifier : public CBaseTest {
 public:
  RunComponentExecutableIdentifier() {
    WaveformDomainStatusTable::family.registerRows();
    UserParamStatusTable::family.registerRows();
  }

  // Each step runs only while the status is still 0, yet the requirement is finalized and the
  // summary printed on every ordinary return. With an empty application name the component ids are
  // not read at all, and the error from checkParamNotEmpty is the result.
  uint32_t RunTest(char* params, CResultsString& results) override {
    const TraceScope trace("RunComponentExecutableIdentifier::RunTest", __FILE__, __LINE__,
                           results);
    tally.addRequirement(kRequirement);
    ZelUtils::printTestBanner("Start", kRequirement, "1.1.0", "December, 2006", results);
    uint32_t status = getStringParameter(&applicationName, params);
    if (status == 0) status = ZelUtils::checkParamNotEmpty(applicationName, results);
    if (status == 0) {
      char* componentIds = nullptr;
      status = getStringParameter(&componentIds, nullptr);
      // testApplication takes the ids as a std::string, and building one from a null pointer is
      // undefined. componentIds starts out null, so the status has to be tested before the call.
      if (status == 0) status = testApplication(applicationName, componentIds, results);
    }
    tally.finalizeRequirement(kRequirement, results);
    tally.printSummary(kRequirement, results);
    ZelUtils::printTestBanner("End", kRequirement, "1.1.0", "December, 2006", results);
    return status;
  }

 private:
  // A failure in any step up to the mount records AP0611 as untested rather than failed, because
  // no component has been asked anything yet.
  uint32_t testApplication(const std::string& name, std::string componentIds,
                           CResultsString& results) {
    const TraceScope trace("RunComponentExecutableIdentifier::testApplication", __FILE__, __LINE__,
                           results);
    std::string sadFile;
    DomainManagerInterface domainManager;
    uint32_t status = domainManager.initializeInterface(results);
    if (status != 0) {
      tally.recordUntested(kRequirement, "cannot find Domain Manager");
      return status;
    }
    // Fills the `application` member, which prepareComponent later uses to look up each
    // component's object.
    if ((status = ZelUtils::findApplication(domainManager, name, application, results)) != 0) {
      results << CLogMsg::WRN << "Application with given name not found:" << name << "\n";
      tally.recordUntested(kRequirement, "could not find APP name");
      return status;
    }
    if ((status = ZelUtils::getSADFileFromApplication(application, sadFile, results)) != 0) {
      tally.recordUntested(kRequirement, "could not locate the SAD file");
      return status;
    }
    StationProfileMount mount;
    if ((status = mount.open(domainManager, sadFile, results)) != 0) {
      tally.recordUntested(kRequirement, "could not locate the SAD file");
      return status;
    }
    status = selectAndTest(sadFile, name, componentIds, results);
    // Closed only after the tests, because every component's preparation still reads the SAD and
    // SPD files.
    const uint32_t unmounted = mount.close(results);
    // An error from the tests takes precedence, and the one from closing shows only if they
    // returned 0. With a test status of 0 and a close status of 3, the result is 3.
    return status != 0 ? status : unmounted;
  }

  // Splits the requested ids into valid and invalid ones. Invalid ids are logged and leave an
  // untested record, but the valid ones are tested all the same, and the status returned is then
  // that of their tests.
  uint32_t selectAndTest(const std::string& sadFile, const std::string& name,
                         const std::string& componentIds, CResultsString& results) {
    CF::StringSequence_var selected = new CF::StringSequence;
    CF::StringSequence_var invalid = new CF::StringSequence;
    const uint32_t selection =
        BaseAppUtils::selectComponentIds(sadFile, componentIds, selected, invalid, results);
    // Tested before `selection`, so that having nothing to test gives kNoSadComponentIds whatever
    // code the selection returned.
    if (selected->length() == 0) {
      tally.recordUntested(kRequirement, "no component IDs provided");
      return Codes::kNoSadComponentIds;
    }
    if (selection != 0) {
      for (CORBA::ULong i = 0; i < invalid->length(); ++i)
        results << CLogMsg::WRN << "\ncomp id:  " << invalid[i].in() << "\n";
      tally.recordUntested(kRequirement, "at least one component ID entered by user not valid\n");
    }
    return testComponents(sadFile, selected, name, results);
  }

  // An error status from one component does not stop the loop, so the remaining ones still get
  // their verdicts.
  uint32_t testComponents(std::string sadFile, CF::StringSequence_var& componentIds,
                          const std::string& name, CResultsString& results) {
    const TraceScope trace("RunComponentExecutableIdentifier::testComponents", __FILE__, __LINE__,
                           results);
    results << CLogMsg::WRN << "****STARTING BASE APP IMPLEMENTATION TEST****\n";
    uint32_t first = 0;
    try {
      for (CORBA::ULong i = 0; i < componentIds->length(); ++i) {
        const uint32_t status = testComponent(componentIds[i].in(), sadFile, name, results);
        // Keeps the first error only. Component results of 0, 7 and 9 make the method return 7.
        if (first == 0) first = status;
      }
    } catch (...) {
      results << CLogMsg::WRN
              << "\nAn exception was caught attempting to find the executable identifier \n";
    }
    return first;
  }

  // Judges one component. Steps that only prepare the test leave it untested when they fail; from
  // the narrowing onwards, every outcome goes through `judged`.
  uint32_t testComponent(std::string componentId, std::string sadFile, const std::string& name,
                         CResultsString& results) {
    CORBA::Object_var object;
    CF::Properties expected;
    // The component's answers against what its profile, read from the radio, expects.
    const CommunicationWatch profileAndChecks;
    VerdictBasis lookup;
    uint32_t status =
        prepareComponent(componentId, name, sadFile, object, expected, lookup, results);
    // prepareComponent has already recorded the component as untested, so a second record here
    // would count it twice.
    if (status != 0) return status;
    // A check the radio left unanswered judged nothing of the component. A pass does not rest on
    // the lookup, which only found the component; a failure may be its wrong pick.
    const CommunicationWatch watch;
    // Captures by reference, so the watches are read at the moment of the verdict and include the
    // calls made since. The unanswered test must come before the failure branch, or a component
    // that did not reply would be recorded as failed.
    auto judged = [&](uint32_t code) {
      if (code == 0) {
        tally.recordPassed(kRequirement, componentId, profileAndChecks.calls().without(lookup));
      } else if (watch.unanswered()) {
        tally.recordUntested(kRequirement, componentId);
      } else {
        tally.recordFailed(kRequirement, componentId, profileAndChecks.calls());
      }
      return code;
    };
    results << CLogMsg::INF << "TEST STEP:  Attempt to narrow the object reference\n"
            << "            for the component to resource.\n";
    CF::Resource_var resource;
    if ((status = BaseAppUtils::narrowToResource(object, resource, results)) != 0) {
      results << CLogMsg::WRN << componentId << " failed to narrow to a resource object.\n";
      return judged(status);
    }
    results << CLogMsg::INF << "TEST STEP:  Obtain the string value of the component identifier.\n";
    std::string identifier;
    std::string again;
    if ((status = getIdentifier(resource, identifier, again, results)) != 0) return judged(status);
    results << CLogMsg::INF << "TEST STEP:  Perform a search for the executable identifer.\n"
            << "            in the CF::Properties variable\n";
    // Each answer the component gave is its identifier.
    status = findIdentifier(expected, componentId, identifier, results);
    // The second search is needed only when the two answers differ, and both must then match. If
    // the wrapper gives "c1:Radio" and the direct read "c1:Other", the first search succeeds, the
    // second returns kIdentifierNotFound and the component fails.
    if (status == 0 && again != identifier)
      status = findIdentifier(expected, componentId, again, results);
    return judged(status);
  }

  // `lookup`: the calls that found the component's object, which only pick what is judged.
  uint32_t prepareComponent(std::string componentId, std::string name, std::string sadFile,
                            CORBA::Object_var& object, CF::Properties& expected,
                            VerdictBasis& lookup, CResultsString& results) {
    std::string message;
    std::string spdFile;
    uint32_t status =
        BaseAppUtils::findComponentSPD(sadFile, componentId, spdFile, message, results);
    if (status == 0) {
      results << CLogMsg::INF << "TEST STEP:  Ensure the SPD is not declared "
              << "            with attribute type of sca_non_compliant.\n";
      if ((status = FileHelper().checkSCACompliantType(spdFile, results)) != 0)
        results << CLogMsg::INF << "component instantiation id:" << componentId << " with SPD file "
                << spdFile << "is declared as non_sca_compliant.\n";
    }
    if (status == 0) {
      results << CLogMsg::INF << "TEST STEP:  Ensure the component is of type executable\n"
              << "for component ID :" << componentId << "\n";
      results << CLogMsg::INF
              << "\nThis can be determined by examining the SPD for the component\n";
      if ((status = checkExecutableCode(spdFile, results)) != 0) {
        message = componentId + " with spd name " + spdFile +
                  " does not contain an executable code element.\n";
        results << CLogMsg::WRN << message;
      }
    }
    if (status == 0) {
      results << CLogMsg::INF << "TEST STEP:  Create a CF::Properties variable. \n"
              << "            This will be used to store the identifiers\n"
              << "            for each executable component.\n";
      if ((status = buildExpectedIdentifiers(sadFile, name, expected, results)) != 0) {
        message =
            "Cannot build executable identifiers from componentinstantiation ids found in "
            "the SAD file:  " +
            sadFile + "\n";
        results << CLogMsg::WRN << message;
      }
    }
    if (status == 0) {
      results << CLogMsg::INF << "TEST STEP:  Obtain the CORBA object reference for the component\n"
              << "            associated with the componentinstantiation id:  \n"
              << "            " << componentId << "\n";
      // Covers the lookup alone, so `lookup` does not pick up calls made while the profile was
      // read. testComponent subtracts it from the basis of a pass.
      const CommunicationWatch found;
      status = application.findApplicationComponentElementObject(componentId, object, results);
      lookup = found.calls();
      // A lookup may succeed and still yield a nil reference. Turning that into an error leaves
      // the component untested instead of letting a nil object reach the narrowing.
      if (status == 0 && CORBA::is_nil(object.in())) status = Codes::kNotAResource;
      if (status == 0) return 0;
      results << CLogMsg::ERR
              << "\nCould not find componentNamingContext with component ID:  " << componentId
              << "\n";
      message = "Could not find CORBA object with component ID: " + componentId +
                " from the componentNamingContext in the application.\n";
      results << CLogMsg::ERR << message;
    }
    tally.recordUntested(kRequirement, componentId);
    if (!message.empty()) results << CLogMsg::WRN << message;
    return status;
  }

  // One executable entry is enough. For the types "SharedLibrary" and "Executable", the first logs
  // the warnings and the second returns 0. An SPD without code types gives kNoCodeType, and one
  // whose types all differ gives kNotExecutable.
  static uint32_t checkExecutableCode(std::string spdFile, CResultsString& results) {
    const TraceScope trace("RunComponentExecutableIdentifier::checkExecutableCode", __FILE__,
                           __LINE__, results);
    CF::StringSequence_var types = new CF::StringSequence;
    uint32_t status = 0;
    {
      XMLUtilsInterface xml;
      status = xml.getSoftPkgCodeType(spdFile, types, results);
    }
    if (status != 0) return status;
    if (types->length() == 0) return Codes::kNoCodeType;
    for (CORBA::ULong i = 0; i < types->length(); ++i) {
      const std::string type = types[i].in();
      // Just these three spellings count; any other mix of upper and lower case is treated as not
      // executable.
      if (type == "Executable" || type == "executable" || type == "EXECUTABLE") {
        results << CLogMsg::INF << spdFile << " has an executable code element type. \n";
        return 0;
      }
      results << CLogMsg::WRN << "\n The code element was not declared as executable  "
              << "for SPD file " << spdFile << "\n";
      results << CLogMsg::WRN << "\nComponent is untested.  \n";
    }
    return Codes::kNotExecutable;
  }

  // Lists the expected identifier of every component in the SAD, not just of the one under test.
  // For application "Radio" and id "c1" the entry has the id "c1" and the value "c1:Radio".
  // findIdentifier relies on this pairing.
  static uint32_t buildExpectedIdentifiers(std::string sadFile, const std::string& name,
                                           CF::Properties& expected, CResultsString& results) {
    const TraceScope trace("RunComponentExecutableIdentifier::buildExpectedIdentifiers", __FILE__,
                           __LINE__, results);
    results << CLogMsg::INF
            << "TEST STEP:  Parse the SAD file and locate the partitioning element.\n"
            << "            Locate the componentplacement element within the partitioning "
               "element.\n"
            << "            If the hostcollocation element is present,\n"
            << "            locate all componentplacement elements defined within "
            << "            for each componenetplacement element.\n";
    CF::StringSequence_var ids = new CF::StringSequence;
    const uint32_t status = BaseAppUtils::getSadComponentIds(sadFile, ids, results);
    results << CLogMsg::INF << "TEST STEP The elements in CF::Properties are of type\n"
            << "CF::DataType and are id/value pairs.\n";
    results << CLogMsg::INF << "For each componentinstantiation element,"
            << "Append :Application_Name to the componentinstantiation id\n"
            << "insert it into the CF::Properties list defined above\n";
    if (status != 0) {
      results << CLogMsg::WRN << "Could not successfully build list of component identifiers\n"
              << "from the component ID found in the SAD file\n";
      return status;
    }
    // The sequence must be given its length before the loop, because indexing a CORBA sequence
    // does not make it grow.
    expected.length(ids->length());
    for (CORBA::ULong i = 0; i < ids->length(); ++i) {
      const std::string value = std::string(ids[i].in()) + ":" + name;
      results << CLogMsg::DBG << "Executable Identifier:  " << value << "\n";
      expected[i].id = ids[i];
      // Inserting a const char* into an Any copies the string, so the entry stays valid after the
      // local `value` is destroyed.
      expected[i].value <<= value.c_str();
    }
    PiloCommon::instance()->printProperties(expected, results);
    return 0;
  }

  // The identifier read through the wrapper, and `again` as the attribute answers it directly.
  static uint32_t getIdentifier(CF::Resource_var& resource, std::string& identifier,
                                std::string& again, CResultsString& results) {
    const TraceScope trace("RunComponentExecutableIdentifier::getIdentifier", __FILE__, __LINE__,
                           results);
    try {
      ResourceInterface wrapper;
      // The wrapper gets a duplicated reference, and `resource` keeps its own for the direct read
      // that follows.
      uint32_t status =
          wrapper.initializeInterface(CF::Resource::_duplicate(resource.in()), results);
      if (status == 0) status = wrapper.identifier(identifier, results);
      if (status != 0) return status;
      CORBA::String_var direct = resource->identifier();
      // The null test guards the std::string assignment, which is undefined for a null pointer. An
      // empty direct answer is not stopped here, but it cannot match later, since every expected
      // value contains at least the colon.
      if (direct.in() != nullptr) again = direct.in();
      if (!identifier.empty() && direct.in() != nullptr) {
        results << "The identifier is " << identifier << "\n";
        return status;
      }
    } catch (...) {
      // An exception from either read becomes a status, so the caller still reaches `judged` and
      // this component gets its verdict.
      return ExceptionLadder::handleCurrentException(results);
    }
    results << CLogMsg::WRN
            << "\n The executable identifier retrieved from resource object:  " << identifier
            << "was a null or empty value.\n";
    return Codes::kIdentifierEmpty;
  }

  // Only the component's own identifier counts: another component's would name the wrong
  // instantiation.
  static uint32_t findIdentifier(CF::Properties& expected, const std::string& componentId,
                                 const std::string& identifier, CResultsString& results) {
    const TraceScope trace("RunComponentExecutableIdentifier::findIdentifier", __FILE__, __LINE__,
                           results);
    for (CORBA::ULong i = 0; i < expected.length(); ++i) {
      const char* value = nullptr;
      // The order of the conditions matters: `value` is set only if the Any holds a string, so it
      // must be extracted before it is compared. The extracted pointer still belongs to the Any
      // and must not be freed.
      if (componentId == expected[i].id.in() && (expected[i].value >>= value) &&
          identifier == value)
        return 0;
    }
    results << CLogMsg::DBG << "All executable identifiers must be in the format of\n"
            << "component instantiation ID + : + application name:  \n";
    results << CLogMsg::DBG << "The list of valid executable identifiers:  \n";
    results << CLogMsg::DBG << "the list is in the format with id as component instantiation ID\n"
            << " and value as the executable identifier.\n";
    PiloCommon::instance()->printProperties(expected, results);
    results << CLogMsg::ERR << "The executable identifier, " << identifier
            << ", from the resource was not found\n"
            << "in the list of valid executable identifiers.\n";
    return Codes::kIdentifierNotFound;
  }

  char* applicationName = nullptr;
  ApplicationInterface application;
  ReqResultsTally tally;
};

// Constructed during static initialization, so the test is registered without an explicit call.
// The requirement is spelled out again here and has to be changed together with kRequirement.
const TestRegistrar<RunComponentExecutableIdentifier> reg("Executable Identifier Tests",
                                                          {"AP0611"});

}  // namespace
