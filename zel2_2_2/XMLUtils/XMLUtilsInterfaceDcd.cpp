// XMLUtilsInterface: which components of a DCD are devices and which are services, decided by the
// componenttype of each component file's SCD.
#include "XMLUtils/CfSequence.h"
#include "XMLUtils/ProfilePath.h"
#include "XMLUtils/XMLUtilsInterface.h"
#include "XMLUtils/XMLUtilsStatusTable.h"

namespace {
// A loadable or executable device may name its own kind of device.
const char* const kDeviceComponentTypes[] = {"device", "loadabledevice", "executabledevice"};
// Component types that are not services. The three device types are listed here as well as in
// kDeviceComponentTypes because a service is recognised by its absence from this table; a device
// type missing here would be classed as both device and service.
const char* const kScaComponentTypes[] = {"resource",         "device",          "loadabledevice",
                                          "executabledevice", "resourcefactory", "domainmanager",
                                          "filesystem",       "filemanager",     "devicemanager",
                                          "namingservice",    "eventservice"};

// Takes the table by reference to array, so N is deduced and a table can grow without a separate
// count to update. The comparison is exact and case-sensitive: "Device" does not match "device".
template <std::size_t N>
bool isOneOf(const std::string& type, const char* const (&types)[N]) {
  for (const char* known : types)
    if (type == known) return true;
  return false;
}

// Tells whether id is among the classified files. The caller may pass null for name when the
// answer alone is needed. When nothing matches, *name keeps its former content, so callers must
// test the result before using it.
bool isFileOf(const std::vector<IdValuePair>& files, const std::string& id, std::string* name) {
  bool found = false;
  for (const IdValuePair& file : files) {
    if (file.id != id) continue;
    found = true;
    if (name) *name = file.value;  // a later match replaces an earlier one
  }
  return found;
}

// Yields an empty string when the Any holds something other than a string. The extracted pointer
// still belongs to the Any, hence the copy into a std::string.
std::string stringOf(const CORBA::Any& any) {
  const char* text = nullptr;
  return (any >>= text) ? std::string(text) : std::string();
}
}  // namespace

