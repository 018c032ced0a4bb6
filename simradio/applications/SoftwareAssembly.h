#pragma once
// What the factory needs of a SAD: the assembly's identity, its component files, the component
// instantiations with their placement, the assembly controller, the connections and the external
// ports. Built from a parsed SAD that is valid against its DTD.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace simradio {

struct XmlElement;

struct SoftwareAssembly {
  struct Instantiation {
    std::string id;
    std::string usageName;
    std::string componentFileId;
    int hostCollocation = -1;  // index of its hostcollocation, -1 for none
    std::vector<std::pair<std::string, std::string>> properties;  // simpleref refid, value
    std::string resourceFactoryId;  // made by this resource factory instead of being executed
    std::vector<std::pair<std::string, std::string>> factoryProperties;
  };
  // One end of a connection: a port of a component, of a device the application uses, or an
  // object found by name.
  struct PortEnd {
    std::string identifier;
    std::string componentId;             // componentinstantiationref
    std::string deviceLoadedBy;          // devicethatloadedthiscomponentref
    std::string deviceUsedBy;            // deviceusedbythiscomponentref refid
    std::string deviceUsesRef;           //   and its usesrefid
    std::string namingService;           // findby/namingservice name
    std::string finderType, finderName;  // findby/domainfinder
    std::string objectReference;         // findby/stringifiedobjectref
  };
  struct Connection {
    std::string id;
    PortEnd uses;
    PortEnd provides;
    bool supportedInterface = false;  // provides is a componentsupportedinterface
  };
  struct ExternalPort {
    std::string identifier;
    std::string componentId;
  };

  std::string id;
  std::string name;
  std::vector<std::pair<std::string, std::string>> componentFiles;  // id, localfile name
  std::vector<Instantiation> instantiations;
  std::string assemblyControllerId;
  std::vector<Connection> connections;
  std::vector<ExternalPort> externalPorts;

  static SoftwareAssembly fromXml(const XmlElement& root);

  const Instantiation* instantiation(const std::string& instantiationId) const;
  std::optional<std::string> componentFile(const std::string& fileId) const;
};

}  // namespace simradio
