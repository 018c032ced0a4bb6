// The query of every SCA-compliant component of a running application, against the queriable
// properties of the component's SPD property file: a zero-length query returns every one of them
// (simplesequences included), a query of some of their ids returns those ids, a query of their ids
// returns the values the application's SAD gives that component, else the PRF's, and a query of an
// id the component does not have raises UnknownProperties naming that id. Each requirement is
// judged on its own query alone.
#include <map>
#include <vector>

#include "Core.h"
#include "wrappers/ApplicationInterface.h"
#include "wrappers/DomainManagerInterface.h"
#include "PiloCommon.h"
#include "wrappers/PropertySetStatusTable.h"
#include "wrappers/ResourceInterface.h"
#include "TestRegistrar.h"
#include "Utils/CallJudgement.h"
#include "Utils/CommunicationWatch.h"
#include "XMLUtils/PrfValue.h"
#include "XMLUtils/SimpleRefData.h"
#include "XMLUtils/SimpleSeqRefData.h"
#include "XMLUtils/StructRefData.h"
#include "XMLUtils/StructSeqRefData.h"
#include "XMLUtils/XMLUtilsInterface.h"
#include "wf/Utils/ComponentInfo.h"
#include "wrappers/UserParamStatusTable.h"
#include "wf/Utils/ZelUtils.h"
#include "wf/domainprofile/ConfigUtils.h"
#include "wrappers/ConfigValueStatusTable.h"
#include "wf/Utils/StationProfileMount.h"

namespace {

using Codes = ConfigValueStatusTable;
using Ids = std::vector<std::string>;

// The outcome lists of one requirement.
struct Outcomes {
  const char* requirement;
  Ids failed;
  Ids passed;
  // Component IDs as a rule; when the run stops before the components are reached, markAllUntested
  // puts one sentence here instead.
  Ids untested;
  // The calls of the checks that failed, and of those that passed.
  VerdictBasis failedOn;
  VerdictBasis passedOn;
};

// RunTest reads the parameters, testComponents walks the application's components, and
// reportResults turns the collected lists into verdicts and a code. The checks take no component
// as argument: they read componentId, resource, queryElements and overrides, which testComponent
// must have set for the current component first. Each check files its result through judge under a
// fixed index of outcomes.
class VerifyAppComponentProp : public CBaseTest {
 public:
  VerifyAppComponentProp() {
    // Both tables hold codes that RunTest can return. Those of PropertySetStatusTable are compared
    // inside the class and do not leave it.
    ConfigValueStatusTable::family.registerRows();
    UserParamStatusTable::family.registerRows();
  }

  uint32_t RunTest(char* params, CResultsString& results) override {
    ZelUtils::printTestBanner("Start", "95/96/97/98", "1.1.0", "Nov, 2006", results);
    // Bad parameters skip reportResults, so no verdict is reported for a run that asked nothing;
    // the code from readParameters is returned and the closing banner still printed.
    uint32_t status = readParameters(params, results);
    if (status == 0) {
      testComponents(results);
      status = reportResults(results);
    }
    ZelUtils::printTestBanner("End", "95/96/97/98", "1.1.0", "Nov, 2006", results);
    return status;
  }

 private:
  uint32_t readParameters(char* params, CResultsString& results) {
    uint32_t status = getStringParameter(&applicationName, params);
    ZelUtils::checkInputParameter(status, "Failed to get user input application name.", results);
    if (status != 0) return status;
    // Null instead of params goes on where the previous read stopped, so the order of these calls
    // is the order of the parameters, and checkParameterEnd has to come last.
    status = getStringParameter(&invalidPropertyName, nullptr);
    ZelUtils::checkInputParameter(status, "Failed to get user INVALID_CONFIG_PROP_NAME.", results);
    if (status != 0) return status;
    // A blank id would leave AP0098 without anything to ask for, and it stops the whole run:
    // "(ResourceWaveform, Empty Param)" leaves the four requirements untested.
    if ((status = ZelUtils::checkParamNotEmpty(invalidPropertyName, results)) != 0) return status;
    if (!checkParameterEnd(nullptr)) {
      results << CLogMsg::ERR << "Unexpected input parameter.\n" << invalidPropertyName;
      return UserParamStatusTable::kUnexpectedParameters;
    }
    return 0;
  }

