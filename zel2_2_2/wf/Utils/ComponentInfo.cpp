/*
 * Walks from an application's SAD to a component's SPD, on to its SCD and out to the three
 * property files, each step calling the one before it and then reading what that step left in the
 * members. The private steps return nothing, so an empty member after the call is the sign that
 * the step failed or that no such file is named. File names come from reading XML, and path names
 * from resolving such a name against the file that wrote it. Each public getter starts whatever
 * part of the chain it needs, so they may be called in any order.
 */
#include "wf/Utils/ComponentInfo.h"

#include "XMLUtils/XMLUtilsInterface.h"
#include "XMLUtils/XMLUtilsStatusTable.h"
#include "wf/Utils/FileHelper.h"

// The application wrapper is kept by value, so the caller's reference is not held after
// construction. No profile is read here. The names found later belong to the component id and
// implementation id of that moment: both ids are public, and changing one afterwards does not
// clear what was already found.
ComponentInfo::ComponentInfo(const ApplicationInterface& application, std::string componentId,
                             std::string implementationId, std::string sadFile)
    : componentId(std::move(componentId)),
      implementationId(std::move(implementationId)),
      application(application),
      sadFileName(std::move(sadFile)) {}

// The helper's status is not looked at: failure shows as an empty path, which the getters take as
// not yet known. For example, "../C/C.spd.xml" named by "/wf/XML/A.sad.xml" gives
// "/wf/C/C.spd.xml".
std::string ComponentInfo::resolve(const std::string& referencingFile, const std::string& name,
                                   CResultsString& results) {
  FileHelper helper;
  std::string path;
  helper.resolveRelativePath(referencingFile, name, path, results);
  return path;
}

// The count only grows, also when a repeated call fails on the same file, so a caller has to
// compare it before and after a getter. If it goes from 2 to 3 while the getter returns "", the
// file may exist; if it stays at 2, no read counted here failed.
void ComponentInfo::unread(const char* what, const std::string& file, CResultsString& results) {
  ++unreadProfiles_;
  results << CLogMsg::WRN << "The " << what << " of component " << componentId
          << " is not known: " << file << " could not be read.\n";
}

// A SAD given to the constructor ends the call at once, and the application's profile is never
// asked for.
void ComponentInfo::getSADFileName(CResultsString& results) {
  if (!sadFileName.empty()) return;
  std::string profile;
  if (application.profile(profile, results) != 0) {
    results << CLogMsg::ERR << "Unable to obtain profile from AppplicationInterface!\n"
            << "Component Id = " << componentId << "\n";
    return;
  }
  XMLUtilsInterface xml;
  if (xml.getFileNameFromProfile(profile, sadFileName, results) != 0) {
    // The member must be empty after a failure, whatever the call wrote into it, because the next
    // call takes any text in it for a found name.
    sadFileName.clear();
    results << CLogMsg::ERR << "Unable to obtain SAD file from profile information!"
            << "\n Profile String = '" << profile << "'"
            << "\n Component Id = " << componentId << "\n";
  }
}

// The SAD is searched by component id, not by implementation id. A failure here is logged but not
// added to the count of unread profiles, which starts with reads of the SPD.
void ComponentInfo::getSPDFileName(CResultsString& results) {
  if (!spdFileName.empty()) return;
  getSADFileName(results);
  if (sadFileName.empty()) {
    results << CLogMsg::ERR << "Problem getting SPD File Name "
            << "(No SAD File)\n";
    return;
  }
  results << CLogMsg::DBG << "Attempting to fetch the SPD File Name from the "
          << "SAD File.\n  SAD File = '" << sadFileName << "'\n"
          << "  Component Id = " << componentId << "\n";
  XMLUtilsInterface xml;
  if (xml.getSPDFileNameForComponentId(sadFileName, componentId, spdFileName, results) != 0) {
    spdFileName.clear();
    results << CLogMsg::WRN << "XMLUtilsInterface::"
            << "getSPDFileNameFromComponentId failed.\n"
            << "   Parent File  = '" << sadFileName << "'\n"
            << "   Component Id = " << componentId << "\n";
  }
}

// A name that was found but did not resolve leaves the path empty, so the next call resolves it
// again without reading the SAD a second time.
void ComponentInfo::getSPDPathName(CResultsString& results) {
  if (!spdPathName.empty()) return;
  getSPDFileName(results);
  if (spdFileName.empty()) {
    results << CLogMsg::ERR << "Problem obtaining SPD Path Name "
            << "(Could not get SPD File Name)\n";
    return;
  }
  // The SAD wrote this name, so the SAD is what it is relative to. A known SPD name implies a
  // known SAD, since the name can only have been read from it.
  spdPathName = resolve(sadFileName, spdFileName, results);
  results << CLogMsg::DBG << "Fetched the SPD pathname.\n"
          << "   SAD File = '" << sadFileName << "'\n"
          << "   SPD File = '" << spdFileName << "'\n"
          << "   SPD Path = '" << spdPathName << "'\n";
}

