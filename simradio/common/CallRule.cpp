/*
 * Turns the words of a control line into a CallRule, and a rule back into words. Both parsers
 * share parseCalls() for the first three words and then read the action: parse() takes raise or
 * hold, while parseAnswer() looks the operation up and leaves the change to AnswerChange::parse. A
 * refused line gives no rule and puts the reason in `why`.
 */
#include "common/CallRule.h"

#include <cctype>

#include "common/OperationTypes.h"
#include "common/SystemExceptions.h"

namespace simradio {

namespace {

// At most nine digits, so that std::stoul on an accepted word cannot overflow even a 32-bit
// unsigned long: 999999999 still fits.
bool isCount(const std::string& word) {
  if (word.empty() || word.size() > 9 || word == "0") return false;
  for (const char c : word)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// INTERFACE OPERATION WHICH, the words every line begins with.
bool parseCalls(const std::vector<std::string>& words, CallRule& rule, std::string& why) {
  // Reads three words without checking that they are there: both callers test the size first. On
  // failure the rule is left half filled, and they drop it.
  rule.interface = words[0];
  rule.operation = words[1];
  if (words[2] == "every") {
    rule.every = true;
  } else if (words[2] == "first") {
    rule.nth = 1;
  } else if (isCount(words[2])) {
    rule.nth = std::stoul(words[2]);
  } else {
    why = "which calls: first, every or a number, not " + words[2];
    return false;
  }
  return true;
}

}  // namespace

std::optional<CallRule> CallRule::parse(const std::vector<std::string>& words, std::string& why) {
  if (words.size() < 5) {
    why = "a rule is INTERFACE OPERATION WHICH ACTION";
    return std::nullopt;
  }
  CallRule rule;
  if (!parseCalls(words, rule, why)) return std::nullopt;
  if (words[3] == "raise" && words.size() == 6) {
    rule.action = Action::Raise;
    rule.exception = words[4];
    if (!SystemExceptions::isKnown(rule.exception)) {
      why = "unknown system exception " + rule.exception;
      return std::nullopt;
    }
    if (words[5] != "COMPLETED_NO" && words[5] != "COMPLETED_YES") {
      why = "completion: COMPLETED_NO or COMPLETED_YES, not " + words[5];
      return std::nullopt;
    }
    rule.completed = words[5] == "COMPLETED_YES";
    return rule;
  }
  if (words[3] == "hold" && words.size() == 5 && isCount(words[4])) {
    rule.action = Action::Hold;
    rule.holdMs = std::stoul(words[4]);
    return rule;
  }
  // Also reached by a known action with the wrong number of words, such as raise without its
  // completion, and by a hold whose time isCount() refuses.
  why = "an action is raise EXCEPTION COMPLETED_NO|COMPLETED_YES or hold MS";
  return std::nullopt;
}

std::optional<CallRule> CallRule::parseAnswer(const std::vector<std::string>& words,
                                              std::string& why) {
  if (words.size() < 4) {
    why = "an answer change is INTERFACE OPERATION WHICH CHANGE";
    return std::nullopt;
  }
  CallRule rule;
  if (!parseCalls(words, rule, why)) return std::nullopt;
  // The types are needed to judge the change, so an unknown operation is refused here; parse()
  // makes no such check.
  const OperationType* type = OperationTypes::find(rule.interface, rule.operation);
  if (type == nullptr) {
    why = "no operation " + rule.operation + " of an interface " + rule.interface +
          " the radio serves";
    return std::nullopt;
  }
  const std::optional<AnswerChange> change =
      AnswerChange::parse(std::vector<std::string>(words.begin() + 3, words.end()), *type, why);
  if (!change) return std::nullopt;
  rule.action = Action::Answer;
  rule.answer = *change;
  return rule;
}

std::string CallRule::text() const {
  // A rule set with the number 1 reads back as "first", which parseCalls() turns into the same
  // nth.
  std::string out = interface + " " + operation + " " +
                    (every ? std::string("every") : nth == 1 ? std::string("first")
                                                             : std::to_string(nth));
  if (action == Action::Raise)
    return out + " raise " + exception + (completed ? " COMPLETED_YES" : " COMPLETED_NO");
  if (action == Action::Answer) return out + " " + answer.text();
  return out + " hold " + std::to_string(holdMs);
}

}  // namespace simradio
