// Every connection the application's SAD makes between two components is asked to disconnect three
// times on its uses port: under an id it does not have (InvalidPort), under its own id (it goes),
// and after a pause under that id again (InvalidPort). The connections stay down: the application
// has to be made again before the next test.
#include <vector>

#include "wrappers/ApplicationInterface.h"
#include "wrappers/ApplicationStatusTable.h"
#include "CBaseTest.h"
#include "CResultsString.h"
#include "wrappers/DomainManagerInterface.h"
#include "PiloCommon.h"
#include "wrappers/PortInterface.h"
#include "wrappers/PortStatusTable.h"
#include "wrappers/ResourceInterface.h"
#include "TestRegistrar.h"
#include "Utils/CallJudgement.h"
#include "Utils/CommunicationWatch.h"
#include "XMLUtils/XMLUtilsInterface.h"
#include "XMLUtils/XMLUtilsStatusTable.h"
#include "wf/Utils/ComponentScope.h"
#include "wf/Utils/StationProfileMount.h"
#include "Utils/TraceScope.h"
#include "wf/Utils/ZelUtils.h"

namespace {

using Codes = PortStatusTable;
constexpr uint32_t kDefaultWaitSeconds = 5;
constexpr uint32_t kLongestWaitSeconds = 20;

// RunTest prints the banners around disconnectConnections, which does the work in two stages.
// prepare fills sadFile, namingContexts and portRecords; then testConnection takes one record at a
// time, with findPort setting the port member that the two disconnect helpers call. Because port
// and resource are overwritten for the next connection, findPort has to succeed before either
// helper is used. The first failing connection ends the run.
class DisconnectPort : public CBaseTest {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    ZelUtils::printTestBanner("Start", "AP0072 and AP0073", "1.0.0", "September 2006", results);
    const uint32_t status = disconnectConnections(params, results);
    ZelUtils::printTestBanner("End", "AP0072 and AP0073", "1.0.0", "September 2006", results);
    return status;
  }

 private:
  // Three early returns leave without a verdict: failed preparation, no reachable connection, and
  // no disconnect asked. Past them, judged decides whether the status is turned into a verdict or
  // just returned.
  uint32_t disconnectConnections(char* params, CResultsString& results) {
    // Held as a local object so that it outlives prepare, which reads the SAD file, and the whole
    // connection loop.
    StationProfileMount profiles;
    profiles.mountStation(results);
    uint32_t status = prepare(params, results);
    // Nothing was asked of a port: no verdict.
    if (status != 0) return status;
    bool judged = true;
    int tested = 0;
    // status is 0 on entry and stays so while connections pass or are skipped. With three
    // reachable connections and a failure on the second, the third is not asked, tested ends at 2
    // and the verdict is drawn from the first two.
    for (const SadConnectionRecord& record : portRecords) {
      // Skipped before tested is raised, so an unreachable connection neither counts as tested nor
      // changes status or judged.
      if (!reachable(record, results)) continue;
      ++tested;
      status = testConnection(record, judged, results);
      if (status != 0) break;
    }
    if (tested == 0) {
      results << CLogMsg::ERR << "AP0072/73 ERROR: No connection of the SAD file can be reached "
              << "through the application's component naming contexts.\n";
      // status is still 0 at this point, since the loop skipped every record; an explicit code is
      // needed or the run would look like a success.
      return ApplicationStatusTable::kComponentNotFound;
    }
    // Only a disconnect asked of a port of the application judges anything.
    if (disconnectsAsked == 0) {
      results << CLogMsg::ERR << "AP0072/73 ERROR: No port of the application was asked to "
              << "disconnect.\n";
      // Reached when a connection counted as tested failed in findPort before a disconnect was
      // asked. That failure's code is the one returned.
      return status != 0 ? status : ApplicationStatusTable::kComponentNotFound;
    }
    if (judged) {
      ZelUtils::printApplicationShutdownNotice(results);
      // One verdict serves both requirements, because a connection passes only if the unknown id,
      // the first disconnect and the repeated disconnect all gave the wanted answer. A failure in
      // one of the three therefore marks both as failed.
      const CallJudgement::Verdict verdict =
          CallJudgement::verdictOf(status == 0).restsOn(disconnects_);
      CallJudgement::report(results, "AP0072", verdict);
      CallJudgement::report(results, "AP0073", verdict);
    }
    return status;
  }

