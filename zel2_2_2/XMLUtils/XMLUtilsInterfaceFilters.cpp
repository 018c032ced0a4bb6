// XMLUtilsInterface: the SAD property pipeline's list operations: id lookups, the removal of
// references that name nothing, the datatype copies, and the value filters.
#include <algorithm>

#include "XMLUtils/PrfValue.h"
#include "XMLUtils/XMLUtilsInterface.h"
#include "Utils/TestTrace.h"

namespace {
// Walks a list from its last entry to its first and erases each entry `gone` picks, writing the
// filter's ERR line with the entry's key.
template <typename Record, typename Gone>
void removeFromBack(std::vector<Record>& list, const std::string& pad, const char* message,
                    Gone gone, CResultsString& results) {
  // Tests against begin() before stepping back, so an empty list is never decremented. The
  // messages come out in reverse list order, while the entries that stay keep their order.
  for (auto it = list.end(); it != list.begin();) {
    --it;
    if (!gone(*it)) continue;
    results << CLogMsg::ERR << pad << message << it->id << endl;
    // erase returns the position after the removed entry, and the next step back lands on the one
    // before it. For a, b, c with b removed, it points at c and then moves to a, so none is
    // skipped or tested twice.
    it = list.erase(it);
  }
}

// Exact comparison of ids; an empty list holds none.
template <typename Record>
bool holdsId(const std::vector<Record>& list, const std::string& id) {
  return std::any_of(list.begin(), list.end(), [&](const Record& r) { return r.id == id; });
}

// Returns the first record with the id, or null. The pointer refers into the list itself and is
// invalid once that list is resized or erased from.
template <typename Record>
const Record* findId(const std::vector<Record>& list, const std::string& id) {
  for (const Record& record : list)
    if (record.id == id) return &record;
  return nullptr;
}

// Everything of a simple's datatype except its id; the mode goes with it, so a SAD override
// reaches the sequences its PRF element would.
void copyDatatype(const SimpleDatatype& source, SimpleDatatype& target) {
  // The assignment goes through SimpleDatatype references, so it replaces that part of the record
  // and leaves the fields a derived type adds. It would also overwrite the id, which is why the id
  // is saved first and put back.
  const std::string id = target.id;
  target = source;
  target.id = id;
}

// The cells of the rows that name no member any more.
void dropCells(std::vector<std::vector<IdValuePair>>& rows,
               const std::vector<SimpleRefData>& members) {
  // Cells are removed within their row but the row itself stays, even if it is left empty, so the
  // number of rows does not change here. The remaining cells keep their order.
  for (auto& row : rows)
    row.erase(std::remove_if(row.begin(), row.end(),
                             [&](const IdValuePair& cell) { return !holdsId(members, cell.id); }),
              row.end());
}

// Shared body of the idExists overloads: wraps the search in the entering and exiting traces, with
// variant telling the overloads apart in the trace. The search is passed in as a function pointer,
// so a list type without begin and end can bring its own.
template <typename List>
bool lookup(XMLUtilsInterface& xml, const char* variant, const std::string& id, const List& list,
            CResultsString& results, bool (*found)(const List&, const std::string&)) {
  const std::string method = std::string("XMLUtilsInterface::idExists (") + variant + ")";
  ZelUtils::traceEntering(method, __FILE__, __LINE__, results);
  const bool exists = found(list, id);
  ZelUtils::traceExiting(method, __FILE__, __LINE__, results);
  (void)xml;
  return exists;
}
}  // namespace

// ---- Id lookups
// ----------------------------------------------------------------------------------

bool XMLUtilsInterface::idExists(const std::string& id, const std::vector<SimpleData>& list,
                                 CResultsString& results) {
  return lookup(*this, "simples", id, list, results, &holdsId<SimpleData>);
}

bool XMLUtilsInterface::idExists(const std::string& id, const std::vector<SimpleRefData>& list,
                                 CResultsString& results) {
  return lookup(*this, "simplerefs", id, list, results, &holdsId<SimpleRefData>);
}

