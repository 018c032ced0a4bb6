#pragma once
#include "CLogReqMsg.h"
#include "CLogResultMsg.h"

// Makes the two kinds of message; the caller owns what it returns.
class CLogMsgFactory {
 public:
  static CLogMsgFactory* instance();
  virtual ~CLogMsgFactory();

  CLogResultMsg* createLoggerMsg(CLogMsg::ELevel level, const std::string& text);
  CLogReqMsg* createReqMsg(CLogMsg::EReqType type, const std::string& reqText,
                           CLogMsg::EReqStatus status);

 private:
  CLogMsgFactory() = default;
};
