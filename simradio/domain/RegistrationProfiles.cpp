#include "domain/RegistrationProfiles.h"

#include <map>
#include <memory>

#include "applications/DocumentType.h"
#include "applications/DtdRules.h"
#include "applications/ProfileFiles.h"
#include "applications/ProfileProblem.h"
#include "devices/ProfileXml.h"
#include "devices/PropertyFile.h"

namespace simradio {

namespace {

[[noreturn]] void invalid(const std::string& file, const std::string& element, const std::string& reason) {
  throw ProfileProblem(ProfileProblem::InvalidProfile, file, element, reason);
}

std::string localFile(const XmlElement* holder) {
  const XmlElement* local = holder ? holder->child("localfile") : nullptr;
  return local ? local->attribute("name") : std::string();
}

// Reads profiles of one registration, each DTD parsed once.
class Reader {
public:
  explicit Reader(CF::FileSystem_ptr fileSystem) : files_(fileSystem) {}

  std::string text(const std::string& path) {
    try {
      return files_.read(path);
    } catch (const ProfileFiles::Missing& e) {
      throw ProfileProblem(ProfileProblem::MissingFile, e.path, "", "the file does not exist");
    } catch (const ProfileFiles::Unreadable& e) {
      throw ProfileProblem(ProfileProblem::Unreadable, e.path, "", e.what());
    }
  }

  bool exists(const std::string& path) { return files_.exists(path); }

  std::unique_ptr<XmlElement> profile(const std::string& path, const std::string& root) {
    const std::string xml = text(path);
    const auto doctype = DocumentType::of(xml);
    if (!doctype || doctype->systemId.empty()) invalid(path, root, "the profile names no DTD");
    const DtdRules& rules = dtd(ProfileFiles::resolve(ProfileFiles::directoryOf(path), doctype->systemId), path);
    std::unique_ptr<XmlElement> document;
    try {
      document = ProfileXml::parse(xml);
    } catch (const std::runtime_error& e) {
      invalid(path, "", std::string("not well-formed XML: ") + e.what());
    }
    if (document->name != root) invalid(path, document->name, "the root element is not <" + root + ">");
    if (doctype->root != document->name) invalid(path, document->name, "the DOCTYPE names <" + doctype->root + ">");
    if (auto violation = rules.check(*document)) invalid(path, violation->element, violation->reason);
    return document;
  }

  PropertyFile properties(const std::string& path) {
    auto prf = profile(path, "properties");
    try {
      return PropertyFile::fromXml(*prf);
    } catch (const std::exception& e) {
      invalid(path, "properties", e.what());
    }
  }

private:
  const DtdRules& dtd(const std::string& dtdPath, const std::string& profilePath) {
    auto found = dtds_.find(dtdPath);
    if (found != dtds_.end()) return found->second;
    const std::string text = this->text(dtdPath);
    try {
      return dtds_.emplace(dtdPath, DtdRules::parse(text)).first->second;
    } catch (const std::runtime_error& e) {
      invalid(profilePath, "", std::string("its DTD cannot be read: ") + e.what());
    }
  }

