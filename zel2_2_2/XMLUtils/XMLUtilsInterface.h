#pragma once
// The test library's access to the radio's SCA 2.2.2 domain profile: profile text or a profile
// file read through the radio's file system, validated against the station's local DTD that the
// document's root element selects, and queried with XPath. Callers make one on the stack for a
// task; it keeps nothing parsed between calls. Every operation returns 0 or a status code (the
// XML Utils family 0x1C, or a code passed up from a read) and writes its lines into the caller's
// results; none throws.
#include <cstdint>
#include <string>
#include <vector>

#include <CF.hh>

#include "CResultsString.h"
#include "XMLUtils/BaseHandler.h"
#include "XMLUtils/IdValuePair.h"
#include "XMLUtils/XMLFileType.h"

class ProfileDocument;

class XMLUtilsInterface {
 public:
  XMLUtilsInterface();
  ~XMLUtilsInterface();
  XMLUtilsInterface(const XMLUtilsInterface&) = delete;
  XMLUtilsInterface& operator=(const XMLUtilsInterface&) = delete;

  // ---- The engine -------------------------------------------------------------------------------
  // `input` is XML text (it begins with "<?xml") or the name of a ".xml" file, read from
  // `fileSystem` (nil: the domain's FileManager).
  uint32_t readXML(const std::string& input, std::string& xml, CF::FileSystem_var fileSystem,
                   CResultsString& results);
  uint32_t readXML(const std::string& input, std::string& xml, CResultsString& results);
  // Chooses the local DTD for the text's root element (the DOCTYPE's, else the first element's).
  uint32_t identifyRoot(const std::string& xml, CResultsString& results);
  // Appends {node name, node value} for each node `xpath` selects from the first node
  // `contextPath` selects; an element's pair takes the text of its own text child.
  uint32_t query(const std::string& xml, std::string contextPath, std::string xpath,
                 std::vector<IdValuePair>& result, CResultsString& results);
  uint32_t querySingleNode(const std::string& xpath, const std::string& xml, bool& found,
                           std::string& value, CResultsString& results);
  uint32_t queryNodeList(const std::string& xpath, const std::string& xml,
                         std::vector<std::string>& values, CResultsString& results);
  uint32_t validateAgainstDTD(const std::string& xml, CResultsString& results);
  // Checks that the DTD the last identifyRoot chose is the one of `type`.
  uint32_t validateDTD(XMLFileType type, CResultsString& results);
  uint32_t validateFileExtension(const std::string& fileName, XMLFileType type,
                                 CResultsString& results);
  void getFileTypeName(XMLFileType type, std::string& name, CResultsString& results);
  // The part of `path` up to and including its last '\' or '/'; "" without either.
  std::string getFileDirectory(const std::string& path, CResultsString& results);
  std::string indent(int depth);

  // The handler every parse of this object uses; its DTD choice stays until the next input.
  BaseHandler handler;

 private:
  // Parses `xml` (which identifyRoot has accepted) into a locked document. Throws what the
  // parse throws.
  ProfileDocument* parse(const std::string& xml, bool includeIgnorableWhitespace);
  // The parse, then `work` on the document; every exception becomes a status and an ERR line
  // (`unknownText` for one that is neither a parse nor an environment failure).
  template <typename Work>
  uint32_t withDocument(const std::string& xml, bool includeIgnorableWhitespace,
                        const char* unknownText, CResultsString& results, Work work);
  // The traced forms: entry and exit lines, their ERR texts, `work` on the document's root.
  template <typename Work>
  uint32_t tracedQuery(const char* method, const std::string& xml, CResultsString& results,
                       Work work);
  void traceEnter(const char* method, int line, CResultsString& results);
  void traceExit(const char* method, int line, CResultsString& results);

  std::string rootName_;
  bool rootFromDoctype_ = false;
};
