/*
 * Runs a script of XML queries against a local directory that is mounted into the domain's file
 * manager for the length of the run. RunTest reads the script path and the directory, mounts, runs
 * the script and unmounts again. runScript splits each line into a keyword and arguments, and
 * dispatch looks the keyword up in a table of steps, each a callable that returns 0 for success.
 * Most steps call one XMLUtilsInterface getter and print its output through the dump overload for
 * that type. The mounted_ flag and fileSystem_ carry the state between mounting and cleaning up.
 */
#include "XMLUtils/XMLUtilsTester.h"

#include <fstream>
#include <functional>
#include <map>

#include "Core.h"
#include "wrappers/DomainManagerInterface.h"
#include "wrappers/FileSystemInterface.h"
#include "PiloCommon.h"
#include "TestRegistrar.h"
#include "XMLUtils/ComponentInstantiationInfo.h"
#include "XMLUtils/ImplementationElement.h"
#include "XMLUtils/StructElement.h"
#include "XMLUtils/StructSequenceElement.h"
#include "XMLUtils/TestElement.h"
#include "XMLUtils/XMLUtilsInterface.h"
#include "XMLUtils/XMLUtilsStatusTable.h"

namespace {

using Arguments = std::vector<std::string>;
using Step = std::function<uint32_t(const Arguments&, CResultsString&)>;

// Narrows sizes to one integer type before they are streamed, whatever width size_t has on the
// platform. A value above the unsigned int range would wrap, which only matters for printed counts
// and indexes.
unsigned int number(size_t value) { return static_cast<unsigned int>(value); }

// ---- What each kind of getter output prints ----------------------------------------------------

void dump(const std::string& value, CResultsString& results) {
  results << CLogMsg::INF << "results = " << value << "\n";
}

// The sequence is read through in(), which lends it without giving up ownership. An output that
// holds no sequence at all could not be read this way, so emptyOutput prepares one beforehand.
void dump(const CF::StringSequence_var& values, CResultsString& results) {
  const CF::StringSequence& sequence = values.in();
  results << CLogMsg::INF << "results length = " << sequence.length() << "\n";
  for (CORBA::ULong i = 0; i < sequence.length(); ++i)
    results << CLogMsg::DBG << "result[" << i << "] = " << sequence[i].in() << "\n";
}

void dump(const CF::Properties& properties, CResultsString& results) {
  results << CLogMsg::INF << "Dump results using dumpProperties.\n";
  PiloCommon::instance()->printProperties(properties, results);
}

// Also prints the simple elements nested in a struct, so its indexes start at 0 again for each
// struct. The values and kinds are lists of their own: an element without any prints its fixed
// fields and no value or kind line.
void dump(const std::vector<SimpleElement>& simples, CResultsString& results) {
  results << CLogMsg::INF << "results length = " << number(simples.size()) << "\n";
  for (size_t i = 0; i < simples.size(); ++i) {
    const SimpleElement& simple = simples[i];
    results << CLogMsg::DBG << "SIMPLE ELEMENT[" << number(i) << "] CONTENTS:\n"
            << "sequence = " << (simple.isSequence ? 1 : 0) << "\n"
            << "id = " << simple.id << "\n"
            << "type = " << simple.type << "\n"
            << "name = " << simple.name << "\n"
            << "mode = " << simple.mode << "\n"
            << "units = " << simple.units << "\n"
            << "range min = " << simple.rangeMin << "\n"
            << "range max = " << simple.rangeMax << "\n"
            << "range action type = " << simple.actionType << "\n";
    for (size_t k = 0; k < simple.values.size(); ++k)
      results << CLogMsg::DBG << "results[" << number(i) << "].value[" << number(k)
              << " ] = " << simple.values[k] << "\n";
    for (size_t k = 0; k < simple.kindTypes.size(); ++k)
      results << CLogMsg::DBG << "results[" << number(i) << "].kind[" << number(k)
              << " ] = " << simple.kindTypes[k] << "\n";
  }
}

void dump(const std::vector<StructElement>& structs, CResultsString& results) {
  results << CLogMsg::INF << "results length = " << number(structs.size()) << "\n";
  for (size_t i = 0; i < structs.size(); ++i) {
    const StructElement& element = structs[i];
    results << CLogMsg::INF << "***********************************\n"
            << "STRUCT ELEMENT[" << number(i) << "] CONTENTS:\n"
            << CLogMsg::DBG << "struct id = " << element.id << ".\n"
            << "struct name = " << element.name << ".\n"
            << "struct mode = " << element.mode << ".\n"
            << "struct configurationkindtype = " << element.configurationKind << ".\n"
            << "Struct[" << number(i) << "] simple elments:\n";
    // The nested list prints its own length line first, so a struct without simple elements still
    // shows a length of 0.
    dump(element.simples, results);
  }
}

void dump(const std::vector<StructSequenceElement>& structSequences, CResultsString& results) {
  results << CLogMsg::INF << "results length = " << number(structSequences.size()) << "\n";
  for (size_t i = 0; i < structSequences.size(); ++i) {
    const StructSequenceElement& element = structSequences[i];
    results << CLogMsg::INF << "***********************************\n"
            << "STRUCT SEQUENCE ELEMENT[" << number(i) << "] CONTENTS:\n"
            << CLogMsg::DBG << "struct id = " << element.id << ".\n"
            << "struct structrefid = " << element.structRefId << ".\n"
            << "struct name = " << element.name << ".\n"
            << "struct mode = " << element.mode << ".\n"
            << "struct configurationkindtype = " << element.configurationKind << ".\n"
            << CLogMsg::ERR << "Struct[" << number(i) << "] structvalue elements:\n";
    // The outer index is the structvalue, the inner one the simpleref within it; the inner lists
    // may differ in length, so each is asked for its own size.
    for (size_t k = 0; k < element.structValues.size(); ++k) {
      for (size_t m = 0; m < element.structValues[k].size(); ++m) {
        const IdValuePair& cell = element.structValues[k][m];
        // Starts both lines of a cell with the same prefix. With i = 0, k = 1 and m = 0 it writes
        // "Struct[0].structvalue[ 1].simpleref[0].", after which the caller adds refid or value.
        const auto lead = [&](CResultsString& r) -> CResultsString& {
          return r << CLogMsg::INF << "Struct[" << number(i) << "].structvalue[ " << number(k)
                   << "].simpleref[" << number(m) << "].";
        };
        lead(results) << "refid =" << cell.id << "\n";
        lead(results) << "value =" << cell.value << "\n";
      }
    }
  }
}

// Inputs and return values are handed to another dump overload picked by their type, under a
// heading each, so the two lists can be told apart in the log.
void dump(const std::vector<TestElement>& tests, CResultsString& results) {
  results << CLogMsg::INF << "results length = " << number(tests.size()) << "\n";
  for (size_t i = 0; i < tests.size(); ++i) {
    const TestElement& test = tests[i];
    results << CLogMsg::INF << "***********************************\n"
            << "TEST ELEMENT[" << number(i) << "] CONTENTS:\n"
            << "test id = " << test.id << ".\n";
    for (size_t k = 0; k < test.values.size(); ++k)
      results << CLogMsg::INF << "test value[" << number(k) << "]=" << test.values[k] << "\n";
    results << CLogMsg::INF << "INPUTVALUES:\n";
    dump(test.inputValues, results);
    results << CLogMsg::INF << "RETURNVALUES:\n";
    dump(test.resultValues, results);
  }
}

void dump(const std::vector<ComponentInstantiationInfo>& instantiations, CResultsString& results) {
  results << CLogMsg::INF << "results length = " << number(instantiations.size()) << "\n";
  for (size_t i = 0; i < instantiations.size(); ++i)
    results << CLogMsg::INF << "ComponentInstantiation[" << number(i) << "] CONTENTS:\n"
            << "id                = " << instantiations[i].id << "\n"
            << "componentFileName = " << instantiations[i].componentFileName << "\n"
            << "usagename         = " << instantiations[i].usagename << "\n";
}

void dump(const std::vector<ImplementationElement>& implementations, CResultsString& results) {
  results << CLogMsg::INF << "results length = " << number(implementations.size()) << "\n";
  for (size_t i = 0; i < implementations.size(); ++i)
    results << CLogMsg::INF << "ImplementationElement[" << number(i) << "] CONTENTS:\n"
            << "id                = " << implementations[i].id << "\n"
            << "osName            = " << implementations[i].osName << "\n"
            << "osVersion         = " << implementations[i].osVersion << "\n";
}

// ---- Keyword steps -----------------------------------------------------------------------------

template <class Output>
Output emptyOutput() {
  return Output();
}

// A default StringSequence_var holds a null pointer. Starting from an allocated empty sequence
// lets dump read a length of 0 even if a getter succeeds without filling it; the var owns the
// sequence and frees it.
template <>
CF::StringSequence_var emptyOutput<CF::StringSequence_var>() {
  return new CF::StringSequence;
}

// The getter on argv[0], through the domain's FileManager; its output printed on success.
// logError: the failure's text goes to the log before the line naming the input.
template <class Output, class Get>
Step getterStep(Get get, bool logError = false,
                std::function<void(const Output&, CResultsString&)> after = nullptr) {
  // The step is stored in the static table and outlives this call, so everything is captured by
  // value. Only argv[0] is used; further arguments on the script line are logged by dispatch and
  // otherwise ignored.
  return [get, logError, after](const Arguments& argv, CResultsString& results) -> uint32_t {
    // A line that names a getter but no profile fails rather than hand the getter nothing.
    if (argv.empty()) {
      results << CLogMsg::ERR << "No profile file was given to the query.\n";
      return kCoreMissingParameter;
    }
    // A new interface object and a new output for each run of the step, so nothing is carried over
    // from an earlier script line.
    XMLUtilsInterface xml;
    Output output = emptyOutput<Output>();
    const uint32_t status = get(xml, argv[0], output, results);
    if (status != 0) {
      if (logError) LogErrorMessage(status, results);
      results << CLogMsg::ERR << argv[0] << " query unsuccessful.\n";
      return status;
    }
    // The dump overload is chosen by the output type. For types such as std::string the compiler
    // finds only overloads declared above this template, so an overload for a new output type has
    // to stand before it.
    dump(output, results);
    // The hook is optional and runs only after a successful query, once the output has been
    // printed. It returns nothing, so it cannot turn the step into a failure.
    if (after) after(output, results);
    return 0;
  };
}

// The getters of a profile element: each is handed a fixed element and takes no argument.
Step profileElementStep(const char* element,
                        uint32_t (XMLUtilsInterface::*get)(const std::string&, std::string&,
                                                           CResultsString&),
                        const char* successLead, CLogMsg::ELevel traceLevel = CLogMsg::DBG,
                        const char* failureLine = "TEST FAILED\n") {
  // The captured text pointers are not copied as strings, so element, successLead and failureLine
  // must outlive the table; string literals do. Script arguments are accepted and ignored.
  return [=](const Arguments&, CResultsString& results) -> uint32_t {
    results << traceLevel << "profile attribute = " << element << "\n";
    XMLUtilsInterface xml;
    std::string fileName;
    // The getter is a pointer to a member function, so one step body serves several getters of the
    // same signature. The element text is converted to a std::string for the call.
    const uint32_t status = (xml.*get)(element, fileName, results);
    // A null successLead and an empty one differ: null prints the name through dump as "results =
    // " and the name, while "" prints the bare name on its line.
    if (status != 0)
      results << CLogMsg::ERR << failureLine;
    else if (successLead)
      results << CLogMsg::INF << successLead << fileName << "\n";
    else
      dump(fileName, results);
    return status;
  };
}

// The match is exact and case-sensitive: "SPD" gives SPD_FILE, while "spd" is not found. Unknown
// text is not reported here but becomes the value 8, which differs from a lookup failure only in
// that the caller goes on with it.
XMLFileType fileTypeOf(const std::string& text) {
  static const std::map<std::string, XMLFileType> kTypes = {
      {"SPD", SPD_FILE}, {"DPD", DPD_FILE}, {"PRF", PRF_FILE}, {"SCD", SCD_FILE},
      {"SAD", SAD_FILE}, {"DCD", DCD_FILE}, {"DMD", DMD_FILE}};
  const auto found = kTypes.find(text);
  return found == kTypes.end() ? static_cast<XMLFileType>(8) : found->second;
}

// Takes two arguments: the path of a file holding the profile attribute and the expected file
// type, such as SPD. The check has two stages, the attribute first and then the XML file it names.
uint32_t validateProfileAttributeStep(const Arguments& argv, CResultsString& results) {
  // Without both arguments nothing would be checked.
  if (argv.size() < 2) {
    results << CLogMsg::INF << "Invalid number of args supplied to test\n";
    return kCoreMissingParameter;
  }
  std::string attribute;
  // This path is opened directly on the local disk, not through the domain's FileManager as the
  // getters do. If it cannot be opened, the attribute stays empty and the validation below decides
  // the outcome.
  std::ifstream file(argv[0], std::ios::binary);
  if (file)
    attribute.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  const XMLFileType type = fileTypeOf(argv[1]);
  bool isProfileElement = false;
  std::string fileName;
  uint32_t status = PiloCommon::instance()->validateProfileAttribute(
      attribute, type, isProfileElement, fileName, results);
  // The second stage needs the file name that the first one fills in, so it runs only when the
  // first succeeded and found a profile element. An attribute that passes without being a profile
  // element ends the step with status 0.
  if (status == 0 && isProfileElement)
    status = PiloCommon::instance()->validateXMLFileAndReferences(fileName, type, results);
  return status;
}

// A getter's overloads are told apart by the call, so each keyword names it in one place.
#define GETTER(getter)                                                                          \
  [](XMLUtilsInterface& xml, const std::string& input, auto& output, CResultsString& results) { \
    return xml.getter(input, output, results);                                                  \
  }

// Maps each script keyword to its step. The map is a local static, built on the first call and
// shared by later ones; a new query needs a row here and nothing in dispatch. Keys must be unique,
// since a repeated one would be dropped silently.
const std::map<std::string, Step>& keywordSteps() {
  using Simples = std::vector<SimpleElement>;
  using Sequence = CF::StringSequence_var;
  using Properties = CF::Properties;
  // The template argument names the output type, which selects the getter overload, the starting
  // value and the dump format together. A true after the getter also logs the error text on
  // failure.
  static const std::map<std::string, Step> kSteps = {
      {"getAllocateProperties", getterStep<Properties>(GETTER(getAllocateProperties))},
      {"getAllocateSimpleElements", getterStep<Simples>(GETTER(getAllocateSimpleElements))},
      {"getComponentInstantiationIds", getterStep<Sequence>(GETTER(getComponentInstantiationIds))},
      {"getComponentInstantiationIdsandComponentFileRefs",
       getterStep<Properties>(GETTER(getComponentInstantiationIdsandComponentFileRefs))},
      {"getComponentInstantiationUsageNamesandComponentFileRefs",
       getterStep<Properties>(GETTER(getComponentInstantiationUsageNamesandComponentFileRefs))},
      {"getConfigurableSimpleElements", getterStep<Simples>(GETTER(getConfigurableSimpleElements))},
      {"getDCDFileNameFromProfileAttribute",
       profileElementStep("<profile filename=\"/dir1/dir2/filename.dcd.xml\"/>",
                          &XMLUtilsInterface::getDCDFileNameFromProfileAttribute,
                          "DCD File Name is: ")},
      {"getDCDDeviceComponentInstantiationInfo",
       getterStep<std::vector<ComponentInstantiationInfo>>(
           GETTER(getDCDDeviceComponentInstantiationInfo))},
      {"getDCDDeviceUsageNamesWithComponentFileName",
       getterStep<Properties>(GETTER(getDCDDeviceUsageNamesWithComponentFileName))},
      {"getDCDServiceComponentInstantiationInfo",
       getterStep<std::vector<ComponentInstantiationInfo>>(
           GETTER(getDCDServiceComponentInstantiationInfo))},
      {"getDeviceConfigurationComponentFiles",
       getterStep<Properties>(GETTER(getDeviceConfigurationComponentFiles))},
      {"getDeviceConfigurationName", getterStep<std::string>(GETTER(getDeviceConfigurationName))},
      {"getDeviceConfigurationId", getterStep<std::string>(GETTER(getDeviceConfigurationId))},
      {"getDeviceComponentFileIdsAndNames",
       getterStep<Properties>(GETTER(getDeviceComponentFileIdsAndNames))},
      {"getDeviceComponentInstantiationIds",
       getterStep<Sequence>(GETTER(getDeviceComponentInstantiationIds))},
      {"getDeviceManagerSoftPkgName", getterStep<std::string>(GETTER(getDeviceManagerSoftPkgName))},
      {"getDomainManagerConfigurationId",
       getterStep<std::string>(GETTER(getDomainManagerConfigurationId))},
      {"getDomainManagerSoftPkgName", getterStep<std::string>(GETTER(getDomainManagerSoftPkgName))},
      {"getFileNameFromProfile",
       profileElementStep("<profile filename=\"/dir1/dir2/filename.xml\"/>",
                          &XMLUtilsInterface::getFileNameFromProfile, nullptr, CLogMsg::ERR,
                          "getFileNameFromProfile query unsuccessful.\n")},
      {"getFileSystemNames", getterStep<Sequence>(GETTER(getFileSystemNames))},
      {"getImplementationElements",
       getterStep<std::vector<ImplementationElement>>(GETTER(getImplementationElements))},
      {"getLocalFileNames", getterStep<Sequence>(GETTER(getLocalFileNames))},
      {"getLogTypeDomainFinders",
       getterStep<Sequence>([](XMLUtilsInterface& xml, const std::string& input, Sequence& output,
                               CResultsString& results) {
         // This getter takes an extra leading argument, so the macro does not fit. The argument is
         // fixed here, and the script supplies only the profile file.
         return xml.getLogTypeDomainFinders("DOMAIN_MGR", input, output, results);
       })},
      {"getPortProvidesNames", getterStep<Sequence>(GETTER(getPortProvidesNames))},
      {"getPortUsesNames", getterStep<Sequence>(GETTER(getPortUsesNames))},
      {"getQueriableSimpleElements", getterStep<Simples>(GETTER(getQueriableSimpleElements))},
      {"getQueriableStructSequenceElements",
       getterStep<std::vector<StructSequenceElement>>(GETTER(getQueriableStructSequenceElements))},
      {"getRunTestIds", getterStep<Sequence>(GETTER(getRunTestIds))},
      {"getSADFileNameFromProfileAttribute",
       profileElementStep("<profile filename=\"/dir1/dir2/filename.sad.xml\"/>",
                          &XMLUtilsInterface::getSADFileNameFromProfileAttribute, "")},
      {"getServiceComponentFileIdsAndNames",
       getterStep<Properties>(GETTER(getServiceComponentFileIdsAndNames))},
      {"getServiceComponentInstantiationUsageNames",
       getterStep<Sequence>(GETTER(getServiceComponentInstantiationUsageNames))},
      {"getSimpleElements",
       getterStep<Simples>(GETTER(getSimpleElements), true,
                           [](const Simples& simples, CResultsString& results) {
                             // Prints the elements a second time, as CF properties: each one
                             // appends itself to a single sequence in the order the getter
                             // returned them, and the whole sequence is printed once.
                             CF::Properties properties;
                             for (const SimpleElement& simple : simples)
                               simple.appendToPropertySeq(properties, results);
                             results << CLogMsg::INF
                                     << "Simple Elements converted to propertySeq.\n";
                             PiloCommon::instance()->printProperties(properties, results);
                           })},
      {"getSoftPkgDescriptorLocalfile",
       getterStep<std::string>(GETTER(getSoftPkgDescriptorLocalfile))},
      {"getSoftPkgId", getterStep<std::string>(GETTER(getSoftPkgId))},
      {"getSoftPkgPropertyfileLocalfile",
       getterStep<std::string>(GETTER(getSoftPkgPropertyfileLocalfile))},
      {"getSoftwareAssemblyComponentFiles",
       getterStep<Properties>(GETTER(getSoftwareAssemblyComponentFiles))},
      {"getSoftwareAssemblyId", getterStep<std::string>(GETTER(getSoftwareAssemblyId))},
      {"getSoftwareAssemblyName", getterStep<std::string>(GETTER(getSoftwareAssemblyName))},
      {"getSoftwareComponentComponentType",
       getterStep<std::string>(GETTER(getSoftwareComponentComponentType))},
      {"getSoftwareComponentPropertyfileLocalfile",
       getterStep<std::string>(GETTER(getSoftwareComponentPropertyfileLocalfile))},
      {"getSPDFileNameFromProfileAttribute",
       profileElementStep("<profile filename=\"/dir1/dir2/filename.spd.xml\"/>",
                          &XMLUtilsInterface::getSPDFileNameFromProfileAttribute,
                          "SPD File Name is: ")},
      {"getStructElements",
       getterStep<std::vector<StructElement>>(GETTER(getStructElements), true)},
      {"getStructSequenceElements",
       getterStep<std::vector<StructSequenceElement>>(GETTER(getStructSequenceElements), true)},
      {"getTestKindtypeSimpleElements", getterStep<Simples>(GETTER(getTestKindtypeSimpleElements))},
      {"getTestElements", getterStep<std::vector<TestElement>>(GETTER(getTestElements), true)},
      {"validateProfileAttribute", validateProfileAttributeStep},
  };
  return kSteps;
}

#undef GETTER

}  // namespace

