// "DomainManager registerService unregisterService": services of the station, named as the first
// service of the valid test device manager's DCD, register with the domain manager and unregister
// again. On registration the domain manager must log it (OE0316), announce it (OE0318 and its
// parts) and connect an application that uses the service to it (OE0315); a second object under
// the same name leaves applications working (OE0312, OE0313), and a released application's process
// and files are gone from the device (OE0134, OE0135). On unregistration it must log it (OE0329),
// announce it (OE0331 and its parts), and a new application must not get the service (OE0327), nor
// after the device manager itself unregistered (OE0314). Then, with a pending connection: a service
// object that no longer exists is replaced by a new one under its name, which is logged (OE0725,
// OE0726), and the application is disconnected when the service unregisters and connected again
// when it registers (OE0727).
//
// Every log and event check takes its mark right before the operation it judges. Whatever the
// test registers, installs, mounts or creates is undone on every path.
#include <list>
#include <string>
#include <vector>

#include "wrappers/ApplicationInterface.h"
#include "Core.h"
#include "wrappers/DeviceInterface.h"
#include "wrappers/DeviceManagerInterface.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "DomainManager/TestDomainManager.h"
#include "Utils/UnansweredStep.h"
#include "Kivo.hh"
#include "TestRegistrar.h"
#include "Utils/TestStatus.h"
#include "XMLUtils/XMLUtilsInterface.h"
#include "XMLUtils/XMLUtilsStatusTable.h"
#include "support/ObjectEventSeen.h"
#include "support/EventChannelChecker.h"
#include "idl/KivoEvent_PushConsumer_i.h"
#include "idl/Kivo_FileSystem_i.h"
#include "idl/Kivo_Service_i.h"
#include "idl/StationServant.h"
#include "Utils/TestTrace.h"

namespace {

using Codes = DomainManagerStatusTable;

// Runs as a chain of phases on one object, called in a fixed order by
// domainMgrRegisterUnregisterService, where later phases use what earlier ones stored: the device
// manager, the mount point, the service's name and id, and the service slots. A nonzero mainStatus
// stops the chain, while log, event, application and device findings go to records of their own
// that are added to it at the end. A change that is judged by log and event follows one pattern:
// markBefore, the call, its basis in lastChange_, then checkRecord and the event validation.
// registered_ and pendingCreated_ tell the final clean-up what still stands.
const char* const kTestName = "DomainManager registerService unregisterService";
const char* const kDcdPath = "/Zel2_2_2/DomainManagerXML/kivoValidDeviceManager.dcd.xml";
// Has no mount point of its own: mountPoint_ is put before it while the test device manager is
// registered, and AppInstallUtilities::kMountPoint once that manager has been withdrawn.
const char* const kApplicationSad =
    "/Zel2_2_2/DomainManagerXML/kivoValidApplicationWithService.sad.xml";
const char* const kApplicationName = "kivoValidApplicationWithService";
// The second object is only constructed with this name. registerSecondObject registers it under
// serviceName_, which makes the duplicate.
const char* const kSecondServiceName = "KIVO_SERVICE_2";
// The test device manager serves the DCD's devices, not its services: the test plays those.
const int kDevicesOnly = 1;
// The requirement comes first and its parts follow. The same ids stand in the header text of
// registerFirstService and in the registrar's list, so a change here concerns those too.
const std::list<std::string> kAddedRequirements = {"OE0318",      "OE0318-C072", "OE0318-C073",
                                                   "OE0318-C074", "OE0318-C075", "OE0318-C076"};
const std::list<std::string> kRemovedRequirements = {"OE0331", "OE0331-C077", "OE0331-C078",
                                                     "OE0331-C079", "OE0331-C080"};

void header(CResultsString& results, const std::string& ids) {
  results << CLogMsg::INF << "\n" << ids << "\n";
}

// A station service and its reference.
struct ServiceSlot {
  // The servant can be deactivated while reference stays set, which pendingConnection uses to
  // leave the domain with a registration whose object is gone.
  station::Active<Kivo_Service_i> object;
  CORBA::Object_var reference;

  // Fills the slot, or fills it anew as pendingConnection does with first_. Returns 0 when a
  // usable reference exists, kNoTestService when activation raised a CORBA exception, and
  // kNoCorbaObject when the reference came out nil.
  uint32_t make(const std::string& name) {
    try {
      object = station::activate(new Kivo_Service_i(name.c_str()));
    } catch (const CORBA::Exception&) {
      return Codes::kNoTestService;
    }
    reference = object.reference<Kivo::Service>();
    return CORBA::is_nil(reference.in()) ? Codes::kNoCorbaObject : 0;
  }
  // Hands out a counted reference of its own, so the slot keeps its reference whatever the
  // receiver does with this one.
  CORBA::Object_ptr duplicate() const { return CORBA::Object::_duplicate(reference.in()); }
};

// Status records and flags start with the object and are not reset by a run, so one object serves
// one run: a second would begin with the codes of the first.
class DomainMgrRegisterUnregisterService : public TestDomainManager {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    return framed("DomainMgrRegisterUnregisterService::RunTest", kTestName, "1.1.0", "Nov, 2007",
                  results, [&]() -> uint32_t {
                    LogServiceParameters log;
                    // The log service parameters are read first; the end check then gets nullptr
                    // instead of params, because it concerns what follows them.
                    const uint32_t code = readLogServiceParameters(params, log, results);
                    if (!checkParameterEnd(nullptr)) {
                      results << CLogMsg::ERR << "Unexpected parameters in list.\n";
                      return kCoreTooManyParameters;
                    }
                    // A surplus parameter has already returned by now, so it takes precedence over
                    // a bad log parameter when both occur.
                    return code != 0 ? code : domainMgrRegisterUnregisterService(log, results);
                  });
  }

