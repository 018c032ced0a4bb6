#pragma once
#include "CLeafNode.h"

// A pause: a Run stops here until the operator continues.
class CPauseNode : public CLeafNode {
 public:
  CPauseNode();

  void ConnectNode(CConfigNode* node, CConfigNode* before) override;
  CConfigNode* GetNextRunNode() override;
  CConfigNode* FindNode(const std::string& name) override;
  CConfigNode* FindNodeReverse(const std::string& name, CConfigNode* from) override;
  void WriteXml(XmlElement& parent) const override;
};
