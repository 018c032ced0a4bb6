/*
 * Carries out the operations of the radio's CF::DomainManager over CORBA and turns each outcome
 * into a status code, 0 for success, with lines added to results. The object is found through one
 * naming-service name that all instances share: buildNamingContext sets it, and
 * resolveDomainManager reads it and binds the reference that the operations use. The usual order
 * is therefore buildNamingContext once, then initializeInterface on each instance, then the
 * operations. Operations that copy out an error number or message come in pairs, where the short
 * form calls the long one with throwaway variables. Installing can first look up and remove an
 * earlier installation by its assembly id.
 */
#include "wrappers/DomainManagerInterface.h"

#include <mutex>
#include <utility>

#include "wrappers/ApplicationFactoryInterface.h"
#include "Core.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "Utils/CallJudgement.h"
#include "Utils/CommunicationWatch.h"
#include "Utils/ExceptionLadder.h"
#include "Utils/ExceptionOuts.h"
#include "Utils/ListedEntries.h"
#include "Utils/NamingPathHelper.h"
#include "Utils/ResultsPrintUtils.h"
#include "XMLUtils/XMLUtilsInterface.h"

namespace {

using Codes = DomainManagerStatusTable;

// Shared by the wrapped reference and by the exception ladder in resolveDomainManager, so both
// answer with the same codes and log levels. The entries are positional: they have to follow the
// order WrapperFamily expects, and neighbours of the same type can be swapped without the compiler
// noticing. An operation can replace the not-initialised line for itself, as deviceManagers does.
const WrapperFamily kFamily = {
    DomainManagerStatusTable::family,
    RegisterFamily::first,
    {CLogMsg::DBG, nullptr},  // resolution clears the flag without a line
    {{CLogMsg::DBG, nullptr}, {CLogMsg::DBG, nullptr}},
    Codes::kNotFound,
    {CLogMsg::DBG, nullptr},
    Codes::kNotInitialized,
    {CLogMsg::DBG, "DomainManagerInterface has not been initialized.\n"},
    CLogMsg::DBG,
    {0, nullptr},
    {0, nullptr},
    OutParameters::reset,
};

// The name every instance resolves; set by buildNamingContext, which the naming-service test runs
// while no other test does. The lock only keeps a reader on another thread from a torn name.
std::mutex gNameLock;
// A function-local static is built on first use, so it does not depend on the order in which
// source files are initialised. It returns a reference to the shared object itself; hold gNameLock
// for as long as that reference is used.
CosNaming::Name& sharedName() {
  static CosNaming::Name name;
  return name;
}

// The return value is copied before the lock is released, so a reader works on its own snapshot.
// No lock is then held during the slow call to the naming service.
CosNaming::Name copyOfSharedName() {
  std::lock_guard<std::mutex> lock(gNameLock);
  return sharedName();
}

// Looks for spaces and tabs only, so a line break does not count. An empty text gives false.
bool holdsWhiteSpace(const std::string& text) {
  return text.find_first_of(" \t") != std::string::npos;
}

// "<Name> exception; Error Number:  <number>.\n" and "<Name> exception; Message: <msg>.\n", both
// copied out.
template <class E>
ExceptionRow numberAndMessage(uint32_t code, const char* name, const ExceptionOuts& outs) {
  // The handler runs after this function has returned, so name and outs are captured by value. The
  // copy of outs still points at the caller's variables, which is how the number and message reach
  // them. The name is kept as a bare pointer, so pass a string literal or something that lives as
  // long.
  return on<E>(code, [name, outs](const E& raised, CResultsString& results) {
    *outs.errorNumber = raised.errorNumber;
    *outs.message = raised.msg.in();
    results << name << " exception; Error Number:  " << raised.errorNumber << ".\n"
            << name << " exception; Message: " << raised.msg.in() << ".\n";
  });
}

// The wording of this line differs between operations; the message is copied out.
ExceptionRow invalidObjectReference(const char* lead, const ExceptionOuts& outs) {
  // This exception brings a message but no number, so the row leaves the error number alone. It
  // can therefore be used with an ExceptionOuts built from a message only.
  return on<CF::InvalidObjectReference>(
      Codes::kInvalidObjectReference,
      [lead, outs](const CF::InvalidObjectReference& raised, CResultsString& results) {
        *outs.message = raised.msg.in();
        // The message follows lead directly, so lead has to end with its own separator:
        // "InvalidObjectReference exception: " and the message "nil" give "InvalidObjectReference
        // exception: nil."
        results << lead << raised.msg.in() << ".\n";
      });
}

// The line is a parameter because installApplication words it differently from the registrations.
// Nothing is copied out by this row, so the caller's number and message are not written by it.
ExceptionRow invalidProfile(const char* line) {
  return on<CF::InvalidProfile>(Codes::kInvalidProfile, line);
}

// Listed by registerDevice and registerService, the two calls that name the device manager the
// object is registered through.
ExceptionRow deviceManagerNotRegistered() {
  return on<CF::DomainManager::DeviceManagerNotRegistered>(
      Codes::kDeviceManagerNotRegistered, "DeviceManagerNotRegistered exception.\n");
}

ExceptionRow registerError(const ExceptionOuts& outs) {
  return numberAndMessage<CF::DomainManager::RegisterError>(Codes::kRegisterError, "RegisterError",
                                                            outs);
}

// The counterpart of registerError for the three unregister calls. The two IDL exceptions are
// unrelated types, so a row for one does not catch the other.
ExceptionRow unregisterError(const ExceptionOuts& outs) {
  return numberAndMessage<CF::DomainManager::UnregisterError>(Codes::kUnregisterError,
                                                              "UnregisterError", outs);
}

ExceptionRow invalidEventChannelName() {
  return on<CF::DomainManager::InvalidEventChannelName>(Codes::kInvalidEventChannelName,
                                                        "InvalidEventChannelName exception.\n");
}

}  // namespace

