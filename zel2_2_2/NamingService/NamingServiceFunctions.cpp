// The naming service's ordinary operations: resolve, bind, bind_new_context and unbind under the
// domain's context, then destroy of a non-empty and of an empty context at the root, and a name
// with an id and a kind bound twice. What each bind, bind_new_context and unbind that returned did
// is looked up with resolve, so that a later step is never charged with an earlier one's fault.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>

#include "Core.h"
#include "CoreStatusCodes.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "idl/Kivo_Device_i.h"
#include "NamingService/NamingServiceBase.h"
#include "wrappers/NamingServiceStatusTable.h"
#include "idl/StationServant.h"
#include "TestRegistrar.h"
#include "Utils/CallJudgement.h"
#include "Utils/ResultsPrintUtils.h"
#include "Utils/TestStatus.h"
#include "Utils/UnansweredStep.h"

namespace {

using Codes = NamingServiceStatusTable;
using Ctx = CosNaming::NamingContext;

const char* const kObjectPrefix = "TEST_KIVO_BIND_OBJECT";
const char* const kContextPrefix = "TEST_KIVO_BIND_CONTEXT";
const char* const kDeviceLabel = "KivoValidDevice";
const char* const kDeviceIdentifier = "DCE:12345678-22FA-1000-8000-00A0C9E780D8:1";
const char* const kDeviceProfile = "/Zel2_2_2/DomainManagerXML/kivoValidDevice.spd.xml";
const char* const kTestContextKind = "KivoTestContext";

// The lines of one naming step's CosNaming exceptions, and the code it records for any exception.
struct StepLines {
  const char* notFound;
  const char* cannotProceed;
  const char* invalidName;
  const char* alreadyBound;  // nullptr: the operation does not raise it
  // The call, for the ERR line that names any other exception it raised; nullptr: no line.
  const char* other;
  uint32_t code;
};

class NamingServiceFunctions : public NamingServiceBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    const Trace trace("NamingServiceFunctions::RunTest", __FILE__, __LINE__, results);
    // "()" and "" hold no field: the getter reads an empty text of them.
    std::string field;
    if ((getStringParameter(field, params) == 0 && !field.empty()) || !checkParameterEnd(nullptr)) {
      LogErrorMessage(kCoreTooManyParameters, results);
      return kCoreTooManyParameters;
    }
    return namingServiceFunctions(results);
  }

  uint32_t namingServiceFunctions(CResultsString& results) {
    const Trace trace("NamingServiceFunctions::namingServiceFunctions", __FILE__, __LINE__,
                      results);
    // The functions' requirement rests on every call the test makes of the naming service.
    const CommunicationWatch everyCall;
    TestStatus overall, resolved, bound, newContext, unbound;
    station::Active<Kivo_Device_i> device = station::activate(new Kivo_Device_i(
        kDeviceLabel, kDeviceProfile, kDeviceIdentifier, CF::DeviceManager::_nil()));
    results << CLogMsg::INF << "Create a new Device.\n";
    CORBA::Object_var deviceReference = device.reference<CORBA::Object>();
    if (CORBA::is_nil(deviceReference)) {
      results << CLogMsg::ERR << "Can NOT create CORBA Object Implementation.\n";
      overall.push(static_cast<int>(DomainManagerStatusTable::kNoCorbaObject));
    }

    const CosNaming::Name domainName = nameOf(OrbContext());
    CosNaming::NameComponent objectComponent, contextComponent;
    objectComponent.id = postpendHostName(kObjectPrefix, results).c_str();
    contextComponent.id = postpendHostName(kContextPrefix, results).c_str();
    const CosNaming::Name objectName = followedBy(domainName, objectComponent);
    const CosNaming::Name contextName = followedBy(domainName, contextComponent);
    clearLeftovers({objectName, contextName}, results);

    results << CLogMsg::INF << "Testing the NamingService resolve function.\n";
    CORBA::Object_var domain;
    const bool domainResolved = step(resolved, results,
         {"Resolve of the DomainName returned a NotFound exception from the NamingService.\n",
          "Resolve of the DomainName returned a CannotProceed exception from the NamingService.\n",
          "Resolve of the DomainName returned a InvalidName exception from the NamingService.\n",
          nullptr, "Resolve of the DomainName", Codes::kResolveFailed},
         [&] { domain = NameServiceResolve(domainName); });

    results << CLogMsg::INF << "Testing the NamingService bind function.\n";
    const std::string objectId = objectComponent.id.in();
    const bool objectBound =
        step(bound, results,
             {("Bind of " + objectId +
               " under the DomainName returned a NotFound exception from the "
               "NamingService.\n")
                  .c_str(),
              ("Bind of " + objectId +
               " under the DomainName returned a CannotProceed exception "
               "from the NamingService.\n")
                  .c_str(),
              ("Bind of " + objectId +
               " under the DomainName returned a InvalidName exception from "
               "the NamingService.\n")
                  .c_str(),
              ("Bind of " + objectId +
               " under the DomainName returned a AlreadyBound  exception "
               "from the NamingService.\n")
                  .c_str(),
              ("Bind of " + objectId + " under the DomainName").c_str(), Codes::kBindFailed},
             [&] { NameServiceBind(objectName, deviceReference.in()); });
    CosNaming::NamingContext_var root = NamingContext();
    bool objectShown = false;
    if (objectBound)
      bound.push(static_cast<int>(
          shownBound(root, objectName, "bind", objectShown, results, deviceReference.in())));
    // What resolve answered for the domain's name is judged by what the test bound there itself:
    // the domain's context holds the test's object under its own name.
    if (domainResolved && objectShown && !lostContact_)
      resolved.push(static_cast<int>(
          holdsBinding(domain, domainName, objectComponent, deviceReference.in(), results)));

    results << CLogMsg::DBG << contextName << "\n";
    results << CLogMsg::INF << "Testing the NamingService "
            << "bind_new_context function.\n";
    CosNaming::NamingContext_var created;
    const std::string contextId = contextComponent.id.in();
    const std::string under =
        "Bind_new_context of " + contextId + " under the DomainName returned a ";
    const bool contextBound =
        step(newContext, results,
             {(under + "NotFound exception from the NamingService.\n").c_str(),
              (under + "CannotProceed exception from the NamingService.\n").c_str(),
              (under + "InvalidName exception from the NamingService.\n").c_str(),
              (under + "AlreadyBound exception from the NamingService.\n").c_str(), nullptr,
              Codes::kBindNewContextFailed},
             [&] { NameServiceBindNewContext(contextName, created.out()); });
    if (CORBA::is_nil(created) && !lostContact_) {
      results << CLogMsg::ERR << "Bind_new_context did not return a "
              << "valid context.\n";
      newContext.push(static_cast<int>(Codes::kNilContext));
    }
    bool contextShown = false;
    if (contextBound && !CORBA::is_nil(created))
      newContext.push(static_cast<int>(shownBound(root, contextName, "bind_new_context",
                                                  contextShown, results, created.in())));

    results << CLogMsg::INF << "Testing the NamingService unbind function.\n";
    const StepLines unbindLines = {
        "Unbind returned a NotFound exception from the NamingService.\n",
        "Unbind returned a CannotProceed exception from the NamingService.\n",
        "Unbind returned a InvalidName exception from the NamingService.\n",
        nullptr,
        nullptr,
        Codes::kUnbindFailed};
    // Each name that was bound, on its own, so that one refused leaves the other unbound all the
    // same.
    const auto unbindStep = [&](const CosNaming::Name& name) {
      if (step(unbound, results, unbindLines, [&] { NameServiceUnbind(name); }))
        unbound.push(static_cast<int>(shownUnbound(root, name, results)));
      else if (lastStepUnanswered_)
        leftBound(name, "unbind", results);
    };
    // Only a name seen bound is unbound: a NotFound would be the bind's fault, not unbind's.
    if (contextShown) unbindStep(contextName);
    if (objectShown) unbindStep(objectName);
    if (!CORBA::is_nil(created)) destroyQuietly(created, contextName, results, false);

    results << CLogMsg::INF << "Testing the NamingService destroy "
            << "function.\n";
    overall.push(static_cast<int>(namingContextDestroyTest(results)));
    results << CLogMsg::INF << "Testing the NamingService Compontent "
            << "Structure.\n";
    overall.push(static_cast<int>(nameComponentStructureTest(results)));

    overall += resolved;
    overall += bound;
    overall += newContext;
    overall += unbound;
    if (lostContact_) {
      results << CLogMsg::ERR << "The naming service no longer answers; OE0746 cannot be "
              << "judged.\n";
      // A call left unanswered in a step whose code the run does not keep still ends the run.
      endWithKept(overall, kCoreSystemException);
    } else {
      if (refusedLook_) overall.push(static_cast<int>(Codes::kUnexpectedException));
      // The clean-up's calls are judged by none: what they meet is warned of.
      VerdictBasis judged;
      for (const RadioCall& call : everyCall.calls().calls)
        if (std::find(cleanUp_.calls.begin(), cleanUp_.calls.end(), call) == cleanUp_.calls.end())
          judged.add(call);
      CallJudgement::report(results, "OE0746",
                            CallJudgement::verdictOf(overall.top() == 0).restsOn(judged));
    }
    // The device servant ends with its handle: deactivated, its load directory removed.
    return static_cast<uint32_t>(overall.top());
  }

 private:
  // The text and "--" and the local host name.
  std::string postpendHostName(std::string text, CResultsString& results) {
    const Trace trace("NamingServiceFunctions::postpendHostName", __FILE__, __LINE__, results);
    char host[150] = "";
    if (::gethostname(host, sizeof host - 1) != 0 || host[0] == '\0')
      std::snprintf(host, sizeof host, "%s", "localhost");
    host[sizeof host - 1] = '\0';
    return text + "--" + host;
  }

  // A step that only tidies up: its calls are kept out of what OE0746 judges.
  template <typename Step>
  void asCleanUp(Step step) {
    const CommunicationWatch watch;
    step();
    cleanUp_.add(watch.calls());
  }

  // Names an earlier run left bound when it was cut short.
  void clearLeftovers(std::initializer_list<CosNaming::Name> names, CResultsString& results) {
    const CommunicationWatch watch;
    for (const CosNaming::Name& name : names) {
      try {
        NameServiceUnbind(name);
      } catch (const Ctx::NotFound&) {
        // Not bound: nothing left over.
      } catch (const CORBA::Exception& e) {
        results << CLogMsg::WRN << "What an earlier run left bound as " << name
                << " may stay bound: unbind raised " << e._name() << ".\n";
      }
    }
    cleanUp_.add(watch.calls());
  }

  // One naming step: a CosNaming exception writes its line at WRN, any other a line at ERR naming
  // it: the naming service answered, and refused the call. Every exception records the step's
  // code, and a communication failure marks the run as one that judges nothing. True when the
  // call returned.
  bool step(TestStatus& record, CResultsString& results, const StepLines& lines,
            const std::function<void()>& call) {
    const char* line = nullptr;
    const char* raised = nullptr;
    lastStepUnanswered_ = false;
    try {
      call();
      return true;
    } catch (const Ctx::NotFound&) {
      line = lines.notFound;
    } catch (const Ctx::CannotProceed&) {
      line = lines.cannotProceed;
    } catch (const Ctx::InvalidName&) {
      line = lines.invalidName;
    } catch (const Ctx::AlreadyBound&) {
      line = lines.alreadyBound;
    } catch (const CORBA::SystemException& e) {
      if (isCommunicationFailure(e)) {
        // Silence says nothing of what the service supports: the step's own code would.
        lostContact_ = lastStepUnanswered_ = true;
        results << CLogMsg::ERR << "The NamingService left the call unanswered (" << e._name()
                << ").\n";
        record.push(static_cast<int>(kCoreSystemException));
        return false;
      }
      raised = e._name();
    } catch (const CORBA::Exception& e) {
      raised = e._name();
    } catch (...) {
      raised = "an exception that is no CORBA exception";
    }
    if (raised && lines.other)
      results << CLogMsg::ERR << lines.other << " was answered with " << raised
              << " from the NamingService.\n";
    if (line) results << CLogMsg::WRN << line;
    record.push(static_cast<int>(lines.code));
    return false;
  }

  uint32_t bindNewContext(CosNaming::NamingContext_var& context, CosNaming::NamingContext_var in,
                          CosNaming::Name name, CResultsString& results) {
    const Trace trace("NamingServiceFunctions::bindNewContext", __FILE__, __LINE__, results);
    const auto warn = [&](const char* what) {
      results << CLogMsg::WRN << "Bind_new_context of " << name
              << " under the DomainName returned a " << what
              << "exception from the NamingService.\n";
    };
    try {
      if (!CORBA::is_nil(in)) context = in->bind_new_context(name);
    } catch (const Ctx::NotFound& e) {
      warn("NotFound ");
      results << CLogMsg::DBG << "Why: " << static_cast<int>(e.why) << "\n"
              << "Rest of Name: " << e.rest_of_name << "\n";
    } catch (const Ctx::CannotProceed&) {
      warn("CannotProceed ");
    } catch (const Ctx::InvalidName&) {
      warn("InvalidName ");
    } catch (const Ctx::AlreadyBound&) {
      warn("AlreadyBound ");
    } catch (const CORBA::SystemException& e) {
      if (isCommunicationFailure(e)) {
        lostContact_ = true;
        results << CLogMsg::ERR << "The NamingService left bind_new_context of " << name
                << " unanswered (" << e._name() << ").\n";
        return kCoreSystemException;
      }
    } catch (...) {
    }
    if (!CORBA::is_nil(context)) return 0;
    results << CLogMsg::ERR << "Bind_new_context did not return a "
            << "valid context.\n";
    return Codes::kNilContext;
  }

  // A nil context is never called: it fails as any other exception would.
  uint32_t destroy(CosNaming::NamingContext_var context, CosNaming::Name name,
                   CResultsString& results, bool expectNotEmpty) {
    const Trace trace("NamingServiceFunctions::destroy", __FILE__, __LINE__, results);
    results << CLogMsg::INF << "Destroying naming context --> " << name << ".\n";
    bool notEmpty = false, raised = false;
    try {
      if (CORBA::is_nil(context)) throw CORBA::INV_OBJREF();
      context->destroy();
    } catch (const Ctx::NotEmpty&) {
      notEmpty = raised = true;
    } catch (const CORBA::SystemException& e) {
      if (isCommunicationFailure(e)) {
        lostContact_ = true;
        leftBound(name, "destroy", results);
        return kCoreSystemException;
      }
      raised = true;
    } catch (...) {
      raised = true;
    }
    if (notEmpty && expectNotEmpty) {
      results << CLogMsg::EXP << "Caught NotEmpty exception as "
              << "expected when trying to destroy a non-empty naming "
              << "context.\n";
      return 0;
    }
    uint32_t result = 0;
    if (raised) {
      results << CLogMsg::ERR << "Caught unexpected exception "
              << "while calling destroy on " << name
              << (expectNotEmpty ? ", a non-empty naming context.\n" : ", an empty naming context.\n");
      LogErrorMessage(Codes::kUnexpectedException, results);
      result = Codes::kUnexpectedException;
    }
    if (expectNotEmpty) {
      results << CLogMsg::ERR << "Expected exception while calling "
              << "destroy on " << name << ", a "
              << "non-empty naming context, was not thrown.\n";
      LogErrorMessage(Codes::kExpectedExceptionMissing, results);
      result = Codes::kExpectedExceptionMissing;
    }
    return result;
  }

  uint32_t unbind(CosNaming::NamingContext_var context, CosNaming::Name name,
                  CResultsString& results) {
    const Trace trace("NamingServiceFunctions::unbind", __FILE__, __LINE__, results);
    try {
      if (CORBA::is_nil(context)) throw CORBA::INV_OBJREF();
      context->unbind(name);
      return 0;
    } catch (const CORBA::SystemException& e) {
      if (isCommunicationFailure(e)) {
        lostContact_ = true;
        leftBound(name, "unbind", results);
        return kCoreSystemException;
      }
    } catch (...) {
    }
    results << CLogMsg::ERR << "Caught unexpected exception "
            << "while calling unbind on " << name << " naming context.\n";
    LogErrorMessage(Codes::kUnexpectedException, results);
    return Codes::kUnexpectedException;
  }

  // Each step judged only once the steps it stands on were seen to hold: a destroy of a context
  // an unbind did not empty, or an unbind of a name bind_new_context did not bind, judges nothing
  // of destroy or unbind.
  uint32_t namingContextDestroyTest(CResultsString& results) {
    const Trace trace("NamingServiceFunctions::namingContextDestroyTest", __FILE__, __LINE__,
                      results);
    CosNaming::NamingContext_var root = NamingContext();
    const CosNaming::Name parentName = nameOf("KivoParentContext", kTestContextKind);
    const CosNaming::Name childName = nameOf("KivoChildContext", kTestContextKind);
    CosNaming::NamingContext_var parent, child;
    bool parentShown = false, childShown = false;
    uint32_t s = bindNewContext(parent, root, parentName, results);
    if (s == 0)
      s = shownBound(root, parentName, "bind_new_context", parentShown, results, parent.in());
    if (s == 0) s = bindNewContext(child, parent, childName, results);
    if (s == 0)
      s = shownBound(parent, childName, "bind_new_context", childShown, results, child.in());
    if (s == 0) s = destroy(parent, parentName, results, true);
    if (s == 0) {
      results << CLogMsg::INF << "Destroying test child context.\n";
      s = destroy(child, childName, results, false);
    } else if (!CORBA::is_nil(child)) {
      // A parent destroyed with its child in it leaves the child to be destroyed on its own.
      destroyQuietly(child, childName, results);
    }
    if (childShown) {
      const uint32_t unbound = unbind(parent, childName, results);
      if (s == 0) s = unbound != 0 ? unbound : shownUnbound(parent, childName, results);
    }
    if (s == 0) {
      results << CLogMsg::INF << "Destroying test parent context.\n";
      s = destroy(parent, parentName, results, false);
    } else if (!CORBA::is_nil(parent)) {
      destroyQuietly(parent, parentName, results);
    }
    CORBA::Object_var destroyed;
    if (s == 0) s = resolveDestroyed(root, parentName, destroyed, results);
    results << CLogMsg::INF << "Narrowing returned object to a"
            << " NamingContext.\n\tShould cause an OBJECT_NOT_EXIST to be"
            << " thrown.\n";
    if (!CORBA::is_nil(destroyed)) {
      const uint32_t probed = probeDestroyed(destroyed, results);
      if (s == 0) s = probed;
    }
    if (parentShown) asCleanUp([&] { unbind(root, parentName, results); });
    return s;
  }

  // What resolve of the name in the context shows: bound, not bound (NotFound), or not known (any
  // other answer, or none, which is named).
  enum class Lookup { Bound, Unbound, Unknown };
  Lookup lookUp(CosNaming::NamingContext_ptr context, const CosNaming::Name& name,
                CResultsString& results, CORBA::Object_var* answered = nullptr) {
    try {
      CORBA::Object_var object = context->resolve(name);
      if (answered) *answered = object._retn();
      return Lookup::Bound;
    } catch (const Ctx::NotFound& notFound) {
      if (missingLast(notFound, name)) return Lookup::Unbound;
      // The test looks up names under contexts it resolved: only their last part can be missing.
      results << CLogMsg::ERR << "Resolve of " << name << " raised NotFound of reason "
              << static_cast<int>(notFound.why) << " for " << notFound.rest_of_name
              << ", not the missing node " << lastOf(name) << ".\n";
      refusedLook_ = true;
      return Lookup::Unknown;
    } catch (const CORBA::Exception& e) {
      const CORBA::SystemException* system = CORBA::SystemException::_downcast(&e);
      if (system && isCommunicationFailure(*system)) lostContact_ = true;
      else refusedLook_ = true;
      results << CLogMsg::WRN << "Resolve of " << name << " raised " << e._name()
              << ": whether it is bound is not known.\n";
      return Lookup::Unknown;
    }
  }

  static CosNaming::Name lastOf(const CosNaming::Name& name) {
    CosNaming::Name last;
    if (name.length() == 0) return last;
    last.length(1);
    last[0] = name[name.length() - 1];
    return last;
  }

  // A NotFound that says what is missing of the name: its last part, a missing node.
  static bool missingLast(const Ctx::NotFound& notFound, const CosNaming::Name& name) {
    const CosNaming::Name last = lastOf(name);
    return notFound.why == Ctx::missing_node && notFound.rest_of_name.length() == 1 &&
           last.length() == 1 &&
           std::string(notFound.rest_of_name[0].id.in()) == last[0].id.in() &&
           std::string(notFound.rest_of_name[0].kind.in()) == last[0].kind.in();
  }

  // After a bind or bind_new_context that returned: 0 when the name resolves to the object bound
  // (or cannot be looked up: then shown is set all the same, so that it is unbound), else the code
  // of a name left unbound, named with the call that did not bind it, or of another object under
  // the name than the one expected. The station made the object a bind binds, so another one is
  // resolve's answer; the context of a bind_new_context is the one it made and returned, so one
  // that is not bound under the name is bind_new_context's.
  uint32_t shownBound(CosNaming::NamingContext_ptr context, const CosNaming::Name& name,
                      const char* operation, bool& shown, CResultsString& results,
                      CORBA::Object_ptr bound) {
    CORBA::Object_var answered;
    const Lookup lookup = lookUp(context, name, results, &answered);
    shown = lookup != Lookup::Unbound;
    const bool newContext = std::string(operation) == "bind_new_context";
    if (lookup == Lookup::Bound && !sameObject(answered.in(), bound)) {
      if (newContext) {
        results << CLogMsg::ERR << "bind_new_context of " << name << " returned another context "
                << "than the one it bound under " << name << " (the one resolve of " << name
                << " answers).\n";
        return Codes::kNewContextOtherThanBound;
      }
      results << CLogMsg::ERR << "resolve of " << name << " answered another object than the one "
              << operation << " bound under it.\n";
      return Codes::kResolvedOtherObject;
    }
    if (shown) return 0;
    results << CLogMsg::ERR << operation << " of " << name << " returned, yet resolve of " << name
            << " raised NotFound: nothing was bound under it.\n";
    return newContext ? Codes::kNewContextNotBound : Codes::kBindNotBound;
  }

  static bool sameObject(CORBA::Object_ptr one, CORBA::Object_ptr other) {
    if (CORBA::is_nil(one) || CORBA::is_nil(other)) return CORBA::is_nil(one) == CORBA::is_nil(other);
    return one->_is_equivalent(other);
  }

  // What resolve of the domain's name answered, against the binding the test made under that name:
  // 0 when it is a context that resolves the test's own name to the test's own object; else, after
  // an ERR line naming the resolve's answer, kResolvedOtherObject. A call left unanswered judges
  // nothing.
  uint32_t holdsBinding(CORBA::Object_ptr answered, const CosNaming::Name& domainName,
                        const CosNaming::NameComponent& component, CORBA::Object_ptr bound,
                        CResultsString& results) {
    CosNaming::Name own;
    own.length(1);
    own[0] = component;
    const char* why = nullptr;
    std::string raised;
    try {
      CosNaming::NamingContext_var context = CosNaming::NamingContext::_narrow(answered);
      if (CORBA::is_nil(context)) {
        why = "which is no naming context";
      } else {
        CORBA::Object_var held = context->resolve(own);
        if (!sameObject(held.in(), bound)) why = "in which the test's name resolves to another object";
      }
    } catch (const Ctx::NotFound&) {
      why = "in which the test's name is not bound";
    } catch (const CORBA::Exception& e) {
      if (const CORBA::SystemException* system = CORBA::SystemException::_downcast(&e))
        if (isCommunicationFailure(*system)) {
          lostContact_ = true;
          results << CLogMsg::ERR << "The NamingService left the look into " << domainName
                  << " unanswered (" << e._name() << ").\n";
          return kCoreSystemException;
        }
      raised = e._name();
      why = "on which resolve of the test's name raised ";
    }
    if (why == nullptr) return 0;
    results << CLogMsg::ERR << "resolve of " << domainName << " answered an object " << why
            << raised << ", yet the test bound " << own << " under " << domainName
            << ": it is not the context bound there.\n";
    return Codes::kResolvedOtherObject;
  }

  // After an unbind that returned: 0 unless the name still resolves.
  uint32_t shownUnbound(CosNaming::NamingContext_ptr context, const CosNaming::Name& name,
                        CResultsString& results) {
    if (lookUp(context, name, results) != Lookup::Bound) return 0;
    results << CLogMsg::ERR << "unbind of " << name << " returned, yet " << name
            << " still resolves.\n";
    return Codes::kUnbindLeftBound;
  }

  // The destroyed parent is still bound in the root: resolved for the probe.
  uint32_t resolveDestroyed(CosNaming::NamingContext_var& root, const CosNaming::Name& name,
                            CORBA::Object_var& object, CResultsString& results) {
    results << CLogMsg::INF << "Resolving destroyed naming context\n";
    try {
      object = root->resolve(name);
    } catch (const Ctx::NotFound&) {
      results << CLogMsg::ERR << "NotFound Thrown\n";
    } catch (const Ctx::CannotProceed&) {
      results << CLogMsg::ERR << "CannonProceed Thrown\n";
    } catch (const Ctx::InvalidName&) {
      results << CLogMsg::ERR << "InvalidName Thrown\n";
    } catch (const CORBA::SystemException& e) {
      if (isCommunicationFailure(e)) lostContact_ = true;
      results << CLogMsg::ERR << "Unexpected Exception Thrown\n";
      return Codes::kUnexpectedException;
    } catch (...) {
      results << CLogMsg::ERR << "Unexpected Exception Thrown\n";
      return Codes::kUnexpectedException;
    }
    // destroy leaves the binding: the name still names the context the test made.
    if (CORBA::is_nil(object)) {
      results << CLogMsg::ERR << "resolve of " << name << " answered a nil object, though the "
              << "destroyed naming context is still bound under it.\n";
      return Codes::kUnexpectedException;
    }
    return 0;
  }

  // A real call to the destroyed context: a narrow alone may not reach it. A context that still
  // answers was not destroyed.
  uint32_t probeDestroyed(CORBA::Object_var& object, CResultsString& results) {
    try {
      if (object->_non_existent()) {
        results << CLogMsg::EXP << "OBJECT_NOT_EXIST exception caught"
                << " during narrow.\n";
        return 0;
      }
    } catch (const CORBA::OBJECT_NOT_EXIST&) {
      results << CLogMsg::EXP << "OBJECT_NOT_EXIST exception caught"
              << " during narrow.\n";
      return 0;
    } catch (const CORBA::Exception& e) {
      if (const CORBA::SystemException* system = CORBA::SystemException::_downcast(&e))
        if (isCommunicationFailure(*system)) lostContact_ = true;
      results << CLogMsg::ERR << "Unexpected exception caught "
              << "during narrow.\n";
      results << CLogMsg::DBG << e._name() << "\n" << e._rep_id() << "\n";
      return Codes::kUnexpectedException;
    }
    results << CLogMsg::ERR << "The destroyed naming context still answers.\n";
    LogErrorMessage(Codes::kUsableAfterDestroy, results);
    return Codes::kUsableAfterDestroy;
  }

  uint32_t nameComponentStructureTest(CResultsString& results) {
    const Trace trace("NamingServiceFunctions::nameComponentStructureTest", __FILE__, __LINE__,
                      results, "Exiting <<--- ");
    CosNaming::NamingContext_var root = NamingContext();
    const CosNaming::Name structureName = nameOf("KivoTestContextStructure", kTestContextKind);
    // The refusal is judged against the binding the test made and saw first.
    const CommunicationWatch bindings;
    CosNaming::NamingContext_var first, second;
    uint32_t result = bindNewContext(first, root, structureName, results);
    bool shown = false;
    if (result == 0)
      result = shownBound(root, structureName, "bind_new_context", shown, results, first.in());
    bool alreadyBound = false;
    if (result == 0) {
      results << CLogMsg::INF << "Calling bind_new_context on an "
              << "already bound context. Expect that an AlreadyBound "
              << "exception will be thrown.\n";
      try {
        second = root->bind_new_context(structureName);
        result = Codes::kAlreadyBoundMissing;
        LogErrorMessage(result, results);
      } catch (const Ctx::AlreadyBound&) {
        results << CLogMsg::EXP << "Bind_new_context of " << structureName
                << " under the Root context "
                << "returned a AlreadyBound exception from the "
                << "NamingService.\n";
        alreadyBound = true;
      } catch (const CORBA::SystemException& e) {
        if (isCommunicationFailure(e)) lostContact_ = true;
        result = Codes::kAlreadyBoundMissing;
      } catch (...) {
        result = Codes::kAlreadyBoundMissing;
      }
      // Judged only once a first context was seen bound, and only on an answer.
      if (!lostContact_)
        CallJudgement::report(results, "OE0746-C134",
                              CallJudgement::verdictOf(alreadyBound)
                                  .restsOn(bindings.calls().without("resolve")));
    }
    asCleanUp([&] {
      if (!CORBA::is_nil(second)) destroy(second, structureName, results, false);
      if (!CORBA::is_nil(first)) destroy(first, structureName, results, false);
      if (shown) unbind(root, structureName, results);
    });
    return result;
  }

  // A context the test made goes, whatever it answers; what may leave it is named. mayBeGone: an
  // earlier destroy may have taken it, so that OBJECT_NOT_EXIST is no news.
  void destroyQuietly(CosNaming::NamingContext_var& context, const CosNaming::Name& name,
                      CResultsString& results, bool mayBeGone = true) {
    const CommunicationWatch watch;
    try {
      context->destroy();
    } catch (const CORBA::OBJECT_NOT_EXIST&) {
      if (!mayBeGone)
        results << CLogMsg::WRN << "The naming context " << name << " was gone before its "
                << "destroy: destroy raised OBJECT_NOT_EXIST.\n";
    } catch (const CORBA::SystemException& e) {
      if (isCommunicationFailure(e))
        leftBound(name, "destroy", results);
      else
        results << CLogMsg::WRN << "The naming context " << name << " may be left: destroy "
                << "raised " << e._name() << ".\n";
    } catch (const CORBA::Exception& e) {
      results << CLogMsg::WRN << "The naming context " << name << " may be left: destroy raised "
              << e._name() << ".\n";
    }
    cleanUp_.add(watch.calls());
  }

  // What a clean-up call left unanswered may have left on the naming service.
  static void leftBound(const CosNaming::Name& name, const char* operation,
                        CResultsString& results) {
    results << CLogMsg::WRN << "The naming context or name " << name << " may be left bound: "
            << operation << " went unanswered.\n";
  }

  // A call of the run met a naming service that no longer answers.
  bool lostContact_ = false;
  // The last step's call went unanswered.
  bool lastStepUnanswered_ = false;
  // A look after a step was answered with an exception other than NotFound, or a NotFound of
  // another part of the name: resolve refused, or answered otherwise.
  bool refusedLook_ = false;
  // The calls of the steps that only tidy up.
  VerdictBasis cleanUp_;
};

const TestRegistrar<NamingServiceFunctions> reg("NamingService Functions",
                                                {"OE0746", "OE0746-C134"});

}  // namespace
