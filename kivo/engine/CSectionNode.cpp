/*
 * Keeps one section's children in a doubly linked list that it owns, and works out the section's
 * check state and run status from them. Two walks share one cursor per section: GetNextRunNode
 * repeats the children for the loop count, GetNextOnce passes over them a single time. One walk
 * has to be finished or reset before the other starts, or it begins in the middle. Check states
 * and statuses climb towards the root through m_parent, while resets, downward checks and prompt
 * modes go down into the children.
 */
#include "CSectionNode.h"

#include <algorithm>

#include "CPromptNode.h"
#include "CSectionLoopingData.h"
#include "CTestNode.h"
#include "KivoError.h"
#include "XmlElement.h"

CSectionNode::CSectionNode(const std::string& name, const std::string& description)
    : CConfigNode(name, SECTION, NOTHING_SELECTABLE), m_description(description) {}

CSectionNode::~CSectionNode() {
  // The children go with the section: unlinked here, they do not make it recompute its check state
  // from the siblings left after each one, which would make tear-down quadratic.
  while (CConfigNode* child = m_firstChild) {
    m_firstChild = child->m_next;
    child->m_parent = nullptr;
    delete child;
  }
  m_lastChild = nullptr;
  m_childCount = 0;
  ClearCursor();
}

void CSectionNode::ClearCursor() {
  m_cursor = nullptr;
  m_cursorIndex = 0;
}

void CSectionNode::ResetNode() {
  CConfigNode::ResetNode();
  ClearCursor();
  // A run that ended inside a looping section must not hide the next run's first looping text.
  m_loopingTextShown = false;
  m_looping = false;
  for (CConfigNode* child = m_firstChild; child; child = child->m_next) child->ResetNode();
  // Comes after the children are reset, because SetStatus works the status out from theirs;
  // earlier, it would bring back the old result.
  SetStatus(NOT_RUN);
}

// Rewinds the walk without setting a status here, which lets the document's summary read the
// results of the last run afterwards.
void CSectionNode::ResetLoops() {
  CConfigNode::ResetLoops();
  ClearCursor();
  m_loopingTextShown = false;
  m_looping = false;
  for (CConfigNode* child = m_firstChild; child; child = child->m_next) child->ResetLoops();
}

// The cursor stays on a child until that child returns null, so a nested section is emptied before
// its next sibling is asked. After the last child m_visited makes further calls return null.
CConfigNode* CSectionNode::GetNextOnce() {
  if (m_checkState == UNSELECTED || m_visited) return nullptr;
  if (!m_cursor) {
    m_cursor = m_firstChild;
    m_cursorIndex = 0;
  }
  for (; m_cursor; m_cursor = m_cursor->m_next, ++m_cursorIndex) {
    if (CConfigNode* found = m_cursor->GetNextOnce()) return found;
  }
  m_cursor = m_firstChild;
  m_cursorIndex = 0;
  m_visited = true;
  return nullptr;
}

// Puts node in front of before, or at the end when before is null. before must be a child of this
// section. The node's old links are overwritten, so it must not still be in another list. Check
// states are not recomputed here; the caller does that once its nodes are linked.
void CSectionNode::ConnectNode(CConfigNode* node, CConfigNode* before) {
  ++m_childCount;
  node->m_parent = this;
  if (!m_firstChild) {
    node->m_previous = node->m_next = nullptr;
    m_firstChild = m_lastChild = node;
  } else if (before) {
    node->m_next = before;
    node->m_previous = before->m_previous;
    if (before->m_previous)
      before->m_previous->m_next = node;
    else
      m_firstChild = node;
    before->m_previous = node;
  } else {
    node->m_previous = m_lastChild;
    node->m_next = nullptr;
    m_lastChild->m_next = node;
    m_lastChild = node;
  }
}

