/*
 * Carries the tests of one CF application, the pseudo waveform, from installation to removal, and
 * holds the checks they share on its modes, counters and identity. preparePseudoWaveform works in
 * a fixed order (domain manager, mounted station file system, release of a running instance,
 * installation, factory lookup) and throws the code of the step that failed; createPseudoWaveform
 * returns its code, and cleanupPseudoWaveform only logs. The application handle and the
 * pseudoWaveformInstalled flag carry state between these steps. A CommunicationWatch is made just
 * before a call that will be judged or explained, so that the outcome can tell a refusal from a
 * missing answer.
 */
#include "support/ApplicationBase.h"

#include "wrappers/ApplicationStatusTable.h"
#include "wrappers/CreatedApplications.h"
#include "support/AnnouncedApplications.h"
#include "support/PseudoWaveform.h"
#include "support/PseudoWaveformSetup.h"
#include "Core.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "support/PseudoModeUtils.h"
#include "wrappers/ResourceStatusTable.h"
#include "Utils/CallJudgement.h"
#include "Utils/ExceptionLadder.h"
#include "Utils/NamingPathHelper.h"
#include "Utils/RefusedStep.h"
#include "Utils/TestStatus.h"
#include "Utils/TestTrace.h"

namespace pw = pseudo_waveform;
using Codes = ApplicationStatusTable;

const std::vector<std::string> ApplicationBase::releaseLogKeywords = {"release", "Object|app"};

namespace {

// The assembly controller's ASSEMBLYCONTROLLER_OPERATION_MODE configured to mode, named name; the
// configure's code.
uint32_t configureControllerMode(ApplicationInterface& app, ApplicationBase::Mode mode,
                                 const std::string& name, CResultsString& results) {
  results << CLogMsg::INF << "configure() the ASSEMBLYCONTROLLER_OPERATION_MODE to " << name
          << ".\n";
  // Left unjudged here because the two callers differ: setAssemblyControllerMode reports OE0091 on
  // the code, while putBackAssemblyControllerMode must not report anything.
  return ApplicationBase::configureModeUnjudged(app, pw::kOperationMode, mode, results);
}

using ModeRead = PseudoModeUtils::ModeShown;

}  // namespace

// The rows are registered before a method of the object can return or log one of the Codes. This
// runs for each object made, so registerRows has to bear repeated calls.
ApplicationBase::ApplicationBase() { ApplicationStatusTable::family.registerRows(); }

ApplicationBase::~ApplicationBase() = default;

// The sense is inverted against checkParameterEnd: true here means that something is left in the
// list and the test must not go on.
bool ApplicationBase::unexpectedParameters(char* params, CResultsString& results) {
  if (checkParameterEnd(params)) return false;
  results << CLogMsg::ERR << "Unexpected parameters in list.\n";
  return true;
}

// The body runs only when the parameter list is used up; otherwise kCoreTooManyParameters comes
// back and nothing was done. An exception from the body, such as the codes preparePseudoWaveform
// throws, passes straight through, and the closing trace is then skipped.
uint32_t ApplicationBase::runWithoutParameters(
    char* params, CResultsString& results, const std::function<uint32_t(CResultsString&)>& body) {
  if (unexpectedParameters(params, results)) return kCoreTooManyParameters;
  ZelUtils::traceExit(__FILE__, __LINE__, results);
  const uint32_t result = body(results);
  ZelUtils::traceExit(__FILE__, __LINE__, results);
  return result;
}

CF::Properties ApplicationBase::runTestValues() {
  CF::Properties values;
  values.length(1);
  values[0].id = pw::kRunTestParam;
  // The cast settles the type the Any carries. CORBA extraction goes by type, so inserting the
  // constant under another integer type would make an extraction as ULong fail.
  values[0].value <<= static_cast<CORBA::ULong>(pw::kRunTestParamValue);
  return values;
}

