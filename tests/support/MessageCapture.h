#pragma once
// Stands in for the test manager's log callback: keeps every message Core delivers, from any
// thread, for as long as the object lives.
#include <cstdint>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

#include "CLogMsg.h"
#include "VerdictBasis.h"

class MessageCapture {
 public:
  struct Line {
    CLogMsg::ELevel level;
    std::string text;
    bool operator==(const Line& other) const { return level == other.level && text == other.text; }
  };
  struct Verdict {
    CLogMsg::EReqType type;
    std::string requirement;
    CLogMsg::EReqStatus status;
    // What the verdict rests on; verdicts compare without it.
    VerdictBasis basis = VerdictBasis();
    bool operator==(const Verdict& other) const {
      return type == other.type && requirement == other.requirement && status == other.status;
    }
  };
  struct Messages {
    std::vector<Line> lines;
    std::vector<Verdict> verdicts;
  };

  // Registers itself as Core's log callback; the destructor unregisters it.
  MessageCapture();
  ~MessageCapture();
  MessageCapture(const MessageCapture&) = delete;
  MessageCapture& operator=(const MessageCapture&) = delete;

  std::vector<Line> lines();
  std::vector<Verdict> verdicts();
  std::vector<int32_t> sequenceNumbers();
  void clear();
  // What arrived so far, emptied in the same step: nothing that arrives meanwhile is lost.
  Messages take();

 private:
  static void receive(CLogMsg* message, void* context);
  static Messages split(const std::vector<std::unique_ptr<CLogMsg>>& messages);

  std::mutex m_mutex;
  std::vector<std::unique_ptr<CLogMsg>> m_messages;
};

std::ostream& operator<<(std::ostream& out, const MessageCapture::Line& line);
std::ostream& operator<<(std::ostream& out, const MessageCapture::Verdict& verdict);
