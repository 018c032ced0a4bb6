// The operations of ZelUtils that the waveform tests share: parameters, applications and their
// components, and the profile files of a component.
#include <new>

#include "wrappers/ApplicationInterface.h"
#include "wrappers/ApplicationStatusTable.h"
#include "CResultsString.h"
#include "wrappers/DomainManagerInterface.h"
#include "wrappers/PortInterface.h"
#include "wrappers/PortStatusTable.h"
#include "wrappers/ResourceInterface.h"
#include "wrappers/ResourceStatusTable.h"
#include "wrappers/ResourceFactoryInterface.h"
#include "wrappers/ResourceFactoryStatusTable.h"
#include "Utils/ExceptionLadder.h"
#include "XMLUtils/XMLUtilsInterface.h"
#include "XMLUtils/XMLUtilsStatusTable.h"
#include "wf/Utils/ComponentInfo.h"
#include "wf/Utils/FileHelper.h"
#include "wrappers/UserParamStatusTable.h"
#include "wf/Utils/ZelUtils.h"

namespace {

// The entry trace now, the exit trace (naming the same line) when the operation returns.
class Traced {
 public:
  // The caller passes its own __LINE__, because the macro used in here would name this
  // constructor's line instead of the operation's. __FILE__ can be used directly since the class
  // is local to this source file.
  Traced(int line, CResultsString& results) : results_(results), line_(line) {
    ZelUtils::traceEntry(__FILE__, line_, results_);
  }
  // The operations below declare their guard as the first local, so it is destroyed last: the exit
  // trace follows everything the body logs, on early returns too. The guard needs a name, as an
  // unnamed temporary would be destroyed at once and write its exit trace before the body ran.
  ~Traced() { ZelUtils::traceExit(__FILE__, line_, results_); }
  Traced(const Traced&) = delete;
  Traced& operator=(const Traced&) = delete;

 private:
  // Held by reference, so the results object must outlive the guard.
  CResultsString& results_;
  const int line_;
};

}  // namespace

