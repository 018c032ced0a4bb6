/*
 * Copies the parts of a parsed SAD into plain structures that no longer depend on the XML tree.
 * fromXml goes section by section, using small helpers for references, property lists, placements
 * and connection ends. An absent optional element leaves its field empty rather than failing, so
 * callers test for empty strings. The two lookups search the finished lists by id.
 */
#include "applications/SoftwareAssembly.h"

#include "xml/XmlElement.h"

namespace simradio {

namespace {

// Accepts null so that a child lookup can be passed straight in; a missing reference becomes an
// empty string.
std::string refid(const XmlElement* e) { return e ? e->attribute("refid") : std::string(); }

// Space inside the text stays: " a b\n" gives "a b". Once a first character is found the last one
// exists too, so the length cannot underflow.
std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// A null list gives no pairs. Document order and repeated refids are kept, which a map would lose.
std::vector<std::pair<std::string, std::string>> simpleRefs(const XmlElement* list) {
  std::vector<std::pair<std::string, std::string>> out;
  if (!list) return out;
  for (const XmlElement* s : list->childrenNamed("simpleref"))
    out.emplace_back(s->attribute("refid"), s->attribute("value"));
  return out;
}

// Used for both ends of a connection; the caller names the element that holds the port's
// identifier. Nothing here checks that just one way of finding the object was filled in.
SoftwareAssembly::PortEnd portEnd(const XmlElement& e, const char* identifierElement) {
  SoftwareAssembly::PortEnd end;
  if (const XmlElement* id = e.child(identifierElement)) end.identifier = trimmed(id->text);
  end.componentId = refid(e.child("componentinstantiationref"));
  end.deviceLoadedBy = refid(e.child("devicethatloadedthiscomponentref"));
  if (const XmlElement* used = e.child("deviceusedbythiscomponentref")) {
    end.deviceUsedBy = used->attribute("refid");
    end.deviceUsesRef = used->attribute("usesrefid");
  }
  // The findby may be a child of the port or, for a providing end given directly by findby, the
  // element e itself.
  if (const XmlElement* findby = e.name == "findby" ? &e : e.child("findby")) {
    if (const XmlElement* naming = findby->child("namingservice"))
      end.namingService = naming->attribute("name");
    if (const XmlElement* finder = findby->child("domainfinder")) {
      end.finderType = finder->attribute("type");
      end.finderName = finder->attribute("name");
    }
    if (const XmlElement* ior = findby->child("stringifiedobjectref"))
      end.objectReference = trimmed(ior->text);
  }
  return end;
}

// All instantiations of one placement share its file and its collocation index.
void addPlacement(const XmlElement& placement, int hostCollocation, SoftwareAssembly& sad) {
  const std::string fileId = refid(placement.child("componentfileref"));
  for (const XmlElement* ci : placement.childrenNamed("componentinstantiation")) {
    SoftwareAssembly::Instantiation inst;
    inst.id = ci->attribute("id");
    if (const XmlElement* usage = ci->child("usagename")) inst.usageName = trimmed(usage->text);
    inst.componentFileId = fileId;
    inst.hostCollocation = hostCollocation;
    inst.properties = simpleRefs(ci->child("componentproperties"));
    // Without a factory reference resourceFactoryId stays empty, which marks a component that is
    // not made by a resource factory.
    if (const XmlElement* factory = ci->at("findcomponent/componentresourcefactoryref")) {
      inst.resourceFactoryId = factory->attribute("refid");
      inst.factoryProperties = simpleRefs(factory->child("resourcefactoryproperties"));
    }
    sad.instantiations.push_back(std::move(inst));
  }
}

}  // namespace

SoftwareAssembly SoftwareAssembly::fromXml(const XmlElement& root) {
  SoftwareAssembly sad;
  sad.id = root.attribute("id");
  sad.name = root.attribute("name");
  if (const XmlElement* files = root.child("componentfiles"))
    for (const XmlElement* f : files->childrenNamed("componentfile"))
      if (const XmlElement* local = f->child("localfile"))
        sad.componentFiles.emplace_back(f->attribute("id"), local->attribute("name"));
  if (const XmlElement* partitioning = root.child("partitioning")) {
    int collocations = 0;
    // Walks the children of both kinds in one pass, so instantiations keep the order of the
    // document whether or not they are collocated.
    for (const auto& child : partitioning->children) {
      if (child->name == "componentplacement") {
        addPlacement(*child, -1, sad);
      } else if (child->name == "hostcollocation") {
        // A lone placement, a hostcollocation with two placements and another with one get -1, 0,
        // 0 and 1, given one instantiation each. Equal indexes of 0 or more mean the same host.
        for (const XmlElement* placement : child->childrenNamed("componentplacement"))
          addPlacement(*placement, collocations, sad);
        ++collocations;
      }
    }
  }
  sad.assemblyControllerId = refid(root.at("assemblycontroller/componentinstantiationref"));
  if (const XmlElement* connections = root.child("connections")) {
    for (const XmlElement* ci : connections->childrenNamed("connectinterface")) {
      Connection c;
      c.id = ci->attribute("id");
      if (const XmlElement* uses = ci->child("usesport")) c.uses = portEnd(*uses, "usesidentifier");
      // The alternatives exclude one another, and the first found is taken. With none of them,
      // provides stays empty.
      if (const XmlElement* provides = ci->child("providesport")) {
        c.provides = portEnd(*provides, "providesidentifier");
      } else if (const XmlElement* supported = ci->child("componentsupportedinterface")) {
        c.provides = portEnd(*supported, "supportedidentifier");
        c.supportedInterface = true;
      } else if (const XmlElement* findby = ci->child("findby")) {
        c.provides = portEnd(*findby, "");
      }
      sad.connections.push_back(std::move(c));
    }
  }
  if (const XmlElement* ports = root.child("externalports")) {
    for (const XmlElement* port : ports->childrenNamed("port")) {
      ExternalPort p;
      // The three kinds end up in one field, so the ExternalPort does not record which of them it
      // was.
      for (const char* kind : {"usesidentifier", "providesidentifier", "supportedidentifier"})
        if (const XmlElement* id = port->child(kind)) p.identifier = trimmed(id->text);
      p.componentId = refid(port->child("componentinstantiationref"));
      sad.externalPorts.push_back(std::move(p));
    }
  }
  return sad;
}

// The pointer leads into the instantiations vector and is valid until that vector changes or the
// assembly is destroyed. For a repeated id the first one is returned.
const SoftwareAssembly::Instantiation* SoftwareAssembly::instantiation(
    const std::string& instantiationId) const {
  for (const auto& inst : instantiations)
    if (inst.id == instantiationId) return &inst;
  return nullptr;
}

// Gives the localfile name as the SAD has it, not yet resolved against the SAD's directory.
std::optional<std::string> SoftwareAssembly::componentFile(const std::string& fileId) const {
  for (const auto& [id, file] : componentFiles)
    if (id == fileId) return file;
  return std::nullopt;
}

}  // namespace simradio