bool XMLUtilsInterface::idExists(const std::string& id, const std::vector<SimpleSeqData>& list,
                                 CResultsString& results) {
  return lookup(*this, "simplesequences", id, list, results, &holdsId<SimpleSeqData>);
}

bool XMLUtilsInterface::idExists(const std::string& id, const std::vector<SimpleSeqRefData>& list,
                                 CResultsString& results) {
  return lookup(*this, "simplesequencerefs", id, list, results, &holdsId<SimpleSeqRefData>);
}

bool XMLUtilsInterface::idExists(const std::string& id, const std::vector<StructData>& list,
                                 CResultsString& results) {
  return lookup(*this, "structs", id, list, results, &holdsId<StructData>);
}

bool XMLUtilsInterface::idExists(const std::string& id, const std::vector<StructRefData>& list,
                                 CResultsString& results) {
  return lookup(*this, "structrefs", id, list, results, &holdsId<StructRefData>);
}

bool XMLUtilsInterface::idExists(const std::string& id, const std::vector<StructSeqData>& list,
                                 CResultsString& results) {
  return lookup(*this, "structsequences", id, list, results, &holdsId<StructSeqData>);
}

bool XMLUtilsInterface::idExists(const std::string& id, const std::vector<StructSeqRefData>& list,
                                 CResultsString& results) {
  return lookup(*this, "structsequencerefs", id, list, results, &holdsId<StructSeqRefData>);
}

// The list type is named explicitly because a lambda does not convert to a function pointer while
// template arguments are being deduced. The sequence is walked by index, and key is compared as a
// std::string, so the text is compared and not the pointer.
bool XMLUtilsInterface::idExists(const std::string& id, const CF::Properties& list,
                                 CResultsString& results) {
  return lookup<CF::Properties>(*this, "properties", id, list, results,
                                [](const CF::Properties& p, const std::string& key) {
                                  for (CORBA::ULong i = 0; i < p.length(); ++i)
                                    if (key == p[i].id.in()) return true;
                                  return false;
                                });
}

// ---- References that name nothing
// ----------------------------------------------------------------

void XMLUtilsInterface::removeStructsWithoutSimples(std::vector<StructData>& structs, int depth,
                                                    CResultsString& results) {
  // Looks at whether the struct still has members, not at their values. It has to run after the
  // filters that remove simples, or a struct they empty would stay in the list.
  removeFromBack(
      structs, indent(depth),
      "Removing struct without simple: ", [](const StructData& s) { return s.simples.empty(); },
      results);
}

void XMLUtilsInterface::removeStructSeqsWithoutSimpleRefs(std::vector<StructSeqData>& structSeqs,
                                                          int depth, CResultsString& results) {
  removeFromBack(
      structSeqs, indent(depth), "Removing structsequence without simpleref: ",
      [](const StructSeqData& s) { return s.simpleRefs.empty(); }, results);
}

void XMLUtilsInterface::removeStructRefsWithoutSimpleRefs(std::vector<StructRefData>& structRefs,
                                                          int depth, CResultsString& results) {
  removeFromBack(
      structRefs, indent(depth), "Removing structref without simpleref: ",
      [](const StructRefData& s) { return s.simpleRefs.empty(); }, results);
}

void XMLUtilsInterface::removeStructSeqRefsWithoutSimpleRefs(
    std::vector<StructSeqRefData>& structSeqRefs, int depth, CResultsString& results) {
  removeFromBack(
      structSeqRefs, indent(depth), "Removing structsequenceref without simpleref: ",
      [](const StructSeqRefData& s) { return s.simpleRefs.empty(); }, results);
}

// Looks up structRefId, the struct that describes the sequence's rows, and not the sequence's own
// id. The message still names the sequence by its own id.
void XMLUtilsInterface::removeBrokenStructSeqs(const std::vector<StructData>& structs, int depth,
                                               std::vector<StructSeqData>& structSeqs,
                                               CResultsString& results) {
  removeFromBack(
      structSeqs, indent(depth),
      "Removing structsequence that does not refer to an actual struct: ",
      [&](const StructSeqData& s) { return !holdsId(structs, s.structRefId); }, results);
}