  // Returns nothing: a step that fails here marks the requirements untested, and reportResults
  // derives the code from those marks.
  void testComponents(CResultsString& results) {
    DomainManagerInterface domainManager;
    if (domainManager.initializeInterface(results) != 0) {
      results << CLogMsg::ERR << "Can not find the domain manager.\n";
      markAllUntested(" Can not find the domain manager.");
      return;
    }
    if (domainManager.findApplication(applicationName, application, results) != 0) {
      results << CLogMsg::ERR << "Failed to find application with the name:  '" << applicationName
              << "'.\n";
      markAllUntested(" Failed to find application.");
      return;
    }
    std::string sadFile;
    // Declared after domainManager, so it is destroyed first, while the interface handed to its
    // helper still exists. The early returns below leave the unmounting to that destruction.
    StationProfileMount mount;
    std::vector<ComponentInfo> components;
    // The order counts: open needs the path that the first call fills in, and the mount must be in
    // place before the components are looked up. The first failure ends the chain.
    if (ZelUtils::getSADFileFromApplication(application, sadFile, results) != 0 ||
        mount.open(domainManager, sadFile, results) != 0 ||
        ZelUtils::findApplicationComponents(applicationName, components, results) != 0) {
      results << CLogMsg::DBG << "\nZelUtils::findApplicationComponents failed.";
      markAllUntested(" Failed to get component of the application.");
      return;
    }
    XMLUtilsInterface xml;
    // An unread SAD does not end the run. With this text empty, readOverrides returns false for
    // each component, which leaves AP0097 untested while the other requirements are still checked.
    sadText.clear();
    if (xml.readXML(sadFile, sadText, results) != 0)
      results << CLogMsg::WRN << "\nThe SAD " << sadFile
              << " could not be read: the values its componentproperties set are unknown.\n";
    results << CLogMsg::DBG
            << "\n Total number of components :  " << static_cast<unsigned long>(components.size());
    for (std::size_t i = 0; i < components.size(); ++i) testComponent(i, components[i], results);
    // Comes after the loop because testComponent still reads each component's property file by its
    // path.
    mount.close(results);
  }

  // Takes one component from its profile to its four checks. Until the Resource interface is in
  // hand a failure marks the component untested for the four requirements, since no query can be
  // made; after that, a missing piece costs just the requirements that need it. The other
  // components are tested either way.
  void testComponent(std::size_t i, ComponentInfo& component, CResultsString& results) {
    componentId = component.componentId;
    const std::string prfPath = component.getSPDPropertyPathName(results);
    results << CLogMsg::DBG << "\n  component id = " << componentId
            << "\n  prf pathname = " << prfPath << "\n--------------\n";
    if (!component.isSCACompliant(results)) {
      results << CLogMsg::ERR << "\nComponentID:  " << componentId
              << " is not SCA compliant. .  This component is untested";
      markComponentUntested();
      return;
    }
    CORBA::Object_var object;
    component.getComponentObject(object, results);
    // A new Object_var is nil, so a lookup that found nothing shows here, without reading the
    // call's return value.
    if (CORBA::is_nil(object.in())) {
      results << CLogMsg::WRN << "Could not find object for " << componentId << "\n";
      results << CLogMsg::INF << "\nThe Corba object is not available";
      markComponentUntested();
      return;
    }
    if (ZelUtils::initResourceInterface(resource, object, results) != 0) {
      results << CLogMsg::ERR << "Failed to narrow to resource interface.\n";
      markComponentUntested();
      return;
    }
    results << CLogMsg::INF << "\n---------Testing component # "
            << static_cast<unsigned long>(i + 1) << "----------\n"
            << "\n  component id = " << componentId << "\n  prf pathname = " << prfPath;
    if (collectPRFData(prfPath, results) != 0) {
      results << CLogMsg::WRN << "Kivo is unable to collect data from PRF file.\n"
              << "This will prevent testing for "
              << "AP0095"
              << ", "
              << "AP0096"
              << ", "
              << "AP0097"
              << ".\n";
      // Indexes 0 to 2 are AP0095 to AP0097, which take their ids from the PRF. AP0098 needs
      // nothing but the invalid id and the resource, so it runs below in both cases.
      for (int r = 0; r < 3; ++r) outcomes[r].untested.push_back(componentId);
    } else {
      // Without the SAD's values the PRF's would be expected instead, and a component correctly
      // holding an overridden value would fail AP0097. Hence the requirement is left untested when
      // this is false.
      const bool overridesKnown = readOverrides(results);
      results << CLogMsg::INF << "\n---------AP0095 Testing----------\n";
      testZeroLengthQuery(results);
      results << CLogMsg::INF << "\n---------AP0096 Testing----------\n";
      testSubsetIdQuery(results);
      results << CLogMsg::INF << "\n---------AP0097 Testing----------\n";
      if (overridesKnown)
        testSubsetIdValueQuery(results);
      else
        outcomes[2].untested.push_back(componentId);
    }
    results << CLogMsg::INF << "\n---------AP0098 Testing----------\n";
    testInvalidPropertyQuery(results);
  }

