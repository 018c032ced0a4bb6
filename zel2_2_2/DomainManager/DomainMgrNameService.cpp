// Finds the radio's domain manager in the naming service under the unit's context and the name
// the operator gives, and checks the binding: a first component without kind, the DMD's domain
// name, and a naming tree that lists completely. The tree is listed by resolving each context on
// its own, so the domain's context resolved alone must be the one the DomainManager's name was
// found through; when it is not, the naming service's resolve is at fault and the DomainManager's
// naming is not judged from the tree. A tree whose listing leaves out a name the station resolved
// lists incompletely. The name it sets is the one every later DomainManager test
// resolves, so a test set runs it first.
#include "Core.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "wrappers/NamingServiceStatusTable.h"
#include "DomainManager/TestDomainManager.h"
#include "CoreStatusCodes.h"
#include "TestRegistrar.h"
#include "Utils/CommunicationWatch.h"
#include "Utils/NamingPathHelper.h"
#include "Utils/ResultsPrintUtils.h"
#include "Utils/TestTrace.h"

namespace {

using Codes = DomainManagerStatusTable;

class DomainMgrNameService : public TestDomainManager {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    std::string domainManagerName;
    if (getStringParameter(domainManagerName, params) != 0) {
      LogErrorMessage(kCoreMissingParameter, results);
      return kCoreMissingParameter;
    }
    if (!checkParameterEnd(nullptr)) {
      LogErrorMessage(kCoreTooManyParameters, results);
      return kCoreTooManyParameters;
    }
    return domainMgrNameService(domainManagerName, results);
  }

  uint32_t domainMgrNameService(const std::string& domainManagerName, CResultsString& results) {
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    results << CLogMsg::DBG << "Enter DomainMgrNameService::domainMgrNameService.\n";
    const CommunicationWatch resolve;
    status = domainManager.buildNamingContext(OrbContext(), domainManagerName);
    std::string refusal;
    if (status != 0 && resolve.unanswered()) {
      // The naming service did not answer: the binding is neither there nor missing.
      results << CLogMsg::ERR << "The naming service could not be reached; nothing is judged.\n";
    } else if (status != 0 &&
               foundComponentByComponent(domainManagerName, resolve, refusal, results)) {
      // The DomainManager is bound where it must be: only the naming service's resolve is judged.
    } else if (status != 0) {
      for (const char* requirement : {"OE0007", "OE0215", "OE0720", "OE0745", "OE0746"})
        CallJudgement::report(results, requirement,
                              CallJudgement::Verdict::Failed.restsOn(resolve));
      // The operator's name is in question only when the naming service said nothing is bound
      // under it, or something other than a DomainManager.
      if (refusal.empty())
        results << CLogMsg::ERR << "Could not find a DomainManager with the name "
                << domainManagerName
                << " in the naming context.  Check the name and try again.\n";
      else
        results << CLogMsg::ERR << "Could not find a DomainManager with the name "
                << domainManagerName << " in the naming context: " << refusal << ".\n";
    } else {
      resolved_ = resolve.calls();
      for (const char* requirement : {"OE0215", "OE0746"})
        CallJudgement::report(results, requirement,
                              CallJudgement::Verdict::Passed.restsOn(resolved_));
      checkBinding(domainManagerName, results);
    }
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    results << CLogMsg::DBG << "Exit DomainMgrNameService::domainMgrNameService.\n";
    return status;
  }

