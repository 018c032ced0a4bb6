/*
 * Parses the description of a change to how a served call is answered, and carries that change out
 * on a call. parse refuses a change that cannot suit the operation, text() writes it back in the
 * words parse accepts, and carryOut chooses by kind what runs and on which object. Where a change
 * does not apply at the time of the call, the call runs as usual. Code here marks a call as acted
 * on when its outcome may differ, while old answers, repeats and changed values are left to their
 * own classes.
 */
#include "common/AnswerChange.h"

#include <string>

#include "common/CarriedOutTwice.h"
#include "common/OldAnswers.h"
#include "common/ServedCall.h"
#include "common/ServedObjects.h"

namespace simradio {

namespace {

using Kind = AnswerChange::Kind;

struct KindWord {
  Kind kind;
  const char* word;
};

// parse and text() both go by this table: a kind without a row could not be parsed and would be
// written as "?".
constexpr KindWord kKinds[] = {
    {Kind::AnotherObject, "another-object"},
    {Kind::OldAnswer, "old-answer"},
    {Kind::NotCarriedOut, "not-carried-out"},
    {Kind::Twice, "twice"},
    {Kind::Value, "value"},
};

// Reads that change nothing on the object asked: an attribute's, a log's get_ operations, and the
// looks at a file system, a file's size and a resource's properties.
bool isRead(const ServedCall& call) {
  // rfind with position 0 looks at the very start alone, so it is a prefix test.
  const std::string operation = call.operation();
  if (operation.rfind("_get_", 0) == 0 || operation.rfind("get_", 0) == 0) return true;
  for (const char* read : {"sizeOf", "exists", "list", "getMounts", "query"})
    if (operation == read) return true;
  return false;
}

}  // namespace

// why is set when nothing is returned, and left as it was on success.
std::optional<AnswerChange> AnswerChange::parse(const std::vector<std::string>& words,
                                                const OperationType& type, std::string& why) {
  AnswerChange change;
  const KindWord* kind = nullptr;
  for (const KindWord& k : kKinds)
    if (!words.empty() && words[0] == k.word) kind = &k;
  if (kind == nullptr) {
    why = "a change is another-object, old-answer, not-carried-out, twice or value CHANGE";
    return std::nullopt;
  }
  change.kind = kind->kind;
  // The count is settled before words[1] is read below: value needs two words, the others exactly
  // one.
  if (words.size() != (change.kind == Kind::Value ? 2u : 1u)) {
    why = change.kind == Kind::Value ? "value takes one CHANGE: " + ChangedValue::words()
                                     : std::string(kind->word) + " takes nothing after it";
    return std::nullopt;
  }
  // A change that could have no effect on this operation is refused now, rather than silently
  // doing nothing at each call.
  switch (change.kind) {
    case Kind::OldAnswer:
      if (type.results.empty()) {
        why = std::string(type.name) + " has no result to answer as before";
        return std::nullopt;
      }
      break;
    case Kind::NotCarriedOut:
      if (!type.results.empty()) {
        why = std::string(type.name) + " has a result: not-carried-out is for one without";
        return std::nullopt;
      }
      break;
    case Kind::Value:
      if (!ChangedValue::fromWord(words[1], change.value)) {
        why = "a value CHANGE is one of " + ChangedValue::words() + ", not " + words[1];
        return std::nullopt;
      }
      if (!ChangedValue::mayApply(change.value, type)) {
        why = std::string(type.name) + "'s answer holds no value " + words[1] + " acts on";
        return std::nullopt;
      }
      break;
    default:
      break;
  }
  return change;
}

std::string AnswerChange::text() const {
  for (const KindWord& k : kKinds)
    if (k.kind == kind)
      return kind == Kind::Value ? std::string(k.word) + " " + ChangedValue::word(value) : k.word;
  return "?";
}

void AnswerChange::carryOut(ServedCall& call) const {
  switch (kind) {
    case Kind::AnotherObject: {
      const ServedObjects::Held other = ServedObjects::another(call.servant());
      // With no other object to turn to, the call runs normally and is not marked.
      if (!other) return call.run();
      if (isRead(call)) {
        // A read changes nothing: the called object is asked too, and another's answer that is the
        // same as its own is no change at all.
        // Two refusals of one type are one answer too: what a refusal's message says is free.
        bool ownAnswered = false;
        // Stays empty when the object answers or fails with something other than a user exception,
        // so it then equals no refusal by the other object.
        std::string ownRefusal;
        MarshalledValues own;
        try {
          call.run();
          // Has to be taken before runOn, after which call.results() is compared with it as the
          // other object's answer.
          own = call.results();
          ownAnswered = true;
        } catch (const CORBA::UserException& raised) {
          ownRefusal = raised._rep_id();
        } catch (...) {
        }
        try {
          call.runOn(other.get());
        } catch (const CORBA::UserException& raised) {
          if (ownRefusal != raised._rep_id()) call.markActed();
          throw;
        } catch (...) {
          call.markActed();
          throw;
        }
        // If the called object says 5 and the other says 5 too, nothing is marked; 5 against 6, or
        // an answer where the called object failed, is.
        if (!ownAnswered || call.results() != own) call.markActed();
        return;
      }
      // An operation that may change something runs on the other object alone. Running it on the
      // called one as well, as for reads, would carry it out there after all.
      call.markActed();
      return call.runOn(other.get());
    }
    case Kind::OldAnswer:
      return OldAnswers::carryOut(call);
    case Kind::NotCarriedOut:
      // Tested again at the call, since leaving out an operation with results would give the
      // caller none; such a call, or one of unknown type, runs as usual.
      if (call.type() == nullptr || !call.type()->results.empty()) return call.run();
      // Returning without run() lets the caller see a normal completion although nothing was done.
      call.markActed();
      return;
    case Kind::Twice:
      return CarriedOutTwice::carryOut(call);
    case Kind::Value:
      if (call.type() == nullptr) return call.run();
      return ChangedValue(value).carryOut(call);
  }
}

}  // namespace simradio
