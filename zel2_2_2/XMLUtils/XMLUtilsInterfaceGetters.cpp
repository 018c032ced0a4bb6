// XMLUtilsInterface: the named getters, each one XPath (or union) over one profile document.
#include "XMLUtils/CfSequence.h"
#include "XMLUtils/ProfilePath.h"
#include "XMLUtils/XMLUtilsInterface.h"
#include "XMLUtils/XMLUtilsStatusTable.h"
#include "Utils/TestTrace.h"

namespace {
// These texts also serve getters that look for an id or a name attribute, not just a file name.
// singleString streams them as they are and adds nothing, so each one has to end in its own
// newline.
const char* const kNoFilename = "No filename attribute found\n";
const char* const kManyFilenames = "More than one filename attribute found\n";
const char* const kNoPropertyFile = "No property file found\n";
const char* const kManyPropertyFiles = "More than one property file found\n";

// The parts of a union, joined with "|" and nothing else.
std::string joined(std::initializer_list<const char*> parts) {
  // The separator goes in only once xpath holds something, so {"/a", "/b"} becomes "/a|/b" with no
  // bar at either end. The part is wrapped in std::string because the conditional yields a plain
  // pointer, and two pointers cannot be added.
  std::string xpath;
  for (const char* part : parts) xpath += (xpath.empty() ? "" : "|") + std::string(part);
  return xpath;
}

// Ends in a slash, so a child step is appended directly. The strings built from it are dynamically
// initialised in the order they stand here: each must follow the ones it uses, or it would read a
// string not yet constructed. For the same reason, no getter may run from a static initialiser of
// another translation unit that could come first.
const char* const kPlacement = "/deviceconfiguration/partitioning/componentplacement/";
const std::string kInstantiationId = std::string(kPlacement) + "componentinstantiation/@id";
const std::string kFileRefId = std::string(kPlacement) + "componentfileref/@refid";
const std::string kUsageName = std::string(kPlacement) + "componentinstantiation/usagename";
// The element and its text are separate XPath nodes. kU2 and kU4 select both, so a usagename with
// text in it matches twice.
const std::string kUsageNameText = kUsageName + "/text()";

const std::string kU1 = kInstantiationId + "|" + kFileRefId;
const std::string kU2 = kUsageName + "|" + kUsageNameText + "|" + kFileRefId;
// Mixes two attributes that have different names, @name and @refid. The node name in each
// resulting pair is what lets a caller tell a package file from a file reference.
const std::string kU3 =
    std::string(kPlacement) + "devicepkgfile/localfile/@name" + "|" + kFileRefId;
const std::string kU4 = kU2 + "|" + kInstantiationId;
// componentFilePairs consumes this union. It needs the @id of a componentfile to come before the
// @name of the localfile inside it, which is how they stand in document order.
const std::string kU5 =
    joined({"/deviceconfiguration/componentfiles/componentfile/@id",
            "/deviceconfiguration/componentfiles/componentfile/localfile/@name"});
// The os element too, so that every os of an implementation stands in a record of its own.
const std::string kU6 =
    joined({"/softpkg/implementation/@id", "/softpkg/implementation/os",
            "/softpkg/implementation/os/@name", "/softpkg/implementation/os/@version"});
// Same shape as kU5 under another root element, so the same pairing code serves both.
const std::string kU7 = joined({"/softwareassembly/componentfiles/componentfile/@id",
                                "/softwareassembly/componentfiles/componentfile/localfile/@name"});
}  // namespace

// ---- Result forms -------------------------------------------------------------------------------

uint32_t XMLUtilsInterface::readAndQuery(const std::string& input, CF::FileSystem_ptr fileSystem,
                                         const std::string& xpath, std::vector<IdValuePair>& pairs,
                                         CResultsString& results) {
  // The first half of each getter that reads a profile through the forms below. A nonzero status
  // from readXML goes back at once and the query is not run, so callers can pass any nonzero
  // result on as it is. The query starts at the document root, which is why the expressions are
  // absolute.
  std::string xml;
  if (const uint32_t status = readXML(input, xml, fileSystem, results)) return status;
  return query(xml, "/", xpath, pairs, results);
}

