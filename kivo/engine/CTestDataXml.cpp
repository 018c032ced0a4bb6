/*
 * Reads test-set and general-information XML through Xerces, into the tree of CTestSession and a
 * GeneralInfoRecord, and writes both kinds back as text. A read parses the whole file into a DOM
 * and then walks it recursively, each node handing its children the tree node they belong under.
 * Library names and help entries are kept in the object itself, from where the readers and
 * WriteElement share them, so one test set is held at a time. The DOCTYPE has to be met before the
 * first element, and a library before a test that leaves its own unnamed. Failures go through
 * Fail, which logs once and throws.
 */
#include "CTestDataXml.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include <xercesc/dom/DOM.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/XMLException.hpp>

#include "AtomicFile.h"
#include "CPauseNode.h"
#include "CPromptNode.h"
#include "CSectionNode.h"
#include "CTestNode.h"
#include "CTestSession.h"
#include "Core.h"
#include "DOMTreeErrorReporter.h"
#include "KivoError.h"
#include "KivoPaths.h"
#include "StationDtdResolver.h"
#include "XercesText.h"
#include "XmlElement.h"
#include "XmlEscape.h"

using namespace xercesc;

namespace {

// Library names are compared exactly when a set is written, so the readers bring them to one case
// first: "LibA" and "LIBA" both become "liba". The lambda takes unsigned char because tolower is
// undefined for negative char values.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// "loop" is read as an integer literal (decimal, 0x hexadecimal, leading 0 octal); 0 means once.
unsigned ReadLoop(const std::string& text) {
  // strtoul gives 0 for text that does not start with a number, so an empty or wordy attribute
  // also ends up as one pass. "0x10" gives 16, "010" gives 8 and "3x" gives 3.
  const unsigned long value = std::strtoul(text.c_str(), nullptr, 0);
  return value == 0 ? 1u : static_cast<unsigned>(value);
}

// Calls visit(name, value) for each attribute. DOM defines no order for the attribute map, so a
// visitor must not rely on one attribute arriving before another; the readers collect values first
// and use them after the loop.
template <class Visit>
void ForEachAttribute(const DOMNode* element, Visit visit) {
  const DOMNamedNodeMap* attributes = element->getAttributes();
  // DOM returns null here for nodes that are not elements.
  if (!attributes) return;
  for (XMLSize_t i = 0; i < attributes->getLength(); ++i) {
    const DOMNode* attribute = attributes->item(i);
    visit(XercesText(attribute->getNodeName()), XercesText(attribute->getNodeValue()));
  }
}

// Builds the refusal for an unknown attribute: colour="red" on a test gives "ERROR:  colour, red
// not expected in Test Node".
std::string NotExpected(const std::string& name, const std::string& value, const char* what) {
  return "ERROR:  " + name + ", " + value + " not expected in " + what;
}

// A failure already written to Err.txt. The reader recurses once per level of the file, and a
// failure leaves every level on its way out: only the first may write it.
class LoggedError : public KivoError {
 public:
  using KivoError::KivoError;
};

}  // namespace

// The parser set-up both readers share; the reporter throws at the first error. The files are
// untrusted: entity expansion is capped, and nothing but the station's DTD is read besides them.
struct CTestDataXml::Parser {
  // The parser owns the DOM it builds, so a document taken from it is valid only while this struct
  // lives. Both readers therefore keep their Parser as a local until the walk is over.
  XercesDOMParser parser;
  DOMTreeErrorReporter reporter;
  SecurityManager security;
  StationDtdResolver resolver;

  explicit Parser(const std::string& fileName)
      : resolver(fileName, KivoPaths::FsDirectory() + "/XML") {
    // Val_Auto validates only when the document names a grammar, so a file without a DOCTYPE still
    // parses; the walk is what refuses it.
    parser.setValidationScheme(XercesDOMParser::Val_Auto);
    parser.setDoNamespaces(false);
    parser.setErrorHandler(&reporter);
    // Entities are replaced by their content instead of appearing as reference nodes, which the
    // node switches below would refuse as an unrecognized type.
    parser.setCreateEntityReferenceNodes(false);
    security.setEntityExpansionLimit(kMaxEntityExpansions);
    parser.setSecurityManager(&security);
    parser.setXMLEntityResolver(&resolver);
    // Without this Xerces would fall back on its own lookup for whatever the resolver declines.
    parser.setDisableDefaultEntityResolution(true);
  }
};

