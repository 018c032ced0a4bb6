#pragma once
// What one run of the sweep gave: the test, the kind of run and its rule, and what the station
// made of it: its verdicts with the calls each rests on, its status and warnings, and the calls the
// rule acted on by the radio's record. Workers write one line per run; the sweep reads them back to
// judge them.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "CLogMsg.h"
#include "VerdictBasis.h"

struct SweepRun {
  enum class Kind { Plain, Unanswered, Refused, Variation, Answer };

  std::size_t test = 0;  // its place in the sweep's list of tests
  Kind kind = Kind::Plain;
  // The ruled call (Unanswered, Refused): the pair's interface, as a rule names it, and the
  // operation.
  std::string interface;
  std::string operation;
  // "first" or "every" for a rule (for an answer change, the number of the call it selects among
  // those the radio counts for it); the variations' names, joined by "+", for a variation.
  std::string which;
  // The rule's action ("raise TRANSIENT COMPLETED_NO", "hold 2500", "disallowed-value"), or the
  // answer change's words ("another-object", "value drop-entry").
  std::string action;
  // Answer: the call of the plain run the change is aimed at, as a verdict's basis names it.
  RadioCall aimed;
  // The calls the rule acted on, as the radio's record marks them.
  unsigned long matched = 0;
  // The calls an answer change selected and found nothing to act on (`rule-N-not-acted`): it is
  // not met where it met its call, which a run made again would not change.
  unsigned long notActed = 0;
  uint32_t status = 0;
  // The last primary verdict of each requirement (UNTESTED for one the test gave none).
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

  // A verdict the test gave, primary or secondary, with what it rests on. The UNTESTED verdicts
  // Core adds at the end of a run for the requirements that got none are not among them.
  struct Given {
    std::string requirement;
    bool primary = true;
    CLogMsg::EReqStatus status = CLogMsg::UNTESTED;
    VerdictBasis basis;
  };
  std::vector<Given> given;
  // The calls the rule acted on, each as the station names a call: the record's interface (the
  // servant's most derived), the operation, and which call of the pair in the run's record it was.
  std::vector<RadioCall> ruled;
  // The objects those calls were made on, as the record names them (the object id in hex).
  std::vector<std::string> ruledObjects;
  // Plain: every call of the record in order, each as its pair's place in `calls`.
  std::vector<std::size_t> order;
  // The texts of the WRN and ERR lines.
  std::vector<std::string> warnings;
  // The run broke a rule; made again on a radio reset and prepared anew, it held.
  bool intermittent = false;
  // The radio refused the rule for this operation, and why (a disallowed value for an operation
  // that answers none): no run was made.
  std::string notApplicable;

  // The calls the test's primary verdicts on the requirement rest on.
  VerdictBasis basisOf(const std::string& requirement) const;

  // One line, tab-separated, without a newline; fromLine reads it back.
  std::string line() const;
  static SweepRun fromLine(const std::string& line);

  static const char* kindName(Kind kind);
  static char letter(CLogMsg::EReqStatus status);
  // "REQ:P REQ:U ...", in the requirements' order.
  static std::string verdictText(const std::map<std::string, CLogMsg::EReqStatus>& verdicts);
};