// Unlinks a child without deleting it, so freeing it is left to the caller. node must belong to
// this section: one with no neighbours is taken for the only child, and the list becomes empty.
void CSectionNode::DisconnectNode(CConfigNode* node) {
  --m_childCount;
  if (node->m_previous)
    node->m_previous->m_next = node->m_next;
  else
    m_firstChild = node->m_next;
  if (node->m_next)
    node->m_next->m_previous = node->m_previous;
  else
    m_lastChild = node->m_previous;
  // A cursor left on the node would stop the walk at its cleared links or point to freed memory;
  // the next walk starts from the first child instead.
  if (m_cursor == node) ClearCursor();
  node->m_parent = nullptr;
  node->m_next = node->m_previous = nullptr;
  SetChecksAbove();
}

// Keeps its place between calls in m_cursor and m_loopIndex. With a loop count of 3 the first call
// shows "1 of 3" and sets the index to 1; each finished pass adds one and shows "2 of 3", then "3
// of 3"; at 4 the index returns to 0 and the result is null. That reset lets a looping section
// above run this one again from its first pass.
CConfigNode* CSectionNode::GetNextRunNode() {
  if (m_checkState == UNSELECTED) return nullptr;
  m_looping = true;
  if (!m_loopingTextShown && m_loopCount != 1) {
    ShowLooping(m_name, m_loopIndex + 1, m_loopCount);
    m_loopingTextShown = true;
  }
  if (m_loopIndex > m_loopCount) return nullptr;
  if (m_loopIndex == 0) m_loopIndex = 1;
  if (!m_cursor) m_cursor = m_firstChild;
  for (;;) {
    for (; m_cursor; m_cursor = m_cursor->m_next, ++m_cursorIndex) {
      if (CConfigNode* found = m_cursor->GetNextRunNode()) return found;
    }
    ++m_loopIndex;
    if (m_loopIndex <= m_loopCount && m_loopCount != 1)
      ShowLooping(m_name, m_loopIndex, m_loopCount);
    m_cursor = m_firstChild;
    m_cursorIndex = 0;
    if (m_loopIndex > m_loopCount) {
      m_loopIndex = 0;
      m_loopingTextShown = false;
      m_looping = false;
      return nullptr;
    }
  }
}

// Searches backwards from the child before from, or from the last child when from is null. The
// match is by name alone, whatever the node type.
CConfigNode* CSectionNode::FindReverse(const std::string& name, CConfigNode* from, bool nested) {
  for (CConfigNode* child = from ? from->m_previous : m_lastChild; child;
       child = child->m_previous) {
    if (child->m_name == name) return child;
    if (child->m_nodeType == SECTION) {
      if (CConfigNode* found = static_cast<CSectionNode*>(child)->FindReverse(name, nullptr, true))
        return found;
    }
  }
  // A nested search must not climb, because its caller is already going through the parent.
  // Passing this makes the parent start before this section, so it is not searched twice.
  if (!nested && m_parent) return m_parent->FindReverse(name, this, false);
  return nullptr;
}

CConfigNode* CSectionNode::FindNodeReverse(const std::string& name, CConfigNode* from) {
  return FindReverse(name, from, false);
}

CConfigNode* CSectionNode::FindForward(const std::string& name, bool nested) {
  for (CConfigNode* child = m_firstChild; child; child = child->m_next) {
    if (child->m_name == name) return child;
    if (child->m_nodeType == SECTION) {
      if (CConfigNode* found = static_cast<CSectionNode*>(child)->FindForward(name, true))
        return found;
    }
  }
  // The parent starts at its first child, so this section is searched again on the way, but a
  // match in the nearer section has already won.
  if (!nested && m_parent) return m_parent->FindForward(name, false);
  return nullptr;
}

CConfigNode* CSectionNode::FindNode(const std::string& name) { return FindForward(name, false); }

void CSectionNode::SetChecksAbove() {
  UpdateCheckState();
  if (m_parent) m_parent->SetChecksAbove();
}