// A simpleref has no name of its own: its id is the id of the simple it overrides, so the lookup
// uses it directly.
void XMLUtilsInterface::removeBrokenSimpleRefs(const std::vector<SimpleData>& simples, int depth,
                                               std::vector<SimpleRefData>& simpleRefs,
                                               CResultsString& results) {
  removeFromBack(
      simpleRefs, indent(depth), "Removing simpleref that does not refer to an actual simple: ",
      [&](const SimpleRefData& r) { return !holdsId(simples, r.id); }, results);
}

void XMLUtilsInterface::removeBrokenSimpleSeqRefs(const std::vector<SimpleSeqData>& simpleSeqs,
                                                  int depth,
                                                  std::vector<SimpleSeqRefData>& simpleSeqRefs,
                                                  CResultsString& results) {
  removeFromBack(
      simpleSeqRefs, indent(depth),
      "Removing simplesequenceref that does not refer to an actual simplesequence: ",
      [&](const SimpleSeqRefData& r) { return !holdsId(simpleSeqs, r.id); }, results);
}

void XMLUtilsInterface::removeBrokenStructRefs(const std::vector<StructData>& structs, int depth,
                                               std::vector<StructRefData>& structRefs,
                                               CResultsString& results) {
  removeFromBack(
      structRefs, indent(depth), "Removing structref that does not refer to an actual struct: ",
      [&](const StructRefData& r) { return !holdsId(structs, r.id); }, results);
}

// Tests against the sequences as they are at the time of the call. Removing broken structsequences
// first therefore also takes out the references to them.
void XMLUtilsInterface::removeBrokenStructSeqRefs(const std::vector<StructSeqData>& structSeqs,
                                                  int depth,
                                                  std::vector<StructSeqRefData>& structSeqRefs,
                                                  CResultsString& results) {
  removeFromBack(
      structSeqRefs, indent(depth),
      "Removing structsequenceref that does not refer to an actual structsequence: ",
      [&](const StructSeqRefData& r) { return !holdsId(structSeqs, r.id); }, results);
}

// Prunes one level deeper than removeBrokenStructSeqs: the sequence stays, but members its struct
// does not define are removed. If the struct has a and b and the sequence lists a and x, then x
// goes, along with each row's cell for x.
void XMLUtilsInterface::removeBrokenStrSeqSimRefs(const std::vector<StructData>& structs, int depth,
                                                  std::vector<StructSeqData>& structSeqs,
                                                  CResultsString& results) {
  for (StructSeqData& sequence : structSeqs) {
    const StructData* named = findId(structs, sequence.structRefId);
    // A sequence whose struct cannot be found is passed over unchanged, since there is nothing to
    // compare its members with; removeBrokenStructSeqs is the filter that removes it.
    if (named == nullptr) continue;
    removeFromBack(
        sequence.simpleRefs, indent(depth),
        "Removing structsequence simpleref that does not refer to actual struct "
        "simple Id: ",
        [&](const SimpleRefData& r) { return !holdsId(named->simples, r.id); }, results);
    // Has to follow the removal, because a cell is kept if its id is among the members that
    // remain. It also drops cells that never had a member, even when no simpleref was removed.
    dropCells(sequence.structValues, sequence.simpleRefs);
  }
}

// The struct is found by the reference's own id here, as a structref carries no separate
// structRefId. Its values sit in the simplerefs themselves, so there are no rows to tidy
// afterwards.
void XMLUtilsInterface::removeBrokenStrRefSimRefs(const std::vector<StructData>& structs, int depth,
                                                  std::vector<StructRefData>& structRefs,
                                                  CResultsString& results) {
  for (StructRefData& reference : structRefs) {
    const StructData* named = findId(structs, reference.id);
    if (named == nullptr) continue;
    removeFromBack(
        reference.simpleRefs, indent(depth),
        "Removing structref simpleref that does not refer to actual struct simple Id: ",
        [&](const SimpleRefData& r) { return !holdsId(named->simples, r.id); }, results);
  }
}

