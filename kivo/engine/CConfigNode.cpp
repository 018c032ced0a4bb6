/*
 * Holds a tree node's default behaviour: it unhooks itself from its parent on destruction and
 * counts its loops, while child handling is left empty.
 */
#include "CConfigNode.h"

#include "CSectionNode.h"

CConfigNode::CConfigNode(const std::string& name, int nodeType, int checkState)
    : m_name(name), m_nodeType(nodeType), m_checkState(checkState) {}

CConfigNode::~CConfigNode() {
  if (m_parent) m_parent->DisconnectNode(this);
}

void CConfigNode::ResetNode() {
  m_loopIndex = 0;
  m_status = NOT_RUN;
  m_visited = false;
}

void CConfigNode::ResetLoops() { m_loopIndex = 0; }

CConfigNode* CConfigNode::GetNextOnce() { return nullptr; }

void CConfigNode::DisconnectNode(CConfigNode*) {}

// With a loop count of 2, returns this twice, then null, resetting the index for another pass.
CConfigNode* CConfigNode::NextLeafIteration(bool markLooping) {
  if (m_checkState == UNSELECTED) return nullptr;
  if (m_loopIndex < m_loopCount) {
    ++m_loopIndex;
    if (markLooping) m_looping = true;
    return this;
  }
  m_loopIndex = 0;
  m_looping = false;
  return nullptr;
}
