/*
 * Tests what releaseObject() on the running waveform application leaves behind. RunTest() reads
 * the log parameters, prepare() brings the waveform into a state in which its release can be
 * observed and records the values from before, and verify() makes the release and compares. One
 * Outcome carries those values, the status codes and the flags for undoing between the steps,
 * while releaseCall_ holds the calls of the release, on which judged() rests its verdicts.
 * Whatever is to be compared must be read before the release. If that is not made or returns an
 * error, undoPreparation() puts modes and port back.
 */
#include "Application/ApplicationReleaseObject.h"

#include <algorithm>
#include <chrono>
#include <iterator>

#include "wrappers/ApplicationStatusTable.h"
#include "support/AnnouncedApplications.h"
#include "support/PseudoWaveform.h"
#include "support/ReleasedApplication.h"
#include "support/RequirementReports.h"
#include "Core.h"
#include "RadioCalls.h"
#include "WaitScale.h"
#include "wrappers/DeviceInterface.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "wrappers/PortInterface.h"
#include "support/PseudoModeUtils.h"
#include "wrappers/ResourceStatusTable.h"
#include "wrappers/PwResourceFactoryInterface.h"
#include "TestRegistrar.h"
#include "Utils/CallJudgement.h"
#include "Utils/CommunicationWatch.h"
#include "Utils/ExceptionLadder.h"
#include "Utils/RefusedStep.h"
#include "Utils/NamingPathHelper.h"
#include "Utils/TestStatus.h"
#include "Utils/Wait.h"
#include "support/ObjectEventSeen.h"
#include "support/EventChannelChecker.h"
#include "idl/KivoEvent_PushConsumer_i.h"
#include "idl/Kivo_StringSeqPushPort_i.h"
#include "idl/StationServant.h"
#include "Utils/TestTrace.h"

namespace pw = pseudo_waveform;
using Codes = ApplicationStatusTable;

namespace {

const CosLwLog::LogLevel kAdministrativeEvent = 8;

// A preparation call that must return: no verdict when it went unanswered.
void reportSecondary(CResultsString& results, const char* requirement, uint32_t code,
                     const CommunicationWatch& watch) {
  CallJudgement::report(results, requirement, CallJudgement::returnVerdict(code, watch, results),
                        CLogMsg::SECONDARY_REQUIREMENT);
}

// Whether the pseudo device holds the waveform's counts again. A device that cannot be asked, or
// answers no number, ends the look: the judged query says what it is.
bool countsBack(CF::Device_ptr device, CORBA::ULong before) {
  if (CORBA::is_nil(device)) return true;
  try {
    CF::Properties asked;
    asked.length(1);
    asked[0].id = CORBA::string_dup(pw::kPseudoDeviceCounts);
    device->query(asked);
    CORBA::ULong now = 0;
    // Extraction runs first, so now holds the device's answer by the time the subtraction is made.
    // The subtraction is unsigned: with before at 40 and now at 45 it gives 5, while a now of 39
    // wraps to 4294967295 instead of going negative.
    return !(asked[0].value >>= now) || now - before == pw::kAllocatedCounts;
  } catch (const CORBA::Exception&) {
    CommunicationWatch::noteRaised();
    return true;
  }
}

// Whether the naming service still resolves the component's name.
bool bound(const std::string& elementId) {
  try {
    NamingPathHelper path(elementId);
    CosNaming::Name name;
    path.getName(name);
    CORBA::Object_var object = NameServiceResolve(name);
    return true;
  } catch (const CORBA::Exception&) {
    CommunicationWatch::noteRaised();
    // Any CORBA failure reads as unbound, a lost connection as much as an unknown name. That is
    // enough for ending the wait in settleRelease(); checkBindingsAfterRelease() resolves again
    // and tells the two apart before a verdict is given.
    return false;
  } catch (...) {
    return false;
  }
}

}  // namespace

// What one run finds, from the preparation to the end.
struct ApplicationReleaseObject::Outcome {
  TestStatus logStatus;
  EventChannelChecker checker;
  station::Active<KivoEvent_PushConsumer_i> consumer;
  bool odmRegistered = false;
  PwResourceFactoryInterface resourceFactory;
  DeviceInterface pseudoDevice;
  PortInterface controllerPort;
  station::Active<Kivo_StringSeqPushPort_i> stringPort;
  // Filled by checkBindingsBeforeRelease(), because the released application can no longer be
  // asked for its component names.
  CF::Application::ComponentElementSequence_var contexts;
  Producer producer;
  CosLwLog::RecordId marker = 0;
  CORBA::ULong countsBefore = 0;
  VerdictBasis countsRead;    // the read of countsBefore
  VerdictBasis identityRead;  // the read of producer.identifier