// Compares with the simplerefs of the structsequence, not with the simples of the struct behind
// it. Pruning the sequences with removeBrokenStrSeqSimRefs first means that a member dropped there
// is dropped here as well.
void XMLUtilsInterface::removeBrokenStrSeqRefSimRefs(const std::vector<StructSeqData>& structSeqs,
                                                     int depth,
                                                     std::vector<StructSeqRefData>& structSeqRefs,
                                                     CResultsString& results) {
  for (StructSeqRefData& reference : structSeqRefs) {
    const StructSeqData* named = findId(structSeqs, reference.id);
    if (named == nullptr) continue;
    removeFromBack(
        reference.simpleRefs, indent(depth),
        "Removing structsequenceref simpleref that does not refer to actual "
        "structsequence simpleref Id: ",
        [&](const SimpleRefData& r) { return !holdsId(named->simpleRefs, r.id); }, results);
    // Keeps the rows in step with the members, so that later steps do not meet a cell without a
    // simpleref to describe it.
    dropCells(reference.structValues, reference.simpleRefs);
  }
}

// ---- Datatype copies
// -----------------------------------------------------------------------------

void XMLUtilsInterface::copySimpleDatatypes(const std::vector<SimpleData>& source,
                                            std::vector<SimpleRefData>& target,
                                            CResultsString& results) {
  ZelUtils::traceEntering("XMLUtilsInterface::copySimpleDatatypes", __FILE__, __LINE__, results);
  // Scans the whole source for each reference without stopping at a match, so if an id occurs
  // twice the last one wins. A reference without a match keeps the datatype it had.
  for (SimpleRefData& reference : target)
    for (const SimpleData& simple : source)
      if (simple.id == reference.id) copyDatatype(simple, reference);
  ZelUtils::traceExiting("XMLUtilsInterface::copySimpleDatatypes", __FILE__, __LINE__, results);
}

// Takes simplerefs as the source, for copying from a structsequence's members to those of a
// reference to it. The source must have received its own datatypes already; otherwise unfilled
// ones are passed on.
void XMLUtilsInterface::copySimpleDatatypes(const std::vector<SimpleRefData>& source,
                                            std::vector<SimpleRefData>& target,
                                            CResultsString& results) {
  ZelUtils::traceEntering("XMLUtilsInterface::copySimpleDatatypes", __FILE__, __LINE__, results);
  for (SimpleRefData& reference : target)
    for (const SimpleRefData& simple : source)
      if (simple.id == reference.id) copyDatatype(simple, reference);
  ZelUtils::traceExiting("XMLUtilsInterface::copySimpleDatatypes", __FILE__, __LINE__, results);
}

void XMLUtilsInterface::copySimpleSeqDatatypes(const std::vector<SimpleSeqData>& source,
                                               std::vector<SimpleSeqRefData>& target,
                                               CResultsString& results) {
  ZelUtils::traceEntering("XMLUtilsInterface::copySimpleSeqDatatypes", __FILE__, __LINE__, results);
  // Works on the sequence records through the same copyDatatype, so the reference keeps its id and
  // whatever its type adds to SimpleDatatype.
  for (SimpleSeqRefData& reference : target)
    for (const SimpleSeqData& sequence : source)
      if (sequence.id == reference.id) copyDatatype(sequence, reference);
  ZelUtils::traceExiting("XMLUtilsInterface::copySimpleSeqDatatypes", __FILE__, __LINE__, results);
}

// Fills in the members of each structsequence from the struct it names. It must run before the
// overload that copies from structsequences to structsequencerefs, because that one reads the
// simplerefs completed here.
void XMLUtilsInterface::copyStructDatatypes(const std::vector<StructData>& structs,
                                            std::vector<StructSeqData>& structSeqs,
                                            CResultsString& results) {
  const char* const method = "XMLUtilsInterface::copyStructDatatypes (to structsequence)";
  ZelUtils::traceEntering(method, __FILE__, __LINE__, results);
  for (StructSeqData& sequence : structSeqs)
    for (const StructData& named : structs)
      if (named.id == sequence.structRefId)
        copySimpleDatatypes(named.simples, sequence.simpleRefs, results);
  ZelUtils::traceExiting(method, __FILE__, __LINE__, results);
}