  uint32_t domainMgrRegisterUnregisterService(const LogServiceParameters& log,
                                              CResultsString& results);

 private:
  uint32_t setUpManager(CResultsString& results);
  void registerFirstService(CResultsString& results);
  void checkFirstApplication(CResultsString& results);
  void registerSecondObject(CResultsString& results);
  void unregisterService(CResultsString& results);
  void checkApplicationAfterUnregistration(CResultsString& results);
  void checkApplicationWithoutManager(CResultsString& results);
  void pendingConnection(CResultsString& results);
  void checkRecord(const char* requirement, const std::vector<std::string>& keywords,
                   CosLwLog::RecordId mark, CResultsString& results);
  // The log mark and the event mark right before an operation that is judged by both.
  CosLwLog::RecordId markBefore(CResultsString& results);
  // Registers the slot's service under the service name: its code. A registration the radio did
  // not answer normally is taken back if it stands.
  uint32_t registerSlot(const ServiceSlot& slot, CResultsString& results);
  // An application of the service SAD, created, with what its KIVO_SERVICE_NAME query gave.
  struct ServiceApplication {
    std::string assemblyId;
    ApplicationInterface application;
    bool created = false;
    // What the radio did with the create itself.
    CallJudgement::Answer createAnswer = CallJudgement::Answer::NotMade;
    // 0 when it names the service, 0x4008E another, or the code of the step that failed.
    uint32_t named = 0;
    // The radio answered the query of KIVO_SERVICE_NAME with an exception: the application
    // refused to show its connection.
    bool queryRefused = false;
    // The installation, the create and the query that named the service.
    VerdictBasis basis;
    // Released and uninstalled, as far as it was made.
    void undo(AppInstallUtilities& utilities) {
      // A created application is passed with code 0 even if its query failed. Passing named as it
      // stands would make kServiceConnectionWrong, an answer to the query, look like a failed
      // installation or create.
      utilities.releaseAndUninstall(assemblyId, application, created ? 0 : named);
    }
  };
  void createAndAsk(const std::string& sad, ServiceApplication& app, CResultsString& results);
  void releaseAndCheckDevice(ApplicationInterface& application, const std::string& assemblyId,
                             CResultsString& results);

  // "register" is also contained in "unregister", so the words alone are a weak distinction; the
  // mark taken before the operation keeps earlier records out of the search.
  const std::vector<std::string> registerKeywords = {"register", "Service"};
  const std::vector<std::string> unregisterKeywords = {"unregister", "Service"};
  const std::vector<std::string> nonexistentKeywords = {"nonexistent", "Service"};

  // False skips the log checks with a notice and no failure code, unlike a nonzero logStatus,
  // which stands for a log that should have worked.
  bool logPresent_ = false;
  // mainStatus gates the phases. logStatus, odmStatus and deviceStatus gate just their own kind of
  // check, so a run without usable events, for example, still judges the log and the applications.
  TestStatus mainStatus, logStatus, odmStatus, eventStatus, firstServiceStatus, serviceAppStatus,
      noServiceAppStatus, deviceStatus;
  // The codes of the steps the radio left unanswered, whose checks were not made.
  TestStatus unansweredSteps_;
  // Holds the test device manager's reference for the run. Calls that take a reference of their
  // own are given a duplicate, so this one remains usable for the next registration.
  CF::DeviceManager_var manager_;
  DeviceManagerInterface managerInterface_;
  std::string mountPoint_;
  // Name and id of the first service in the DCD. Services are registered under the name, and both
  // values are what the events are compared with.
  std::string serviceName_;
  std::string serviceId_;
  // first_ is the service under test, second_ the object registered under the same name, and
  // third_ the one that replaces first_ after its servant is deactivated.
  ServiceSlot first_, second_, third_;
  // The slot whose service the domain holds under the service name, if any.
  const ServiceSlot* registered_ = nullptr;
  // The last registration or unregistration of a service: what its record shows.
  VerdictBasis lastChange_;
  // Collects the outgoing channel's events for the whole run. markBefore empties it, so what it
  // holds belongs to the latest marked operation.
  station::Active<KivoEvent_PushConsumer_i> consumer_;
  EventChannelChecker checker_;
  // Kept as members rather than locals because pendingConnection has several early returns, and
  // its caller releases the application after any of them.
  ApplicationInterface pending_;
  std::string pendingId_;
  bool pendingCreated_ = false;
};