// Both parameters are read before anything is mounted, so the early returns leave nothing to undo.
// From the mount onwards there is one way out, which unmounts and deactivates whatever the result.
uint32_t XMLUtilsTester::RunTest(char* params, CResultsString& results) {
  // No method is called on this object; it is here for what its construction does, ahead of the
  // first status that can be returned.
  XMLUtilsInterface registersTheTexts;
  std::string scriptFile;
  // The first call passes the buffer and later calls pass nullptr to go on reading from it.
  // runScript starts the same function on buffers of its own, so both parameters have to be
  // fetched before the script runs.
  if (const uint32_t status = getStringParameter(scriptFile, params)) {
    results << CLogMsg::INF << "Error retrieving the identifier parameter.\n";
    return status;
  }
  std::string localDirectory;
  if (const uint32_t status = getStringParameter(localDirectory, nullptr)) return status;

  results << CLogMsg::INF << "Mount local filesystem to " << localDirectory << "\n";
  uint32_t status = mountTestFileSystem(localDirectory, results);
  if (status == 0) status = runScript(scriptFile, results);
  // Tests the flag and not the status, because mounting can succeed and a later step of
  // mountTestFileSystem still fail; the mount point must go in that case too.
  if (mounted_) {
    results << CLogMsg::INF << "Unmount local filesystem.\n";
    const uint32_t unmounted = unmountTestFileSystem(results);
    // The first failure wins. An unmount error is returned only when mounting and script both
    // succeeded, so it cannot hide the reason a test failed.
    if (status == 0) status = unmounted;
  }
  // The directory is served only while the test runs.
  fileSystem_.deactivate();
  return status;
}

