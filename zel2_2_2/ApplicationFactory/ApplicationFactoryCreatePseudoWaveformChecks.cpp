// The verification of "ApplicationFactory create PseudoWaveform": what the Core Framework did
// while it created the waveform, and the start-up reports in which the waveform's components say
// which requirements of their creation they saw fulfilled.
#include <list>
#include <string>
#include <vector>

#include "support/ApplicationBase.h"
#include "support/PseudoWaveform.h"
#include "support/PwResourceFactoryByNaming.h"
#include "support/RequirementReports.h"
#include "ApplicationFactory/ApplicationFactoryCreatePseudoWaveform.h"
#include "wrappers/ApplicationFactoryStatusTable.h"
#include "Core.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "wrappers/EventServiceStatusTable.h"
#include "wrappers/PropertySetStatusTable.h"
#include "wrappers/PwResourceFactoryInterface.h"
#include "Utils/TestTrace.h"
#include "Utils/CallJudgement.h"
#include "Utils/CommunicationWatch.h"
#include "Utils/ListedEntries.h"
#include "support/AnnouncedApplications.h"
#include "support/ObjectEventSeen.h"
#include "Utils/PrimaryVerdict.h"
#include "Utils/RefusedStep.h"

namespace pw = pseudo_waveform;
using Codes = ApplicationFactoryStatusTable;

namespace {

// Level asked of the log search in checkLogRecord, beside the producer, the marker and the word
// "create".
const CosLwLog::LogLevel kAdministrativeEvent = 8;

// Puts the stream back to decimal after the value, so that counts written to the results later are
// not printed in hex because of this call.
void writeHex(CResultsString& results, CORBA::ULong value) {
  results << CResultsString::HEX_BASE << value << CResultsString::DECIMAL_BASE;
}

// A copy of the report the value holds, or nullptr.
std::unique_ptr<PseudoWaveform::ReqReportSeq> reportOf(const CORBA::Any& value) {
  // Extraction into a const pointer leaves the sequence owned by the Any, and the pointer is good
  // only as long as that Any holds the value. The callers keep the report in a member beyond the
  // life of the query's answer, hence the copy. A value of another type gives nullptr.
  const PseudoWaveform::ReqReportSeq* report = nullptr;
  if (!(value >>= report) || report == nullptr) return nullptr;
  return std::make_unique<PseudoWaveform::ReqReportSeq>(*report);
}

// Whether a query's answer gives each property asked once, and nothing else.
bool answersEachOnce(const CF::Properties& asked, const CF::Properties& answer) {
  // Equal lengths together with one match for each id asked leave no room for an extra entry, so
  // extras need no search of their own. Asked A, B and answered A, A: the lengths agree, but A
  // counts 2 and the answer is rejected. The ids asked must differ from one another, or a right
  // answer would count twice as well.
  if (answer.length() != asked.length()) return false;
  for (CORBA::ULong i = 0; i < asked.length(); ++i) {
    CORBA::ULong times = 0;
    for (CORBA::ULong k = 0; k < answer.length(); ++k)
      if (std::string(asked[i].id.in()) == answer[k].id.in()) ++times;
    if (times != 1) return false;
  }
  return true;
}

// A criterion's id names its requirement before its first "-".
std::string requirementOf(const std::string& criterion) {
  // "OE0190-C028" gives "OE0190". An id without "-" comes back whole, because find then returns
  // npos and substr takes the rest of the string.
  return criterion.substr(0, criterion.find('-'));
}

}  // namespace

// The order of the steps matters. The log check stores the creationRecord that the event check
// consults, the naming contexts read here lead to the ResourceFactory later, and the port
// connection state corrects the controller's report. Faults that leave the later steps meaningful
// are gathered in problems or in members; a step that throws ends the verification at once.
void ApplicationFactoryCreatePseudoWaveform::verification(CResultsString& results) {
  ZelUtils::traceExit(__FILE__, __LINE__, results);
  TestStatus problems;
  checkLogRecord(results);
  checkObjectAddedEvent(results);

  checkListed(results);
  checkNamingContexts(problems, results);
  checkPseudoDevice(problems, results);
  // One watch spans both reads, so reportReads covers the calls to the controller and to the
  // ResourceFactory. It has to be set before judgeStartupReports, which rests its verdicts on it.
  const CommunicationWatch reading;
  readControllerStatus(results);
  readResourceFactoryStatus(results);
  reportReads = reading.calls();
  judgeStartupReports(results);
  // Reached only when judgeStartupReports did not throw: a start-up failure takes precedence over
  // the codes gathered from the naming contexts and the pseudo device.
  if (problems.top() != 0) {
    results << CLogMsg::WRN << "Application created, but there were problems with the startup "
            << "process.\n"
            << "The PseudoWaveform may not be in a suitable state for testing.\n";
    throw static_cast<uint32_t>(problems.top());
  }
  ZelUtils::traceExit(__FILE__, __LINE__, results);
}