  // Fills queryElements for the checks. The caller tests the result against zero alone, so an
  // unreadable file and one without queriable properties have the same effect there.
  uint32_t collectPRFData(const std::string& prfPath, CResultsString& results) {
    XMLUtilsInterface xml;
    if (xml.getQueriableSimpleElements(prfPath, queryElements, results) != 0) {
      results << CLogMsg::WRN << "VerifyAppComponentProp::collectPRFData:  Failed to "
              << "parse the PRF file (" << prfPath << ").\n";
      return PropertySetStatusTable::kQueryPropertiesUnreadable;
    }
    // The checks rely on at least one element: with none, the zero-length query would pass without
    // comparing a PRF id, and testSubsetIdQuery would read queryElements[0] from an empty vector.
    if (queryElements.empty()) {
      results << CLogMsg::WRN << "VerifyAppComponentProp::collectPRFData:  "
              << "no query properties listed in PRF file (" << prfPath << ").\n";
      return 0xB0032;
    }
    return 0;
  }

  // The values this component instance's componentproperties in the SAD give, which replace
  // the PRF's: false when the SAD could not be read.
  bool readOverrides(CResultsString& results) {
    // The overrides belong to one component instance. Left in place, those of the previous
    // component would be expected of this one wherever the two share a property id.
    overrides.clear();
    if (sadText.empty()) return false;
    XMLUtilsInterface xml;
    std::vector<SimpleRefData> simpleRefs;
    std::vector<SimpleSeqRefData> simpleSeqRefs;
    std::vector<StructRefData> structRefs;
    std::vector<StructSeqRefData> structSeqRefs;
    // The same lists pass through both calls, the types first and the values second; a failure of
    // either makes the overrides unknown rather than empty.
    if (xml.getSADCompPropsDataTypes(componentId, 4, sadText, simpleRefs, simpleSeqRefs, structRefs,
                                     structSeqRefs, results) != 0 ||
        xml.getSADCompPropsDataValues(componentId, 4, sadText, simpleRefs, simpleSeqRefs,
                                      structRefs, structSeqRefs, results) != 0) {
      results << CLogMsg::WRN << "\nThe componentproperties of " << componentId
              << " could not be read from the SAD.\n";
      return false;
    }
    // A simple's value is stored as a list of one, so wantedValue can handle both kinds alike: a
    // value of 7 becomes {"7"}, a sequence keeps its list as it is.
    for (const SimpleRefData& reference : simpleRefs) overrides[reference.id] = {reference.value};
    for (const SimpleSeqRefData& reference : simpleSeqRefs)
      overrides[reference.id] = reference.values;
    return true;
  }

  // The value the component should hold, as the element's type: its instance's SAD value, else
  // the PRF's; false when there is none to read.
  bool wantedValue(const SimpleElement& element, CORBA::Any& value) const {
    // An id present in overrides wins even if its list is empty; the PRF is used just for ids the
    // SAD does not mention. With 5 in the PRF and 7 in the SAD, texts is {"7"} and the 7 is
    // converted to the element's type.
    const auto found = overrides.find(element.id);
    const std::vector<std::string>& texts =
        found != overrides.end() ? found->second : element.values;
    if (element.isSequence) return PrfValue::toSequenceAny(element.type, texts, value);
    // The emptiness test must stand first, since texts[0] does not exist in an empty list.
    return !texts.empty() && PrfValue::toAny(element.type, texts[0], value);
  }

  // A check that met a call the radio left unanswered judged nothing.
  void judge(Outcomes& outcome, bool passed, const CommunicationWatch& watch) {
    // Each call adds the component to exactly one list. A pass is accepted before the watch is
    // asked, so an unanswered call matters just to a check that did not pass. The untested branch
    // records no calls, as there is no verdict to rest on them.
    if (passed) {
      outcome.passed.push_back(componentId);
      outcome.passedOn.add(watch.calls());
    } else if (watch.unanswered()) {
      outcome.untested.push_back(componentId);
    } else {
      outcome.failed.push_back(componentId);
      outcome.failedOn.add(watch.calls());
    }
  }

