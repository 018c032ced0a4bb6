/*
 * Implements a leaf that has no children to connect or search, so those calls throw KivoError
 * instead of failing quietly. Stepping goes to the shared leaf iteration, and saving appends one
 * "pause" element to the parent.
 */
#include "CPauseNode.h"

#include "KivoError.h"
#include "XmlElement.h"

CPauseNode::CPauseNode() : CLeafNode("Pause", PAUSE, SELECTED) {}

void CPauseNode::ConnectNode(CConfigNode*, CConfigNode*) {
  throw KivoError("CPauseNode::ConnectNode(): Not valid call.");
}

CConfigNode* CPauseNode::GetNextRunNode() { return NextLeafIteration(false); }

CConfigNode* CPauseNode::FindNode(const std::string&) {
  throw KivoError("CPauseNode::FindNode():  Not valid call.");
}

CConfigNode* CPauseNode::FindNodeReverse(const std::string&, CConfigNode*) {
  throw KivoError("CPauseNode::FindNodeReverse():  Not valid call.");
}

void CPauseNode::WriteXml(XmlElement& parent) const {
  XmlElement element{"pause", {}, {}};
  element.Add("select", m_checkState == SELECTED ? "true" : "false");
  // The status is fixed text; only "select" follows the node's state.
  element.Add("status", "pause");
  parent.children.push_back(std::move(element));
}