  // Gathers what the connection loop needs, in an order set by dependence: the domain manager
  // finds the application, the application gives the SAD file and the naming contexts, and the SAD
  // file gives the connection records. A non-zero status from one of these lookups ends the
  // preparation.
  uint32_t prepare(char* params, CResultsString& results) {
    std::string name;
    const uint32_t nameRead = getStringParameter(name, params);
    ZelUtils::checkInputParameter(
        nameRead != 0, "AP0072/73 : ERROR Could not get user input application name.", results);
    if (nameRead == 0) ZelUtils::checkParamNotEmpty(name, results);
    results << CLogMsg::INF << "AP0072/73 INFO: The Application name is: " << name << "\n";
    uint32_t seconds = kDefaultWaitSeconds;
    // Starts from the default and takes the operator's number if one is read. The null pointer
    // stands where the first read passed params, as this is the second field of the same string.
    const uint32_t waitRead = getIntegerParameter(&seconds, nullptr);
    if (waitRead != 0)
      results << CLogMsg::ERR << "AP0072/73 Error : Wait time NOT established. Will use default.\n";
    // A value outside 1 to 20 is replaced by the default, not moved to the nearest limit: 0 and 21
    // both become 5, while 20 is kept.
    if (seconds < 1 || seconds > kLongestWaitSeconds) seconds = kDefaultWaitSeconds;
    // The limit just applied keeps this product between 1000 and 20000, far from overflowing 32
    // bits.
    pauseMilliseconds = seconds * 1000;
    if (waitRead != 0) {
      results << CLogMsg::INF << "AP0072/73 ERROR: User parameter verification error. \n";
      return waitRead;
    }
    if (const uint32_t status = ZelUtils::findDomainManager(domainManager, results)) {
      results << CLogMsg::INF << "AP0072/73 ERROR: CAN NOT Initialize the DOMAIN MANAGER. \n";
      return status;
    }
    if (const uint32_t status =
            ZelUtils::findApplication(domainManager, name, application, results))
      return status;
    if (const uint32_t status =
            ZelUtils::getSADFileFromApplication(application, sadFile, results)) {
      results << CLogMsg::WRN << "AP0072/73 ERROR: The user provided Application Name " << name
              << " does NOT match the application SAD profile :" << sadFile << endl;
      return status;
    }
    results << CLogMsg::INF << "AP0072/73 Successfully Verified SAD file vs application profile "
            << sadFile << endl;
    // These contexts are what reachable later compares the refid of a connection with, so they
    // must be read before the loop starts.
    if (const uint32_t status =
            ZelUtils::getComponentNamingContexts(application, namingContexts, results))
      return status;
    return readPortRecords(results);
  }

  // The id, uses identifier and uses refid of each connection, read from one connectinterface.
  uint32_t readPortRecords(CResultsString& results) {
    const TraceScope trace("DisconnectPort::readPortRecords", __FILE__, __LINE__, results);
    XMLUtilsInterface xml;
    if (const uint32_t status = xml.getConnectInterfacePortPairs(sadFile, portRecords, results)) {
      results << CLogMsg::ERR << "AP0072/73 ERROR: CAN NOT retrieve 'connectinterface' ID "
              << "components. \n";
      return status;
    }
    results << CLogMsg::INF << "AP0072/73 SUCCESS : Retrieved ALL  Uses ID & "
            << "REFID from the SAD file: " << sadFile << endl;
    for (const SadConnectionRecord& record : portRecords)
      results << CLogMsg::INF << "AP0072/73 USES REFID: " << record.usesRefId << " Uses ID Name "
              << record.usesIdentifier << "\n";
    // An empty list is turned into an error here, so the loop in disconnectConnections has at
    // least one record to look at.
    if (!portRecords.empty()) return 0;
    // A SAD that connects no two components leaves nothing to judge.
    results << CLogMsg::ERR << "AP0072/73 ERROR: The SAD file connects no component's uses port.\n";
    return kXmlZeroEntries;
  }