void ComponentInfo::getSCDFileName(CResultsString& results) {
  if (!scdFileName.empty()) return;
  getSPDPathName(results);
  results << CLogMsg::DBG << "Fetching SCD File Name from SPD file.\n"
          << "  SPD Path = '" << spdPathName << "'\n";
  if (spdPathName.empty()) {
    results << CLogMsg::ERR << "Problem acquiring SCD File Name "
            << "(No SPD Path Name available.)\n";
    return;
  }
  XMLUtilsInterface xml;
  if (const uint32_t status =
          xml.getSoftPkgDescriptorLocalfile(spdPathName, scdFileName, results)) {
    // An SPD that was read but names no SCD answers kXmlZeroEntries, which is a valid finding and
    // not counted. Any other status leaves open whether there is an SCD, and with it whether the
    // SCD has a property file.
    if (status != kXmlZeroEntries) unread("SCD (and its property file)", spdPathName, results);
    scdFileName.clear();
    results << CLogMsg::WRN << "XMLUtilsInterface::"
            << "getSoftPkgDescriptorLocalfile failed\n"
            << "   Error Code = " << status << "\n"
            << "   Parent File = '" << spdPathName << "'\n";
  } else {
    results << CLogMsg::DBG << "XMLUtilsInterface::"
            << "getSoftPkgDescriptorLocalfile answered '" << scdFileName << "'\n";
  }
}

void ComponentInfo::getSCDPathName(CResultsString& results) {
  if (!scdPathName.empty()) return;
  getSCDFileName(results);
  if (scdFileName.empty()) {
    results << CLogMsg::ERR << "Problem acquiring SCD Path Name "
            << "(No SCD File Name available.)\n";
    return;
  }
  // The SPD path is already filled at this point, because the SCD name was read from the file at
  // that path.
  scdPathName = resolve(spdPathName, scdFileName, results);
  results << CLogMsg::DBG << "Fetched the SCD pathname.\n"
          << "   SAD File = '" << sadFileName << "'\n"
          << "   SPD File = '" << spdFileName << "'\n"
          << "   SPD Path = '" << spdPathName << "'\n"
          << "   SCD File = '" << scdFileName << "'\n"
          << "   SCD Path = '" << scdPathName << "'\n";
}

void ComponentInfo::getImplPropertyFileName(CResultsString& results) {
  if (!implPropertyFileName.empty()) return;
  if (implementationId.empty()) {
    results << CLogMsg::ERR << "ComponentInfo::getImplPropertyFileName() invoked on "
            << "object in invalid state: unset element id!\n";
    results << CLogMsg::INF << "   Component Id = " << componentId << "\n";
  }
  getSPDPathName(results);
  results << CLogMsg::DBG << "Fetching SPD Implementation Property File.\n"
          << "  SPD Path Name = '" << spdPathName << "'\n"
          << "  Element Id    = '" << implementationId << "'\n"
          << "  Component Id  = '" << componentId << "'\n";
  if (spdPathName.empty()) {
    results << CLogMsg::ERR << "Problem acquiring Implementation Properties File Name "
            << "(No SPD Path Name available.)\n";
    return;
  }
  XMLUtilsInterface xml;
  const uint32_t status = xml.getSoftPkgImplementationPropertyfileById(
      spdPathName, implementationId, implPropertyFileName, results);
  // Unlike the SCD and the other property files, no status is excepted here: an implementation
  // without a property file is expected as status 0 with an empty name, so each nonzero status
  // counts as an unread profile.
  if (status != 0) unread("implementation property file", spdPathName, results);
  if (status != 0 || implPropertyFileName.empty()) {
    implPropertyFileName.clear();
    results << CLogMsg::DBG << "XMLUtilsInterface::"
            << "getSoftPkgImplPropertyfileLocalfileById"
            << " failed to find a property file.\n"
            << "   File = " << spdPathName << "\n"
            << "   Presumably no implementation property "
            << "file element was found in the XML.\n";
  }
}