// Gives a structref the mode and kind types of its struct, then the datatypes of the members.
// Members the struct does not define keep what they had, so broken ones are best removed
// beforehand.
void XMLUtilsInterface::copyStructDatatypes(const std::vector<StructData>& structs,
                                            std::vector<StructRefData>& structRefs,
                                            CResultsString& results) {
  const char* const method = "XMLUtilsInterface::copyStructDatatypes (to structref)";
  ZelUtils::traceEntering(method, __FILE__, __LINE__, results);
  for (StructRefData& reference : structRefs) {
    for (const StructData& named : structs) {
      if (named.id != reference.id) continue;
      reference.mode = named.mode;
      reference.kindtype = named.kindtype;
      reference.kindtypes = named.kindtypes;
      copySimpleDatatypes(named.simples, reference.simpleRefs, results);
    }
  }
  ZelUtils::traceExiting(method, __FILE__, __LINE__, results);
}

// Second link of the chain from struct to structsequence to structsequenceref: the members'
// datatypes come from the sequence's simplerefs, not from the struct.
void XMLUtilsInterface::copyStructDatatypes(const std::vector<StructSeqData>& structSeqs,
                                            std::vector<StructSeqRefData>& structSeqRefs,
                                            CResultsString& results) {
  const char* const method = "XMLUtilsInterface::copyStructDatatypes (to structsequenceref)";
  ZelUtils::traceEntering(method, __FILE__, __LINE__, results);
  for (StructSeqRefData& reference : structSeqRefs) {
    for (const StructSeqData& named : structSeqs) {
      if (named.id != reference.id) continue;
      reference.mode = named.mode;
      reference.kindtype = named.kindtype;
      reference.kindtypes = named.kindtypes;
      // Picks the overload whose source is a list of simplerefs, since a structsequence describes
      // its members that way.
      copySimpleDatatypes(named.simpleRefs, reference.simpleRefs, results);
    }
  }
  ZelUtils::traceExiting(method, __FILE__, __LINE__, results);
}

// ---- Values
// --------------------------------------------------------------------------------------

bool XMLUtilsInterface::inRange(const std::string& value, const std::string& rangeMin,
                                const std::string& rangeMax, const std::string& type) {
  // The type decides how the three texts are compared, with both bounds inclusive. For integers
  // and reals, text that cannot be read counts as out of range, whether it is the value or a
  // bound.
  const PrfValue::Kind kind = PrfValue::kindOf(type);
  if (kind == PrfValue::CHAR) {
    // Looks at the first character alone and treats empty text as zero. "B" lies within "A" to "Z"
    // because 65 <= 66 <= 90, while an empty value falls below "A". The cast to signed char fixes
    // the order on platforms where plain char is unsigned: a byte of 0xE9 counts as -23.
    auto first = [](const std::string& text) {
      return static_cast<signed char>(text.empty() ? '\0' : text[0]);
    };
    return first(rangeMin) <= first(value) && first(value) <= first(rangeMax);
  }
  if (PrfValue::isInteger(kind)) {
    long long v = 0, low = 0, high = 0;
    // The comparison is numeric, so 9 lies within 1 to 10 although "9" sorts after "10" as text.
    // The reads come first in the chain, so low, v and high are compared only once all three are
    // filled.
    return PrfValue::readInteger(value, kind, v) && PrfValue::readInteger(rangeMin, kind, low) &&
           PrfValue::readInteger(rangeMax, kind, high) && low <= v && v <= high;
  }
  if (PrfValue::isReal(kind)) {
    double v = 0, low = 0, high = 0;
    if (!PrfValue::readReal(value, kind, v) || !PrfValue::readReal(rangeMin, kind, low) ||
        !PrfValue::readReal(rangeMax, kind, high))
      return false;
    // Compares at the precision of a float, so a difference that a float cannot hold does not put
    // a value out of range: 1.00000001 against a maximum of 1 becomes 1 and passes, where the
    // double comparison below would reject it.
    if (kind == PrfValue::FLOAT)
      return static_cast<float>(low) <= static_cast<float>(v) &&
             static_cast<float>(v) <= static_cast<float>(high);
    return low <= v && v <= high;
  }
  // Kinds that are neither character, integer nor real are not checked against the bounds, so a
  // range on them removes nothing.
  return true;
}