// No name is looked up here. Until buildNamingContext or initializeInterface has succeeded on this
// instance, the operations have no domain manager to call.
DomainManagerInterface::DomainManagerInterface() : domainManager_(kFamily) {}

// Changes the name for all instances but resolves it for this one only. Another instance keeps the
// reference it has until it is initialised again, although its getNamingContextId and
// getDomainManagerName already answer from the new name.
uint32_t DomainManagerInterface::buildNamingContext(const std::string& context,
                                                    std::string domainManagerName) {
  // The signature has no results parameter, so the lines are gathered in an object of this call's
  // own and the caller gets the code alone.
  CResultsString results;
  results << CLogMsg::INF << "Build the naming context for the DomainManager, using the context ("
          << context << ") as the first part of context and the DomainManager's name ("
          << domainManagerName << ") as the second part of the context.\n";
  const char* const mayFail = "If it does not actually belong there, then this test will fail.\n";
  // White space draws a warning and no error, since a naming component may contain it. The text is
  // used as entered and nothing is trimmed.
  if (holdsWhiteSpace(context))
    results << CLogMsg::WRN << "There is white space in the entered UUT Context!\n" << mayFail;
  if (holdsWhiteSpace(domainManagerName))
    results << CLogMsg::WRN << "There is white space in the entered DomainManager context name!\n"
            << mayFail;
  {
    // The context "Dom" and the name "DomainManager" become the path "Dom/DomainManager". The
    // helper is built before the lock is taken, so only the write to the shared name is guarded.
    const NamingPathHelper path(context + "/" + domainManagerName);
    // The enclosing braces matter: resolveDomainManager below takes the same mutex through
    // copyOfSharedName, and std::mutex is not recursive. Holding this lock until the end of the
    // function could hang the call.
    std::lock_guard<std::mutex> lock(gNameLock);
    path.getName(sharedName());
  }
  results << CLogMsg::INF
          << "Resolve the context from the Naming Service and narrow the object to a "
             "DomainManager.\n";
  // Replaces whatever code the resolve gave, so that a wrongly entered name can be told from
  // kNotFound, which initializeInterface returns. The shared name stays set after a failure, and
  // the next resolve tries it again.
  return resolveDomainManager(results) != 0 ? Codes::kNamedDomainManagerNotFound : 0;
}