// Reports OE0206 twice: a secondary verdict on how the list was read and its entries, then the
// main one on what it says of the application created. The variable found starts as the code of
// the read and is replaced by the code of the first fault seen in the list.
void ApplicationFactoryCreatePseudoWaveform::checkListed(CResultsString& results) {
  results << CLogMsg::INF
          << "Verify that the PseudoWaveform is in the DomainManager's applications sequence.\n";
  const CF::Application_var created = application.getApplication();
  // The application is looked for by the reference create returned: a name it answers wrongly is
  // the name's own fault, judged by its own test, not a sign that the domain does not list it.
  CF::DomainManager::ApplicationSequence_var after;
  const CommunicationWatch lookup;
  uint32_t found = domainManagerInterface().applications(after.out(), results);
  CallJudgement::report(results, "OE0206",
                        ListedEntries::readVerdict(found, lookup, after,
                                                   "DomainManager's applications", results),
                        CLogMsg::SECONDARY_REQUIREMENT);
  // A list the radio refused fails; one it left unanswered says nothing of what the list holds.
  CallJudgement::Verdict listed = CallJudgement::returnVerdict(found, lookup, results);
  // Stays 0 when the read failed, which the choice of the code thrown at the end relies on.
  unsigned createdListed = 0;
  if (found == 0) {
    bool unseenBefore = false;
    for (CORBA::ULong i = 0; i < after->length(); ++i) {
      // A nil entry is passed over: it can be neither the application created nor one to compare
      // with the list before.
      if (CORBA::is_nil(after[i])) continue;
      if (after[i]->_is_equivalent(created.in())) {
        ++createdListed;
        continue;
      }
      // Looks for the entry in the list read before the creation and stops at the first match.
      bool before = false;
      for (CORBA::ULong k = 0; k < listedBefore.entries.length() && !before; ++k)
        before = !CORBA::is_nil(listedBefore.entries[k]) &&
                 after[i]->_is_equivalent(listedBefore.entries[k]);
      // Once set it stays set: one entry that is neither the created application nor known from
      // before is enough. With nothing listed before and the created one plus another listed now,
      // it ends up true.
      unseenBefore = unseenBefore || !before;
    }
    // The branches go from the gravest fault down and only the first that applies gives the code.
    // A list with the created application twice and a foreign one besides is reported as
    // kListedMoreThanOnce.
    if (createdListed == 0) {
      results << CLogMsg::ERR << "The DomainManager's applications (" << after->length()
              << " listed) do not hold the application create returned.\n";
      listed = CallJudgement::Verdict::Failed.restsOn(lookup);
      found = Codes::kNotInDomain;
    } else if (createdListed != 1) {
      results << CLogMsg::ERR << "The DomainManager lists the application created " << createdListed
              << " times.\n";
      listed = CallJudgement::Verdict::Failed.restsOn(lookup);
      found = Codes::kListedMoreThanOnce;
    } else if (noneRunning && unseenBefore) {
      // Nothing but the creation ran on the domain between the two reads: one of them left out or
      // added an application.
      results << CLogMsg::ERR << "The DomainManager lists an application after the creation that "
              << "it did not list before and that is not the one created.\n";
      // This fault shows only in the comparison of two lists, so the verdict rests on the earlier
      // read as well; the two branches above need the later list alone.
      listed = CallJudgement::Verdict::Failed.restsOn(lookup).restsOn(listedBefore.basis);
      found = Codes::kOtherApplicationListed;
    }
  }
  // Reported before anything is thrown, so that the verdict is in the results on the failing paths
  // too.
  CallJudgement::report(results, "OE0206", listed);
  if (found == 0) return;
  // A list that holds the application created, though not as it should, has it in the domain: its
  // own code says what is wrong with the list.
  if (createdListed != 0) throw found;
  // Here the read failed or the list lacks the application. The code thrown is kNotInDomain in
  // both cases, so the code actually found is logged first, or it would be lost.
  LogErrorMessage(found, results);
  throw Codes::kNotInDomain;
}

// Does not throw on a failed search: the outcome goes into logStatus and checkFailures and the
// verification goes on. Without a marked log record nothing is searched, no verdict is given and
// creationRecord stays empty.
void ApplicationFactoryCreatePseudoWaveform::checkLogRecord(CResultsString& results) {
  if (!logRecordMarked) return;
  results << CLogMsg::INF << "OE0186"
          << " will verify if an Administrative log was recorded for the Pseudo Waveform.\n";
  const CommunicationWatch search;
  const uint32_t code =
      validateLogRecordOf(factoryProducer, logRecordMarker, {"create"}, kAdministrativeEvent);
  // Taken straight after the successful search, since lastRecordFound refers to the latest one.
  // The text is copied into the member, and judgeIdentifierAnnounced uses it to settle which of
  // two differing identifiers the factory recorded.
  if (code == 0) creationRecord = lastRecordFound().info.logData.in();
  // A log that could not be searched shows nothing of the creation.
  const uint32_t reported = reportLogSearch(
      code, "OE0186",
      CallJudgement::Verdict::Passed.restsOn(creationCall).restsOn(judgedCalls(search)).basis(),
      results);
  // Both receive the code reportLogSearch returns, which need not be the code of the search
  // itself.
  logStatus.push(reported);
  checkFailures.push(reported);
}

