#pragma once
#include <string>
#include <vector>

#include "CConfigNode.h"

// A section of the test tree (the root is one): holds tests, prompts, pauses and sections, and
// computes its check state and run status from them.
class CSectionNode : public CConfigNode {
 public:
  CSectionNode(const std::string& name, const std::string& description);
  ~CSectionNode() override;

  void ResetNode() override;
  void ResetLoops() override;
  CConfigNode* GetNextOnce() override;
  void ConnectNode(CConfigNode* node, CConfigNode* before) override;
  CConfigNode* GetNextRunNode() override;
  CConfigNode* FindNode(const std::string& name) override;
  CConfigNode* FindNodeReverse(const std::string& name, CConfigNode* from) override;
  void WriteXml(XmlElement& parent) const override;
  void SetChecksAbove() override;
  // This section's check state from its children's, without telling the sections above.
  void UpdateCheckState();
  // Levels of sections from this one (1) to the deepest below it, found without recursion.
  int SectionDepth() const;
  void SetChecksBelow(int state, bool selectDependencies) override;
  void SetStatus(int status) override;
  void DisconnectNode(CConfigNode* node) override;

  void ShowLooping(const std::string& name, uint32_t n, uint32_t m);
  // One key ("library - test") per call, in tree order; the empty text ends a walk.
  std::string GetTestKeyText();
  void SetPromptModes(int mode);

  const std::string& GetDescription() const { return m_description; }
  void SetDescription(const std::string& description) { m_description = description; }
  CConfigNode* GetFirstChild() const { return m_firstChild; }
  CConfigNode* GetLastChild() const { return m_lastChild; }
  int GetChildCount() const { return m_childCount; }

 private:
  CConfigNode* FindReverse(const std::string& name, CConfigNode* from, bool nested);
  CConfigNode* FindForward(const std::string& name, bool nested);
  void CollectTestKeys(std::vector<std::string>& keys) const;
  void ClearCursor();

  std::string m_description;
  bool m_keyWalkIdle = true;
  CConfigNode* m_firstChild = nullptr;
  CConfigNode* m_lastChild = nullptr;
  int m_childCount = 0;
  CConfigNode* m_cursor = nullptr;
  int m_cursorIndex = 0;
  bool m_loopingTextShown = false;
  std::vector<std::string> m_keyWalk;
  size_t m_keyWalkPosition = 0;
};