uint32_t DomainMgrRegisterUnregisterService::domainMgrRegisterUnregisterService(
    const LogServiceParameters& log, CResultsString& results) {
  ZelUtils::traceEntering("DomainMgrRegisterUnregisterService::domainMgrRegisterUnregisterService",
                          __FILE__, __LINE__, results);
  // Reported before any step can fail, so a run that stops early still shows this id as untested.
  results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, "OE0728", CLogMsg::UNTESTED,
                    "this test has no check that judges it");
  logPresent_ = log.present;
  mainStatus.push(initializeDomainManager(results));
  // A log service that cannot be prepared is recorded in logStatus alone: the phases go on and
  // their log checks are skipped.
  if (0 == mainStatus && log.present) logStatus.push(prepareLogService(log, results));
  // Must exist before reconnectToODM takes its pointer. markBefore also uses it when that
  // registration failed, so it cannot be made conditional on the channel.
  consumer_ = station::activate(new KivoEvent_PushConsumer_i);
  if (0 == mainStatus) {
    // Left unanswered, the registration leaves the event checks unmade: the run keeps its code.
    const CommunicationWatch connecting;
    // A failure here does not touch mainStatus. The phases read odmStatus and leave out their
    // event checks, since a consumer that is not connected would make a missing event look like
    // the radio's fault.
    const uint32_t registered = odmStatus.push(checker_.reconnectToODM(consumer_.get(), results));
    keptUnanswered(unansweredSteps_, registered, connecting);
  }
  if (0 == mainStatus) {
    results << CLogMsg::INF
            << "Creating a valid DeviceManager and registering it with the DomainManager.\n";
    mainStatus.push(setUpManager(results));
  }
  if (0 == mainStatus) {
    results << CLogMsg::INF << "Attempting to create the 1st Kivo Service -- " << serviceName_
            << "\n"
            << "Attempting to create the 2nd Kivo Service -- " << kSecondServiceName << "\n"
            << "Create a new test service.\n";
    // The second object is attempted after the first was made, so a failure is recorded with the
    // code of the object that caused it. Both are ready before anything is registered.
    if (mainStatus.push(first_.make(serviceName_)) == 0)
      mainStatus.push(second_.make(kSecondServiceName));
  }
  // The order is a dependency: the first application needs the service registered, the second
  // object needs its name taken, and the check after the unregistration needs the name free again.
  if (0 == mainStatus) registerFirstService(results);
  if (0 == mainStatus) checkFirstApplication(results);
  if (0 == mainStatus) registerSecondObject(results);
  if (0 == mainStatus) unregisterService(results);
  if (0 == mainStatus) checkApplicationAfterUnregistration(results);
  if (0 == mainStatus) {
    results << CLogMsg::INF
            << "Reregister the service so that it can be unregistered during "
               "unregisterDeviceManager.\n";
    const CommunicationWatch reregistering;
    // The result stays out of mainStatus: without the service, the withdrawal of the device
    // manager can still be carried out and an application tried after it. The warning is limited
    // to a call that went unanswered, raised an exception or was refused on receipt.
    if (registerSlot(first_, results) != 0 &&
        (reregistering.unanswered() || reregistering.raised() || reregistering.refusedOnReceipt()))
      results << CLogMsg::WRN << "registerService of " << serviceName_
              << " made again failed: unregisterDeviceManager has no service of it to remove.\n";
  }
  // The device manager goes with the services it holds. Left unanswered, or refused, it may hold
  // them still: no application is judged by their absence.
  const CommunicationWatch withdrawing;
  // Not gated by mainStatus, so that a phase which failed does not leave the device manager
  // registered.
  const uint32_t withdrawn = unregisterKivoTestDeviceManager(manager_, results);
  // keptUnanswered deals with the missing answer. Of the remaining nonzero codes, those that come
  // from the radio's own refusal are recorded and stop the two phases that follow.
  if (!keptUnanswered(mainStatus, withdrawn, withdrawing) && withdrawn != 0 &&
      (withdrawing.raised() || withdrawing.refusedOnReceipt()))
    mainStatus.push(withdrawn);
  // The service is taken to have gone with its device manager, so the clean-up below does not
  // unregister it by itself. pendingConnection may set the pointer again.
  registered_ = nullptr;
  if (0 == mainStatus) checkApplicationWithoutManager(results);
  if (0 == mainStatus) pendingConnection(results);

  // The clean-up goes from user to provider: the application first, then the service it connects
  // to, then the device manager named in the service's registration, and the event registration
  // last.
  if (pendingCreated_) releaseAndUninstall(pendingId_, pending_, 0);
  if (registered_) {
    const CommunicationWatch undoing;
    // Failing to take the service back is a warning and leaves the run's result as it is.
    CallJudgement::warnCleanUpFailed(
        results, "unregisterService of " + serviceName_,
        domainManager.unregisterService(registered_->duplicate(), serviceName_, results), undoing);
  }
  // The manager was withdrawn once above; one is present again when pendingConnection has called
  // setUpManager.
  if (testDeviceManager() != nullptr) unregisterKivoTestDeviceManager(manager_, results);
  checker_.undoODM(results);
  // Added at the end so that these findings fail a run whose phases went through, without having
  // stopped any phase on the way.
  for (TestStatus* record : {&unansweredSteps_, &logStatus, &firstServiceStatus, &eventStatus,
                             &serviceAppStatus, &noServiceAppStatus, &deviceStatus})
    mainStatus += *record;
  ZelUtils::traceExiting("DomainMgrRegisterUnregisterService::domainMgrRegisterUnregisterService",
                         __FILE__, __LINE__, results);
  return static_cast<uint32_t>(mainStatus.top());
}

