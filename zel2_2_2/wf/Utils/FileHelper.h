#pragma once
// Ties the files of a domain profile to one another on the radio's file system: a profile names
// the files it depends on by local names relative to itself (a SAD its SPDs, an SPD its SCD and
// property files). This class turns such a name into a path, finds a SAD in a directory, reads
// which SPD belongs to a component instance, reads an SCD's port names and checks an SPD's SCA
// compliance. Every operation writes its entry and exit trace.
#include <cstdint>
#include <string>
#include <vector>

#include "CF.hh"
#include "CResultsString.h"

class FileHelper {
 public:
  // The path the reference names, by the one rule every profile reader uses: an absolute name
  // stays absolute, a relative one is taken from the referencing file's directory, "//" collapses,
  // "." parts go. A ".." that would climb above the root is refused: 0x1C0033 with an ERR line and
  // the path left as it was.
  uint32_t resolveRelativePath(std::string referencingFile, std::string reference,
                               std::string& resolvedPath, CResultsString& results);
  // The same rule, for a referenced file named with or without a directory.
  uint32_t getFinalPathAndName(std::string referencingFile, std::string referencedFile,
                               std::string& finalPath, CResultsString& results);
  // The part after the last '/'; false when there is no '/' (a backslash is no separator).
  bool removeDirPath(std::string path, std::string& fileName, CResultsString& results);
  // Appends the tokens between runs of delimiter characters; the vector's size afterwards.
  int tokenize(std::string text, std::vector<std::string>& tokens, std::string delimiters,
               CResultsString& results);

  // The directory's entries in the domain's FileManager; an empty directory is no failure here.
  uint32_t listFiles(std::string directory, CF::FileSystem::FileInformationSequence_out files,
                     CResultsString& results);
  // The same; an empty directory is 0x1C0023.
  uint32_t getFileList(std::string directory, CF::FileSystem::FileInformationSequence_out files,
                       CResultsString& results);
  // 0 when one of the entries is the SAD of that name, else 0x1C0023.
  uint32_t findSADFile(std::string directory, std::string sadFileName,
                       CF::FileSystem::FileInformationSequence files, CResultsString& results);

  // kind 0: uses ports, 1: provides ports; the names are appended.
  uint32_t getSCDPortNames(std::string scdFile, int kind, std::vector<std::string>& names,
                           CResultsString& results);
  void printNameList(std::string title, std::string fileName, std::vector<std::string> names,
                     CResultsString& results);
  // {componentfile id, its local file name}.
  uint32_t getComponentFiles(std::string sadFile, CF::Properties& componentFiles,
                             CResultsString& results);
  // {componentfileref refid, the componentinstantiation id}.
  uint32_t getComponentInstantiationIds(std::string sadFile, CF::Properties& instantiationRefs,
                                        CResultsString& results);
  // The local name of the SPD of the instantiation with that id; 0x1C002C when no instantiation
  // has the id, 0x1C0030 when its refid names no component file.
  uint32_t getComponentSPDFileName(CF::Properties componentFiles, CF::Properties instantiationRefs,
                                   std::string componentId, std::string& spdFileName,
                                   CResultsString& results);
  // 0 for a softpkg of type "sca_compliant"; 0x1C002D another type, 0x1C002E none readable.
  uint32_t checkSCACompliantType(std::string spdFile, CResultsString& results);
  uint32_t getSCDFilePath(std::string spdFile, std::string& scdPath, CResultsString& results);
};