// Two kinds of failure reach the caller: the domain manager's own code when it cannot be
// initialized, and kPseudoWaveformNotFound for any failed lookup, whose real code is then only in
// the log.
uint32_t ApplicationBase::findPseudoWaveform(ApplicationInterface& app, CResultsString& results) {
  uint32_t code = domainManagerInterface().initializeInterface(results);
  if (code != 0) {
    LogErrorMessage(code, results);
    return code;
  }
  results << CLogMsg::INF << "Find the PseudoWaveform in the application sequence of the "
          << "DomainManager.\n";
  // Only kApplicationNotFound leads on to the search by profile. Any other failure of this lookup
  // ends the search, as a second one is not tried after it.
  code = domainManagerInterface().findApplication(pw::kApplicationName, app, results);
  // An application whose name cannot be read, or is wrong, is still the pseudo waveform: found by
  // the SAD it was created from, its attributes are judged rather than taken for a missing one.
  if (code == DomainManagerStatusTable::kApplicationNotFound) {
    results << CLogMsg::INF << "Find the PseudoWaveform by its profile instead.\n";
    code = domainManagerInterface().findApplicationByProfile(PseudoWaveformSetup::profile(), app,
                                                             results);
  }
  if (code == 0) return 0;
  LogErrorMessage(code, results);
  return Codes::kPseudoWaveformNotFound;
}

// The value counts only when 0 is returned. Whatever stopped the query, the caller sees
// kCounterUnreadable, and the underlying code goes to the log.
uint32_t ApplicationBase::queryCounter(ApplicationInterface& app, const std::string& id,
                                       CORBA::ULong& value, CResultsString& results) {
  results << CLogMsg::INF << "query() for the " << id << ".\n";
  const uint32_t code = app.queryULong(id, value, results);
  if (code == 0) return 0;
  LogErrorMessage(code, results);
  return Codes::kCounterUnreadable;
}

// The values come from two separate queries and are no common snapshot: a counter that moves
// between them shows its change only in the second. When the first query fails the second is not
// made, and when the second fails firstValue may already be written, so use neither unless 0 is
// returned.
uint32_t ApplicationBase::queryCounters(ApplicationInterface& app, const std::string& firstId,
                                        const std::string& secondId, CORBA::ULong& firstValue,
                                        CORBA::ULong& secondValue, CResultsString& results) {
  results << CLogMsg::INF << "query() for the " << firstId << " and the " << secondId << ".\n";
  uint32_t code = app.queryULong(firstId, firstValue, results);
  if (code == 0) code = app.queryULong(secondId, secondValue, results);
  if (code == 0) return 0;
  LogErrorMessage(code, results);
  return Codes::kCounterUnreadable;
}

