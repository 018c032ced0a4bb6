/*
 * Carries out one chosen kind of alteration on the answer of a served call. Control enters at
 * `carryOut`, which runs the operation, gathers its results or user exception as `AnswerValues`,
 * lets `apply` alter one value, and hands the altered answer back to the call. `apply` opens each
 * value as a DynAny tree and walks it with a small function for the change, which answers true
 * once it has acted, and that ends the walk. Changes that borrow from another object need that
 * object's answer first, and the two trees are then walked in step. `mayApply` judges by types
 * alone, before there is an answer to look at.
 */
#include "common/ChangedValue.h"
#include "common/Unaliased.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include <omniORB4/dynAny.h>

#include "common/CallInterceptor.h"
#include "common/ServedCall.h"
#include "common/ServedObjects.h"

namespace simradio {

namespace {

namespace DA = DynamicAny;

using Change = ChangedValue::Change;

// One row ties a change to its spelling; `word`, `fromWord`, `words` all read the same table, so
// the two directions can't drift apart.
struct Word {
  Change change;
  const char* word;
};

// A change without a row here has no spelling: `word` gives "?" for it and `fromWord` can't
// produce it. The order of the rows is the order in which `words` lists them.
constexpr Word kWords[] = {
    {Change::DropEntry, "drop-entry"},
    {Change::RepeatEntry, "repeat-entry"},
    {Change::AddOtherEntry, "add-other-entry"},
    {Change::PlusOne, "plus-one"},
    {Change::MinusOne, "minus-one"},
    {Change::NextMember, "next-member"},
    {Change::Negated, "negated"},
    {Change::OtherString, "other-string"},
    {Change::OtherReference, "other-reference"},
    {Change::Nil, "nil"},
    {Change::ExceptionOtherId, "exception-other-id"},
    {Change::NeighbourString, "neighbour-string"},
    {Change::NeighbourEntry, "neighbour-entry"},
};

// The neighbours a read asks, nearest first, before neighbour-string gives up: enough to pass
// over those that answer the same string.
constexpr std::size_t kNeighbours = 8;

// The kind with typedefs stripped. Without this a typedef of a string would show as tk_alias, and
// the comparisons below against tk_string, tk_sequence and so on would miss it.
CORBA::TCKind kindOf(DA::DynAny_ptr node) {
  CORBA::TypeCode_var type = node->type();
  CORBA::TypeCode_var t = unaliased(type);
  return t->kind();
}

// The kinds listed here must match the cases of `stepNumber`: `mayHold` promises a change by this
// list and `stepNumber` performs it. Booleans, characters and enumerations are left out, so
// plus-one and minus-one pass over them.
bool isNumber(CORBA::TCKind kind) {
  switch (kind) {
    case CORBA::tk_short:
    case CORBA::tk_ushort:
    case CORBA::tk_long:
    case CORBA::tk_ulong:
    case CORBA::tk_longlong:
    case CORBA::tk_ulonglong:
    case CORBA::tk_octet:
    case CORBA::tk_float:
    case CORBA::tk_double:
      return true;
    default:
      return false;
  }
}

bool hasMembers(CORBA::TCKind kind) {
  return kind == CORBA::tk_struct || kind == CORBA::tk_except || kind == CORBA::tk_union;
}

// An any is not among these, though it too holds a value: what it holds is reached through
// `get_dyn_any` and must be put back afterwards, so both walks treat it before they ask this.
bool holdsOthers(CORBA::TCKind kind) {
  return hasMembers(kind) || kind == CORBA::tk_sequence || kind == CORBA::tk_array;
}

// A sequence whose entries are object references or strings: a list of identities.
bool isIdentityList(CORBA::TypeCode_ptr type) {
  CORBA::TypeCode_var t = unaliased(type);
  if (t->kind() != CORBA::tk_sequence) return false;
  CORBA::TypeCode_var content = t->content_type();
  CORBA::TypeCode_var c = unaliased(content);
  return c->kind() == CORBA::tk_objref || c->kind() == CORBA::tk_string;
}

// Whether a value of the type can hold one the change acts on. Recursive types are followed a
// few levels deep: deeper, they hold nothing new.
bool mayHold(CORBA::TypeCode_ptr type, Change change, int depth = 0) {
  // The depth grows by one for each member or entry type entered, so the outermost type is 0 and a
  // type at depth 9 is refused. This is what ends the descent into a type that contains itself.
  if (depth > 8) return false;
  CORBA::TypeCode_var t = unaliased(type);
  const CORBA::TCKind kind = t->kind();
  // What an any will hold is unknown until there is an answer, so it counts as a possible holder
  // for every change, and `apply` finds out later.
  if (kind == CORBA::tk_any) return true;
  // A case that matches answers at once; one that doesn't breaks out to the descent below. For
  // plus-one on a sequence of structs with a long member, the sequence and the struct both break,
  // and the long answers true.
  switch (change) {
    case Change::DropEntry:
    case Change::RepeatEntry:
    case Change::AddOtherEntry:
      if (kind == CORBA::tk_sequence) return true;
      break;
    case Change::PlusOne:
    case Change::MinusOne:
      if (isNumber(kind)) return true;
      break;
    case Change::NextMember:
      if (kind == CORBA::tk_enum) return true;
      break;
    case Change::Negated:
      if (kind == CORBA::tk_boolean) return true;
      break;
    case Change::OtherString:
    case Change::NeighbourString:
      if (kind == CORBA::tk_string) return true;
      break;
    case Change::NeighbourEntry:
      if (isIdentityList(t)) return true;
      break;
    case Change::OtherReference:
    case Change::Nil:
      if (kind == CORBA::tk_objref) return true;
      break;
    case Change::ExceptionOtherId:
      // The test is on the holder and not on the string, since the member's name is known only to
      // the struct or exception around it. It mirrors `otherId`: the name is exactly "id" and the
      // type, typedefs stripped, is a string.
      if (kind == CORBA::tk_struct || kind == CORBA::tk_except)
        for (CORBA::ULong i = 0; i < t->member_count(); ++i) {
          CORBA::TypeCode_var member = t->member_type(i);
          CORBA::TypeCode_var m = unaliased(member);
          if (std::strcmp(t->member_name(i), "id") == 0 && m->kind() == CORBA::tk_string)
            return true;
        }
      break;
  }
  if (hasMembers(kind)) {
    for (CORBA::ULong i = 0; i < t->member_count(); ++i) {
      CORBA::TypeCode_var member = t->member_type(i);
      if (mayHold(member, change, depth + 1)) return true;
    }
    return false;
  }
  if (kind == CORBA::tk_sequence || kind == CORBA::tk_array) {
    CORBA::TypeCode_var content = t->content_type();
    return mayHold(content, change, depth + 1);
  }
  return false;
}

// The result is borrowed: the static keeps the reference for the life of the process, and callers
// must not release it. The initialiser runs once, even when several threads make the first call
// together.
DA::DynAnyFactory_ptr factory() {
  static DA::DynAnyFactory_var made = [] {
    int argc = 0;
    // The radio's own ORB: ORB_init hands back the one already made.
    CORBA::ORB_var orb = CORBA::ORB_init(argc, nullptr);
    CORBA::Object_var object = orb->resolve_initial_references("DynAnyFactory");
    return DA::DynAnyFactory::_narrow(object);
  }();
  return made.in();
}

using At = std::function<bool(DA::DynAny_ptr)>;
using AtBoth = std::function<bool(DA::DynAny_ptr ours, DA::DynAny_ptr theirs)>;

// Offers `at` every value of `node`, the node itself first, depth first through members, entries
// and what an any holds, until `at` answers that it changed one. An any's value is changed in a
// copy: it is put back into the any.
bool walk(DA::DynAny_ptr node, const At& at) {
  // The node is offered before its parts, so an outer value wins over an inner one. For drop-entry
  // on [[1, 2], [3]] the outer sequence loses [3]; the inner ones are reached only if the outer
  // declines.
  if (at(node)) return true;
  const CORBA::TCKind kind = kindOf(node);
  if (kind == CORBA::tk_any) {
    DA::DynAny_var held = node->get_dyn_any();
    if (!walk(held, at)) return false;
    CORBA::Any_var changed = held->to_any();
    node->insert_any(changed.in());
    return true;
  }
  if (!holdsOthers(kind)) return false;
  const CORBA::ULong count = node->component_count();
  for (CORBA::ULong i = 0; i < count; ++i) {
    // `current_component` gives the part at the position set by `seek`, and that part belongs to
    // the node: a change made in it shows in the node without being put back, unlike the value of
    // an any.
    node->seek(static_cast<CORBA::Long>(i));
    DA::DynAny_var component = node->current_component();
    if (walk(component, at)) return true;
  }
  return false;
}

// The same over two answers' values side by side, as far as their types agree: the values at the
// same place in both.
bool walkBoth(DA::DynAny_ptr ours, DA::DynAny_ptr theirs, const AtBoth& at) {
  CORBA::TypeCode_var ourType = ours->type();
  CORBA::TypeCode_var theirType = theirs->type();
  // Checked again at each level, because two anys of equal type may hold different things. If ours
  // holds a string and theirs a long, the pair is passed over and the walk goes on with the next
  // one. It also lets `at` treat `theirs` as the same kind as `ours`.
  if (!ourType->equivalent(theirType)) return false;
  if (at(ours, theirs)) return true;
  const CORBA::TCKind kind = kindOf(ours);
  if (kind == CORBA::tk_any) {
    DA::DynAny_var ourHeld = ours->get_dyn_any();
    DA::DynAny_var theirHeld = theirs->get_dyn_any();
    if (!walkBoth(ourHeld, theirHeld, at)) return false;
    CORBA::Any_var changed = ourHeld->to_any();
    ours->insert_any(changed.in());
    return true;
  }
  if (!holdsOthers(kind)) return false;
  // Sequences may differ in length: with three entries in ours and two in theirs, only places 0
  // and 1 are compared, and neither side is sought past its end.
  const CORBA::ULong count = std::min(ours->component_count(), theirs->component_count());
  for (CORBA::ULong i = 0; i < count; ++i) {
    ours->seek(static_cast<CORBA::Long>(i));
    theirs->seek(static_cast<CORBA::Long>(i));
    DA::DynAny_var ourComponent = ours->current_component();
    DA::DynAny_var theirComponent = theirs->current_component();
    if (walkBoth(ourComponent, theirComponent, at)) return true;
  }
  return false;
}

// A value as its octets on the wire: two values of one type are the same when these are.
std::string octetsOf(const CORBA::Any& value) {
  // A new stream for each value starts them all at the same alignment, so padding can't make equal
  // values look different.
  cdrMemoryStream stream;
  value.NP_marshalDataOnly(stream);
  return std::string(static_cast<const char*>(stream.bufPtr()), stream.bufSize());
}

// The small integer types are added as int and cast back, so they wrap at their ends: an octet of
// 255 plus one becomes 0, and an unsigned short of 0 minus one becomes 65535. The insert must be
// the one for the node's own type, since DynAny raises TypeMismatch for another.
bool stepNumber(DA::DynAny_ptr node, int step) {
  switch (kindOf(node)) {
    case CORBA::tk_short:
      node->insert_short(static_cast<CORBA::Short>(node->get_short() + step));
      return true;
    case CORBA::tk_ushort:
      node->insert_ushort(static_cast<CORBA::UShort>(node->get_ushort() + step));
      return true;
    case CORBA::tk_long:
      node->insert_long(static_cast<CORBA::Long>(node->get_long() + step));
      return true;
    case CORBA::tk_ulong:
      node->insert_ulong(static_cast<CORBA::ULong>(node->get_ulong() + step));
      return true;
    case CORBA::tk_longlong:
      node->insert_longlong(static_cast<CORBA::LongLong>(node->get_longlong() + step));
      return true;
    case CORBA::tk_ulonglong:
      node->insert_ulonglong(static_cast<CORBA::ULongLong>(node->get_ulonglong() + step));
      return true;
    case CORBA::tk_octet:
      node->insert_octet(static_cast<CORBA::Octet>(node->get_octet() + step));
      return true;
    case CORBA::tk_float:
      node->insert_float(node->get_float() + static_cast<CORBA::Float>(step));
      return true;
    case CORBA::tk_double:
      node->insert_double(node->get_double() + step);
      return true;
    default:
      return false;
  }
}

// An empty sequence has nothing to lose and is declined, so the walk goes on to a later sequence
// in the same answer.
bool dropEntry(DA::DynAny_ptr node) {
  if (kindOf(node) != CORBA::tk_sequence) return false;
  DA::DynSequence_var sequence = DA::DynSequence::_narrow(node);
  const CORBA::ULong length = sequence->get_length();
  if (length == 0) return false;
  sequence->set_length(length - 1);
  return true;
}

// For [a, b] the length becomes 3, the position is set to 2, the old length and so the new last
// place, and the copy of a goes there: [a, b, a]. The copy is taken before the sequence grows, so
// it doesn't depend on the component it came from.
bool repeatEntry(DA::DynAny_ptr node) {
  if (kindOf(node) != CORBA::tk_sequence) return false;
  DA::DynSequence_var sequence = DA::DynSequence::_narrow(node);
  const CORBA::ULong length = sequence->get_length();
  if (length == 0) return false;
  sequence->seek(0);
  DA::DynAny_var first = sequence->current_component();
  DA::DynAny_var repeated = first->copy();
  try {
    sequence->set_length(length + 1);
  } catch (const DA::DynAny::InvalidValue&) {  // a bounded sequence already full
    return false;
  }
  sequence->seek(static_cast<CORBA::Long>(length));
  DA::DynAny_var added = sequence->current_component();
  added->assign(repeated);
  return true;
}

// Takes the first entry of theirs that ours lacks, and only that one: [a, b] beside [b, c, d]
// becomes [a, b, c]. Entries are compared by their octets, since their type can be anything. When
// ours holds all of theirs it declines, and the walk goes on into the entries.
bool addOtherEntry(DA::DynAny_ptr ours, DA::DynAny_ptr theirs) {
  if (kindOf(ours) != CORBA::tk_sequence) return false;
  DA::DynSequence_var ourSequence = DA::DynSequence::_narrow(ours);
  DA::DynSequence_var theirSequence = DA::DynSequence::_narrow(theirs);
  DA::AnySeq_var ourEntries = ourSequence->get_elements();
  DA::AnySeq_var theirEntries = theirSequence->get_elements();
  std::set<std::string> held;
  for (CORBA::ULong i = 0; i < ourEntries->length(); ++i) held.insert(octetsOf(ourEntries[i]));
  for (CORBA::ULong i = 0; i < theirEntries->length(); ++i) {
    if (held.count(octetsOf(theirEntries[i])) != 0) continue;
    const CORBA::ULong length = ourEntries->length();
    ourEntries->length(length + 1);
    ourEntries[length] = theirEntries[i];
    try {
      ourSequence->set_elements(ourEntries.in());
    } catch (const DA::DynAny::InvalidValue&) {  // a bounded sequence already full
      return false;
    }
    return true;
  }
  return false;
}

// The list keeps its length. In [a, a, b, c] the first pair is equal and skipped, the second
// differs, and the result is [a, b, b, c]. Writing the bound as `i + 1 < length` keeps an empty
// list, whose length is unsigned, out of the loop.
bool neighbourEntry(DA::DynAny_ptr node) {
  CORBA::TypeCode_var type = node->type();
  if (!isIdentityList(type)) return false;
  DA::DynSequence_var sequence = DA::DynSequence::_narrow(node);
  DA::AnySeq_var entries = sequence->get_elements();
  for (CORBA::ULong i = 0; i + 1 < entries->length(); ++i) {
    if (octetsOf(entries[i]) == octetsOf(entries[i + 1])) continue;
    entries[i] = entries[i + 1];
    sequence->set_elements(entries.in());
    return true;
  }
  return false;
}

// The remainder brings the last member round to the first: of three members, number 2 becomes (2 +
// 1) % 3 = 0. An enumeration with a single member would come back to itself, so it is declined and
// not reported as changed.
bool nextMember(DA::DynAny_ptr node) {
  if (kindOf(node) != CORBA::tk_enum) return false;
  CORBA::TypeCode_var type = node->type();
  CORBA::TypeCode_var t = unaliased(type);
  const CORBA::ULong members = t->member_count();
  if (members < 2) return false;
  DA::DynEnum_var value = DA::DynEnum::_narrow(node);
  value->set_as_ulong((value->get_as_ulong() + 1) % members);
  return true;
}

// Equal strings are declined, so the walk looks for the first place where the two answers really
// differ and true means the client sees another value.
bool otherString(DA::DynAny_ptr ours, DA::DynAny_ptr theirs) {
  if (kindOf(ours) != CORBA::tk_string) return false;
  CORBA::String_var ourValue = ours->get_string();
  CORBA::String_var theirValue = theirs->get_string();
  if (std::strcmp(ourValue.in(), theirValue.in()) == 0) return false;
  ours->insert_string(theirValue.in());
  return true;
}

bool otherReference(DA::DynAny_ptr ours, DA::DynAny_ptr theirs) {
  if (kindOf(ours) != CORBA::tk_objref) return false;
  CORBA::Object_var ourValue = ours->get_reference();
  CORBA::Object_var theirValue = theirs->get_reference();
  // A nil of theirs is the change "nil", not another object's reference.
  if (CORBA::is_nil(theirValue) ||
      (!CORBA::is_nil(ourValue) && ourValue->_is_equivalent(theirValue)))
    return false;
  ours->insert_reference(theirValue.in());
  return true;
}

// A reference already nil is declined, so the walk goes on to one that can still be made nil.
bool nil(DA::DynAny_ptr node) {
  if (kindOf(node) != CORBA::tk_objref) return false;
  CORBA::Object_var value = node->get_reference();
  if (CORBA::is_nil(value)) return false;
  node->insert_reference(CORBA::Object::_nil());
  return true;
}

// The struct is offered here before its members, and a member `id` that isn't a string is passed
// over. A struct without a fitting member is declined, and the walk then looks inside it. An id of
// "X" becomes "X_other".
bool otherId(DA::DynAny_ptr node) {
  const CORBA::TCKind kind = kindOf(node);
  if (kind != CORBA::tk_struct && kind != CORBA::tk_except) return false;
  DA::DynStruct_var members = DA::DynStruct::_narrow(node);
  for (CORBA::ULong i = 0; i < members->component_count(); ++i) {
    members->seek(static_cast<CORBA::Long>(i));
    CORBA::String_var name = members->current_member_name();
    if (std::strcmp(name.in(), "id") != 0) continue;
    DA::DynAny_var id = members->current_component();
    if (kindOf(id) != CORBA::tk_string) continue;
    CORBA::String_var value = id->get_string();
    id->insert_string((std::string(value.in()) + "_other").c_str());
    return true;
  }
  return false;
}

// The answer a run of the call gives on the servant: its results, or the user exception the
// operation raised. A system exception, or a user exception outside the table, passes on.
AnswerValues answerOf(ServedCall& call, omniServant* servant) {
  // A user exception counts as an answer with values of its own, so it is turned into one here.
  // The call's results are read only after a run that returned normally.
  try {
    call.runOn(servant);
  } catch (const CORBA::UserException& raised) {
    const ExceptionType* type = OperationTypes::exception(raised._rep_id());
    if (type == nullptr) throw;
    return AnswerValues::ofException(raised, *type);
  }
  return AnswerValues::ofResults(call.results(), *call.type());
}

bool isAttributeRead(const char* operation) { return std::strncmp(operation, "_get_", 5) == 0; }

// The answer of another object to the same attribute's read, asked as the radio's own call; none
// when it raised.
std::optional<AnswerValues> readOn(CORBA::Object_ptr other, const OperationType& type) {
  // `type` must have a result, as its first gives the return type; both `mayApply` and the filter
  // in `carryOutFromNeighbour` ask for exactly one. A failure may show up in the request's
  // environment or as a C++ exception, and either way there is no answer.
  try {
    const CallInterceptor::OwnCall own;
    CORBA::Request_var request = other->_request(type.name);
    request->set_return_type(type.results.front());
    request->invoke();
    if (request->env()->exception() != nullptr) return std::nullopt;
    return AnswerValues::ofValues({request->return_value()});
  } catch (const CORBA::Exception&) {
    return std::nullopt;
  }
}

}  // namespace

// The inverse of `fromWord` for each change that has a row in the table.
const char* ChangedValue::word(Change change) {
  for (const Word& w : kWords)
    if (w.change == change) return w.word;
  return "?";
}

// The match is exact, case included, and `change` is left untouched when no row matches.
bool ChangedValue::fromWord(const std::string& word, Change& change) {
  for (const Word& w : kWords)
    if (word == w.word) {
      change = w.change;
      return true;
    }
  return false;
}

std::string ChangedValue::words() {
  std::string out;
  for (const Word& w : kWords) out += (out.empty() ? "" : ", ") + std::string(w.word);
  return out;
}

// True means possible, not certain: an operation returning a sequence passes for drop-entry, yet
// an empty sequence leaves nothing to drop when the call comes. For exception-other-id the result
// types are skipped, since `apply` refuses an answer that isn't an exception.
bool ChangedValue::mayApply(Change change, const OperationType& type) {
  // A neighbour is asked the read alone: an operation's arguments may mean another thing to it.
  if (change == Change::NeighbourString &&
      (!isAttributeRead(type.name) || type.results.size() != 1))
    return false;
  if (change != Change::ExceptionOtherId)
    for (CORBA::TypeCode_ptr result : type.results)
      if (mayHold(result, change)) return true;
  for (const ExceptionType* exception : type.exceptions)
    if (mayHold(exception->type, change)) return true;
  return false;
}

// When this returns false `ours` is as it was, because the work is done on DynAny copies that are
// written back only after a change. `carryOutFromNeighbour` relies on this to offer the same
// `ours` to one neighbour after another.
bool ChangedValue::apply(AnswerValues& ours, const AnswerValues* theirs) const {
  if (change_ == Change::ExceptionOtherId && ours.exception() == nullptr) return false;
  if (needsAnotherAnswer()) {
    // Both answers must be normal results, or both the same exception. This gives them values of
    // the same make, so the index used on `ours` below is also good for `theirs`.
    if (theirs == nullptr || theirs->exception() != ours.exception()) return false;
    const AtBoth at = [this](DA::DynAny_ptr o, DA::DynAny_ptr t) {
      if (change_ == Change::AddOtherEntry) return addOtherEntry(o, t);
      if (change_ == Change::OtherString || change_ == Change::NeighbourString)
        return otherString(o, t);
      return otherReference(o, t);
    };
    for (std::size_t i = 0; i < ours.values().size(); ++i) {
      DA::DynAny_var o = factory()->create_dyn_any(ours.values()[i]);
      DA::DynAny_var t = factory()->create_dyn_any(theirs->values()[i]);
      if (!walkBoth(o, t, at)) continue;
      CORBA::Any_var changed = o->to_any();
      ours.values()[i] = changed.in();
      return true;
    }
    return false;
  }
  // The changes that need another answer have returned above, so the default only declines.
  const At at = [this](DA::DynAny_ptr node) {
    switch (change_) {
      case Change::DropEntry:
        return dropEntry(node);
      case Change::RepeatEntry:
        return repeatEntry(node);
      case Change::PlusOne:
        return isNumber(kindOf(node)) && stepNumber(node, 1);
      case Change::MinusOne:
        return isNumber(kindOf(node)) && stepNumber(node, -1);
      case Change::NextMember:
        return nextMember(node);
      case Change::Negated:
        if (kindOf(node) != CORBA::tk_boolean) return false;
        node->insert_boolean(!node->get_boolean());
        return true;
      case Change::Nil:
        return nil(node);
      case Change::ExceptionOtherId:
        return otherId(node);
      case Change::NeighbourEntry:
        return neighbourEntry(node);
      default:
        return false;
    }
  };
  // Values are tried in order and the first that changes ends the work, so at most one value of
  // the answer differs from what the operation gave.
  for (CORBA::Any& value : ours.values()) {
    DA::DynAny_var node = factory()->create_dyn_any(value);
    if (!walk(node, at)) continue;
    CORBA::Any_var changed = node->to_any();
    value = changed.in();
    return true;
  }
  return false;
}

// If the called object raises, the exception leaves from here and no neighbour is asked. If no
// neighbour gives a different string, the call keeps the results of its own run and is not marked
// as acted.
void ChangedValue::carryOutFromNeighbour(ServedCall& call) const {
  // A read changes nothing: the called object answers first, its neighbours after it.
  call.run();
  AnswerValues ours = AnswerValues::ofResults(call.results(), *call.type());
  const OperationType& type = *call.type();
  // Only the name and the result type have to agree, whatever the interface. An object without the
  // operation gives null and is left out, as is one whose attribute has another type, where the
  // two strings could not be paired.
  const auto answersAlike = [&type](omniServant* other) {
    const OperationType* theirs = OperationTypes::of(other, type.name);
    return theirs != nullptr && theirs->results.size() == 1 &&
           theirs->results.front()->equivalent(type.results.front());
  };
  for (const ServedObjects::Reachable& neighbour :
       ServedObjects::nearest(call.servant(), answersAlike, kNeighbours)) {
    const std::optional<AnswerValues> theirs = readOn(neighbour.reference, type);
    if (!theirs || !apply(ours, &*theirs)) continue;
    call.answer(ours.marshalled());
    call.markActed();
    return;
  }
}

// There are three ways through: a neighbour's read, a change that first needs another object's
// answer, and a change on the called object's answer alone. The last two share the run at the end,
// where results and user exceptions are changed by separate branches.
void ChangedValue::carryOut(ServedCall& call) const {
  if (change_ == Change::NeighbourString) return carryOutFromNeighbour(call);
  std::optional<AnswerValues> theirs;
  if (needsAnotherAnswer()) {
    const ServedObjects::Held other = ServedObjects::another(call.servant());
    if (!other) return call.run();
    // The other object carries the call out first, on the arguments as they came; the called
    // object's own run comes last, so that the call holds its results.
    call.keepArguments();
    // With no answer from the other object `theirs` stays empty, and the call is run plainly
    // below. The arguments are restored on both outcomes, since a run that failed may have altered
    // them as well.
    try {
      theirs = answerOf(call, other.get());
    } catch (...) {
      // The other object's failure is not the client's answer: there is nothing to take from it.
    }
    call.restoreArguments();
    if (!theirs) return call.run();
  }
  try {
    // Only user exceptions are caught, so a system exception reaches the client unchanged. A user
    // exception that is outside the table, or in which the change finds nothing, is thrown on as
    // the same object by the bare `throw`.
    call.run();
  } catch (const CORBA::UserException& raised) {
    const ExceptionType* type = OperationTypes::exception(raised._rep_id());
    if (type == nullptr) throw;
    AnswerValues ours = AnswerValues::ofException(raised, *type);
    if (!apply(ours, theirs ? &*theirs : nullptr)) throw;
    call.markActed();
    ours.raise();
  }
  AnswerValues ours = AnswerValues::ofResults(call.results(), *call.type());
  // When nothing was changed the call still holds the results of the run just made, so returning
  // here gives the client the operation's own answer, unmarked.
  if (!apply(ours, theirs ? &*theirs : nullptr)) return;
  call.answer(ours.marshalled());
  call.markActed();
}

}  // namespace simradio