uint32_t XMLUtilsInterface::singleString(const std::string& input, CF::FileSystem_ptr fileSystem,
                                         const std::string& xpath, const char* noneText,
                                         const char* manyText, std::string& out,
                                         CResultsString& results) {
  // Demands exactly one match. With none or with several it logs the caller's text at INF and
  // returns a status of its own; out is assigned only on success, so a default set by the caller
  // survives every failure.
  std::vector<IdValuePair> pairs;
  if (const uint32_t status = readAndQuery(input, fileSystem, xpath, pairs, results)) return status;
  if (pairs.empty()) {
    // Zero matches is a status here, while stringSequence and nodeNamePairs return 0 for it. A
    // caller that regards the element as optional has to test for kXmlZeroEntries.
    results << CLogMsg::INF << noneText;
    return kXmlZeroEntries;
  }
  if (pairs.size() > 1) {
    results << CLogMsg::INF << manyText;
    return kXmlMoreThanOne;
  }
  // One match with an empty value still counts as success, so a 0 status does not promise a
  // non-empty string.
  out = pairs[0].value;
  return 0;
}

uint32_t XMLUtilsInterface::stringSequence(const std::string& input, CF::FileSystem_ptr fileSystem,
                                           const std::string& xpath, CF::StringSequence_var& out,
                                           CResultsString& results) {
  // Values are added behind whatever out already holds, since nothing clears it first; calling
  // twice with the same variable collects both results. No match is success and adds nothing, and
  // duplicates are kept.
  std::vector<IdValuePair> pairs;
  if (const uint32_t status = readAndQuery(input, fileSystem, xpath, pairs, results)) return status;
  for (const IdValuePair& pair : pairs) CfSequence::appendString(out, pair.value);
  return 0;
}

uint32_t XMLUtilsInterface::tracedList(const std::string& input, CF::FileSystem_ptr fileSystem,
                                       const std::string& xpath, const char* label,
                                       const char* noneText, std::vector<std::string>& out,
                                       CResultsString& results) {
  // Like stringSequence it adds to out without clearing it, but it logs each value and reports an
  // empty result as kXmlZeroEntries. On that path, and when reading fails, out is left as it was.
  std::vector<IdValuePair> pairs;
  if (const uint32_t status = readAndQuery(input, fileSystem, xpath, pairs, results)) return status;
  if (pairs.empty()) {
    // A null noneText keeps the log quiet where finding nothing is ordinary. The status is the
    // same either way.
    if (noneText != nullptr) results << CLogMsg::INF << noneText;
    return kXmlZeroEntries;
  }
  for (const IdValuePair& pair : pairs) {
    // The label is put directly before the value, so it must bring its own trailing space, as
    // "found " does.
    results << CLogMsg::DBG << label << pair.value << endl;
    out.push_back(pair.value);
  }
  return 0;
}

uint32_t XMLUtilsInterface::nodeNamePairs(const std::string& input, CF::FileSystem_ptr fileSystem,
                                          const std::string& xpath, CF::Properties& out,
                                          CResultsString& results) {
  // Turns each match into a property whose id is the node name and whose value is the node's
  // content. An attribute refid="F1" thus becomes {"refid", "F1"}. Several entries may share an
  // id, so the result has to be walked in sequence and not used as a lookup by key.
  std::vector<IdValuePair> pairs;
  if (const uint32_t status = readAndQuery(input, fileSystem, xpath, pairs, results)) return status;
  // The answer replaces what the caller held, also when nothing matched.
  out.length(static_cast<CORBA::ULong>(pairs.size()));
  // The sequence was just sized to pairs.size(), so one index fits both containers.
  for (CORBA::ULong i = 0; i < out.length(); ++i) {
    // c_str() yields a const char*, which the CORBA string member copies; a non-const char* would
    // instead hand over ownership. The Any insertion on the next line copies too, so out does not
    // depend on pairs after the return.
    out[i].id = pairs[i].id.c_str();
    out[i].value <<= pairs[i].value.c_str();
  }
  return 0;
}