// Reads the identities of factory and application, fetches the events, lets
// judgeIdentifierAnnounced settle the identifier to expect, and then compares the event's fields.
// Failures are kept in eventStatus and checkFailures, not thrown, so the remaining steps still
// run. An eventStatus that already holds a failure skips the check.
void ApplicationFactoryCreatePseudoWaveform::checkObjectAddedEvent(CResultsString& results) {
  if (!registeredWithODM || 0 != eventStatus) return;
  results << CLogMsg::INF << "Verify an object-added event was sent.\n";
  std::string factoryId;
  std::string applicationId;
  // Spans both identifier reads and serves as basis for the event's verdicts, while factoryRead
  // and applicationRead each cover one read, so that a refusal is charged to the attribute that
  // caused it.
  const CommunicationWatch identities;
  // The identities only lead to the event's check: a read refused fails its own attribute, and
  // the event is left unjudged.
  const CommunicationWatch factoryRead;
  uint32_t code = applicationFactory.identifier(factoryId, results);
  CallJudgement::failRefusedStep(results, "OE0155", code, factoryRead);
  // The application is asked only after the factory answered; code then holds the first failure of
  // the two.
  if (code == 0) {
    const CommunicationWatch applicationRead;
    code = application.identifier(applicationId, results);
    CallJudgement::failRefusedStep(results, "OE0101", code, applicationRead);
  }
  if (code != 0) {
    // Without the identities the event cannot be judged.
    LogErrorMessage(code, results);
    // Recorded as the state of the event check alone. Whether the run keeps the code as well is
    // left to keepIfUnanswered, which looks at the calls both reads made.
    eventStatus.push(code);
    keepIfUnanswered(code, identities);
    return;
  }
  // The creation's event, compared with the identities read after it.
  eventChecker.restVerdictsOn([&] {
    VerdictBasis basis = creationCall;
    basis.add(identities.calls());
    return basis;
  }());
  CORBA::Object_var source = application.getApplication();
  // The match is given the factory, the name, the object reference and the category, but not the
  // applicationId. An event whose sourceId differs from the application's answer can therefore
  // still be found and is judged by the next call.
  KivoEvent::anySeq_var events = odmConsumer->eventsOnceSeen(ObjectEventSeen::addedAsObject(
      factoryId, pw::kApplicationName, source.in(), StandardEvent::APPLICATION));
  // Has to come before the validation: it may replace applicationId, which is the value the
  // event's sourceId is then compared with.
  judgeIdentifierAnnounced(events.in(), factoryId, applicationId, identities, results);
  results << CLogMsg::INF
          << "Using Kivo's PseudoWaveform, will now verify and validate the ProducerID\n"
          << "sourceID, sourceName, & sourceCategory.\n";
  code = eventChecker.validateObjectAddedEventRecord(
      events.in(), factoryId, applicationId, pw::kApplicationName, source,
      StandardEvent::APPLICATION,
      {"OE0190", "OE0190-C028", "OE0190-C029", "OE0190-C030", "OE0190-C031", "OE0190-C032"},
      results);
  // No throw here: the code is kept in both statuses and the text below depends on whether an
  // event came with a wrong field or the check failed otherwise.
  if (code != 0) {
    eventStatus.push(code);
    checkFailures.push(code);
    // An event about the application that came with a field other than expected is not missing:
    // the lines above name the field.
    if (code == EventServiceStatusTable::kEventFieldMismatched)
      results << CLogMsg::ERR << "The create event message came, but not with every field "
              << "expected: the field that did not match is named above.\n";
    else
      results << CLogMsg::ERR << "Did not find the create event message.\n";
  }
}

// Changes applicationId only when it accepts the announced identifier. When no matching event
// yields a sourceId, or when the announcement is disowned, the caller goes on with the identifier
// the application answered.
void ApplicationFactoryCreatePseudoWaveform::judgeIdentifierAnnounced(
    const KivoEvent::anySeq& events, const std::string& factoryId, std::string& applicationId,
    const CommunicationWatch& identities, CResultsString& results) {
  // Copies the sequence by its buffer range. An empty sequence gives two equal pointers and so an
  // empty vector.
  const std::vector<CORBA::Any> received(events.get_buffer(),
                                         events.get_buffer() + events.length());
  const CF::Application_var created = application.getApplication();
  std::string announced;
  if (!ObjectEventSeen::announcedSourceId(received, factoryId, pw::kApplicationName, created.in(),
                                          StandardEvent::APPLICATION, announced))
    return;
  // A plain search for the identifier inside the record's text. Without a record it is false for
  // both identifiers, so only an announcement equal to the answer can then be accepted.
  const auto names = [this](const std::string& identifier) {
    return creationRecord && creationRecord->find(identifier) != std::string::npos;
  };
  // Example: announced "A1", answered "A2". A record that mentions only A1 decides for the
  // announcement; one that mentions only A2, both or neither does not, and the announcement is
  // disowned below.
  if (announced == applicationId || (names(announced) && !names(applicationId))) {
    // Remembered first, because identityFor on the same object is asked for the identity just
    // after.
    AnnouncedApplications::remember(created.in(), announced);
    // The domain named the object create returned; an answer of the application's own that
    // differs is its attribute's fault, not the event's.
    VerdictBasis basis = creationCall;
    // Added to a copy, so that creationCall, on which other checks rest their verdicts, is not
    // widened by these reads.
    basis.add(identities.calls());
    applicationId = AnnouncedApplications::identityFor(created.in(), applicationId, basis, results);
    return;
  }
  results << CLogMsg::ERR << "The domain announced the Application's creation with the sourceId "
          << announced << ", but the Application answers the identifier " << applicationId
          << (names(applicationId) ? ", which the factory's record of the creation names" : "")
          << ": the event is judged against the answer.\n";
  AnnouncedApplications::disown(created.in(), announced);
}