// Returns 0 only when the mode was configured and the read-back showed it. The return value and
// the OE0091 verdict answer different questions: a configure that returned but could not be
// confirmed passes OE0091 and still gives kModeNotSet, so that no test builds on an unconfirmed
// mode.
uint32_t ApplicationBase::setAssemblyControllerMode(ApplicationInterface& app, Mode mode,
                                                    CResultsString& results) {
  PseudoModeUtils controller(app);
  std::string name;
  // A mode without a name ends here, before the configure is sent, so no verdict is reported on
  // the radio for it.
  if (const uint32_t code = PseudoModeUtils::getModeName(mode, name)) {
    LogErrorMessage(code, results);
    results << CLogMsg::ERR << "Failed to set the assemblycontroller's mode to " << name << ".\n";
    return Codes::kModeNotSet;
  }
  const CommunicationWatch watch;
  const uint32_t code = configureControllerMode(app, mode, name, results);
  if (code != 0) {
    CallJudgement::report(results, "OE0091", CallJudgement::returnVerdict(code, watch, results),
                          CLogMsg::SECONDARY_REQUIREMENT);
    LogErrorMessage(code, results);
    results << CLogMsg::ERR << "Failed to set the assemblycontroller's mode to " << name << ".\n";
    return Codes::kModeNotSet;
  }
  // Taken before the read-back so that it holds the configure alone. The verdicts below need three
  // bases: watch for the configure together with the read, configured for the configure only, and
  // readWatch for the read only. Moving this line below readBackMode would mix the read into the
  // second.
  const VerdictBasis configured = watch.calls();
  const CommunicationWatch readWatch;
  const ModeRead read = controller.readBackMode(pw::kOperationMode, mode, results);
  switch (read) {
    case ModeRead::Held:
      CallJudgement::report(results, "OE0091", CallJudgement::Verdict::Passed.restsOn(watch),
                            CLogMsg::SECONDARY_REQUIREMENT);
      return 0;
    // The radio accepted the configure but shows a different mode, which fails OE0091 on both
    // calls together. The normal mode is sent only if another one was asked for, since otherwise
    // it would just repeat the configure that did not hold. Even when that succeeds the result
    // stays kModeNotSet, through the code after the switch.
    case ModeRead::Other:
      CallJudgement::report(results, "OE0091", CallJudgement::Verdict::Failed.restsOn(watch),
                            CLogMsg::SECONDARY_REQUIREMENT);
      // Whichever of the two answers was wrong, the controller may hold the mode: the tests start
      // from the normal one.
      if (mode != PsuedoOperationMode::PSEUDO_NORMAL_MODE &&
          configureModeUnjudged(app, pw::kOperationMode, PsuedoOperationMode::PSEUDO_NORMAL_MODE,
                                results) != 0)
        results << CLogMsg::WRN << "The PseudoWaveform's assemblycontroller may stay in the mode "
                << name << ".\n";
      break;
    case ModeRead::NoMode:
    case ModeRead::Unanswered:
      // The read's own failure: the configure's return is all there is to judge of it.
      CallJudgement::report(results, "OE0091",
                            CallJudgement::Verdict::Passed.restsOn(configured),
                            CLogMsg::SECONDARY_REQUIREMENT);
      // OE0096 fails only when the query came back without a usable mode. A query that was not
      // answered is no evidence against it and gets the warning alone.
      if (read == ModeRead::NoMode)
        CallJudgement::report(results, "OE0096",
                              CallJudgement::Verdict::Failed.restsOn(readWatch),
                              CLogMsg::SECONDARY_REQUIREMENT);
      results << CLogMsg::WRN << "The ASSEMBLYCONTROLLER_OPERATION_MODE could not be read back "
              << "(query): the mode " << name << " is not known to be taken.\n";
      return Codes::kModeNotSet;
  }
  results << CLogMsg::ERR << "Failed to set the assemblycontroller's mode to " << name << ".\n";
  return Codes::kModeNotSet;
}

// Puts mode back after a test that had set left. Before a release was reached this is a full,
// judged setting with read-back; afterwards it is a bare configure whose failure is logged and
// returned but brings no verdict. On both ways an application that is gone has no mode to restore,
// and that counts as success.
uint32_t ApplicationBase::putBackAssemblyControllerMode(ApplicationInterface& app, Mode mode,
                                                       Mode left, bool releaseReached,
                                                       CResultsString& results) {
  if (!releaseReached)
    return gone(app, results) ? 0 : setAssemblyControllerMode(app, mode, results);
  if (gone(app, results)) return 0;
  std::string name;
  std::string leftName;
  // The names serve only the log texts, so the codes of these two lookups are not looked at.
  PseudoModeUtils::getModeName(mode, name);
  PseudoModeUtils::getModeName(left, leftName);
  const uint32_t code = configureControllerMode(app, mode, name, results);
  if (code == 0) return 0;
  LogErrorMessage(code, results);
  results << CLogMsg::ERR << "Failed to set the assemblycontroller's mode to " << name << ".\n"
          << CLogMsg::WRN << "The PseudoWaveform's assemblycontroller may stay in the mode "
          << leftName << " until the release ends it.\n";
  return Codes::kModeNotSet;
}

// Works on any component with a property set, not only the application. No verdict is reported, so
// a caller that has a requirement resting on this configure must make its own watch before the
// call.
uint32_t ApplicationBase::configureModeUnjudged(PropertySetInterface& component,
                                               const char* propertyId, Mode mode,
                                               CResultsString& results) {
  CF::Properties properties;
  properties.length(1);
  properties[0].id = propertyId;
  properties[0].value <<= mode;
  return component.configure(properties, results);
}

