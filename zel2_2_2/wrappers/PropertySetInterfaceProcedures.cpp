// The configure and query procedures of PropertySetInterface, driven by the component's PRF.
#include <algorithm>
#include <cstring>

#include "Core.h"
#include "wrappers/PropertySetInterface.h"
#include "Utils/AnyValues.h"
#include "wrappers/PropertySetStatusTable.h"
#include "wrappers/RefusedProperties.h"
#include "Utils/CommunicationWatch.h"
#include "Utils/CallJudgement.h"
#include "XMLUtils/StructElement.h"
#include "XMLUtils/StructSequenceElement.h"
#include "XMLUtils/XMLUtilsInterface.h"

namespace {

using Codes = PropertySetStatusTable;

// A comparison of what the calls of `basis` answered (a PRF read through the radio's file system
// among them).
void reportPrimary(CResultsString& results, const std::string& requirement, bool passed,
                   const VerdictBasis& basis) {
  CallJudgement::report(results, requirement.c_str(), CallJudgement::verdictOf(passed).restsOn(basis));
}

void reportPrimary(CResultsString& results, const std::string& requirement, bool passed,
                   const CommunicationWatch& answered) {
  // The watch is reduced to its calls() here, so both overloads end in the same report. Code that
  // has to combine or trim the calls, as validateQueryProperties does, passes a VerdictBasis
  // instead.
  reportPrimary(results, requirement, passed, answered.calls());
}

// Builds the one-element sequence for a query. Query takes its sequence in and out, so the result
// has to be kept in a variable: after the call that variable holds the answer and no longer the
// request.
CF::Properties oneProperty(const std::string& id, const CORBA::Any& value) {
  CF::Properties properties;
  properties.length(1);
  properties[0].id = id.c_str();
  properties[0].value = value;
  return properties;
}

// The PRF type name of a value's kind, for the kinds a PRF can name; nullptr for any other.
const char* prfTypeName(CORBA::TCKind kind) {
  // Sequence and alias kinds are not listed, so the caller has to strip both first. A kind such as
  // tk_longlong falls to the default, and the nullptr must be tested before it is compared with a
  // std::string.
  switch (kind) {
    case CORBA::tk_short:
      return "short";
    case CORBA::tk_long:
      return "long";
    case CORBA::tk_ushort:
      return "ushort";
    case CORBA::tk_ulong:
      return "ulong";
    case CORBA::tk_float:
      return "float";
    case CORBA::tk_double:
      return "double";
    case CORBA::tk_boolean:
      return "boolean";
    case CORBA::tk_char:
      return "char";
    case CORBA::tk_octet:
      return "octet";
    case CORBA::tk_objref:
      return "objref";
    case CORBA::tk_struct:
      return "struct";
    case CORBA::tk_string:
      return "string";
    default:
      return nullptr;
  }
}

// Follows a chain of typedefs to the type beneath: an alias of an alias of ushort ends at
// tk_ushort. The argument stays the caller's, because a duplicate is taken before the loop. The
// result is a new reference that the caller owns and should hold in a TypeCode_var.
CORBA::TypeCode_ptr unaliased(CORBA::TypeCode_ptr type) {
  CORBA::TypeCode_var current = CORBA::TypeCode::_duplicate(type);
  while (current->kind() == CORBA::tk_alias) current = current->content_type();
  // _retn gives the reference up to the caller; without it the _var would release the type code on
  // return.
  return current._retn();
}

// Two answers of one value: the same type, and the same octets on the wire.
bool sameValue(const CORBA::Any& one, const CORBA::Any& other) {
  // type() hands over a reference that the caller must release, hence the _var holders.
  CORBA::TypeCode_var oneType = one.type();
  CORBA::TypeCode_var otherType = other.type();
  // equivalent() looks through aliases, so a typedef of a type and the type itself still count as
  // one. Types that differ end the comparison here, before their octets could agree by chance: a
  // long 1 and an unsigned long 1 are the same four octets.
  if (!oneType->equivalent(otherType.in())) return false;
  cdrMemoryStream oneOctets;
  cdrMemoryStream otherOctets;
  one.NP_marshalDataOnly(oneOctets);
  other.NP_marshalDataOnly(otherOctets);
  // The sizes are compared first, so memcmp reads no further than the shorter stream holds. The
  // octets are compared in order: a sequence (1, 2) and a sequence (2, 1) are different values
  // here.
  return oneOctets.bufSize() == otherOctets.bufSize() &&
         std::memcmp(oneOctets.bufPtr(), otherOctets.bufPtr(), oneOctets.bufSize()) == 0;
}

// The first id the answer holds more than once; empty when each is there once.
std::string repeatedId(const CF::Properties& answer) {
  // Ids are checked against those before them, so the result is the id whose second occurrence
  // comes first: for a, b, b, a it is b.
  std::vector<std::string> seen;
  for (CORBA::ULong i = 0; i < answer.length(); ++i) {
    const std::string id = answer[i].id.in();
    if (std::find(seen.begin(), seen.end(), id) != seen.end()) return id;
    seen.push_back(id);
  }
  return std::string();
}

bool contains(const std::vector<std::string>& list, const std::string& id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

// Queries one id and extracts its answer as an unsigned long. Returns 0 only when the call
// succeeded, the answer holds exactly that id and the value extracts. The caller should use value
// only then. OE0096 is reported as a secondary requirement on each path.
uint32_t PropertySetInterface::queryULong(const std::string& id, CORBA::ULong& value,
                                          CResultsString& results) {
  // The value is left empty: a query asks by id, and the component fills the value in.
  CF::Properties request = oneProperty(id, CORBA::Any());
  results << CLogMsg::DBG << "Query for " << id << ".\n";
  const CommunicationWatch watch;
  const uint32_t status = query(request, results);
  // When the call itself failed, the verdict comes from returnVerdict, which also gets the watch,
  // so that an unanswered call can be told from a refusal. The checks of the answer below are
  // skipped, since request holds no answer to judge.
  if (status != 0) {
    CallJudgement::report(results, "OE0096", CallJudgement::returnVerdict(status, watch, results),
                          CLogMsg::SECONDARY_REQUIREMENT);
    results << CLogMsg::INF << "Query for " << id << " failed.\n";
    return status;
  }
  // A query of one id answers that id, once, with its value of the type the component declares.
  uint32_t wrong = 0;
  // The length is tested first, because request[0] does not exist in an empty answer. An answer of
  // two properties is wrong even when the first is the one asked for. The ids received are listed
  // in the error line to show what came instead.
  if (request.length() != 1 || id != request[0].id.in()) {
    std::string ids;
    for (CORBA::ULong i = 0; i < request.length(); ++i) ids += std::string(" ") + request[i].id.in();
    results << CLogMsg::ERR << "The query for " << id << " alone answered " << request.length()
            << " properties" << (ids.empty() ? std::string() : ":" + ids) << ".\n";
    wrong = Codes::kQueryLength;
  } else if (!(request[0].value >>= value)) {
    results << CLogMsg::ERR << "The query for " << id
            << " answered a value that is not an unsigned long.\n";
    wrong = Codes::kExtractionFailed;
  }
  CallJudgement::report(results, "OE0096",
                        CallJudgement::verdictOf(wrong == 0).restsOn(watch.calls()),
                        CLogMsg::SECONDARY_REQUIREMENT);
  return wrong;
}

// Compares the PRF's queriable properties with the answer to a zero-length query, then queries one
// property alone. Both halves run even when the first fails: result keeps the first half's code,
// singleResult the second's, and the first failure is returned. Elements and answer are declared
// outside the lambda because the second half picks its property from them.
uint32_t PropertySetInterface::validateQueryProperties(const std::string& prfFileName,
                                                       CResultsString& results) {
  XMLUtilsInterface xml;
  uint32_t result = 0;
  std::vector<SimpleElement> elements;
  CF::Properties answer;
  // OE0095 and OE0097 wait for the single-property query when it must answer the zero-length
  // query's value.
  bool compared = false;
  // Both flags stay false when the lambda leaves early. compared guards each report of OE0095 and
  // OE0097 after it, so a comparison that never took place gives no verdict, while allAnswered
  // holds the outcome of one that did.
  bool allAnswered = false;
  VerdictBasis comparedOn;

  // Steps 1 to 6 each end the comparison at their failure; the single-property query still runs.
  [&] {
    // The comparison rests on the PRF's reads and the query's answer.
    const CommunicationWatch comparison;
    // The PRF is read before the component is queried: without its elements there is nothing to
    // compare the answer with. The simple elements also serve later as the source of an id when
    // the answer is empty.
    results << CLogMsg::INF << "Extract queriable elements from the property file.\n";
    const uint32_t read = xml.getQueriableSimpleElements(prfFileName, elements, results);
    if (read != 0) {
      LogErrorMessage(read, results);
      results << CLogMsg::ERR << "Failure extracting query properties from XML.\n";
      result = Codes::kQueryPropertiesUnreadable;
      return;
    }

    results << CLogMsg::INF << "Calling query with a zero length sequence.\n";
    // A second watch inside the wider one: a failed query is judged on this call alone, without
    // the PRF reads that came before it.
    const CommunicationWatch zeroLength;
    // answer is still empty here, and an empty sequence asks the component for every property it
    // can be queried for. It comes back filled in place.
    const uint32_t queried = query(answer, results);
    if (queried != 0) {
      results << CLogMsg::ERR << "Query with a zero length property sequence failed.\n";
      // A query the component left unanswered judges nothing.
      if (!zeroLength.unanswered()) reportPrimary(results, "OE0095", false, zeroLength);
      result = queried;
      return;
    }
    results << CLogMsg::DBG << "Query with a zero length property sequence passed.\n";

    results << CLogMsg::INF << "Adding structs to the queriable elements vector.\n";
    std::vector<StructElement> structs;
    // A PRF that cannot be read for its structs or struct sequences ends the comparison with the
    // reader's code and no verdict, because the list of expected ids would be incomplete.
    if (const uint32_t status = xml.getStructElements(prfFileName, structs, results)) {
      result = status;
      return;
    }
    for (const StructElement& element : structs) {
      results << CLogMsg::DBG << "ID " << element.id << " Mode:  " << element.mode << "\n";
      // A write-only property is not to be expected in a query's answer; counted as an element, it
      // would make a correct component fail.
      if (element.mode == "writeonly") continue;
      SimpleElement queriable;
      queriable.id = element.id;
      queriable.type = "struct";
      elements.push_back(queriable);
    }

    results << CLogMsg::INF << "Adding structsequences to the queriable elements vector.\n";
    std::vector<StructSequenceElement> structSequences;
    if (const uint32_t status =
            xml.getStructSequenceElements(prfFileName, structSequences, results)) {
      result = status;
      return;
    }
    for (const StructSequenceElement& element : structSequences) {
      results << CLogMsg::DBG << "ID " << element.id << " Mode:  " << element.mode << "\n";
      if (element.mode == "writeonly") continue;
      SimpleElement queriable;
      queriable.id = element.id;
      // A struct sequence is entered as type "struct" with isSequence set, because
      // validatePropertyType strips the sequence and then compares the kind of its content.
      queriable.type = "struct";
      queriable.isSequence = true;
      elements.push_back(queriable);
    }

    results << CLogMsg::INF
            << "Verifying that at a minimum, all properties from XML were returned by query.\n";
    // Counts PRF elements that were found, not answered properties. With three elements and an
    // answer of five properties that holds all three, matches is 3 and the comparison holds:
    // properties the PRF does not list are no failure here.
    size_t matches = 0;
    for (const SimpleElement& element : elements) {
      bool found = false;
      // The search stops at the first property with the id, so a second one under the same id goes
      // unseen in this loop. repeatedId looks for those afterwards.
      for (CORBA::ULong i = 0; i < answer.length() && !found; ++i) {
        if (element.id != answer[i].id.in()) continue;
        found = true;
        ++matches;
        results << CLogMsg::DBG << "XML property " << element.id << " matches queryProperty "
                << answer[i].id.in() << "\n";
        // A type that differs is a warning only: the element has been counted as a match already,
        // and neither result nor the verdicts change.
        if (validatePropertyType(element, answer[i].value, results) != 0)
          results << CLogMsg::WRN << "The type of query element " << answer[i].id.in()
                  << " doesn't match the type specified in the PRF file.\n";
      }
      if (!found)
        results << CLogMsg::ERR << "PRF Property " << element.id
                << " not found in query results.\n";
    }
    const std::string repeated = repeatedId(answer);
    if (!repeated.empty())
      results << CLogMsg::ERR << "Query answered property " << repeated << " more than once.\n";
    // Both parts are needed. An answer with each PRF property in it, and one of them twice, still
    // gives matches equal to the number of elements and fails on the repeated id alone.
    const bool all = matches == elements.size() && repeated.empty();
    if (all) {
      results << CLogMsg::INF << "All query properties from DMD match those returned by query\n";
    } else {
      results << CLogMsg::ERR << "Not all query properties from DMD could be verified\n";
      result = Codes::kQueryAllIncomplete;
    }
    // Set at the very end, after each early return, so that comparedOn and allAnswered are filled
    // whenever compared is true.
    compared = true;
    allAnswered = all;
    // A PRF file's close after its content was read shows nothing of the query.
    comparedOn = comparison.calls().without("close");
  }();
  // OE0095 and OE0097 share one outcome and one basis. The basis is captured by reference, so
  // calls added to comparedOn later still count when the report is made.
  const auto reportAll = [&](bool held) {
    reportPrimary(results, "OE0095", held, comparedOn);
    reportPrimary(results, "OE0097", held, comparedOn);
  };

  // The zero-length query's first property. When it gave none, the PRF's first queriable one:
  // an id the component does not know would be refused rightly and judged as a failed query.
  CF::Properties single;
  // One element is there from the start, so single[0] can be read for its id even when neither
  // source below fills it in; the id is then empty and the query is left out.
  single.length(1);
  if (answer.length() != 0)
    single[0] = answer[0];
  else if (!elements.empty())
    single[0].id = elements.front().id.c_str();
  // A copy of the id, taken before the call: query overwrites single, and the answer's id has to
  // be compared with the one asked for.
  const std::string requested = single[0].id.in();
  // The log levels change by configure alone, which no query makes: queried alone, they must be
  // what the zero-length query answered.
  const bool valuesStand = answer.length() != 0 && requested == kProducerLogLevelId;
  // For a property other than the log levels the verdicts are given now, ahead of the single
  // query, whose outcome cannot change them. For the log levels they wait until both values have
  // been compared.
  if (compared && !valuesStand) reportAll(allAnswered);
  if (requested.empty()) {
    // With neither, no id is known that the component must answer: a refusal would be right.
    results << CLogMsg::WRN
            << "No property is known to query alone: the single property query is not made.\n";
    if (compared && valuesStand) reportAll(allAnswered);
    return result;
  }
  results << CLogMsg::INF << "Calling query for a single property.\n";
  // From here on this name hides the file's helper function oneProperty, which cannot be called
  // below in this method.
  const CommunicationWatch oneProperty;
  uint32_t singleResult = query(single, results);
  if (singleResult != 0) {
    // The caller writes the code this ends with: the first failure's.
    if (result != 0) LogErrorMessage(singleResult, results);
    results << CLogMsg::ERR << "Query with a single length property sequence failed.\n";
    // The query's own code is returned or logged in either case; only the verdict is withheld when
    // the component did not answer.
    if (!oneProperty.unanswered()) reportPrimary(results, "OE0096", false, oneProperty);
  } else {
    results << CLogMsg::DBG << "Query with a single length property sequence passed.\n";
    // The property asked for, once, and nothing besides it.
    if (single.length() == 1 && requested == single[0].id.in()) {
      results << CLogMsg::DBG << "XML property matches query property 0 " << requested << ".\n";
      reportPrimary(results, "OE0096", true, oneProperty);
    } else {
      if (single.length() > 1)
        results << CLogMsg::ERR << "The query for " << requested << " alone answered "
                << single.length() << " properties.\n";
      else
        results << CLogMsg::ERR << "The ID returned by query with a single property did not "
                << "match the requested ID.\n";
      // The call itself succeeded, so singleResult was 0. It gets a code here so that the return
      // below reports the failure, and so that the comparison of values is skipped for an answer
      // that is not the property asked for.
      singleResult = Codes::kWrongPropertyReturned;
      reportPrimary(results, "OE0096", false, oneProperty);
    }
  }
  if (compared && valuesStand) {
    // Nothing changed the property between the two queries: both answer its one value.
    bool same = true;
    // Values are compared only when the single query gave the right property. Otherwise same stays
    // true and the verdicts rest on the zero-length comparison alone, the other failure having
    // been charged to OE0096.
    if (singleResult == 0 && answer.length() != 0 && requested == single[0].id.in()) {
      same = sameValue(answer[0].value, single[0].value);
      if (!same) {
        results << CLogMsg::ERR << "Query of every property and query of " << requested
                << " alone answered different values for it.\n";
        // The difference was shown by two calls, so the second joins the basis of the verdicts. An
        // earlier failure code is kept: result is set only while it is still 0.
        comparedOn.add(oneProperty.calls());
        if (result == 0) result = Codes::kQueryAllIncomplete;
      }
    }
    reportAll(allAnswered && same);
  }

  // A failure of the first half wins over one of the second. With the comparison incomplete and
  // the single query refused, the code returned is the comparison's, and the refusal is left to
  // the log.
  if (result == 0) return singleResult;
  if (singleResult != 0)
    results << CLogMsg::WRN
            << "Test had more than one failure.  Failure code is the first failure.\n";
  return result;
}

// Compares the type of a value with the PRF's in two steps: first whether both or neither are
// sequences, then the name of the simple type. For type "ushort" with isSequence set, a typedef of
// sequence<ushort> is stripped to the sequence, its content to tk_ushort, and "ushort" matches,
// giving 0.
uint32_t PropertySetInterface::validatePropertyType(const SimpleElement& element,
                                                    const CORBA::Any& value,
                                                    CResultsString& results) {
  // anyType must outlive the call below it, since in() only lends the reference.
  CORBA::TypeCode_var anyType = value.type();
  CORBA::TypeCode_var type = unaliased(anyType.in());
  if (type->kind() == CORBA::tk_sequence) {
    if (!element.isSequence) {
      results << CLogMsg::INF << "Recevied a sequence type when expecting a simple!\n";
      return Codes::kSequenceForSimple;
    }
    CORBA::TypeCode_var content = type->content_type();
    // The content of a sequence may be a typedef as well, so it is stripped on its own. From here
    // type is the element's type, and the name check below serves simples and sequences alike.
    type = unaliased(content.in());
  } else if (element.isSequence) {
    results << CLogMsg::INF << "Recevied a simple type when expecting a sequence!\n";
    return Codes::kSimpleForSequence;
  }
  results << CLogMsg::DBG << "Type provided through XML " << element.type << "\n";
  const char* received = prfTypeName(type->kind());
  // Tested before the comparison with element.type, which would otherwise build on a null pointer.
  if (!received) {
    results << CLogMsg::INF << "Did not receive a valid type for query properties.\n";
    return Codes::kInvalidType;
  }
  if (element.type != received) {
    results << CLogMsg::INF << "XML provided type was " << element.type
            << ", but value in the CORBA::Any was of type " << received << ".\n";
    return Codes::kWrongType;
  }
  return 0;
}

// Sends an id the component should not know and expects UnknownProperties. judgeRefusal settles
// OE0098; the contents of the exception are looked at only after that returned 0, and only when
// the caller asks for it.
uint32_t PropertySetInterface::verifyQueryUnknownProperty(CResultsString& results,
                                                          bool checkInvalidProperties) {
  results << CLogMsg::INF << "Calling query with a single property with ID " << kInvalidPropertyId
          << "; this ID should not be known by the component.\n";
  CORBA::Any sent;
  // A value other than 0 is sent so that verifyInvalidProperties can tell an echoed value from one
  // merely left at zero.
  sent <<= CORBA::ULong(5);
  const CF::Properties request = oneProperty(kInvalidPropertyId, sent);
  // query may change the sequence it is given, so a copy goes out and request keeps what was sent
  // for the later comparison.
  CF::Properties asked = request;
  CF::Properties unknown;
  const CommunicationWatch watch;
  const uint32_t status = query(asked, unknown, results);
  if (status == Codes::kUnknownProperties)
    results << CLogMsg::INF << "UnknownProperties exception expected.\n";
  const uint32_t result =
      judgeRefusal(status, watch, Codes::kUnknownProperties, Codes::kUnknownQueryAccepted,
                   Codes::kUnknownQueryWrongException, "OE0098", results);
  // Without the exception there is no list whose contents OE0087 is about.
  if (result == 0 && checkInvalidProperties)
    return verifyInvalidProperties(request, unknown, results, watch.calls());
  return result;
}

uint32_t PropertySetInterface::verifyInvalidProperties(const CF::Properties& request,
                                                       const CF::Properties& unknown,
                                                       CResultsString& results,
                                                       const VerdictBasis& basis) {
  // This check has to come first: it holds only when the exception names exactly one property,
  // which is what allows unknown[0] to be read below.
  if (!namesRefused(unknown, {kInvalidPropertyId}, "UnknownProperties", results)) {
    reportPrimary(results, "OE0087", false, basis);
    return Codes::kInvalidPropertiesWrong;
  }
  CORBA::ULong sent = 0;
  CORBA::ULong returned = 0;
  // Both values must extract as unsigned long and be equal. A 5 returned as a signed long does not
  // extract, so equal is false even though the number is the same.
  const bool equal = request.length() != 0 && (request[0].value >>= sent) &&
                     (unknown[0].value >>= returned) && sent == returned;
  if (equal)
    results << CLogMsg::INF << "Verified invalidProperties contains the correct value.\n";
  else
    results << CLogMsg::WRN << "invalidProperties does not contain the correct value.\n";
  reportPrimary(results, "OE0087", equal, basis);
  return equal ? 0 : Codes::kInvalidPropertiesWrong;
}

// Compares two lists of ids regardless of their order but with their counts: B, A matches A, B,
// while A, A, B does not. Two empty lists match. Values are not looked at; namedAsSent adds that.
bool PropertySetInterface::namesRefused(const CF::Properties& named,
                                        const std::vector<std::string>& refused,
                                        const char* exception, CResultsString& results) {
  std::vector<std::string> names;
  for (CORBA::ULong i = 0; i < named.length(); ++i) names.push_back(named[i].id.in());
  // The sorting is done on copies, so that the error line can show both lists in the order they
  // were received and sent.
  std::vector<std::string> sorted = names;
  std::vector<std::string> expected = refused;
  std::sort(sorted.begin(), sorted.end());
  std::sort(expected.begin(), expected.end());
  if (sorted == expected) {
    results << CLogMsg::INF << "The " << exception
            << " exception names the properties sent as invalid.\n";
    return true;
  }
  const auto list = [](const std::vector<std::string>& ids) {
    std::string text;
    for (const auto& id : ids) text += (text.empty() ? "" : ", ") + id;
    return text.empty() ? std::string("no property") : text;
  };
  results << CLogMsg::ERR << "The " << exception << " exception names " << list(names)
          << "; the properties sent as invalid are " << list(refused) << ".\n";
  return false;
}

namespace {

// A value the station sends may be empty (a PRF type it has no value of): two empty values are
// equal, where the comparison of values knows no empty kind.
bool sameSentValue(const CORBA::Any& sent, const CORBA::Any& named, CResultsString& results) {
  const CORBA::TypeCode_var sentType = sent.type();
  const CORBA::TypeCode_var namedType = named.type();
  // Settled before AnyValues::compare is reached: an empty value on one side only is a difference,
  // on both sides a match.
  if (sentType->kind() == CORBA::tk_null || namedType->kind() == CORBA::tk_null)
    return sentType->kind() == namedType->kind();
  return AnyValues::compare(sent, named, results) == 0;
}

}  // namespace

// Checks the ids first and then pairs each refused property with a named one of the same id and
// value. Order does not matter, and the line written on failure tells which of the two checks
// failed.
bool RefusedProperties::namedAsSent(const CF::Properties& named, const CF::Properties& refused,
                                    const char* exception, CResultsString& results) {
  std::vector<std::string> ids;
  for (CORBA::ULong i = 0; i < refused.length(); ++i) ids.push_back(refused[i].id.in());
  if (!PropertySetInterface::namesRefused(named, ids, exception, results)) return false;
  // The ids match one for one: each property sent finds a named one of its id and value.
  std::vector<bool> used(named.length(), false);
  for (CORBA::ULong i = 0; i < refused.length(); ++i) {
    bool found = false;
    for (CORBA::ULong j = 0; j < named.length() && !found; ++j) {
      // A named property is used up by one match, so that two refused ones under the same id
      // cannot both be satisfied by it. With P=1 and P=2 sent and P=2, P=1 named, the first takes
      // the second entry and the second takes the first.
      if (used[j] || std::strcmp(named[j].id.in(), refused[i].id.in()) != 0) continue;
      found = sameSentValue(refused[i].value, named[j].value, results);
      used[j] = found;
    }
    if (!found) {
      results << CLogMsg::ERR << "The " << exception << " exception names "
              << refused[i].id.in() << " with a value other than the one sent.\n";
      return false;
    }
  }
  return true;
}

// Configures two properties that are both wrong, an unknown id and a known id with a value of
// another type. Nothing in the list can be accepted, which is what calls for InvalidConfiguration;
// with one valid entry, PartialConfiguration would be the right answer.
uint32_t PropertySetInterface::configureInvalidConfiguration(const std::string& prfFileName,
                                                             CResultsString& results,
                                                             bool judgeList) {
  XMLUtilsInterface xml;
  std::vector<SimpleElement> configurable;
  if (const uint32_t status = xml.getConfigurableSimpleElements(prfFileName, configurable, results))
    return status;
  CF::Properties invalid;
  invalid.length(2);
  // Slot 1 is filled first, because without a configurable element of a usable type the test ends
  // here and configure is not called. Slot 0 then takes the unknown id.
  if (const uint32_t status = selectInvalidConfigValue(invalid, configurable, 1)) return status;
  invalid[0].id = kInvalidPropertyId;
  invalid[0].value <<= CORBA::ULong(1);
  results << CLogMsg::INF << "Calling configure with Invalid Properties.\n";
  CF::Properties refused;
  std::string message;
  const CommunicationWatch watch;
  const uint32_t status = configure(invalid, refused, message, results);
  if (status == Codes::kInvalidConfiguration)
    results << CLogMsg::INF << "InvalidConfiguration exception received (and expected).\n";
  // A wrong list fails OE0094 although the exception was the right one, and returns at once so
  // that judgeRefusal does not pass the same requirement afterwards. With judgeList false, only
  // the kind of exception counts.
  if (status == Codes::kInvalidConfiguration && judgeList &&
      !RefusedProperties::namedAsSent(refused, invalid, "InvalidConfiguration", results)) {
    reportPrimary(results, "OE0094", false, watch);
    return Codes::kInvalidPropertiesWrong;
  }
  return judgeRefusal(status, watch, Codes::kInvalidConfiguration, Codes::kInvalidConfigureAccepted,
                      Codes::kInvalidConfigureWrongException, "OE0094", results);
}

// Turns the status of a call that should be refused into one verdict and one code. The expected
// exception passes and gives 0; an unanswered call gives its own status and no verdict; success
// gives accepted, and another exception gives wrongException, both failing the requirement.
uint32_t PropertySetInterface::judgeRefusal(uint32_t status, const CommunicationWatch& watch,
                                            uint32_t expected, uint32_t accepted,
                                            uint32_t wrongException, const char* requirement,
                                            CResultsString& results) {
  // Compared before anything else, so the expected exception is taken as an answer without asking
  // the watch.
  if (status == expected) {
    reportPrimary(results, requirement, true, watch);
    return 0;
  }
  // A call that never reached the component tells nothing of how it refuses.
  if (!CallJudgement::answered(status, watch)) {
    results << CLogMsg::ERR << "The component no longer answers; " << requirement
            << " cannot be judged.\n";
    return status;
  }
  reportPrimary(results, requirement, false, watch);
  return status == 0 ? accepted : wrongException;
}

// Puts the first element it can give a wrong type to into list[index], and returns 0. Numbers,
// characters, booleans and object references get a text; "string" and "uuid" get a number. An
// element of type "ulong" thus gets a string. When no element fits, the list is left as it was and
// a code is returned.
uint32_t PropertySetInterface::selectInvalidConfigValue(
    CF::Properties& list, const std::vector<SimpleElement>& configurable, CORBA::ULong index) {
  static const std::vector<std::string> kTakesText = {
      "boolean", "char", "double", "float", "short", "long", "ulong", "octet", "objref", "ushort"};
  static const std::vector<std::string> kTakesNumber = {"string", "uuid"};
  for (const SimpleElement& element : configurable) {
    CORBA::Any wrongType;
    if (contains(kTakesText, element.type))
      wrongType <<= "Invalid Kivo config value.";
    else if (contains(kTakesNumber, element.type))
      wrongType <<= CORBA::ULong(12);
    else
      continue;
    // Grows the list only when the slot is not there yet; entries already set at other places are
    // kept.
    if (list.length() <= index) list.length(index + 1);
    list[index].id = element.id.c_str();
    list[index].value = wrongType;
    CResultsString results;
    results << CLogMsg::DBG << "Selecting config property with an id " << element.id << " and mode "
            << element.mode << ".\n";
    return 0;
  }
  return Codes::kNoConfigurableElement;
}

namespace {

// The three PRF id lists share their shape: a reader, its texts and its code.
template <class Read>
uint32_t collectIds(const std::string& prfFileName, const std::string& requirementId,
                    std::vector<std::string>& ids, CResultsString& results, const char* kind,
                    const char* obtainSeparator, const char* failureLead, const char* itemLead,
                    uint32_t failureCode, Read read) {
  results << CLogMsg::INF << "Obtain the " << kind << " elements" << obtainSeparator
          << "property file " << prfFileName << ".\n";
  // The ids are read into a list of their own, so a read that fails part of the way adds nothing
  // to the caller's ids.
  std::vector<std::string> found;
  const CommunicationWatch watch;
  // A failed read is the only outcome with a verdict here: success reports nothing for
  // requirementId and leaves that to whoever uses the ids.
  if (read(found) != 0) {
    results << CLogMsg::ERR << failureLead << "elements from the property file " << prfFileName
            << ".\n";
    // A file the radio left unserved shows nothing of the property files.
    if (!watch.unanswered()) reportPrimary(results, requirementId, false, watch);
    return failureCode;
  }
  for (size_t i = 0; i < found.size(); ++i) {
    results << CLogMsg::DBG << itemLead << "[" << static_cast<unsigned int>(i) << "]:  " << found[i]
            << "\n";
    // Appended to what the caller has already, which is how verifyStructRefIds gathers the structs
    // of several files in one list.
    ids.push_back(found[i]);
  }
  return 0;
}

}  // namespace

uint32_t PropertySetInterface::getSimpleElements(const std::string& prfFileName,
                                                 const std::string& requirementId,
                                                 std::vector<std::string>& ids,
                                                 CResultsString& results) {
  return collectIds(prfFileName, requirementId, ids, results, "simple", " from the ",
                    "Failed to retrieve the simple ", "Simple element",
                    Codes::kSimpleElementsUnreadable, [&](std::vector<std::string>& found) {
                      XMLUtilsInterface xml;
                      std::vector<SimpleElement> elements;
                      const uint32_t status =
                          xml.getQueriableSimpleElements(prfFileName, elements, results);
                      // The ids are copied whatever the status is; collectIds drops them when the
                      // status is not 0. The struct and struct sequence readers work the same way.
                      for (const auto& element : elements) found.push_back(element.id);
                      return status;
                    });
}

uint32_t PropertySetInterface::getStructElements(const std::string& prfFileName,
                                                 const std::string& requirementId,
                                                 std::vector<std::string>& ids,
                                                 CResultsString& results) {
  return collectIds(prfFileName, requirementId, ids, results, "struct", " from the ",
                    "Failed to retrieve the struct ", "Struct element",
                    Codes::kStructElementsUnreadable, [&](std::vector<std::string>& found) {
                      XMLUtilsInterface xml;
                      std::vector<StructElement> elements;
                      const uint32_t status = xml.getStructElements(prfFileName, elements, results);
                      for (const auto& element : elements) found.push_back(element.id);
                      return status;
                    });
}

uint32_t PropertySetInterface::getStructSequenceElements(const std::string& prfFileName,
                                                         const std::string& requirementId,
                                                         std::vector<std::string>& ids,
                                                         CResultsString& results) {
  return collectIds(prfFileName, requirementId, ids, results, "structsequence", "from the ",
                    "Failed to retrieve the structsequence ", "Structsequence element",
                    Codes::kStructSequenceElementsUnreadable, [&](std::vector<std::string>& found) {
                      XMLUtilsInterface xml;
                      std::vector<StructSequenceElement> elements;
                      const uint32_t status =
                          xml.getStructSequenceElements(prfFileName, elements, results);
                      for (const auto& element : elements) found.push_back(element.id);
                      return status;
                    });
}

// Gathers the structs and struct sequences of all the files before it checks a single reference,
// because a struct sequence may refer to a struct declared in another file. When one file cannot
// be read, its code is returned and referencedIds is left untouched.
uint32_t PropertySetInterface::verifyStructRefIds(const std::vector<std::string>& prfFileNames,
                                                  std::vector<std::string>& referencedIds,
                                                  const std::string& requirementId,
                                                  CResultsString& results) {
  results << CLogMsg::INF
          << "Verify that the struct sequence element's structrefid exists in a struct element "
             "retrieved from the property files.\n";
  std::vector<std::string> structIds;
  std::vector<StructSequenceElement> structSequences;
  for (const std::string& file : prfFileNames) {
    // This failure is judged within getStructElements, under its own requirement, so no verdict on
    // requirementId is added here.
    if (const uint32_t status = getStructElements(file, "SCA127", structIds, results))
      return status;
    results << CLogMsg::INF << "Obtain the structsequence elementsfrom the property file " << file
            << ".\n";
    XMLUtilsInterface xml;
    // A fresh list for each file, added to structSequences only once its read has succeeded.
    std::vector<StructSequenceElement> read;
    const CommunicationWatch watch;
    if (xml.getStructSequenceElements(file, read, results) != 0) {
      results << CLogMsg::ERR
              << "Failed to retrieve the structsequence elements from the property file " << file
              << ".\n";
      if (!watch.unanswered()) reportPrimary(results, requirementId, false, watch);
      return Codes::kStructSequenceElementsUnreadable;
    }
    structSequences.insert(structSequences.end(), read.begin(), read.end());
  }
  checkStructRefIds(structIds, structSequences, referencedIds, results);
  return 0;
}

// Adds to referencedIds the struct ids that struct sequences refer to, once each: with three
// sequences referring to S, S, T it gains S and T. A reference with no struct is warned about and
// not added, and the loop goes on so that each one gets its line.
void PropertySetInterface::checkStructRefIds(
    const std::vector<std::string>& structIds,
    const std::vector<StructSequenceElement>& structSequences,
    std::vector<std::string>& referencedIds, CResultsString& results) {
  bool allFound = true;
  for (const StructSequenceElement& element : structSequences) {
    if (!contains(structIds, element.structRefId)) {
      allFound = false;
      results << CLogMsg::WRN
              << "Did not find the structsequence element's structrefid in a structsequence "
                 "element.\n"
              << "Structsequence element id:  " << element.id << "\n"
              << "Structsequence element structrefid:  " << element.structRefId << "\n";
      continue;
    }
    if (!contains(referencedIds, element.structRefId)) referencedIds.push_back(element.structRefId);
  }
  if (allFound)
    results << CLogMsg::DBG << "The structsequence element's structrefid passed verification.\n";
}

// Removes one occurrence for each entry of ids, the first one found: from a, b, a, a the ids a, a
// leave b, a. An id that is not in the list is passed over.
void PropertySetInterface::removeMatchingIds(std::vector<std::string>& list,
                                             const std::vector<std::string>& ids) {
  for (const std::string& id : ids) {
    const auto found = std::find(list.begin(), list.end(), id);
    if (found != list.end()) list.erase(found);
  }
}

// Cancels equal ids pairwise and leaves in both lists what has no partner. With a, b, a and a, c
// the first becomes b, a and the second c: the other a stays because its only partner was used up.
void PropertySetInterface::removeMatchingProperties(std::vector<std::string>& first,
                                                    std::vector<std::string>& second) {
  std::vector<std::string> unmatched;
  for (const std::string& id : first) {
    const auto partner = std::find(second.begin(), second.end(), id);
    if (partner == second.end())
      unmatched.push_back(id);
    else
      second.erase(partner);
  }
  // Replaced after the loop, since first is being iterated until then. The ids left keep their
  // order.
  first = std::move(unmatched);
}

// Expects the ids left over once those of the property files have been taken out, so an empty list
// means success. No pass is reported for it; each id left over gives a failed verdict of its own.
uint32_t PropertySetInterface::verifyQueriedPropertiesInPrf(const std::vector<std::string>& ids,
                                                            const std::string& requirementId,
                                                            CResultsString& results,
                                                            const VerdictBasis& basis) {
  if (ids.empty()) {
    results << CLogMsg::DBG << "All queried properties were found in the property files.\n";
    return 0;
  }
  results << CLogMsg::ERR << "Failed to find all the queried properties  in the property files.\n";
  for (const std::string& id : ids) {
    results << CLogMsg::ERR << "Failed to find " << id << " in any of the property files.\n";
    reportPrimary(results, requirementId, false, basis);
  }
  return Codes::kQueriedNotInPrf;
}

uint32_t PropertySetInterface::verifyPrfPropertiesInQuery(std::vector<std::string>& ids,
                                                          const std::string& prfFileName,
                                                          const std::string& requirementId,
                                                          CResultsString& results,
                                                          const VerdictBasis& basis) {
  if (ids.empty()) {
    results << CLogMsg::DBG
            << "All properties from the property files were in the query properties sequence.\n";
    return 0;
  }
  results << CLogMsg::ERR
          << "Failed to find all the property file's properties in the query properties "
             "sequence.\n";
  for (const std::string& id : ids) {
    results << CLogMsg::ERR << "Failed to find the " << id
            << " in the property file:  " << prfFileName << ".\n";
    reportPrimary(results, requirementId, false, basis);
  }
  // Emptied once reported, so that a caller who fills the same list again does not have these ids
  // reported a second time under another file's name.
  ids.clear();
  return Codes::kPrfNotInQuery;
}
