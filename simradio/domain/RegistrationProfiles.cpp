/*
 * Decides whether the profile files of a registering device or device manager are acceptable, and
 * looks up a service's id in a device configuration. The public checks first get the profile's
 * path and the manager's file system over CORBA, then run a check function through problemOf. The
 * check functions read files through one Reader and report the first problem by throwing
 * ProfileProblem, which problemOf turns into text; an empty optional means accepted. The id lookup
 * reports no problems: whatever goes wrong there gives an empty string.
 */
#include "domain/RegistrationProfiles.h"

#include <memory>

#include "applications/ProfileFiles.h"
#include "applications/ProfileProblem.h"
#include "applications/ProfileReader.h"
#include "common/Faults.h"
#include "common/PropertyFile.h"
#include "xml/ProfileXml.h"

namespace simradio {

namespace {

[[noreturn]] void invalid(const std::string& file, const std::string& element,
                          const std::string& reason) {
  throw ProfileProblem(ProfileProblem::InvalidProfile, file, element, reason);
}

// Takes a null holder, so callers can pass the result of child() unchecked. A missing holder and a
// missing localfile both give an empty string, which callers read as "no file named".
std::string localFile(const XmlElement* holder) {
  const XmlElement* local = holder ? holder->child("localfile") : nullptr;
  return local ? local->attribute("name") : std::string();
}

// Reads the profiles of one registration; every one must name its DTD.
class Reader {
 public:
  explicit Reader(CF::FileSystem_ptr fileSystem) : profiles_(fileSystem) {}

  bool exists(const std::string& path) { return profiles_.exists(path); }

  std::unique_ptr<XmlElement> profile(const std::string& path, const std::string& root) {
    return profiles_.readProfile(path, root, /*requireDtd=*/true);
  }

  PropertyFile properties(const std::string& path) {
    auto prf = profile(path, "properties");
    try {
      return PropertyFile::fromXml(*prf);
    } catch (const std::exception& e) {
      // Rethrown as a ProfileProblem with the path, since that is the one type problemOf turns
      // into a reason for refusal.
      invalid(path, "properties", e.what());
    }
  }