// Judges the read, the repeated entries, the number of components and the path prefix in turn. A
// failed read throws; a wrong number or prefix goes into problems. The list is kept in
// namingContexts, without which the ResourceFactory could not be located later.
void ApplicationFactoryCreatePseudoWaveform::checkNamingContexts(TestStatus& problems,
                                                                 CResultsString& results) {
  results << CLogMsg::INF
          << "Verify that the Naming Contexts for the PseudoWaveform are correct.\n";
  CF::Application::ComponentElementSequence_var contexts;
  const CommunicationWatch watch;
  const uint32_t code = application.componentNamingContexts(contexts, results);
  // A radio that no longer answers has not shown wrong naming contexts.
  if (code != 0 && !CallJudgement::answered(code, watch)) throw code;
  // A component listed again is the attribute's answer, charged to it as its own test charges it;
  // the creation is judged on the components the list names.
  CORBA::ULong components = 0;
  // Testing the code first keeps the loop away from contexts after a failed read, when it may hold
  // no sequence. Three entries of which one repeats a component leave components at 2: listedOnce
  // becomes false, yet the count expected below is met.
  for (CORBA::ULong i = 0; code == 0 && i < contexts->length(); ++i)
    if (!ApplicationBase::listsComponentAgain(contexts.in(), i, results)) ++components;
  const bool listedOnce = code == 0 && components == contexts->length();
  // Two verdicts from one call: read says only that the list came back, while the OE0123 verdict
  // also demands that no component is repeated. A failed read fails both.
  const CallJudgement::Verdict read = CallJudgement::verdictOf(code == 0).restsOn(watch);
  CallJudgement::report(results, "OE0123", CallJudgement::verdictOf(listedOnce).restsOn(watch),
                        CLogMsg::SECONDARY_REQUIREMENT);
  CallJudgement::report(results, "OE0751-C139", read.restsOn(creationCall));
  // A pass here is provisional. The binding check below or a component's start-up report can still
  // turn it into a failure, and an untested criterion can lower it to untested.
  requirementVerdicts["OE0751"] = code == 0 ? CLogMsg::PASSED : CLogMsg::FAILED;
  requirementBases["OE0751"].add(read.restsOn(creationCall).basis());
  // Thrown only after the failed verdict and its basis are stored, so that
  // reportRequirementVerdicts can still give them although the start-up reports are not reached.
  if (code != 0) throw code;
  namingContexts = contexts.in();
  namingContextsRead = watch.calls();

  const CORBA::ULong expected = 2;
  // A wrong number does not end the method: the prefix of the contexts that did come is still
  // checked, and so is the binding of the ResourceFactory.
  if (components != expected) {
    results << CLogMsg::ERR
            << "Incorrect number of naming contexts returned.  Expected: " << expected
            << " Received: " << components << "\n"
            << "Cannot verify the structure of the naming contexts are correct.\n";
    problems.push(Codes::kCreateIncomplete);
  }
  // The closing slash makes the match end at a whole name. With a context "Dom" the prefix is
  // "/Dom/": "/Dom/x/y" passes and "/Dom2/x" does not. An elementId shorter than the prefix
  // compares as unequal, so it needs no length check.
  const std::string prefix = "/" + OrbContext() + "/";
  bool structured = true;
  // Goes through the repeated entries as well and names each wrong one; a single wrong prefix is
  // enough to fail OE0167.
  for (CORBA::ULong i = 0; i < contexts->length(); ++i) {
    const std::string elementId = contexts[i].elementId.in();
    if (elementId.compare(0, prefix.size(), prefix) == 0) continue;
    results << CLogMsg::ERR << "Naming contexts do not start with  the correct structure. "
            << "Expected: " << prefix
            << "[optional context sequence]/BindingName; Found: " << elementId << "\n";
    problems.push(Codes::kCreateIncomplete);
    structured = false;
  }
  // With no context there is no structure to judge.
  if (contexts->length() > 0)
    CallJudgement::report(
        results, "OE0167",
        CallJudgement::verdictOf(structured).restsOn(creationCall).restsOn(watch));
  checkResourceFactoryBound(contexts.in(), prefix, watch.calls(), results);
}