// Called at the start and again by pendingConnection, after the first manager was withdrawn. It
// refills manager_, mountPoint_, serviceName_ and serviceId_ and returns the code of the first
// step that failed, with the later steps not attempted.
uint32_t DomainMgrRegisterUnregisterService::setUpManager(CResultsString& results) {
  if (const uint32_t code =
          registerKivoTestDeviceManager(manager_, true, kDcdPath, kDevicesOnly, results)) {
    results << CLogMsg::ERR << "Unable to register the Device Manager with the Domain Manager.\n";
    return code;
  }
  results << CLogMsg::INF << "Initializing the DeviceManager Interface.\n";
  // The interface gets a duplicate, because manager_ must keep its own reference for the service
  // registrations and the withdrawal.
  if (const uint32_t code = managerInterface_.initializeInterface(
          CF::DeviceManager::_duplicate(manager_.in()), results)) {
    results << CLogMsg::INF << "Unable to Initialize the DeviceManager Interface.\n";
    return code;
  }
  results << CLogMsg::INF << "Initializing the DeviceManager Interface.\n";
  if (const uint32_t code = managerInterface_.getDomainMountPoint(mountPoint_, results)) {
    results << CLogMsg::ERR
            << "Unable to locate the Domain Manager's mount point of : " << mountPoint_ << ".\n";
    return code;
  }
  results << CLogMsg::INF
          << "Opening, reading and parsing the DCD file for the ComponentInstantiation data.\n";
  std::vector<ComponentInstantiationInfo> services;
  XMLUtilsInterface xml;
  // The var owns this reference and must outlive the parse, which is handed it through in()
  // without ownership.
  CF::FileSystem_var files = kivoFileSystem().getKivoFileSystem();
  uint32_t code =
      xml.getDCDServiceComponentInstantiationInfo(kDcdPath, services, files.in(), results);
  // A DCD that parses but lists no service gives code 0 and an empty vector. Turning that into
  // kXmlZeroEntries makes the method return before front() is called on an empty vector, which is
  // undefined.
  if (code == 0 && services.empty()) code = kXmlZeroEntries;
  if (code != 0) {
    results << CLogMsg::ERR
            << "Experienced errors in attempting to Open, read, & parse the DCD file.\n";
    return code;
  }
  // Later entries of the DCD are ignored; the test plays the first service alone.
  serviceName_ = services.front().usagename;
  serviceId_ = services.front().id;
  results << CLogMsg::INF << "Requesting to switch the mode of the File System to Install Mode.\n";
  // The mode switch is the last step, so its code is the result: 0 means that the whole setup went
  // through.
  if ((code = setInstallAppMode(kivoFileSystem(), results)) != 0)
    results << CLogMsg::ERR << "Unable to switch the mode of the File System to Install Mode.\n";
  return code;
}

// Call it directly before the operation: anything between the two would be counted as that
// operation's record or event. The mark stays 0 without a usable log, which does no harm because
// the searches are skipped under the same condition.
CosLwLog::RecordId DomainMgrRegisterUnregisterService::markBefore(CResultsString& results) {
  CosLwLog::RecordId mark = 0;
  // A failed query makes logStatus nonzero, which switches off this log check and those after it,
  // since a search without a proper mark could find an old record.
  if (0 == logStatus && logPresent_) logStatus.push(findNextLogRecord(mark, results));
  // Events are separated by emptying the consumer rather than by a number. The same service is
  // registered several times, and an earlier event with the same id and name would otherwise
  // satisfy the next check.
  consumer_->clearEvents();
  return mark;
}

// Registers under serviceName_ whatever name the slot's object was constructed with. registered_
// changes on success alone; after a failure it still tells what stood before.
uint32_t DomainMgrRegisterUnregisterService::registerSlot(const ServiceSlot& slot,
                                                          CResultsString& results) {
  const CommunicationWatch registering;
  const uint32_t code = domainManager.registerService(
      slot.duplicate(), CF::DeviceManager::_duplicate(manager_.in()), serviceName_, results);
  // Stored for success and failure alike, and before the undo below makes a call of its own, so
  // the basis is that of the registration.
  lastChange_ = registering.calls();
  if (code == 0) {
    // The address of a member slot is kept, not a copy, so the slot must stay in place until the
    // service is unregistered.
    registered_ = &slot;
  } else {
    // answerOf sorts the failure into the kind of answer the radio gave, from which the helper
    // decides whether the registration may stand. The lambda is the undoing it can call, with a
    // fresh duplicate and the same name.
    undoRegistrationIfMade(
        CallJudgement::answerOf(code, registering), "the Service " + serviceName_,
        [&](CResultsString& undoing) {
          return domainManager.unregisterService(slot.duplicate(), serviceName_, undoing);
        },
        results);
  }
  return code;
}

// lastChange_ must already belong to the operation that mark precedes, because the verdict rests
// on it. A search happens with a log present and no earlier log error; the two other cases print
// why the requirement is left unjudged.
void DomainMgrRegisterUnregisterService::checkRecord(const char* requirement,
                                                     const std::vector<std::string>& keywords,
                                                     CosLwLog::RecordId mark,
                                                     CResultsString& results) {
  header(results, requirement);
  if (logPresent_ && 0 == logStatus) {
    results << CLogMsg::INF << "Verify an ADMINISTRATIVE_EVENT was logged.\n";
    logStatus.push(reportLogSearch(
        results, requirement, validateDomainManagerLogRecord(mark, keywords, kAdministrativeEvent),
        lastChange_));
  } else if (!logPresent_) {
    results << CLogMsg::INF << "Requirement can't be verified since no log service is present.\n";
  } else {
    results << CLogMsg::INF << "Requirement can't be verified due to previous log errors.\n";
  }
}

