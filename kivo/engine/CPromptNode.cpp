/*
 * Implements a leaf that asks for a variable's value: it steps through the shared leaf iteration,
 * refuses child operations with KivoError and saves itself as a "prompt" element. The variable
 * name is the node's own name.
 */
#include "CPromptNode.h"

#include "KivoError.h"
#include "XmlElement.h"

CPromptNode::CPromptNode(const std::string& variable, const std::string& statement,
                         const std::string& defaultValue)
    : CLeafNode(variable, PROMPT, SELECTED), m_statement(statement), m_default(defaultValue) {}

// Makes the prompt due again. The value and the answered flag are not touched here.
void CPromptNode::ResetNode() {
  CConfigNode::ResetNode();
  m_mustAsk = true;
}

void CPromptNode::ConnectNode(CConfigNode*, CConfigNode*) {
  throw KivoError("CPromptNode::ConnectNode(): Not valid call.");
}

CConfigNode* CPromptNode::GetNextRunNode() { return NextLeafIteration(false); }

CConfigNode* CPromptNode::FindNode(const std::string&) {
  throw KivoError("CPromptNode::FindNode():  Not valid call.");
}

CConfigNode* CPromptNode::FindNodeReverse(const std::string&, CConfigNode*) {
  throw KivoError("CPromptNode::FindNodeReverse():  Not valid call.");
}

bool CPromptNode::IsEmptyValue(const std::string& value) {
  return value.empty() || value == "Empty Param" || value == "(Empty String)";
}

void CPromptNode::WriteXml(XmlElement& parent) const {
  XmlElement element{"prompt", {}, {}};
  // An explicitly empty default is written as default="", while "" and "(No Default)" leave the
  // attribute out, so the two cases stay distinct in the XML.
  if (m_default == "Empty Param" || m_default == "(Empty String)")
    element.Add("default", "");
  else if (!m_default.empty() && m_default != "(No Default)")
    element.Add("default", m_default);
  if (m_emptyRefused) element.Add("empty", "refused");
  element.Add("statement", m_statement);
  element.Add("variable", m_name);
  parent.children.push_back(std::move(element));
}