  // A query left unanswered judged nothing; one the component refused failed.
  static const char* untestedOrRefused(const CommunicationWatch& watch) {
    return watch.unanswered() ? "untested." : "refused.";
  }

  // Element `index` of the result, by id; -1 when none.
  static int findId(const CF::Properties& properties, const std::string& id) {
    return ConfigUtils::findPropertyIndex(properties, id);
  }

  void testZeroLengthQuery(CResultsString& results) {
    // Made anew in each check ahead of its query, because judge takes from it both the calls and
    // whether one went unanswered.
    const CommunicationWatch watch;
    results << CLogMsg::INF << "Calling query with a zero length sequence. ID = " << componentId
            << "\n";
    // A default sequence has length zero, which is the request itself. query writes its answer
    // into the same sequence.
    CF::Properties all;
    if (resource.query(all, results) != 0) {
      results << CLogMsg::ERR << "Query with a zero length property sequence failed.";
      results << CLogMsg::ERR << " ID = " << componentId << "\n";
      // A refusal the component answered is its failure; silence judges nothing.
      judge(outcomes[0], false, watch);
      return;
    }
    // Looks for each PRF id in the answer, not the reverse, so a property answered beyond the
    // PRF's does not fail this check. The first missing id ends it, and the return keeps the
    // component from being judged twice.
    for (const auto& element : queryElements) {
      if (findId(all, element.id) >= 0) {
        results << CLogMsg::DBG << "\nPRF property " << element.id << " matches queryProperty "
                << element.id << "\n";
        continue;
      }
      // The length is unsigned: for an empty answer, length() - 1 would wrap round to a huge
      // index.
      const std::string last = all.length() > 0 ? all[all.length() - 1].id.in() : "";
      results << CLogMsg::ERR << "AP00 95: PRF Property " << element.id
              << " not found in query results.\n";
      results << CLogMsg::ERR << "AP00 95: PRF Property does" << element.id
              << " not match in query results " << last << "\n";
      judge(outcomes[0], false, watch);
      return;
    }
    // A component holds each property once: one answered twice is a wrong answer.
    for (CORBA::ULong k = 0; k < all.length(); ++k) {
      // findId gives a single index for a repeated id, so one of its entries must differ from its
      // own position. If A, B, A is answered and the first A is found, the results are 0, 1, 0,
      // and k = 2 is the repeat.
      if (findId(all, all[k].id.in()) == static_cast<int>(k)) continue;
      results << CLogMsg::ERR << "AP0095: the query answered property " << all[k].id.in()
              << " more than once.\n";
      judge(outcomes[0], false, watch);
      return;
    }
    judge(outcomes[0], true, watch);
  }

  void testSubsetIdQuery(CResultsString& results) {
    const CommunicationWatch watch;
    results << CLogMsg::INF << "AP0096:Calling query with subset of the id/value from PRF file.";
    results << CLogMsg::INF << " ID = " << componentId << "\n";
    CF::Properties subset;
    // Two ids when there are more than two, otherwise one, so the request stays smaller than the
    // whole set wherever it can: 5 elements give 2, 2 give 1. A single element is asked for by
    // itself. The caller has ensured there is at least one.
    subset.length(queryElements.size() > 2 ? 2 : 1);
    for (CORBA::ULong k = 0; k < subset.length(); ++k) {
      subset[k].id = queryElements[k].id.c_str();
      results << CLogMsg::DBG << "\nAP0096:  Saved property ID:  " << queryElements[k].id << "\n";
    }
    // Judged on this query alone: what the query with no ids leaves out is AP0095's.
    const CF::Properties saved = subset;
    // The answer overwrites subset, so from here on saved is the record of what was asked.
    if (resource.query(subset, results) != 0) {
      results << CLogMsg::ERR << "AP0096:  Query with a subset of id/value "
              << untestedOrRefused(watch);
      results << CLogMsg::ERR << " ID = " << componentId << "\n";
      judge(outcomes[1], false, watch);
      return;
    }
    // Every id asked for must come back, and nothing else.
    bool passed = subset.length() == saved.length();
    for (CORBA::ULong k = 0; k < subset.length(); ++k) {
      if (findId(saved, subset[k].id.in()) >= 0) {
        results << CLogMsg::INF << "\nAP0096 :  Original property id:  " << subset[k].id.in()
                << " match return queryProperty " << subset[k].id.in() << "\n";
        continue;
      }
      results << CLogMsg::ERR << "AP00 96: Query property ID: " << subset[k].id.in()
              << " does NOT FOUND in the original query.\n";
      passed = false;
    }
    // The reverse direction is needed as well: if A and B are asked and A comes back twice, the
    // length is right and both entries are among the saved ids, and just this loop notices that B
    // is missing.
    for (CORBA::ULong k = 0; k < saved.length(); ++k)
      if (findId(subset, saved[k].id.in()) < 0) passed = false;
    judge(outcomes[1], passed, watch);
  }