void XMLUtilsInterface::removeSimplesWithoutValues(std::vector<SimpleData>& simples, int depth,
                                                   CResultsString& results) {
  // Relies on the valueFound flag and not on the text, so a simple whose value was found but is
  // empty stays.
  removeFromBack(
      simples, indent(depth),
      "Removing simple without value: ", [](const SimpleData& s) { return !s.valueFound; },
      results);
}

void XMLUtilsInterface::removeSimpleSeqsWithoutValues(std::vector<SimpleSeqData>& simpleSeqs,
                                                      int depth, CResultsString& results) {
  // Also goes by the flag: a sequence with valueFound set and an empty values list passes this
  // filter.
  removeFromBack(
      simpleSeqs, indent(depth), "Removing simplesequence without value: ",
      [](const SimpleSeqData& s) { return !s.valueFound; }, results);
}

namespace {
// For records with a single value: one value out of range costs the whole record. The label opens
// the quote around the id, and removal must begin with the parenthesis that closes the Min and Max
// text.
template <typename Record>
void removeOutOfRange(XMLUtilsInterface& xml, std::vector<Record>& list, const std::string& pad,
                      const char* label, const char* removal, CResultsString& results) {
  for (auto it = list.end(); it != list.begin();) {
    --it;
    // A record without a range is kept before inRange is asked, so its bounds are not read at all.
    // This matters because inRange rejects numeric bounds it cannot read.
    if (!it->hasRange || xml.inRange(it->value, it->rangeMin, it->rangeMax, it->type)) continue;
    results << CLogMsg::ERR << pad << label << it->id << "' has out-of-range value: " << it->value
            << ". (Min: " << it->rangeMin << " Max: " << it->rangeMax << removal << endl;
    it = list.erase(it);
  }
}

// For records with a list of values: values are dropped one at a time, and the record follows when
// none is left. With the range 1 to 10, the values 5, 20, 0 lose 0 and then 20, and the record
// stays with 5.
template <typename Record>
void removeOutOfRangeValues(XMLUtilsInterface& xml, std::vector<Record>& list,
                            const std::string& pad, const char* label, const char* kind,
                            CResultsString& results) {
  for (auto it = list.end(); it != list.begin();) {
    --it;
    // Also skips the test for emptiness below, so a record without a range stays even if it has no
    // values.
    if (!it->hasRange) continue;
    for (auto value = it->values.end(); value != it->values.begin();) {
      --value;
      if (xml.inRange(*value, it->rangeMin, it->rangeMax, it->type)) continue;
      results << CLogMsg::ERR << pad << label << it->id << "' has out-of-range value: " << *value
              << ". (Min: " << it->rangeMin << " Max: " << it->rangeMax << "). Removing value."
              << endl;
      // The same walk from back to front as for the records: the next step back from the returned
      // position reaches the value before the erased one.
      value = it->values.erase(value);
    }
    // Also true of a record with a range that had no values to begin with, so it is removed with
    // the same message.
    if (!it->values.empty()) continue;
    results << CLogMsg::ERR << pad << label << it->id << "' has no more valid values. Removing "
            << kind << "." << endl;
    // Comes after the message because the erase destroys the record whose id the message prints.
    it = list.erase(it);
  }
}
}  // namespace

void XMLUtilsInterface::removeSimplesWithInvalidValues(std::vector<SimpleData>& simples, int depth,
                                                       CResultsString& results) {
  // The same helper serves simples and simplerefs; this object is passed along because the free
  // template needs it to call inRange.
  removeOutOfRange(*this, simples, indent(depth), "Simple id '", "). Removing Simple.", results);
}

