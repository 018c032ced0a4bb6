/*
 * Provides one process-wide factory, made at the first call, whose create methods return raw
 * pointers to messages allocated with new, for the receiver to dispose of.
 */
#include "CLogMsgFactory.h"

CLogMsgFactory* CLogMsgFactory::instance() {
  static CLogMsgFactory* const factory = new CLogMsgFactory();
  return factory;
}

CLogMsgFactory::~CLogMsgFactory() = default;

CLogResultMsg* CLogMsgFactory::createLoggerMsg(CLogMsg::ELevel level, const std::string& text) {
  return new CLogResultMsg(level, text);
}

CLogReqMsg* CLogMsgFactory::createReqMsg(CLogMsg::EReqType type, const std::string& reqText,
                                         CLogMsg::EReqStatus status) {
  return new CLogReqMsg(type, reqText, status);
}