// Works in a fixed order: serve the directory as a file system object, reach the domain's file
// manager, mount the object there, then list it once as a check. A failure returns at once and
// leaves cleaning up to RunTest, which relies on mounted_ and fileSystem_.
uint32_t XMLUtilsTester::mountTestFileSystem(const std::string& localDirectory,
                                             CResultsString& results) {
  CF::FileSystem_var fileSystem;
  try {
    // The activated servant is kept in the member, not in a local, because it has to answer calls
    // for as long as the script runs. Only CORBA exceptions are caught here; others leave the
    // function.
    fileSystem_ = station::activate(new Kivo_FileSystem_i(localDirectory.c_str()));
    fileSystem = fileSystem_.reference<CF::FileSystem>();
  } catch (const CORBA::Exception& e) {
    // The servant has written why (a directory that is missing or not absolute); the FileManager
    // then refuses the nil file system.
    results << CLogMsg::DBG << "No file system over " << localDirectory << ": " << e._name()
            << "\n";
  }

  DomainManagerInterface domainManager;
  if (const uint32_t status = domainManager.initializeInterface(results)) return status;
  CF::FileManager_var fileManager;
  if (const uint32_t status = domainManager.fileMgr(fileManager, results)) {
    results << CLogMsg::INF << "Unable to get the File Manager\n";
    return status;
  }
  results << CLogMsg::DBG << "Initialize the FileManager Interface\n";
  if (const uint32_t status = fileManager_.initializeInterface(fileManager.in(), results)) {
    results << CLogMsg::INF << "Unable to Initialize the FileManager Interface\n";
    return status;
  }

  results << CLogMsg::DBG << "Mount the file system to XMLUtilsTestDir\n";
  // A mount point that exists already is someone else's: it is neither read nor removed.
  if (const uint32_t status =
          fileManager_.mount(CF::FileSystem::_duplicate(fileSystem.in()), kMountPoint, results)) {
    results << CLogMsg::INF << "Unable to Mount the file system\n";
    return status;
  }
  // Set only after this object's own mount succeeded, so RunTest never unmounts a mount point that
  // was refused because it already existed.
  mounted_ = true;

  results << CLogMsg::DBG << "Initialize the FileManager Interface\n";
  FileSystemInterface served;
  // mount was given a duplicate so that this reference was still available. _retn gives up
  // ownership and leaves the variable nil, so it has to be the last use of fileSystem.
  if (const uint32_t status = served.initializeInterface(fileSystem._retn(), results)) {
    results << CLogMsg::INF << "Unable to Initialize the FileManager Interface\n";
    return status;
  }
  results << CLogMsg::DBG << "List the files\n";
  CF::FileSystem::FileInformationSequence_var files;
  // Lists the root directly on the served file system, without going through the mount point. Only
  // the status counts: the returned entries are not looked at, but a failing listing stops the run
  // before the script starts.
  const uint32_t status = served.list(files.out(), "/*", results);
  if (status != 0) results << CLogMsg::INF << "Unable to List files\n";
  return status;
}