void XMLUtilsInterface::removeSimpleRefsWithInvalidValues(std::vector<SimpleRefData>& simpleRefs,
                                                          int depth, CResultsString& results) {
  removeOutOfRange(*this, simpleRefs, indent(depth), "Simpleref Id '", "). Removing simpleref.",
                   results);
}

void XMLUtilsInterface::removeInvalidValuesFromSimpleSeqs(std::vector<SimpleSeqData>& simpleSeqs,
                                                          int depth, CResultsString& results) {
  // The last text names the kind of element in the message written when the whole sequence is
  // removed.
  removeOutOfRangeValues(*this, simpleSeqs, indent(depth), "Simplesequence Id '", "simplesequence",
                         results);
}

void XMLUtilsInterface::removeInvalidValuesFromSimpleSeqRefs(
    std::vector<SimpleSeqRefData>& simpleSeqRefs, int depth, CResultsString& results) {
  removeOutOfRangeValues(*this, simpleSeqRefs, indent(depth), "Simplesequenceref Id '",
                         "simplesequenceref", results);
}

// Checks each row of a struct sequence cell by cell against the range of the member it names, and
// removes the whole row at the first bad cell. With a limited to 1 to 5, the row a=9, b=2 goes
// entirely although b is fine. The members are read and not changed.
void XMLUtilsInterface::removeInvalidStructValues(
    const std::string& id, const std::vector<SimpleRefData>& members,
    std::vector<std::vector<IdValuePair>>& structValues, int depth, CResultsString& results) {
  for (auto row = structValues.end(); row != structValues.begin();) {
    --row;
    // Points into the current row, so it must not be used after that row is erased.
    const IdValuePair* bad = nullptr;
    const SimpleRefData* member = nullptr;
    for (const IdValuePair& cell : *row) {
      member = findId(members, cell.id);
      // A cell that names no member, or a member without a range, has nothing to be checked
      // against and cannot make the row bad.
      if (member && member->hasRange &&
          !inRange(cell.value, member->rangeMin, member->rangeMax, member->type)) {
        bad = &cell;
        // Leaving the loop here keeps member on the bad cell's member, which the message needs for
        // the bounds. It also means that one cell per row is reported, even if several are out of
        // range.
        break;
      }
    }
    if (bad == nullptr) continue;
    results << CLogMsg::ERR << indent(depth) << "Structvalue of Id '" << id << "' has simpleref '"
            << bad->id << "' with out-of-range value: " << bad->value
            << ". (Min: " << member->rangeMin << " Max: " << member->rangeMax
            << "). Removing structvalue." << endl;
    // Last step for the row, since the message reads the cell's id and value through bad.
    row = structValues.erase(row);
  }
}