// Packs the four plain values into the two property lists that analyzeCounters takes, the initial
// one first. With 4 calls and 1 exception before and 5 and 1 after, the lists are {4, 1} and {5,
// 1}.
uint32_t ApplicationBase::analyzeAssemblyControllerCounters(
    ApplicationInterface& app, const std::string& callCounterId,
    const std::string& exceptionCounterId, CORBA::ULong initialCalls,
    CORBA::ULong initialExceptions, CORBA::ULong finalCalls, CORBA::ULong finalExceptions,
    const std::string& callRequirement, const std::string& exceptionRequirement,
    unsigned long& verdict, CResultsString& results, const VerdictBasis& call,
    const VerdictBasis& countersRead) {
  auto counters = [&](CORBA::ULong calls, CORBA::ULong exceptions) {
    CF::Properties list;
    list.length(2);
    // Assigning a const char* to a CORBA string member copies it, so the list stays valid on its
    // own. The call counter is element 0 and the exception counter element 1, in both lists.
    list[0].id = callCounterId.c_str();
    list[0].value <<= calls;
    list[1].id = exceptionCounterId.c_str();
    list[1].value <<= exceptions;
    return list;
  };
  PseudoModeUtils controller(app);
  return controller.analyzeCounters(counters(initialCalls, initialExceptions),
                                    counters(finalCalls, finalExceptions), callCounterId,
                                    exceptionCounterId, callRequirement, exceptionRequirement,
                                    verdict, results, call, countersRead);
}

// The match must be exact: with 5 expected, an actual 4 and an actual 6 both give kCallNotSent.
// The mismatch is logged as DBG only, because the error text comes from the check that combines
// this status with another.
uint32_t ApplicationBase::checkCounter(const std::string& id, CORBA::ULong actual,
                                       CORBA::ULong expected, CResultsString& results) {
  results << CLogMsg::DBG << "Analyze the counter:  " << id << "\n";
  if (actual == expected) {
    results << CLogMsg::DBG << "The counter " << id << " contained the expected value.\n";
    return 0;
  }
  results << CLogMsg::DBG << "Counter " << id << ", expected = " << expected
          << " actual = " << actual << ".\n";
  return Codes::kCallNotSent;
}

// The counter decides first. If it is wrong the result is kCallNotSent whatever the call returned;
// if it is right but the call failed, the call did arrive and only its result was lost, hence
// kResultLost. The two codes passed in are not handed on.
uint32_t ApplicationBase::checkCallAndCounter(uint32_t callStatus, uint32_t counterStatus,
                                              CResultsString& results) {
  if (callStatus == 0 && counterStatus == 0) {
    results << CLogMsg::DBG << "The counter increment as expected.\n";
    return 0;
  }
  if (callStatus != 0 && counterStatus == 0) {
    results << CLogMsg::ERR << "The CF/CORBA corrupted the result.\n";
    return Codes::kResultLost;
  }
  results << CLogMsg::ERR
          << "The CF::Application did not send the call to the PseudoWaveform's "
             "assemblycontroller.\n";
  return Codes::kCallNotSent;
}

// Combines two counter checks into one finding: both right gives 0, only the parameters wrong
// kParametersInvalid, only the call counter wrong kInternalError, both wrong kCallNotSent.
uint32_t ApplicationBase::checkCounterAndParameters(const std::string& counterId,
                                                    uint32_t counterStatus,
                                                    uint32_t parameterStatus,
                                                    CResultsString& results) {
  if (counterStatus == 0 && parameterStatus == 0) {
    results << CLogMsg::DBG << "Both the " << counterId
            << " and the ASSEMBLYCONTROLLER_PARAMETER_COUNTER incremented correctly.\n";
    return 0;
  }
  // Both being right was handled above, so a correct call counter here means that the parameter
  // counter was wrong: the call arrived, but not with the expected parameters.
  if (counterStatus == 0) {
    results << CLogMsg::DBG << "The " << counterId
            << " was incremented correctly but the ASSEMBLYCONTROLLER_PARAMETER_COUNTER was "
               "not.\n";
    results << CLogMsg::ERR
            << "Invalid parameters were passed to the PseudoWaveform's assemblycontroller.\n";
    return Codes::kParametersInvalid;
  }
  // Parameters cannot be counted for a call that did not arrive, so this contradiction is put down
  // to the PseudoWaveform itself and not to the CF::Application.
  if (parameterStatus == 0) {
    results << CLogMsg::ERR
            << "The ASSEMBLYCONTROLLER_PARAMETER_COUNTER was incremented correctly but the "
            << counterId << " was not.\n";
    results << CLogMsg::ERR << "Internal error in the PseudoWaveform.\n";
    return Codes::kInternalError;
  }
  results << CLogMsg::DBG << "Neither " << counterId
          << " nor ASSEMBLYCONTROLLER_PARAMETER_COUNTER were incremented correctly.\n";
  results << CLogMsg::ERR
          << "The CF::Application did not send the call to the PseudoWaveform's "
             "assemblycontroller.\n";
  return Codes::kCallNotSent;
}