  ProfileFiles files_;
  std::map<std::string, DtdRules> dtds_;
};

void checkSoftwarePackage(Reader& reader, const std::string& spdPath) {
  const std::string directory = ProfileFiles::directoryOf(spdPath);
  auto spd = reader.profile(spdPath, "softpkg");
  bool allocation = false;
  auto note = [&allocation](const PropertyFile& prf) {
    for (const auto& property : prf.properties()) allocation = allocation || property.hasKind("allocation");
  };

  const std::string prf = localFile(spd->child("propertyfile"));
  if (!prf.empty()) note(reader.properties(ProfileFiles::resolve(directory, prf)));
  const std::string scd = localFile(spd->child("descriptor"));
  if (!scd.empty()) {
    const std::string scdPath = ProfileFiles::resolve(directory, scd);
    auto component = reader.profile(scdPath, "softwarecomponent");
    const std::string scdPrf = localFile(component->child("propertyfile"));
    if (!scdPrf.empty()) note(reader.properties(ProfileFiles::resolve(ProfileFiles::directoryOf(scdPath), scdPrf)));
  }
  for (const XmlElement* impl : spd->childrenNamed("implementation")) {
    const std::string implPrf = localFile(impl->child("propertyfile"));
    if (!implPrf.empty()) note(reader.properties(ProfileFiles::resolve(directory, implPrf)));
    const std::string code = localFile(impl->child("code"));
    if (!code.empty() && !reader.exists(ProfileFiles::resolve(directory, code)))
      throw ProfileProblem(ProfileProblem::MissingFile, ProfileFiles::resolve(directory, code), "code",
                           "the code file does not exist");
  }
  if (!allocation) invalid(spdPath, "propertyfile", "the device declares no allocation properties");
}

void checkDeviceConfiguration(Reader& reader, const std::string& dcdPath) {
  const std::string directory = ProfileFiles::directoryOf(dcdPath);
  auto dcd = reader.profile(dcdPath, "deviceconfiguration");
  std::vector<const XmlElement*> named;
  dcd->collect("localfile", named);
  for (const XmlElement* local : named) {
    const std::string path = ProfileFiles::resolve(directory, local->attribute("name"));
    if (!reader.exists(path))
      throw ProfileProblem(ProfileProblem::MissingFile, path, "localfile", "the file does not exist");
  }
}

std::string describe(const ProfileProblem& problem) {
  std::string out = problem.file;
  if (!problem.element.empty()) out += ", element <" + problem.element + ">";
  return out + ": " + problem.what();
}

template <class Check>
std::optional<std::string> problemOf(CF::FileSystem_ptr fileSystem, const std::string& path, Check check) {
  if (CORBA::is_nil(fileSystem)) return "the profile " + path + " cannot be read: the DeviceManager has no fileSys";
  try {
    Reader reader(fileSystem);
    check(reader, path);
    return std::nullopt;
  } catch (const ProfileProblem& problem) {
    return describe(problem);
  }
}

}  // namespace

std::string RegistrationProfiles::profilePath(const std::string& attribute) {
  const auto start = attribute.find_first_not_of(" \t\r\n");
  if (start == std::string::npos || attribute[start] != '<') return attribute;
  try {
    auto element = ProfileXml::parse(attribute);
    if (element->name == "profile") return element->attribute("filename");
  } catch (const std::runtime_error&) {
  }
  return attribute;
}

std::optional<std::string> RegistrationProfiles::softwarePackageProblem(CF::FileSystem_ptr fileSystem,
                                                                        const std::string& spdPath) {
  return problemOf(fileSystem, spdPath, checkSoftwarePackage);
}

std::optional<std::string> RegistrationProfiles::deviceConfigurationProblem(CF::FileSystem_ptr fileSystem,
                                                                            const std::string& dcdPath) {
  return problemOf(fileSystem, dcdPath, checkDeviceConfiguration);
}

std::optional<std::string> RegistrationProfiles::deviceProblem(CF::Device_ptr device, CF::DeviceManager_ptr manager) {
  std::string path;
  CF::FileSystem_var fileSys;
  try {
    path = profilePath(CORBA::String_var(device->softwareProfile()).in());
    if (path.empty()) return std::nullopt;
    fileSys = manager->fileSys();
  } catch (const CORBA::SystemException& e) {
    return std::string("the profile cannot be read: ") + e._name();
  }
  return softwarePackageProblem(fileSys, path);
}

std::optional<std::string> RegistrationProfiles::deviceManagerProblem(CF::DeviceManager_ptr manager) {
  std::string path;
  CF::FileSystem_var fileSys;
  try {
    path = profilePath(CORBA::String_var(manager->deviceConfigurationProfile()).in());
    if (path.empty()) return std::nullopt;
    fileSys = manager->fileSys();
  } catch (const CORBA::SystemException& e) {
    return std::string("the profile cannot be read: ") + e._name();
  }
  return deviceConfigurationProblem(fileSys, path);
}

}  // namespace simradio