// Answers the first component's id, which for a name built as "Dom/DomainManager" is "Dom". The
// result is "" while this instance is not initialised, and the length is tested before name[0]
// because indexing an empty CORBA sequence is undefined.
std::string DomainManagerInterface::getNamingContextId() const {
  const CosNaming::Name name = copyOfSharedName();
  if (!domainManager_.initialized() || name.length() == 0) return "";
  return name[0].id.in();
}

// Here "" can also mean that the first component simply has no kind, so it is no sign of failure
// by itself.
std::string DomainManagerInterface::getNamingContextKind() const {
  const CosNaming::Name name = copyOfSharedName();
  if (!domainManager_.initialized() || name.length() == 0) return "";
  return name[0].kind.in();
}

// Answers the last component's id; with a name of one component that is the same text as
// getNamingContextId gives.
std::string DomainManagerInterface::getDomainManagerName() const {
  const CosNaming::Name name = copyOfSharedName();
  if (!domainManager_.initialized() || name.length() == 0) return "";
  // For two components the index is 1. The length is unsigned, so without the check for 0 above,
  // the subtraction would wrap round to the largest index.
  return name[name.length() - 1].id.in();
}

// Does the lookup without reporting a verdict, which lets buildNamingContext use it with a code of
// its own; initializeInterface adds the verdict. Returns 0 or kNotFound, and the reason for a
// failed remote call is found only in the lines of results.
uint32_t DomainManagerInterface::resolveDomainManager(CResultsString& results) {
  // The old reference goes before anything can fail, so an early return leaves the instance
  // uninitialised and not bound to a domain manager of an earlier name.
  domainManager_.unbind();
  // Comes ahead of the returns below, which hand out codes of this family. It runs on each
  // resolve, so it has to stand being repeated.
  DomainManagerStatusTable::family.registerRows();
  const CosNaming::Name name = copyOfSharedName();
  // An empty name means that no context was ever set. The naming service would refuse it as
  // invalid, so it is not asked, and the line tells the user which test to run first.
  if (name.length() == 0) {
    results << CLogMsg::INF
            << "No DomainManager Context found.  Run the DomainManager nameService Find test "
               "before trying to use the DomainManager.\n";
    return Codes::kNotFound;
  }
  results << CLogMsg::DBG << "Resolving DomainManager: \n";
  for (CORBA::ULong i = 0; i < name.length(); ++i)
    results << "Context " << i << ": ID: \"" << name[i].id.in() << "\", KIND: \""
            << name[i].kind.in() << "\"\n";
  CF::DomainManager_var domainManager;
  try {
    // Both this call and the narrow can go over the network and throw, so both stand inside the
    // try.
    CORBA::Object_var object = NameServiceResolve(name);
    results << CLogMsg::DBG << "Narrowing DomainManager.\n";
    domainManager = CF::DomainManager::_narrow(object);
  } catch (...) {
    // The ladder's lines say what went wrong; the caller learns only that it was not found.
    ExceptionLadder::handleCurrentException(kFamily, results);
    return Codes::kNotFound;
  }
  // Narrowing an object of another type gives nil and raises nothing, so the catch above does not
  // cover this case. A nil object from the naming service ends here too, because narrowing nil
  // gives nil.
  if (CORBA::is_nil(domainManager)) return Codes::kNotFound;
  domainManager_.bind(domainManager);
  // The PropertySet base keeps a reference of its own, so it is given a duplicate; each side can
  // then release its reference without taking away the other's. This makes configure and query on
  // this wrapper reach the same object.
  PropertySetInterface::initializeInterface(CF::PropertySet::_duplicate(domainManager.in()),
                                            results);
  return 0;
}