// Follows each component file from the DCD to its SPD and on to its SCD, then keeps those of the
// requested kind. Matches are appended to files and, if appendTo is not null, to that list too;
// neither is cleared first, and entries added before a failure stay there. The style decides two
// things: whether a verdict is logged for each component, and whether an SCD that cannot be read
// ends the walk.
uint32_t XMLUtilsInterface::classifyComponentFiles(
    const std::string& dcd, CF::FileSystem_ptr fileSystem, ComponentKind kind, WalkStyle style,
    std::vector<IdValuePair>& files, CF::Properties* appendTo, CResultsString& results) {
  const bool devices = kind == ComponentKind::DEVICE;
  results << CLogMsg::DBG << "Get componentfile ids and associated SPD's\n";
  CF::Properties componentFiles;
  if (const uint32_t status =
          getDeviceConfigurationComponentFiles(dcd, componentFiles, fileSystem, results))
    return status;
  warnDeparture(dcd, results);
  results << CLogMsg::DBG << "Get the SCD from the descriptor element of each SPD\n";
  results << CLogMsg::DBG
          << (devices ? "and determine if the componenttype is a device.\n"
                      : "and determine if the componenttype is a service.\n");
  // Keeps the first failure, not the last. If the second of three components fails with status 5
  // and the third with 7, the walk still visits all three and returns 5.
  uint32_t laterStatus = 0;  // a component left unclassified by a walk that goes on
  for (CORBA::ULong i = 0; i < componentFiles.length(); ++i) {
    const std::string id = componentFiles[i].id.in();
    const std::string localFile = stringOf(componentFiles[i].value);
    std::string spdPath, descriptor;
    // The local file name is resolved against the DCD that names it; further down, the descriptor
    // is resolved against the SPD in the same way. Each parse runs only if its path was resolved,
    // so status holds the first failure of the pair.
    uint32_t status = ProfilePath::resolveChecked(dcd, localFile, spdPath, results);
    if (status == 0)
      status = getSoftPkgDescriptorLocalfile(spdPath, descriptor, fileSystem, results);
    warnDeparture(spdPath, results);
    bool isDevice = false, isService = false;
    // Zero entries is an answer, not an error: an SPD without a descriptor makes the component a
    // service. The status is local to this pass of the loop, so it does not reach the caller.
    if (status == kXmlZeroEntries) {
      results << CLogMsg::DBG << "Per SCA626, since " << id << " does not define an SCD,\n"
              << "it is not an SCA compliant device, the component will be treated as a "
                 "service.\n";
      isService = true;
    } else if (status != 0) {
      results << CLogMsg::INF << "Unable to determine component type for " << id
              << ".\nCould not retrieve descriptor localfile for " << spdPath << ".\n";
      // Stops the walk whatever the style. WalkStyle::TELL_CONTINUE covers failures at the SCD,
      // not failures to get from the DCD to the SPD's descriptor.
      return status;
    } else {
      std::string scdPath, type;
      status = ProfilePath::resolveChecked(spdPath, descriptor, scdPath, results);
      if (status == 0)
        status = getSoftwareComponentComponentType(scdPath, type, fileSystem, results);
      warnDeparture(scdPath, results);
      if (status != 0) {
        // SILENT_STOP and TELL_STOP both end here with the failing status; the caller gets the
        // matches found so far.
        if (style != WalkStyle::TELL_CONTINUE) {
          results << CLogMsg::INF << "Unable to determine component type for " << id
                  << ".\nFailed parsing scd " << scdPath << ".\n";
          return status;
        }
        if (laterStatus == 0) laterStatus = status;
        // The component is left out of the result altogether, counted neither as device nor as
        // service, and no verdict is logged for it.
        continue;
      }
      // The two answers are not opposites. "loadabledevice" gives device and not service,
      // "resource" gives neither, and a type found in neither table, such as "logger", gives
      // service.
      isDevice = isOneOf(type, kDeviceComponentTypes);
      isService = !isOneOf(type, kScaComponentTypes);
    }
    const bool matches = devices ? isDevice : isService;
    // SILENT_STOP suppresses just this verdict; the progress and failure messages above are
    // written in each style.
    if (style != WalkStyle::SILENT_STOP)
      results << CLogMsg::DBG << id
              << (devices ? (matches ? " defines a device\n" : " does not define a device\n")
                          : (matches ? " defines a service\n" : " does not define a service\n"));
    if (!matches) continue;
    files.push_back({id, localFile});
    // Inserting a const char* makes the Any hold its own copy, so localFile may go out of scope at
    // the end of this pass.
    if (appendTo != nullptr) CfSequence::appendProperty(*appendTo, id).value <<= localFile.c_str();
  }
  // Nonzero here means the walk finished but at least one SCD could not be read; the lists still
  // hold the components that were classified.
  return laterStatus;
}

// The result reaches the caller through appendTo; the local vector is there because
// classifyComponentFiles requires one. The walk stops at the first component that cannot be
// classified, so on a nonzero status files may be partly filled.
uint32_t XMLUtilsInterface::getDeviceComponentFileIdsAndNames(const std::string& dcd,
                                                              CF::Properties& files,
                                                              CF::FileSystem_ptr fileSystem,
                                                              CResultsString& results) {
  std::vector<IdValuePair> devices;
  return classifyComponentFiles(dcd, fileSystem, ComponentKind::DEVICE, WalkStyle::SILENT_STOP,
                                devices, &files, results);
}

uint32_t XMLUtilsInterface::getDeviceComponentFileIdsAndNames(const std::string& dcd,
                                                              CF::Properties& files,
                                                              CResultsString& results) {
  return getDeviceComponentFileIdsAndNames(dcd, files, CF::FileSystem::_nil(), results);
}

