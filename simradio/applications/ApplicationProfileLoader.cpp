/*
 * Turns a SAD path into a filled ApplicationProfile by working outward: the SAD is parsed first,
 * then the SPD of each component file, and from there the PRFs and the SCD that the SPD leads to.
 * Each file name is resolved with the directory of the file that names it. Only when the packages
 * are loaded does load check that the SAD's own references point at instantiations, so a missing
 * file is reported ahead of a dangling reference. Problems leave by exception, so a caller of load
 * gets a whole profile or none.
 */
#include "applications/ApplicationProfileLoader.h"

#include <set>

#include "applications/ProfileProblem.h"
#include "xml/ProfileXml.h"
#include "xml/XmlElement.h"

namespace simradio {

namespace {

// Being noreturn, it can stand as the last statement of a catch block in a function that returns a
// value, as in loadProperties.
[[noreturn]] void invalid(const std::string& file, const std::string& element,
                          const std::string& reason) {
  throw ProfileProblem(ProfileProblem::InvalidProfile, file, element, reason);
}

// A null holder and a holder without a localfile both give an empty string, so callers can pass
// the result of child() unchecked and test only for empty.
std::string localFile(const XmlElement* holder) {
  const XmlElement* local = holder ? holder->child("localfile") : nullptr;
  return local ? local->attribute("name") : std::string();
}

}  // namespace

ApplicationProfileLoader::ApplicationProfileLoader(CF::FileSystem_ptr fileSystem, bool checkDtds,
                                                   bool checkCodeFiles)
    : reader_(fileSystem, checkDtds), checkCodeFiles_(checkCodeFiles) {}

PropertyFile ApplicationProfileLoader::loadProperties(const std::string& prfPath) {
  auto prf = reader_.readProfile(prfPath, "properties");
  try {
    // Reading stays outside the try, so a ProfileProblem from the reader keeps its own kind and
    // file; only a failure to interpret the parsed PRF becomes InvalidProfile here.
    return PropertyFile::fromXml(*prf);
  } catch (const std::exception& e) {
    invalid(prfPath, "test", e.what());
  }
}

SoftwarePackage ApplicationProfileLoader::loadPackage(const std::string& spdPath) {
  const std::string directory = ProfileFiles::directoryOf(spdPath);
  auto spd = reader_.readProfile(spdPath, "softpkg");
  SoftwarePackage package;
  package.path = spdPath;
  package.id = spd->attribute("id");
  package.name = spd->attribute("name");

  // Stays empty when the SPD names no PRF, which is allowed; the merges below then work on an
  // empty set.
  PropertyFile packageProperties;
  const std::string prf = localFile(spd->child("propertyfile"));
  if (!prf.empty()) packageProperties = loadProperties(ProfileFiles::resolve(directory, prf));

  const std::string scd = localFile(spd->child("descriptor"));
  if (!scd.empty()) {
    const std::string scdPath = ProfileFiles::resolve(directory, scd);
    auto component = reader_.readProfile(scdPath, "softwarecomponent");
    const std::string scdPrf = localFile(component->child("propertyfile"));
    if (!scdPrf.empty()) {
      // The SCD may lie in another directory than the SPD, so its PRF is resolved from the SCD's
      // directory, not from the package's.
      PropertyFile fromScd =
          loadProperties(ProfileFiles::resolve(ProfileFiles::directoryOf(scdPath), scdPrf));
      // The package's own PRF refines the one its descriptor names.
      fromScd.merge(packageProperties);
      packageProperties = fromScd;
    }
    if (const XmlElement* ports = component->at("componentfeatures/ports")) {
      for (const XmlElement* uses : ports->childrenNamed("uses"))
        package.usesPorts.push_back(uses->attribute("usesname"));
      for (const XmlElement* provides : ports->childrenNamed("provides"))
        package.providesPorts.push_back(provides->attribute("providesname"));
    }
  }

  for (const XmlElement* impl : spd->childrenNamed("implementation")) {
    SoftwarePackage::Implementation implementation;
    implementation.id = impl->attribute("id");
    // Each implementation starts from its own copy of the package's properties and merges its own
    // PRF into that copy, so what one implementation sets does not reach the next. The order of
    // refinement is the SCD's PRF, the SPD's PRF, then the implementation's.
    implementation.properties = packageProperties;
    const std::string implPrf = localFile(impl->child("propertyfile"));
    if (!implPrf.empty())
      implementation.properties.merge(loadProperties(ProfileFiles::resolve(directory, implPrf)));
    if (const XmlElement* code = impl->child("code")) {
      implementation.codeType = code->attribute("type");
      const std::string codeFile = localFile(code);
      implementation.codeFile = ProfileFiles::resolve(directory, codeFile);
      // The empty name is tested first because codeFile already has the directory resolved into it
      // and no longer shows that the name was missing.
      if (checkCodeFiles_ && (codeFile.empty() || !reader_.exists(implementation.codeFile)))
        throw ProfileProblem(ProfileProblem::MissingFile, implementation.codeFile, "",
                             "the code file does not exist");
    }
    // A dependency without a propertyref is passed over without an error.
    for (const XmlElement* dependency : impl->childrenNamed("dependency"))
      if (const XmlElement* ref = dependency->child("propertyref"))
        implementation.dependencies.emplace_back(ref->attribute("refid"), ref->attribute("value"));
    for (const XmlElement* uses : impl->childrenNamed("usesdevice")) {
      SoftwarePackage::UsesDevice device{uses->attribute("id"), uses->attribute("type"), {}};
      for (const XmlElement* ref : uses->childrenNamed("propertyref"))
        device.properties.emplace_back(ref->attribute("refid"), ref->attribute("value"));
      implementation.usesDevices.push_back(std::move(device));
    }
    package.implementations.push_back(std::move(implementation));
  }
  // Checked last, so problems in the package's other files are reported before this one.
  if (package.implementations.empty())
    invalid(spdPath, "implementation", "the package has no implementation");
  return package;
}

ApplicationProfile ApplicationProfileLoader::load(const std::string& sadPath) {
  ApplicationProfile profile;
  profile.sadPath = sadPath;
  auto sad = reader_.readProfile(sadPath, "softwareassembly");
  profile.assembly = SoftwareAssembly::fromXml(*sad);
  const SoftwareAssembly& assembly = profile.assembly;
  const std::string directory = ProfileFiles::directoryOf(sadPath);

  // Keyed by componentfile id, not by path: two ids that name the same SPD load it twice and get a
  // package each.
  for (const auto& [fileId, file] : assembly.componentFiles)
    profile.packages.emplace(fileId, loadPackage(ProfileFiles::resolve(directory, file)));

  // Filled completely before the reference checks below, since an instantiation may refer to one
  // that comes later in the SAD.
  std::set<std::string> ids;
  for (const auto& inst : assembly.instantiations) {
    ids.insert(inst.id);
    // With this check passed, packageOf finds a package for each instantiation of a profile that
    // load returns.
    if (!assembly.componentFile(inst.componentFileId))
      invalid(sadPath, "componentfileref",
              "componentfileref " + inst.componentFileId + " names no componentfile");
  }
  // An empty id passes because these references are optional: a connection end that sets only
  // deviceUsedBy has its other two ids empty, and only the one it set is looked up.
  auto known = [&ids](const std::string& id) { return id.empty() || ids.count(id) != 0; };
  // Looked up directly instead of through known, which would let an absent controller pass as an
  // empty id.
  if (!assembly.instantiation(assembly.assemblyControllerId))
    invalid(sadPath, "assemblycontroller",
            "the assembly controller names no componentinstantiation");
  for (const auto& inst : assembly.instantiations)
    if (!known(inst.resourceFactoryId))
      invalid(sadPath, "componentresourcefactoryref",
              inst.resourceFactoryId + " names no componentinstantiation");
  for (const auto& c : assembly.connections)
    for (const auto* end : {&c.uses, &c.provides})
      if (!known(end->componentId) || !known(end->deviceUsedBy) || !known(end->deviceLoadedBy))
        invalid(sadPath, "componentinstantiationref",
                "connection " + c.id + " names an unknown componentinstantiation");
  // Unlike the ends of a connection, an external port must name its component, so the empty id
  // that known accepts is refused here.
  for (const auto& port : assembly.externalPorts)
    if (!known(port.componentId) || port.componentId.empty())
      invalid(sadPath, "port",
              "external port " + port.identifier + " names an unknown componentinstantiation");
  return profile;
}

// The packages map stays empty, so packageOf returns null for each instantiation of such a
// profile. The references inside the SAD are not checked either.
ApplicationProfile ApplicationProfileLoader::loadAssembly(const std::string& sadPath) {
  ApplicationProfile profile;
  profile.sadPath = sadPath;
  const std::string text = reader_.text(sadPath);
  std::unique_ptr<XmlElement> sad;
  try {
    sad = ProfileXml::parse(text);
  } catch (const std::runtime_error& e) {
    invalid(sadPath, "", e.what());
  }
  // The raw text bypasses readProfile, which is told the expected root element, so the root is
  // checked by hand before fromXml reads the tree.
  if (!sad || sad->name != "softwareassembly")
    invalid(sadPath, "softwareassembly", "the root element is not <softwareassembly>");
  profile.assembly = SoftwareAssembly::fromXml(*sad);
  return profile;
}

}  // namespace simradio