// Every step of a read fails the same way: a KivoError keeps its text and is logged once, by the
// innermost step it leaves; anything else becomes the step's own failure text. Only a whole read
// of a document keeps Xerces' message instead.
template <class Step>
void CTestDataXml::Guarded(const char* failure, bool keepXercesMessage, Step step) {
  // The order of the handlers matters: LoggedError is itself a KivoError and must be caught first,
  // or each level would log it again. A bad attribute three sections down is thus written once by
  // Fail and then passes unchanged through every Guarded above it. What Fail throws inside a
  // handler is not caught by the handlers beside it.
  try {
    step();
  } catch (const LoggedError&) {
    throw;
  } catch (const KivoError& error) {
    Fail(error.what());
  } catch (const XMLException& exception) {
    Fail(keepXercesMessage ? XercesText(exception.getMessage()) : std::string(failure));
  } catch (...) {
    Fail(failure);
  }
}

// The result belongs to p and must not be used after p is gone. A Xerces exception while parsing
// is replaced by the fixed text, since the message is not kept here.
const DOMDocument* CTestDataXml::Parse(Parser& p, const std::string& fileName) {
  Guarded("Error occured during parsing", false, [&] { p.parser.parse(fileName.c_str()); });
  const DOMDocument* document = p.parser.getDocument();
  if (!document) Fail("Error occured during parsing");
  return document;
}

// Created on first use and not deleted here, so it stays usable while other static objects are
// being destroyed. If the constructor throws, the static counts as uninitialised and the next call
// tries again.
CTestDataXml* CTestDataXml::GetInstance() {
  static CTestDataXml* instance = new CTestDataXml();
  return instance;
}

// Xerces must be initialised before a Parser is built. Doing it here guarantees that, because
// parsing needs an instance of this class.
CTestDataXml::CTestDataXml() {
  try {
    XMLPlatformUtils::Initialize();
  } catch (const XMLException& exception) {
    Fail(XercesText(exception.getMessage()));
  } catch (...) {
    Fail("The XML is corrupted or does not exist.");
  }
}

// Must always throw: ReadSection, ReadTest, ReadPrompt and ReadPause have no return after their
// calls to it. LoggedError is local to this file, so callers elsewhere catch it as KivoError and
// can show the text without logging it again.
void CTestDataXml::Fail(const std::string& text) {
  errLogWrite("XML Parse", text);
  throw LoggedError(text);
}

void CTestDataXml::GetHelpFiles(std::vector<std::string>& fileNames,
                                std::vector<std::string>& menuTexts) const {
  fileNames = m_helpFiles;
  menuTexts = m_helpMenuTexts;
}

// Stored as given, without the lower-casing the readers apply. WriteElement compares the first
// name exactly with each test's library, so a name in another case would not match.
void CTestDataXml::AddLibraryName(const std::string& name) { m_libraryNames.push_back(name); }
void CTestDataXml::AddHelpFile(const std::string& name) { m_helpFiles.push_back(name); }
void CTestDataXml::AddHelpMenuText(const std::string& text) { m_helpMenuTexts.push_back(text); }

// Replaces the held set with the one in the file. The lists are cleared and the root deleted
// before the file is opened, so after a failure the former set is gone and the nodes read up to
// that point may remain.
void CTestDataXml::ParseTestSet(const std::string& fileName) {
  m_libraryNames.clear();
  m_helpFiles.clear();
  m_helpMenuTexts.clear();
  CTestSession* session = CTestSession::GetInstance();
  session->DeleteRoot();
  // Reset for every read, since both kinds of document share the flag and a value left from an
  // earlier file would let one without a DOCTYPE through.
  m_docTypeSeen = false;

  Parser p(fileName);
  const DOMDocument* document = Parse(p, fileName);
  // These values are kept so that the set can be written back with the same DOCTYPE.
  if (const DOMDocumentType* docType = document->getDoctype()) {
    session->SetSystemId(XercesText(docType->getSystemId()).c_str());
    session->SetDocTypeKeyword("SYSTEM");
    session->SetDocTypeName(XercesText(docType->getName()).c_str());
  }
  session->SetXmlVersion(std::strtod(XercesText(document->getXmlVersion()).c_str(), nullptr));
  // A version that is missing or does not read as a number comes out of strtod as 0 and is taken
  // as 1.0.
  if (session->GetXmlVersion() == 0.0) session->SetXmlVersion(1.0);
  Guarded("Error occured processing the tree node.", true, [&] { ReadNode(document, nullptr, 0); });
}