uint32_t XMLUtilsInterface::componentFilePairs(const std::string& input,
                                               CF::FileSystem_ptr fileSystem,
                                               const std::string& xpath, bool leaveOutUnnamed,
                                               CF::Properties& out, CResultsString& results) {
  // Folds the flat list of matches into one property per componentfile, with its @id as the
  // property id and its file name as the value. The pairs id=A, name=a.xml, id=B, name=b.xml give
  // {A, a.xml} and {B, b.xml}.
  std::vector<IdValuePair> pairs;
  if (const uint32_t status = readAndQuery(input, fileSystem, xpath, pairs, results)) return status;
  // Cleared only after the read and query succeeded, so an early failure leaves the caller's old
  // content in place.
  out.length(0);
  uint32_t status = 0;
  bool open = false;  // an entry awaits the file name of its componentfile
  for (const IdValuePair& pair : pairs) {
    if (pair.id == "id") {
      // With leaveOutUnnamed set, an empty id opens no entry. The flag then stays false, so the
      // name that follows is skipped as well and cannot land on the entry before it.
      open = !(leaveOutUnnamed && pair.value.empty());
      if (!open) continue;
      // The value starts as an empty string, so the Any has a string type from the start. An id
      // with no name after it keeps this value.
      CfSequence::appendProperty(out, pair.value).value <<= "";
    } else if (pair.id == "name") {
      // Only the first name after an id is used. A second one finds open already false and is
      // ignored instead of overwriting the first.
      if (!open) continue;
      open = false;
      if (leaveOutUnnamed && pair.value.empty()) {
        // Takes back the entry that the preceding id appended. For id=A, name=a.xml, id=B, name=""
        // the length goes from 2 back to 1 and only A remains.
        out.length(out.length() - 1);
        continue;
      }
      // open is true only between an append and the first name after it, so the sequence has at
      // least one entry here and the last one is the entry that was waiting.
      out[out.length() - 1].value <<= pair.value.c_str();
    } else {
      // An unknown node name does not stop the loop. The remaining pairs are still taken in, so
      // out is filled although the returned status is kXmlUnexpectedId.
      results << CLogMsg::INF << "Unexpected ID (" << pair.id << ") in property sequence\n";
      status = kXmlUnexpectedId;
    }
  }
  return status;
}

// ---- Getters ------------------------------------------------------------------------------------

uint32_t XMLUtilsInterface::getComponentInstantiationIds(const std::string& input,
                                                         CF::StringSequence_var& ids,
                                                         CF::FileSystem_ptr fileSystem,
                                                         CResultsString& results) {
  return stringSequence(input, fileSystem, "//*/componentinstantiation/@id", ids, results);
}

// The overloads without a file system pass a nil object reference in its place and share
// everything else, so a change to an expression or a message belongs in the full version.
uint32_t XMLUtilsInterface::getComponentInstantiationIds(const std::string& input,
                                                         CF::StringSequence_var& ids,
                                                         CResultsString& results) {
  return getComponentInstantiationIds(input, ids, CF::FileSystem::_nil(), results);
}

// The result is one mixed list: entries named "id" come from instantiations and entries named
// "refid" from file references. Nothing here ties an instantiation to its reference; the caller
// has to do so from the sequence of entries.
uint32_t XMLUtilsInterface::getComponentInstantiationIdsandComponentFileRefs(
    const std::string& input, CF::Properties& pairs, CF::FileSystem_ptr fileSystem,
    CResultsString& results) {
  return nodeNamePairs(input, fileSystem, kU1, pairs, results);
}

uint32_t XMLUtilsInterface::getComponentInstantiationIdsandComponentFileRefs(
    const std::string& input, CF::Properties& pairs, CResultsString& results) {
  return nodeNamePairs(input, CF::FileSystem::_nil(), kU1, pairs, results);
}

// Because the union takes both the usagename element and its text, a caller should not assume a
// single entry for each usage name between two "refid" entries.
uint32_t XMLUtilsInterface::getComponentInstantiationUsageNamesandComponentFileRefs(
    const std::string& input, CF::Properties& pairs, CF::FileSystem_ptr fileSystem,
    CResultsString& results) {
  return nodeNamePairs(input, fileSystem, kU2, pairs, results);
}

uint32_t XMLUtilsInterface::getComponentInstantiationUsageNamesandComponentFileRefs(
    const std::string& input, CF::Properties& pairs, CResultsString& results) {
  return nodeNamePairs(input, CF::FileSystem::_nil(), kU2, pairs, results);
}

uint32_t XMLUtilsInterface::getComponentFileRefsAndDevicePkgFiles(const std::string& input,
                                                                  CF::Properties& pairs,
                                                                  CF::FileSystem_ptr fileSystem,
                                                                  CResultsString& results) {
  return nodeNamePairs(input, fileSystem, kU3, pairs, results);
}