// Judges the first context that belongs to the ResourceFactory and has the right prefix, then
// returns. It reports a failure only: a successful resolve adds no verdict, and a list without
// such a context leaves OE0751 as it was.
void ApplicationFactoryCreatePseudoWaveform::checkResourceFactoryBound(
    const CF::Application::ComponentElementSequence& contexts, const std::string& prefix,
    const VerdictBasis& contextsRead, CResultsString& results) {
  for (CORBA::ULong i = 0; i < contexts.length(); ++i) {
    const std::string elementId = contexts[i].elementId.in();
    // A context outside the domain is the application's fault, judged above, not the factory's.
    if (std::string(contexts[i].componentId.in()) != pw::kResourceFactoryId ||
        elementId.compare(0, prefix.size(), prefix) != 0)
      continue;
    results << CLogMsg::INF << "Verify that the ResourceFactory is bound under " << elementId
            << ".\n";
    CORBA::Object_var object;
    const CommunicationWatch watch;
    const uint32_t code = ApplicationBase::resolveElementId(elementId, object, results);
    // Resolved, or no answer of the naming service's: nothing against the factory; a resolve left
    // unanswered leaves the binding unchecked, and the run keeps its code.
    if (code != 0 && watch.unanswered()) {
      LogErrorMessage(code, results);
      results << CLogMsg::ERR << "Whether the ResourceFactory is bound under " << elementId
              << " could not be learnt: the resolve went unanswered.\n";
      keepIfUnanswered(code, watch);
    }
    // Past this point the naming service itself answered with an exception. A resolve that
    // succeeded and one left unanswered both leave here without a verdict.
    if (CallJudgement::answerOf(code, watch) != CallJudgement::Answer::Raised) return;
    results << CLogMsg::ERR << "The ResourceFactory is not bound under its naming context.\n";
    const CallJudgement::Verdict unbound =
        CallJudgement::Verdict::Failed.restsOn(creationCall).restsOn(contextsRead).restsOn(watch);
    CallJudgement::report(results, "OE0751-C138", unbound);
    // Overwrites the provisional pass from checkNamingContexts. A component that later reports the
    // requirement as passed cannot undo it, since judgeStartupReports adds a pass only where no
    // entry exists.
    requirementVerdicts["OE0751"] = CLogMsg::FAILED;
    requirementBases["OE0751"].add(unbound.basis());
    return;
  }
}

// Compares two counters of the pseudo device with their values from before the creation. A
// mismatch goes into problems and not into a throw, so the second counter is queried even when the
// first is wrong.
void ApplicationFactoryCreatePseudoWaveform::checkPseudoDevice(TestStatus& problems,
                                                               CResultsString& results) {
  results << CLogMsg::INF << "Query for " << pw::kPseudoDeviceCounts
          << " and verify that the PseudoDevice's " << pw::kPseudoDeviceCapacityId
          << " capacity has been allocated.\n";
  const CommunicationWatch countsWatch;
  const CORBA::ULong counts = queryPseudoDevice(pw::kPseudoDeviceCounts, results);
  // What the creation took, as the counts before and after it show.
  const VerdictBasis taken = [&] {
    VerdictBasis basis = countsRead;
    basis.add(creationCall);
    basis.add(countsWatch.calls());
    return basis;
  }();
  // Unsigned arithmetic: 10 before and 7 now give 3 allocated. Had the counts risen from 10 to 12,
  // the result would wrap to 4294967294 and be printed as such, not as -2.
  const CORBA::ULong allocated = pdCountsBefore - counts;
  if (allocated == pw::kAllocatedCounts) {
    results << CLogMsg::INF
            << "The correct counts were allocated from PseudoDevice when installing the "
               "PseudoWaveform.\n";
  } else {
    results << CLogMsg::ERR << "Expecting " << pw::kAllocatedCounts
            << " counts to be allocated from PseudoDevice when installing the PseudoWaveform.\n"
            << "Found allocation capacity " << pw::kPseudoDeviceCapacityId << " was allocated for "
            << allocated << "counts.\n";
    problems.push(Codes::kCreateIncomplete);
  }
  CallJudgement::report(results, "OE0158",
                        CallJudgement::verdictOf(allocated == pw::kAllocatedCounts).restsOn(taken));

  const CommunicationWatch portCounterWatch;
  const CORBA::ULong connections = queryPseudoDevice(pw::kPseudoDevicePortCounter, results);
  // Added to what portCounterRead already holds, not assigned, as the comparison needs the calls
  // behind both values.
  portCounterRead.add(portCounterWatch.calls());
  // Exactly one more is required: with 4 before, 5 passes, while 4 and 6 both count as no proper
  // connection.
  if (connections == portCounterBefore + 1) {
    results << CLogMsg::INF << "The PseudoDevice received the connection to the PseudoWaveform.\n";
    // Consulted in judgeStartupReports: any value other than 2 turns the controller's OE0174 entry
    // into a failure before the reports are merged.
    portConnectionState = 2;
  } else {
    results << CLogMsg::ERR
            << "The PseudoDevice did not received the connection to the PseudoWaveform.\n";
    problems.push(Codes::kCreateIncomplete);
    portConnectionState = 1;
  }
}

