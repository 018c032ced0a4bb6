#pragma once
#include "CConfigNode.h"

// A node that holds no others (test, prompt, pause): its checks and statuses only travel up to the
// section that holds it, which rolls them up with its other children.
class CLeafNode : public CConfigNode {
 public:
  void SetChecksAbove() override;
  void SetChecksBelow(int state, bool selectDependencies) override;
  void SetStatus(int status) override;

 protected:
  using CConfigNode::CConfigNode;
};
