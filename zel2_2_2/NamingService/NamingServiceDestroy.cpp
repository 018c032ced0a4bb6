// destroy of the naming service's root context: every binding is unbound, the root destroyed, and
// the destroyed root must no longer take requests. Destructive: it runs only when enabled. A root
// that still holds bindings is right to refuse destroy: an unbind that was refused, or that
// returned and left its name, is then the one that failed.
#include <optional>
#include <set>
#include <string>

#include "Core.h"
#include "CoreStatusCodes.h"
#include "NamingService/NamingServiceBase.h"
#include "wrappers/NamingServiceStatusTable.h"
#include "TestRegistrar.h"
#include "Utils/ExceptionLadder.h"
#include "Utils/NamingPathHelper.h"
#include "Utils/RequirementVerdict.h"
#include "Utils/ResultsPrintUtils.h"
#include "wf/Utils/ObjectExistence.h"

namespace {

using Codes = NamingServiceStatusTable;

// Bindings asked for in one call of the walk, and the most calls of a context's iterator: a
// context of more bindings than these is one the walk gives up on.
constexpr CORBA::ULong kBindingsPerCall = 100;
constexpr int kMostIteratorCalls = 100;

class NamingServiceDestroy : public NamingServiceBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    const Trace trace(nullptr, __FILE__, __LINE__, results);
    bool destroyNamingService = false;
    if (const uint32_t missing = getBoolParameter(destroyNamingService, params)) {
      results << CLogMsg::ERR << "Error retrieving the DestroyNamingService parameter.\n";
      return missing;
    }
    if (!checkParameterEnd(nullptr)) {
      LogErrorMessage(kCoreTooManyParameters, results);
      return kCoreTooManyParameters;
    }
    return namingServiceDestroy(destroyNamingService, results);
  }

  uint32_t namingServiceDestroy(bool destroyNamingService, CResultsString& results) {
    const Trace trace(nullptr, __FILE__, __LINE__, results);
    if (!destroyNamingService) {
      status = Codes::kDestroyNotEnabled;
      LogErrorMessage(status, results);
      return status;
    }
    results << CLogMsg::ERR << "Every binding of the naming service is about to be unbound and "
            << "its root context destroyed. The radio's naming service must be restarted, and "
            << "the station's ORB started again, before other tests can use it.\n";
    CosNaming::NamingContext_var root = NamingContext();
    verdict_ = RequirementVerdict();
    listRepeated_ = false;
    listedObjectAsContext_ = false;
    unbindRefused_ = false;
    unboundAtRoot_.clear();
    unbindAll(root, CosNaming::Name());
    if (listRepeated_) {
      // The list's own fault: the walk went on past the repeat, so destroy is still judged.
      verdict_.failed();
      status = Codes::kListFailed;
    }
    if (listedObjectAsContext_) {
      // The list's own fault too: the walk unbound the object as what it is.
      verdict_.failed();
      if (status == 0) status = Codes::kListedObjectAsContext;
    }
    if (unbindRefused_) {
      results << CLogMsg::ERR << "unbind of " << refusedName_ << " raised " << refusedRaised_
              << ": the root context could not be emptied.\n";
      verdict_.failed();
      status = Codes::kUnbindFailed;
    }

    results << CLogMsg::INF << "Testing the NamingService destroy function.\n";
    try {
      NameServiceDestroy();
    } catch (const CosNaming::NamingContext::NotEmpty&) {
      if (const std::optional<uint32_t> left = bindingsLeft(root, results)) return *left;
      results << CLogMsg::ERR << "Destroy returned the NotEmpty exception from the NamingService.\n"
              << "List is used to unbind the Naming Service entries.\n"
              << "If list is not supported, manually unbind all entries.\n"
              << "If list is supported, then there is an issue with the Naming Service.\n";
      return destroyFailed(true, results);
    } catch (const CORBA::SystemException& e) {
      return destroyFailed(!isCommunicationFailure(e), results);
    } catch (...) {
      return destroyFailed(true, results);
    }
    probeDestroyedRoot(results);
    verdict_.report(results, "OE0746");
    return status;
  }

 private:
  uint32_t destroyFailed(bool answered, CResultsString& results) {
    // A naming service that no longer answers has not refused: no verdict.
    if (answered)
      verdict_.failed();
    else
      verdict_.unanswered();
    verdict_.report(results, "OE0746");
    status = Codes::kDestroyFailed;
    return status;
  }

  // destroy raised NotEmpty. When the root still holds bindings that was the answer to give: the
  // run ends with the verdict of the unbinds that left them, or none for names bound after the
  // walk listed the root. Nothing when the root holds none or cannot be listed: destroy is judged.
  std::optional<uint32_t> bindingsLeft(CosNaming::NamingContext_var& root,
                                       CResultsString& results) {
    if (unbindRefused_) {
      results << CLogMsg::INF << "Destroy raised NotEmpty for what the refused unbind left bound.\n";
      verdict_.report(results, "OE0746");
      return status;
    }
    CosNaming::BindingList left;
    CResultsString lines;
    if (!listAll(root, left, lines)) return std::nullopt;
    if (left.length() == 0) return unlistedContext(results);
    bool unbindFailed = false;
    for (CORBA::ULong i = 0; i < left.length(); ++i) {
      const CosNaming::Name& name = left[i].binding_name;
      if (unboundAtRoot_.count(textOf(name)) == 0) {
        results << CLogMsg::WRN << "Destroy raised NotEmpty while the root context holds " << name
                << ", bound after its bindings were listed.\n";
        continue;
      }
      results << CLogMsg::ERR << "unbind of " << name << " returned, yet the root context still "
              << "lists " << name << ".\n";
      unbindFailed = true;
    }
    if (unbindFailed) {
      verdict_.failed();
      status = Codes::kUnbindLeftBound;
    } else {
      // Names another client bound meanwhile: destroy was right, and nothing was shown of it.
      verdict_.unanswered();
      status = Codes::kUnbindAllFailed;
    }
    verdict_.report(results, "OE0746");
    return status;
  }

  // destroy raised NotEmpty and the root lists nothing. The context the station found the
  // DomainManager in is looked up at the root: when it still resolves there, the list left it out
  // and destroy was right; the list's fault ends the run. Nothing when it does not resolve:
  // destroy is judged.
  std::optional<uint32_t> unlistedContext(CResultsString& results) {
    CosNaming::Name context;
    NamingPathHelper(OrbContext()).getName(context);
    if (context.length() == 0) return std::nullopt;
    context.length(1);
    try {
      CORBA::Object_var held = NameServiceResolve(context);
      if (CORBA::is_nil(held)) return std::nullopt;
    } catch (const CORBA::Exception&) {
      return std::nullopt;
    }
    results << CLogMsg::ERR << "Destroy raised NotEmpty while the root context's list showed no "
            << "binding, yet " << context << ", the context the DomainManager was found in, "
            << "still resolves at the root: the list left it out, so it was never unbound, and "
            << "destroy was right to refuse.\n";
    verdict_.failed();
    status = Codes::kListLeftOutBinding;
    verdict_.report(results, "OE0746");
    return status;
  }

  // The destroyed root is asked to bind a new context: only a root that is gone passes.
  void probeDestroyedRoot(CResultsString& results) {
    CosNaming::NamingContext_var created;
    try {
      NameServiceBindNewContext(nameOf("DestroyNamingService"), created.out());
    } catch (const CORBA::SystemException& e) {
      results << CLogMsg::INF << e;
      if (CORBA::OBJECT_NOT_EXIST::_downcast(&e) || CORBA::TRANSIENT::_downcast(&e)) {
        // Either also comes from a live context that will not take the call: the root itself is
        // asked whether it exists.
        const CosNaming::NamingContext_var root = NamingContext();
        if (ObjectExistence::ask(root.in(), results) == ObjectExistence::Existence::Exists) {
          results << CLogMsg::ERR << "The destroyed root context refused bind_new_context, yet "
                  << "it still exists.\n";
          verdict_.failed();
          status = Codes::kUsableAfterDestroy;
          return;
        }
        verdict_.passed();
        results << CLogMsg::DBG << "Naming Service is no longer valid.\n";
        return;
      }
      if (isCommunicationFailure(e)) {
        status = kCoreSystemException;
        return;
      }
      stillAnswers(results);
      return;
    } catch (...) {
      // A CosNaming exception is an answer of a context that is still there.
      stillAnswers(results);
      return;
    }
    results << CLogMsg::ERR << "The Naming Service is usable after it was destroyed.\n";
    verdict_.failed();
    status = Codes::kUsableAfterDestroy;
    // What the probe made goes again.
    try {
      NameServiceUnbind(nameOf("DestroyNamingService"));
      if (!CORBA::is_nil(created)) created->destroy();
    } catch (const CORBA::Exception&) {
    }
  }

  void stillAnswers(CResultsString& results) {
    verdict_.failed();
    results << CLogMsg::WRN << "The exception thrown was not CORBA TRANSIENT or OBJECT_NOT_EXIST.\n"
            << "This implies that the Naming Service may not have been cleanly removed from the "
               "system.\n"
            << "A careful examination of the exception and why this particular one was thrown "
               "may be prudent.\n";
    status = Codes::kUsableAfterDestroy;
  }

  // Unbinds every binding under the context, a context after its contents, and the context's own
  // name last. A binding that cannot be unbound ends the walk of its context with a warning; a
  // root left holding it then refuses the destroy.
  void unbindAll(CosNaming::NamingContext_var& context, const CosNaming::Name& fullName) {
    // Its lines reach the log as they complete.
    CResultsString lines;
    const Trace trace(nullptr, __FILE__, __LINE__, lines);
    CosNaming::BindingList bindings;
    if (!listAll(context, bindings, lines)) return;
    std::set<std::string> listed;
    try {
      for (CORBA::ULong i = 0; i < bindings.length(); ++i) {
        const CosNaming::Binding& binding = bindings[i];
        if (!listed.insert(textOf(binding.binding_name)).second) {
          CosNaming::Name repeated = fullName;
          for (CORBA::ULong c = 0; c < binding.binding_name.length(); ++c)
            repeated = followedBy(repeated, binding.binding_name[c]);
          lines << CLogMsg::ERR << "The NamingService listed the binding " << repeated
                << " twice.\n";
          listRepeated_ = true;
          continue;
        }
        for (CORBA::ULong c = 0; c < binding.binding_name.length(); ++c) {
          const CosNaming::Name name = followedBy(fullName, binding.binding_name[c]);
          CosNaming::NamingContext_var inner;
          // The list tells a context from an object: no bound object is called. A binding listed
          // as an object may still hold a context, which the walk then unbinds whole.
          if (binding.binding_type == CosNaming::ncontext) inner = contextAt(name, lines);
          if (!CORBA::is_nil(inner)) {
            unbindAll(inner, name);
          } else {
            lines << CLogMsg::DBG << "Unbinding " << name << " from the NamingService.\n";
            unbind(name);
          }
        }
      }
      if (fullName.length() != 0) {
        lines << CLogMsg::DBG << "Unbinding " << fullName << " from the NamingService.\n";
        unbind(fullName);
      }
    } catch (const CORBA::Exception& e) {
      // The naming service's answer, unless it said nothing.
      const CORBA::SystemException* system = CORBA::SystemException::_downcast(&e);
      if ((system == nullptr || !isCommunicationFailure(*system)) && !unbindRefused_) {
        unbindRefused_ = true;
        refusedName_ = unbinding_;
        refusedRaised_ = e._name();
      }
      unbindWarning(lines);
    } catch (...) {
      unbindWarning(lines);
    }
  }

  // An unbind of the walk; the names it unbound at the root are kept.
  void unbind(const CosNaming::Name& name) {
    unbinding_ = name;
    NameServiceUnbind(name);
    if (name.length() == 1) unboundAtRoot_.insert(textOf(name));
  }

  static void unbindWarning(CResultsString& lines) {
    lines << CLogMsg::WRN << "An error occurred while unbinding contexts from the Naming "
          << "Service.\n";
    LogWarningMessage(Codes::kUnbindAllFailed, lines);
  }

  // Every binding of the context: the first list call's and then its iterator's, which is
  // destroyed once it is drained. False, with the warnings, when the context cannot list.
  bool listAll(CosNaming::NamingContext_var& context, CosNaming::BindingList& bindings,
               CResultsString& lines) {
    CosNaming::BindingList_var first;
    CosNaming::BindingIterator_var iterator;
    try {
      context->list(kBindingsPerCall, first.out(), iterator.out());
      lines << CLogMsg::INF << "Naming Service does support list." << endl;
      bindings = first.in();
      for (int calls = 0; !CORBA::is_nil(iterator); ++calls) {
        if (calls == kMostIteratorCalls) {
          lines << CLogMsg::WRN << "The context lists more than "
                << kBindingsPerCall * (kMostIteratorCalls + 1) << " bindings; the rest stay bound."
                << endl;
          break;
        }
        CosNaming::BindingList_var more;
        const bool left = iterator->next_n(kBindingsPerCall, more.out());
        const CORBA::ULong had = bindings.length();
        bindings.length(had + more->length());
        for (CORBA::ULong i = 0; i < more->length(); ++i) bindings[had + i] = more[i];
        if (!left || more->length() == 0) break;
      }
    } catch (...) {
      lines << CLogMsg::WRN
            << "Naming Service does not support list, unable to programatically unbind entries!"
            << endl
            << "This test will still try to destroy the Naming Service." << endl
            << "If the Naming Service is not empty, the destory call should fail." << endl
            << "If this test fails due to a non-empty Naming Service," << endl
            << "then you must manually unbind all of the entries and rerun this test." << endl;
      return false;
    }
    try {
      if (!CORBA::is_nil(iterator)) iterator->destroy();
    } catch (const CORBA::Exception&) {
      // An iterator the service already ended is gone all the same.
    }
    return true;
  }

  // One text per name, to tell a name listed again.
  static std::string textOf(const CosNaming::Name& name) {
    std::string text;
    for (CORBA::ULong c = 0; c < name.length(); ++c)
      text.append(name[c].id.in()).append(1, '\0').append(name[c].kind.in()).append(1, '\0');
    return text;
  }

  // The context bound under a name listed as a context, or nil (written at INF) when it cannot be
  // had. An object the ORB's narrowing finds no naming context (its own answer to is_a) makes the
  // list wrong, and is named; a resolve or a narrowing that raised shows nothing of the list.
  CosNaming::NamingContext_ptr contextAt(const CosNaming::Name& name, CResultsString& lines) {
    CORBA::Object_var object;
    try {
      object = NameServiceResolve(name);
      if (CORBA::is_nil(object)) return CosNaming::NamingContext::_nil();
      CosNaming::NamingContext_var context = CosNaming::NamingContext::_narrow(object);
      if (!CORBA::is_nil(context)) return context._retn();
    } catch (...) {
      lines << CLogMsg::INF;
      ExceptionLadder::handleCurrentException(lines);
      return CosNaming::NamingContext::_nil();
    }
    lines << CLogMsg::ERR << "The NamingService listed " << name << " as a context (ncontext), "
          << "yet the object bound there is no NamingContext: the list gave it the wrong "
          << "binding type.\n";
    listedObjectAsContext_ = true;
    return CosNaming::NamingContext::_nil();
  }

  RequirementVerdict verdict_;
  // A context's list answered one of its bindings more than once.
  bool listRepeated_ = false;
  // A context's list answered an object that is no naming context as a context.
  bool listedObjectAsContext_ = false;
  // The first unbind of the walk the naming service refused, and what it raised.
  bool unbindRefused_ = false;
  CosNaming::Name refusedName_;
  std::string refusedRaised_;
  // The name of the walk's unbind under way, and the root's names whose unbind returned.
  CosNaming::Name unbinding_;
  std::set<std::string> unboundAtRoot_;
};

const TestRegistrar<NamingServiceDestroy> reg("NamingService destroy", {"OE0746"});

}  // namespace
