/*
 * Carries a component runTest test from the application's name to the judgement of each answer. A
 * caller confirms the application with findApplication, narrows the component list with
 * selectComponents, and for each component takes its object from getTestableObject and its merged
 * tests from loadComponentTestData. After a runTest call, matchResultProperties pairs the returned
 * properties with the expected elements by id and hands each pair to checkResultValue, which picks
 * the comparison by PRF type. The functions keep no state between calls: data travels in the
 * arguments, and progress and failures are written to the results string.
 */
#include "wf/ComponentRunTest/CRTUtilities.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <strings.h>
#include <type_traits>

#include "wrappers/DomainManagerInterface.h"
#include "XMLUtils/XMLUtilsInterface.h"
#include "Utils/CommunicationWatch.h"
#include "Utils/ResultsPrintUtils.h"
#include "wrappers/ComponentRunTestStatusTable.h"
#include "wf/Utils/ZelUtils.h"

namespace CRTUtilities {

namespace {

using Codes = ComponentRunTestStatusTable;

// ">>> file @ line----" when the function starts and "<<< ..." when it ends.
class ShortTrace {
 public:
  // The line given here goes to the entry trace alone. line_ stays 0 until at() is called, so a
  // function calls at() just before each return to have its exit line reported.
  ShortTrace(int line, CResultsString& results) : results_(results) {
    ZelUtils::traceEntry(__FILE__, line, results_);
  }
  // Written from the destructor so that the exit trace appears on every way out of the scope, an
  // exception included.
  ~ShortTrace() { ZelUtils::traceExit(__FILE__, line_, results_); }
  void at(int line) { line_ = line; }