// Unlike the device counterpart, this goes on past an SCD that cannot be read. A caller may
// therefore get a nonzero status together with services found both before and after the failing
// component.
uint32_t XMLUtilsInterface::getServiceComponentFileIdsAndNames(const std::string& dcd,
                                                               CF::Properties& files,
                                                               CF::FileSystem_ptr fileSystem,
                                                               CResultsString& results) {
  std::vector<IdValuePair> services;
  return classifyComponentFiles(dcd, fileSystem, ComponentKind::SERVICE, WalkStyle::TELL_CONTINUE,
                                services, &files, results);
}

uint32_t XMLUtilsInterface::getServiceComponentFileIdsAndNames(const std::string& dcd,
                                                               CF::Properties& files,
                                                               CResultsString& results) {
  return getServiceComponentFileIdsAndNames(dcd, files, CF::FileSystem::_nil(), results);
}

// Joins two lists: the device component files, and the DCD's instantiation ids with the file each
// refers to. Although the walk continues past an unreadable SCD, its status still ends this method
// before ids is touched, so ids grows only when every component file was classified.
uint32_t XMLUtilsInterface::getDeviceComponentInstantiationIds(const std::string& dcd,
                                                               CF::StringSequence_var& ids,
                                                               CResultsString& results) {
  std::vector<IdValuePair> devices;
  if (const uint32_t status =
          classifyComponentFiles(dcd, CF::FileSystem::_nil(), ComponentKind::DEVICE,
                                 WalkStyle::TELL_CONTINUE, devices, nullptr, results))
    return status;
  results << CLogMsg::DBG
          << "Get the list of componenentinstantiationids and componenentfile refids.\n";
  CF::Properties pairs;
  if (const uint32_t status = getComponentInstantiationIdsandComponentFileRefs(dcd, pairs, results))
    return status;
  results << CLogMsg::DBG << "Determine which compenentistantiationids are devices.\n";
  // The pairs form one flat list in which a refid governs the entries after it, up to the next
  // refid. With f1 a device and f2 not, the list refid=f1, id=a, id=b, refid=f2, id=c appends a
  // and b. Entries before the first refid are skipped because the flag starts as false.
  bool device = false;
  for (CORBA::ULong i = 0; i < pairs.length(); ++i) {
    const std::string name = pairs[i].id.in();
    if (name == "refid") device = isFileOf(devices, stringOf(pairs[i].value), nullptr);
    if (name == "id" && device) CfSequence::appendString(ids, stringOf(pairs[i].value));
  }
  return 0;
}

// Same join as for the device ids, but on usage names and with TELL_STOP, so the first unreadable
// SCD ends the classification. On any nonzero status names is left as it was.
uint32_t XMLUtilsInterface::getServiceComponentInstantiationUsageNames(
    const std::string& dcd, CF::StringSequence_var& names, CF::FileSystem_ptr fileSystem,
    CResultsString& results) {
  std::vector<IdValuePair> services;
  if (const uint32_t status =
          classifyComponentFiles(dcd, fileSystem, ComponentKind::SERVICE, WalkStyle::TELL_STOP,
                                 services, nullptr, results))
    return status;
  results << CLogMsg::DBG << "Get the list of usagenames and componenentfile refids.\n";
  CF::Properties pairs;
  if (const uint32_t status =
          getComponentInstantiationUsageNamesandComponentFileRefs(dcd, pairs, fileSystem, results))
    return status;
  results << CLogMsg::DBG << "Determine which usagenames are services.\n";
  // Holds the verdict on the latest refid, so a usagename counts only if the refid of its own file
  // precedes it in the list.
  bool service = false;
  for (CORBA::ULong i = 0; i < pairs.length(); ++i) {
    const std::string name = pairs[i].id.in();
    if (name == "refid") service = isFileOf(services, stringOf(pairs[i].value), nullptr);
    if (name == "usagename" && service) CfSequence::appendString(names, stringOf(pairs[i].value));
  }
  return 0;
}