void DomainMgrRegisterUnregisterService::registerFirstService(CResultsString& results) {
  const CosLwLog::RecordId mark = markBefore(results);
  results << CLogMsg::INF << "Register the 1st Kivo test service with the DomainManager.\n";
  // A registration that failed has no record and no event to look for, so the method ends before
  // either check could blame the log or the channel.
  if (mainStatus.push(registerSlot(first_, results)) != 0) return;
  checkRecord("OE0316", registerKeywords, mark, results);
  if (0 != odmStatus) return;
  header(results, "OE0318 OE0318-C072 OE0318-C073 OE0318-C074 OE0318-C075 OE0318-C076");
  results << CLogMsg::INF << "Verify an object added event is sent out...\n";
  // The predicate serves to end the wait once the expected event is there. Whatever has arrived is
  // then handed to the validation, which gives the verdicts, so an event with a wrong field is
  // judged as well as a missing one.
  KivoEvent::anySeq_var events = consumer_->eventsOnceSeen(
      ObjectEventSeen::added(checker_.producerIdForWait(results), serviceId_, serviceName_,
                             first_.reference.in(), StandardEvent::SERVICE));
  results << CLogMsg::INF
          << "By loading Kivo's 1st Service, Kivo will verify and validate the ProducerID, "
          << "sourceID, sourceName, & sourceCategory.\n";
  // Has to come before the validation, so that its verdicts rest on the registration that caused
  // the event.
  checker_.restVerdictsOn(lastChange_);
  eventStatus.push(checker_.validateObjectAddedEventRecord(
      events.in(), serviceId_, serviceName_, first_.duplicate(), StandardEvent::SERVICE,
      kAddedRequirements, results));
}

// named carries the result of two steps. If the create fails, it holds that code and no query is
// made. If it succeeds, the query overwrites it: 0 for this service, kServiceConnectionWrong for
// another, or the code of a query that failed.
void DomainMgrRegisterUnregisterService::createAndAsk(const std::string& sad,
                                                      ServiceApplication& app,
                                                      CResultsString& results) {
  app.named = installAndCreateApplication(sad, kApplicationName, app.assemblyId, app.application,
                                         app.createAnswer, results);
  // Read here because the query below reuses named; afterwards a nonzero value no longer says
  // whether the application exists.
  app.created = app.named == 0;
  app.basis = lastCreation();
  const CommunicationWatch asking;
  if (app.created)
    app.named = verifyApplicationServiceName(app.application, serviceName_.c_str(), results);
  // The query is added to the creation's basis, since a verdict on the connection depends on both.
  app.basis.add(asking.calls());
  // The watch covers the query alone, so a create that raised an exception does not show up as a
  // refused query.
  app.queryRefused = app.named != 0 && (asking.raised() || asking.refusedOnReceipt());
}

void DomainMgrRegisterUnregisterService::checkFirstApplication(CResultsString& results) {
  results << CLogMsg::INF << "Installing and creating an application "
          << "/kivoValidApplicationWithService.sad.xml"
          << " with a connection to the Service provided by the registering Device Manager.\n";
  ServiceApplication app;
  createAndAsk(mountPoint_ + kApplicationSad, app, results);
  serviceAppStatus.push(app.named);
  if (!app.created) {
    results << CLogMsg::ERR << "Unable to create the Kivo Application with Service = "
            << "/kivoValidApplicationWithService.sad.xml"
            << ".\n";
    // Pushed after the specific code, so the record holds both the cause and its consequence.
    serviceAppStatus.push(Codes::kNoServiceApplication);
    // The radio refused the create its registered service should have let it make.
    if (app.createAnswer == CallJudgement::Answer::Raised ||
        app.createAnswer == CallJudgement::Answer::ValueRefused) {
      header(results, "OE0315");
      // Reported as not held although no connection was seen: the service was registered, so a
      // create that the radio itself refused counts against the requirement. A create that failed
      // for another reason gets no verdict.
      reportHeld(results, "OE0315", false, app.basis);
    }
  } else {
    header(results, "OE0315");
    results << CLogMsg::INF
            << "Verifying application with pending Service connection was connected.\n";
    // These are the answers that say something about the connection: 0 holds, while a wrong
    // service, a value that cannot be extracted or a refused query does not. Any other code, such
    // as that of an unanswered query, stays in serviceAppStatus without a verdict.
    if (app.named == 0 || app.named == Codes::kServiceConnectionWrong ||
        app.named == Codes::kAnyExtractionFailed || app.queryRefused)
      reportHeld(results, "OE0315", app.named == 0, app.basis);
    results << CLogMsg::INF
            << "Call releaseObject() on the application with the service connection.\n";
  }
  const CommunicationWatch undoing;
  CallJudgement::Answer released = CallJudgement::Answer::NotMade;
  // The extra argument brings back how the radio answered the release itself, which the combined
  // code of release and uninstallation would not show.
  const uint32_t undone = releaseAndUninstall(app.assemblyId, app.application,
                                              app.created ? 0 : app.named, released);
  // What a release left unanswered or refused leaves on the device, the release check of the
  // next application would take for its own.
  if (undoing.unanswered()) {
    results << CLogMsg::ERR << "The application " << app.assemblyId
            << " may be left on the device: a call of its release went unanswered.\n";
    // undone can be 0 even though a call went unanswered, and pushing 0 would leave the device
    // check enabled. The substitute code makes deviceStatus nonzero, and releaseAndCheckDevice
    // then skips its check.
    deviceStatus.push(undone != 0 ? undone : kCoreSystemException);
  } else if (released == CallJudgement::Answer::Raised ||
             released == CallJudgement::Answer::ValueRefused) {
    results << CLogMsg::ERR << "The application " << app.assemblyId
            << " may be left on the device: the radio refused its releaseObject.\n";
    deviceStatus.push(undone != 0 ? undone : kCoreSystemException);
  }
}