 private:
  // True when the DomainManager's name, resolved one component at a time from the root, reaches
  // the DomainManager the whole name did not: the binding is where it must be and the naming
  // service's resolve of the whole name is at fault, or the look went unanswered and nothing is
  // judged. False when the look finds no DomainManager either; refusal then says how the naming
  // service refused the look, and stays empty when it found nothing or no DomainManager bound.
  bool foundComponentByComponent(const std::string& domainManagerName,
                                 const CommunicationWatch& resolve, std::string& refusal,
                                 CResultsString& results) {
    CosNaming::Name name;
    NamingPathHelper(OrbContext() + "/" + domainManagerName).getName(name);
    if (name.length() < 2) return false;
    CF::DomainManager_var found;
    const CommunicationWatch look;
    CosNaming::NamingContext_var context;
    CosNaming::Name one;
    one.length(1);
    try {
      one[0] = name[0];
      CORBA::Object_var object = NameServiceResolve(one);
      for (CORBA::ULong i = 1; i < name.length(); ++i) {
        context = CosNaming::NamingContext::_narrow(object.in());
        if (CORBA::is_nil(context)) return false;
        one[0] = name[i];
        object = context->resolve(one);
      }
      found = CF::DomainManager::_narrow(object.in());
    } catch (const CosNaming::NamingContext::NotFound&) {
      CommunicationWatch::noteRaised();
      // The name is in question unless the context's own list shows it bound.
      if (one[0].id.in() == std::string(name[name.length() - 1].id.in()) &&
          listedIn(context.in(), one[0]))
        refusal = std::string("its context's list shows ") + one[0].id.in() +
                  " bound, yet the naming service's resolve of it raised NotFound";
    } catch (const CORBA::Exception& e) {
      CommunicationWatch::noteRaised();
      refusal = std::string("the naming service answered the look for it with ") + e._name();
    }
    if (look.unanswered()) {
      results << CLogMsg::ERR << "resolve of " << name << " answered no DomainManager, and the "
              << "naming service left the look for it one component at a time unanswered; "
              << "nothing is judged.\n";
      status = kCoreSystemException;
      return true;
    }
    if (CORBA::is_nil(found)) return false;
    // The whole name's resolve is judged by the look that found the DomainManager without it.
    CallJudgement::report(results, "OE0746",
                          CallJudgement::Verdict::Failed.restsOn(resolve).restsOn(look));
    results << CLogMsg::ERR << "resolve of " << name << " answered no DomainManager, yet "
            << "resolving each of its components in the context the one before it names found "
            << "the DomainManager: it is bound there, and the naming service's resolve of the "
            << "whole name is at fault. The DomainManager's naming is not judged.\n";
    status = NamingServiceStatusTable::kResolvedOtherObject;
    return true;
  }

  // Whether the context's list names the component; false when it cannot be had.
  static bool listedIn(CosNaming::NamingContext_ptr context,
                       const CosNaming::NameComponent& component) {
    if (CORBA::is_nil(context)) return false;
    try {
      CosNaming::BindingList_var bindings;
      CosNaming::BindingIterator_var iterator;
      context->list(1000, bindings.out(), iterator.out());
      if (!CORBA::is_nil(iterator)) iterator->destroy();
      for (CORBA::ULong b = 0; b < bindings->length(); ++b) {
        const CosNaming::Name& listed = bindings[b].binding_name;
        if (listed.length() == 1 && std::string(listed[0].id.in()) == component.id.in() &&
            std::string(listed[0].kind.in()) == component.kind.in())
          return true;
      }
    } catch (const CORBA::Exception&) {
      CommunicationWatch::noteRaised();
    }
    return false;
  }