// Reads one node and then its children. Both parent and depth are passed by value: a node that
// creates a tree node points its own copy of parent at it, so its children go below it while its
// siblings still go to the old one. The root counts as depth 1, a section in it as 2, and two
// sections side by side share a depth.
void CTestDataXml::ReadNode(const DOMNode* node, CConfigNode* parent, int depth) {
  // Set only once ReadSection has given parent its value, which is what makes the static_cast to
  // CSectionNode at the end valid.
  bool section = false;
  switch (node->getNodeType()) {
    case DOMNode::DOCUMENT_NODE:
      break;
    case DOMNode::DOCUMENT_TYPE_NODE:
      if (m_docTypeSeen) return;
      if (XercesText(node->getNodeName()) != "root") Fail("Incorrect XML file for the test tree.");
      m_docTypeSeen = true;
      return;
    case DOMNode::TEXT_NODE:
    case DOMNode::COMMENT_NODE:
    case DOMNode::ENTITY_NODE:
      return;
    case DOMNode::ELEMENT_NODE: {
      // A file without its DOCTYPE is refused rather than read as an empty tree.
      if (!m_docTypeSeen) Fail("Incorrect XML file for the test tree.");
      const std::string name = XercesText(node->getNodeName());
      if (name == "section" || name == "root") {
        // The limit keeps every walk of the tree, here and later, far from the stack's end.
        if (++depth > CTestSession::kMaxSectionDepth)
          Fail("The test set nests sections more than " +
               std::to_string(CTestSession::kMaxSectionDepth) +
               " levels deep, which Kivo does not read.");
        parent = ReadSection(node, parent);
        section = true;
      } else if (name == "test")
        parent = ReadTest(node, parent);
      else if (name == "prompt")
        parent = ReadPrompt(node, parent);
      else if (name == "pause")
        parent = ReadPause(node, parent);
      else if (name == "Pilo")
        ReadLibrary(node);
      else if (name == "help")
        ReadHelp(node);
      else
        Fail("ERROR: Element Node was not a section, test, prompt or pause!");
      break;
    }
    default:
      Fail("Unrecognized node type = " + std::to_string(node->getNodeType()));
  }
  // Each child is guarded separately, so an unexpected exception is turned into a LoggedError at
  // the level where it arose. The first failing child ends the whole read, and its later siblings
  // are not visited.
  for (const DOMNode* child = node->getFirstChild(); child; child = child->getNextSibling())
    Guarded("Error occured processing the tree node.", false,
            [&] { ReadNode(child, parent, depth); });
  // A section's check state is settled once, when all of its children are read: settling it
  // after every child made a section of N tests cost N^2.
  if (section) static_cast<CSectionNode*>(parent)->UpdateCheckState();
}

// A null parent means the element is the top of the document and becomes the root; otherwise it is
// added below parent. "rootname" and "sectionname" both give the name, so one reader serves both
// elements.
CConfigNode* CTestDataXml::ReadSection(const DOMNode* element, CConfigNode* parent) {
  std::string name, description;
  unsigned loop = 1;
  ForEachAttribute(element, [&](const std::string& attribute, const std::string& value) {
    if (attribute == "rootname" || attribute == "sectionname")
      name = value;
    else if (attribute == "description")
      description = value;
    else if (attribute == "loop")
      loop = ReadLoop(value);
    else
      Fail(NotExpected(attribute, value, "Section Node"));
  });
  CTestSession* session = CTestSession::GetInstance();
  // The attribute loop stays outside this try: its failures are already LoggedErrors, and the
  // handler here would catch them as KivoErrors and log them a second time. ReadTest, ReadPrompt
  // and ReadPause are laid out the same way.
  try {
    if (!parent) return session->AddRootSection(name, description, loop);
    return session->AddChildSection(parent, nullptr, name, description, loop);
  } catch (const KivoError& error) {
    Fail(error.what());
  }
}