// Adds the instantiation @id to the union of usage names and references, so three kinds of content
// share one list and are told apart by the property id.
uint32_t XMLUtilsInterface::getComponentInstantiationIdsUsageNamesandComponentFileRefs(
    const std::string& input, CF::Properties& pairs, CF::FileSystem_ptr fileSystem,
    CResultsString& results) {
  return nodeNamePairs(input, fileSystem, kU4, pairs, results);
}

// A configuration without any devicepkgfile yields kXmlZeroEntries and not an empty success, and
// names keeps what it held.
uint32_t XMLUtilsInterface::getDevicePkgFileLocalfiles(const std::string& input,
                                                       std::vector<std::string>& names,
                                                       CF::FileSystem_ptr fileSystem,
                                                       CResultsString& results) {
  return tracedList(input, fileSystem, std::string(kPlacement) + "devicepkgfile/localfile/@name",
                    "found ", "No devicepkgfile found\n", names, results);
}

// Passes false for leaveOutUnnamed, so a componentfile with an empty @id or an empty file name
// still gets its entry. getSoftwareAssemblyComponentFiles makes the opposite choice.
uint32_t XMLUtilsInterface::getDeviceConfigurationComponentFiles(const std::string& input,
                                                                 CF::Properties& files,
                                                                 CF::FileSystem_ptr fileSystem,
                                                                 CResultsString& results) {
  return componentFilePairs(input, fileSystem, kU5, false, files, results);
}

uint32_t XMLUtilsInterface::getDeviceConfigurationComponentFiles(const std::string& input,
                                                                 CF::Properties& files,
                                                                 CResultsString& results) {
  return getDeviceConfigurationComponentFiles(input, files, CF::FileSystem::_nil(), results);
}

// A document has one root and an attribute occurs once on it, so the real outcomes are one match
// or none. None also covers a file whose root is some other element.
uint32_t XMLUtilsInterface::getDeviceConfigurationId(const std::string& input, std::string& id,
                                                     CF::FileSystem_ptr fileSystem,
                                                     CResultsString& results) {
  return singleString(input, fileSystem, "/deviceconfiguration/@id", kNoFilename, kManyFilenames,
                      id, results);
}

uint32_t XMLUtilsInterface::getDeviceConfigurationId(const std::string& input, std::string& id,
                                                     CResultsString& results) {
  return getDeviceConfigurationId(input, id, CF::FileSystem::_nil(), results);
}

uint32_t XMLUtilsInterface::getDeviceConfigurationName(const std::string& input, std::string& name,
                                                       CResultsString& results) {
  return singleString(input, CF::FileSystem::_nil(), "/deviceconfiguration/@name", kNoFilename,
                      kManyFilenames, name, results);
}

// The name is returned as written in the profile. If it is relative, getAbsoluteFileName can
// resolve it against the profile that contains it.
uint32_t XMLUtilsInterface::getDeviceManagerSoftPkgName(const std::string& input, std::string& name,
                                                        CF::FileSystem_ptr fileSystem,
                                                        CResultsString& results) {
  return singleString(input, fileSystem,
                      "/deviceconfiguration/devicemanagersoftpkg/localfile/@name", kNoFilename,
                      kManyFilenames, name, results);
}

uint32_t XMLUtilsInterface::getDeviceManagerSoftPkgName(const std::string& input, std::string& name,
                                                        CResultsString& results) {
  return getDeviceManagerSoftPkgName(input, name, CF::FileSystem::_nil(), results);
}

// Does its own query instead of using stringSequence because it needs the number of matches for
// the warning. The names are added to the caller's sequence, which is not cleared.
uint32_t XMLUtilsInterface::getFileSystemNames(const std::string& input,
                                               CF::StringSequence_var& names,
                                               CResultsString& results) {
  std::vector<IdValuePair> pairs;
  if (const uint32_t status = readAndQuery(
          input, CF::FileSystem::_nil(),
          "/deviceconfiguration/filesystemnames/filesystemname/@mountname", pairs, results))
    return status;
  // Written once the read and query have succeeded and before the matches are looked at, so it can
  // stand in the log directly ahead of the warnings below.
  results << CLogMsg::INF << "Kivo successfully opened and parsed the DeviceManager's DCD file.\n";
  for (const IdValuePair& pair : pairs) CfSequence::appendString(names, pair.value);
  // Missing mount names are only a warning. The method still returns 0, so a caller that needs at
  // least one name has to check the sequence itself.
  if (pairs.empty()) {
    results << CLogMsg::WRN << "DCD MountPoint Name Configuration information \n";
    results << CLogMsg::WRN
            << " /deviceconfiguration/filesystemnames/filesystemname/mountname does NOT exist.\n";
  }
  return 0;
}

