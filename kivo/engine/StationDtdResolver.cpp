/*
 * Answers the parser's requests for external entities with a local file or an exception. The name
 * is checked before the disk is touched, then the document's directory is tried ahead of the
 * station's.
 */
#include "StationDtdResolver.h"

#include <filesystem>

#include <xercesc/framework/LocalFileInputSource.hpp>
#include <xercesc/util/XMLResourceIdentifier.hpp>
#include <xercesc/util/XMLString.hpp>

#include "KivoError.h"
#include "XercesText.h"

namespace {

[[noreturn]] void Refuse(const std::string& text) { throw KivoError(text); }

}  // namespace

StationDtdResolver::StationDtdResolver(std::string documentPath, std::string stationXmlDirectory)
    : m_stationXmlDirectory(std::move(stationXmlDirectory)) {
  const std::filesystem::path document(documentPath);
  // A bare file name has no parent, so the search uses the current directory.
  m_documentDirectory = document.has_parent_path() ? document.parent_path().string() : ".";
}

xercesc::InputSource* StationDtdResolver::resolveEntity(xercesc::XMLResourceIdentifier* resource) {
  const std::string systemId = XercesText(resource->getSystemId());
  // The match is exact, so even a path ending in testtree.dtd is refused.
  const bool stationDtd = systemId == "testtree.dtd" || systemId == "geninfo.dtd";
  if (!stationDtd)
    Refuse("The file refers to \"" + systemId +
           "\", which Kivo does not read: the only external entities allowed are the station's "
           "testtree.dtd and geninfo.dtd.");
  for (const std::string& directory : {m_documentDirectory, m_stationXmlDirectory}) {
    const std::filesystem::path candidate = std::filesystem::path(directory) / systemId;
    // With an error code, an unreadable directory counts as a miss instead of throwing, and the
    // next one is tried.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(candidate, ec)) continue;
    XMLCh* path = xercesc::XMLString::transcode(candidate.string().c_str());
    // The parser takes ownership of the returned source, which holds its own copy of the path.
    auto* source = new xercesc::LocalFileInputSource(path);
    xercesc::XMLString::release(&path);
    return source;
  }
  Refuse("Unable to find " + systemId + " beside the file (in " + m_documentDirectory +
         ") or in the station's XML directory (" + m_stationXmlDirectory + ").");
}