// The caller fills status with the ids wanted and gets the values back in the same sequence. At
// most one repeat is made, without the refused items; whatever code it returns, a further refusal
// included, goes to the caller.
uint32_t ApplicationFactoryCreatePseudoWaveform::queryGivenItems(
    PropertySetInterface& component, const char* whose, CF::Properties& status,
    CResultsString& results, const char* answerRequirement) {
  // The query works on status in place, so the request is copied first for the comparison with the
  // answer.
  const CF::Properties asked = status;
  const CommunicationWatch watch;
  CF::Properties unknown;
  uint32_t code = component.query(status, unknown, results);
  if (answerRequirement) {
    CallJudgement::Verdict verdict = CallJudgement::returnVerdict(code, watch, results);
    // An incomplete answer fails only the secondary verdict. The code stays 0, and the caller goes
    // on with the entries that did come.
    if (code == 0 && !answersEachOnce(asked, status)) {
      results << CLogMsg::ERR << "The " << whose << " answered the query of " << asked.length()
              << " status items with " << status.length()
              << " entries, not with each item asked once.\n";
      verdict = CallJudgement::Verdict::Failed.restsOn(watch);
    }
    CallJudgement::report(results, answerRequirement, verdict, CLogMsg::SECONDARY_REQUIREMENT);
  }
  if (code != PropertySetStatusTable::kUnknownProperties ||
      CallJudgement::answerOf(code, watch) != CallJudgement::Answer::Raised)
    return code;
  // The component named the items it cannot give (the controller reads some through a connection
  // of its own): the rest of its answer is judged, the reports it could not give are left out.
  const CF::Properties request = status;
  // Rebuilt with the ids alone, in their former order. Seven items asked and one refused make a
  // second request of six.
  status.length(0);
  bool named = false;
  for (CORBA::ULong i = 0; i < request.length(); ++i) {
    const std::string id = request[i].id.in();
    bool unknownId = false;
    for (CORBA::ULong k = 0; k < unknown.length(); ++k)
      unknownId = unknownId || id == unknown[k].id.in();
    if (!unknownId) {
      status.length(status.length() + 1);
      status[status.length() - 1].id = id.c_str();
      continue;
    }
    results << CLogMsg::WRN << "The " << whose << " could not give " << id << ".\n";
    // Shared by the controller and the ResourceFactory; judgeStartupReports excuses the absence of
    // a report whose item is in this set.
    itemsNotGiven.insert(id);
    named = true;
  }
  // If no refused id matches one that was asked, a repeat would send the same request again; if
  // every item was refused, nothing is left to ask. The refusal is then returned as it is.
  if (!named || status.length() == 0) return code;
  // Kept because the repeat may well succeed and return 0: the refusal then surfaces at the end of
  // judgeStartupReports, once the reports that did come were judged.
  startupStatus.push(code);
  return component.query(status, results);
}

// Stores the requirement reports of the assembly controller and the Resource for
// judgeStartupReports and prints the states and logs. A failed query ends the verification here,
// unlike one to the ResourceFactory, whose code is only kept. A create state that is not the one
// expected gives a warning and no failure code.
void ApplicationFactoryCreatePseudoWaveform::readControllerStatus(CResultsString& results) {
  CF::Properties status;
  for (const char* id :
       {"ASSEMBLYCONTROLLER_CREATE_STATE", "ASSEMBLYCONTROLLER_CREATE_STRING",
        "ASSEMBLYCONTROLLER_CREATE_REQUIREMENTS", "PW_CREATE_STATE", "PW_CREATE_STRING",
        "PW_CREATE_REQUIREMENTS", "PW_UNCONNECTED_PORT_COUNTER"}) {
    const CORBA::ULong length = status.length();
    status.length(length + 1);
    status[length].id = id;
  }
  results << CLogMsg::INF << "Querying the PseudoWaveform assemblycontroller for start up status "
          << "items.\n";
  const uint32_t code =
      queryGivenItems(application, "assemblycontroller", status, results, "OE0096");
  if (code != 0) {
    LogErrorMessage(code, results);
    results << CLogMsg::ERR << "Failed to query PseudoWaveform for installation status.\n";
    throw code;
  }
  // 31 is 0x1F, the five lowest bits set. The comparison is for equality, so an additional bit
  // also counts as not started, except ignoredBit in the Resource's state.
  const CORBA::ULong started = 31;
  const CORBA::ULong ignoredBit = 0x2000;
  for (CORBA::ULong i = 0; i < status.length(); ++i) {
    const std::string id = status[i].id.in();
    const CORBA::Any& value = status[i].value;
    CORBA::ULong number = 0;
    const char* text = nullptr;
    if (id == "PW_CREATE_STATE" || id == "ASSEMBLYCONTROLLER_CREATE_STATE") {
      // Only the Resource's state is masked: 0x201F & ~0x2000 is 0x1F and passes, while the same
      // value from the assembly controller draws the warning.
      const bool resource = id == "PW_CREATE_STATE";
      if (!(value >>= number)) {
        results << CLogMsg::ERR << "Failed to extract value for " << id << " from sequence.\n";
        throw PropertySetStatusTable::kExtractionFailed;
      }
      if ((resource ? number & ~ignoredBit : number) == started) continue;
      results << CLogMsg::WRN
              << (resource ? "The PseudoWaveform Resource was not started properly.  See the "
                             "details below.\n"
                           : "The PseudoWaveform assemblycontroller was not started properly.  "
                             "See the details below.\n")
              << CLogMsg::INF
              << (resource ? "The Resource create state is "
                           : "The assemblycontroller create state is ");
      writeHex(results, number);
      results << ".  See pwProperties for bit definitions." << endl;
    } else if (id == "PW_CREATE_STRING" || id == "ASSEMBLYCONTROLLER_CREATE_STRING") {
      const bool resource = id == "PW_CREATE_STRING";
      // The text stays owned by the Any and is used only while status lives. A log that cannot be
      // read is tolerated for the Resource but ends the verification for the assembly controller.
      if (!(value >>= text)) {
        results << CLogMsg::ERR << "Failed to extract value for " << id << " from sequence.\n";
        if (!resource) throw PropertySetStatusTable::kExtractionFailed;
        continue;
      }
      results << CLogMsg::INF
              << (resource ? "The Resource creation logs are:\n"
                           : "The assemblycontroller creation logs are:\n")
              << text << "\n";
    } else if (id == "PW_UNCONNECTED_PORT_COUNTER") {
      if ((value >>= number) && number != 0) {
        results << CLogMsg::WRN << "The PseudoWaveform Resource has " << number
                << " unconnected Ports.\n";
        CF::Properties list;
        list.length(1);
        list[0].id = "PW_UNCONNECTED_PORT_LIST";
        application.query(list, results);
      }
    } else if (id == "ASSEMBLYCONTROLLER_CREATE_REQUIREMENTS" || id == "PW_CREATE_REQUIREMENTS") {
      const bool resource = id == "PW_CREATE_REQUIREMENTS";
      // A reference to the member, so the assignment below stores the report in the one that
      // matches the id.
      std::unique_ptr<PseudoWaveform::ReqReportSeq>& kept =
          resource ? resourceReport : assemblyControllerReport;
      kept = reportOf(value);
      if (!kept) {
        results << CLogMsg::ERR
                << (resource ? "Failed to extract the Resource's requirements report"
                             : "Failed to extract the assemblycontroller's requirements report")
                << endl;
        throw PropertySetStatusTable::kExtractionFailed;
      }
    } else {
      results << CLogMsg::ERR << "Unexpected query item received: " << id << "\n";
      throw Codes::kUnexpectedQueryItem;
    }
  }
}

