/*
 * Turns a DCD and the SPD, SCD and PRF files it leads to into a DeviceConfiguration: the device
 * manager's own settings and one PlacedComponent for each componentinstantiation. File names are
 * resolved on the host against the directory of the profile that names them, while dcdPath serves
 * only to build the profile paths kept in the settings. No servant is made here and nothing is
 * kept between calls, so each read parses the files again. A required element or file name that is
 * absent ends the whole read with std::runtime_error, without a partial result.
 */
#include "devices/DeviceFactory.h"

#include <filesystem>
#include <stdexcept>

#include "xml/ProfileXml.h"

namespace fs = std::filesystem;

namespace simradio {

namespace {

// Callers put "/" after the result, so the paths given to read need a directory part:
// "/dev/A.dcd.xml" gives "/dev", but a bare "A.dcd.xml" gives an empty string.
std::string directoryOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// Takes a null element on purpose, so that callers can hand over the result of child() unchecked:
// an absent element, an absent localfile and an empty name all end in the same exception.
std::string localFile(const XmlElement* element, const std::string& what) {
  const XmlElement* file = element ? element->child("localfile") : nullptr;
  if (!file || file->attribute("name").empty()) throw std::runtime_error("profile lacks " + what);
  return file->attribute("name");
}

// The PRF an SPD names, refined by its implementation's own PRF.
PropertyFile propertiesOf(const XmlElement& spd, const std::string& spdHostDir) {
  PropertyFile prf;
  if (const XmlElement* file = spd.child("propertyfile"))
    prf = PropertyFile::fromFile(spdHostDir + "/" + localFile(file, "a propertyfile"));
  if (const XmlElement* impl = spd.child("implementation"))
    if (const XmlElement* file = impl->child("propertyfile"))
      prf.merge(PropertyFile::fromFile(spdHostDir + "/" + localFile(file, "a propertyfile")));
  return prf;
}

// The ports an SCD declares: provides port names, and uses port names with the interface used.
void portsOf(const std::string& scdHostPath, std::vector<std::string>& provides,
             std::vector<std::pair<std::string, std::string>>& uses) {
  auto scd = ProfileXml::parseFile(scdHostPath);
  const XmlElement* ports = scd->at("componentfeatures/ports");
  // An SCD without a ports element leaves both vectors as they were; otherwise the ports are
  // appended to what the vectors hold.
  if (!ports) return;
  for (const XmlElement* p : ports->childrenNamed("provides"))
    provides.push_back(p->attribute("providesname"));
  for (const XmlElement* u : ports->childrenNamed("uses"))
    uses.emplace_back(u->attribute("usesname"), u->attribute("repid"));
}

}  // namespace

DeviceConfiguration DeviceFactory::read(const std::string& dcdHostPath,
                                        const std::string& dcdPath) {
  auto dcd = ProfileXml::parseFile(dcdHostPath);
  if (dcd->name != "deviceconfiguration") throw std::runtime_error(dcdHostPath + " is not a DCD");
  const std::string hostDir = directoryOf(dcdHostPath);
  const std::string fsDir = directoryOf(dcdPath);

  DeviceConfiguration config;
  config.manager.identifier = dcd->attribute("id");
  config.manager.label = dcd->attribute("name");
  config.manager.profileFileName = dcdPath;
  {
    const std::string spdName =
        localFile(dcd->child("devicemanagersoftpkg"), "a devicemanagersoftpkg");
    auto spd = ProfileXml::parseFile(hostDir + "/" + spdName);
    // The SPD's name may itself hold a directory, so the base is worked out again: with hostDir
    // "/s/dev" and "sub/M.spd.xml" the PRF and SCD are sought in "/s/dev/sub".
    const std::string spdHostDir = directoryOf(hostDir + "/" + spdName);
    config.manager.prf = propertiesOf(*spd, spdHostDir);
    if (const XmlElement* descriptor = spd->child("descriptor"))
      portsOf(spdHostDir + "/" + localFile(descriptor, "a descriptor localfile"),
              config.manager.providesPorts, config.manager.usesPorts);
  }

  // Placements refer to their SPD by id, so the ids are collected first. Of two componentfiles
  // with one id, the later name wins.
  std::map<std::string, std::string> componentFiles;
  if (const XmlElement* files = dcd->child("componentfiles"))
    for (const XmlElement* f : files->childrenNamed("componentfile"))
      componentFiles[f->attribute("id")] = localFile(f, "a componentfile localfile");

  if (const XmlElement* partitioning = dcd->child("partitioning")) {
    for (const XmlElement* placement : partitioning->childrenNamed("componentplacement")) {
      const XmlElement* ref = placement->child("componentfileref");
      auto file = componentFiles.find(ref ? ref->attribute("refid") : "");
      if (file == componentFiles.end())
        throw std::runtime_error("a componentplacement names no componentfile");
      const std::string spdHostPath = hostDir + "/" + file->second;
      auto spd = ProfileXml::parseFile(spdHostPath);
      const std::string spdHostDir = directoryOf(spdHostPath);
      const XmlElement* impl = spd->child("implementation");
      const XmlElement* code = impl ? impl->child("code") : nullptr;
      // This throws when impl or code is null, which is why the lines below use both without a
      // check.
      std::string kind = localFile(code, "a code localfile");
      // "ExecutableDevice.exe" has 20 characters and is cut to the first 16. The size test keeps
      // the subtraction from wrapping and leaves a name that is just ".exe" whole.
      if (kind.size() > 4 && kind.compare(kind.size() - 4, 4, ".exe") == 0)
        kind.resize(kind.size() - 4);

      // Holds what all instantiations of this placement share; each one below copies it and adds
      // its own id, label and execParams.
      PlacedComponent component;
      component.kind = kind;
      component.implementationId = impl->attribute("id");
      if (const XmlElement* size = code->child("stacksize")) component.stackSize = size->text;
      if (const XmlElement* priority = code->child("priority")) component.priority = priority->text;
      if (const XmlElement* parent = placement->child("compositepartofdevice"))
        component.parentId = parent->attribute("refid");
      component.settings.prf = propertiesOf(*spd, spdHostDir);
      if (const XmlElement* descriptor = spd->child("descriptor"))
        portsOf(spdHostDir + "/" + localFile(descriptor, "a descriptor localfile"),
                component.settings.providesPorts, component.settings.usesPorts);
      // Built from fsDir, not hostDir: with dcdPath "/files/dev/N.dcd.xml" the SPD "D.spd.xml" is
      // given as "/files/dev/D.spd.xml".
      component.settings.softwareProfile = fsDir + "/" + file->second;
      for (const XmlElement* instance : placement->childrenNamed("componentinstantiation")) {
        PlacedComponent placed = component;
        placed.settings.identifier = instance->attribute("id");
        if (const XmlElement* usage = instance->child("usagename"))
          placed.settings.label = usage->text;
        if (const XmlElement* props = instance->child("componentproperties"))
          for (const XmlElement* s : props->childrenNamed("simpleref"))
            placed.execParams[s->attribute("refid")] = s->attribute("value");
        // Has to come before the push_back, which moves the strings out of placed.
        config.manager.implementationIds[placed.settings.identifier] = placed.implementationId;
        config.components.push_back(std::move(placed));
      }
    }
  }
  return config;
}

}  // namespace simradio
