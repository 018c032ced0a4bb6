// The frame, set-up, creation and clean-up of "ApplicationFactory create PseudoWaveform"; its
// verification is in ApplicationFactoryCreatePseudoWaveformChecks.cpp.
#include "ApplicationFactory/ApplicationFactoryCreatePseudoWaveform.h"

#include "wrappers/ApplicationStatusTable.h"
#include "support/PseudoWaveform.h"
#include "support/PseudoWaveformSetup.h"
#include "wrappers/ApplicationFactoryStatusTable.h"
#include "Core.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "TestRegistrar.h"
#include "Utils/CallJudgement.h"
#include "Utils/CommunicationWatch.h"
#include "Utils/TestTrace.h"

namespace pw = pseudo_waveform;
using Codes = ApplicationFactoryStatusTable;

ApplicationFactoryCreatePseudoWaveform::ApplicationFactoryCreatePseudoWaveform() = default;

ApplicationFactoryCreatePseudoWaveform::~ApplicationFactoryCreatePseudoWaveform() = default;

// Fills the member log, which setUp() reads later. A parameter error returns before setUp(), so no
// clean-up is needed on that path.
uint32_t ApplicationFactoryCreatePseudoWaveform::RunTest(char* params, CResultsString& results) {
  const uint32_t code =
      readLogTestParameters(params, log, results, "Unexpected parameters in list.\n");
  if (code != 0) return code;
  return applicationFactoryCreatePseudoWaveform(results);
}

// The steps signal failure by throwing a uint32_t, which skips the remaining steps but not the
// verdicts or the clean-up. The first failure in this order is returned: thrown code, failed
// check, failed clean-up. If setUp() throws kNotEnoughCapacity and the uninstall then fails too,
// the result is kNotEnoughCapacity.
uint32_t ApplicationFactoryCreatePseudoWaveform::applicationFactoryCreatePseudoWaveform(
    CResultsString& results) {
  ZelUtils::traceExit(__FILE__, __LINE__, results);
  uint32_t status = 0;
  try {
    setUp(results);
    creation(results);
    verification(results);
  } catch (uint32_t code) {
    LogErrorMessage(code, results);
    status = code;
  }
  // Placed after the catch, so it also runs when a step has thrown.
  reportRequirementVerdicts(results);
  // A check that failed without ending the run still fails it; then what clean-up could not undo.
  if (status == 0) status = static_cast<uint32_t>(checkFailures.top());
  cleanUp(results);
  if (status == 0) status = static_cast<uint32_t>(cleanupFailures.top());
  ZelUtils::traceExit(__FILE__, __LINE__, results);
  return status;
}