uint32_t XMLUtilsInterface::getDomainManagerConfigurationId(const std::string& input,
                                                            std::string& id,
                                                            CResultsString& results) {
  return singleString(input, CF::FileSystem::_nil(), "/domainmanagerconfiguration/@id", kNoFilename,
                      kManyFilenames, id, results);
}

uint32_t XMLUtilsInterface::getDomainManagerConfigurationName(const std::string& input,
                                                              std::string& name,
                                                              CResultsString& results) {
  ZelUtils::traceExit(__FILE__, __LINE__, results);
  results << CLogMsg::DBG << "Enter XMLUtilsInterface::getDomainManagerConfigurationName.\n";
  // The status is held in a local so that the closing trace lines are written on failure too,
  // before the result is returned.
  const uint32_t status =
      singleString(input, CF::FileSystem::_nil(), "/domainmanagerconfiguration/@name", kNoFilename,
                   kManyFilenames, name, results);
  ZelUtils::traceExit(__FILE__, __LINE__, results);
  results << CLogMsg::DBG << "Exit XMLUtilsInterface::getDomainManagerConfigurationName.\n";
  return status;
}

uint32_t XMLUtilsInterface::getDomainManagerSoftPkgName(const std::string& input, std::string& name,
                                                        CF::FileSystem_ptr fileSystem,
                                                        CResultsString& results) {
  return singleString(input, fileSystem,
                      "/domainmanagerconfiguration/domainmanagersoftpkg/localfile/@name",
                      kNoFilename, kManyFilenames, name, results);
}

uint32_t XMLUtilsInterface::getDomainManagerSoftPkgName(const std::string& input, std::string& name,
                                                        CResultsString& results) {
  return getDomainManagerSoftPkgName(input, name, CF::FileSystem::_nil(), results);
}

// Only the exact text "DOMAIN_MGR" selects the domain manager expression. Any other kind, the
// empty string included, selects the software assembly one, so a misspelt kind gives no error but
// searches the wrong root and usually finds nothing.
uint32_t XMLUtilsInterface::getLogTypeDomainFinders(std::string kind, const std::string& input,
                                                    CF::StringSequence_var& names,
                                                    CResultsString& results) {
  // The predicate keeps only domainfinder elements whose type is exactly log; finders of other
  // types in the same document are passed over.
  const std::string xpath =
      kind == "DOMAIN_MGR"
          ? "/domainmanagerconfiguration/services/service/findby/domainfinder[@type=\"log\"]/@name"
          : "/softwareassembly/connections/connectinterface/findby/domainfinder[@type=\"log\"]/"
            "@name";
  std::string xml;
  // Reads and queries in two steps, unlike the other getters, because the document text itself is
  // traced. The status check waits until after both trace lines, so the expression is logged even
  // if the read failed.
  const uint32_t status = readXML(input, xml, results);
  results << CLogMsg::DBG << "getLogTypeDomainFinders : The evaluation string = " << xpath << "\n";
  // Puts the whole document into results, so the size of the trace grows with the profile.
  results << CLogMsg::DBG << "getLogTypeDomainFinders : The inputString string = " << xml << "\n";
  if (status != 0) return status;
  std::vector<IdValuePair> pairs;
  if (const uint32_t queried = query(xml, "/", xpath, pairs, results)) return queried;
  // No matching finder leaves names unchanged and returns 0.
  for (const IdValuePair& pair : pairs) CfSequence::appendString(names, pair.value);
  return 0;
}

