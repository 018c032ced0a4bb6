#pragma once
#include <string>

#include "CConfigNode.h"

class CSectionNode;
class CTestNode;
class CPauseNode;
class CPromptNode;
class TestSetWriter;

// The single owner of the test tree and of the run cursor through which the runner walks it.
class CTestSession {
 public:
  // Sections nest at most this deep (the root section is the first level): every walk of the tree
  // is recursive, and untrusted files must not reach the stack's end. The README names the limit.
  static constexpr int kMaxSectionDepth = 100;

  static CTestSession* GetInstance();
  // Deletes the tree and forgets the instance (the next GetInstance makes a fresh one).
  static void DestroyInstance();

  virtual ~CTestSession();

  CSectionNode* AddRootSection(const std::string& name, const std::string& description,
                               unsigned loopCount);
  CSectionNode* AddChildSection(CConfigNode* parent, CConfigNode* before, const std::string& name,
                                const std::string& description, unsigned loopCount);
  CTestNode* AddChildTest(CConfigNode* parent, CConfigNode* before, const std::string& testName,
                          const std::string& libraryName, const std::string& description,
                          const std::string& parameters, const std::string& dependencies,
                          unsigned loopCount);
  CPauseNode* AddChildPause(CConfigNode* parent, CConfigNode* before);
  CPromptNode* AddChildPrompt(CConfigNode* parent, CConfigNode* before, const std::string& variable,
                              const std::string& statement, const std::string& defaultValue);

  void ResetNodes();
  void ResetLoops();
  void SetPromptModes(int mode);
  void DeleteRoot();

  // Both return true when there is no node, or the walk has ended.
  bool GetCurrentNode(CConfigNode*& node);
  bool AdvanceNode();
  CConfigNode* GetNextOnce();

  // Writes the tree as a test-set file laid out by the writer; throws KivoError when the file
  // cannot be written (the old file then stays as it was).
  void SaveTestSet(const std::string& fileName, TestSetWriter& writer);

  CSectionNode* GetRoot() const { return m_root; }
  // Changes with every new root, so that a view can tell another tree from the one it shows.
  unsigned long GetTreeGeneration() const { return m_treeGeneration; }
  double GetXmlVersion() const { return m_xmlVersion; }
  void SetXmlVersion(double version) { m_xmlVersion = version; }
  const std::string& GetDocTypeName() const { return m_docTypeName; }
  const std::string& GetDocTypeKeyword() const { return m_docTypeKeyword; }
  const std::string& GetSystemId() const { return m_systemId; }
  void SetDocTypeName(const char* text);
  void SetDocTypeKeyword(const char* text);
  void SetSystemId(const char* text);

 private:
  CTestSession() = default;
  void CheckLeafParent(CConfigNode* parent, const char* operation) const;

  CSectionNode* m_root = nullptr;
  CConfigNode* m_runCursor = nullptr;
  unsigned long m_treeGeneration = 0;
  double m_xmlVersion = 0.0;
  std::string m_docTypeName;
  std::string m_docTypeKeyword;
  std::string m_systemId;

  static CTestSession* s_instance;
};
