// "DomainManager installApplication uninstallApplication": one application through the radio's
// DomainManager from installation to uninstallation. A profile name that is no path is refused
// with InvalidFileName; the installation from the SAD's path is logged, adds a factory with the
// SAD's id and is announced on ODM_Channel; the uninstallation is logged, removes the factory and
// is announced too. The SAD comes from the station's own file system, mounted at /kivoFileSystem in
// install mode.
//
// What the test installs is uninstalled on every path, and its ODM connection undone.
#include <chrono>
#include <list>
#include <sstream>
#include <string>

#include "wrappers/ApplicationFactoryInterface.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "DomainManager/InstallationTest.h"
#include "TestRegistrar.h"
#include "Utils/CallJudgement.h"
#include "Utils/CommunicationWatch.h"
#include "Utils/TestStatus.h"
#include "XMLUtils/XMLUtilsInterface.h"
#include "support/ObjectEventSeen.h"
#include "support/EventChannelChecker.h"
#include "idl/KivoEvent_PushConsumer_i.h"
#include "idl/StationServant.h"
#include "Utils/TestTrace.h"

namespace {

using Codes = DomainManagerStatusTable;

const char* const kTestName = "DomainManager installApplication uninstallApplication";
const char* const kSadName = "/kivoValidApplicationVax.sad.xml";

std::string joined(const std::list<std::string>& ids) {
  std::ostringstream out;
  for (const auto& id : ids) out << (&id == &ids.front() ? "" : " ") << id;
  return out.str();
}

class DomainMgrInstallUninstallApplication : public InstallationTest {
 public:
  DomainMgrInstallUninstallApplication()
      : InstallationTest(kTestName, "1.1.0", "Jan, 2008", __FILE__) {}

  uint32_t domainMgrInstallUninstallApplication(bool logServicePresent, std::string logName,
                                                std::string logAdminName,
                                                std::string logProducerName,
                                                std::string logConsumerName,
                                                unsigned long logServiceDelay,
                                                CResultsString& results);