// Reads the property file of the device registration itself. Child devices are reached through
// getChildDevicePkgRefLocalfiles, which returns references to their own packages.
uint32_t XMLUtilsInterface::getDevicePkgPropertyfileLocalfile(const std::string& input,
                                                              std::string& name,
                                                              CF::FileSystem_ptr fileSystem,
                                                              CResultsString& results) {
  return singleString(input, fileSystem,
                      "/devicepkg/hwdeviceregistration/propertyfile/localfile/@name",
                      kNoPropertyFile, kManyPropertyFiles, name, results);
}

// Passes no text for the empty case, so a device without children leaves no message. It still
// returns kXmlZeroEntries, which the caller has to tell apart from a failed read.
uint32_t XMLUtilsInterface::getChildDevicePkgRefLocalfiles(const std::string& input,
                                                           std::vector<std::string>& names,
                                                           CF::FileSystem_ptr fileSystem,
                                                           CResultsString& results) {
  return tracedList(input, fileSystem,
                    "/devicepkg/hwdeviceregistration/childhwdevice/devicepkgref/localfile/@name",
                    "found ", nullptr, names, results);
}

// Builds one record for each os of each implementation, repeating the implementation id. The pairs
// id=I1, os, name=A, version=1, os, name=B give {I1, A, 1} and {I1, B, ""}. An implementation
// without an os still gives one record, with both os fields empty.
uint32_t XMLUtilsInterface::getImplementationElements(
    const std::string& input, std::vector<ImplementationElement>& implementations,
    CF::FileSystem_ptr fileSystem, CResultsString& results) {
  std::vector<IdValuePair> pairs;
  if (const uint32_t status = readAndQuery(input, fileSystem, kU6, pairs, results)) return status;
  // Replaces the caller's list, but only once the query succeeded. No implementation at all leaves
  // it empty with status 0.
  implementations.clear();
  uint32_t status = 0;
  // pending says that record belongs to an implementation not yet stored; pendingHasOs says that
  // an os has already been seen for it. A record is stored late, when the next id or os or the end
  // of the list shows that it is complete.
  bool pending = false;
  bool pendingHasOs = false;
  ImplementationElement record;
  for (const IdValuePair& pair : pairs) {
    results << CLogMsg::DBG << "tmpID=" << pair.id << ", tmpValue=" << pair.value << "\n";
    if (pair.id == "id") {
      if (pending) implementations.push_back(record);
      // A fresh record keeps the os fields of the previous implementation from carrying over to
      // one that has no os.
      record = ImplementationElement();
      record.id = pair.value;
      pending = true;
      pendingHasOs = false;
    } else if (pair.id == "os") {
      // The first os after an id fills the record already open, so nothing is stored then. Only
      // from the second os on is the previous one stored first.
      if (pending && pendingHasOs) {
        implementations.push_back(record);
        // The id stays, since the next os belongs to the same implementation. Clearing both os
        // fields matters when an attribute is absent: without it, an os with no version would
        // inherit the one before.
        record.osName.clear();
        record.osVersion.clear();
      }
      pendingHasOs = true;
    } else if (pair.id == "name") {
      // The union selects no name on the implementation itself, so a name here can only be that of
      // an os. Name and version are stored independently, and their order within the element does
      // not matter.
      record.osName = pair.value;
    } else if (pair.id == "version") {
      record.osVersion = pair.value;
    } else {
      results << CLogMsg::INF << "Unexpected ID (" << pair.id << ") in property sequence\n";
      status = kXmlUnexpectedId;
    }
  }
  // No later pair follows the last record to trigger its storing, so it is stored here. Without
  // this step a profile with one implementation and one os would return an empty list.
  if (pending) implementations.push_back(record);
  return status;
}

uint32_t XMLUtilsInterface::getImplementationElements(
    const std::string& input, std::vector<ImplementationElement>& implementations,
    CResultsString& results) {
  return getImplementationElements(input, implementations, CF::FileSystem::_nil(), results);
}

uint32_t XMLUtilsInterface::getSoftPkgId(const std::string& input, std::string& id,
                                         CF::FileSystem_ptr fileSystem, CResultsString& results) {
  return singleString(input, fileSystem, "/softpkg/@id", kNoFilename, kManyFilenames, id, results);
}

uint32_t XMLUtilsInterface::getSoftPkgId(const std::string& input, std::string& id,
                                         CResultsString& results) {
  return getSoftPkgId(input, id, CF::FileSystem::_nil(), results);
}