// There are three outcomes: a success is reported, a failure that was answered is reported, and a
// failure with an unanswered call gets a warning and no verdict. The code is returned in all
// three, so the caller still sees kNotFound in the last.
uint32_t DomainManagerInterface::initializeInterface(CResultsString& results) {
  // Made before the resolve so that it covers the calls made there; created afterwards it would
  // have nothing to tell.
  const CommunicationWatch watch;
  const uint32_t code = resolveDomainManager(results);
  // A name service or domain manager that left the resolve unanswered says nothing of where the
  // domain manager is.
  if (code == 0 || !watch.unanswered())
    CallJudgement::report(results, "OE0215", CallJudgement::verdictOf(code == 0).restsOn(watch),
                          CLogMsg::SECONDARY_REQUIREMENT);
  else
    results << CLogMsg::WRN << "The naming service's resolve of the DomainManager's name did not "
            << "come back with an answer: the DomainManager is not reached.\n";
  return code;
}

// Touches the reference only. The shared name remains, so initializeInterface can be called again
// without another buildNamingContext.
void DomainManagerInterface::uninitialize(CResultsString results) {
  domainManager_.uninitialize(results);
}

// The caller owns the duplicate and has to release it, most simply by storing it in a
// CF::DomainManager_var.
CF::DomainManager_ptr DomainManagerInterface::getDomainManager() const {
  return domainManager_.duplicate();
}

// Shows the pattern of the operations below: call starts from the wrapped reference, trace names
// the line to log, and run makes the remote call in the lambda and turns an exception into a code.
// Without extra rows, only the family's general handling applies.
uint32_t DomainManagerInterface::identifier(std::string& identifier, CResultsString& results) {
  return domainManager_.call(results)
      .trace("Retrieving DomainManager's identifier attribute.\n")
      .run([&] {
        // The returned string belongs to the caller. The String_var frees it at the end of the
        // lambda, after the text has been copied, and the assignment is not reached when the
        // remote call throws.
        CORBA::String_var value = domainManager_->identifier();
        identifier = value.in();
      });
}

// The returned sequence passes to the caller through the _out parameter. Test the code before
// using it, because after a failed call no list has been assigned.
uint32_t DomainManagerInterface::deviceManagers(
    CF::DomainManager::DeviceManagerSequence_out deviceManagers, CResultsString& results) {
  // Replaces the family's debug line with one at information level, so a missing initialisation
  // shows up here at a higher log level than in most other calls.
  return domainManager_.call(results)
      .notInitialized({CLogMsg::INF, "DomainManagerInterface has not been initialized.\n"})
      .trace("Retrieving DomainManager deviceManager sequence.\n")
      .run([&] { deviceManagers = domainManager_->deviceManagers(); });
}

// Adds a verdict on the read to what deviceManagers does, for callers that go on to search the
// list. The returned code is that of the read itself; a list that is judged badly does not change
// it.
uint32_t DomainManagerInterface::deviceManagersLookedThrough(
    CF::DomainManager::DeviceManagerSequence_var& managers, CResultsString& results) {
  const CommunicationWatch reading;
  // out() releases what managers held before, so an earlier list cannot be mistaken for the result
  // of a failed read.
  const uint32_t code = deviceManagers(managers.out(), results);
  CallJudgement::report(results, "OE0204",
                        ListedEntries::readVerdict(code, reading, managers,
                                                   "DomainManager's deviceManagers", results),
                        CLogMsg::SECONDARY_REQUIREMENT);
  return code;
}

uint32_t DomainManagerInterface::applications(
    CF::DomainManager::ApplicationSequence_out applications, CResultsString& results) {
  return domainManager_.call(results)
      .trace("Retrieving the DomainManager's applications sequence.\n")
      .run([&] { applications = domainManager_->applications(); });
}

uint32_t DomainManagerInterface::applicationFactories(
    CF::DomainManager::ApplicationFactorySequence_out factories, CResultsString& results) {
  return domainManager_.call(results)
      .trace("Retrieving DomainManager's applicationFactories sequence.\n")
      .run([&] { factories = domainManager_->applicationFactories(); });
}

// The returned reference is handed to the _var, which releases it later. A nil file manager is not
// turned into an error: the call still gives 0, so test with CORBA::is_nil before using it.
uint32_t DomainManagerInterface::fileMgr(CF::FileManager_var& fileMgr, CResultsString& results) {
  return domainManager_.call(results)
      .trace("Retrieving DomainManager's FileMgr attribute.\n")
      .run([&] { fileMgr = domainManager_->fileMgr(); });
}

