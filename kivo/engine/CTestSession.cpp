/*
 * Builds the test tree, walks it for a run and saves it. A root section must come first; the Add
 * methods then check the parent, make the node and connect it, so a refused call leaves the tree
 * as it was. GetCurrentNode and AdvanceNode share one run cursor, which the reset methods and
 * DeleteRoot clear because it points into the tree. SaveTestSet turns the tree into XML elements,
 * lets the writer lay them out as text, and replaces the file with the result.
 */
#include "CTestSession.h"

#include <sstream>

#include "AtomicFile.h"
#include "CPauseNode.h"
#include "CPromptNode.h"
#include "CSectionNode.h"
#include "CTestNode.h"
#include "KivoError.h"
#include "TestSetWriter.h"
#include "XmlElement.h"

CTestSession* CTestSession::s_instance = nullptr;

CTestSession* CTestSession::GetInstance() {
  if (!s_instance) s_instance = new CTestSession();
  return s_instance;
}

// The destructor frees the tree too, so no node or session pointer obtained earlier may be used
// after this.
void CTestSession::DestroyInstance() {
  delete s_instance;
  s_instance = nullptr;
}

CTestSession::~CTestSession() { DeleteRoot(); }

CSectionNode* CTestSession::AddRootSection(const std::string& name, const std::string& description,
                                           unsigned loopCount) {
  // A second root is refused rather than replacing the first; DeleteRoot has to run before a new
  // tree is begun.
  if (m_root) throw KivoError("CTestSession::AddRootSection():  Overwriting the Root Node.");
  m_root = new CSectionNode(name, description);
  // Counted across instances too, so that a fresh session never repeats a number.
  static unsigned long s_generations = 0;
  m_treeGeneration = ++s_generations;
  // A loop count of 0 is taken as 1, here and in the other Add methods that take one.
  m_root->SetLoopCount(loopCount == 0 ? 1 : loopCount);
  return m_root;
}

CSectionNode* CTestSession::AddChildSection(CConfigNode* parent, CConfigNode* before,
                                            const std::string& name, const std::string& description,
                                            unsigned loopCount) {
  // A section without a parent goes under the root, whereas a test, pause or prompt without one is
  // refused by CheckLeafParent.
  if (!parent) {
    if (!m_root) throw KivoError("CTestSession::AddChildSection():  Missing the Parent Node.");
    parent = m_root;
  }
  if (!m_root) throw KivoError("CTestSession::AddChildSection():  Missing the Root Node.");
  if (parent->GetNodeType() != CConfigNode::SECTION)
    throw KivoError("CTestSession::AddChildSection():  Only a Section Node can be a Parent Node");
  auto* node = new CSectionNode(name, description);
  node->SetLoopCount(loopCount == 0 ? 1 : loopCount);
  parent->ConnectNode(node, before);
  return node;
}

// Runs before the leaf is allocated, so a throw leaks nothing. The operation only names the caller
// in the message: "AddChildTest" gives "CTestSession::AddChildTest():  Missing the Parent Node."
void CTestSession::CheckLeafParent(CConfigNode* parent, const char* operation) const {
  const std::string prefix = std::string("CTestSession::") + operation + "():  ";
  if (!parent) throw KivoError(prefix + "Missing the Parent Node.");
  if (!m_root) throw KivoError(prefix + "Missing the Root Node.");
  if (parent->GetNodeType() != CConfigNode::SECTION)
    throw KivoError(prefix + "Only a Section Node can be a Parent Node");
}

CTestNode* CTestSession::AddChildTest(CConfigNode* parent, CConfigNode* before,
                                      const std::string& testName, const std::string& libraryName,
                                      const std::string& description, const std::string& parameters,
                                      const std::string& dependencies, unsigned loopCount) {
  CheckLeafParent(parent, "AddChildTest");
  auto* node = new CTestNode(testName, libraryName, description, parameters, dependencies);
  node->SetLoopCount(loopCount == 0 ? 1 : loopCount);
  parent->ConnectNode(node, before);
  return node;
}

CPauseNode* CTestSession::AddChildPause(CConfigNode* parent, CConfigNode* before) {
  CheckLeafParent(parent, "AddChildPause");
  auto* node = new CPauseNode();
  parent->ConnectNode(node, before);
  return node;
}

CPromptNode* CTestSession::AddChildPrompt(CConfigNode* parent, CConfigNode* before,
                                          const std::string& variable, const std::string& statement,
                                          const std::string& defaultValue) {
  CheckLeafParent(parent, "AddChildPrompt");
  auto* node = new CPromptNode(variable, statement, defaultValue);
  parent->ConnectNode(node, before);
  return node;
}

// With the cursor cleared, the next GetCurrentNode asks the root for a node again instead of
// returning one from before the reset.
void CTestSession::ResetNodes() {
  m_runCursor = nullptr;
  if (m_root) m_root->ResetNode();
}

void CTestSession::ResetLoops() {
  m_runCursor = nullptr;
  if (m_root) m_root->ResetLoops();
}

void CTestSession::SetPromptModes(int mode) {
  m_runCursor = nullptr;
  if (m_root) m_root->SetPromptModes(mode);
}

void CTestSession::DeleteRoot() {
  delete m_root;
  m_root = nullptr;
  m_runCursor = nullptr;
}

// Repeated calls return the same node until AdvanceNode moves the cursor. With no cursor, the call
// itself takes the next node from the root, which is how a walk begins.
bool CTestSession::GetCurrentNode(CConfigNode*& node) {
  if (m_runCursor) {
    node = m_runCursor;
    return false;
  }
  m_runCursor = m_root ? m_root->GetNextRunNode() : nullptr;
  node = m_runCursor;
  return node == nullptr;
}

bool CTestSession::AdvanceNode() {
  CConfigNode* node = nullptr;
  if (GetCurrentNode(node)) return true;
  // The root exists here, because GetCurrentNode has just found a node. If that call had to begin
  // the walk, this one already moves past the node it found.
  m_runCursor = m_root->GetNextRunNode();
  return m_runCursor == nullptr;
}

// Leaves the run cursor alone, so this walk does not move the runner's place.
CConfigNode* CTestSession::GetNextOnce() { return m_root ? m_root->GetNextOnce() : nullptr; }

void CTestSession::SaveTestSet(const std::string& fileName, TestSetWriter& writer) {
  if (!m_root) throw KivoError("CTestSession::SaveTestSet():  Missing the Root Node.");
  // Writing, like reading, walks the tree recursively: the reader's limit holds here too.
  if (m_root->SectionDepth() > kMaxSectionDepth)
    throw KivoError("The test tree nests sections more than " + std::to_string(kMaxSectionDepth) +
                    " levels deep, which Kivo does not save. The test set was not saved.");
  XmlElement document{m_docTypeName, {}, {}};
  m_root->WriteXml(document);
  // The whole text is built in memory first, so an exception while the tree is being written comes
  // before the file is touched.
  std::ostringstream text;
  writer.WriteDocument(text, document, m_xmlVersion, m_docTypeName, m_docTypeKeyword, m_systemId);
  AtomicFile::Replace(fileName, text.str());
}

// Null keeps the earlier text, while an empty string replaces it; the two setters below do the
// same.
void CTestSession::SetDocTypeName(const char* text) {
  if (text) m_docTypeName = text;
}

void CTestSession::SetDocTypeKeyword(const char* text) {
  if (text) m_docTypeKeyword = text;
}

void CTestSession::SetSystemId(const char* text) {
  if (text) m_systemId = text;
}