  // Returns 0 only when the port answered InvalidPort, then success, then InvalidPort. The steps
  // share one port and depend on their order: the unknown id is tried while the connection still
  // stands, and the repeat means something only after the first valid disconnect went through. A
  // failed step skips the rest.
  uint32_t testConnection(const SadConnectionRecord& record, bool& judged,
                          CResultsString& results) {
    const TraceScope trace("DisconnectPort::testConnection", __FILE__, __LINE__, results);
    results << CLogMsg::DBG << "AP0072/73 Port Under Test Name : " << record.connectionId
            << " Uses Identifier " << record.usesIdentifier
            << " & the PORT REF ID : " << record.usesRefId << ".\n";
    // Started before findPort, so this watch covers the lookup as well as the disconnects. The
    // narrower one below leaves the lookup out.
    const CommunicationWatch watch;
    if (const uint32_t status = findPort(record, results)) {
      // A radio that stopped answering was never asked to disconnect.
      judged = !watch.unanswered();
      return status;
    }
    // Raised before the call is made, so a disconnect that fails still counts as asked and lets
    // the caller go on to the verdict.
    ++disconnectsAsked;
    // Begins after the port is found, so the basis of the verdict holds the disconnect calls and
    // not the calls that led to the port.
    const CommunicationWatch asked;
    uint32_t status = disconnectInvalidId(record.connectionId, results);
    if (status == 0) {
      status = disconnectValidId(record.connectionId, false, results);
      if (status != 0)
        results << CLogMsg::INF << "AP0072/73 : Disconnect port request with a VALID port name for "
                << record.connectionId << ".\n";
    }
    if (status == 0) {
      results << CLogMsg::INF << "AP0072/73 : Pausing for :  " << pauseMilliseconds
              << " mill-seconds before calling Disconnect Port again.\n";
      // Blocks the test for the chosen time; the default of 5 seconds arrives here as 5000.
      PiloCommon::instance()->sleep(pauseMilliseconds);
      status = disconnectValidId(record.connectionId, true, results);
      if (status != 0)
        results << CLogMsg::INF << "AP0072/73 : Disconnect FAILURE : Should Rx a NACK "
                << "for a VALID port name for :" << record.connectionId << ".\n";
    }
    // Taken from the wider watch and set whether the steps passed or failed. If a call went
    // unanswered, the caller returns the status without reporting either requirement.
    judged = !watch.unanswered();
    // Added on failure too, so the failing disconnect is part of what the Failed verdict rests on.
    disconnects_.add(asked.calls());
    return status;
  }

  // A component the application made through a resource factory has no naming context of its
  // own: its connection cannot be reached, which says nothing of its ports.
  bool reachable(const SadConnectionRecord& record, CResultsString& results) {
    if (!ZelUtils::isOutsideNamingContexts(namingContexts.in(), record.usesRefId, results))
      return true;
    results << CLogMsg::INF << "AP0072/73 : connection " << record.connectionId
            << " is not tested.\n";
    return false;
  }

  // Goes from the connection's refid to a usable port in four steps: find the component object,
  // wrap it as a resource, ask that resource for the port named by the uses identifier, and wrap
  // the result in the port member. On a non-zero return the port member must not be used for this
  // connection.
  uint32_t findPort(const SadConnectionRecord& record, CResultsString& results) {
    CORBA::Object_var object;
    if (const uint32_t status =
            application.findApplicationComponentElementObject(record.usesRefId, object, results))
      return status;
    results << CLogMsg::INF << "AP0072/73 : Attempting to narrow & initialize the "
            << "Resource Interface object to a CF::Port.\n";
    // The duplicate is a reference of its own, so the one held by the _var keeps its count and is
    // released separately.
    if (const uint32_t status = ZelUtils::initResourceInterface(
            resource, CORBA::Object::_duplicate(object.in()), results)) {
      results << CLogMsg::ERR << "AP0072/73 : Unable to narrow & init the Resource "
              << "Interface Port object.\n";
      return status;
    }
    results << CLogMsg::INF << "AP0072/73 : Attempting to getPort for known narrowed object.\n";
    // The variable that held the component is reused for the port it returns; from here on object
    // means the port, which initPortInterface then takes.
    if (const uint32_t status = resource.getPort(object, record.usesIdentifier.c_str(), results)) {
      results << CLogMsg::ERR << "AP0072/73 : Unable to getPort with KNOWN port object.\n";
      return status;
    }
    results << CLogMsg::INF << "AP0072/73 : Attempting to narrow & initialize the "
            << "Port Interface object to a CF::Port.\n";
    if (const uint32_t status = ZelUtils::initPortInterface(port, object, results)) {
      results << CLogMsg::ERR
              << "AP0072/73 : Unable to narrow & inititalize the Port Interface object.\n";
      return status;
    }
    return 0;
  }

