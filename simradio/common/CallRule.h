#pragma once
// What the radio does to a client's calls of one operation, set by a control line:
//   rule INTERFACE OPERATION WHICH raise EXCEPTION COMPLETED_NO|COMPLETED_YES
//   rule INTERFACE OPERATION WHICH hold MS
//   answer INTERFACE OPERATION WHICH CHANGE
// INTERFACE is an IDL interface by its scoped name ("CF::FileSystem"); a servant of an interface
// derived from it matches too. OPERATION is the operation as the ORB names it on the wire: an
// attribute is read as "_get_<name>" and written as "_set_<name>". WHICH is "first", "every", or a
// number: the n-th matching call from the rule's setting on.
// COMPLETED_NO raises before the operation runs; COMPLETED_YES lets it run and raises in place of
// its answer. "hold" lets the operation run and gives its answer MS milliseconds late. An answer
// line changes the answer (common/AnswerChange.h); its operation must be one of the radio's
// interfaces' (common/OperationTypes.h).
#include <optional>
#include <string>
#include <vector>

#include "common/AnswerChange.h"

namespace simradio {

struct CallRule {
  enum class Action { Raise, Hold, Answer };

  std::string interface;
  std::string operation;
  bool every = false;
  unsigned long nth = 1;  // unless every
  Action action = Action::Raise;
  std::string exception;   // a CORBA system exception's name, for Raise
  bool completed = false;  // COMPLETED_YES: the operation ran
  unsigned long holdMs = 0;
  AnswerChange answer;  // for Answer

  // The rule the words after "rule" give, or nothing with why in `why`.
  static std::optional<CallRule> parse(const std::vector<std::string>& words, std::string& why);
  // The same for the words after "answer".
  static std::optional<CallRule> parseAnswer(const std::vector<std::string>& words,
                                             std::string& why);
  // The words that set it, after "rule" or "answer", blank-separated.
  std::string text() const;
  // Whether the rule acts on the count-th matching call (from 1).
  bool selects(unsigned long count) const { return every || count == nth; }
};

}  // namespace simradio