// Prepares the creation in an order that matters: clear away what is running, mount, connect to
// events and log, install, then read the values from before and take the marks. Trouble with
// events or the log is recorded and the run goes on; any other failure throws, as the creation
// could not be judged without that step.
void ApplicationFactoryCreatePseudoWaveform::setUp(CResultsString& results) {
  ZelUtils::traceExit(__FILE__, __LINE__, results);
  results << CLogMsg::INF << "Locate the DomainManager\n";
  if (initializeDomainManager(results) != 0) throw DomainManagerStatusTable::kNotInitialized;
  DomainManagerInterface& domain = domainManagerInterface();
  // Besides clearing the way, this records in noneRunning whether the absence of a running
  // PseudoWaveform is known; creation() needs that to judge a refusal.
  if (const uint32_t code = PseudoWaveformSetup::releaseRunning(
          domain, application, Codes::kAlreadyCreated, results, &noneRunning, &listedBefore))
    throw code;

  results << CLogMsg::INF << "Mount the Kivo FileSystem\n";
  if (const uint32_t code =
          createKivoFileSystem(true, kivoFileSystemServant, kivoFileSystem, results))
    throw code;
  // Set straight after the mount and before the install mode, which may throw: cleanUp() goes by
  // this flag, and a later setting would leave the file system mounted.
  kivoFileSystemMounted = true;
  if (const uint32_t code = setInstallAppMode(kivoFileSystem, results)) throw code;

  results << CLogMsg::INF << "Registering with the ODM channel\n";
  odmConsumer = station::activate(new KivoEvent_PushConsumer_i);
  // The watch has to exist before the call it observes, hence a new one in front of each group of
  // calls here.
  const CommunicationWatch registering;
  // A failed connection does not end the run. Only success sets registeredWithODM, which decides
  // below whether events are drained and in cleanUp() whether a failed disconnect counts.
  if (eventStatus.push(eventChecker.connectToODMTakingOver(odmConsumer.get(), results)) != 0) {
    results << CLogMsg::ERR << "Failed to setup for testing Event Service usage.\n";
    keepIfUnanswered(static_cast<uint32_t>(eventStatus.top()), registering);
  } else {
    registeredWithODM = true;
  }
  const CommunicationWatch reachingLog;
  if (log.present)
    keepIfUnanswered(logStatus.push(getLogInterface(log.logName, log.logAdminName,
                                                    log.logProducerName, log.logConsumerName,
                                                    log.delay)),
                     reachingLog);

  // The pseudoWaveformInstalled flag passed along is what cleanUp() later consults before it
  // uninstalls.
  if (const uint32_t code = PseudoWaveformSetup::install(domain, pseudoWaveformInstalled, results))
    throw code;
  results << CLogMsg::INF << "Finding the ApplicationFactory in applicationFactory Sequence.\n";
  // Can only follow the install, since it looks for the factory of the application just installed.
  if (const uint32_t code = PseudoWaveformSetup::findFactory(domain, applicationFactory, results)) {
    LogErrorMessage(code, results);
    results << CLogMsg::ERR << "Failed to find the installed PseudoWaveform's ApplicationFactory "
            << pw::kFactoryName << ".\n";
    throw code;
  }
  results << CLogMsg::INF
          << "Locating the PseudoDevice by checking the Device sequences of the DeviceManagers.\n";
  if (const uint32_t code = domain.findDevice(pw::kPseudoDeviceId, pseudoDevice, results)) {
    LogErrorMessage(code, results);
    results << CLogMsg::ERR << "Failed to locate the PseudoDevice\n";
    throw code;
  }
  results << CLogMsg::INF << "Query for " << pw::kPseudoDeviceCounts
          << " and store the current value of the PseudoDevice's " << pw::kPseudoDeviceCapacityId
          << " allocation capacity.\n";
  // The calls behind this single read are kept in countsRead, separate from those for the port
  // counter, so that a verdict can rest on one reading without the other.
  const CommunicationWatch countsWatch;
  pdCountsBefore = queryPseudoDevice(pw::kPseudoDeviceCounts, results);
  countsRead = countsWatch.calls();
  // With too little capacity a refusal would be legitimate and would say nothing about the
  // factory, so the run stops before create. Exactly kAllocatedCounts free is enough.
  if (pdCountsBefore < pw::kAllocatedCounts) {
    results << CLogMsg::ERR << "PseudoDevice needs at least " << pw::kAllocatedCounts
            << " free counts, only " << pdCountsBefore
            << " available.  Cannot install PseudoWaveform\n";
    throw Codes::kNotEnoughCapacity;
  }
  results << CLogMsg::INF
          << "Storing the current value of the PseudoDevice's PD_PW_PORT_COUNTER.\n";
  const CommunicationWatch portCounterWatch;
  // Read before the creation, because the value from before cannot be recovered once create has
  // run.
  portCounterBefore = queryPseudoDevice(pw::kPseudoDevicePortCounter, results);
  portCounterRead = portCounterWatch.calls();

  // The marks, taken last before the creation they judge: the events so far are set aside, and
  // the factory's identity is read before the log mark, so that no record of the test's own calls
  // can pass for the creation's.
  if (registeredWithODM) {
    // The _var owns the returned sequence and frees it at the end of this block.
    KivoEvent::anySeq_var events = odmConsumer->getEvents();
    eventCountBefore = events->length();
    results << CLogMsg::DBG << "Number of events before install " << eventCountBefore << ".\n";
    // After this the consumer holds only events that arrive later, so the ones set aside cannot be
    // taken for the creation's.
    odmConsumer->clearEvents();
  }
  if (0 == logStatus && log.present) {
    // One watch spans both the read of the identity and the mark, as the status checked at the end
    // may come from either. The mark is not attempted if the identity could not be read.
    const CommunicationWatch marking;
    logStatus.push(
        readFactoryProducer(factoryProducer, pw::kFactoryName, pw::kFactoryId, results));
    if (0 == logStatus)
      logRecordMarked = logStatus.push(findNextLogRecord(logRecordMarker, results)) == 0;
    keepIfUnanswered(static_cast<uint32_t>(logStatus.top()), marking);
  }
  ZelUtils::traceExit(__FILE__, __LINE__, results);
}