// Needs the namingContexts stored by checkNamingContexts. A ResourceFactory that is not found, a
// failed query or an unreadable report goes into startupStatus, so that judgeStartupReports still
// runs; an unreadable log text or an unexpected item throws.
void ApplicationFactoryCreatePseudoWaveform::readResourceFactoryStatus(CResultsString& results) {
  results << CLogMsg::INF
          << "Locating the ResourceFactory in the Application's componentNamingContexts "
             "sequence.\n";
  PwResourceFactoryInterface factory;
  if (startupStatus.push(PwResourceFactoryByNaming::find(namingContexts, namingContextsRead,
                                                         factory, results)) != 0)
    return;
  CF::Properties status;
  status.length(2);
  status[0].id = "RESOURCEFACTORY_CREATE_STRING";
  status[1].id = "RESOURCEFACTORY_CREATE_REQUIREMENTS";
  results << CLogMsg::INF << "Querying the PseudoWaveform ResourceFactory for start up status "
          << "items.\n";
  if (startupStatus.push(queryGivenItems(factory, "ResourceFactory", status, results, "OE0096")) !=
      0) {
    results << CLogMsg::ERR << "Failed to query ResourceFactory for installation status.\n";
    return;
  }
  for (CORBA::ULong i = 0; i < status.length(); ++i) {
    const std::string id = status[i].id.in();
    const char* text = nullptr;
    if (id == "RESOURCEFACTORY_CREATE_STRING") {
      if (!(status[i].value >>= text)) {
        results << CLogMsg::ERR << "Failed to extract value for " << id << " from sequence.\n";
        throw PropertySetStatusTable::kExtractionFailed;
      }
      results << CLogMsg::INF << "The ResourceFactory creation logs are:\n" << text;
    } else if (id == "RESOURCEFACTORY_CREATE_REQUIREMENTS") {
      resourceFactoryReport = reportOf(status[i].value);
      if (!resourceFactoryReport) {
        results << CLogMsg::ERR << "Failed to extract the ResourceFactory's requirements report"
                << endl;
        // Not thrown: the report stays null, and judgeStartupReports then counts it as missing.
        startupStatus.push(PropertySetStatusTable::kExtractionFailed);
      }
    } else {
      results << CLogMsg::ERR << "Unexpected query item received: " << id << "\n";
      throw Codes::kUnexpectedQueryItem;
    }
  }
}