  // The status codes are kept apart so that one failed check need not stop the others;
  // applicationReleaseObject() picks the first non-zero one at the end.
  uint32_t verdictCode = 0;
  uint32_t eventStatus = 0;
  PseudoWaveform::EReqState objectState = PseudoWaveform::PASSED_REQ;
  uint32_t objectCode = 0;
  // Cleared when the names could not be read or one did not resolve before the release: a name
  // that was not bound then would prove nothing by being unbound afterwards.
  bool bindingsUsable = true;
  bool portsConnected = true;
  // What the preparation changed on the waveform, to undo when the release is not made.
  bool stringPortConnected = false;
  bool shutdownModesAsked = false;
  // The application's identifier was read: its record and its event can be told from others'.
  bool identified = true;
};

ApplicationReleaseObject::ApplicationReleaseObject() = default;

ApplicationReleaseObject::~ApplicationReleaseObject() = default;

uint32_t ApplicationReleaseObject::RunTest(char* params, CResultsString& results) {
  ZelUtils::traceExit(__FILE__, __LINE__, results);
  LogServiceParameters log;
  uint32_t result = readLogTestParameters(params, log, results, "Unexpected parameters in list.\n");
  if (result == 0) result = applicationReleaseObject(log, results);
  ZelUtils::traceExit(__FILE__, __LINE__, results);
  return result;
}

// Runs prepare() and then either verify() or undoPreparation(), and cleans up the channel and the
// callback on both paths. A non-zero code from prepare() means that no release was tried; verify()
// undoes a failed release itself.
uint32_t ApplicationReleaseObject::applicationReleaseObject(const LogServiceParameters& log,
                                                            CResultsString& results) {
  ZelUtils::traceExit(__FILE__, __LINE__, results);
  Outcome outcome;
  uint32_t status = prepare(log, outcome, results);
  if (status == 0) {
    status = verify(log, outcome, results);
  } else {
    undoPreparation(outcome, false, results);
  }

  if (outcome.odmRegistered) {
    const uint32_t code = outcome.checker.disconnectFromODM(results);
    // A failed disconnect becomes the event status only if nothing went wrong with events before,
    // so the earlier cause is the one kept.
    if (code != 0 && outcome.eventStatus == 0) {
      LogErrorMessage(code, results);
      results << CLogMsg::ERR << "Unregistering from the ODM event channel was not successful.\n";
      outcome.eventStatus = code;
    } else if (code != 0) {
      results << CLogMsg::INF << "Unregistering from the ODM event channel was not successful.\n"
              << "Event channel functions had previous problems and it is possible that "
                 "registration had not succeeded either.\n";
    }
  }
  // The port was given a pointer to this test. It is cleared before the run ends so that a report
  // arriving late is not delivered to a test that may no longer exist. stringPort is empty when
  // prepare() stopped before activating it.
  if (outcome.stringPort) outcome.stringPort->setCallback(nullptr, nullptr);
  // The first non-zero code in this order wins, after status itself. With status, verdictCode and
  // logStatus at 0, eventStatus at 7 and objectCode at 9, the run returns 7.
  for (const uint32_t code : {outcome.verdictCode, outcome.eventStatus,
                              static_cast<uint32_t>(outcome.logStatus.top()), outcome.objectCode})
    if (status == 0) status = code;
  ZelUtils::traceExit(__FILE__, __LINE__, results);
  return status;
}