// An empty answer is not remembered as final. A component without this file has its SPD read again
// on each call, while the SPD path itself is kept.
std::string ComponentInfo::getImplPropertyPathName(CResultsString& results) {
  if (!implPropertyPathName.empty()) return implPropertyPathName;
  getImplPropertyFileName(results);
  if (implPropertyFileName.empty()) {
    results << CLogMsg::DBG << "No SPD Implementation Properties for component " << componentId
            << "\n";
    return implPropertyPathName;
  }
  // The implementation element stands in the SPD, so its property file is resolved against the SPD
  // path.
  implPropertyPathName = resolve(spdPathName, implPropertyFileName, results);
  results << CLogMsg::DBG << "Fetched the SPD Implementation Property pathname.\n"
          << "   SAD File      = '" << sadFileName << "'\n"
          << "   SPD File      = '" << spdFileName << "'\n"
          << "   SPD Path      = '" << spdPathName << "'\n"
          << "   SPD Impl File = '" << implPropertyFileName << "'\n"
          << "   SPD Impl Path = '" << implPropertyPathName << "'\n";
  return implPropertyPathName;
}

void ComponentInfo::getSPDPropertyFileName(CResultsString& results) {
  if (!spdPropertyFileName.empty()) return;
  getSPDPathName(results);
  results << CLogMsg::DBG << "Fetching SPD Properties File Name from SPD file.\n"
          << "   SPD Path = '" << spdPathName << "'\n";
  if (spdPathName.empty()) {
    results << CLogMsg::ERR << "Problem acquiring SPD Properties File Name "
            << "(No SPD Path Name available.)\n";
    return;
  }
  XMLUtilsInterface xml;
  if (const uint32_t status =
          xml.getSoftPkgPropertyfileLocalfile(spdPathName, spdPropertyFileName, results)) {
    // Only a failed read is counted. An SPD without a property file element gives kXmlZeroEntries,
    // and the getter then returns "" with the count unchanged.
    if (status != kXmlZeroEntries) unread("SPD property file", spdPathName, results);
    spdPropertyFileName.clear();
    results << CLogMsg::DBG << "XMLUtilsInterface::"
            << "getSoftPkgPropertyfileLocalfile"
            << " failed with error code " << status << "\n"
            << "   Reference file = '" << spdPathName << "'\n"
            << "   Presumably no property element was found.\n";
  }
}

std::string ComponentInfo::getSPDPropertyPathName(CResultsString& results) {
  if (!spdPropertyPathName.empty()) return spdPropertyPathName;
  getSPDPropertyFileName(results);
  if (spdPropertyFileName.empty()) {
    results << CLogMsg::DBG << "No SPD Properties for component " << componentId << "\n";
    return spdPropertyPathName;
  }
  spdPropertyPathName = resolve(spdPathName, spdPropertyFileName, results);
  results << CLogMsg::DBG << "Fetched the SPD Property pathname.\n"
          << "   SAD File = '" << sadFileName << "'\n"
          << "   SPD File = '" << spdFileName << "'\n"
          << "   SPD Path = '" << spdPathName << "'\n"
          << "   SPD Property File = '" << spdPropertyFileName << "'\n"
          << "   SPD Property Path = '" << spdPropertyPathName << "'\n";
  return spdPropertyPathName;
}

// If the SPD could not be read, the count already went up while the SCD was looked for, and the
// return below keeps it at one for this call.
void ComponentInfo::getSCDPropertyFileName(CResultsString& results) {
  if (!scdPropertyFileName.empty()) return;
  getSCDPathName(results);
  if (scdPathName.empty()) {
    results << CLogMsg::ERR << "Problem acquiring SCD Properties File Name "
            << "(No SCD Path Name available.)\n";
    return;
  }
  results << CLogMsg::DBG << "Fetching SCD Properties File Name from SCD file.\n"
          << "   SCD Path = '" << scdPathName << "'\n";
  XMLUtilsInterface xml;
  if (const uint32_t status = xml.getSoftwareComponentPropertyfileLocalfile(
          scdPathName, scdPropertyFileName, results)) {
    if (status != kXmlZeroEntries) unread("SCD property file", scdPathName, results);
    scdPropertyFileName.clear();
    results << CLogMsg::DBG << "XMLUtilsInterface::"
            << "getSoftwareComponentPropertyfileLocalfile"
            << " failed with error code " << status << "\n"
            << "   Reference File = " << scdPathName << "\n"
            << "   Presumably no property element was found.\n";
  }
}