  // The value wanted read as the property's type. An element without a value is not judged, nor is
  // a readonly one: it reports the component's state, which its PRF value only starts.
  void testSubsetIdValueQuery(CResultsString& results) {
    const CommunicationWatch watch;
    results << CLogMsg::DBG
            << "AP0097:  Query Size:  " << static_cast<unsigned long>(queryElements.size()) << "\n";
    CF::Properties request;
    std::vector<CORBA::Any> expected;
    for (const auto& element : queryElements) {
      CORBA::Any value;
      // wantedValue stands last because it does the conversion and fills value. An element passed
      // over here enters neither request nor expected.
      if (element.mode == "readonly" || element.values.empty() || !wantedValue(element, value))
        continue;
      // request and expected grow together, so index k means the same property in both, and in the
      // copy asked below.
      const CORBA::ULong k = request.length();
      request.length(k + 1);
      request[k].id = element.id.c_str();
      request[k].value = value;
      expected.push_back(value);
      PiloCommon::instance()->printProperties(request, results);
    }
    // Sent as it is, an empty request would be the zero-length query for everything, which is
    // AP0095's, so there is nothing to judge here.
    if (request.length() == 0) {
      outcomes[2].untested.push_back(componentId);
      return;
    }
    // Copied before the call because query replaces request with the answer, whose order and
    // length may differ from what was sent.
    const CF::Properties asked = request;
    const uint32_t code = resource.query(request, results);
    if (code != 0) {
      results << CLogMsg::INF << "AP0097:  Failed to query from Resource Interface (" << code
              << ")\n";
      results << CLogMsg::INF << "AP0097:  Query with a subset of id/value "
              << untestedOrRefused(watch);
      results << CLogMsg::ERR << " ID = " << componentId << "\n";
      judge(outcomes[2], false, watch);
      return;
    }
    results << CLogMsg::DBG << "AP0097:  Query with a subset of id/value passed.\n";
    results << CLogMsg::DBG << " ID passes = " << componentId << "\n";
    // The ids asked are distinct: an answer of more entries holds one not asked for, or one twice,
    // which a query of some ids must not (AP0096's, whatever the values).
    if (request.length() != asked.length()) {
      results << CLogMsg::ERR << "AP0096: the query of " << asked.length()
              << " properties with their values answered " << request.length() << ".\n";
      // Does not return: the values are still judged for AP0097. The component may already be in
      // AP0096's passed list from the query of ids; that does no harm to the verdict, as
      // reportResults looks at the failed list first.
      judge(outcomes[1], false, watch);
    }
    bool passed = true;
    // Goes by the ids asked and finds each in the answer, so the order of the answer does not
    // matter. It continues after a mismatch, so that the log names each property that differs,
    // while the component is judged once at the end.
    for (CORBA::ULong k = 0; k < asked.length(); ++k) {
      const int at = findId(request, asked[k].id.in());
      // The test of at comes first, since -1 must not be used as an index into the answer.
      if (at >= 0 &&
          ConfigUtils::sameValue(asked[k].id.in(), expected[k], request[at].value, results)) {
        results << CLogMsg::INF << "\nAP0097:  PRF property " << asked[k].id.in()
                << " match queryProperty " << asked[k].id.in() << "\n";
        continue;
      }
      if (at < 0)
        results << CLogMsg::ERR << "PRF Property " << asked[k].id.in()
                << " not found in query results.\n";
      else
        results << CLogMsg::ERR << "Query answered PRF Property " << asked[k].id.in()
                << " with a value other than the one its SAD or PRF gives.\n";
      results << CLogMsg::ERR << " The ID = " << componentId << "\n";
      passed = false;
    }
    judge(outcomes[2], passed, watch);
  }

