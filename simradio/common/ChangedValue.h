#pragma once
// The answer change "value CHANGE" (common/AnswerChange.h): the operation runs, and the first
// value of CHANGE's kind in its answer (its results in order, or the members of the user exception
// it raised), met depth first through members, entries and what an any holds, is changed:
//   drop-entry          a sequence loses its last entry
//   repeat-entry        a sequence's first entry is added again at its end
//   add-other-entry     a sequence gets an entry of the same sequence of another object's answer
//                       that it does not hold
//   plus-one, minus-one a number (an integer, an octet, a float or a double) one more, one less
//   next-member         an enumeration's next member (the last's is the first)
//   negated             a boolean the other way
//   other-string        a string takes the value of the string at the same place of another
//                       object's answer, where the two differ
//   other-reference     an object reference takes that of another object's answer, likewise
//   nil                 an object reference is nil
//   exception-other-id  in a user exception, a member `id` (a property's, a name component's)
//                       names another id: the id with "_other" after it
//   neighbour-string    an attribute's string takes the value of the string at the same place of
//                       the same attribute's answer of a neighbour, where the two differ: the
//                       object nearest the called one that answers an attribute of that name, of
//                       any interface (a fellow device's label, a device manager's identifier)
//   neighbour-entry     in a sequence of object references or strings, an entry takes the value
//                       of the next, where the two differ: one entry of the list twice, another
//                       gone
// Another object's answer comes from another object of the called object's most derived interface
// (common/ServedObjects.h), which carries the same call out first; a neighbour's, from the objects
// nearest the called one, read after it, until one differs. A change that finds nothing to
// act on leaves the answer as the operation gave it.
#include <string>

#include "common/AnswerValues.h"
#include "common/OperationTypes.h"

namespace simradio {

class ServedCall;

class ChangedValue {
 public:
  enum class Change {
    DropEntry,
    RepeatEntry,
    AddOtherEntry,
    PlusOne,
    MinusOne,
    NextMember,
    Negated,
    OtherString,
    OtherReference,
    Nil,
    ExceptionOtherId,
    NeighbourString,
    NeighbourEntry,
  };

  // The change's word, and back; false for a word that names none.
  static const char* word(Change change);
  static bool fromWord(const std::string& word, Change& change);
  // Every change's word, comma-separated.
  static std::string words();
  // Whether the operation's answer, by its types, can hold a value the change acts on (an any can
  // hold every kind).
  static bool mayApply(Change change, const OperationType& type);

  explicit ChangedValue(Change change) : change_(change) {}
  // Carries the call out with its answer changed, marking it acted when the change found its value.
  void carryOut(ServedCall& call) const;
  // Changes the first value of the change's kind in `ours`; `theirs`, another object's answer, is
  // needed by the changes that take from one. False when nothing was changed.
  bool apply(AnswerValues& ours, const AnswerValues* theirs) const;

  bool needsAnotherAnswer() const {
    return change_ == Change::AddOtherEntry || change_ == Change::OtherString ||
           change_ == Change::OtherReference || change_ == Change::NeighbourString;
  }

 private:
  // neighbour-string's carrying out: the call runs, then its neighbours answer the same read.
  void carryOutFromNeighbour(ServedCall& call) const;

  Change change_;
};

}  // namespace simradio