// Expects a single descriptor for the package. Two descriptor files end in kXmlMoreThanOne with
// name untouched, not in the first one being picked.
uint32_t XMLUtilsInterface::getSoftPkgDescriptorLocalfile(const std::string& input,
                                                          std::string& name,
                                                          CF::FileSystem_ptr fileSystem,
                                                          CResultsString& results) {
  return singleString(input, fileSystem, "/softpkg/descriptor/localfile/@name",
                      "No descriptor file found\n", "More than one descriptor found\n", name,
                      results);
}

uint32_t XMLUtilsInterface::getSoftPkgDescriptorLocalfile(const std::string& input,
                                                          std::string& name,
                                                          CResultsString& results) {
  return getSoftPkgDescriptorLocalfile(input, name, CF::FileSystem::_nil(), results);
}

// Covers only the property file directly under softpkg. Those inside an implementation are not
// matched and come from getSoftPkgImplementationPropertyfileLocalfile.
uint32_t XMLUtilsInterface::getSoftPkgPropertyfileLocalfile(const std::string& input,
                                                            std::string& name,
                                                            CF::FileSystem_ptr fileSystem,
                                                            CResultsString& results) {
  return singleString(input, fileSystem, "/softpkg/propertyfile/localfile/@name", kNoPropertyFile,
                      kManyPropertyFiles, name, results);
}

uint32_t XMLUtilsInterface::getSoftPkgPropertyfileLocalfile(const std::string& input,
                                                            std::string& name,
                                                            CResultsString& results) {
  return getSoftPkgPropertyfileLocalfile(input, name, CF::FileSystem::_nil(), results);
}

// Collects the files of all implementations into one flat list. The id of the implementation a
// file came from is not part of the result.
uint32_t XMLUtilsInterface::getSoftPkgImplementationPropertyfileLocalfile(
    const std::string& input, std::vector<std::string>& names, CF::FileSystem_ptr fileSystem,
    CResultsString& results) {
  return tracedList(input, fileSystem, "/softpkg/implementation/propertyfile/localfile/@name",
                    "found ", "No implementation propertyfile found\n", names, results);
}

uint32_t XMLUtilsInterface::getSoftPkgImplementationPropertyfileLocalfile(
    const std::string& input, std::vector<std::string>& names, CResultsString& results) {
  return getSoftPkgImplementationPropertyfileLocalfile(input, names, CF::FileSystem::_nil(),
                                                       results);
}

// Matches localfile elements under any parent, so files of different roles come back together. A
// file named in two places appears twice.
uint32_t XMLUtilsInterface::getLocalFileNames(const std::string& input,
                                              CF::StringSequence_var& names,
                                              CF::FileSystem_ptr fileSystem,
                                              CResultsString& results) {
  return stringSequence(input, fileSystem, "//*/localfile/@name", names, results);
}

uint32_t XMLUtilsInterface::getLocalFileNames(const std::string& input,
                                              CF::StringSequence_var& names,
                                              CResultsString& results) {
  return getLocalFileNames(input, names, CF::FileSystem::_nil(), results);
}

// Selects the text node, not the element. An element with no content has no text node and so
// counts as missing, while text split by a comment forms two nodes and is reported as more than
// one. White space around the text is not trimmed here.
uint32_t XMLUtilsInterface::getSoftwareComponentComponentType(const std::string& input,
                                                              std::string& type,
                                                              CF::FileSystem_ptr fileSystem,
                                                              CResultsString& results) {
  return singleString(input, fileSystem, "/softwarecomponent/componenttype/text()",
                      "No componenttype element\n", "More than one componenttype element found\n",
                      type, results);
}

uint32_t XMLUtilsInterface::getSoftwareComponentComponentType(const std::string& input,
                                                              std::string& type,
                                                              CResultsString& results) {
  return getSoftwareComponentComponentType(input, type, CF::FileSystem::_nil(), results);
}

uint32_t XMLUtilsInterface::getSoftwareComponentPropertyfileLocalfile(const std::string& input,
                                                                      std::string& name,
                                                                      CF::FileSystem_ptr fileSystem,
                                                                      CResultsString& results) {
  return singleString(input, fileSystem, "/softwarecomponent/propertyfile/localfile/@name",
                      kNoPropertyFile, kManyPropertyFiles, name, results);
}

