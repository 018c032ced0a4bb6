#pragma once
#include "CLogMsg.h"

// One complete line of a CResultsString, without its line feed.
class CLogResultMsg : public CLogMsg {
 public:
  CLogResultMsg(ELevel level, const std::string& text);
  std::string getMsgText() const override;

  std::string m_text;
};
