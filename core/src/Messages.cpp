// Delivery of log messages and dialogs to the test manager's callbacks.
#include <mutex>

#include "Core.h"

namespace {
std::mutex g_callbackMutex;
CoreHCICallback g_logCallback = nullptr;
void* g_logContext = nullptr;
CoreHCIDialogCallback g_dialogCallback = nullptr;
void* g_dialogContext = nullptr;
}  // namespace

CLogResultMsg* CoreCreateLoggerMsg(CLogMsg::ELevel level, const std::string& text) {
  return CLogMsgFactory::instance()->createLoggerMsg(level, text);
}

CLogReqMsg* CoreCreateReqMsg(CLogMsg::EReqType type, const std::string& reqText,
                             CLogMsg::EReqStatus status) {
  return CLogMsgFactory::instance()->createReqMsg(type, reqText, status);
}

std::string getReqMsgText(CLogMsg::EReqType type, const std::string& reqText,
                          CLogMsg::EReqStatus status) {
  // A local message is built just to format the text; it is not passed to CoreSendMsg().
  CLogReqMsg message(type, reqText, status);
  return message.getMsgText();
}

// Takes over the message: a registered callback receives it, and without one it is deleted here.
// The caller must not use it afterwards.
void CoreSendMsg(CLogMsg* message) {
  CoreHCICallback callback;
  void* context;
  {
    // Function and context are copied together, so a concurrent CoreSetHCICallback() cannot pair
    // an old function with a new context.
    std::lock_guard<std::mutex> lock(g_callbackMutex);
    callback = g_logCallback;
    context = g_logContext;
  }
  // The callback runs outside the lock: it may itself log, and it runs on whichever thread ended
  // the line.
  if (callback)
    callback(message, context);
  else
    delete message;
}

// A thread that has already copied the old pair may still call it after this returns, so the old
// context must not be freed right away. A null callback makes CoreSendMsg() delete messages.
void CoreSetHCICallback(CoreHCICallback callback, void* context) {
  std::lock_guard<std::mutex> lock(g_callbackMutex);
  g_logCallback = callback;
  g_logContext = context;
}

void CoreSetHCIDialogCallback(CoreHCIDialogCallback callback, void* context) {
  std::lock_guard<std::mutex> lock(g_callbackMutex);
  g_dialogCallback = callback;
  g_dialogContext = context;
}

void CoreShowDialog(const char* caption, const char* text) {
  CoreHCIDialogCallback callback;
  void* context;
  {
    std::lock_guard<std::mutex> lock(g_callbackMutex);
    callback = g_dialogCallback;
    context = g_dialogContext;
  }
  // Without a callback the dialog is skipped silently; null strings arrive as empty ones.
  if (callback) callback(caption ? caption : "", text ? text : "", context);
}