// Decides whether a failed preparation step fails the whole run. A failure that was answered stays
// in eventStatus or logStatus alone; one with a call left unanswered is also put into
// checkFailures, which becomes the result unless a step throws. For a connection refused with an
// answer, checkFailures is left as it was.
void ApplicationFactoryCreatePseudoWaveform::keepIfUnanswered(uint32_t code,
                                                             const CommunicationWatch& watch) {
  if (code != 0 && watch.unanswered()) checkFailures.push(static_cast<int>(code));
}

// Throws on failure, so a caller never mistakes the initial 0 for a reading: a failed query cannot
// look like a device with no free counts.
CORBA::ULong ApplicationFactoryCreatePseudoWaveform::queryPseudoDevice(const char* id,
                                                                       CResultsString& results) {
  CORBA::ULong value = 0;
  if (const uint32_t code = pseudoDevice.queryULong(id, value, results)) {
    LogErrorMessage(code, results);
    results << CLogMsg::ERR << "Failed to query PseudoDevice for " << id << "\n";
    throw code;
  }
  return value;
}

// Creates the application and settles OE0185 in stages: a refusal or silence ends the run first,
// then a nil or unusable object does, and only an application that answers its name gets through
// to verification().
void ApplicationFactoryCreatePseudoWaveform::creation(CResultsString& results) {
  ZelUtils::traceExit(__FILE__, __LINE__, results);
  const CF::Properties initConfiguration = PseudoWaveformSetup::initialConfiguration();
  // Left empty, so the test names no device for any component.
  const CF::DeviceAssignmentSequence deviceAssignments;
  results << CLogMsg::INF << "Creating the PseudoWaveform using the ApplicationFactory.\n";
  // Started immediately before create, so that neither the calls of setUp() nor the building of
  // the arguments count towards the creation.
  const CommunicationWatch creating;
  const uint32_t code = applicationFactory.create(pw::kApplicationName, initConfiguration,
                                                  deviceAssignments, application, results);
  // The identifier the wrapper reads of the application created only goes to the log: what the
  // creation did is judged on the create, not on that read.
  creationCall = creating.calls().without("_get_identifier");
  // A nil application is an answer of the factory's, judged below. Any other ends the run: a
  // refusal of a valid creation fails it, a creation left unanswered judges nothing; so does a
  // refusal when a PseudoWaveform the test could not see may have held the capacity.
  if (code != 0 && code != ApplicationStatusTable::kInvalidParameter) {
    LogErrorMessage(code, results);
    CallJudgement::Verdict verdict = CallJudgement::returnVerdict(code, creating, results);
    // A refusal is held against the factory only if it is known that nothing else was running.
    // With noneRunning false, a Failed verdict is turned into None, yet the code is still thrown
    // and the run still fails.
    if (verdict == CallJudgement::Verdict::Failed && !noneRunning) {
      results << CLogMsg::INF << "No verdict on the refusal: whether a PseudoWaveform ran already "
              << "could not be learnt.\n";
      verdict = CallJudgement::Verdict::None;
    }
    CallJudgement::report(results, "OE0185", verdict);
    throw code;
  }
  results << CLogMsg::INF
          << "Verify Application object returned by create is a valid CF:: Application.\n";
  CF::Application_var created = application.getApplication();
  std::string name;
  const CommunicationWatch watch;
  // The name is asked for only if create returned 0 and a non-nil object. Otherwise named is 0
  // merely because nothing was asked, and must not be read as success on its own.
  const uint32_t named = code == 0 && !CORBA::is_nil(created) ? application.name(name, results) : 0;
  // An application that leaves its name unanswered has shown nothing of what it is.
  if (named != 0 && !CallJudgement::answered(named, watch)) throw named;
  // All three conditions are needed. With kInvalidParameter from create, for instance, named is 0
  // but code is not, so valid is false, OE0185 is reported as Failed and kCreateIncomplete is
  // thrown.
  const bool valid = code == 0 && !CORBA::is_nil(created) && named == 0;
  // Rests on the create call and on the name query, since both contributed to valid.
  CallJudgement::report(results, "OE0185",
                        CallJudgement::verdictOf(valid).restsOn(creationCall).restsOn(watch));
  if (!valid) {
    results << CLogMsg::ERR
            << "Application object returned by create is not a valid CF:: Application.\n";
    throw Codes::kCreateIncomplete;
  }
  // The name is the one the station created the application under; another is the name
  // attribute's fault, charged to it here and judged by its own test, not the creation's.
  if (name != pw::kApplicationName) {
    results << CLogMsg::ERR << "The application created as " << pw::kApplicationName
            << " answers the name " << name << ".\n";
    CallJudgement::report(results, "OE0122", CallJudgement::Verdict::Failed.restsOn(watch),
                          CLogMsg::SECONDARY_REQUIREMENT);
  }
  ZelUtils::traceExit(__FILE__, __LINE__, results);
}