 private:
  ProfileReader profiles_;
};

// Walks from the SPD to its own PRF, the SCD with its PRF, and the PRF and code file of each
// implementation. Absent references are skipped, but a named file has to pass. Each PRF is read
// even once an allocation property has been found, because reading is also what checks the file.
void checkSoftwarePackage(Reader& reader, const std::string& spdPath) {
  const std::string directory = ProfileFiles::directoryOf(spdPath);
  auto spd = reader.profile(spdPath, "softpkg");
  bool allocation = false;
  // The flag only ever goes from false to true, so a single allocation property in one of the PRFs
  // is enough for the whole package.
  auto note = [&allocation](const PropertyFile& prf) {
    for (const auto& property : prf.properties())
      allocation = allocation || property.hasKind("allocation");
  };

  const std::string prf = localFile(spd->child("propertyfile"));
  if (!prf.empty()) note(reader.properties(ProfileFiles::resolve(directory, prf)));
  const std::string scd = localFile(spd->child("descriptor"));
  if (!scd.empty()) {
    const std::string scdPath = ProfileFiles::resolve(directory, scd);
    auto component = reader.profile(scdPath, "softwarecomponent");
    // The SCD's PRF is resolved against the SCD's own directory, not the SPD's, as the two files
    // may lie in different folders.
    const std::string scdPrf = localFile(component->child("propertyfile"));
    if (!scdPrf.empty())
      note(reader.properties(ProfileFiles::resolve(ProfileFiles::directoryOf(scdPath), scdPrf)));
  }
  for (const XmlElement* impl : spd->childrenNamed("implementation")) {
    const std::string implPrf = localFile(impl->child("propertyfile"));
    if (!implPrf.empty()) note(reader.properties(ProfileFiles::resolve(directory, implPrf)));
    const std::string code = localFile(impl->child("code"));
    // A code file need only exist; its content is not read.
    if (!code.empty() && !reader.exists(ProfileFiles::resolve(directory, code)))
      throw ProfileProblem(ProfileProblem::MissingFile, ProfileFiles::resolve(directory, code),
                           "code", "the code file does not exist");
  }
  if (!allocation) invalid(spdPath, "propertyfile", "the device declares no allocation properties");
}

void checkDeviceConfiguration(Reader& reader, const std::string& dcdPath) {
  const std::string directory = ProfileFiles::directoryOf(dcdPath);
  auto dcd = reader.profile(dcdPath, "deviceconfiguration");
  std::vector<const XmlElement*> named;
  dcd->collect("localfile", named);
  // The files named here are only looked up, not parsed. The pointers in named lead into the tree
  // that dcd owns, so dcd has to outlive this loop.
  for (const XmlElement* local : named) {
    const std::string path = ProfileFiles::resolve(directory, local->attribute("name"));
    if (!reader.exists(path))
      throw ProfileProblem(ProfileProblem::MissingFile, path, "localfile",
                           "the file does not exist");
  }
}

// With file "/d/x.bin" and element "code" the text starts "/d/x.bin, element <code>: " and the
// reason follows. Without an element that part is left out.
std::string describe(const ProfileProblem& problem) {
  std::string out = problem.file;
  if (!problem.element.empty()) out += ", element <" + problem.element + ">";
  return out + ": " + problem.what();
}

// Runs one check with a Reader of its own and turns a ProfileProblem into the refusal text. A nil
// file system is answered before a Reader is built on it. Exceptions of other types are not caught
// here.
template <class Check>
std::optional<std::string> problemOf(CF::FileSystem_ptr fileSystem, const std::string& path,
                                     Check check) {
  if (CORBA::is_nil(fileSystem))
    return "the profile " + path + " cannot be read: the DeviceManager has no fileSys";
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
    // Text that only starts like an element is a file name.
  }
  return attribute;
}

std::optional<std::string> RegistrationProfiles::softwarePackageProblem(
    CF::FileSystem_ptr fileSystem, const std::string& spdPath) {
  return problemOf(fileSystem, spdPath, checkSoftwarePackage);
}

std::optional<std::string> RegistrationProfiles::deviceConfigurationProblem(
    CF::FileSystem_ptr fileSystem, const std::string& dcdPath) {
  return problemOf(fileSystem, dcdPath, checkDeviceConfiguration);
}

// The suspension lasts until the call has returned. The caller owns the reference and has to
// release it, which the callers here do by holding it in a _var.
CF::FileSystem_ptr RegistrationProfiles::fileSystemOf(CF::DeviceManager_ptr manager) {
  const Faults::Suspended own;
  return manager->fileSys();
}

std::optional<std::string> RegistrationProfiles::deviceProblem(CF::Device_ptr device,
                                                               CF::DeviceManager_ptr manager) {
  std::string path;
  CF::FileSystem_var fileSys;
  try {
    // Read as the device is, as its manager's file system is: a fault of the device's answer to
    // clients does not keep it out of the domain.
    const Faults::Suspended own;
    // The String_var frees the returned string at the end of the statement, after profilePath has
    // made its own copy.
    path = profilePath(CORBA::String_var(device->softwareProfile()).in());
    // Leaves before the manager is asked for its file system, so a device without a profile passes
    // even if its manager has none.
    if (path.empty()) return std::nullopt;
    fileSys = fileSystemOf(manager);
  } catch (const CORBA::SystemException& e) {
    return std::string("the profile cannot be read: ") + e._name();
  }
  return softwarePackageProblem(fileSys, path);
}

std::optional<std::string> RegistrationProfiles::deviceManagerProblem(
    CF::DeviceManager_ptr manager) {
  std::string path;
  CF::FileSystem_var fileSys;
  try {
    // This call is made with the faults as they stand; they are suspended only within
    // fileSystemOf.
    path = profilePath(CORBA::String_var(manager->deviceConfigurationProfile()).in());
    if (path.empty()) return std::nullopt;
    fileSys = fileSystemOf(manager);
  } catch (const CORBA::SystemException& e) {
    return std::string("the profile cannot be read: ") + e._name();
  }
  return deviceConfigurationProblem(fileSys, path);
}

std::string RegistrationProfiles::serviceInstantiationId(CF::DeviceManager_ptr manager,
                                                         const std::string& serviceName) {
  try {
    const std::string path =
        profilePath(CORBA::String_var(manager->deviceConfigurationProfile()).in());
    CF::FileSystem_var fileSys = fileSystemOf(manager);
    if (path.empty() || CORBA::is_nil(fileSys)) return {};
    auto dcd = ProfileReader(fileSys, false).readProfile(path, "deviceconfiguration");
    std::vector<const XmlElement*> placed;
    dcd->collect("componentinstantiation", placed);
    for (const XmlElement* instantiation : placed) {
      const XmlElement* usage = instantiation->child("usagename");
      // The usage name has to match exactly, and the first match wins if several instantiations
      // share it.
      if (usage && usage->text == serviceName) return instantiation->attribute("id");
    }
  } catch (const CORBA::SystemException&) {
    // The manager cannot be asked, or its DCD read: the service goes by its name.
  } catch (const std::exception&) {
  }
  return {};
}

}  // namespace simradio