// "select" deselects only on the exact text "false"; a missing attribute or any other value leaves
// the test selected.
CConfigNode* CTestDataXml::ReadTest(const DOMNode* element, CConfigNode* parent) {
  std::string testName, library, description, parameters, dependencies;
  unsigned loop = 1;
  bool selected = true;
  ForEachAttribute(element, [&](const std::string& attribute, const std::string& value) {
    if (attribute == "testname")
      testName = value;
    else if (attribute == "libname")
      library = Lower(value);
    else if (attribute == "description")
      description = value;
    else if (attribute == "parameters")
      parameters = value;
    else if (attribute == "dependencies")
      dependencies = value;
    else if (attribute == "loop")
      loop = ReadLoop(value);
    else if (attribute == "select")
      selected = value != "false";
    else
      Fail(NotExpected(attribute, value, "Test Node"));
  });
  // A test without a library takes the first one recorded so far. Nodes are read in document
  // order, so a Pilo element must stand before such a test. WriteElement depends on this rule when
  // it leaves out the name of the first library.
  if (library.empty()) {
    if (m_libraryNames.empty()) Fail("ERROR: No Library Name Specified");
    library = m_libraryNames.front();
  }
  try {
    CTestNode* test = CTestSession::GetInstance()->AddChildTest(
        parent, nullptr, testName, library, description, parameters, dependencies, loop);
    test->SetCheckState(selected ? CConfigNode::SELECTED : CConfigNode::UNSELECTED);
    return test;
  } catch (const KivoError& error) {
    Fail(error.what());
  }
}

// default="" is stored as "Empty Param", while a prompt with no default attribute keeps an empty
// string. "empty" takes only "refused" or "allowed"; empty="yes" falls through to the last branch
// and fails the read.
CConfigNode* CTestDataXml::ReadPrompt(const DOMNode* element, CConfigNode* parent) {
  std::string variable, statement, defaultValue;
  bool emptyRefused = false;
  ForEachAttribute(element, [&](const std::string& attribute, const std::string& value) {
    if (attribute == "variable")
      variable = value;
    else if (attribute == "statement")
      statement = value;
    else if (attribute == "default")
      defaultValue = value.empty() ? "Empty Param" : value;
    else if (attribute == "empty" && (value == "refused" || value == "allowed"))
      emptyRefused = value == "refused";
    else
      Fail(NotExpected(attribute, value, "Prompt Node"));
  });
  try {
    CPromptNode* prompt = CTestSession::GetInstance()->AddChildPrompt(parent, nullptr, variable,
                                                                      statement, defaultValue);
    prompt->SetCheckState(CConfigNode::SELECTED);
    prompt->SetEmptyRefused(emptyRefused);
    return prompt;
  } catch (const KivoError& error) {
    Fail(error.what());
  }
}

// "status" is accepted and ignored, so a file that carries it still loads; any other attribute
// besides "select" fails the read.
CConfigNode* CTestDataXml::ReadPause(const DOMNode* element, CConfigNode* parent) {
  bool selected = true;
  ForEachAttribute(element, [&](const std::string& attribute, const std::string& value) {
    if (attribute == "select")
      selected = value != "false";
    else if (attribute != "status")
      Fail(NotExpected(attribute, value, "Pause Node"));
  });
  try {
    CPauseNode* pause = CTestSession::GetInstance()->AddChildPause(parent, nullptr);
    pause->SetCheckState(selected ? CConfigNode::SELECTED : CConfigNode::UNSELECTED);
    return pause;
  } catch (const KivoError& error) {
    Fail(error.what());
  }
}

// The order of the names counts: the first becomes the default for tests that name none.
// Attributes other than "libname" are passed over here, not refused.
void CTestDataXml::ReadLibrary(const DOMNode* element) {
  ForEachAttribute(element, [&](const std::string& attribute, const std::string& value) {
    if (attribute == "libname") m_libraryNames.push_back(Lower(value));
  });
}

void CTestDataXml::ReadHelp(const DOMNode* element) {
  std::string fileName, menuText;
  // Presence is tracked apart from the values, so filename="" still counts as given and keeps its
  // place in the pair.
  bool hasFile = false, hasText = false;
  ForEachAttribute(element, [&](const std::string& attribute, const std::string& value) {
    if (attribute == "filename")
      fileName = Lower(value), hasFile = true;
    else if (attribute == "menutext")
      menuText = value, hasText = true;
  });
  // The two lists are paired by position, so an entry missing either half is left out whole.
  if (!hasFile || !hasText) {
    errLogWrite("XML Parse", "help element without filename or menutext skipped");
    return;
  }
  m_helpFiles.push_back(fileName);
  m_helpMenuTexts.push_back(menuText);
}

// Fills record in place. A field whose attribute does not arrive keeps what record held before,
// and a failure midway leaves the fields already assigned, so a caller that needs all or nothing
// should pass a scratch record.
void CTestDataXml::ParseGeneralInfo(const std::string& fileName, GeneralInfoRecord& record) {
  m_docTypeSeen = false;
  Parser p(fileName);
  const DOMDocument* document = Parse(p, fileName);
  Guarded("Error occured processing the general info node.", true,
          [&] { ReadGeneralInfoNode(document, record); });
}