// On a failure object keeps what it held before, because it is assigned only after the resolve has
// returned. No exception leaves this method; each becomes a status code.
uint32_t ApplicationBase::resolveElementId(const std::string& elementId, CORBA::Object_var& object,
                                           CResultsString& results) {
  try {
    NamingPathHelper path(elementId);
    CosNaming::Name name;
    path.getName(name);
    object = NameServiceResolve(name);
    return 0;
  } catch (...) {
    // The handler gets no exception as an argument and works on the one in flight, so it has to be
    // called from inside the catch block.
    return ExceptionLadder::handleCurrentException(results);
  }
}

// Compares entry i with the earlier ones only, so a caller going through all positions does not
// report the same pair twice. For the ids A, B, A it is false at 0 and 1 and true at 2, naming
// positions 0 and 2. i must be below the length of contexts.
bool ApplicationBase::listsComponentAgain(const CF::Application::ComponentElementSequence& contexts,
                                          CORBA::ULong i, CResultsString& results) {
  const std::string componentId = contexts[i].componentId.in();
  for (CORBA::ULong j = 0; j < i; ++j) {
    if (componentId != contexts[j].componentId.in()) continue;
    results << CLogMsg::ERR << "The componentNamingContexts list the component " << componentId
            << " at zero-based positions " << j << " and " << i << ".\n";
    return true;
  }
  return false;
}

// A status of 0 counts as an answer without a look at the watch. For any other status the watch
// must have been made before the call it is asked about.
bool ApplicationBase::noAnswer(uint32_t status, const CommunicationWatch& watch) {
  return status != 0 && !CallJudgement::answered(status, watch);
}

// Probes the application by reading its identifier. Only the codes for an object that does not
// exist and for a transient failure count as gone; any other failure gives false, and the callers
// then go on treating the application as present.
bool ApplicationBase::gone(ApplicationInterface& app, CResultsString& results) {
  std::string identifier;
  const uint32_t code = app.identifier(identifier, results);
  return code == ResourceStatusTable::kObjectNotExist || code == ResourceStatusTable::kTransient;
}

// Fills in the name and identifier under which the application's log records are looked for. A
// name that cannot be read ends it at once, with the identifier not read. A wrong name does not:
// it is judged, replaced, and the identifier is still fetched.
uint32_t ApplicationBase::readProducer(ApplicationInterface& app, Producer& producer,
                                       CResultsString& results) {
  results << CLogMsg::INF
          << "Using Application's Name attribute as producerName for the Log Record.\n";
  const CommunicationWatch nameRead;
  if (const uint32_t code = app.name(producer.name, results)) {
    CallJudgement::failRefusedStep(results, "OE0122", code, nameRead);
    return code;
  }
  // An application this station created is to answer the name it was created under, which the
  // station knows on its own: a wrong name is the attribute's fault, not its records'.
  const CF::Application_var created = app.getApplication();
  std::string createdAs;
  // Applies only if the station has a creation name on record for this reference; otherwise the
  // name the radio answered stands. Created as A but answering B, the application fails OE0122 and
  // its records are then searched under A.
  if (CreatedApplications::nameCreatedUnder(created.in(), createdAs) &&
      producer.name != createdAs) {
    results << CLogMsg::ERR << "The application this station created as " << createdAs
            << " answers the name " << producer.name << "; its records are looked for under "
            << createdAs << ".\n";
    CallJudgement::report(results, "OE0122", CallJudgement::Verdict::Failed.restsOn(nameRead),
                          CLogMsg::SECONDARY_REQUIREMENT);
    producer.name = createdAs;
  }
  results << CLogMsg::INF
          << "Using Application's identifier attribute as producerId for the Log Record.\n";
  const CommunicationWatch read;
  const uint32_t code = app.identifier(producer.identifier, results);
  CallJudgement::failRefusedStep(results, "OE0101", code, read);
  if (code == 0) {
    const CF::Application_var application = app.getApplication();
    // The identifier handed out is the one identityFor settles on, which need not be the
    // attribute's value just read. The calls of that read go along as the basis for it.
    producer.identifier = AnnouncedApplications::identityFor(application.in(), producer.identifier,
                                                             read.calls(), results);
  }
  return code;
}

