/*
 * Keeps one test of the tree: it counts the tests alive, gives itself to a walk once, and writes
 * itself as an XML element. A name search that starts here goes up to the parent section, since a
 * test has nothing below it, and the calls that make sense only for a node with children throw
 * KivoError. Dependencies are kept as plain text and split into names only when they are selected.
 */
#include "CTestNode.h"

#include <vector>

#include "CSectionNode.h"
#include "KivoError.h"
#include "XmlElement.h"

std::atomic<int> CTestNode::s_count{0};

CTestNode::CTestNode(const std::string& testName, const std::string& libraryName,
                     const std::string& description, const std::string& parameters,
                     const std::string& dependencies)
    : CLeafNode(testName, TEST, SELECTED),
      m_libraryName(libraryName),
      m_description(description),
      m_parameters(parameters),
      m_dependencies(dependencies) {
  ++s_count;
}

CTestNode::~CTestNode() { --s_count; }

int CTestNode::Count() { return s_count.load(); }

CConfigNode* CTestNode::GetNextOnce() {
  // An unselected test is not marked visited, so it can still be given out if it is selected later
  // in the same walk.
  if (m_checkState == UNSELECTED || m_visited) return nullptr;
  m_visited = true;
  return this;
}

void CTestNode::ConnectNode(CConfigNode*, CConfigNode*) {
  throw KivoError("CTestNode::ConnectNode(): Not valid call.");
}

CConfigNode* CTestNode::GetNextRunNode() { return NextLeafIteration(true); }

CConfigNode* CTestNode::FindNode(const std::string& name) {
  return m_parent ? m_parent->FindNode(name) : nullptr;
}

CConfigNode* CTestNode::FindNodeReverse(const std::string&, CConfigNode*) {
  throw KivoError("CTestNode::FindNodeReverse(name, node):  Not valid call.");
}

void CTestNode::SetStatus(int status) {
  if (m_status == FAILED) return;  // a failure stays until ResetNode
  CLeafNode::SetStatus(status);
}

void CTestNode::SelectDependencies() {
  if (!m_parent) return;
  std::vector<std::string> names;
  std::string name;
  // Trims the collected name and keeps it unless it is blank: "A, B;;C" gives A, B and C.
  auto flush = [&] {
    const auto first = name.find_first_not_of(" \t\r");
    const auto last = name.find_last_not_of(" \t\r");
    if (first != std::string::npos) names.push_back(name.substr(first, last - first + 1));
    name.clear();
  };
  for (char c : m_dependencies) {
    if (c == ',' || c == ';' || c == '\n')
      flush();
    else
      name += c;
  }
  // The last name has no separator after it, so the loop leaves it pending.
  flush();
  for (const std::string& dependency : names) {
    CConfigNode* found = m_parent->FindNodeReverse(dependency, this);
    if (!found) return;
    // A name may belong to another kind of node; this check also makes the cast below valid.
    if (found->GetNodeType() != TEST) continue;
    auto* test = static_cast<CTestNode*>(found);
    test->SetCheckState(SELECTED);
    test->SelectDependencies();
    test->SetChecksAbove();
  }
}

void CTestNode::WriteXml(XmlElement& parent) const {
  XmlElement element{"test", {}, {}};
  element.Add("dependencies", m_dependencies);
  element.Add("description", m_description);
  element.Add("libname", m_libraryName);
  // A test that runs once is written without the attribute.
  if (m_loopCount > 1) element.Add("loop", std::to_string(m_loopCount));
  element.Add("parameters", m_parameters);
  element.Add("select", m_checkState == SELECTED ? "true" : "false");
  element.Add("testname", m_name);
  parent.children.push_back(std::move(element));
}