// Walks the document as ReadNode does, but builds no tree: only a "generalinfo" element has its
// attributes read, and elements of another name are just walked through.
void CTestDataXml::ReadGeneralInfoNode(const DOMNode* node, GeneralInfoRecord& record) {
  const char* childFailure = "Error occured processing the tree node.";
  switch (node->getNodeType()) {
    case DOMNode::DOCUMENT_NODE:
      childFailure = "Error occured processing the general info node.";
      break;
    case DOMNode::DOCUMENT_TYPE_NODE:
      if (m_docTypeSeen) return;
      if (XercesText(node->getNodeName()) != "generalinfo")
        Fail("Incorrect XML file for the general information page.");
      m_docTypeSeen = true;
      return;
    case DOMNode::ELEMENT_NODE:
      // Without the DOCTYPE nothing would be read while the load reported success.
      if (!m_docTypeSeen) Fail("Incorrect XML file for the general information page.");
      if (XercesText(node->getNodeName()) == "generalinfo") ReadGeneralInfoElement(node, record);
      break;
    case DOMNode::TEXT_NODE:
    case DOMNode::COMMENT_NODE:
    case DOMNode::ENTITY_NODE:
      return;
    default:
      Fail("Unrecognized node type = " + std::to_string(node->getNodeType()));
  }
  for (const DOMNode* child = node->getFirstChild(); child; child = child->getNextSibling())
    Guarded(childFailure, false, [&] { ReadGeneralInfoNode(child, record); });
}

// The two flags become true only on the exact text "true"; any other value, "TRUE" included, sets
// them to false.
void CTestDataXml::ReadGeneralInfoElement(const DOMNode* element, GeneralInfoRecord& record) {
  ForEachAttribute(element, [&](const std::string& attribute, const std::string& value) {
    if (attribute == "organization")
      record.organization = value;
    else if (attribute == "operator")
      record.operatorName = value;
    else if (attribute == "scaversion")
      record.scaVersion = value;
    else if (attribute == "context")
      record.context = value;
    else if (attribute == "use_endpoint")
      record.useEndpoint = value == "true";
    else if (attribute == "endpoint")
      record.endpoint = value;
    else if (attribute == "serialno")
      record.serialNumber = value;
    else if (attribute == "operating_system")
      record.operatingSystem = value;
    else if (attribute == "processor_type")
      record.processorType = value;
    else if (attribute == "orb")
      record.orb = value;
    else if (attribute == "select_params")
      record.selectParams = value == "true";
    else if (attribute == "orb_param")
      record.orbParam = value;
    else if (attribute == "testtree_path")
      record.testTreePath = value;
    else if (attribute == "comment")
      record.comment = value;
    else
      Fail(NotExpected(attribute, value, "General Information Node"));
  });
}

// Writes the prolog and then the tree from level 0. WriteElement can throw after earlier nodes are
// already in out, so the text counts as complete only once this returns.
void CTestDataXml::WriteDocument(std::ostream& out, const XmlElement& document, double xmlVersion,
                                 const std::string& docTypeName, const std::string& keyword,
                                 const std::string& systemId) {
  char version[32];
  std::snprintf(version, sizeof version, "%.1f", xmlVersion);
  out << "<?xml version=\"" << version << "\"?>\n";
  out << "<!DOCTYPE " << docTypeName << " " << keyword << " \"" << systemId << "\">\n";
  out << "<!-- Automatically generated by Kivo -->\n\n";
  WriteElement(out, document, 0);
}