// Runs the value filters over the eight lists and changes them in place. The order is from the
// inside out: first the values, simples or rows within an element, then the elements this has left
// empty. The filters for broken references are not called here, so whether a reference still names
// an existing element is not tested.
void XMLUtilsInterface::removeElementsWithoutValues(
    int depth, std::vector<SimpleData>& simples, std::vector<SimpleSeqData>& simpleSeqs,
    std::vector<StructData>& structs, std::vector<StructSeqData>& structSeqs,
    std::vector<SimpleRefData>& simpleRefs, std::vector<SimpleSeqRefData>& simpleSeqRefs,
    std::vector<StructRefData>& structRefs, std::vector<StructSeqRefData>& structSeqRefs,
    CResultsString& results) {
  const char* const method = "XMLUtilsInterface::removeElementsWithoutValues";
  ZelUtils::traceEntering(method, __FILE__, __LINE__, results);
  const std::string pad = indent(depth);
  // The removal messages are indented two further than the headings, so they show up beneath the
  // step they belong to.
  const int inner = depth + 2;
  auto heading = [&](const std::string& text) { results << CLogMsg::INF << pad << text << endl; };
  // A struct sequence is what its rows are: with none left it goes.
  auto withoutRows = [&](auto& list, const char* kind) {
    // The generic lambda lets one check serve both structsequences and structsequencerefs, which
    // are different types that each have structValues.
    removeFromBack(
        list, indent(inner), kind, [](const auto& s) { return s.structValues.empty(); }, results);
  };

  heading("Removing simples without values.");
  // Runs before the range check, so a simple without a value is reported as such and not as out of
  // range.
  removeSimplesWithoutValues(simples, inner, results);
  heading("Removing simples with invalid (out-of-range) values.");
  removeSimplesWithInvalidValues(simples, inner, results);
  heading("Removing simplesequences without values.");
  removeSimpleSeqsWithoutValues(simpleSeqs, inner, results);
  heading("Removing invalid (out-of-range) values from simplesequences.");
  removeInvalidValuesFromSimpleSeqs(simpleSeqs, inner, results);
  // The loop variable must be a reference; with a copy the simples would be removed from a
  // temporary and the struct would keep them.
  for (StructData& record : structs) {
    heading("Removing simples without values from struct Id: " + record.id);
    removeSimplesWithoutValues(record.simples, inner, results);
    heading("Removing simples with invalid (out-of-range) values from struct Id: " + record.id);
    removeSimplesWithInvalidValues(record.simples, inner, results);
  }
  heading("Removing structs that have no simples remaining.");
  // Has to follow the loop: a struct whose last simple was just removed is empty by now and goes
  // here.
  removeStructsWithoutSimples(structs, inner, results);
  for (StructSeqData& record : structSeqs) {
    heading("Removing simplerefs with invalid values from structsequence Id: " + record.id);
    // Removes whole rows from structValues despite the wording of the heading; the sequence's
    // simplerefs stay, since they describe the members of the rows that remain.
    removeInvalidStructValues(record.id, record.simpleRefs, record.structValues, inner, results);
  }
  heading("Removing structsequences that have no simplerefs remaining.");
  // Nothing in this method shortens a sequence's simplerefs, so this catches sequences that came
  // in without any.
  removeStructSeqsWithoutSimpleRefs(structSeqs, inner, results);
  // Placed after the row check, so it takes both sequences that had no rows and those that just
  // lost their last one.
  withoutRows(structSeqs, "Removing structsequence without structvalue: ");
  heading("Removing simplerefs with invalid values.");
  // References are checked for range but not for a missing value; there is no valueFound test for
  // them in this method.
  removeSimpleRefsWithInvalidValues(simpleRefs, inner, results);
  heading("Removing invalid (out-of-range) values from simplesequencerefs.");
  removeInvalidValuesFromSimpleSeqRefs(simpleSeqRefs, inner, results);
  for (StructRefData& record : structRefs) {
    heading("Removing simplerefs with invalid values from structref Id: " + record.id);
    // Here single simplerefs are removed, not the structref, because each carries its own value.
    // The check for structrefs left without any comes after the loop.
    removeSimpleRefsWithInvalidValues(record.simpleRefs, inner, results);
  }
  heading("Removing structrefs that have no simplerefs remaining.");
  removeStructRefsWithoutSimpleRefs(structRefs, inner, results);
  for (StructSeqRefData& record : structSeqRefs) {
    heading("Removing simplerefs with invalid values from structsequenceref Id: " + record.id);
    // The bounds come from the reference's own simplerefs. They must have been copied from the
    // structsequence beforehand, as a member without hasRange lets each value through.
    removeInvalidStructValues(record.id, record.simpleRefs, record.structValues, inner, results);
  }
  heading("Removing structsequencerefs that have no simplerefs remaining.");
  removeStructSeqRefsWithoutSimpleRefs(structSeqRefs, inner, results);
  // The reference goes once no row is left, by the same rule as for the structsequences; the
  // structsequence it names is not affected.
  withoutRows(structSeqRefs, "Removing structsequenceref without structvalue: ");
  ZelUtils::traceExiting(method, __FILE__, __LINE__, results);
}
