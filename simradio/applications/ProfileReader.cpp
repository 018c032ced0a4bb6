/*
 * Loads a profile as an element tree and refuses it with a ProfileProblem at the first rule it
 * breaks. The text comes from the file system, the parser calls back for the DTD, and the parser's
 * findings are then judged in a fixed order, from malformed XML to DTD violations. DTD texts are
 * kept by path in the reader, so profiles that share a DTD share one read of it.
 */
#include "applications/ProfileReader.h"

#include "applications/ProfileProblem.h"
#include "xml/ProfileXml.h"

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
    // A Missing carries nothing but the path as its message, so the reason is given here; an
    // Unreadable already says why.
    throw ProfileProblem(ProfileProblem::MissingFile, e.path, "", "the file does not exist");
  } catch (const ProfileFiles::Unreadable& e) {
    throw ProfileProblem(ProfileProblem::Unreadable, e.path, "", e.what());
  }
}

bool ProfileReader::exists(const std::string& path) { return files_.exists(path); }

std::unique_ptr<XmlElement> ProfileReader::readProfile(const std::string& path,
                                                       const std::string& root, bool requireDtd) {
  const std::string xml = text(path);
  const std::string directory = ProfileFiles::directoryOf(path);
  // Holds references to this call's locals, so it must not be used after readProfile returns.
  const ProfileXml::DtdSupplier dtdBeside = [&](const std::string& systemId) {
    const std::string dtdPath = ProfileFiles::resolve(directory, systemId);
    auto cached = dtds_.find(dtdPath);
    // text() runs before the entry is made, so a DTD that fails to load leaves nothing in the
    // cache and is tried again next time.
    if (cached == dtds_.end()) cached = dtds_.emplace(dtdPath, text(dtdPath)).first;
    return cached->second;
  };
  // A DTD that cannot be read throws from here, ahead of anything wrong inside the profile.
  ProfileXml::Validated document = ProfileXml::parseValidating(xml, path, dtdBeside, checkDtds_);
  // Has to come first: the tests below dereference document.root.
  if (!document.notWellFormed.empty() || !document.root)
    invalid(path, "", "not well-formed XML: " + document.notWellFormed);
  if (!document.foreignEntity.empty())
    invalid(path, "",
            "it names the external entity " + document.foreignEntity +
                ", which the radio does not read");
  if (requireDtd && document.dtdSystemId.empty()) invalid(path, root, "the profile names no DTD");
  if (document.root->name != root)
    invalid(path, document.root->name, "the root element is not <" + root + ">");
  // Without a DOCTYPE the name is empty and there is nothing to compare.
  if (!document.doctypeRoot.empty() && document.doctypeRoot != document.root->name)
    invalid(path, document.root->name, "the DOCTYPE names <" + document.doctypeRoot + ">");
  // DTD violations come last, so a wrong root is reported as such and not as a breach of the DTD.
  if (checkDtds_ && !document.invalid.empty()) invalid(path, "", document.invalid);
  // The move is needed: root is a member of a local, which a return does not move by itself, and a
  // unique_ptr cannot be copied.
  return std::move(document.root);
}

}  // namespace simradio