// Folds the children's states into v, starting from the first child's. PARTLY, once reached,
// stays. An unselected prompt or pause lowers SELECTED to TESTS_ONLY but does not make the section
// PARTLY. Example: an unselected prompt, a selected test and an unselected test give
// NOTHING_SELECTABLE, TESTS_ONLY and then PARTLY.
void CSectionNode::UpdateCheckState() {
  int v;
  if (!m_firstChild) {
    v = m_checkState == UNSELECTED ? NOTHING_SELECTABLE : m_checkState;
  } else {
    const CConfigNode* first = m_firstChild;
    bool promptOrPause = first->m_nodeType == PROMPT || first->m_nodeType == PAUSE;
    // Starting from the prompt's own UNSELECTED would make a selected test after it read as
    // PARTLY.
    v = (promptOrPause && first->m_checkState == UNSELECTED) ? NOTHING_SELECTABLE
                                                             : first->m_checkState;
  }
  for (const CConfigNode* child = m_firstChild; child; child = child->m_next) {
    const int s = child->m_checkState;
    if (child->m_nodeType == SECTION) {
      switch (s) {
        case UNSELECTED:
          if (v == NOTHING_SELECTABLE)
            v = UNSELECTED;
          else if (v == TESTS_ONLY || v == SELECTED)
            v = PARTLY;
          break;
        case NOTHING_SELECTABLE:
          if (v == SELECTED) v = TESTS_ONLY;
          break;
        case PARTLY:
          v = PARTLY;
          break;
        case TESTS_ONLY:
          if (v == UNSELECTED)
            v = PARTLY;
          else if (v == NOTHING_SELECTABLE || v == SELECTED)
            v = TESTS_ONLY;
          break;
        case SELECTED:
          if (v == UNSELECTED)
            v = PARTLY;
          else if (v == NOTHING_SELECTABLE)
            v = TESTS_ONLY;
          break;
        default:
          throw KivoError("CSectionNode::SetChecksAbove():  Invalid state for test.");
      }
    } else if (s == UNSELECTED) {
      if (child->m_nodeType == TEST) {
        if (v == NOTHING_SELECTABLE)
          v = UNSELECTED;
        else if (v == TESTS_ONLY || v == SELECTED)
          v = PARTLY;
      } else if (v == SELECTED) {
        v = TESTS_ONLY;
      }
    } else if (s == SELECTED) {
      if (v == UNSELECTED)
        v = PARTLY;
      else if (v == NOTHING_SELECTABLE)
        v = TESTS_ONLY;
    } else {
      throw KivoError("CSectionNode::SetChecksAbove():  Invalid state for test.");
    }
  }
  // Stored at the end, so an invalid child state throws with the old value still in place.
  m_checkState = v;
}

// Goes down by m_firstChild and back up by m_parent while depth keeps count. A section holding A,
// which holds an empty section B, gives 2 at A and 3 at B, so the result is 3.
int CSectionNode::SectionDepth() const {
  int deepest = 1;
  int depth = 1;  // the level of the section whose children the walk is on
  const CConfigNode* node = m_firstChild;
  while (node) {
    if (node->m_nodeType == SECTION) {
      deepest = std::max(deepest, depth + 1);
      if (const CConfigNode* first = static_cast<const CSectionNode*>(node)->m_firstChild) {
        ++depth;
        node = first;
        continue;
      }
    }
    while (!node->m_next) {
      node = node->m_parent;
      --depth;
      if (node == this) return deepest;
    }
    node = node->m_next;
  }
  return deepest;
}

// Prompts keep their own check, and the closing SetChecksAbove takes that into account: selecting
// a section with one test and one unselected prompt leaves it TESTS_ONLY, not SELECTED.
void CSectionNode::SetChecksBelow(int state, bool selectDependencies) {
  for (CConfigNode* child = m_firstChild; child; child = child->m_next) {
    if (child->m_nodeType == PROMPT) continue;
    child->m_checkState = state;
    child->SetChecksBelow(state, selectDependencies);
  }
  if (state == SELECTED && selectDependencies) {
    for (CConfigNode* child = m_firstChild; child; child = child->m_next)
      if (child->m_nodeType == TEST) static_cast<CTestNode*>(child)->SelectDependencies();
  }
  SetChecksAbove();
}