// Reports failure by throwing the integer code, so callers need a handler. C++ matches thrown
// integers by exact type, without conversion: changing the type of a thrown code changes which
// handler takes it. Nothing is undone here on a failure; the mount and the installed flag stay for
// the clean-up.
void ApplicationBase::preparePseudoWaveform(CResultsString& results) {
  ZelUtils::traceExit(__FILE__, __LINE__, results);
  results << CLogMsg::INF << "Locate the DomainManager\n";
  if (domainManagerInterface().initializeInterface(results) != 0) {
    LogErrorMessage(DomainManagerStatusTable::kNotInitialized, results);
    throw DomainManagerStatusTable::kNotInitialized;
  }
  // Without the station's file system mounted the SAD cannot be read: an installation then would
  // judge the radio on a profile it was never given.
  if (const uint32_t code = createKivoFileSystem(true, results)) {
    LogErrorMessage(code, results);
    results << CLogMsg::ERR
            << "Failed to mount a Kivo FileSystem needed to install the PseudoWaveform.\n";
    throw code;
  }
  // An instance still running from earlier is dealt with before the installation, so that the
  // tests do not start on an old one. If that fails, the installation is not attempted.
  if (const uint32_t code = PseudoWaveformSetup::releaseRunning(
          domainManagerInterface(), application, Codes::kAlreadyCreated, results))
    throw code;
  installPseudoWaveform(results);
  results << CLogMsg::INF << "Finding the ApplicationFactory in applicationFactory Sequence.\n";
  if (const uint32_t code =
          PseudoWaveformSetup::findFactory(domainManagerInterface(), applicationFactory, results)) {
    LogErrorMessage(code, results);
    results << CLogMsg::ERR << "Failed to find the installed PseudoWaveform's ApplicationFactory "
            << pw::kFactoryName << ".\n";
    throw code;
  }
  ZelUtils::traceExit(__FILE__, __LINE__, results);
}

void ApplicationBase::installPseudoWaveform(CResultsString& results) {
  ZelUtils::traceExit(__FILE__, __LINE__, results);
  // The flag pseudoWaveformInstalled is handed to the installation, and cleanupPseudoWaveform
  // later uninstalls only when it is set.
  if (const uint32_t code =
          PseudoWaveformSetup::install(domainManagerInterface(), pseudoWaveformInstalled, results))
    throw code;
  ZelUtils::traceExit(__FILE__, __LINE__, results);
}