std::string ComponentInfo::getSCDPropertyPathName(CResultsString& results) {
  if (!scdPropertyPathName.empty()) return scdPropertyPathName;
  getSCDPropertyFileName(results);
  if (scdPropertyFileName.empty()) {
    results << CLogMsg::DBG << "No SCD Properties for component " << componentId << "\n";
    return scdPropertyPathName;
  }
  // The base is the SCD, not the SPD, and the two may lie in different directories. With the SCD
  // at "/wf/SCD/c.scd.xml", the name "c.prf.xml" gives "/wf/SCD/c.prf.xml".
  scdPropertyPathName = resolve(scdPathName, scdPropertyFileName, results);
  results << CLogMsg::DBG << "Fetched the SCD pathname.\n"
          << "   SAD File = '" << sadFileName << "'\n"
          << "   SPD File = '" << spdFileName << "'\n"
          << "   SPD Path = '" << spdPathName << "'\n"
          << "   SCD File = '" << scdFileName << "'\n"
          << "   SCD Path = '" << scdPathName << "'\n"
          << "   SCD Property File = '" << scdPropertyFileName << "'\n"
          << "   SCD Property Path = '" << scdPropertyPathName << "'\n";
  return scdPropertyPathName;
}

// False is returned both for a component that is not compliant and for one whose SPD or type could
// not be obtained. Only the first is kept; the second leaves the decision open, and the next call
// tries again.
bool ComponentInfo::isSCACompliant(CResultsString& results) {
  if (complianceKnown) return scaCompliant;
  getSPDPathName(results);
  if (spdPathName.empty()) {
    results << CLogMsg::ERR << "Could not ascertain SCA compliance "
            << "(Could not obtain SPD Path Name)\n";
    return scaCompliant;
  }
  XMLUtilsInterface xml;
  std::string type;
  if (xml.getSoftPkgType(spdPathName, type, results) != 0) {
    results << CLogMsg::ERR << "XMLUtilsInterface::getSoftPkgType failed.\n"
            << "   SPD Path = '" << spdPathName << "'\n";
    return scaCompliant;
  }
  // The comparison is exact, so a type with other case or an added space counts as not compliant.
  // The error below is logged once, because later calls return the kept answer.
  scaCompliant = type == "sca_compliant";
  complianceKnown = true;
  if (!scaCompliant)
    results << CLogMsg::ERR << "Component is not SCA compliant!\n"
            << "  Component Id = " << componentId << "\n"
            << "  SPD Path = '" << spdPathName << "'\n"
            << "  SoftPkg \"Type\" Attribute = '" << type << "'\n";
  return scaCompliant;
}

// The object is looked up anew on each call and not kept. The nil check and the status are
// independent: a nil object with status 0 is logged but still returned as 0, so the caller has to
// test the object too.
uint32_t ComponentInfo::getComponentObject(CORBA::Object_var& object, CResultsString& results) {
  const uint32_t status =
      application.findApplicationComponentElementObject(componentId, object, results);
  if (CORBA::is_nil(object))
    results << CLogMsg::ERR << "CORBA Object for component id " << componentId
            << " was unexpectedly NIL.\n";
  if (status != 0)
    results << CLogMsg::DBG << "ApplicationInterface::"
            << "findApplicationComponentElementObject failed looking up "
            << "component with id '" << componentId << "'\n";
  return status;
}

std::string ComponentInfo::toString() const {
  // Three states are shown, since scaCompliant alone is false both before the decision and after a
  // negative one.
  const char* compliance = complianceKnown ? (scaCompliant ? "yes" : "no") : "unset";
  return "  component id      = " + componentId + "\n  implementation id = " + implementationId +
         "\n  sca compliant? " + compliance +
         "\n  Short filenames:" + "\n    SPD filename     = " + spdFileName +
         "\n    SCD filename     = " + scdFileName +
         "\n    SPD Implementation PRF filename = " + implPropertyFileName +
         "\n    SPD PRF filename = " + spdPropertyFileName +
         "\n    SCD PRF filename = " + scdPropertyFileName +
         "\n  Pathnames:" + "\n    SPD pathname     = " + spdPathName +
         "\n    SCD pathname     = " + scdPathName +
         "\n    SPD Implementation PRF pathname = " + implPropertyPathName +
         "\n    SPD PRF pathname = " + spdPropertyPathName +
         "\n    SCD PRF pathname = " + scdPropertyPathName + "\n";
}

ComponentInfo::ProfileNames ComponentInfo::profileNames() const {
  // The values are matched to the struct's members by position. All ten are strings, so a changed
  // order here or in ProfileNames would still compile and swap names silently.
  return {spdFileName, scdFileName, implPropertyFileName, spdPropertyFileName, scdPropertyFileName,
          spdPathName, scdPathName, implPropertyPathName, spdPropertyPathName, scdPropertyPathName};
}