// Returns non-zero where the release could not be observed properly, and the caller then undoes
// what was changed. Lesser failures go into the outcome and leave the return at 0: a failed event
// registration, a log that cannot be reached, unreadable naming contexts, no connected ports or an
// unreadable identifier. The release is still made in these cases, with the checks that depend on
// the missing part left out or told of it.
uint32_t ApplicationReleaseObject::prepare(const LogServiceParameters& log, Outcome& outcome,
                                           CResultsString& results) {
  uint32_t code = domainManagerInterface().initializeInterface(results);
  if (code == 0) code = findPseudoWaveform(application, results);
  if (code != 0) return code;
  results << CLogMsg::INF << "Locate the ResourceFactory\n";
  if ((code = application.findPwResourceFactory(outcome.resourceFactory, results)) != 0) {
    LogErrorMessage(code, results);
    results << CLogMsg::ERR << "Unable to locate the PseudoWaveform's ResourceFactory\n";
    return code;
  }
  results << CLogMsg::INF
          << "Locating the PseudoDevice by checking the Device sequences of the DeviceManagers.\n";
  if ((code = domainManagerInterface().findDevice(pw::kPseudoDeviceId, outcome.pseudoDevice,
                                                  results)) != 0) {
    LogErrorMessage(code, results);
    results << CLogMsg::ERR << "Failed to locate the PseudoDevice\n";
    return code;
  }
  results << CLogMsg::INF << "Registering with the ODM channel\n";
  outcome.consumer = station::activate(new KivoEvent_PushConsumer_i);
  // A failed registration is kept in eventStatus and not returned, since the counts, the bindings
  // and the application's disappearance can be checked without events.
  outcome.eventStatus = outcome.checker.connectToODMTakingOver(outcome.consumer.get(), results);
  outcome.odmRegistered = outcome.eventStatus == 0;
  if (!outcome.odmRegistered) {
    LogErrorMessage(outcome.eventStatus, results);
    results << CLogMsg::ERR << "Failed the setup for testing the Event Service usage.\n";
  }
  if (log.present)
    outcome.logStatus.push(getLogInterface(log.logName, log.logAdminName, log.logProducerName,
                                           log.logConsumerName, log.delay));
  if ((code = setAssemblyControllerMode(application, PsuedoOperationMode::PSEUDO_NORMAL_MODE,
                                        results)) != 0)
    return code;

  results << CLogMsg::INF
          << "Calling getPort on the CF Application for PW_ASSEMBLYCONTROLLER_RESOURCE_PORT\n";
  CORBA::Object_var port;
  const CommunicationWatch getPortWatch;
  code = application.getPort(port, pw::kControllerResourcePort, results);
  reportSecondary(results, "SCA89", code, getPortWatch);
  if (code != 0) return code;
  results << CLogMsg::DBG << "Narrowing object to PseudoWaveform::AssemblyController\n";
  try {
    // _narrow() gives nil for an object of another type and may also raise, as it can have to ask
    // the remote object; both end as a code. The controller variable drops its reference at the
    // end of the block, so the port wrapper is handed a duplicate.
    PseudoWaveform::AssemblyController_var controller =
        PseudoWaveform::AssemblyController::_narrow(port.in());
    if (CORBA::is_nil(controller)) {
      results << CLogMsg::ERR
              << "Object is nil after narrowing to PseudoWaveform::AssemblyController\n";
      code = Codes::kPortNotRetrieved;
    } else {
      code = outcome.controllerPort.initializeInterface(CF::Port::_duplicate(controller.in()),
                                                        results);
    }
  } catch (...) {
    code = ExceptionLadder::handleCurrentException(results);
  }
  if (code != 0) {
    LogErrorMessage(code, results);
    return code;
  }

  results << CLogMsg::INF << "Connecting the string port to the assemblycontroller\n";
  outcome.stringPort = station::activate(new Kivo_StringSeqPushPort_i);
  // The callback is set before the port is connected, so that no report can reach the port while
  // it has no receiver.
  outcome.stringPort->setCallback(&ApplicationReleaseObject::receiveShutdownInformation, this);
  const CommunicationWatch connectWatch;
  code = outcome.controllerPort.connectPort(outcome.stringPort.reference(), pw::kKivoPort, results);
  reportSecondary(results, "SCA69", code, connectWatch);
  if (code != 0) {
    LogErrorMessage(code, results);
    results << CLogMsg::ERR << "Failed to connect string port to the assemblycontroller's \""
            << pw::kKivoPort << "\" port.\n";
    return code;
  }
  outcome.stringPortConnected = true;
  if ((code = checkBindingsBeforeRelease(outcome, results)) != 0) return code;

  results << CLogMsg::INF << "Verifying ports are currently connected.\n";
  CORBA::ULong connected = 0;
  CORBA::ULong unconnected = 0;
  for (const auto& [id, value] : {std::make_pair("PW_CONNECTED_PORT_COUNTER", &connected),
                                  std::make_pair("PW_UNCONNECTED_PORT_COUNTER", &unconnected)}) {
    if ((code = application.queryULong(id, *value, results)) != 0) {
      LogErrorMessage(code, results);
      results << CLogMsg::ERR << "Failed to query CF Application for " << id << "\n";
      return code;
    }
  }
  results << CLogMsg::DBG << "There are " << connected << " ports connected and " << unconnected
          << " ports unconnected before releaseObject is called.\n";
  // With no port connected, a report of disconnected ports would prove nothing. The run goes on
  // with verdictCode already set, and portsConnected tells analyzeShutdownReports() about it.
  if (connected == 0) {
    LogErrorMessage(Codes::kPortsNotConnected, results);
    outcome.verdictCode = Codes::kPortsNotConnected;
    results << CLogMsg::ERR << "There are no ports connected.  Cannot verify they are "
            << "disconnected.\n";
    outcome.portsConnected = false;
  }
  if (unconnected > 0)
    results << CLogMsg::WRN << "There are some ports that are not connected.  This will be an "
            << "incomplete test.\n";

  results << CLogMsg::INF << "Query for PD_COUNTS and store the current value of the "
          << "PseudoDevice's " << pw::kPseudoDeviceCapacityId << " allocation capacity.\n";
  const CommunicationWatch countsWatch;
  if ((code = outcome.pseudoDevice.queryULong(pw::kPseudoDeviceCounts, outcome.countsBefore,
                                              results)) != 0) {
    LogErrorMessage(code, results);
    results << CLogMsg::ERR << "Failed to query PseudoDevice for PD_COUNTS\n";
    return code;
  }
  outcome.countsRead = countsWatch.calls();

  PseudoModeUtils components(application);
  PseudoModeUtils factory(outcome.resourceFactory);
  // Raised before the first mode is sent, not after the last. If the first configure succeeds and
  // the second fails, the waveform is partly in shutdown mode and undoPreparation() must still put
  // the properties back.
  outcome.shutdownModesAsked = true;
  // Only components in the shutdown mode send their reports: a mode not taken would show as a
  // release that reported nothing, so each is read back.
  code = components.configureOperationModeShown("PW_OPERATION_MODE",
                                                PsuedoOperationMode::PSEUDO_SHUTDOWN_MODE, results);
  if (code == 0)
    code = components.configureOperationModeShown(
        pw::kOperationMode, PsuedoOperationMode::PSEUDO_SHUTDOWN_MODE, results);
  if (code == 0)
    code = factory.configureOperationModeShown("RESOURCEFACTORY_OPERATION_MODE",
                                               PsuedoOperationMode::PSEUDO_SHUTDOWN_MODE, results);
  if (code != 0) return code;

  // The identity the record and the event must carry, read while the application runs; then the
  // marks, last before the release they judge.
  outcome.logStatus.push(application.name(outcome.producer.name, results));
  results << CLogMsg::INF << "Retrieve the Application identifier for use in event verification.\n";
  const CommunicationWatch identifierWatch;
  code = application.identifier(outcome.producer.identifier, results);
  reportSecondary(results, "SCA101", code, identifierWatch);
  outcome.identityRead = identifierWatch.calls();
  // Without the identifier the release is still made. The code in logStatus keeps verify() from
  // searching the log, and identified keeps it from looking for an event; eventStatus carries the
  // failure to the end result.
  if (code != 0) {
    results << CLogMsg::ERR << "Without the Application's identifier its releaseObject record and "
            << "event cannot be verified.\n";
    outcome.logStatus.push(code);
    outcome.eventStatus = code;
    outcome.identified = false;
  } else {
    const CF::Application_var released = application.getApplication();
    outcome.producer.identifier = AnnouncedApplications::identityFor(
        released.in(), outcome.producer.identifier, outcome.identityRead, results);
  }
  if (outcome.odmRegistered) {
    KivoEvent::anySeq_var events = outcome.consumer->getEvents();
    results << CLogMsg::DBG << "Number of events before install " << events->length() << ".\n";
    // Events that arrived up to here belong to earlier actions; dropping them keeps them from
    // being taken for the release's event.
    outcome.consumer->clearEvents();
  }
  if (0 == outcome.logStatus && log.present) {
    results << CLogMsg::INF << "Determine the next Log Record that will used.\n";
    // Made as the last call of the preparation, so that records written by the calls before it are
    // not taken for the release's.
    outcome.logStatus.push(findNextLogRecord(outcome.marker, results));
  }
  return 0;
}