  // Here the refusal is the expected result. A query that succeeds, or fails with another code,
  // leaves raised false and does not pass.
  void testInvalidPropertyQuery(CResultsString& results) {
    const CommunicationWatch watch;
    results << CLogMsg::INF << "Calling query with the invalid property:  " << invalidPropertyName
            << "\n";
    results << CLogMsg::INF << " and component ID = " << componentId << "\n";
    CF::Properties invalid;
    invalid.length(1);
    // The cast makes the string member take a copy. Assigning a plain char* would hand over
    // ownership, and the buffer, needed again for the next component, would be released together
    // with this sequence.
    invalid[0].id = static_cast<const char*>(invalidPropertyName);
    CF::Properties unknown;
    // The ids the exception carries arrive in unknown, apart from the request. They are looked at
    // just when the exception was raised.
    const bool raised =
        resource.query(invalid, unknown, results) == PropertySetStatusTable::kUnknownProperties;
    if (raised)
      results << CLogMsg::INF << "UnknownProperties exception expected."
              << "\n";
    // A refusal that names another id refuses another query, not the one asked.
    const bool namesAsked =
        raised && PropertySetInterface::namesRefused(unknown, {invalidPropertyName},
                                                     "UnknownProperties", results);
    judge(outcomes[3], namesAsked, watch);
  }

  // The note is joined straight onto the requirement, which is why callers begin it with a space:
  // "AP0095 Failed to find application."
  void markAllUntested(const std::string& note) {
    for (auto& outcome : outcomes) outcome.untested.push_back(outcome.requirement + note);
  }
  void markComponentUntested() {
    for (auto& outcome : outcomes) outcome.untested.push_back(componentId);
  }

  // Settles each requirement over the components together, then derives one code for the run.
  uint32_t reportResults(CResultsString& results) {
    results << CLogMsg::INF << "\n\n"
            << "****************************************\n"
            << "***            Test Result           ***\n"
            << "****************************************\n";
    bool failed = false;
    bool untested = false;
    for (const auto& outcome : outcomes) {
      const std::string number = std::string(outcome.requirement);
      // One failed component fails the requirement, whatever the others did. Otherwise one
      // untested component is enough to withhold the pass: two passed and one untested count as
      // untested.
      if (!outcome.failed.empty()) {
        failed = true;
        CallJudgement::report(results, outcome.requirement,
                              CallJudgement::Verdict::Failed.restsOn(outcome.failedOn));
      } else if (!outcome.untested.empty() || outcome.passed.empty()) {
        // Also reached when the passed list is empty, as for an application without components:
        // nothing was checked, so no pass is claimed. No verdict is reported here, just the flag
        // for the return code.
        untested = true;
      } else {
        CallJudgement::report(results, outcome.requirement,
                              CallJudgement::Verdict::Passed.restsOn(outcome.passedOn));
      }
      // The lists are printed whatever the verdict was, so a failed requirement still shows which
      // components passed or went untested.
      const std::pair<const char*, const Ids*> lists[] = {
          {" failed component IDs:  ", &outcome.failed},
          {" untested component IDs:  ", &outcome.untested},
          {" passed component IDs:  ", &outcome.passed}};
      for (const auto& list : lists) {
        if (list.second->empty()) continue;
        results << CLogMsg::INF << number << list.first;
        for (const auto& entry : *list.second) results << CLogMsg::INF << "\n    " << entry;
        results << CLogMsg::INF << "\n";
      }
      results << CLogMsg::INF << "\n";
    }
    // A failure outranks a gap: AP0095 failed and AP0097 untested return the failed code. Zero
    // means that the four requirements passed.
    if (failed) return Codes::kQueryRequirementFailed;
    return untested ? Codes::kQueryRequirementUntested : 0;
  }

  ApplicationInterface application;
  // Bound again for each component before its checks; the queries go to whichever component was
  // bound last.
  ResourceInterface resource;
  char* applicationName = nullptr;
  char* invalidPropertyName = nullptr;
  std::vector<SimpleElement> queryElements;
  std::string componentId;
  // Read once per run and shared by the components; readOverrides picks out the part of the
  // current one by its componentId.
  std::string sadText;
  // Property id to value texts, for the current component alone.
  std::map<std::string, std::vector<std::string>> overrides;
  // The order is fixed: the checks address their requirement by index, and a missing PRF marks the
  // first three.
  Outcomes outcomes[4] = {{"AP0095", {}, {}, {}, {}, {}},
                          {"AP0096", {}, {}, {}, {}, {}},
                          {"AP0097", {}, {}, {}, {}, {}},
                          {"AP0098", {}, {}, {}, {}, {}}};
};

// The ids are those of outcomes, in the same order. The object is constructed during static
// initialization, so nothing has to call it.
const TestRegistrar<VerifyAppComponentProp> reg("QueryTest",
                                                {"AP0095", "AP0096", "AP0097", "AP0098"});

}  // namespace