uint32_t DomainManagerInterface::domainManagerProfile(std::string& profile,
                                                      CResultsString& results) {
  return domainManager_.call(results)
      .trace("Retrieving DomainManager's domainManagerProfile attribute.\n")
      .run([&] {
        CORBA::String_var value = domainManager_->domainManagerProfile();
        profile = value.in();
      });
}

// For callers that need the code but not the exception's details. What the exception carried is
// still written to results by the rows of the long form.
uint32_t DomainManagerInterface::registerDeviceManager(CF::DeviceManager_var deviceManager,
                                                       CResultsString& results) {
  ScratchOuts scratch;
  // Where a _var type has no move constructor, std::move falls back to a copy, which duplicates
  // the reference. Ownership stays right either way, since each _var releases its own.
  return registerDeviceManager(std::move(deviceManager), scratch.errorNumber, scratch.message,
                               results);
}

// Takes its own _var, so a raw pointer passed in is given away and released on return. in() only
// lends the reference for the length of the call. The exceptions listed as rows get codes of their
// own; others are left to the family's handling.
uint32_t DomainManagerInterface::registerDeviceManager(CF::DeviceManager_var deviceManager,
                                                       CF::ErrorNumberType& errorNumber,
                                                       std::string& message,
                                                       CResultsString& results) {
  // The same outs go to the call and to the rows, so the number and message that a row copies land
  // in this caller's variables.
  const ExceptionOuts outs(errorNumber, message);
  return domainManager_.call(results)
      .trace("Calling DomainManager's registerDeviceManager function.\n")
      .outs(outs)
      .run([&] { domainManager_->registerDeviceManager(deviceManager.in()); },
           {invalidObjectReference("InvalidObjectReference exception: ", outs),
            invalidProfile("InvalidProfile exception.\n"), registerError(outs)});
}

uint32_t DomainManagerInterface::unregisterDeviceManager(CF::DeviceManager_var deviceManager,
                                                         CResultsString& results) {
  ScratchOuts scratch;
  return unregisterDeviceManager(std::move(deviceManager), scratch.errorNumber, scratch.message,
                                 results);
}

// Has no InvalidProfile row, unlike the registration. The error number is written only by the
// UnregisterError row; an InvalidObjectReference gives just a message.
uint32_t DomainManagerInterface::unregisterDeviceManager(CF::DeviceManager_var deviceManager,
                                                         CF::ErrorNumberType& errorNumber,
                                                         std::string& message,
                                                         CResultsString& results) {
  const ExceptionOuts outs(errorNumber, message);
  return domainManager_.call(results)
      .trace("Calling DomainManager's unregisterDeviceManager function.\n")
      .outs(outs)
      .run([&] { domainManager_->unregisterDeviceManager(deviceManager.in()); },
           {invalidObjectReference("InvalidObjectReference Exception: ", outs),
            unregisterError(outs)});
}

uint32_t DomainManagerInterface::registerDevice(CF::Device_var device,
                                                CF::DeviceManager_var registeringDeviceManager,
                                                CResultsString& results) {
  ScratchOuts scratch;
  return registerDevice(std::move(device), std::move(registeringDeviceManager), scratch.errorNumber,
                        scratch.message, results);
}

// Both references are lent to the remote call and stay owned by the parameters. A registering
// device manager that the domain does not know has a code of its own, apart from an invalid device
// reference, which helps tell which of the two was refused.
uint32_t DomainManagerInterface::registerDevice(CF::Device_var device,
                                                CF::DeviceManager_var registeringDeviceManager,
                                                CF::ErrorNumberType& errorNumber,
                                                std::string& message, CResultsString& results) {
  const ExceptionOuts outs(errorNumber, message);
  return domainManager_.call(results)
      .trace([&](CResultsString& trace) {
        trace << "Calling DomainManager's registerDevice with Device Id " << device << endl;
      })
      .outs(outs)
      .run([&] { domainManager_->registerDevice(device.in(), registeringDeviceManager.in()); },
           {invalidObjectReference("InvalidObjectReference exception: ", outs),
            invalidProfile("InvalidProfile exception.\n"), deviceManagerNotRegistered(),
            registerError(outs)});
}