// The flag is cleared only on success, so after a failed unmount the object still records that the
// mount point exists.
uint32_t XMLUtilsTester::unmountTestFileSystem(CResultsString& results) {
  results << CLogMsg::DBG << "Unmount the file system\n";
  const uint32_t status = fileManager_.unmount(kMountPoint, results);
  if (status == 0) mounted_ = false;
  return status;
}

// Runs the script line by line and does not stop at a failure: the status of the first failing
// line is kept and returned at the end. With line results 0, 0x1C0016 and 0x1C0015 the totals are
// 3 executed, 1 passed and 2 failed, and 0x1C0016 is returned.
uint32_t XMLUtilsTester::runScript(const std::string& scriptFile, CResultsString& results) {
  std::ifstream script(scriptFile, std::ios::binary);
  if (!script) {
    results << CLogMsg::DBG << "The file " << scriptFile << " was not opened\n";
    return kXmlReadError;
  }
  unsigned int executed = 0;
  unsigned int passed = 0;
  unsigned int failed = 0;
  std::vector<ScriptLineOutcome> outcomes;
  uint32_t result = 0;

  std::string line;
  while (std::getline(script, line)) {
    // getline reaches the end of the file only when the last line has no newline. The echo then
    // prints one line break instead of two, mirroring the input.
    const bool ended = !script.eof();
    results << CLogMsg::DBG << "INPUT:" << line << (ended ? "\n" : "") << "\n";
    // The file is opened in binary mode, so a Windows line ending leaves a carriage return behind.
    // Left in place it would become part of the last argument or of the keyword.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // The parser takes a writable, null-terminated char buffer, so it gets a copy of the line. The
    // copy must live until the argument loop is done, since the nullptr calls go on reading from
    // it.
    std::vector<char> text(line.begin(), line.end());
    text.push_back('\0');
    std::string keyword;
    if (getStringParameter(keyword, text.data()) != 0) {
      results << CLogMsg::INF << "Error retrieving the identifier parameter.\n";
      continue;
    }
    std::vector<std::string> argv;
    // Collects arguments until the parser returns a nonzero status, which here means the end of
    // the line and not an error.
    for (std::string argument; getStringParameter(argument, nullptr) == 0;)
      argv.push_back(argument);
    // Blank lines are skipped here or by the failed read above, and count neither as executed nor
    // as failed.
    if (keyword.empty()) continue;

    results << CLogMsg::INF << "\n**********Begin Test**********\n";
    const uint32_t status = dispatch(keyword, argv, results);
    if (status != 0) {
      ++failed;
      // Only the first failure is stored; later ones show up in the counters and in the summary.
      if (result == 0) result = status;
      results << CLogMsg::INF << "**********Test Failed**********\n\n";
    } else {
      ++passed;
      results << CLogMsg::INF << "**********Test Passed**********\n\n";
    }
    outcomes.push_back({keyword, status == 0});
    ++executed;
  }

  if (!outcomes.empty()) {
    results << CLogMsg::INF << "Test Results:\n\n";
    for (const ScriptLineOutcome& outcome : outcomes)
      results << CLogMsg::INF << (outcome.passed ? "   PASSED:  " : " **FAILED:  ")
              << outcome.function << "\n";
    results << CLogMsg::INF << "\n";
  }
  results << CLogMsg::INF << "Total XML tests executed = " << executed << "\n"
          << "Total XML tests passed   = " << passed << "\n"
          << "Total XML tests failed   = " << failed << "\n\n";
  // A script that ran nothing checked nothing.
  if (executed == 0) return kXmlTestNotFound;
  return result;
}

// Logs the keyword and its arguments before the lookup, so an unknown keyword still leaves a trace
// of what the line contained. The match is exact, and an unknown keyword fails its own line
// without ending the script.
uint32_t XMLUtilsTester::dispatch(const std::string& keyword, const std::vector<std::string>& argv,
                                  CResultsString& results) {
  results << CLogMsg::INF << "function = " << keyword << "\n";
  for (size_t i = 0; i < argv.size(); ++i)
    results << CLogMsg::INF << "argv[" << number(i) << "]=" << argv[i] << "\n";
  const auto& steps = keywordSteps();
  const auto step = steps.find(keyword);
  if (step == steps.end()) {
    results << CLogMsg::INF << "Test " << keyword << " not found\n";
    return kXmlTestNotFound;
  }
  return step->second(argv, results);
}

// Constructed during static initialization, so nothing in this code has to call it. The object has
// to be linked into the program for its constructor to run at all.
static const TestRegistrar<XMLUtilsTester> reg("Test XMLUtils", {});