uint32_t XMLUtilsInterface::getServiceComponentInstantiationUsageNames(
    const std::string& dcd, CF::StringSequence_var& names, CResultsString& results) {
  return getServiceComponentInstantiationUsageNames(dcd, names, CF::FileSystem::_nil(), results);
}

// Appends one property per device usage name: the id is the usage name and the value is the local
// file name of its SPD as written in the DCD. Appending starts after both lookups have succeeded,
// so a failure leaves devices unchanged.
uint32_t XMLUtilsInterface::getDCDDeviceUsageNamesWithComponentFileName(
    const std::string& dcd, CF::Properties& devices, CF::FileSystem_ptr fileSystem,
    CResultsString& results) {
  results << CLogMsg::DBG << "Get Device componentfile ids and associated SPD's\n";
  CF::Properties deviceFiles;
  if (const uint32_t status =
          getDeviceComponentFileIdsAndNames(dcd, deviceFiles, fileSystem, results))
    return status;
  std::vector<IdValuePair> files;
  // Turns the CF list back into pairs so that isFileOf can search it by component file id.
  for (CORBA::ULong i = 0; i < deviceFiles.length(); ++i)
    files.push_back({deviceFiles[i].id.in(), stringOf(deviceFiles[i].value)});
  results << CLogMsg::DBG << "Get the list of usagenames and componenentfile refids.\n";
  CF::Properties pairs;
  if (const uint32_t status =
          getComponentInstantiationUsageNamesandComponentFileRefs(dcd, pairs, fileSystem, results))
    return status;
  results << CLogMsg::DBG << "Determine which usagenames are devices.\n";
  bool device = false;
  // Keeps the name of the last file that matched. A refid of a non-device does not clear it, which
  // is why each use is guarded by the device flag.
  std::string fileName;
  for (CORBA::ULong i = 0; i < pairs.length(); ++i) {
    const std::string name = pairs[i].id.in();
    const std::string value = stringOf(pairs[i].value);
    results << CLogMsg::DBG << "id = " << name << " value = " << value << ".\n";
    if (name == "refid") {
      // Sets the flag and the file name together for the usage names that follow. A component
      // placed twice from one file thus gives two properties with the same value.
      device = isFileOf(files, value, &fileName);
    } else if (name == "usagename" && device) {
      results << CLogMsg::DBG << "add " << value << " to list of Devices.\n";
      CfSequence::appendProperty(devices, value).value <<= fileName.c_str();
    } else if (name == "usagename") {
      results << CLogMsg::DBG << value << " is not a Device.\n";
    }
  }
  return 0;
}

uint32_t XMLUtilsInterface::getDCDDeviceUsageNamesWithComponentFileName(const std::string& dcd,
                                                                        CF::Properties& devices,
                                                                        CResultsString& results) {
  return getDCDDeviceUsageNamesWithComponentFileName(dcd, devices, CF::FileSystem::_nil(), results);
}