// Reads the component names and resolves each, as a binding can only be shown to go away if it was
// there. If the contexts cannot be read it returns 0, and the run goes on without the binding
// checks. A name that does not resolve makes it return that error, which ends the preparation. An
// empty list of contexts passes.
uint32_t ApplicationReleaseObject::checkBindingsBeforeRelease(Outcome& outcome,
                                                              CResultsString& results) {
  results << CLogMsg::INF << "Verify the Application's Name Bindings exist.\n";
  const CommunicationWatch watch;
  uint32_t code = application.componentNamingContexts(outcome.contexts, results);
  outcome.verdictCode = code;
  reportSecondary(results, "SCA123", code, watch);
  if (code != 0) {
    LogErrorMessage(code, results);
    results << CLogMsg::ERR
            << "Failed retrieve the component naming contexts from the CF Application.\n";
    outcome.bindingsUsable = false;
    return 0;
  }
  uint32_t unresolved = 0;
  for (CORBA::ULong i = 0; i < outcome.contexts->length(); ++i) {
    const std::string elementId = outcome.contexts[i].elementId.in();
    results << CLogMsg::DBG
            << "Verifing component with ID: " << outcome.contexts[i].componentId.in() << "\n"
            << "and Name Binding: " << elementId << "\n";
    CORBA::Object_var object;
    if ((code = resolveElementId(elementId, object, results)) == 0) continue;
    results << CLogMsg::ERR << "Exception when resolving Name Binding: " << elementId << "\n"
            << "Cannot verify Name Binding is removed during shutdown.\n";
    LogErrorMessage(Codes::kBindingsUnresolved, results);
    outcome.verdictCode = Codes::kBindingsUnresolved;
    outcome.bindingsUsable = false;
    // The loop goes on so that the log names every unresolved binding; the last code is returned.
    // If the first of three names gives 4 and the third 6, the result is 6, while verdictCode is
    // kBindingsUnresolved.
    unresolved = code;
  }
  return unresolved;
}