// Creates a new instance, releasing one that is found running first. It looks the factory up again
// into a local variable and does not use the applicationFactory that preparePseudoWaveform filled.
uint32_t ApplicationBase::createPseudoWaveform(CResultsString& results) {
  ZelUtils::traceExit(__FILE__, __LINE__, results);
  TestStatus status;
  DomainManagerInterface& domainManager = domainManagerInterface();
  results << CLogMsg::INF << "Verify that the PseudoWaveform is not already created\n";
  const CommunicationWatch looking;
  // The code is not pushed to status: finding no application is the normal case here and must not
  // count as a failure of the creation.
  const uint32_t found = domainManager.findApplication(pw::kApplicationName, application, results);
  // A look the radio did not answer, or refused, is taken as finding none: the create then shows
  // whether one still runs.
  if (found != 0 && (looking.unanswered() || looking.raisedSystemException() ||
                     looking.refusedOnReceipt()))
    results << CLogMsg::WRN << "The DomainManager's applications or their names could not be "
            << "read to find a " << pw::kApplicationName << " already created; it is created "
            << "without that look.\n";
  if (found == 0) {
    results << CLogMsg::INF << "The PseudoWaveform is already created.\n"
            << "Removing currently created PseudoWaveform.\n";
    // If the old instance cannot be released, no second one is created under the same name.
    if (status.push(application.releaseObject(results)) != 0) return status.top();
  }
  results << CLogMsg::INF << "Finding the ApplicationFactory in applicationFactory Sequence.\n";
  ApplicationFactoryInterface factory;
  if (status.push(PseudoWaveformSetup::findFactory(domainManager, factory, results)) != 0) {
    LogErrorMessage(status.top(), results);
    results << CLogMsg::ERR << "Failed to find the installed PseudoWaveform's ApplicationFactory "
            << pw::kFactoryName << ".\n";
    return status.top();
  }
  const CF::Properties initConfiguration = PseudoWaveformSetup::initialConfiguration();
  // A default-constructed CORBA sequence is empty, so the create gets no device assignments.
  const CF::DeviceAssignmentSequence deviceAssignments;
  results << CLogMsg::INF << "Creating the PseudoWaveform using the ApplicationFactory.\n";
  // Made only now, after the factory lookup, so that warnCreateFailed explains the create itself
  // and not the calls that led up to it.
  const CommunicationWatch creating;
  const uint32_t created = factory.create(pw::kApplicationName, initConfiguration,
                                          deviceAssignments, application, results);
  warnCreateFailed(created, creating, results);
  status.push(created);
  ZelUtils::traceExit(__FILE__, __LINE__, results);
  return status.top();
}

// Logs a warning in words chosen from what the radio did, and reports no verdict. The code itself
// is left for the caller to return.
void ApplicationBase::warnCreateFailed(uint32_t code, const CommunicationWatch& watch,
                                       CResultsString& results) {
  if (code == 0) return;
  const char* how = nullptr;
  switch (CallJudgement::answerOf(code, watch)) {
    case CallJudgement::Answer::Unanswered:
      how = "did not come back with an answer";
      break;
    case CallJudgement::Answer::Raised:
      how = "was answered with an exception";
      break;
    case CallJudgement::Answer::ValueRefused:
      how = "was answered with a value this station's ORB refused";
      break;
    case CallJudgement::Answer::Returned:
    case CallJudgement::Answer::NotMade:
      // A create that came back with no exception yet failed returned nothing usable (a nil
      // application); one that never left the station is the station's own failure.
      if (!watch.reachedRadio()) return;
      how = "returned no application this station could use";
      break;
  }
  results << CLogMsg::WRN << "The create of " << pw::kApplicationName << " by its "
          << "ApplicationFactory " << how << "; nothing is judged on an application it did not "
          << "make.\n";
}

// Gives 0 whatever happens, with failures going to the log only, so a failed clean-up does not
// change the result of a test. The uninstallation comes first, while the file system is still
// mounted, and its failure does not keep the unmount from being tried.
uint32_t ApplicationBase::cleanupPseudoWaveform(CResultsString& results) {
  ZelUtils::traceExit(__FILE__, __LINE__, results);
  if (pseudoWaveformInstalled) {
    const CommunicationWatch uninstalling;
    CallJudgement::warnCleanUpFailed(
        results, "The uninstallApplication of the PseudoWaveform's ApplicationFactory",
        PseudoWaveformSetup::uninstall(domainManagerInterface(), results), uninstalling);
  }
  if (const uint32_t code = cleanupKivoFileSystem(true, results)) {
    LogErrorMessage(code, results);
    results << CLogMsg::ERR
            << "Failure occured while cleaning up and removing the mounted Kivo FileSystem\n";
  }
  ZelUtils::traceExit(__FILE__, __LINE__, results);
  return 0;
}