// Each level indents by three blanks. An element at level 1 starts after 3, its second and later
// attributes stand on lines of their own after 9, and its children start after 6.
void CTestDataXml::WriteElement(std::ostream& out, const XmlElement& element, int level) const {
  const std::string indent(3 * level, ' ');
  const std::string inner(3 * (level + 1), ' ');
  // Every value is checked before the first character of this element is written, including a
  // library name that is then left out.
  for (const auto& [name, value] : element.attributes)
    if (!XmlCanCarry(value))
      Fail(XmlCannotCarryText("The " + name + " of a " + element.name + " node", value) +
           " The test set was not saved.");
  out << indent << "<" << element.name;
  bool first = true;
  for (const auto& [name, value] : element.attributes) {
    // Tests of the set's first library leave their library to the reader.
    if (element.name == "test" && name == "libname" && !m_libraryNames.empty() &&
        value == m_libraryNames.front())
      continue;
    // The flag changes only when an attribute was really written, so the next one still follows
    // the element name on the same line when libname is skipped.
    if (first)
      out << " ";
    else
      out << "\n" << std::string(6 + 3 * level, ' ');
    out << name << "=\"" << XmlEscape(value) << "\"";
    first = false;
  }
  const bool isRoot = element.name == "root";
  // Libraries and help entries are not among the children, so a root without sections or tests
  // still needs an open tag if it has any of them; otherwise "/>" would end it and they would be
  // lost.
  const bool hasContent =
      !element.children.empty() || (isRoot && (!m_libraryNames.empty() || !m_helpFiles.empty()));
  if (!hasContent) {
    out << "/>\n";
    return;
  }
  out << ">\n";
  if (isRoot) {
    for (const std::string& library : m_libraryNames)
      out << inner << "<Pilo libname=\"" << XmlEscape(library) << "\"/>\n";
    // The lists can be filled separately through AddHelpFile and AddHelpMenuText, so their lengths
    // may differ. Only full pairs are written: three files and two texts give two entries.
    for (size_t i = 0; i < m_helpFiles.size() && i < m_helpMenuTexts.size(); ++i)
      out << inner << "<help filename=\"" << XmlEscape(m_helpFiles[i]) << "\" menutext=\""
          << XmlEscape(m_helpMenuTexts[i]) << "\"/>\n";
  }
  for (const XmlElement& child : element.children) WriteElement(out, child, level + 1);
  out << indent << "</" << element.name << ">\n";
}

// Fields without a value are written as empty attributes, so after a round trip they hold an empty
// string instead of nothing.
void CTestDataXml::WriteGeneralInfo(const std::string& fileName, const GeneralInfoRecord& record) {
  // The blanks only line up the equals signs: "organization" with 1 gives two blanks, the name, a
  // blank and then = "value".
  auto line = [](const char* name, int blanks, const std::string& value) {
    return std::string("  ") + name + std::string(blanks, ' ') + "= \"" + XmlEscape(value) + "\"\n";
  };
  auto text = [](const std::optional<std::string>& value) { return value.value_or(std::string()); };
  // Lists the fields that hold free text, all checked before anything is built or written. The two
  // flags are absent because they are written as the fixed words "true" or "false". A new text
  // field needs an entry here as well as a line in the output below.
  const std::pair<const char*, const std::optional<std::string>*> fields[] = {
      {"organization", &record.organization},
      {"operator", &record.operatorName},
      {"scaversion", &record.scaVersion},
      {"context", &record.context},
      {"endpoint", &record.endpoint},
      {"serialno", &record.serialNumber},
      {"operating_system", &record.operatingSystem},
      {"orb", &record.orb},
      {"processor_type", &record.processorType},
      {"testtree_path", &record.testTreePath},
      {"comment", &record.comment},
      {"orb_param", &record.orbParam}};
  for (const auto& [name, value] : fields)
    if (!XmlCanCarry(text(*value)))
      Fail(XmlCannotCarryText(std::string("The general information's ") + name, text(*value)) +
           " The file was not saved.");
  std::ostringstream out;
  out << "<?xml version=\"1.0\"?>\n"
      << "<!DOCTYPE generalinfo SYSTEM \"geninfo.dtd\">\n"
      << "<!-- Automatically generated by Kivo -->\n"
      << "\n"
      << "<generalinfo\n"
      << line("organization", 1, text(record.organization))
      << line("operator", 2, text(record.operatorName))
      << line("scaversion", 2, text(record.scaVersion)) << line("context", 1, text(record.context))
      << line("use_endpoint", 1, record.useEndpoint ? "true" : "false")
      << line("endpoint", 1, text(record.endpoint))
      << line("serialno", 2, text(record.serialNumber))
      << line("operating_system", 1, text(record.operatingSystem))
      << line("orb", 2, text(record.orb)) << line("processor_type", 1, text(record.processorType))
      << line("testtree_path", 0, text(record.testTreePath))
      << line("comment", 1, text(record.comment))
      << line("select_params", 1, record.selectParams ? "true" : "false")
      << line("orb_param", 2, text(record.orbParam)) << "/>\n";
  // The text is complete before the file is touched. A KivoError from the replacement is passed
  // through Fail so that it is logged and leaves as a LoggedError like the other failures.
  try {
    AtomicFile::Replace(fileName, out.str());
  } catch (const KivoError& error) {
    Fail(error.what());
  }
}
