/*
 * Stores a leaf's new status before telling its section, whose roll-up reads the children.
 */
#include "CLeafNode.h"

#include "CSectionNode.h"

void CLeafNode::SetChecksAbove() {
  if (m_parent) m_parent->SetChecksAbove();
}

void CLeafNode::SetChecksBelow(int, bool) {}

void CLeafNode::SetStatus(int status) {
  m_status = status;
  if (m_parent) m_parent->SetStatus(status);
}