uint32_t DomainManagerInterface::unregisterDevice(CF::Device_var device, CResultsString& results) {
  ScratchOuts scratch;
  return unregisterDevice(std::move(device), scratch.errorNumber, scratch.message, results);
}

uint32_t DomainManagerInterface::unregisterDevice(CF::Device_var device,
                                                  CF::ErrorNumberType& errorNumber,
                                                  std::string& message, CResultsString& results) {
  // Separates the two refusals for the caller: InvalidObjectReference fills the message alone,
  // UnregisterError fills the number as well.
  const ExceptionOuts outs(errorNumber, message);
  return domainManager_.call(results)
      .trace([&](CResultsString& trace) {
        trace << "Calling DomainManager's unregisterDevice with Device Id " << device << endl;
      })
      .outs(outs)
      .run([&] { domainManager_->unregisterDevice(device.in()); },
           {invalidObjectReference("InvalidObjectReference Exception:  ", outs),
            unregisterError(outs)});
}

uint32_t DomainManagerInterface::registerService(CORBA::Object_var service,
                                                 CF::DeviceManager_var deviceManager,
                                                 std::string name, CResultsString& results) {
  ScratchOuts scratch;
  return registerService(std::move(service), std::move(deviceManager), std::move(name),
                         scratch.errorNumber, scratch.message, results);
}

// The name is a copy held by this function, so the pointer from c_str() stays valid until the
// remote call has returned. There is no InvalidProfile row here, as there is for devices.
uint32_t DomainManagerInterface::registerService(CORBA::Object_var service,
                                                 CF::DeviceManager_var deviceManager,
                                                 std::string name, CF::ErrorNumberType& errorNumber,
                                                 std::string& message, CResultsString& results) {
  const ExceptionOuts outs(errorNumber, message);
  return domainManager_.call(results)
      .trace("Calling DomainManager's registerService with service name " + name + "\n")
      .outs(outs)
      .run([&] { domainManager_->registerService(service.in(), deviceManager.in(), name.c_str()); },
           {invalidObjectReference("InvalidObjectReference exception: ", outs),
            deviceManagerNotRegistered(), registerError(outs)});
}

uint32_t DomainManagerInterface::unregisterService(CORBA::Object_var service, std::string name,
                                                   CResultsString& results) {
  ScratchOuts scratch;
  return unregisterService(std::move(service), std::move(name), scratch.errorNumber,
                           scratch.message, results);
}

// Takes no device manager, and so has no row for one that is not registered. The service is
// identified by its reference and its name together.
uint32_t DomainManagerInterface::unregisterService(CORBA::Object_var service, std::string name,
                                                   CF::ErrorNumberType& errorNumber,
                                                   std::string& message, CResultsString& results) {
  const ExceptionOuts outs(errorNumber, message);
  return domainManager_.call(results)
      .trace("Calling DomainManager's unregisterService with service name " + name + "\n")
      .outs(outs)
      .run([&] { domainManager_->unregisterService(service.in(), name.c_str()); },
           {invalidObjectReference("InvalidObjectReference exception: ", outs),
            unregisterError(outs)});
}

// Hands checkInstalledFirst on unchanged, so the earlier installation is looked for once, in the
// long form.
uint32_t DomainManagerInterface::installApplication(const std::string& profileFileName,
                                                    CResultsString& results,
                                                    bool checkInstalledFirst) {
  ScratchOuts scratch;
  return installApplication(profileFileName, scratch.errorNumber, scratch.message, results,
                            checkInstalledFirst);
}

