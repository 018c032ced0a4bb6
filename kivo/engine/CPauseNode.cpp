#include "CPauseNode.h"

#include "CSectionNode.h"
#include "KivoError.h"
#include "XmlElement.h"

CPauseNode::CPauseNode() : CConfigNode("Pause", PAUSE, SELECTED) {}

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

void CPauseNode::SetChecksAbove() {
    if (m_parent) m_parent->SetChecksAbove();
}

void CPauseNode::SetChecksBelow(int, bool) {}

void CPauseNode::SetStatus(int status) {
    m_status = status;
    if (m_parent) m_parent->SetStatus(status);
}

void CPauseNode::WriteXml(XmlElement& parent) const {
    XmlElement element{"pause", {}, {}};
    element.Add("select", m_checkState == SELECTED ? "true" : "false");
    element.Add("status", "pause");
    parent.children.push_back(std::move(element));
}