// Merges the three reports and turns their entries into verdicts. Criteria are reported at once,
// while the verdict of a requirement is collected in requirementVerdicts, where earlier checks may
// have left one. Failures of the creation go into startupProblems; trouble with obtaining the
// reports is in startupStatus.
void ApplicationFactoryCreatePseudoWaveform::judgeStartupReports(CResultsString& results) {
  TestStatus startupProblems;
  // A report the controller named as one it cannot give is left out; any other must be there.
  const auto missing = [this](const char* item,
                              const std::unique_ptr<PseudoWaveform::ReqReportSeq>& report) {
    // A report that came but is empty counts as missing too.
    return itemsNotGiven.count(item) == 0 && (!report || report->length() == 0);
  };
  // An excused report becomes an empty sequence, so the merge needs no case for null.
  const auto given = [](const std::unique_ptr<PseudoWaveform::ReqReportSeq>& report) {
    return report ? *report : PseudoWaveform::ReqReportSeq();
  };
  if (missing("ASSEMBLYCONTROLLER_CREATE_REQUIREMENTS", assemblyControllerReport) ||
      missing("PW_CREATE_REQUIREMENTS", resourceReport) ||
      missing("RESOURCEFACTORY_CREATE_REQUIREMENTS", resourceFactoryReport)) {
    results << CLogMsg::ERR
            << "Missing requirements report from PW. Cannot analyze start up requirements." << endl;
    // One missing report stops the analysis of the others as well. startupReportsJudged stays
    // false, and provisional passes are therefore not reported.
    startupStatus.push(Codes::kCreateIncomplete);
  } else {
    // A copy, so the correction of OE0174 does not alter the report as received. It has to be made
    // before the merge, where the controller's entry meets those of the other components.
    PseudoWaveform::ReqReportSeq controller = given(assemblyControllerReport);
    // The controller cannot tell that the pseudo device saw the connection; the station can.
    for (CORBA::ULong i = 0; i < controller.length(); ++i)
      if (std::string(controller[i].req.in()) == "OE0174" && portConnectionState != 2)
        controller[i].state = PseudoWaveform::FAILED_REQ;
    // From here on reportRequirementVerdicts gives the passes and the untested ones too, even if
    // this method ends with a throw.
    startupReportsJudged = true;
    PseudoWaveform::ReqReportSeq merged = given(resourceReport);
    requirement_reports::mergeInto(merged, controller);
    requirement_reports::mergeInto(merged, given(resourceFactoryReport));
    for (const auto& entry : requirement_reports::sortedById(merged)) {
      const std::string id = entry.req.in();
      // "OE0751-C138" is a criterion and counts towards "OE0751"; an id without "-C" is taken as
      // the requirement itself.
      const bool criterion = id.find("-C") != std::string::npos;
      const std::string requirement = criterion ? requirementOf(id) : id;
      // What the components saw of the creation, as their reports read after it say; the
      // connection's report as the pseudo device's counter also shows it.
      VerdictBasis basis = creationCall;
      basis.add(reportReads);
      if (id == "OE0174") basis.add(portCounterRead);
      // Bases accumulate across the entries of a requirement and the checks before this method, so
      // its final verdict rests on the calls behind each of them.
      requirementBases[requirement].add(basis);
      const auto judged = [&basis](bool held) {
        return CallJudgement::verdictOf(held).restsOn(basis);
      };
      // A failure overwrites any verdict, an untested criterion lowers only a pass already
      // present, and a pass is entered only where there is none. OE0751 passed earlier becomes
      // untested through an untested criterion, stays so when another criterion passes, and
      // becomes failed when one fails.
      switch (entry.state) {
        case PseudoWaveform::FAILED_REQ:
          startupProblems.push(Codes::kCreateIncomplete);
          if (criterion) {
            results << CLogMsg::WRN << "Criteria " << id << " failed during startup.\n";
            CallJudgement::report(results, id.c_str(), judged(false));
          } else {
            results << CLogMsg::ERR << "Requirement " << id << " failed during startup.\n";
          }
          requirementVerdicts[requirement] = CLogMsg::FAILED;
          break;
        case PseudoWaveform::UNTESTED_REQ:
          // An untested criterion gives a warning and does not fail the run; an untested
          // requirement does, through startupProblems, but leaves requirementVerdicts as it is.
          if (criterion) {
            results << CLogMsg::WRN << "Criteria " << id << " was not tested during startup.\n";
            auto it = requirementVerdicts.find(requirement);
            if (it != requirementVerdicts.end() && it->second == CLogMsg::PASSED)
              it->second = CLogMsg::UNTESTED;
          } else {
            startupProblems.push(Codes::kCreateIncomplete);
            results << CLogMsg::ERR << "Requirement " << id << " was not tested during startup.\n";
          }
          break;
        // Any state other than failed or untested is taken as passed.
        default:
          if (criterion) {
            results << CLogMsg::INF << "Critera " << id << " passed during startup.\n";
            CallJudgement::report(results, id.c_str(), judged(true));
          } else {
            results << CLogMsg::INF << "Requirement " << id << " passed during startup.\n";
          }
          // emplace leaves an existing entry alone; an assignment would let one passed criterion
          // wipe out a failure or an untested mark of the same requirement.
          requirementVerdicts.emplace(requirement, CLogMsg::PASSED);
          break;
      }
    }
  }
  // Failed or untested requirements come before trouble with reading the reports, as only one code
  // can be thrown. Both are thrown only after the loop, so one failed entry does not keep the
  // others from being judged.
  if (startupProblems.top() != 0) throw static_cast<uint32_t>(startupProblems.top());
  if (startupStatus.top() != 0) throw static_cast<uint32_t>(startupStatus.top());
}

// Gives the verdicts held back until now because several checks contribute to the same
// requirement. An untested one is passed on as Kind::None together with its basis.
void ApplicationFactoryCreatePseudoWaveform::reportRequirementVerdicts(CResultsString& results) {
  using Kind = CallJudgement::Verdict::Kind;
  // Without judged start-up reports a pass is skipped, since a report not looked at might have
  // contradicted it. A requirement without a stored basis gets an empty one from the map's
  // operator[].
  for (const auto& [requirement, verdict] : requirementVerdicts)
    if (startupReportsJudged || verdict == CLogMsg::FAILED)
      CallJudgement::report(results, requirement.c_str(),
                            CallJudgement::Verdict(verdict == CLogMsg::PASSED   ? Kind::Passed
                                                   : verdict == CLogMsg::FAILED ? Kind::Failed
                                                                                : Kind::None,
                                                   requirementBases[requirement]));
}