void DomainMgrRegisterUnregisterService::registerSecondObject(CResultsString& results) {
  header(results, "OE0312 OE0313");
  results << CLogMsg::INF
          << "Kivo will not verify if duplicate names for identical services are rejected by:.\n"
          << "1. Creating a new 2nd Kivo service object and \n 2. Registering it by using the same "
             "name as the first service.\n";
  // Does not go through registerSlot, so registered_ keeps pointing at first_. The unregistration
  // later is made with first_ as well.
  const uint32_t code = domainManager.registerService(
      second_.duplicate(), CF::DeviceManager::_duplicate(manager_.in()), serviceName_, results);
  if (mainStatus.push(code) != 0) {
    results << CLogMsg::ERR << "Kivo was unable to create a 2nd Kivo Service Object.\n";
    return;
  }
  results << CLogMsg::INF
          << "Installing and creating an application with a connection to the Service provided "
             "by the registering Device Manager.\n";
  ServiceApplication app;
  const CommunicationWatch creation;
  createAndAsk(mountPoint_ + kApplicationSad, app, results);
  // A create that was made rests on itself; one never made, on the steps that stopped it.
  const VerdictBasis judged = app.created ? lastCreation() : creation.calls();
  if (app.created) {
    // Which object the application names does not decide OE0312 or OE0313, as those rest on its
    // creation. A failing query is kept in firstServiceStatus and does not stop the phases.
    firstServiceStatus.push(app.named);
    results << CLogMsg::INF
            << "Call releaseObject() on the application with the service connection.\n";
    // This call also uninstalls the application, so the created branch needs no undo.
    releaseAndCheckDevice(app.application, app.assemblyId, results);
  } else {
    results << CLogMsg::ERR
            << "Kivo was unable to Install and Create an instance of the 2nd Kivo Service.\n";
    // Takes back an installation whose create failed; named tells the helper which step it was.
    app.undo(*this);
    mainStatus.push(app.named);
  }
  // No verdict is given when the application is missing because a call went unanswered: silence
  // does not show that the second registration broke anything.
  if (app.created || !creation.unanswered()) {
    reportHeld(results, "OE0312", app.created, judged);
    reportHeld(results, "OE0313", app.created, judged);
  }
}

void DomainMgrRegisterUnregisterService::releaseAndCheckDevice(ApplicationInterface& application,
                                                               const std::string& assemblyId,
                                                               CResultsString& results) {
  DeviceInterface device;
  CORBA::ULong processId = 0;
  std::string executable;
  // Device, process id and file name are asked for before the release, because the application
  // object that supplies them is gone afterwards. An earlier device error skips the lookup, but
  // the release below is made all the same.
  if (0 == deviceStatus) deviceStatus.push(findApplicationDevice(application, device, processId));
  if (0 == deviceStatus) deviceStatus.push(getExecutableFileName(application, executable));
  const CommunicationWatch releasing;
  // A release left unanswered may not have been made: the device shows nothing of it.
  const uint32_t release = application.releaseObject(results);
  // An unanswered release is recorded in deviceStatus and leaves released false, so the device is
  // not judged for a release that may not have happened.
  bool released = !keptUnanswered(deviceStatus, release, releasing);
  if (released && release != 0 && (releasing.raised() || releasing.refusedOnReceipt())) {
    // The radio refused the release it must carry out: whatever the device shows after.
    results << CLogMsg::ERR << "The radio refused the releaseObject of the application "
            << assemblyId << ".\n";
    // Both requirements fail at once without a look at the device, and released is cleared so that
    // they are not reported a second time below.
    reportHeld(results, "OE0134", false, releasing.calls());
    reportHeld(results, "OE0135", false, releasing.calls());
    deviceStatus.push(release);
    released = false;
  }
  if (0 == deviceStatus && released) {
    results << CLogMsg::INF << "Verifing and validating SCA Requirement  = "
            << "OE0134"
            << " & "
            << "OE0135"
            << "\n"
            << "Verify that the Kivo Device terminated and unloaded correctly.\n";
    CORBA::Boolean fileLoaded = false;
    CORBA::Boolean processExists = false;
    // The verdicts need an answered query. If it fails, both flags may still have their initial
    // false, which would read as terminated and unloaded.
    if (deviceStatus.push(queryTestDeviceState(device, executable, processId, fileLoaded,
                                               processExists, results)) == 0) {
      // The release, and the station's device's answer to the query after it.
      reportHeld(results, "OE0134", !processExists, releasing.calls());
      reportHeld(results, "OE0135", !fileLoaded, releasing.calls());
      // The two verdicts are independent but share one code: with the process gone and the file
      // still loaded, OE0134 holds, OE0135 does not, and kComponentLeftOnDevice is pushed.
      if (processExists || fileLoaded) deviceStatus.push(Codes::kComponentLeftOnDevice);
    }
  }
  results << CLogMsg::INF << "Uninstall application id " << assemblyId << ".\n";
  const CommunicationWatch uninstalling;
  // Uninstalled whatever the release and the device showed, so that the next phase can install the
  // same SAD again. A failure is a warning and does not change deviceStatus.
  CallJudgement::warnCleanUpFailed(results, "uninstallApplication of " + assemblyId,
                                   domainManager.uninstallApplication(assemblyId, results),
                                   uninstalling);
}