// Makes the release, then looks for its log record and its event. settleRelease() next gives
// slower effects time to show, and after it come the counts, the shutdown reports, the bindings
// and the application's disappearance. A failed query of the counts or a failed analysis of the
// reports returns at once and leaves the later checks out; failures of the others go into the
// outcome.
uint32_t ApplicationReleaseObject::verify(const LogServiceParameters& log, Outcome& outcome,
                                          CResultsString& results) {
  results << CLogMsg::INF << "Calling releaseObject on the CF Application\n";
  const CommunicationWatch watch;
  uint32_t code = application.releaseObject(results);
  // Must be set before the first use of judged(), which adds these calls to the verdicts below.
  releaseCall_ = watch.calls();
  if (code != 0) {
    LogErrorMessage(code, results);
    results << CLogMsg::ERR << "An error occurred during releaseObject.  Not checking if release "
            << "was performed correctly.\n";
    // Refused, the application was not released; left unanswered, nothing is known of it.
    CallJudgement::report(results, "OE0076", CallJudgement::returnVerdict(code, watch, results));
    undoPreparation(outcome, CallJudgement::mayHaveRun(code, watch), results);
    return code;
  }

  // logStatus is non-zero if the log interface, the application's name or identifier, or the
  // marker could not be obtained, and the search depends on them.
  const bool searched = 0 == outcome.logStatus && log.present;
  if (searched) {
    results << CLogMsg::INF << "Verify an Administrative log was recorded.\n";
    const CommunicationWatch searching;
    const uint32_t search = validateLogRecordOf(outcome.producer, outcome.marker,
                                                releaseLogKeywords, kAdministrativeEvent);
    // A log that could not be searched shows nothing of the release.
    outcome.logStatus.push(reportLogSearch(
        search, "OE0142", judged(true).restsOn(judgedCalls(searching)).basis(), results));
    if (0 != outcome.logStatus && !recordUnderOtherProducerId())
      results << CLogMsg::ERR << "Did not find the releaseObject log message.\n";
  }
  if (outcome.odmRegistered && outcome.identified) {
    results << CLogMsg::INF << "Verify an object-removed event was sent.\n";
    // The release's event, compared with the identifier read before it.
    outcome.checker.restVerdictsOn(judged(true).restsOn(outcome.identityRead).basis());
    KivoEvent::anySeq_var events = outcome.consumer->eventsOnceSeen(
        ObjectEventSeen::removed(outcome.producer.identifier, outcome.producer.identifier,
                                 pw::kApplicationName, StandardEvent::APPLICATION));
    outcome.eventStatus = outcome.checker.validateObjectRemovedEventRecord(
        events.in(), outcome.producer.identifier, outcome.producer.identifier, pw::kApplicationName,
        StandardEvent::APPLICATION,
        {"OE0144", "OE0144-C018", "OE0144-C019", "OE0144-C020", "OE0144-C021"}, results);
    if (outcome.eventStatus != 0) {
      LogErrorMessage(outcome.eventStatus, results);
      results << CLogMsg::ERR << "Did not find the releaseObject event message.\n";
    }
  }

  // Read before the looks, whose calls would restart the count of the log's delay.
  Wait::Clock::duration left = Wait::Clock::duration::zero();
  // The longer of the two remaining waits is given to settleRelease(). With 3 seconds left of the
  // log's delay and 5 of the event wait it gets 5; with neither a search nor a registration it
  // gets zero.
  if (searched) left = RadioCalls::leftOf(scaledWait(std::chrono::seconds(log.delay)));
  if (outcome.odmRegistered) left = std::max(left, outcome.consumer->wholeWaitLeft());
  settleRelease(outcome, left, results);
  results << CLogMsg::INF << "Query for PD_COUNTS and verify that the PseudoDevice's "
          << pw::kPseudoDeviceCapacityId << " capacity has been deallocated.\n";
  CORBA::ULong countsAfter = 0;
  const CommunicationWatch countsRead;
  if ((code = outcome.pseudoDevice.queryULong(pw::kPseudoDeviceCounts, countsAfter, results)) !=
      0) {
    LogErrorMessage(code, results);
    results << CLogMsg::ERR << "Failed to query PseudoDevice for PD_COUNTS\n";
    return code;
  }
  // The device's count is expected to rise by the amount given back: 20 before and 25 after gives
  // 5, which must equal kAllocatedCounts exactly. More is as wrong as less, and a count that fell
  // shows up in the message as a large unsigned number.
  const CORBA::ULong returned = countsAfter - outcome.countsBefore;
  if (returned != pw::kAllocatedCounts) {
    results << CLogMsg::ERR << "Expecting " << pw::kAllocatedCounts
            << " counts to be deallocated from PseudoDevice when releasing the PseudoWaveform.\n"
            << "Found allocation capacity " << pw::kPseudoDeviceCapacityId
            << " was deallocated for " << returned << "counts.\n";
    outcome.verdictCode = Codes::kShutdownIncorrect;
  } else {
    results << CLogMsg::INF << "The correct counts were deallocated from PseudoDevice when "
            << "releasing the PseudoWaveform.\n";
  }
  CallJudgement::report(
      results, "OE0136",
      judged(returned == pw::kAllocatedCounts).restsOn(outcome.countsRead).restsOn(countsRead));

  if ((code = analyzeShutdownReports(outcome.portsConnected, outcome.verdictCode, results)) != 0)
    return code;
  checkBindingsAfterRelease(outcome, results);
  checkApplicationGone(outcome, results);
  return 0;
}

