#include "applications/ApplicationProfileLoader.h"

#include <set>

#include "applications/DocumentType.h"
#include "applications/ProfileProblem.h"
#include "devices/ProfileXml.h"

namespace simradio {

namespace {

[[noreturn]] void invalid(const std::string& file, const std::string& element, const std::string& reason) {
  throw ProfileProblem(ProfileProblem::InvalidProfile, file, element, reason);
}

std::string localFile(const XmlElement* holder) {
  const XmlElement* local = holder ? holder->child("localfile") : nullptr;
  return local ? local->attribute("name") : std::string();
}

std::string text(const std::string& path, ProfileFiles& files) {
  try {
    return files.read(path);
  } catch (const ProfileFiles::Missing& e) {
    throw ProfileProblem(ProfileProblem::MissingFile, e.path, "", "the file does not exist");
  } catch (const ProfileFiles::Unreadable& e) {
    throw ProfileProblem(ProfileProblem::Unreadable, e.path, "", e.what());
  }
}

}  // namespace

ApplicationProfileLoader::ApplicationProfileLoader(CF::FileSystem_ptr fileSystem, bool checkDtds)
    : files_(fileSystem), checkDtds_(checkDtds) {}

const DtdRules& ApplicationProfileLoader::rulesFor(const std::string& dtdPath, const std::string& profilePath) {
  auto found = dtds_.find(dtdPath);
  if (found != dtds_.end()) return found->second;
  const std::string dtd = text(dtdPath, files_);
  try {
    return dtds_.emplace(dtdPath, DtdRules::parse(dtd)).first->second;
  } catch (const std::runtime_error& e) {
    invalid(profilePath, "", std::string("its DTD cannot be read: ") + e.what());
  }
}

std::unique_ptr<XmlElement> ApplicationProfileLoader::readProfile(const std::string& path, const std::string& root) {
  const std::string xml = text(path, files_);
  const auto doctype = DocumentType::of(xml);
  // Missing files come before invalid content: a profile whose DTD is gone is a missing file.
  const DtdRules* rules = nullptr;
  if (doctype && !doctype->systemId.empty())
    rules = &rulesFor(ProfileFiles::resolve(ProfileFiles::directoryOf(path), doctype->systemId), path);
  std::unique_ptr<XmlElement> document;
  try {
    document = ProfileXml::parse(xml);
  } catch (const std::runtime_error& e) {
    invalid(path, "", std::string("not well-formed XML: ") + e.what());
  }
  if (document->name != root) invalid(path, document->name, "the root element is not <" + root + ">");
  if (doctype && doctype->root != document->name)
    invalid(path, document->name, "the DOCTYPE names <" + doctype->root + ">");
  if (rules && checkDtds_) {
    if (auto violation = rules->check(*document)) invalid(path, violation->element, violation->reason);
  }
  return document;
}

PropertyFile ApplicationProfileLoader::loadProperties(const std::string& prfPath) {
  auto prf = readProfile(prfPath, "properties");
  try {
    return PropertyFile::fromXml(*prf);
  } catch (const std::exception& e) {
    invalid(prfPath, "test", e.what());
  }
}

SoftwarePackage ApplicationProfileLoader::loadPackage(const std::string& spdPath) {
  const std::string directory = ProfileFiles::directoryOf(spdPath);
  auto spd = readProfile(spdPath, "softpkg");
  SoftwarePackage package;
  package.path = spdPath;
  package.id = spd->attribute("id");
  package.name = spd->attribute("name");

  PropertyFile packageProperties;
  const std::string prf = localFile(spd->child("propertyfile"));
  if (!prf.empty()) packageProperties = loadProperties(ProfileFiles::resolve(directory, prf));

  const std::string scd = localFile(spd->child("descriptor"));
  if (!scd.empty()) {
    const std::string scdPath = ProfileFiles::resolve(directory, scd);
    auto component = readProfile(scdPath, "softwarecomponent");
    const std::string scdPrf = localFile(component->child("propertyfile"));
    if (!scdPrf.empty()) {
      PropertyFile fromScd = loadProperties(ProfileFiles::resolve(ProfileFiles::directoryOf(scdPath), scdPrf));
      // The package's own PRF refines the one its descriptor names.
      fromScd.merge(packageProperties);
      packageProperties = fromScd;
    }
    if (const XmlElement* ports = component->at("componentfeatures/ports")) {
      for (const XmlElement* uses : ports->childrenNamed("uses")) package.usesPorts.push_back(uses->attribute("usesname"));
      for (const XmlElement* provides : ports->childrenNamed("provides"))
        package.providesPorts.push_back(provides->attribute("providesname"));
    }
  }

  for (const XmlElement* impl : spd->childrenNamed("implementation")) {
    SoftwarePackage::Implementation implementation;
    implementation.id = impl->attribute("id");
    implementation.properties = packageProperties;
    const std::string implPrf = localFile(impl->child("propertyfile"));
    if (!implPrf.empty()) implementation.properties.merge(loadProperties(ProfileFiles::resolve(directory, implPrf)));
    if (const XmlElement* code = impl->child("code")) {
      implementation.codeType = code->attribute("type");
      const std::string codeFile = localFile(code);
      implementation.codeFile = ProfileFiles::resolve(directory, codeFile);
      if (codeFile.empty() || !files_.exists(implementation.codeFile))
        throw ProfileProblem(ProfileProblem::MissingFile, implementation.codeFile, "", "the code file does not exist");
    }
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
  if (package.implementations.empty()) invalid(spdPath, "implementation", "the package has no implementation");
  return package;
}

ApplicationProfile ApplicationProfileLoader::load(const std::string& sadPath) {
  ApplicationProfile profile;
  profile.sadPath = sadPath;
  auto sad = readProfile(sadPath, "softwareassembly");
  profile.assembly = SoftwareAssembly::fromXml(*sad);
  const SoftwareAssembly& assembly = profile.assembly;
  const std::string directory = ProfileFiles::directoryOf(sadPath);

  for (const auto& [fileId, file] : assembly.componentFiles)
    profile.packages.emplace(fileId, loadPackage(ProfileFiles::resolve(directory, file)));

  std::set<std::string> ids;
  for (const auto& inst : assembly.instantiations) {
    ids.insert(inst.id);
    if (!assembly.componentFile(inst.componentFileId))
      invalid(sadPath, "componentfileref", "componentfileref " + inst.componentFileId + " names no componentfile");
  }
  auto known = [&ids](const std::string& id) { return id.empty() || ids.count(id) != 0; };
  if (!assembly.instantiation(assembly.assemblyControllerId))
    invalid(sadPath, "assemblycontroller", "the assembly controller names no componentinstantiation");
  for (const auto& inst : assembly.instantiations)
    if (!known(inst.resourceFactoryId))
      invalid(sadPath, "componentresourcefactoryref", inst.resourceFactoryId + " names no componentinstantiation");
  for (const auto& c : assembly.connections)
    for (const auto* end : {&c.uses, &c.provides})
      if (!known(end->componentId) || !known(end->deviceUsedBy) || !known(end->deviceLoadedBy))
        invalid(sadPath, "componentinstantiationref", "connection " + c.id + " names an unknown componentinstantiation");
  for (const auto& port : assembly.externalPorts)
    if (!known(port.componentId) || port.componentId.empty())
      invalid(sadPath, "port", "external port " + port.identifier + " names an unknown componentinstantiation");
  return profile;
}

}  // namespace simradio
