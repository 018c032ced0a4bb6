#pragma once
#include <string>

#include <xercesc/util/XMLEntityResolver.hpp>

// Test sets and general-information files come from anywhere, so the parser reads no entity of
// theirs except the station's own DTD: "testtree.dtd" or "geninfo.dtd" named by the DOCTYPE, taken
// from beside the file or, when a file was saved elsewhere, from the station's XML directory.
// Every other external entity (another DTD, a path, a URL) is refused with a KivoError, which the
// reader that runs the parse writes to Err.txt.
class StationDtdResolver : public xercesc::XMLEntityResolver {
 public:
  StationDtdResolver(std::string documentPath, std::string stationXmlDirectory);

  xercesc::InputSource* resolveEntity(xercesc::XMLResourceIdentifier* resource) override;

 private:
  std::string m_documentDirectory;
  std::string m_stationXmlDirectory;
};
