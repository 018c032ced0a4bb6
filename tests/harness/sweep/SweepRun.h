#pragma once
// What one run of the sweep gave: the test, the kind of run and its rule, and what the station
// made of it. Workers write one line per run; the sweep reads them back to judge them.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "CLogMsg.h"

struct SweepRun {
  enum class Kind { Plain, Unanswered, Refused, Variation };

  std::size_t test = 0;  // its place in the sweep's list of tests
  Kind kind = Kind::Plain;
  // The ruled call (Unanswered, Refused): the servant's interface and the operation.
  std::string interface;
  std::string operation;
  // "first" or "every" for a rule; the variations' names, joined by "+", for a variation.
  std::string which;
  // The rule's action ("raise TRANSIENT COMPLETED_NO", "hold 2500").
  std::string action;
  // The calls the rule matched.
  unsigned long matched = 0;
  uint32_t status = 0;
  // The last primary verdict of each requirement.
  std::map<std::string, CLogMsg::EReqStatus> verdicts;
  // The requirements a secondary verdict FAILED: a judgement of the radio's answer as much as a
  // primary one.
  std::set<std::string> secondaryFailed;
  // A WRN or ERR line.
  bool warned = false;
  // A line that reports a call as unanswered.
  bool saidUnanswered = false;
  // An (interface, operation) the test called, and how many of its calls a rule on it matches:
  // those on the servants of interfaces derived from it too.
  struct Call {
    std::string interface;
    std::string operation;
    unsigned long count = 1;
    bool operator==(const Call& other) const {
      return interface == other.interface && operation == other.operation && count == other.count;
    }
  };
  // Plain: the pairs the test called, in the order of their first calls.
  std::vector<Call> calls;
  double seconds = 0;
  // Why the run could not be made (the radio would not start); empty when it was.
  std::string error;

  // One line, tab-separated, without a newline; fromLine reads it back.
  std::string line() const;
  static SweepRun fromLine(const std::string& line);

  static const char* kindName(Kind kind);
  // "REQ:P REQ:U ...", in the requirements' order.
  static std::string verdictText(const std::map<std::string, CLogMsg::EReqStatus>& verdicts);
};
