#pragma once
#include "CLogMsg.h"
#include "VerdictBasis.h"

// A requirement verdict; its level is always REQ.
class CLogReqMsg : public CLogMsg {
 public:
  CLogReqMsg(EReqType type, const std::string& reqText, EReqStatus status);
  std::string getMsgText() const override;

  EReqType m_reqType;
  std::string m_reqText;  // one id, or a list as the test wrote it
  EReqStatus m_reqStatus;
  // The calls the verdict rests on; not part of the text the operator reads.
  VerdictBasis m_basis;
};