// Undoes what setUp() did, going by the flags it set, so a run that stopped halfway undoes only
// what it reached. Failures are collected in cleanupFailures and not thrown: each step still runs
// after one before it has failed.
void ApplicationFactoryCreatePseudoWaveform::cleanUp(CResultsString& results) {
  ZelUtils::traceExit(__FILE__, __LINE__, results);
  DomainManagerInterface& domain = domainManagerInterface();
  // Uninstalls while the Kivo FileSystem is still mounted; the unmount follows.
  if (pseudoWaveformInstalled) cleanupFailures.push(PseudoWaveformSetup::uninstall(domain, results));
  if (kivoFileSystemMounted && cleanupFailures.push(cleanupKivoFileSystem(
                                   true, kivoFileSystemServant, kivoFileSystem, results)) != 0)
    results << CLogMsg::ERR
            << "Failure occured while cleaning up and removing the mounted Kivo FileSystem\n";
  // Attempted even if registration never succeeded, as a failed attempt may have left something
  // connected.
  const uint32_t disconnected = eventChecker.disconnectFromODM(results);
  // A failed disconnect counts against the run only if the connection had been made. Without it,
  // the failure is written as information and cleanupFailures is left alone.
  if (disconnected != 0 && registeredWithODM) {
    cleanupFailures.push(disconnected);
    results << CLogMsg::ERR << "Unregistering from the ODM event channel was not successful.\n";
  } else if (disconnected != 0) {
    results << CLogMsg::INF << "Unregistering from the ODM event channel was not successful.\n"
            << "Event channel functions had previous problems and it is possible that "
               "registration had not succeeded either.\n";
  }
  ZelUtils::traceExit(__FILE__, __LINE__, results);
}

namespace {
// OE0122, which creation() may report as a secondary requirement, is not in this list: it belongs
// to the test of the name attribute.
const TestRegistrar<ApplicationFactoryCreatePseudoWaveform> reg(
    "ApplicationFactory create PseudoWaveform",
    {"OE0158",      "OE0161",      "OE0161-C025", "OE0162",      "OE0163",      "OE0166",
     "OE0167",      "OE0172",      "OE0173",      "OE0174",      "OE0176",      "OE0177",
     "OE0178",      "OE0179",      "OE0183",      "OE0185",      "OE0186",      "OE0190",
     "OE0190-C028", "OE0190-C029", "OE0190-C030", "OE0190-C031", "OE0190-C032", "OE0206",
     "OE0710",      "OE0710-C130", "OE0710-C131", "OE0749",      "OE0750",      "OE0751",
     "OE0751-C138", "OE0751-C139", "OE0752",      "OE0752-C140"});
}  // namespace
