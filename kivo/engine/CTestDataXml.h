#pragma once
#include <ostream>
#include <string>
#include <vector>

#include <xercesc/dom/DOMDocument.hpp>
#include <xercesc/dom/DOMNode.hpp>

#include "GeneralInfoRecord.h"
#include "TestSetWriter.h"

struct XmlElement;
class CConfigNode;

// The single reader and writer of test-set (.tfx) and general-information (.gix) files.
// Every fault goes to Err.txt under "XML Parse" and is thrown as a KivoError.
class CTestDataXml : public TestSetWriter {
 public:
  // Entity references expanded in one file at most (the README names the limit; the nesting
  // limit is the session's).
  static constexpr unsigned kMaxEntityExpansions = 1000;

  static CTestDataXml* GetInstance();

  // Reads the file into the CTestSession's tree and collects its library and help entries.
  void ParseTestSet(const std::string& fileName);
  // Fills the members of the record that the file names; the others keep their values.
  void ParseGeneralInfo(const std::string& fileName, GeneralInfoRecord& record);

  void WriteDocument(std::ostream& out, const XmlElement& document, double xmlVersion,
                     const std::string& docTypeName, const std::string& keyword,
                     const std::string& systemId) override;
  // Writes the record as a .gix file; throws KivoError when the file cannot be written.
  static void WriteGeneralInfo(const std::string& fileName, const GeneralInfoRecord& record);

  std::vector<std::string> GetLibraryNames() const { return m_libraryNames; }
  void GetHelpFiles(std::vector<std::string>& fileNames, std::vector<std::string>& menuTexts) const;
  void AddLibraryName(const std::string& name);
  void AddHelpFile(const std::string& name);
  void AddHelpMenuText(const std::string& text);

 private:
  struct Parser;

  CTestDataXml();
  [[noreturn]] static void Fail(const std::string& text);
  template <class Step>
  static void Guarded(const char* failure, bool keepXercesMessage, Step step);
  static const xercesc::DOMDocument* Parse(Parser& p, const std::string& fileName);

  // depth: the sections enclosing the node (0 outside the root).
  void ReadNode(const xercesc::DOMNode* node, CConfigNode* parent, int depth);
  CConfigNode* ReadSection(const xercesc::DOMNode* element, CConfigNode* parent);
  CConfigNode* ReadTest(const xercesc::DOMNode* element, CConfigNode* parent);
  CConfigNode* ReadPrompt(const xercesc::DOMNode* element, CConfigNode* parent);
  CConfigNode* ReadPause(const xercesc::DOMNode* element, CConfigNode* parent);
  void ReadLibrary(const xercesc::DOMNode* element);
  void ReadHelp(const xercesc::DOMNode* element);
  void ReadGeneralInfoNode(const xercesc::DOMNode* node, GeneralInfoRecord& record);
  void ReadGeneralInfoElement(const xercesc::DOMNode* element, GeneralInfoRecord& record);
  void WriteElement(std::ostream& out, const XmlElement& element, int level) const;

  bool m_docTypeSeen = false;
  std::vector<std::string> m_libraryNames;
  std::vector<std::string> m_helpFiles;
  std::vector<std::string> m_helpMenuTexts;
};
