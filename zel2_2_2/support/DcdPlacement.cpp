/*
 * Reads a device's placement out of a DCD through XPath queries. The lookup by instantiation id
 * comes first and yields the componentfile reference, which the second method then turns into a
 * local file name.
 */
#include "support/DcdPlacement.h"

#include "XMLUtils/XMLUtilsInterface.h"

uint32_t DcdPlacement::of(const std::string& dcdPath, const std::string& deviceId,
                          CF::FileSystem_ptr fileSystem, DcdPlacement& placement,
                          CResultsString& results) {
  const std::string inPlacement = "/deviceconfiguration/partitioning/componentplacement/";
  XMLUtilsInterface xml;
  CF::Properties nodes;
  // In document order a placement's componentfileref comes first, its devicepkgfile before its
  // instantiations.
  if (const uint32_t code = xml.queryFileValues(
          dcdPath, nodes,
          inPlacement + "componentfileref/@refid|" + inPlacement + "devicepkgfile/localfile/@name|" +
              inPlacement + "componentinstantiation/@id",
          fileSystem, results))
    return code;
  DcdPlacement current;
  for (CORBA::ULong i = 0; i < nodes.length(); ++i) {
    const char* value = nullptr;
    if (!(nodes[i].value >>= value) || !value) continue;
    const std::string node = nodes[i].id.in();
    if (node == "refid") {
      // Starting afresh drops the package of the placement before. For refid A, name X, id 1,
      // refid B, id 2, looking up 2 gives B with an empty devicePackage, not X.
      current = DcdPlacement();
      current.fileRef = value;
    } else if (node == "name") {
      current.devicePackage = value;
    } else if (node == "id" && deviceId == value) {
      // Several instantiations in one placement share what was gathered so far. With no match the
      // caller's placement is left untouched.
      placement = current;
      placement.found = true;
      return 0;
    }
  }
  return 0;
}

uint32_t DcdPlacement::componentFile(const std::string& dcdPath, CF::FileSystem_ptr fileSystem,
                                     std::string& name, CResultsString& results) const {
  XMLUtilsInterface xml;
  CF::Properties files;
  if (const uint32_t code =
          xml.getDeviceConfigurationComponentFiles(dcdPath, files, fileSystem, results))
    return code;
  // Cleared only once the read succeeded. The loop then stops at the first matching id whose name
  // is not empty.
  name.clear();
  for (CORBA::ULong i = 0; i < files.length() && name.empty(); ++i) {
    const char* value = nullptr;
    if ((files[i].value >>= value) && value && fileRef == files[i].id.in()) name = value;
  }
  return 0;
}