// RUNNING and NEXT_TO_RUN mark this section and those above it as RUNNING. Other values only start
// a recount from the children and are not stored themselves. One failure decides the result and
// ends the loop; a PASSED beside a NOT_RUN gives PARTLY_RUN.
void CSectionNode::SetStatus(int status) {
  if (status == RUNNING || status == NEXT_TO_RUN) {
    m_status = RUNNING;
  } else if (!m_firstChild) {
    m_status = NOT_RUN;
  } else {
    bool something = false, notRun = false, passed = false, failure = false;
    for (const CConfigNode* child = m_firstChild; child && !failure; child = child->m_next) {
      if (child->m_nodeType == PROMPT) continue;
      if (child->m_nodeType == SECTION && child->m_status == NOTHING_TO_REPORT) continue;
      something = true;
      switch (child->m_status) {
        case NOT_RUN:
          notRun = true;
          break;
        case PASSED:
          passed = true;
          break;
        case FAILED:
          failure = true;
          break;
        case PARTLY_RUN:
          passed = notRun = true;
          break;
        default:
          break;
      }
    }
    if (!something)
      m_status = NOTHING_TO_REPORT;
    else if (failure)
      m_status = FAILED;
    else if (notRun && passed)
      m_status = PARTLY_RUN;
    else if (notRun)
      m_status = NOT_RUN;
    else
      m_status = PASSED;
  }
  if (m_parent) m_parent->SetStatus(status);
}

void CSectionNode::ShowLooping(const std::string& name, uint32_t n, uint32_t m) {
  CSectionLoopingData::GetInstance()->SetLooping(name, n, m);
}

void CSectionNode::CollectTestKeys(std::vector<std::string>& keys) const {
  for (const CConfigNode* child = m_firstChild; child; child = child->m_next) {
    if (child->m_nodeType == TEST) {
      const auto* test = static_cast<const CTestNode*>(child);
      keys.push_back(test->GetLibraryName() + " - " + test->GetName());
    } else if (child->m_nodeType == SECTION) {
      static_cast<const CSectionNode*>(child)->CollectTestKeys(keys);
    }
  }
}

// The keys are copied at the first call, so later tree changes do not show in a walk under way. A
// caller has to read up to the empty text, or the next one continues in the middle. A key holds at
// least " - ", so it cannot be taken for the end.
std::string CSectionNode::GetTestKeyText() {
  if (m_keyWalkIdle) {
    m_keyWalk.clear();
    CollectTestKeys(m_keyWalk);
    m_keyWalkPosition = 0;
    m_keyWalkIdle = false;
  }
  if (m_keyWalkPosition < m_keyWalk.size()) return m_keyWalk[m_keyWalkPosition++];
  m_keyWalkIdle = true;
  return std::string();
}

// Mode 4 leaves the prompts as they are, yet the cursors are still cleared, so a walk under way
// starts its pass again.
void CSectionNode::SetPromptModes(int mode) {
  ClearCursor();
  for (CConfigNode* child = m_firstChild; child; child = child->m_next) {
    if (child->m_nodeType == SECTION)
      static_cast<CSectionNode*>(child)->SetPromptModes(mode);
    else if (child->m_nodeType == PROMPT && mode != 4)
      static_cast<CPromptNode*>(child)->SetShowMode(mode);
  }
}

void CSectionNode::WriteXml(XmlElement& parent) const {
  // The root writes into the document element; a section makes its own.
  XmlElement* element = &parent;
  if (m_parent) {
    parent.children.push_back(XmlElement{"section", {}, {}});
    // The pointer holds because nothing more is added to parent.children during this call; the
    // loop below adds to the new element's own children.
    element = &parent.children.back();
  }
  element->Add("description", m_description);
  if (m_loopCount > 1) element->Add("loop", std::to_string(m_loopCount));
  element->Add(m_parent ? "sectionname" : "rootname", m_name);
  for (const CConfigNode* child = m_firstChild; child; child = child->m_next)
    child->WriteXml(*element);
}