// The domain lists factories by assembly id, so the id has to be read from the SAD file first.
// Nothing is returned: trouble along the way becomes a warning, and the installation that follows
// goes ahead in any case.
void DomainManagerInterface::uninstallIfInstalled(const std::string& profileFileName,
                                                  CResultsString& results) {
  results << CLogMsg::INF << "As a precautionary action,"
          << "check to see if the application has already been installed before.\n"
          << "First obtain the Assembly ID from " << profileFileName << ".\n";
  std::string id;
  if (XMLUtilsInterface().getSoftwareAssemblyId(profileFileName, id, results) != 0) {
    results << CLogMsg::WRN << "Kivo was not able to parse the input SAD file " << profileFileName
            << ".\n"
            << "It was probably intentionally malformed to trigger errors.\n"
            << "If this is intentional, please ignore any errors from the parsing.\n"
            << "Testing will continue regardless. \n";
    // Leaving without an error matters to tests that install a malformed file on purpose. The
    // install call is still made, and the radio gives its own answer to the file.
    return;
  }
  uninstallFactoryOf(id, results);
}

// For callers that already know the assembly id; no SAD file is read, so an unreadable file cannot
// stop the search.
void DomainManagerInterface::uninstallIfInstalledById(const std::string& assemblyId,
                                                      CResultsString& results) {
  results << CLogMsg::INF << "As a precautionary action,"
          << "check to see if the application has already been installed before.\n";
  uninstallFactoryOf(assemblyId, results);
}

// Only a factory that was found leads to an uninstall. Not found, a failed lookup and a failed
// uninstall each end with a line of their own, and none of them reaches the caller as a code.
void DomainManagerInterface::uninstallFactoryOf(const std::string& id, CResultsString& results) {
  results << CLogMsg::INF << "Find the applicationFactory in the domain by its Id: " << id << ".\n";
  ApplicationFactoryInterface factory;
  const uint32_t found = findApplicationFactoryById(id, factory, results);
  // This one code is the domain's answer that the application is not installed. It is tested
  // before the general failure below, which would otherwise turn the normal case into a warning.
  if (found == Codes::kApplicationFactoryNotFound) {
    results << CLogMsg::INF << "The current application was not installed before. \n"
            << "Testing will proceed with installation.\n";
    return;
  }
  // A lookup left unanswered or refused shows nothing of an earlier installation, which may then
  // stand in the way of the next one.
  if (found != 0) {
    results << CLogMsg::WRN << "Could not look for an earlier installation of " << id
            << " in the ApplicationFactories sequence; it was not uninstalled first.\n";
    return;
  }
  results << CLogMsg::INF << "The current application was previously installed.\n"
          << "Kivo will attempt to uninstall it before the next installation.\n";
  // The assembly id also serves as the application id here. The short form is used, so the details
  // of a failure go to results and not to the variables of a caller that is about to install.
  if (uninstallApplication(id, results) != 0) {
    results << CLogMsg::WRN << "Kivo was not able to uninstall " << id << ".\n"
            << "This may cause problem in later installation/un-installation.\n"
            << "If subsequent testing fails, please reset the radio and uninstall the app "
               "manually.\n";
    return;
  }
  results << CLogMsg::INF << id << " is successfully uninstalled.\n"
          << "The next installation will proceed with a clean state. \n";
}

uint32_t DomainManagerInterface::installApplication(const std::string& profileFileName,
                                                    CF::ErrorNumberType& errorNumber,
                                                    std::string& message, CResultsString& results,
                                                    bool checkInstalledFirst) {
  // Without a domain manager the search could find nothing, so it is skipped, and the call below
  // gives the not-initialised answer. With checkInstalledFirst false an existing installation
  // stays, which lets a test provoke kApplicationAlreadyInstalled.
  if (checkInstalledFirst && domainManager_.initialized())
    uninstallIfInstalled(profileFileName, results);
  // Made after the search, so the caller's number and message are tied to the installation and not
  // to the uninstall before it.
  const ExceptionOuts outs(errorNumber, message);
  return domainManager_.call(results)
      .trace("DomainManager installApplication " + profileFileName + ".\n")
      .outs(outs)
      .run([&] { domainManager_->installApplication(profileFileName.c_str()); },
           {numberAndMessage<CF::InvalidFileName>(Codes::kInvalidFileName, "InvalidFileName", outs),
            invalidProfile("Invalid Profile exception.\n"),
            on<CF::DomainManager::ApplicationAlreadyInstalled>(
                Codes::kApplicationAlreadyInstalled, "ApplicationAlreadyInstalled exception.\n"),
            numberAndMessage<CF::DomainManager::ApplicationInstallationError>(
                Codes::kApplicationInstallationError, "ApplicationInstallationError", outs)});
}