 protected:
  uint32_t body(const LogServiceParameters& p, CResultsString& results) override {
    return domainMgrInstallUninstallApplication(p.present, p.logName, p.logAdminName,
                                                p.logProducerName, p.logConsumerName, p.delay,
                                                results);
  }
};

uint32_t DomainMgrInstallUninstallApplication::domainMgrInstallUninstallApplication(
    bool logServicePresent, std::string logName, std::string logAdminName,
    std::string logProducerName, std::string logConsumerName, unsigned long logServiceDelay,
    CResultsString& results) {
  ZelUtils::traceExit(__FILE__, __LINE__, results);
  results << CLogMsg::INF
          << "Performing test set up for DomainManager Install Uninstall Application.\n"
          << "Performing test set up...\n";
  TestStatus T, L, V, F;
  CosLwLog::RecordId nextRecordId = 0;
  XMLUtilsInterface xml;
  ApplicationFactoryInterface factory;
  EventChannelChecker checker;
  station::Active<KivoEvent_PushConsumer_i> consumer =
      station::activate(new KivoEvent_PushConsumer_i);
  const std::string profile =
      std::string("/kivoFileSystem") + "/Zel2_2_2/DomainManagerXML" + kSadName;
  std::string assemblyId, assemblyName;
  bool mounted = false, installed = false, factoryListed = false, removed = false,
       connected = false;
  // An installation the radio left unanswered, or answered with an exception, may have been made
  // all the same.
  bool mayBeInstalled = false;

  T.push(initializeDomainManager(results));

  results << CLogMsg::INF << "Call registerWithEventChannels to connect to the ODM.\n";
  connected = V.push(connectToODM(checker, consumer.get(), results)) == 0;
  // The waits look for the domain's own events: other producers may announce the same source.
  const std::string domainProducer = connected ? checker.producerIdForWait(results) : "";
  if (connected) {
    KivoEvent::anySeq_var events = consumer->getEvents();
    results << CLogMsg::DBG << "Number of events before install " << events->length() << ".\n";
  }
  if (T.top() == 0 && logServicePresent)
    L.push(prepareLogService(logName, logAdminName, logProducerName, logConsumerName,
                             logServiceDelay, results));
  const bool logChecks = logServicePresent && L.top() == 0;
  if (T.top() == 0) {
    results << CLogMsg::INF << "Mount the Kivo FileSystem which contains the application files.\n";
    mounted = T.push(createKivoFileSystem(true, results)) == 0;
  }
  if (T.top() == 0) {
    results << CLogMsg::INF
            << "Configure the Kivo FileSystem to prevent the CF from deleting the files.\n";
    T.push(setInstallAppMode(kivoFileSystem(), results));
  }
  if (T.top() == 0 && T.push(xml.getSoftwareAssemblyId(profile, assemblyId, results)) == 0)
    T.push(xml.getSoftwareAssemblyName(profile, assemblyName, results));

  CF::ErrorNumberType errorNumber = CF::CF_NOTSET;
  std::string message;
  if (T.top() == 0) {
    if (logChecks && L.top() == 0) L.push(findNextLogRecord(nextRecordId, results));
    results << CLogMsg::INF << "\n"
            << "Installing application with the profile:  " << assemblyName
            << ".\nExpecting install to throw exception.\n";
    domainManager.uninstallIfInstalled(assemblyName, results);
    const CommunicationWatch watch;
    const uint32_t nonPath =
        domainManager.installApplication(assemblyName, errorNumber, message, results, false);
    const CallJudgement::Verdict verdict =
        CallJudgement::refusalVerdict(Codes::kInvalidFileName, nonPath, watch, results);
    if (verdict == CallJudgement::Verdict::Passed) {
      results << CLogMsg::EXP << "Exception recieved when attempting to install "
              << "an application with out an absolute path for the profileName argument.\n";
    } else if (nonPath == 0) {
      results << CLogMsg::INF << "An installation failure was expexted and was not "
              << "received.\n";
      T.push(Codes::kNonPathAccepted);
      LogErrorMessage(T.top(), results);
      reportPrimary(results, "OE0259", T.top(), watch.calls());
    } else if (verdict == CallJudgement::Verdict::Failed) {
      // Refused, but not with the exception a file name that is no path calls for. That judges
      // this refusal alone: the installation from the SAD's path goes on.
      results << CLogMsg::ERR << "Expected InvalidFileName for a profile name that is no path.\n";
      F.push(Codes::kNonPathOtherException);
    } else {
      T.push(nonPath);
    }
    CallJudgement::report(results, "OE0259-C052", verdict);
    // Whatever the radio made of that name, taken or left unanswered, it is not left installed.
    if (nonPath == 0 || verdict == CallJudgement::Verdict::None)
      domainManager.uninstallIfInstalledById(assemblyId, results);
  }

  // Marks what the next operation logs and announces: the log's next record id and, for the
  // event checks, an empty store of the consumer's.
  const auto mark = [&] {
    if (logChecks && L.top() == 0) L.push(findNextLogRecord(nextRecordId, results));
    if (V.top() == 0) consumer->clearEvents();
  };
  // The events since the mark, read before the test asks the domain manager anything else, as
  // soon as the one the operation announces is there.
  KivoEvent::anySeq_var events;

  // Whether the last look for the installed factory found it by its name alone.
  bool byName = false;
  const auto lookForFactory = [&](ApplicationFactoryInterface& found, bool untilListed) {
    return lookForInstalledFactory(profile, assemblyName, std::chrono::seconds(logServiceDelay),
                                   untilListed, found, byName, results);
  };
  const auto confirmNamed = [&](ApplicationFactoryInterface& found, const VerdictBasis& look) {
    confirmInstalledFactory(profile, assemblyName, byName, look, found, results);
  };
  // Each requirement is judged from its own step: a failed log search leaves the next one to be
  // made, a failed event check the next one, a factory not found the uninstallation.
  const bool eventsReady = V.top() == 0;
  const bool logReady = logChecks && L.top() == 0;

  if (T.top() == 0) {
    results << CLogMsg::INF << "\n"
            << "Installing application with the profile:  " << profile << ".\n";
    CallJudgement::Answer answer = CallJudgement::Answer::NotMade;
    const CommunicationWatch installing;
    installed = T.push(installAfterMark(profile, true, mark, errorNumber, message, answer,
                                        results)) == 0;
    mayBeInstalled = answer == CallJudgement::Answer::Unanswered ||
                     answer == CallJudgement::Answer::Raised ||
                     answer == CallJudgement::Answer::ValueRefused;
    const VerdictBasis installation = installationOf(installing.calls());
    if (!installed && CallJudgement::answered(answer)) {
      results << CLogMsg::ERR << "The radio refused to install a valid application.\n";
      CallJudgement::report(results, "OE0259",
                            CallJudgement::Verdict::Failed.restsOn(installation));
    }
    if (installed) {
      if (eventsReady)
        events = consumer->eventsOnceSeen(ObjectEventSeen::added(
            domainProducer, assemblyId, assemblyName, CORBA::Object::_nil(),
            StandardEvent::APPLICATION_FACTORY));
      if (logReady && L.top() == 0) {
        results << CLogMsg::INF << "OE0260"
                << "Verify an ADMINISTRATIVE_EVENT was logged.\n";
        const uint32_t code = validateDomainManagerLogRecord(
            nextRecordId, "installApplication|install application|successfully Installed",
            kAdministrativeEvent);
        if (code != 0 && !recordUnderOtherProducerId())
          results << CLogMsg::ERR
                  << "Failed to find log records containing any one of the following key words: \n"
                  << "'installApplication'\n"
                  << "'install application'\n"
                  << "'successfully Installed'\n";
        L.push(reportLogSearch(results, "OE0260", code, installation));
      }
      results << CLogMsg::INF << "OE0259"
              << " Locating the new applicationFactory in the applicationFactory Sequence.\n";
      const CommunicationWatch looking;
      const uint32_t found = lookForFactory(factory, true);
      const VerdictBasis lookCalls = lookBasis(looking);
      if (found == 0) confirmNamed(factory, lookCalls);
      // A factory list that could not be read shows nothing of the new factory.
      if (found == 0 || found == Codes::kApplicationFactoryNotFound) {
        VerdictBasis listed = installation;
        listed.add(lookCalls);
        reportPrimary(results, "OE0259", found, listed);
      }
      F.push(found);
      factoryListed = found == 0;
      if (eventsReady) {
        const std::list<std::string> added{"OE0262",      "OE0262-C053", "OE0262-C054",
                                           "OE0262-C055", "OE0262-C056", "OE0262-C057"};
        // A factory the station could not find leaves the reference out of the comparison.
        CORBA::Object_var source = found == 0 ? CORBA::Object_var(factory.getApplicationFactory())
                                              : CORBA::Object_var();
        results << CLogMsg::INF
                << "By loading Kivo's basic Application, will now verify and validate the "
                   "ProducerID, "
                << "sourceID, sourceName, & sourceCategory.\n";
        results << CLogMsg::INF << "\n" << joined(added) << "\n";
        // The source reference is compared with the factory the look found.
        checker.restVerdictsOn(installation);
        checker.restSourceObjectOn(found == 0 ? lookCalls : VerdictBasis());
        V.push(checker.validateObjectAddedEventRecord(events.in(), assemblyId, assemblyName, source,
                                                      StandardEvent::APPLICATION_FACTORY, added,
                                                      results));
      }
    }
  }

  bool uninstallLogged = false;
  // An uninstallation is judged of a factory the domain listed: one the radio said it installed
  // but does not list is only taken back.
  if (installed && factoryListed) {
    uninstallLogged = logReady && L.push(findNextLogRecord(nextRecordId, results)) == 0;
    if (eventsReady) consumer->clearEvents();
    results << CLogMsg::INF << "\n"
            << "OE0299-C02"
            << "\n"
            << "Uninstalling the application with the id of " << assemblyId << ".\n";
    const CommunicationWatch uninstallation;
    const uint32_t code = domainManager.uninstallApplication(assemblyId, results);
    // Taken now: the watch goes on seeing the log's and the list's reads made after it.
    const VerdictBasis uninstalled = uninstallation.calls();
    if (!uninstallation.unanswered())
      reportPrimary(results, "OE0299-C02", code, uninstalled);
    if (T.push(code) == 0) {
      if (eventsReady)
        events = consumer->eventsOnceSeen(ObjectEventSeen::removed(
            domainProducer, assemblyId, assemblyName, StandardEvent::APPLICATION_FACTORY));
      if (uninstallLogged) {
        results << CLogMsg::INF << "OE0300"
                << " Verify an ADMINISTRATIVE_EVENT is logged.\n";
        const uint32_t logged = validateDomainManagerLogRecord(
            nextRecordId, "uninstallApplication|uninstall application|ValidApplication|uninstall",
            kAdministrativeEvent);
        if (logged != 0 && !recordUnderOtherProducerId())
          results << CLogMsg::ERR
                  << "Failed to find log records containing any one of the following key words: \n"
                  << "'uninstallApplication'\n"
                  << "'uninstall application'\n"
                  << "'ValidApplicationd'\n"
                  << "'uninstall'\n";
        L.push(reportLogSearch(results, "OE0300", logged, uninstalled));
      }
      results << CLogMsg::INF << "\n"
              << "OE0299"
              << "\n"
              << "Verifying the applicationFactory has been removed from the applicationFactory "
                 "Sequence.\n";
      ApplicationFactoryInterface left;
      const CommunicationWatch looking;
      const uint32_t search = lookForFactory(left, false);
      VerdictBasis unlisted = uninstalled;
      unlisted.add(lookBasis(looking));
      removed = search == Codes::kApplicationFactoryNotFound;
      if (removed)
        reportPrimary(results, "OE0299", 0, unlisted);
      else if (search == 0)
        reportPrimary(results, "OE0299", T.push(Codes::kUninstalledFactoryListed), unlisted);
      else
        T.push(search);
      if (eventsReady) {
        const std::list<std::string> removedIds{"OE0303", "OE0303-C067", "OE0303-C068",
                                                "OE0303-C069", "OE0303-C070"};
        results << CLogMsg::INF << "\n" << joined(removedIds) << "\n";
        results << CLogMsg::INF << "Verifying correct event and values were sent out "
                << "upon successful application uninstallation...\n";
        checker.restVerdictsOn(uninstalled);
        V.push(checker.validateObjectRemovedEventRecord(events.in(), assemblyId, assemblyName,
                                                        StandardEvent::APPLICATION_FACTORY,
                                                        removedIds, results));
      }
    }
  }

  results << CLogMsg::INF << "\n"
          << "Cleaning up...\n";
  // Whichever step stopped the checks, the application does not stay installed. Its factory is
  // found by the SAD it came from, since its identifier may not be the SAD's.
  if ((installed || mayBeInstalled) && !removed)
    uninstallUnexpectedApplication(profile, results, assemblyId);
  // A registration the radio refused or left unanswered may have been made: undone all the same,
  // and only a confirmed one's undoing is the test's.
  const uint32_t unregistered = checker.undoODM(results);
  if (connected) V.push(unregistered);
  consumer.deactivate();
  T += F;
  T += L;
  T += V;
  if (mounted) {
    results << CLogMsg::INF << "Unmount the FileSystem containing the application files.\n";
    cleanupKivoFileSystem(true, results);
  }
  ZelUtils::traceExit(__FILE__, __LINE__, results);
  return T.top();
}

const TestRegistrar<DomainMgrInstallUninstallApplication> reg(
    kTestName, {"OE0259", "OE0259-C052", "OE0260", "OE0262", "OE0262-C053", "OE0262-C054",
                "OE0262-C055", "OE0262-C056", "OE0262-C057", "OE0299", "OE0300", "OE0303",
                "OE0303-C067", "OE0303-C068", "OE0303-C069", "OE0303-C070", "OE0299-C02"});

}  // namespace