// Builds one record per instantiation of the requested kind from a flat list of refid, id and
// usagename entries. An id starts a record, and the record is stored when the next one starts or
// the list ends. The records are appended, and none is added unless both lookups return 0; for
// services that includes the status of an SCD the walk skipped.
uint32_t XMLUtilsInterface::instantiationRecords(const std::string& dcd,
                                                 CF::FileSystem_ptr fileSystem, ComponentKind kind,
                                                 std::vector<ComponentInstantiationInfo>& records,
                                                 CResultsString& results) {
  const bool devices = kind == ComponentKind::DEVICE;
  CF::Properties kindFiles;
  if (devices) results << CLogMsg::DBG << "Get Device componentfile ids and associated SPD's\n";
  if (const uint32_t status =
          devices ? getDeviceComponentFileIdsAndNames(dcd, kindFiles, fileSystem, results)
                  : getServiceComponentFileIdsAndNames(dcd, kindFiles, fileSystem, results))
    return status;
  std::vector<IdValuePair> files;
  for (CORBA::ULong i = 0; i < kindFiles.length(); ++i)
    files.push_back({kindFiles[i].id.in(), stringOf(kindFiles[i].value)});
  results << CLogMsg::DBG << "Get the list of usagenames and componenentfile refids.\n";
  CF::Properties pairs;
  if (const uint32_t status = getComponentInstantiationIdsUsageNamesandComponentFileRefs(
          dcd, pairs, fileSystem, results))
    return status;
  results << CLogMsg::DBG
          << (devices ? "Determine which usagenames are devices.\n"
                      : "Determine which usagenames are services.\n");
  // matches says whether the latest refid is of the requested kind; open says whether record holds
  // an instantiation not yet stored. They are separate because a record stays pending across a
  // later refid, matching or not.
  bool matches = false, open = false;
  std::string fileName;
  ComponentInstantiationInfo record;
  for (CORBA::ULong i = 0; i < pairs.length(); ++i) {
    const std::string name = pairs[i].id.in();
    const std::string value = stringOf(pairs[i].value);
    results << CLogMsg::DBG << "id = " << name << " value = " << value << ".\n";
    if (name == "refid") {
      // May overwrite fileName while a record is pending. That does no harm, since the record took
      // its own copy when its id was read.
      matches = isFileOf(files, value, &fileName);
      continue;
    }
    // Skips ids and usage names under a refid of the other kind, so such a usage name cannot end
    // up in the record still pending from an earlier file.
    if (!matches) {
      if (devices) results << CLogMsg::DBG << value << " is not a Device.\n";
      continue;
    }
    if (devices) results << CLogMsg::DBG << "add " << value << " to list of Devices.\n";
    if (name == "id") {
      // With refid=f1, id=d1, usagename=u1, id=d2 and f1 matching, d1 is stored with u1 when d2 is
      // read, and d2 is stored after the loop with an empty usage name.
      if (open) records.push_back(record);
      record = ComponentInstantiationInfo{value, fileName, std::string()};
      open = true;
    } else if (name == "usagename" && open) {
      // Goes to the most recently opened record, so an id has to come before its usagename. If
      // several follow one id, the last one stays.
      record.usagename = value;
    }
  }
  // Stores the last record, which has no following id to push it out. With no match at all, open
  // is still false and nothing is added.
  if (open) records.push_back(record);
  return 0;
}

// Unlike the lookup by usage name, this also reports device instantiations that have no usage
// name; their usagename field is empty.
uint32_t XMLUtilsInterface::getDCDDeviceComponentInstantiationInfo(
    const std::string& dcd, std::vector<ComponentInstantiationInfo>& devices,
    CF::FileSystem_ptr fileSystem, CResultsString& results) {
  return instantiationRecords(dcd, fileSystem, ComponentKind::DEVICE, devices, results);
}

uint32_t XMLUtilsInterface::getDCDDeviceComponentInstantiationInfo(
    const std::string& dcd, std::vector<ComponentInstantiationInfo>& devices,
    CResultsString& results) {
  return getDCDDeviceComponentInstantiationInfo(dcd, devices, CF::FileSystem::_nil(), results);
}

uint32_t XMLUtilsInterface::getDCDServiceComponentInstantiationInfo(
    const std::string& dcd, std::vector<ComponentInstantiationInfo>& services,
    CF::FileSystem_ptr fileSystem, CResultsString& results) {
  return instantiationRecords(dcd, fileSystem, ComponentKind::SERVICE, services, results);
}

uint32_t XMLUtilsInterface::getDCDServiceComponentInstantiationInfo(
    const std::string& dcd, std::vector<ComponentInstantiationInfo>& services,
    CResultsString& results) {
  return getDCDServiceComponentInstantiationInfo(dcd, services, CF::FileSystem::_nil(), results);
}
