/*
 * Formats free text as one line after the common prefix.
 */
#include "CLogResultMsg.h"

CLogResultMsg::CLogResultMsg(ELevel level, const std::string& text)
    : CLogMsg(level), m_text(text) {}

std::string CLogResultMsg::getMsgText() const { return CLogMsg::getMsgText() + m_text + "\n"; }