  // The resolved binding's first component, its name against the DMD, then the whole tree.
  void checkBinding(const std::string& domainManagerName, CResultsString& results) {
    const std::string kind = domainManager.getNamingContextKind();
    results << CLogMsg::INF << "Domain Manager's Naming Context Id is \""
            << domainManager.getNamingContextId() << "\", kind is \"" << kind << "\"\n";
    if (!kind.empty()) {
      for (const char* requirement : {"OE0007", "OE0720", "OE0745"})
        CallJudgement::report(results, requirement,
                              CallJudgement::Verdict::Failed.restsOn(resolved_));
      results << CLogMsg::ERR << "Name component kind is not null. It is " << kind << "\n";
      status = Codes::kNameComponentWithKind;
      return;
    }
    CallJudgement::report(results, "OE0720", CallJudgement::Verdict::Passed.restsOn(resolved_));
    results << CLogMsg::INF << "Extracting domain Name From DMD file.\n";
    std::string domainName;
    // The name bound against the DMD's, read through the domain's FileManager.
    const CommunicationWatch dmdReading;
    status = domainManager.findDomainNameInXML(domainName, results);
    VerdictBasis named = resolved_;
    named.add(dmdReading.calls().without("close"));
    if (status != 0) {
      // Core reports OE0745 and OE0007 UNTESTED: the DMD that would decide them was not read.
      results << CLogMsg::ERR << "Unable to extract domain Name From DMD file.\n";
      return;
    }
    results << CLogMsg::INF << "Obtained Domain Name \"" << domainName << "\" From DMD file.\n";
    results << CLogMsg::DBG << "Comparing \"" << domainManagerName << "\" to \"" << domainName
            << "\".\n";
    if (domainManagerName != domainName) {
      results << CLogMsg::DBG << "\"" << domainManagerName << "\" is not equal to \"" << domainName
              << "\"\n";
      CallJudgement::report(results, "OE0745", CallJudgement::Verdict::Failed.restsOn(named));
      status = Codes::kNamingIdNotDmdName;
      return;
    }
    CallJudgement::report(results, "OE0745", CallJudgement::Verdict::Passed.restsOn(named));
    if ((status = domainContextResolvedAlone(domainManagerName, results)) != 0) return;
    const CommunicationWatch listing;
    status = domainManager.dumpNamingService(results);
    // A naming service that stopped answering while listed is no tree found wrong, nor right. A
    // bound object that left the ORB's narrowing unanswered is passed over with a line of its own:
    // the listing shows it bound as no context.
    if (status != 0 && listing.unanswered()) return;
    // The tree is judged by what the naming service listed and resolved; the ORB's narrowing of
    // each binding only tells where to descend, and a binding it could not narrow is passed over
    // with a line of its own.
    reportPrimary(results, "OE0007", status, listing.calls().without("_is_a"));
  }

  // 0 when the DomainManager's context, resolved alone, resolves the DomainManager's own name to
  // the DomainManager found through the whole name; else, after a line naming what the resolve
  // answered, the code of a resolve that answered another object, or of a look left unanswered.
  uint32_t domainContextResolvedAlone(const std::string& domainManagerName,
                                      CResultsString& results) {
    CosNaming::Name context;
    NamingPathHelper(OrbContext() + "/" + domainManagerName).getName(context);
    if (context.length() < 2) return 0;
    CosNaming::Name own;
    own.length(1);
    own[0] = context[context.length() - 1];
    context.length(context.length() - 1);
    CF::DomainManager_var found = domainManager.getDomainManager();
    // What the resolve of the context alone answered, when it is not that context.
    std::string answer;
    bool contextAnswered = false;
    const CommunicationWatch look;
    try {
      CORBA::Object_var answered = NameServiceResolve(context);
      contextAnswered = true;
      CosNaming::NamingContext_var named = CosNaming::NamingContext::_narrow(answered.in());
      if (CORBA::is_nil(named)) {
        answer = "answered an object that is no naming context";
      } else {
        CORBA::Object_var held = named->resolve(own);
        if (CORBA::is_nil(held) || !held->_is_equivalent(found.in()))
          answer =
              "answered a context in which the DomainManager's name resolves to another object";
      }
    } catch (const CORBA::Exception& e) {
      CommunicationWatch::noteRaised();
      answer = contextAnswered
                   ? "answered a context in which resolve of the DomainManager's name raised "
                   : "raised ";
      answer += e._name();
    }
    if (look.unanswered()) {
      results << CLogMsg::ERR << "The naming service left the look into " << context
              << " unanswered; OE0007 is not judged.\n";
      return kCoreSystemException;
    }
    if (answer.empty()) return 0;
    results << CLogMsg::ERR << "resolve of " << context << " " << answer << ", yet resolve of "
            << context << own << " answered the DomainManager: it is not the context bound "
            << "there, and the naming tree listed through it says nothing of the DomainManager's "
            << "naming. OE0007 is not judged.\n";
    return NamingServiceStatusTable::kResolvedOtherObject;
  }

  // The resolve of the DomainManager's name the binding's checks judge.
  VerdictBasis resolved_;
};

const TestRegistrar<DomainMgrNameService> reg("DomainManager Naming Service Register",
                                              {"OE0007", "OE0215", "OE0720", "OE0745", "OE0746"});

}  // namespace