void DomainMgrRegisterUnregisterService::unregisterService(CResultsString& results) {
  const CosLwLog::RecordId mark = markBefore(results);
  results << CLogMsg::INF << "\nVerify that services are no longer available after unregistering.\n"
          << "Unregister the service from the DomainManager.\n";
  // A refused unregistration leaves nothing to judge of what should follow it.
  const CommunicationWatch unregistering;
  // Identifies the service by first_ and the shared name, although second_ was registered under
  // that name in between.
  const uint32_t unregistered =
      domainManager.unregisterService(first_.duplicate(), serviceName_, results);
  lastChange_ = unregistering.calls();
  if (mainStatus.push(unregistered) != 0) return;
  // Cleared after a successful unregistration and not before: on the early return above it still
  // points at first_, and the final clean-up tries again.
  registered_ = nullptr;
  checkRecord("OE0329", unregisterKeywords, mark, results);
  if (0 != odmStatus) return;
  header(results, "OE0331 OE0331-C077 OE0331-C078 OE0331-C079 OE0331-C080");
  results << CLogMsg::INF << "Verify an object removed event is sent out...\n";
  // Unlike the added event, the removed one is matched without an object reference: id, name and
  // category identify the service.
  KivoEvent::anySeq_var events = consumer_->eventsOnceSeen(ObjectEventSeen::removed(
      checker_.producerIdForWait(results), serviceId_, serviceName_, StandardEvent::SERVICE));
  checker_.restVerdictsOn(lastChange_);
  eventStatus.push(checker_.validateObjectRemovedEventRecord(events.in(), serviceId_, serviceName_,
                                                             StandardEvent::SERVICE,
                                                             kRemovedRequirements, results));
}

void DomainMgrRegisterUnregisterService::checkApplicationAfterUnregistration(
    CResultsString& results) {
  header(results, "OE0327");
  results << CLogMsg::INF
          << "Create an application with a dependency on the just unregistered service.\n";
  ServiceApplication app;
  createAndAsk(mountPoint_ + kApplicationSad, app, results);
  if (!app.created) {
    // The application is expected to be created even though this service is gone, connected to
    // another one. Failing to create it ends the chain, as there is nothing to ask for its
    // connection.
    mainStatus.push(app.named);
    mainStatus.push(Codes::kNoServiceApplication);
  } else {
    results << CLogMsg::INF
            << "Verify the application is not connected to the Service that was unregistered.\n";
    // Only an application that names another service, or this one, or refuses to tell, is judged.
    if (app.named == 0 || app.named == Codes::kServiceConnectionWrong || app.queryRefused)
      reportHeld(results, "OE0327", app.named == Codes::kServiceConnectionWrong, app.basis);
    else
      mainStatus.push(app.named);
    // Goes to serviceAppStatus rather than mainStatus, so a connection that should be gone fails
    // the run but lets the remaining phases proceed.
    if (app.named == 0) serviceAppStatus.push(Codes::kServiceStillConnected);
  }
  app.undo(*this);
}

void DomainMgrRegisterUnregisterService::checkApplicationWithoutManager(CResultsString& results) {
  // The mount point used so far came from the device manager that has just been withdrawn, so this
  // phase mounts a file system of its own. Servant and interface are locals and must be taken down
  // before the method ends.
  station::Active<Kivo_FileSystem_i> servant;
  kivoFileSystemInterface fileSystem;
  mainStatus.push(createKivoFileSystem(true, servant, fileSystem, results));
  if (0 == mainStatus) mainStatus.push(setInstallAppMode(fileSystem, results));
  if (0 == mainStatus) {
    results << CLogMsg::INF
            << "Installing and creating an application with a connection to the Service provided "
               "by the registering Device Manager.\n";
    ServiceApplication app;
    createAndAsk(std::string(AppInstallUtilities::kMountPoint) + kApplicationSad, app, results);
    if (!app.created) {
      noServiceAppStatus.push(app.named);
      noServiceAppStatus.push(Codes::kNoServiceApplication);
    } else {
      results << CLogMsg::INF
              << "Verify that the application is not connected to the unregistered Service.\n";
      if (app.named == 0) {
        results << CLogMsg::ERR << "Service was not successfully unregistered.\n";
        // As after the single unregistration, 0 is the failure and kServiceConnectionWrong the
        // wanted answer, for which no code is pushed. Any other code is kept as the failure of the
        // query.
        noServiceAppStatus.push(Codes::kServiceStillConnected);
      } else if (app.named != Codes::kServiceConnectionWrong) {
        noServiceAppStatus.push(app.named);
      }
      if (app.named == 0 || app.named == Codes::kServiceConnectionWrong || app.queryRefused)
        reportHeld(results, "OE0314", app.named == Codes::kServiceConnectionWrong, app.basis);
      results << CLogMsg::INF
              << "Call releaseObject on the application object and uninstall the application.\n";
    }
    // Undone while the file system is still mounted, since the application was installed from it.
    app.undo(*this);
  }
  // Reached as well when the creation or the mode switch failed, so a partly made mount is also
  // taken down.
  cleanupKivoFileSystem(true, servant, fileSystem, results);
}