uint32_t XMLUtilsInterface::getSoftwareComponentPropertyfileLocalfile(const std::string& input,
                                                                      std::string& name,
                                                                      CResultsString& results) {
  return getSoftwareComponentPropertyfileLocalfile(input, name, CF::FileSystem::_nil(), results);
}

// A component that provides no ports is a normal result: the status is 0 and names gains nothing.
// The same holds for getPortUsesNames.
uint32_t XMLUtilsInterface::getPortProvidesNames(const std::string& input,
                                                 CF::StringSequence_var& names,
                                                 CResultsString& results) {
  return stringSequence(input, CF::FileSystem::_nil(),
                        "/softwarecomponent/componentfeatures/ports/provides/@providesname", names,
                        results);
}

uint32_t XMLUtilsInterface::getPortUsesNames(const std::string& input,
                                             CF::StringSequence_var& names,
                                             CResultsString& results) {
  return stringSequence(input, CF::FileSystem::_nil(),
                        "/softwarecomponent/componentfeatures/ports/uses/@usesname", names,
                        results);
}

// A property file without tests gives status 0 and adds no ids, so the caller sees from the
// sequence whether there is anything to run.
uint32_t XMLUtilsInterface::getRunTestIds(const std::string& input, CF::StringSequence_var& ids,
                                          CResultsString& results) {
  return stringSequence(input, CF::FileSystem::_nil(), "/properties/test/@id ", ids, results);
}

uint32_t XMLUtilsInterface::getSoftwareAssemblyId(const std::string& input, std::string& id,
                                                  CResultsString& results) {
  return singleString(input, CF::FileSystem::_nil(), "/softwareassembly/@id", kNoFilename,
                      kManyFilenames, id, results);
}

uint32_t XMLUtilsInterface::getSoftwareAssemblyName(const std::string& input, std::string& name,
                                                    CResultsString& results) {
  return singleString(input, CF::FileSystem::_nil(), "/softwareassembly/@name", kNoFilename,
                      kManyFilenames, name, results);
}

// Passes true for leaveOutUnnamed: a componentfile whose @id is empty, or whose localfile has an
// empty @name, gets no entry.
uint32_t XMLUtilsInterface::getSoftwareAssemblyComponentFiles(const std::string& input,
                                                              CF::Properties& files,
                                                              CF::FileSystem_ptr fileSystem,
                                                              CResultsString& results) {
  return componentFilePairs(input, fileSystem, kU7, true, files, results);
}

uint32_t XMLUtilsInterface::getSoftwareAssemblyComponentFiles(const std::string& input,
                                                              CF::Properties& files,
                                                              CResultsString& results) {
  return getSoftwareAssemblyComponentFiles(input, files, CF::FileSystem::_nil(), results);
}

// An assembly without connections returns kXmlZeroEntries, so a caller that accepts such
// assemblies must not treat every nonzero status as fatal.
uint32_t XMLUtilsInterface::getSoftwareAssemblyConnectInterfaceIds(const std::string& input,
                                                                   std::vector<std::string>& ids,
                                                                   CF::FileSystem_ptr fileSystem,
                                                                   CResultsString& results) {
  return tracedList(input, fileSystem, "/softwareassembly/connections/connectinterface/@id",
                    "connectinterface id found: ", "No connectioninterface found\n", ids, results);
}

uint32_t XMLUtilsInterface::getSoftwareAssemblyConnectInterfaceIds(const std::string& input,
                                                                   std::vector<std::string>& ids,
                                                                   CResultsString& results) {
  return getSoftwareAssemblyConnectInterfaceIds(input, ids, CF::FileSystem::_nil(), results);
}

// Returns the path itself and has no status, so trouble in resolving can reach the caller only
// through results or the returned string.
std::string XMLUtilsInterface::getAbsoluteFileName(const std::string& referringFile,
                                                   const std::string& localFile,
                                                   CResultsString& results) {
  // Only the trace depends on this test. An empty or relative localFile is announced as being
  // completed from the directory of the referring file, but absolute names go through
  // resolveChecked as well.
  if (localFile.empty() || localFile[0] != '/')
    results << CLogMsg::DBG << "generate absolute file name from localfile and input file directory"
            << endl;
  // Starts out empty, so if resolveChecked assigns nothing the caller receives an empty string.
  std::string path;
  ProfilePath::resolveChecked(referringFile, localFile, path, results);
  return path;
}