  // A connection id the port does not have must be refused with InvalidPort.
  uint32_t disconnectInvalidId(const std::string& connectionId, CResultsString& results) {
    const TraceScope trace("DisconnectPort::disconnectInvalidId", __FILE__, __LINE__, results);
    const CommunicationWatch watch;
    // The suffix makes an id that differs from the connection's own: for "link1" the port is asked
    // about "link1&". The real connection is thus not named by this request and is left for the
    // next step.
    const uint32_t status = port.disconnectPort(connectionId + "&", results);
    // The comparison gives 0 when the status is the expected InvalidPort, so here an exception is
    // the success case and a plain success from the port is a failure.
    const uint32_t check =
        PiloCommon::instance()->checkExpectedStatus(Codes::kInvalidPort, status, results);
    if (check == 0) {
      results << CLogMsg::INF << "AP0073 SUCCESS : Rx'd EXCEPTION on an INVALID "
              << "DISCONNECT PORT request.\n";
      return 0;
    }
    results << CLogMsg::ERR << "AP0073 FAILURE : Rx'd ERROR on an INVALID DISCONNECT PORT "
            << "request.\n"
            << "AP0072/73 : Disconnect port request with a INVALID port name for " << connectionId
            << ".\n";
    // An answered but wrong reply returns the result of the comparison. If the call was not
    // answered, its own status is returned, so the caller sees the communication failure and not a
    // mismatch.
    return CallJudgement::answered(status, watch) ? check : status;
  }

  // The first request must go through; the second, after the pause, must raise InvalidPort.
  uint32_t disconnectValidId(const std::string& connectionId, bool second,
                             CResultsString& results) {
    const TraceScope trace("DisconnectPort::disconnectValidId", __FILE__, __LINE__, results);
    const uint32_t status = port.disconnectPort(connectionId, results);
    // The second flag reverses what counts as right: on the first request status 0 passes, on the
    // repeat status 0 is a mismatch and InvalidPort passes.
    if (!second) {
      if (status == 0) {
        results << CLogMsg::INF << "AP0072 SUCCESS : SUCCESS on an VALID DISCONNECT PORT "
                << "request.\n";
        return 0;
      }
      results << CLogMsg::ERR << "AP0072 FAILED : can NOT disconnect port on "
              << "an VALID DISCONNECT PORT request.\n";
      return status;
    }
    const uint32_t check =
        PiloCommon::instance()->checkExpectedStatus(Codes::kInvalidPort, status, results);
    if (check == 0) {
      results << CLogMsg::INF << "AP0072 SUCCESS : SUCCESS on an VALID DISCONNECT PORT "
              << "request.\n";
      return 0;
    }
    results << CLogMsg::ERR << "AP0072 FAILED : Did Not get an EXCEPTION on "
            << "a 2nd VALID DISCONNECT PORT request.\n";
    // Must not return status here: a port that accepted the repeat gave 0, which would read as a
    // pass. check is non-zero on this path.
    return check;
  }

  uint32_t pauseMilliseconds = kDefaultWaitSeconds * 1000;
  int disconnectsAsked = 0;
  // The disconnects asked of the ports, which the requirements rest on.
  VerdictBasis disconnects_;
  std::string sadFile;
  DomainManagerInterface domainManager;
  ApplicationInterface application;
  ResourceInterface resource;
  // Set by findPort and used by both disconnect helpers, which take just the connection id and
  // rely on this member being current.
  PortInterface port;
  std::vector<SadConnectionRecord> portRecords;
  // The _var owns the sequence and frees it with the test object; in() lends it to reachable
  // without giving it up.
  CF::Application::ComponentElementSequence_var namingContexts;
};

// Constructed during static initialisation, which ties the class to its test name and to the two
// requirement ids it reports.
const TestRegistrar<DisconnectPort> reg("DisconnectPort Test", {"AP0072", "AP0073"});

}  // namespace