void DomainMgrRegisterUnregisterService::pendingConnection(CResultsString& results) {
  results << CLogMsg::INF
          << "Creating a valid DeviceManager and registering it with the DomainManager.\n";
  if (mainStatus.push(setUpManager(results)) != 0) return;
  results << CLogMsg::INF << "Create a new test service.\n";
  if (mainStatus.push(first_.make(serviceName_)) != 0) return;
  results << CLogMsg::INF << "Register the test service with the DomainManager.\n";
  if (mainStatus.push(registerSlot(first_, results)) != 0) return;
  results << CLogMsg::INF
          << "Installing and creating an application with a pending connection to the Service "
             "provided by the registering Device Manager.\n";
  const uint32_t created = installAndCreateApplication(
      mountPoint_ + kApplicationSad, kApplicationName, pendingId_, pending_, results);
  pendingCreated_ = created == 0;
  if (!pendingCreated_) {
    // A missing application does not end the phase: the log checks of the replaced service can be
    // made without it. The reconnection part further down is the one that needs it.
    serviceAppStatus.push(created);
    serviceAppStatus.push(Codes::kNoServiceApplication);
    // Undone on the spot, because the caller's clean-up acts on pendingCreated_ and would pass
    // over an application that was installed but not created.
    releaseAndUninstall(pendingId_, pending_, created);
  }
  // The registered service's object goes; its registration stays with the domain.
  first_.object.deactivate();
  results << CLogMsg::INF << "Create a new test service.\n";
  if (mainStatus.push(third_.make(serviceName_)) != 0) return;

  const CosLwLog::RecordId mark = markBefore(results);
  results << CLogMsg::INF << "Register the test service with the DomainManager.\n";
  // The new object is registered under the name that still belongs to the deactivated first_. On
  // success registered_ moves to third_, so the clean-up unregisters the living object.
  if (mainStatus.push(registerSlot(third_, results)) != 0) return;
  if (logPresent_ && 0 == logStatus) {
    results << CLogMsg::INF << "Verify an ADMINISTRATIVE_EVENT was logged due to a "
            << "successful service registration.\n";
    // Both searches begin at the same mark. from is a working copy that is set again before the
    // second search, so whatever the first one did to it cannot hide the other record.
    CosLwLog::RecordId from = mark;
    logStatus.push(reportLogSearch(
        results, "OE0725",
        validateDomainManagerLogRecord(from, registerKeywords, kAdministrativeEvent), lastChange_));
    from = mark;
    logStatus.push(reportLogSearch(
        results, "OE0726",
        validateDomainManagerLogRecord(from, nonexistentKeywords, kAdministrativeEvent),
        lastChange_));
  } else if (!logPresent_) {
    results << CLogMsg::INF << "OE0725"
            << " and "
            << "OE0726"
            << " can't be verified since no log service is present.\n";
  } else {
    results << CLogMsg::INF << "OE0725"
            << " and "
            << "OE0726"
            << " can't be verified due to previous log errors.\n";
  }
  if (!pendingCreated_) return;

  results << CLogMsg::INF << "Unregister the test service from the DomainManager.\n";
  // The unregistration and the registration again, and the application's answers after each.
  const CommunicationWatch reconnecting;
  if (mainStatus.push(domainManager.unregisterService(third_.duplicate(), serviceName_, results)) !=
      0)
    return;
  // Cleared for the time the service is absent. If a check below returns early, the clean-up does
  // not unregister the service a second time.
  registered_ = nullptr;
  const uint32_t disconnected =
      verifyApplicationServiceName(pending_, serviceName_.c_str(), results);
  if (disconnected != Codes::kServiceConnectionWrong) {
    // Still connected to the service, or the application did not answer: nothing more is judged.
    if (disconnected == 0) reportHeld(results, "OE0727", false, reconnecting.calls());
    // A query result of 0 is no error by itself, so it is replaced with kServiceNotDisconnected to
    // make the run fail. Any other code already names its failure and is pushed as it is.
    mainStatus.push(disconnected == 0 ? Codes::kServiceNotDisconnected : disconnected);
    return;
  }
  results << CLogMsg::INF << "Register the test service with the DomainManager.\n";
  if (mainStatus.push(registerSlot(third_, results)) != 0) return;
  const uint32_t reconnected =
      verifyApplicationServiceName(pending_, serviceName_.c_str(), results);
  // Here 0 is the wanted answer again, as the service is back. OE0727 holds when the application
  // first named another service and now names this one; a query that failed otherwise gives a code
  // but no verdict.
  if (reconnected == 0 || reconnected == Codes::kServiceConnectionWrong)
    reportHeld(results, "OE0727", reconnected == 0, reconnecting.calls());
  mainStatus.push(reconnected);
}

// Lists OE0728 too, which the run reports as untested. An id that a phase starts to judge is to be
// added here.
const TestRegistrar<DomainMgrRegisterUnregisterService> reg(
    kTestName,
    {"OE0134",      "OE0135",      "OE0312",      "OE0313",      "OE0314",      "OE0315",
     "OE0316",      "OE0318",      "OE0318-C072", "OE0318-C073", "OE0318-C074", "OE0318-C075",
     "OE0318-C076", "OE0327",      "OE0329",      "OE0331",      "OE0331-C077", "OE0331-C078",
     "OE0331-C079", "OE0331-C080", "OE0725",      "OE0726",      "OE0727",      "OE0728"});

}  // namespace