// Called when prepare() failed and when releaseObject() returned an error. It returns nothing: a
// failed put-back is logged as a warning and does not replace the code of the failure that led
// here. The flags in the outcome say which changes were made, so a preparation that stopped early
// has just those undone.
void ApplicationReleaseObject::undoPreparation(Outcome& outcome, bool releaseMayRun,
                                               CResultsString& results) {
  // The waveform may still run: neither the shutdown modes nor the string port may stay, or the
  // next test meets a waveform that shuts down and a port already taken. A release that may have
  // run (left unanswered, or refused after it ran) may be under way: an application being
  // released may refuse the put-back, which then judges nothing, and one already gone has nothing
  // left to undo.
  if (releaseMayRun && gone(application, results)) return;
  if (outcome.shutdownModesAsked) {
    PseudoModeUtils components(application);
    PseudoModeUtils factory(outcome.resourceFactory);
    // Both branches send the same mode; they differ in whether a refusal counts against the
    // waveform.
    auto putBack = [&](PseudoModeUtils& component, const char* propertyId) -> uint32_t {
      if (!releaseMayRun)
        return component.configureOperationMode(propertyId,
                                                PsuedoOperationMode::PSEUDO_NORMAL_MODE, results);
      return configureModeUnjudged(component, propertyId, PsuedoOperationMode::PSEUDO_NORMAL_MODE,
                                   results);
    };
    // The three calls are made, in this order, before any code is looked at, so a component that
    // refuses does not keep the others in shutdown mode. Joining them with || would stop at the
    // first failure.
    const uint32_t codes[] = {putBack(components, "PW_OPERATION_MODE"),
                              putBack(components, pw::kOperationMode),
                              putBack(factory, "RESOURCEFACTORY_OPERATION_MODE")};
    if (std::any_of(std::begin(codes), std::end(codes), [](uint32_t code) { return code != 0; }))
      results << CLogMsg::WRN << "The PseudoWaveform's components may be left in their shutdown "
              << "operation mode.\n";
  }
  if (outcome.stringPortConnected &&
      outcome.controllerPort.disconnectPort(pw::kKivoPort, results) != 0)
    results << CLogMsg::WRN << "The assemblycontroller's \"" << pw::kKivoPort
            << "\" port may be left connected to the test's string port.\n";
}

