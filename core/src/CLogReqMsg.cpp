/*
 * Formats a requirement's verdict as one line: the common prefix, type, requirement text and
 * status.
 */
#include "CLogReqMsg.h"

CLogReqMsg::CLogReqMsg(EReqType type, const std::string& reqText, EReqStatus status)
    : CLogMsg(REQ), m_reqType(type), m_reqText(reqText), m_reqStatus(status) {}

std::string CLogReqMsg::getMsgText() const {
  return CLogMsg::getMsgText() + reqTypeName(m_reqType) + ": " + m_reqText + " " +
         reqStatusName(m_reqStatus) + "\n";
}
