#include "applications/ProfileReader.h"

#include "applications/DocumentType.h"
#include "applications/ProfileProblem.h"
#include "devices/ProfileXml.h"

namespace simradio {

namespace {

[[noreturn]] void invalid(const std::string& file, const std::string& element,
                          const std::string& reason) {
  throw ProfileProblem(ProfileProblem::InvalidProfile, file, element, reason);
}

}  // namespace

ProfileReader::ProfileReader(CF::FileSystem_ptr fileSystem, bool checkDtds)
    : files_(fileSystem), checkDtds_(checkDtds) {}

std::string ProfileReader::text(const std::string& path) {
  try {
    return files_.read(path);
  } catch (const ProfileFiles::Missing& e) {
    throw ProfileProblem(ProfileProblem::MissingFile, e.path, "", "the file does not exist");
  } catch (const ProfileFiles::Unreadable& e) {
    throw ProfileProblem(ProfileProblem::Unreadable, e.path, "", e.what());
  }
}

bool ProfileReader::exists(const std::string& path) { return files_.exists(path); }

const DtdRules& ProfileReader::rulesFor(const std::string& dtdPath,
                                        const std::string& profilePath) {
  auto found = dtds_.find(dtdPath);
  if (found != dtds_.end()) return found->second;
  const std::string dtd = text(dtdPath);
  try {
    return dtds_.emplace(dtdPath, DtdRules::parse(dtd)).first->second;
  } catch (const std::runtime_error& e) {
    invalid(profilePath, "", std::string("its DTD cannot be read: ") + e.what());
  }
}

std::unique_ptr<XmlElement> ProfileReader::readProfile(const std::string& path,
                                                       const std::string& root, bool requireDtd) {
  const std::string xml = text(path);
  const auto doctype = DocumentType::of(xml);
  if (requireDtd && (!doctype || doctype->systemId.empty()))
    invalid(path, root, "the profile names no DTD");
  // Missing files come before invalid content: a profile whose DTD is gone is a missing file.
  const DtdRules* rules = nullptr;
  if (doctype && !doctype->systemId.empty())
    rules =
        &rulesFor(ProfileFiles::resolve(ProfileFiles::directoryOf(path), doctype->systemId), path);
  std::unique_ptr<XmlElement> document;
  try {
    document = ProfileXml::parse(xml);
  } catch (const std::runtime_error& e) {
    invalid(path, "", std::string("not well-formed XML: ") + e.what());
  }
  if (document->name != root)
    invalid(path, document->name, "the root element is not <" + root + ">");
  if (doctype && doctype->root != document->name)
    invalid(path, document->name, "the DOCTYPE names <" + doctype->root + ">");
  if (rules && checkDtds_) {
    if (auto violation = rules->check(*document))
      invalid(path, violation->element, violation->reason);
  }
  return document;
}

}  // namespace simradio