// releaseObject() may return before its effects can be seen, so this polls until they show or the
// time is up. It gives no verdict and no code: if the time runs out, the checks that follow judge
// what they find.
void ApplicationReleaseObject::settleRelease(Outcome& outcome, Wait::Clock::duration left,
                                             CResultsString& results) {
  const CF::Device_var device = outcome.pseudoDevice.getDevice();
  const CF::Application_var released = application.getApplication();
  const CF::DomainManager_var domain = domainManagerInterface().getDomainManager();
  ReleasedApplication::Looks looks;
  Wait::untilWithin(left, [&] {
    // A condition not yet met ends the round, so the later ones are not asked until it is. The
    // names come last, as they cost one remote call per component.
    if (!looks.look("pseudo device's query of PD_COUNTS",
                    [&] { return countsBack(device.in(), outcome.countsBefore); }))
      return false;
    if (!looks.look("application's _non_existent",
                    [&] { return ReleasedApplication::objectGone(released.in()); }) ||
        looks.look("domain's applications",
                   [&] { return ReleasedApplication::listed(domain.in(), released.in()); }))
      return false;
    // contexts holds nothing if it was never filled, and its length must not be asked then. With
    // unusable names the conditions above are enough to end the wait.
    if (!outcome.bindingsUsable || outcome.contexts.operator->() == nullptr) return true;
    for (CORBA::ULong i = 0; i < outcome.contexts->length(); ++i) {
      const std::string elementId = outcome.contexts[i].elementId.in();
      if (looks.look("naming service's resolve", [&] { return bound(elementId); })) return false;
    }
    return true;
  });
  looks.warn(results, "the checks after it judge their own calls");
}

// Sorts each resolve into removed, unanswered or still bound. One name still bound is enough to
// fail OE0140; passing needs the naming service to refuse every name as unbound. If some name went
// unanswered and none was found bound, no verdict is given.
void ApplicationReleaseObject::checkBindingsAfterRelease(Outcome& outcome,
                                                         CResultsString& results) {
  if (!outcome.bindingsUsable) {
    results << CLogMsg::INF
            << "Unable to verify the Application's Name Bindings no longer exist.\n";
    return;
  }
  results << CLogMsg::INF << "Verify the Application's Name Bindings no longer exist.\n";
  const CommunicationWatch resolving;
  bool kept = false;
  uint32_t unanswered = 0;
  for (CORBA::ULong i = 0; i < outcome.contexts->length() && !kept; ++i) {
    const std::string elementId = outcome.contexts[i].elementId.in();
    results << CLogMsg::DBG
            << "Verifing component with ID: " << outcome.contexts[i].componentId.in() << "\n"
            << "and Name Binding: " << elementId << "\n";
    CORBA::Object_var object;
    const CommunicationWatch resolve;
    const uint32_t code = resolveElementId(elementId, object, results);
    const CallJudgement::Answer answer = CallJudgement::answerOf(code, resolve);
    // Only the naming service's own refusal of the name (NotFound) shows the binding gone; a
    // system exception is a refusal of the call, which shows nothing removed.
    if (answer == CallJudgement::Answer::Raised && !resolve.raisedSystemException()) {
      results << CLogMsg::DBG << "Name Binding has been removed.\n";
      continue;
    }
    // The first unanswered code is kept and the loop goes on, since a later name may still settle
    // the matter. First name unanswered and second still bound: OE0140 fails. First unanswered and
    // second removed: the method returns without a verdict.
    if (answer == CallJudgement::Answer::Unanswered || answer == CallJudgement::Answer::NotMade) {
      if (unanswered == 0) unanswered = code;
      continue;
    }
    // Reached with code 0, when the name still resolves, and with a refusal other than NotFound.
    // Both count as kept.
    if (code != 0)
      results << CLogMsg::ERR << "The naming service refused the resolve of " << elementId
              << " otherwise than by naming it unbound.\n";
    LogErrorMessage(Codes::kBindingsKept, results);
    outcome.verdictCode = Codes::kBindingsKept;
    kept = true;
  }
  if (unanswered != 0 && !kept) {
    // An earlier error, such as wrong counts, is not overwritten by the unanswered call.
    if (outcome.verdictCode == 0) outcome.verdictCode = unanswered;
    return;
  }
  CallJudgement::report(results, "OE0140", judged(!kept).restsOn(resolving));
}