uint32_t DomainManagerInterface::uninstallApplication(const std::string& applicationId,
                                                      CResultsString& results) {
  ScratchOuts scratch;
  return uninstallApplication(applicationId, scratch.errorNumber, scratch.message, results);
}

// Expects an id and not a file name: uninstallFactoryOf passes the assembly id from the SAD. An id
// that the radio refuses has a code of its own and copies nothing out; a failed removal brings a
// number and a message.
uint32_t DomainManagerInterface::uninstallApplication(const std::string& applicationId,
                                                      CF::ErrorNumberType& errorNumber,
                                                      std::string& message,
                                                      CResultsString& results) {
  const ExceptionOuts outs(errorNumber, message);
  return domainManager_.call(results)
      .trace("DomainManager uninstallApplication " + applicationId + ".\n")
      .outs(outs)
      .run([&] { domainManager_->uninstallApplication(applicationId.c_str()); },
           {on<CF::DomainManager::InvalidIdentifier>(Codes::kInvalidIdentifier,
                                                     "Invalid Identifer exception.\n"),
            numberAndMessage<CF::DomainManager::ApplicationUninstallationError>(
                Codes::kApplicationUninstallationError, "ApplicationUninstallationError", outs)});
}

// Only the message needs a throwaway here, since no exception of this call hands out an error
// number.
uint32_t DomainManagerInterface::registerWithEventChannel(CORBA::Object_var consumer,
                                                          const std::string& registeringId,
                                                          const std::string& eventChannelName,
                                                          CResultsString& results) {
  ScratchOuts scratch;
  return registerWithEventChannel(std::move(consumer), registeringId, eventChannelName,
                                  scratch.message, results);
}

uint32_t DomainManagerInterface::registerWithEventChannel(CORBA::Object_var consumer,
                                                          const std::string& registeringId,
                                                          const std::string& eventChannelName,
                                                          std::string& message,
                                                          CResultsString& results) {
  // Built from the message alone, which suits the rows below. A numberAndMessage row added here
  // would first need an error number to write to.
  const ExceptionOuts outs(message);
  return domainManager_.call(results)
      .trace("Calling DomainManager's registerWithEventChannel with registeringId " +
             registeringId + " for event channel " + eventChannelName + "\n")
      .outs(outs)
      .run(
          [&] {
            domainManager_->registerWithEventChannel(consumer.in(), registeringId.c_str(),
                                                     eventChannelName.c_str());
          },
          {invalidObjectReference("InvalidObjectReference exception: ", outs),
           invalidEventChannelName(),
           on<CF::DomainManager::AlreadyConnected>(Codes::kAlreadyConnected,
                                                   "AlreadyConnected exception.\n")});
}

// The consumer itself is not passed, so the id and the channel name have to be those it was
// registered with. Neither exception has details to copy out, and so there is no second form with
// a message parameter.
uint32_t DomainManagerInterface::unregisterFromEventChannel(const std::string& unregisteringId,
                                                            const std::string& eventChannelName,
                                                            CResultsString& results) {
  return domainManager_.call(results)
      .notInitialized({CLogMsg::INF, "DomainManager not initialized\n"})
      .trace("Calling DomainManager's unregisterFromEventChannel with unregisteringId " +
             unregisteringId + " from event channel " + eventChannelName + "\n")
      .run(
          [&] {
            domainManager_->unregisterFromEventChannel(unregisteringId.c_str(),
                                                       eventChannelName.c_str());
          },
          {invalidEventChannelName(),
           on<CF::DomainManager::NotConnected>(Codes::kNotConnected, "NotConnected exception.\n")});
}