namespace ZelUtils {

// Writes the notice and nothing else: no application is stopped or checked here.
void printApplicationShutdownNotice(CResultsString& results) {
  const Traced traced(__LINE__, results);
  results << CLogMsg::WRN << "\n"
          << "\n"
          << "\n------------------------------------------------\n"
          << "\n"
          << "------<Application SHUTDOWN.>-----\n"
          << "\n"
          << "Application MUST be restarted prior to starting next test."
          << "\n"
          << "\n-------------------------------------------------\n"
          << "\n"
          << "\n";
}

// Handing the status back unchanged lets a caller judge and return in one expression. Any nonzero
// code counts as FAILED: 0 reports PASSED and returns 0, 0xC0041 reports FAILED and returns
// 0xC0041.
uint32_t reportRequirement(uint32_t status, const char* requirementId, CResultsString& results,
                           const VerdictBasis& basis) {
  const Traced traced(__LINE__, results);
  results.ReportReq(CLogMsg::PRIMARY_REQUIREMENT, requirementId,
                    status == 0 ? CLogMsg::PASSED : CLogMsg::FAILED, basis);
  return status;
}

// Only logs. Nothing is returned, so the caller has to act on the failed flag itself.
void checkInputParameter(int failed, const char* message, CResultsString& results) {
  const Traced traced(__LINE__, results);
  if (failed != 0)
    results << CLogMsg::ERR << message << "\n";
  else
    results << CLogMsg::DBG << "Input parameter is ok.\n";
}

// The test is an exact comparison with the placeholder text: "Empty Param" gives
// kRequiredParameterBlank, while "empty param" or a string of blanks passes with 0.
uint32_t checkParamNotEmpty(std::string parameter, CResultsString& results) {
  const Traced traced(__LINE__, results);
  // Registered before the comparison, so the family's rows are in place by the time one of its
  // codes is returned.
  UserParamStatusTable::family.registerRows();
  if (parameter == kEmptyParam) {
    results << CLogMsg::ERR << "Empty parameter \n";
    return UserParamStatusTable::kRequiredParameterBlank;
  }
  results << CLogMsg::DBG << "User parameter: " << parameter << ", NOT empty. \n";
  return 0;
}

// With "Empty Param", mode 0 sets isEmpty and returns kRequiredParameterBlank, while mode 1 sets
// isEmpty and returns 0. An optional parameter left empty can therefore be recognised only by
// isEmpty, not by the status.
uint32_t checkParamEmpty(std::string parameter, int mode, bool& isEmpty, CResultsString& results) {
  const Traced traced(__LINE__, results);
  UserParamStatusTable::family.registerRows();
  // Cleared first, so a flag left over from an earlier call cannot survive. An unknown mode leaves
  // it false without comparing the text.
  isEmpty = false;
  uint32_t status = 0;
  if (mode == 0) {
    if (parameter == kEmptyParam) {
      results << CLogMsg::ERR << "Expecting valid parameter string, received "
              << "Empty parameter \n";
      isEmpty = true;
      status = UserParamStatusTable::kRequiredParameterBlank;
    }
  } else if (mode == 1) {
    if (parameter == kEmptyParam) {
      results << CLogMsg::DBG << "Empty parameter as expected \n";
      isEmpty = true;
    }
  } else {
    status = UserParamStatusTable::kInvalidParamChoice;
  }
  if (!isEmpty) results << CLogMsg::DBG << "User parameter: " << parameter << ", NOT empty. \n";
  return status;
}

// Tokens are added behind what the vector already holds. Each character of delimiters separates on
// its own, and a run of them counts as one: "a,,b;" split at ",;" appends "a" and "b", with no
// empty token between or after them.
void tokenize(std::string text, std::vector<std::string>& tokens, const char* delimiters) {
  // Without the C library's hidden state: two threads may split at once.
  const std::string separators = delimiters ? delimiters : "";
  // Skips leading delimiters. Text that is empty or made up of delimiters gives npos here, so the
  // loop never runs and no token is added.
  std::string::size_type start = text.find_first_not_of(separators);
  while (start != std::string::npos) {
    const std::string::size_type end = text.find_first_of(separators, start);
    // For the last token end may be npos. The length end - start is then larger than what remains,
    // and substr cuts it at the end of the text.
    tokens.push_back(text.substr(start, end - start));
    // Once end is npos the text is used up, and carrying npos over into start ends the loop.
    // Otherwise the search resumes at the delimiter just found and skips the whole run.
    start = end == std::string::npos ? end : text.find_first_not_of(separators, end);
  }
}

// Works on its own copy of the sequence. In mode 2 a property with id "p" and string value "7"
// gives the line "==>id: p" followed by "==>value: 7". The notice for an empty sequence is written
// whatever the mode.
void dumpProperties(CF::Properties properties, int mode, CResultsString& results) {
  const Traced traced(__LINE__, results);
  if (properties.length() == 0) {
    results << CLogMsg::INF << "Property Sequence is empty\n";
    return;
  }
  for (CORBA::ULong i = 0; i < properties.length(); ++i) {
    if (mode == 0 || mode == 2)
      results << CLogMsg::INF << "==>id: " << properties[i].id.in() << "\n";
    if (mode != 1 && mode != 2) continue;
    // A value that is no string is written as its type allows.
    const char* text = nullptr;
    results << CLogMsg::INF << "==>value: ";
    // Extraction succeeds only if the Any holds a string. The pointer it yields still belongs to
    // the Any, so it must not be freed and is valid only as long as properties is.
    if (properties[i].value >>= text)
      results << text;
    else
      results << properties[i].value;
    results << "\n";
  }
}

// The wrapper is the caller's and is initialised in place, so it is ready for use only when 0
// comes back.
uint32_t findDomainManager(DomainManagerInterface& domainManager, CResultsString& results) {
  const Traced traced(__LINE__, results);
  const uint32_t status = domainManager.initializeInterface(results);
  if (status != 0)
    results << CLogMsg::ERR << "findDomainManager failed. "
            << "status = " << status << "\n";
  else
    results << CLogMsg::INF << "Resolved Domain Manager successfully.\n";
  return status;
}

// On a failed lookup the running applications are logged, so that the operator can compare the
// name with what is there.
uint32_t findApplication(DomainManagerInterface domainManager, std::string name,
                         ApplicationInterface& application, CResultsString& results) {
  const Traced traced(__LINE__, results);
  const uint32_t status = domainManager.findApplication(name, application, results);
  if (status == 0) {
    results << CLogMsg::INF << "Found application '" << name << "'.\n";
    return 0;
  }
  results << CLogMsg::ERR << "Failed to find application with the name: '" << name << "'.\n";
  CF::DomainManager::ApplicationSequence_var running;
  // A failure to fetch the list takes the place of the lookup's own code as the return value.
  if (const uint32_t listed = domainManager.applications(running.out(), results)) {
    results << CLogMsg::ERR << "Failed to get list of current applications "
            << "from Domain Manager\n";
    return listed;
  }
  // The same holds for the listing. With nothing running it returns kNoApplications, and the
  // caller receives that code instead of the lookup's.
  if (const uint32_t listed = listRunningApplications(running.in(), results)) {
    results << CLogMsg::ERR << "Failed to list applications in "
            << "DomainManager\n";
    return listed;
  }
  // Reached only when the listing went through, so the caller gets the reason why the lookup
  // itself failed.
  return status;
}

// A failing application does not end the loop, so the ones after it are still listed. With
// statuses 0, 5, 0, 7 for four applications, the first and third names are logged and 5 is
// returned.
uint32_t listRunningApplications(CF::DomainManager::ApplicationSequence applications,
                                 CResultsString& results) {
  const Traced traced(__LINE__, results);
  if (applications.length() == 0) {
    results << CLogMsg::INF << "No applications currently found to "
            << "be running.\n";
    return ApplicationStatusTable::kNoApplications;
  }
  uint32_t firstFailure = 0;
  for (CORBA::ULong i = 0; i < applications.length(); ++i) {
    ApplicationInterface application;
    uint32_t status =
        application.initializeInterface(CF::Application::_duplicate(applications[i]), results);
    if (status != 0) {
      results << CLogMsg::ERR << "Failed to initialize "
              << "Application interface\n";
    } else {
      std::string name;
      status = application.name(name, results);
      if (status == 0)
        results << CLogMsg::INF << "The following are applications currently in "
                << "the DomainManager: \n"
                << " ---> " << name << "\n";
    }
    // Kept from the first nonzero status on, so later successes or other failures do not overwrite
    // it.
    if (firstFailure == 0) firstFailure = status;
  }
  return firstFailure;
}

// Takes two steps: the application is asked for its profile, and the SAD's file name is then
// extracted from that. If the first step fails, sadFile is left as the caller passed it.
uint32_t getSADFileFromApplication(ApplicationInterface& application, std::string& sadFile,
                                   CResultsString& results) {
  const Traced traced(__LINE__, results);
  std::string profile;
  if (const uint32_t status = application.profile(profile, results)) return status;
  XMLUtilsInterface xml;
  return xml.getFileNameFromProfile(profile, sadFile, results);
}

// Looks the application up through the domain manager wrapper directly, not through
// findApplication above, so an unknown name does not cause the running applications to be listed.
// Each step runs only if the one before returned 0, and the first failing code is the result.
uint32_t getSADFileForApplication(std::string name, std::string& sadFile, CResultsString& results) {
  const Traced traced(__LINE__, results);
  DomainManagerInterface domainManager;
  ApplicationInterface application;
  uint32_t status = domainManager.initializeInterface(results);
  if (status == 0) status = domainManager.findApplication(name, application, results);
  if (status == 0) status = getSADFileFromApplication(application, sadFile, results);
  return status;
}

// The order is fixed, as each step needs the previous one's result: domain manager, application,
// then SAD file. If only the last step fails, the application wrapper has already been initialised
// although a nonzero code is returned.
uint32_t initApplicationContext(std::string name, std::string& sadFile,
                                ApplicationInterface& application, CResultsString& results) {
  const Traced traced(__LINE__, results);
  results << CLogMsg::INF << "Initializing Domain Manager...\n";
  DomainManagerInterface domainManager;
  if (const uint32_t status = findDomainManager(domainManager, results)) return status;
  results << CLogMsg::INF << "Search application sequence for "
          << "user specified application: " << name << "\n";
  if (const uint32_t status = findApplication(domainManager, name, application, results))
    return status;
  results << CLogMsg::INF << "User specified application found in application "
          << "sequence. \n"
          << "Retrieving SAD path and name from application profile...\n";
  return getSADFileFromApplication(application, sadFile, results);
}

// The status covers the domain manager, the lookup and the fetching of the implementations.
// addComponentInfo reports nothing back, so 0 does not prove that a record was added for each
// implementation.
uint32_t findApplicationComponents(std::string name, std::vector<ComponentInfo>& components,
                                   CResultsString& results) {
  const Traced traced(__LINE__, results);
  DomainManagerInterface domainManager;
  ApplicationInterface application;
  uint32_t status = domainManager.initializeInterface(results);
  if (status == 0) status = findApplication(domainManager, name, application, results);
  if (status == 0) {
    CF::Application::ComponentElementSequence_var implementations;
    status = application.componentImplementations(implementations.out(), results);
    if (status == 0) {
      const CORBA::ULong count = implementations->length();
      for (CORBA::ULong i = 0; i < count; ++i) {
        // Copied into strings of their own, because the sequence owns the characters and frees
        // them when it goes.
        const std::string componentId = implementations[i].componentId.in();
        const std::string elementId = implementations[i].elementId.in();
        results << CLogMsg::DBG << "Fetching data on application component #" << (i + 1) << " of "
                << count << "\n"
                << "   component id: " << componentId << "\n"
                << "   element id  : " << elementId << "\n";
        addComponentInfo(components, results, application, componentId, elementId);
      }
    }
  }
  // Counts the whole vector, including records the caller had in it before. With 2 present and 3
  // added it reports 5.
  results << CLogMsg::DBG << "Found " << static_cast<unsigned int>(components.size())
          << " components\n";
  return status;
}

void addComponentInfo(std::vector<ComponentInfo>& components, CResultsString& results,
                      ApplicationInterface& application, const std::string& componentId,
                      const std::string& elementId, const std::string& sadFile) {
  try {
    ComponentInfo info(application, componentId, elementId, sadFile);
    // These four calls are made for their effect on the record: it keeps what they fetch, so the
    // summary and the stored copy already have it. Their results are not checked, and a component
    // whose files were not found is still appended.
    info.getImplPropertyPathName(results);
    info.getSPDPropertyPathName(results);
    info.getSCDPropertyPathName(results);
    info.isSCACompliant(results);
    results << CLogMsg::DBG << info.toString();
    components.push_back(info);
  } catch (const std::bad_alloc&) {
    results << CLogMsg::ERR << "Failed to create object for component!"
            << "\n   component id: '" << componentId << "'"
            << "\n   element id: " << elementId << "'"
            << "\n"
            << CLogMsg::DBG << "   File = " << __FILE__ << "\n"
            << "   Line = " << __LINE__ << "\n";
  }
}

uint32_t getComponentNamingContexts(ApplicationInterface application,
                                    CF::Application::ComponentElementSequence_var& contexts,
                                    CResultsString& results) {
  const Traced traced(__LINE__, results);
  // out() releases whatever sequence the caller's variable held before, so one variable can be
  // used for several calls.
  const uint32_t status = application.componentNamingContexts(contexts.out(), results);
  if (status != 0)
    results << CLogMsg::ERR << "Error from calling "
            << "componentNamingContext(). \n";
  else
    results << CLogMsg::INF << "Found " << contexts->length() << " naming contexts.\n";
  return status;
}

// Matches come in the order of the naming contexts, and duplicates are kept. With contexts A, B
// and user properties p1=B, p2=A, p3=A, the result is {A, p2}, {A, p3}, {B, p1}.
uint32_t matchUserComponentIds(CF::Properties userIds,
                               CF::Application::ComponentElementSequence namingContexts,
                               std::vector<std::pair<std::string, std::string>>& matches,
                               CResultsString& results) {
  const Traced traced(__LINE__, results);
  // A flag of its own, because matches may already hold pairs from an earlier call and its size
  // would not tell whether this one found anything.
  bool matched = false;
  for (CORBA::ULong i = 0; i < namingContexts.length(); ++i) {
    for (CORBA::ULong j = 0; j < userIds.length(); ++j) {
      // A property whose value is no string names no component.
      const char* value = nullptr;
      // The order of the two tests matters: if extraction fails, value is still null, and building
      // a std::string from null is undefined.
      if (!(userIds[j].value >>= value) || std::string(value) != namingContexts[i].componentId.in())
        continue;
      matches.emplace_back(value, userIds[j].id.in());
      results << CLogMsg::INF << "found matching compID: " << value << "\n";
      matched = true;
    }
  }
  if (matched) return 0;
  results << CLogMsg::INF << "No componentIDs in naming context "
          << "match any of the user-given "
          << "componentIDs\n";
  return ApplicationStatusTable::kComponentNotFound;
}

// A nil object narrows to nil and so ends in kNoResource like an object of another type. The
// handler spans both the narrowing and the wrapper's initialisation.
uint32_t initResourceInterface(ResourceInterface& resource, CORBA::Object_var object,
                               CResultsString& results) {
  const Traced traced(__LINE__, results);
  try {
    // Narrowing may have to ask the remote object for its type, so it can raise a CORBA exception
    // as well as return nil.
    CF::Resource_var narrowed = CF::Resource::_narrow(object.in());
    if (CORBA::is_nil(narrowed.in())) {
      results << CLogMsg::ERR << "Failed to narrow to a resource object\n";
      return ResourceStatusTable::kNoResource;
    }
    results << CLogMsg::INF << "Successfully narrowed to a "
            << "resource object.\n"
            << "Initializing resource interface wrapper...\n";
    // _retn() gives up the reference, so narrowed does not release it at the end of the block.
    // After this call narrowed is nil and must not be used.
    const uint32_t status = resource.initializeInterface(narrowed._retn(), results);
    if (status != 0)
      results << CLogMsg::ERR << "Failed to initialize resource "
              << "interface wrapper.\n";
    return status;
  } catch (...) {
    return ExceptionLadder::handleCurrentException(results);
  }
}

// Follows the same path as initResourceInterface for a CF::Port; a nil result of the narrowing is
// reported as PortStatusTable::kNotInitialized.
uint32_t initPortInterface(PortInterface& port, CORBA::Object_var object, CResultsString& results) {
  const Traced traced(__LINE__, results);
  try {
    CF::Port_var narrowed = CF::Port::_narrow(object.in());
    if (CORBA::is_nil(narrowed.in())) {
      results << CLogMsg::ERR << "SCA 72/73 : Failed to narrow to a Port Interface object\n";
      return PortStatusTable::kNotInitialized;
    }
    results << CLogMsg::DBG << "SCA 72/73 : Successfully narrowed to a "
            << "Port Interface object will initialize port interface\n";
    const uint32_t status = port.initializeInterface(narrowed._retn(), results);
    if (status != 0)
      results << CLogMsg::ERR << "SCA 72/73 : Failed to initialize Port Interface.\n";
    return status;
  } catch (...) {
    return ExceptionLadder::handleCurrentException(results);
  }
}

// Fetches the component's object from the application, narrows it and hands it to the wrapper. A
// failure in fetching is returned with the application wrapper's own code.
uint32_t findResourceFactory(std::string componentId, ApplicationInterface application,
                             ResourceFactoryInterface& factory, CResultsString& results) {
  results << CLogMsg::DBG << "LT ****IN findResourceFactory***** \n";
  CORBA::Object_var object;
  if (const uint32_t status =
          application.findApplicationComponentElementObject(componentId, object, results))
    return status;
  results << CLogMsg::DBG << "Narrowing Resource Factory\n";
  // Declared outside the try block because it is used after it. The handler here covers the
  // narrowing alone, unlike the one in initResourceInterface.
  CF::ResourceFactory_var narrowed;
  try {
    narrowed = CF::ResourceFactory::_narrow(object.in());
  } catch (...) {
    return ExceptionLadder::handleCurrentException(results);
  }
  if (CORBA::is_nil(narrowed.in())) {
    results << CLogMsg::ERR << "Nil Resource Factory pointer\n";
    return ResourceFactoryStatusTable::kNoResourceFactory;
  }
  results << CLogMsg::DBG << "Initializing the Resource Factory Interface\n";
  // The wrapper's own code is not passed on: any nonzero status becomes kNotInitialized.
  if (factory.initializeInterface(narrowed._retn(), results) != 0) {
    results << CLogMsg::ERR << "Failed to initialize the Resource Factory Interface\n";
    return ResourceFactoryStatusTable::kNotInitialized;
  }
  return 0;
}

uint32_t findResource(std::string componentId, ApplicationInterface application,
                      ResourceInterface& resource, CResultsString& results) {
  results << CLogMsg::DBG << "LT -----IN findResource--- \n";
  CORBA::Object_var object;
  if (const uint32_t status =
          application.findApplicationComponentElementObject(componentId, object, results))
    return status;
  // Narrowing, its error codes and the entry and exit traces of that part come from
  // initResourceInterface.
  return initResourceInterface(resource, object, results);
}

// Produces the two sequences that getComponentSPDFile takes. If reading the instantiations fails,
// componentFiles may already be filled, so neither should be used unless 0 is returned.
uint32_t getSADComponentData(std::string sadFile, CF::Properties& componentFiles,
                             CF::Properties& instantiationRefs, CResultsString& results) {
  const Traced traced(__LINE__, results);
  FileHelper files;
  uint32_t status = files.getComponentFiles(sadFile, componentFiles, results);
  if (status == 0) status = files.getComponentInstantiationIds(sadFile, instantiationRefs, results);
  return status;
}

// Follows the component id through the instantiation references to a component file, whose name is
// then resolved against the SAD's location. For a SAD in directory d naming "sub/x.spd.xml",
// spdPath becomes d + "/sub/x.spd.xml".
uint32_t getComponentSPDFile(std::string sadFile, std::string componentId, std::string& spdPath,
                             CF::Properties componentFiles, CF::Properties instantiationRefs,
                             CResultsString& results) {
  const Traced traced(__LINE__, results);
  FileHelper files;
  std::string spdFile;
  uint32_t status = files.getComponentSPDFileName(componentFiles, instantiationRefs, componentId,
                                                  spdFile, results);
  if (status == 0) status = files.getFinalPathAndName(sadFile, spdFile, spdPath, results);
  return status;
}

// The SPD's type is checked first. For an SPD that is not SCA compliant, that check's code is
// returned and no SCD is looked for.
uint32_t getComponentSCDFile(std::string spdPath, std::string& scdPath, CResultsString& results) {
  const Traced traced(__LINE__, results);
  FileHelper files;
  uint32_t status = files.checkSCACompliantType(spdPath, results);
  if (status == 0) status = files.getSCDFilePath(spdPath, scdPath, results);
  return status;
}

// Finds the SPD's name in the SAD, makes it a full path, then reads the package type from it. A
// failing step skips the rest and its code is returned, so a nonzero status can also mean that the
// type was never read.
uint32_t isComponentSCACompliant(std::string componentId, std::string sadFile,
                                 CResultsString& results) {
  const char* const kOperation = "ZelUtils::isComponentSCACompliant";
  traceEntering(kOperation, __FILE__, __LINE__, results);
  XMLUtilsInterface xml;
  std::string spdFile;
  std::string spdPath;
  std::string type;
  uint32_t status = xml.getSPDFileNameForComponentId(sadFile, componentId, spdFile, results);
  if (status == 0) status = FileHelper().resolveRelativePath(sadFile, spdFile, spdPath, results);
  if (status == 0) status = xml.getSoftPkgType(spdPath, type, results);
  if (status == 0) {
    results << CLogMsg::DBG << "comp ID: " << componentId << "   sca_compliant= " << type << "\n";
    // The comparison is exact and case sensitive, so "SCA_Compliant" would count as another type.
    if (type != "sca_compliant") status = kXmlNotScaCompliant;
  }
  // Written by hand rather than by a guard, so the steps above record their status instead of
  // returning early; a return before this line would leave the entry trace without its exit.
  traceExiting(kOperation, __FILE__, __LINE__, results);
  return status;
}

}  // namespace ZelUtils