// Looks for the application in two ways, by calling the old reference and by searching the
// domain's list, and merges both into one verdict on OE0076. The second look is made whatever the
// first one found.
void ApplicationReleaseObject::checkApplicationGone(Outcome& outcome, CResultsString& results) {
  results << CLogMsg::INF << "Verify the Application object is no longer valid.\n";
  const CommunicationWatch looked;
  std::string identifier;
  const uint32_t code = application.identifier(identifier, results);
  if (code == ResourceStatusTable::kObjectNotExist || code == ResourceStatusTable::kTransient) {
    results << CLogMsg::DBG << "Application object is no longer valid.\n";
  } else if (code == 0) {
    results << CLogMsg::ERR << "Application object is usable after it has been released.\n";
    outcome.objectCode = Codes::kUsableAfterRelease;
    outcome.objectState = PseudoWaveform::FAILED_REQ;
  } else {
    // Only the object's absence (OBJECT_NOT_EXIST, or TRANSIENT from a process that ended) shows
    // that it is gone; another answer tells nothing either way.
    results << CLogMsg::WRN << "The exception thrown was not CORBA TRANSIENT or OBJECT_NOT_EXIST.\n"
            << "This implies that the object may not have been cleanly removed from the system.\n"
            << "A careful examination of the exception and why this particular one was thrown may "
               "be prudent.\n";
    outcome.objectState = PseudoWaveform::UNTESTED_REQ;
    outcome.objectCode = code;
  }

  results << CLogMsg::INF << "Verify the Application is no longer in the DomainManager's "
          << "Application sequence.\n";
  ApplicationInterface listed;
  const uint32_t found =
      domainManagerInterface().findApplication(pw::kApplicationName, listed, results);
  PseudoWaveform::EReqState state = PseudoWaveform::PASSED_REQ;
  // The name search passes over an entry whose name cannot be read, as a released object's cannot:
  // the released reference itself is looked for as well.
  uint32_t listedCode = found;
  // Needed only if the name was not found. listedCode becomes 0, meaning still listed, when the
  // sequence holds the released reference, and takes the read's code when the sequence could not
  // be read, which leads to UNTESTED_REQ below. A nil released reference leaves it at not found.
  if (found == DomainManagerStatusTable::kApplicationNotFound) {
    CF::DomainManager::ApplicationSequence_var running;
    const CommunicationWatch listing;
    const uint32_t read = domainManagerInterface().applications(running.out(), results);
    const CF::Application_var released = application.getApplication();
    if (read != 0) {
      listedCode = read;
      CallJudgement::failRefusedStep(results, "OE0206", read, listing);
    }
    for (CORBA::ULong i = 0; read == 0 && i < running->length() && !CORBA::is_nil(released); ++i)
      if (ReleasedApplication::listed(running[i].in(), released.in())) listedCode = 0;
  }
  if (listedCode == 0) {
    state = PseudoWaveform::FAILED_REQ;
    results << CLogMsg::ERR << "Application is still in DomainManager's Application sequence.\n";
  } else if (listedCode == DomainManagerStatusTable::kApplicationNotFound) {
    results << CLogMsg::DBG << "Application is not in DomainManager's Application sequence.\n";
  } else {
    state = PseudoWaveform::UNTESTED_REQ;
    LogErrorMessage(listedCode, results);
    results << CLogMsg::ERR << "Cannot determine if the Application is not in DomainManager's "
            << "Application sequence.\n";
  }
  if (state != PseudoWaveform::PASSED_REQ && outcome.objectCode == 0)
    outcome.objectCode = Codes::kListedAfterRelease;
  outcome.objectState = requirement_reports::merge(outcome.objectState, state);
  // Not found by name, the application is looked for by its reference: the names the search
  // read, or could not read, show nothing of it.
  const VerdictBasis lookedAt = found == 0 ? looked.calls() : looked.calls().without("_get_name");
  // An undecided state gives no verdict here, since the calls made support neither a pass nor a
  // fail.
  if (outcome.objectState != PseudoWaveform::UNTESTED_REQ)
    CallJudgement::report(
        results, "OE0076",
        judged(outcome.objectState == PseudoWaveform::PASSED_REQ).restsOn(lookedAt));
}

// Adds the release call to a verdict's basis, so it may be used only after verify() has set
// releaseCall_. Callers add their own reads with further restsOn() calls; verify() also calls it
// with true merely to build a basis for the log and event checks.
CallJudgement::Verdict ApplicationReleaseObject::judged(bool held) const {
  return CallJudgement::verdictOf(held).restsOn(releaseCall_);
}

namespace {
const TestRegistrar<ApplicationReleaseObject> reg("Application releaseObject",
                                                  {"OE0076", "OE0131", "OE0132", "OE0133", "OE0136",
                                                   "OE0138", "OE0139", "OE0140", "OE0141", "OE0142",
                                                   "OE0144", "OE0144-C018", "OE0144-C019",
                                                   "OE0144-C020", "OE0144-C021"});
}  // namespace
