#pragma once
// A node of the test tree. Nodes are made only through CTestSession's Add operations and are
// owned by their parent section (the root by the session).
#include <atomic>
#include <cstdint>
#include <string>

class CSectionNode;
struct XmlElement;

class CConfigNode {
 public:
  enum NodeType { SECTION = 0, TEST = 1, PROMPT = 2, PAUSE = 3 };

  // Check states; the value is also the index of the item's state image.
  enum CheckState {
    UNSELECTED = 1,
    NOTHING_SELECTABLE = 2,
    PARTLY = 3,
    TESTS_ONLY = 4,
    SELECTED = 5
  };

  // Run statuses of tests (sections compute theirs from their children).
  enum RunStatus {
    NOT_RUN = 0,
    PASSED = 1,
    FAILED = 2,
    RUNNING = 3,
    PARTLY_RUN = 4,
    NOTHING_TO_REPORT = 5,
    NEXT_TO_RUN = 6
  };

  CConfigNode(const CConfigNode&) = delete;
  CConfigNode& operator=(const CConfigNode&) = delete;
  virtual ~CConfigNode();

  virtual void ResetNode();
  virtual void ResetLoops();
  virtual CConfigNode* GetNextOnce();
  virtual void ConnectNode(CConfigNode* node, CConfigNode* before) = 0;
  virtual CConfigNode* GetNextRunNode() = 0;
  virtual CConfigNode* FindNode(const std::string& name) = 0;
  virtual CConfigNode* FindNodeReverse(const std::string& name, CConfigNode* from) = 0;
  virtual void WriteXml(XmlElement& parent) const = 0;
  virtual void SetChecksAbove() = 0;
  virtual void SetChecksBelow(int state, bool selectDependencies) = 0;
  virtual void SetStatus(int status) = 0;
  virtual void DisconnectNode(CConfigNode* node);

  const std::string& GetName() const { return m_name; }
  void SetName(const std::string& name) { m_name = name; }
  CSectionNode* GetParent() const { return m_parent; }
  CConfigNode* GetNext() const { return m_next; }
  CConfigNode* GetPrevious() const { return m_previous; }
  uint32_t GetLoopCount() const { return m_loopCount; }
  void SetLoopCount(uint32_t count) { m_loopCount = count; }
  uint32_t GetLoopIndex() const { return m_loopIndex; }
  void SetLoopIndex(uint32_t index) { m_loopIndex = index; }
  int GetNodeType() const { return m_nodeType; }
  int GetStatus() const { return m_status; }
  int GetCheckState() const { return m_checkState; }
  void SetCheckState(int state) { m_checkState = state; }
  bool IsLooping() const { return m_looping; }
  bool IsVisited() const { return m_visited; }

 protected:
  CConfigNode(const std::string& name, int nodeType, int checkState);

  // The leaves' walk: a node with loop count n is handed out n times in a row.
  CConfigNode* NextLeafIteration(bool markLooping);

  std::string m_name;
  CSectionNode* m_parent = nullptr;
  CConfigNode* m_next = nullptr;
  CConfigNode* m_previous = nullptr;
  uint32_t m_loopCount = 1;
  // The worker thread moves these while the window redraws the tree from them.
  std::atomic<uint32_t> m_loopIndex{0};
  int m_nodeType;
  std::atomic<int> m_status{NOT_RUN};
  int m_checkState;
  bool m_looping = false;
  bool m_visited = false;

  friend class CSectionNode;
};
