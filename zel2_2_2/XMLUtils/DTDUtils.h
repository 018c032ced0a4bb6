#pragma once
// Checks of the SCA 2.2.2 DTDs a radio keeps in its domain against the station's own copies:
// which DTD a profile names, whether a file exists and is a ".dtd", reading a DTD from the domain
// or from the station, cutting it into normalised declarations, telling which SCA DTD it is, and
// comparing two of them declaration by declaration (comments, white space and the order of a
// choice's alternatives do not count).
#include <cstdint>
#include <string>
#include <vector>

#include "CResultsString.h"
#include "XMLUtils/DTDDeclaration.h"

class DomainManagerInterface;
class FileSystemInterface;

class DTDUtils {
 public:
  void setSoftpkgFound(bool found) { softpkgFound_ = found; }
  void setDevicepkgFound(bool found) { devicepkgFound_ = found; }
  void setPropertiesFound(bool found) { propertiesFound_ = found; }
  void setSoftwarecomponentFound(bool found) { softwarecomponentFound_ = found; }
  void setSoftwareassemblyFound(bool found) { softwareassemblyFound_ = found; }
  void setDeviceconfigurationFound(bool found) { deviceconfigurationFound_ = found; }
  void setDomainmanagerconfigurationFound(bool found) { domainmanagerconfigurationFound_ = found; }
  void setProfileFound(bool found) { profileFound_ = found; }
  bool getSoftpkgFound() const { return softpkgFound_; }
  bool getDevicepkgFound() const { return devicepkgFound_; }
  bool getPropertiesFound() const { return propertiesFound_; }
  bool getSoftwarecomponentFound() const { return softwarecomponentFound_; }
  bool getSoftwareassemblyFound() const { return softwareassemblyFound_; }
  bool getDeviceconfigurationFound() const { return deviceconfigurationFound_; }
  bool getDomainmanagerconfigurationFound() const { return domainmanagerconfigurationFound_; }
  bool getProfileFound() const { return profileFound_; }

  // The path of the DTD the file's DOCTYPE names (in double or single quotes), beside the file;
  // on failure the path is empty: 0x1C0034 without a quoted system id.
  uint32_t getDTDPath(std::string xmlFile, std::string& dtdPath, CResultsString& results);
  // Status by kind of file (0 SPD, 2 PRF, 3 SCD, 4 SAD, 10 DTD) when the file does not exist.
  static uint32_t fileExists(FileSystemInterface fileSystem, std::string fileName, int fileKind,
                             CResultsString& results);
  uint32_t hasDTDExtension(std::string fileName, bool& hasExtension, CResultsString& results);
  // $KIVO_FS_DIRECTORY/XML/dtd/2_2_2/ (with its '/'), or 0x1C0035 with the directory untouched.
  uint32_t getLocalDTDDir(std::string& directory, CResultsString& results);
  // A file of the domain, read through the DomainManager's FileManager (DomainManagerInterface::
  // openFile, with its requirement reports) and appended to `text`; 0x1C001A when it cannot be.
  uint32_t readDTDToString(DomainManagerInterface domainManager, std::string fileName,
                           std::string& text, CResultsString& results);
  // A profile file (or XML text), as the profile reader reads it.
  uint32_t readFileToString(std::string fileName, std::string& text, CResultsString& results);
  // A file of the station, appended to `text`.
  uint32_t readLocalDTD(const std::string& path, std::string& text, CResultsString& results);
  void parseDTD(const std::string& text, std::vector<DTDDeclaration>& declarations);
  // The first text of a DTD that stands outside its markup (declarations, comments, processing
  // instructions, conditional sections) and is neither white space nor a parameter-entity
  // reference, up to its line's end; empty when there is none. parseDTD passes over such text,
  // yet an XML parser refuses the DTD for it.
  static std::string strayText(const std::string& text);
  // The local DTD file name of the SCA DTD whose declarations these are ("not an SCA dtd").
  void identifyDTD(const std::vector<DTDDeclaration>& declarations, std::string& localDtdName,
                   CResultsString& results);
  // 0, or 0x1C001C when a local declaration is missing from the radio's or differs from it.
  uint32_t compareDTDElements(std::string radioDtdName, std::string localDtdName,
                              const std::vector<DTDDeclaration>& radioDeclarations,
                              const std::vector<DTDDeclaration>& localDeclarations,
                              CResultsString& results);
  static void removeWhitespace(std::string& text);
  static void sortChoiceGroups(std::string& text);
  static void sortAlternatives(std::string& text);

 private:
  bool softpkgFound_ = false;
  bool devicepkgFound_ = false;
  bool propertiesFound_ = false;
  bool softwarecomponentFound_ = false;
  bool softwareassemblyFound_ = false;
  bool deviceconfigurationFound_ = false;
  bool domainmanagerconfigurationFound_ = false;
  bool profileFound_ = false;
};