 private:
  // A reference, so the results string must outlive the trace object.
  CResultsString& results_;
  int line_ = 0;
};

// Text that is blank throughout gives an empty string; the early return also keeps npos out of the
// substr arithmetic.
std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// A PRF number: decimal, or hexadecimal after "0x"; a leading 0 is not octal. The whole text must
// be the number.
std::optional<long long> integerOf(const std::string& raw) {
  // Worked cases: " 42 " gives 42, "010" gives 10, "-0x1F" gives -31, and "12a", "0x" and blank
  // text give no value.
  const std::string text = trimmed(raw);
  if (text.empty()) return std::nullopt;
  // Index of the first character after an optional sign, so that a signed hexadecimal number is
  // recognised too.
  std::size_t at = text[0] == '-' || text[0] == '+' ? 1 : 0;
  int base = 10;
  // At least one character must follow the "0x". Bare "0x" stays in base 10, where strtoll stops
  // at the x and the end check below refuses it.
  if (text.size() > at + 2 && text[at] == '0' && (text[at + 1] == 'x' || text[at + 1] == 'X'))
    base = 16;
  // strtoll sets errno on overflow but does not clear it on success, so a value left by an earlier
  // call would otherwise make a good number look out of range.
  errno = 0;
  char* end = nullptr;
  const long long value = std::strtoll(text.c_str(), &end, base);
  if (errno != 0 || *end != '\0' || end == text.c_str()) return std::nullopt;
  return value;
}

// Parses in the precision of the value to be compared: strtof for float, strtod for double. A PRF
// value of "0.1" then equals a returned float 0.1, which it would not if it were read as a double
// and compared with the widened float.
template <class Real>
std::optional<Real> realOf(const std::string& raw) {
  const std::string text = trimmed(raw);
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  const Real value = std::is_same<Real, float>::value
                         ? static_cast<Real>(std::strtof(text.c_str(), &end))
                         : static_cast<Real>(std::strtod(text.c_str(), &end));
  // Also covers text with no number in it: end then points at the first character, which is not
  // the terminator because the text is not empty.
  if (*end != '\0') return std::nullopt;
  return value;
}

// Equal to the first value, or inside the range: only a minimum, only a maximum, or both
// (bounds included).
template <class Number, class Parse>
bool matchesNumber(Number value, const SimpleElement& expected, Parse parse) {
  // The value and the range are alternatives. With value "5" and range 10 to 20, a returned 5
  // passes here, 15 passes through the range, and 7 fails both. Further entries in values are not
  // looked at.
  if (!expected.values.empty()) {
    const auto first = parse(expected.values[0]);
    if (first && *first == value) return true;
  }
  const bool hasLow = !expected.rangeMin.empty();
  const bool hasHigh = !expected.rangeMax.empty();
  const auto low = parse(hasLow ? expected.rangeMin : std::string("0"));
  const auto high = parse(hasHigh ? expected.rangeMax : std::string("0"));
  // A bound that is present but unreadable fails the check instead of being treated as no bound.
  // It also guarantees that the value() calls below have something to return.
  if (hasLow && !low) return false;
  if (hasHigh && !high) return false;
  if (hasLow && hasHigh) return low.value() <= value && value <= high.value();
  if (hasLow) return low.value() <= value;
  if (hasHigh) return value <= high.value();
  // Neither a matching value nor a range: an element without any expectation is not met by any
  // number.
  return false;
}

// Widening to long long holds every 16 and 32 bit type and octet without loss and keeps the sign.
// An expected "-1" therefore does not match an unsigned long of 4294967295, as it could in a mixed
// signed and unsigned comparison.
template <class Number>
bool checkInteger(Number value, const SimpleElement& expected) {
  return matchesNumber(static_cast<long long>(value), expected, integerOf);
}

// Ignores case and surrounding blanks. Text in neither list matches neither true nor false, so a
// misspelt expectation fails the check.
bool sameBoolean(const std::string& text, bool value) {
  const std::string t = trimmed(text);
  const char* const yes[] = {"1", "true", "t"};
  const char* const no[] = {"0", "false", "f"};
  // The conditional works on the arrays themselves only because both have the same length. A word
  // added to one list needs a counterpart in the other, or the arrays decay to pointers and the
  // loop no longer compiles.
  for (const char* word : value ? yes : no)
    if (strcasecmp(t.c_str(), word) == 0) return true;
  return false;
}

}  // namespace

// Passes the status through unchanged, so a call can be wrapped in it and its result returned
// directly.
uint32_t reportError(uint32_t status, const char* message, CResultsString& results) {
  if (status != 0) results << CLogMsg::ERR << message << "\n";
  return status;
}

uint32_t loadPRFTestElements(std::vector<TestElement>& tests, std::string prfPath,
                             CResultsString& results) {
  ShortTrace trace(__LINE__, results);
  uint32_t status = 0;
  // An empty path means that the component has no such property file; that counts as success and
  // adds nothing.
  if (!prfPath.empty()) {
    // The file is read into a separate vector, so a read that fails halfway leaves no partial
    // tests in the caller's list.
    std::vector<TestElement> read;
    XMLUtilsInterface xml;
    status = xml.getTestElements(prfPath, read, results);
    if (status == 0)
      mergeTestElements(tests, read, results);
    else
      results << CLogMsg::WRN << "The property file " << prfPath << " could not be read (code "
              << status << "): the tests it defines are not known.\n";
  }
  trace.at(__LINE__);
  return status;
}

void mergeTestElements(std::vector<TestElement>& tests, const std::vector<TestElement>& newElements,
                       CResultsString& results) {
  ShortTrace trace(__LINE__, results);
  // Comparison stops at the size before the merge, so new elements are checked against the earlier
  // files' elements but not against each other. Tests with ids 1, 2 merged with 2, 3, 3 become 1,
  // 2, 3, 3.
  const std::size_t before = tests.size();
  for (const TestElement& element : newElements) {
    bool known = false;
    // Ids are compared as text, not as numbers.
    for (std::size_t i = 0; i < before && !known; ++i) known = tests[i].id == element.id;
    if (!known) tests.push_back(element);
  }
  trace.at(__LINE__);
}

uint32_t loadComponentTestData(std::vector<TestElement>& tests, ComponentInfo& component,
                               CResultsString& results) {
  uint32_t first = 0;
  // The count at the start is the baseline: a rise during the path lookups below shows that a
  // profile could not be read, even where the lookup itself returned just an empty path.
  const unsigned int unreadBefore = component.unreadProfiles();
  // The path argument is evaluated before the body runs, so an unread profile met while looking up
  // this path is already in the count when it is compared.
  const auto load = [&](const std::string& path) {
    // A profile that names a property file, not read, leaves unknown whether there is one.
    if (first == 0 && component.unreadProfiles() != unreadBefore) first = Codes::kNotTested;
    // Loading goes on after a failure, so each unreadable file gets its own warning; first keeps
    // the earliest code.
    const uint32_t status = loadPRFTestElements(tests, path, results);
    if (first == 0) first = status;
  };
  // The order decides which definition wins, since mergeTestElements drops an id that an earlier
  // file has already supplied.
  load(component.getImplPropertyPathName(results));
  load(component.getSPDPropertyPathName(results));
  load(component.getSCDPropertyPathName(results));
  if (first != 0)
    results << CLogMsg::ERR << "The tests of component " << component.componentId << " are not "
            << "all known; the component is UNTESTED.\n";
  return first;
}

// Answers whether the application can be found. Both interface objects are local and end with the
// call, so a caller gets the status and no handle to the application.
uint32_t findApplication(const std::string& name, CResultsString& results) {
  results << CLogMsg::DBG << "Find the Domain Manager...\n";
  DomainManagerInterface domainManager;
  uint32_t status = domainManager.initializeInterface(results);
  if (status != 0) {
    results << CLogMsg::ERR << "findDomainManager failed. "
            << "status = " << status << "\n";
    return status;
  }
  results << CLogMsg::DBG << "Resolved Domain Manager successfully.\n"
          << "Find the Application...\n";
  ApplicationInterface application;
  status = domainManager.findApplication(name, application, results);
  if (status != 0)
    results << CLogMsg::ERR << "Failed to find application '" << name << "'.\n";
  else
    results << CLogMsg::INF << "Found application '" << name << "'.\n";
  return status;
}

void selectComponents(std::string selection, std::vector<ComponentInfo>& components,
                      CResultsString& results) {
  ShortTrace trace(__LINE__, results);
  // Returning here leaves the list untouched, which is how "no selection" differs from a selection
  // that matches nothing and empties the list.
  if (selection.empty() || selection == "all" || selection == ZelUtils::kEmptyParam) {
    results << CLogMsg::DBG << "User requested no pruning of component list.\n";
    trace.at(__LINE__);
    return;
  }
  std::vector<std::string> tokens;
  ZelUtils::tokenize(selection, tokens, ";");
  std::vector<ComponentInfo> selected;
  // Walking the components rather than the tokens keeps their original order and takes a component
  // once even if its id is entered twice. The id must match a token exactly, case included.
  for (const ComponentInfo& component : components) {
    bool matched = false;
    for (const std::string& token : tokens)
      if (component.componentId == token) {
        matched = true;
        break;
      }
    if (matched)
      selected.push_back(component);
    else
      results << CLogMsg::INF << "Component " << component.componentId << " not selected.\n";
  }
  // An empty selection is a warning and not a status, so the caller has to deal with an empty
  // component list.
  if (selected.empty()) {
    results << CLogMsg::WRN << "No components selected. To select one component, enter\n"
            << "the component id; to select two or more components,\n"
            << "separate component ids with a semicolon. Do not use "
            << "whitespace.\n(Use debug level to see user input.)\n";
    results << CLogMsg::INF << "User input was: '" << selection << "'\n";
    results << CLogMsg::DBG << "Tokenized input was:\n";
    for (std::size_t i = 0; i < tokens.size(); ++i)
      results << CLogMsg::DBG << "[" << static_cast<unsigned int>(i) << "] = '" << tokens[i]
              << "'\n";
  }
  components = selected;
  trace.at(__LINE__);
}

CResultsString& dumpComponentInfo(CLogMsg::ELevel level, const char* prefix,
                                  ComponentInfo& component, CResultsString& results) {
  ShortTrace trace(__LINE__, results);
  const ComponentInfo::ProfileNames names = component.profileNames();
  // A null prefix is allowed and becomes empty text; building a std::string from a null pointer
  // would be undefined.
  const std::string p = prefix ? prefix : "";
  results << level << p << "component id      = " << component.componentId << "\n"
          << p << "implementation id = " << component.implementationId << "\n"
          << p << "sca compliant? " << (component.knownSCACompliant() ? "yes" : "no") << "\n"
          << p << "Short filenames:\n"
          << p << "  SPD filename     = " << names.spdFile << "\n"
          << p << "  SCD filename     = " << names.scdFile << "\n"
          << p << "  SPD Implementation PRF filename = " << names.implPropertyFile << "\n"
          << p << "  SPD PRF filename = " << names.spdPropertyFile << "\n"
          << p << "  SCD PRF filename = " << names.scdPropertyFile << "\n"
          << p << "Pathnames:\n"
          << p << "  SPD pathname     = " << names.spdPath << "\n"
          << p << "  SCD pathname     = " << names.scdPath << "\n"
          << p << "  SPD Implementation PRF pathname = " << names.implPropertyPath << "\n"
          << p << "  SPD PRF pathname = " << names.spdPropertyPath << "\n"
          << p << "  SCD PRF pathname = " << names.scdPropertyPath << "\n";
  trace.at(__LINE__);
  return results;
}

void printComponentInfo(const char* prefix, ComponentInfo& component, CResultsString& results) {
  ShortTrace trace(__LINE__, results);
  dumpComponentInfo(CLogMsg::INF, prefix, component, results);
  trace.at(__LINE__);
}

// Works on the basis it is given and returns the reduced one, so the two lookup operations are
// left out of what a verdict is reported to rest on.
VerdictBasis judgedCalls(const VerdictBasis& calls) {
  return calls.without("_get_componentNamingContexts").without("resolve");
}

uint32_t getTestableObject(ComponentInfo& component, TestableObjectInterface& testable,
                           CResultsString& results) {
  CORBA::Object_var object;
  // A failed lookup and a successful one that yields nil are kept apart, because the caller gets a
  // different code for each and CorrectRunTest writes an extra line for the nil case.
  const bool found = component.getComponentObject(object, results) == 0;
  if (!found || CORBA::is_nil(object)) {
    results << CLogMsg::WRN << "The object of component " << component.componentId
            << " was not found through the application's componentNamingContexts and the naming "
            << "service (resolve): the component is not tested.\n";
    return found ? Codes::kNilReference : Codes::kNoReference;
  }
  CF::TestableObject_var narrowed;
  try {
    // _narrow may have to ask the remote object for its type, so it can raise a system exception
    // like any other call.
    narrowed = CF::TestableObject::_narrow(object);
  } catch (const CORBA::SystemException& error) {
    // The exception is swallowed here, so it is noted for any CommunicationWatch. narrowed stays
    // nil, and the check below turns that into kNarrowFailed.
    CommunicationWatch::noteRaised();
    results << CLogMsg::ERR << "Narrowing the component's object raised " << error._name() << ".\n";
  }
  if (CORBA::is_nil(narrowed) || testable.initializeInterface(narrowed, results) != 0)
    return Codes::kNarrowFailed;
  return 0;
}

SimpleElement undefinedLongInput(const char* id, const char* name) {
  SimpleElement input;
  input.id = id;
  input.type = "long";
  input.name = name;
  input.values = {"0"};
  return input;
}

// Base 0 lets strtoul choose the base from the prefix: "12" gives 12, "0x10" gives 16 and "010"
// gives 8, whereas integerOf reads "010" as 10. Text that does not start with a number gives 0.
CORBA::ULong testIdOf(const TestElement& test) {
  return static_cast<CORBA::ULong>(std::strtoul(test.id.c_str(), nullptr, 0));
}

// Works in two passes: each returned property is checked against the expected elements, then each
// expected element is looked for among the returned ones. The order of the properties does not
// matter. Two empty lists match, so a test that expects no result passes on an empty answer.
bool matchResultProperties(const CF::Properties& returned,
                           const std::vector<SimpleElement>& expected, CResultsString& results) {
  ShortTrace trace(__LINE__, results);
  bool answer = true;
  // Stops at the first property that fails, since the answer can no longer become true. The second
  // pass still runs in full and logs what is absent or repeated.
  for (CORBA::ULong i = 0; i < returned.length() && answer; ++i) {
    const std::string id = returned[i].id.in();
    results << CLogMsg::DBG << "Looking at element with id " << id << "\n";
    bool found = false;
    for (const SimpleElement& element : expected)
      if (element.id == id) {
        found = true;
        if (!checkResultValue(returned[i].value, element)) answer = false;
      }
    if (!found) {
      // A property that the PRF does not expect fails the match, even if all the expected ones are
      // right.
      answer = false;
      results << CLogMsg::DBG << "Could not find id match for " << id << " (CF::Properties element "
              << i << ")\n";
    }
  }
  // Every result the PRF expects must come back, as often as the PRF gives it: a component that
  // answers nothing has not shown that it ran the test, and one result twice is no answer of it.
  for (const SimpleElement& element : expected) {
    // Counts how often the id came back and how often the PRF lists it. An id listed once and
    // returned twice has came 2 and given 1 and fails, even though both copies passed the value
    // check.
    std::size_t came = 0;
    for (CORBA::ULong i = 0; i < returned.length(); ++i)
      if (element.id == returned[i].id.in()) ++came;
    std::size_t given = 0;
    for (const SimpleElement& other : expected)
      if (other.id == element.id) ++given;
    if (came == 0) {
      answer = false;
      results << CLogMsg::DBG << "Expected result " << element.id << " did not come back.\n";
    } else if (came > given) {
      answer = false;
      results << CLogMsg::DBG << "Result " << element.id << " came back " << came << " times.\n";
    }
  }
  // The full expectation is written out on a mismatch alone, so that the log shows what the
  // returned values were held against.
  if (!answer) {
    results << CLogMsg::DBG << "Failed to match CF::Properties to SimpleElementVector.\n";
    for (std::size_t k = 0; k < expected.size(); ++k)
      results << CLogMsg::DBG << "SimpleElementVector[" << static_cast<unsigned int>(k) << "]:"
              << "\n  id          = " << expected[k].id << "\n  type        = " << expected[k].type
              << "\n  rangeMin    = " << expected[k].rangeMin
              << "\n  rangeMax    = " << expected[k].rangeMax
              << "\n  value count = " << static_cast<unsigned int>(expected[k].values.size())
              << "\n";
  }
  trace.at(__LINE__);
  return answer;
}

// Extraction from an Any succeeds only if it holds the requested type, so a right number in the
// wrong type fails: a returned short does not satisfy an element of type long. Type names are
// matched exactly.
bool checkResultValue(const CORBA::Any& value, const SimpleElement& expected) {
  const std::string& type = expected.type;
  const std::string first = expected.values.empty() ? std::string() : expected.values[0];
  if (type == "string") {
    // The extracted pointer still belongs to the Any and must not be freed. The comparison is
    // exact, with no trimming and no use of the range.
    const char* text = nullptr;
    return !expected.values.empty() && (value >>= text) && first == text;
  }
  if (type == "boolean") {
    CORBA::Boolean flag = false;
    // boolean, char and octet are extracted through the to_ wrappers, because the C++ mapping does
    // not require their types to be distinct, and a plain >>= could not tell them apart.
    return !expected.values.empty() && (value >>= CORBA::Any::to_boolean(flag)) &&
           sameBoolean(first, flag);
  }
  if (type == "char") {
    CORBA::Char c = 0;
    if (!(value >>= CORBA::Any::to_char(c))) return false;
    if (!first.empty() && first[0] == c) return true;
    // A char range counts only if both bounds are given, and the bounds themselves are excluded:
    // with "a" and "d", b and c pass through the range. Only the first character of each bound is
    // used.
    if (expected.rangeMin.empty() || expected.rangeMax.empty()) return false;
    const auto sc = static_cast<signed char>(c);
    return static_cast<signed char>(expected.rangeMin[0]) < sc &&
           sc < static_cast<signed char>(expected.rangeMax[0]);
  }
  if (type == "short") {
    CORBA::Short n = 0;
    return (value >>= n) && checkInteger(n, expected);
  }
  if (type == "long") {
    CORBA::Long n = 0;
    return (value >>= n) && checkInteger(n, expected);
  }
  if (type == "ushort") {
    CORBA::UShort n = 0;
    return (value >>= n) && checkInteger(n, expected);
  }
  if (type == "ulong") {
    CORBA::ULong n = 0;
    return (value >>= n) && checkInteger(n, expected);
  }
  if (type == "octet") {
    CORBA::Octet n = 0;
    return (value >>= CORBA::Any::to_octet(n)) && checkInteger(n, expected);
  }
  if (type == "float") {
    CORBA::Float n = 0;
    return (value >>= n) && matchesNumber(n, expected, realOf<float>);
  }
  if (type == "double") {
    CORBA::Double n = 0;
    return (value >>= n) && matchesNumber(n, expected, realOf<double>);
  }
  if (type == "objref") {
    CORBA::Object_var object;
    // No particular reference can be expected from a PRF, so any object that is not nil passes.
    // The _var releases the extracted reference.
    return (value >>= CORBA::Any::to_object(object.out())) && !CORBA::is_nil(object);
  }
  // A type not handled above fails the check, so an element of an unknown type cannot count as
  // matched.
  return false;
}

}  // namespace CRTUtilities
