// XMLUtilsInterface: the last step of the SAD property pipeline, which puts each property into the
// sequences its kind types and mode choose, as a value of its SCA type.
#include <PortTypes.hh>

#include "XMLUtils/CfSequence.h"
#include "XMLUtils/PrfValue.h"
#include "XMLUtils/XMLUtilsInterface.h"
#include "Utils/TestTrace.h"

// Turns the text values of SAD and PRF properties into CORBA anys and appends them to five
// property lists the caller owns. PrfValue::toAny, sequenceAny, structAny or rowsAny builds the
// value first; if that fails, the value is logged through refused and left out, and the rest of
// the list goes on. routeProperty then picks the lists for a built value and addAnyToSequence
// appends it. An id keeps the first value a list receives, so addPropertiesToSequences has to take
// the references before the defaults. This struct holds references to those lists, which must
// outlive it.
struct XMLUtilsInterface::Sequences {
  // Takes "configure" properties that can be written: mode writeonly or readwrite.
  CF::Properties& configurable;
  // Takes "configure" properties whose mode is readonly.
  CF::Properties& queriable;
  CF::Properties& allocate;
  CF::Properties& execparam;
  CF::Properties& factoryparam;
};

namespace {
// Parses each text with the same PrfValue::toAny a single simple uses, then extracts the element
// again, so an element obeys the rules of a simple of that type. One bad text fails the whole
// sequence, and the caller's any is left untouched because it is written after the loop. An empty
// list gives an empty sequence and true.
template <typename Sequence, typename Element>
bool fillSequence(const std::string& type, const std::vector<std::string>& texts, CORBA::Any& any) {
  Sequence sequence;
  sequence.length(static_cast<CORBA::ULong>(texts.size()));
  for (CORBA::ULong i = 0; i < sequence.length(); ++i) {
    CORBA::Any one;
    if (!PrfValue::toAny(type, texts[i], one)) return false;
    Element element;
    if (!(one >>= element)) return false;
    // For strings, element holds a pointer into the any of this iteration. The assignment copies
    // the text, and it must happen before that any goes out of scope at the end of the loop body.
    sequence[i] = element;
  }
  any <<= sequence;
  return true;
}

// Wrappers for the element types an any extracts through a helper.
struct BooleanElement {
  CORBA::Boolean value = false;
  // CORBA lets boolean, char and octet share one C++ type, so a plain extraction could not tell
  // them apart. The to_boolean helper names the IDL type wanted; the char and octet wrappers do
  // the same.
  friend bool operator>>=(const CORBA::Any& any, BooleanElement& e) {
    return any >>= CORBA::Any::to_boolean(e.value);
  }
  // Lets fillSequence assign a wrapper to a sequence slot exactly as it assigns a plain
  // CORBA::Long.
  operator CORBA::Boolean() const { return value; }
};
struct CharElement {
  CORBA::Char value = 0;
  friend bool operator>>=(const CORBA::Any& any, CharElement& e) {
    return any >>= CORBA::Any::to_char(e.value);
  }
  operator CORBA::Char() const { return value; }
};
struct OctetElement {
  CORBA::Octet value = 0;
  friend bool operator>>=(const CORBA::Any& any, OctetElement& e) {
    return any >>= CORBA::Any::to_octet(e.value);
  }
  operator CORBA::Octet() const { return value; }
};
// The pointer is borrowed from the any it was extracted from, so it must not be used after that
// any is changed or destroyed.
struct StringElement {
  const char* value = nullptr;
  friend bool operator>>=(const CORBA::Any& any, StringElement& e) { return any >>= e.value; }
  operator const char*() const { return value; }
};

// A simplesequence as the sequence type of its element type.
bool sequenceAny(const std::string& type, const std::vector<std::string>& texts, CORBA::Any& any) {
  // The element type of each case has to be the type PrfValue::toAny inserts for that kind. With a
  // mismatched pair the extraction in fillSequence fails and the property is refused at run time,
  // with no compile error.
  switch (PrfValue::kindOf(type)) {
    case PrfValue::BOOLEAN:
      return fillSequence<PortTypes::BooleanSequence, BooleanElement>(type, texts, any);
    case PrfValue::CHAR:
      return fillSequence<PortTypes::CharSequence, CharElement>(type, texts, any);
    case PrfValue::DOUBLE:
      return fillSequence<PortTypes::DoubleSequence, CORBA::Double>(type, texts, any);
    case PrfValue::FLOAT:
      return fillSequence<PortTypes::FloatSequence, CORBA::Float>(type, texts, any);
    case PrfValue::SHORT:
      return fillSequence<PortTypes::ShortSequence, CORBA::Short>(type, texts, any);
    case PrfValue::LONG:
      return fillSequence<PortTypes::LongSequence, CORBA::Long>(type, texts, any);
    case PrfValue::OCTET:
      return fillSequence<CF::OctetSequence, OctetElement>(type, texts, any);
    case PrfValue::STRING:
      return fillSequence<CF::StringSequence, StringElement>(type, texts, any);
    case PrfValue::ULONG:
      return fillSequence<PortTypes::UlongSequence, CORBA::ULong>(type, texts, any);
    case PrfValue::USHORT:
      return fillSequence<PortTypes::UshortSequence, CORBA::UShort>(type, texts, any);
    default:
      return false;  // no sequence type for object references or unknown types
  }
}

// Joins the texts for the log: "1" and "2" give "[1, 2]", and no texts give "[]". The result is
// never empty, which matters because addAnyToSequence takes an empty text to mean that the any
// itself should be printed.
std::string listed(const std::vector<std::string>& texts) {
  std::string shown = "[";
  for (std::size_t i = 0; i < texts.size(); ++i) shown += (i ? ", " : "") + texts[i];
  return shown + "]";
}

// A struct value: CF::Properties of its members, each of its own type.
template <typename Member>
bool structAny(const std::vector<Member>& members, CORBA::Any& any, std::string& shown) {
  CF::Properties properties;
  shown = "{";
  for (const Member& member : members) {
    // The entry is filled in place through the returned reference, which is not kept beyond this
    // iteration because the next append may move the sequence's storage.
    CF::DataType& entry = CfSequence::appendProperty(properties, member.id);
    // On failure any is not written and shown stops at the members that did convert. With a=1 good
    // and b bad, the caller logs "{a=1", without a closing brace.
    if (!PrfValue::toAny(member.type, member.value, entry.value)) return false;
    // The new member is already counted in the length here, so a length of 1 means the first
    // member and no comma.
    shown += (properties.length() > 1 ? ", " : "") + member.id + "=" + member.value;
  }
  any <<= properties;
  shown += "}";
  return true;
}

// A struct sequence value: a sequence of anys, one CF::Properties per row.
bool rowsAny(const std::vector<SimpleRefData>& members,
             const std::vector<std::vector<IdValuePair>>& rows, CORBA::Any& any,
             std::string& shown) {
  CORBA::AnySeq sequence;
  sequence.length(static_cast<CORBA::ULong>(rows.size()));
  shown = "[";
  for (CORBA::ULong i = 0; i < sequence.length(); ++i) {
    // A row holds just ids and texts, so each cell borrows its type from the member definition
    // with the same id. Cells keep the order of the row, and a cell whose id matches no member is
    // dropped without a message.
    std::vector<SimpleRefData> cells;
    for (const IdValuePair& cell : rows[i]) {
      for (const SimpleRefData& member : members) {
        if (member.id != cell.id) continue;
        // Works on a copy so that the member definitions stay unchanged for the rows that follow.
        SimpleRefData typed = member;
        typed.value = cell.value;
        cells.push_back(typed);
      }
    }
    std::string row;
    // The struct is written straight into its slot. One bad cell fails the whole sequence, and the
    // text of the failing row is not added: if the second row is bad, shown is left as "[{a=1}".
    if (!structAny(cells, sequence[i], row)) return false;
    shown += (i ? ", " : "") + row;
  }
  any <<= sequence;
  shown += "]";
  return true;
}

// The struct a structref overrides: the SAD's value of each member it names, the PRF's of the
// others, in the struct's order.
std::vector<SimpleRefData> overridden(const StructRefData& reference,
                                      const std::vector<StructData>& structs) {
  // Stands as the result when no struct has the id of the reference.
  std::vector<SimpleRefData> members = reference.simpleRefs;
  // Each match rebuilds the list from the reference, so if two structs share the id the last one
  // decides.
  for (const StructData& named : structs) {
    if (named.id != reference.id) continue;
    std::vector<SimpleRefData> merged;
    for (const SimpleData& member : named.simples) {
      SimpleRefData value;
      // The two member types differ but share the SimpleDatatype base, so the base part is copied
      // as one piece. The value is set separately on the next line.
      static_cast<SimpleDatatype&>(value) = member;
      value.value = member.value;
      // The loop does not stop at a match, so if the reference names a member twice its last value
      // is used.
      for (const SimpleRefData& given : reference.simpleRefs)
        if (given.id == member.id) value.value = given.value;
      merged.push_back(value);
    }
    // Members the struct does not have are kept, after the struct's own. A struct with a=1, b=2
    // and a reference with b=5, c=7 give a=1, b=5, c=7.
    for (const SimpleRefData& given : reference.simpleRefs) {
      bool inStruct = false;
      for (const SimpleRefData& member : merged) inStruct = inStruct || member.id == given.id;
      if (!inStruct) merged.push_back(given);
    }
    members = merged;
  }
  return members;
}

// Logs a value that could not be converted, as an error, whereas a duplicate id is logged as
// information. An empty type is replaced so that the sentence still reads.
void refused(const std::string& pad, const std::string& id, const std::string& type,
             const std::string& shown, CResultsString& results) {
  results << CLogMsg::ERR << pad << "Property Id " << id << " has a value that is not a "
          << (type.empty() ? "value of its type" : type) << ": " << shown << ". Not added." << endl;
}
}  // namespace

// ---- One property
// --------------------------------------------------------------------------------

bool XMLUtilsInterface::addAnyToSequence(const std::string& id, const CORBA::Any& value,
                                         const std::string& shown, int depth,
                                         CF::Properties& properties, CResultsString& results) {
  const std::string pad = indent(depth);
  // Ids are kept unique within a list. The earlier value stays, and the false result tells the
  // caller that nothing was added.
  if (idExists(id, properties, results)) {
    results << CLogMsg::INF << pad << "Property Id " << id << " already exists, ignoring new value."
            << endl;
    return false;
  }
  // Assigning an any copies its content, so one value can be put into several lists and the
  // caller's any may go away afterwards.
  CfSequence::appendProperty(properties, id).value = value;
  results << CLogMsg::INF << pad << "Creating property with Id: " << id << endl;
  results << CLogMsg::INF << pad << "                    Value: ";
  // Simples pass an empty text and have the any printed; sequences and structs pass the text built
  // alongside the value.
  if (shown.empty())
    results << value;
  else
    results << shown;
  results << endl;
  return true;
}

// Adds one value to the one list given, without looking at kind types or mode.
bool XMLUtilsInterface::addPropertyToSequence(const std::string& id, const std::string& type,
                                              const std::string& value, int depth,
                                              CF::Properties& properties, CResultsString& results) {
  CORBA::Any any;
  // A type that kindOf reports as OTHER is not converted and not refused; it goes on with an empty
  // any.
  if (PrfValue::kindOf(type) != PrfValue::OTHER && !PrfValue::toAny(type, value, any)) {
    // A bad value under an id already in the list would be ignored anyway, so it is reported as a
    // duplicate and not as an error.
    if (idExists(id, properties, results)) {
      results << CLogMsg::INF << indent(depth) << "Property Id " << id
              << " already exists, ignoring new value." << endl;
      return false;
    }
    refused(indent(depth), id, type, value, results);
    return false;
  }
  return addAnyToSequence(id, any, std::string(), depth, properties, results);
}

// Returns true if at least one list took the value. A kind type that matches none of the tests, or
// "configure" with another mode, selects no list and gives false.
bool XMLUtilsInterface::routeProperty(const std::string& id,
                                      const std::vector<std::string>& kindtypes,
                                      const std::string& mode, const CORBA::Any& value,
                                      const std::string& shown, int depth, Sequences& sequences,
                                      CResultsString& results) {
  const std::string pad = indent(depth);
  bool added = false;
  auto into = [&](CF::Properties& sequence, const char* label) {
    // Checked before the heading is written, so that a duplicate is reported with the name of its
    // list and no heading stands without a property below it.
    if (idExists(id, sequence, results)) {
      results << CLogMsg::INF << pad << label << " property Id " << id
              << " already exists, ignoring new value." << endl;
      return;
    }
    results << CLogMsg::INF << pad << label << " property:" << endl;
    // The call has to stay on the left of the ||. With added first, a true from an earlier list
    // would skip the call and the later lists would miss the property.
    added = addAnyToSequence(id, value, shown, depth + 2, sequence, results) || added;
  };
  // The kind types are tested independently, so one property can enter several lists: "configure"
  // and "execparam" with mode readwrite put it into both configurable and execparam.
  for (const std::string& kindtype : kindtypes) {
    if (kindtype == "configure" && (mode == "writeonly" || mode == "readwrite"))
      into(sequences.configurable, "Configurable");
    if (kindtype == "configure" && mode == "readonly") into(sequences.queriable, "Queriable");
    if (kindtype == "allocation") into(sequences.allocate, "Allocate");
    if (kindtype == "execparam") into(sequences.execparam, "Execparam");
    if (kindtype == "factoryparam") into(sequences.factoryparam, "Factoryparam");
  }
  return added;
}

// Handles a single simple with a single kind type. The action argument is not used.
bool XMLUtilsInterface::addPropertyToSequences(
    const std::string& id, const std::string& type, const std::string& value,
    const std::string& kindtype, const std::string& mode, const std::string& /*action*/, int depth,
    CF::Properties& configurableProps, CF::Properties& queriableProps,
    CF::Properties& allocateProps, CF::Properties& execparamProps,
    CF::Properties& factoryparamProps, CResultsString& results) {
  // The fields are set by position and share one type, so the compiler would not notice two lists
  // swapped. The order must follow the declaration of Sequences here and in the other methods that
  // build one.
  Sequences sequences{configurableProps, queriableProps, allocateProps, execparamProps,
                      factoryparamProps};
  CORBA::Any any;
  if (PrfValue::kindOf(type) != PrfValue::OTHER && !PrfValue::toAny(type, value, any)) {
    refused(indent(depth), id, type, value, results);
    return false;
  }
  return routeProperty(id, {kindtype}, mode, any, std::string(), depth, sequences, results);
}

// ---- Lists of properties
// -------------------------------------------------------------------------

template <typename Simple>
void XMLUtilsInterface::simplesTo(const char* method, const std::vector<Simple>& list, int depth,
                                  Sequences& sequences, CResultsString& results) {
  traced(method, __FILE__, __LINE__, results, [&] {
    for (const Simple& simple : list) {
      CORBA::Any any;
      if (PrfValue::kindOf(simple.type) != PrfValue::OTHER &&
          !PrfValue::toAny(simple.type, simple.value, any)) {
        refused(indent(depth), simple.id, simple.type, simple.value, results);
        // A bad value costs just its own property; the list goes on.
        continue;
      }
      routeProperty(simple.id, simple.kindtypes, simple.mode, any, std::string(), depth, sequences,
                    results);
    }
    // Bad items are logged one by one and not returned, so the traced body reports success.
    return 0u;
  });
}

template <typename Sequence>
void XMLUtilsInterface::sequencesTo(const char* method, const std::vector<Sequence>& list,
                                    int depth, Sequences& sequences, CResultsString& results) {
  traced(method, __FILE__, __LINE__, results, [&] {
    for (const Sequence& sequence : list) {
      CORBA::Any any;
      // Unlike a simple, a sequence whose element type is unknown is refused, because sequenceAny
      // has no sequence type to build for it.
      if (!sequenceAny(sequence.type, sequence.values, any)) {
        refused(indent(depth), sequence.id, sequence.type + " sequence", listed(sequence.values),
                results);
        continue;
      }
      routeProperty(sequence.id, sequence.kindtypes, sequence.mode, any, listed(sequence.values),
                    depth, sequences, results);
    }
    return 0u;
  });
}

void XMLUtilsInterface::simplesDataToSequences(
    const std::vector<SimpleData>& simples, int depth, CF::Properties& configurableProps,
    CF::Properties& queriableProps, CF::Properties& allocateProps, CF::Properties& execparamProps,
    CF::Properties& factoryparamProps, CResultsString& results) {
  Sequences sequences{configurableProps, queriableProps, allocateProps, execparamProps,
                      factoryparamProps};
  simplesTo("XMLUtilsInterface::simplesDataToSequences", simples, depth, sequences, results);
}

void XMLUtilsInterface::simpleRefsDataToSequences(
    const std::vector<SimpleRefData>& simpleRefs, int depth, CF::Properties& configurableProps,
    CF::Properties& queriableProps, CF::Properties& allocateProps, CF::Properties& execparamProps,
    CF::Properties& factoryparamProps, CResultsString& results) {
  Sequences sequences{configurableProps, queriableProps, allocateProps, execparamProps,
                      factoryparamProps};
  simplesTo("XMLUtilsInterface::simpleRefsDataToSequences", simpleRefs, depth, sequences, results);
}

void XMLUtilsInterface::simpleSeqsDataToSequences(
    const std::vector<SimpleSeqData>& simpleSeqs, int depth, CF::Properties& configurableProps,
    CF::Properties& queriableProps, CF::Properties& allocateProps, CF::Properties& execparamProps,
    CF::Properties& factoryparamProps, CResultsString& results) {
  Sequences sequences{configurableProps, queriableProps, allocateProps, execparamProps,
                      factoryparamProps};
  sequencesTo("XMLUtilsInterface::simpleSeqsDataToSequences", simpleSeqs, depth, sequences,
              results);
}

void XMLUtilsInterface::simpleSeqRefsDataToSequences(
    const std::vector<SimpleSeqRefData>& simpleSeqRefs, int depth,
    CF::Properties& configurableProps, CF::Properties& queriableProps,
    CF::Properties& allocateProps, CF::Properties& execparamProps,
    CF::Properties& factoryparamProps, CResultsString& results) {
  Sequences sequences{configurableProps, queriableProps, allocateProps, execparamProps,
                      factoryparamProps};
  sequencesTo("XMLUtilsInterface::simpleSeqRefsDataToSequences", simpleSeqRefs, depth, sequences,
              results);
}

// References come before the PRF's own values because the first value under an id stays. With a
// simpleref gain=5 and a simple gain=1 of the same kind types and mode, 5 is added and 1 is then
// ignored as a duplicate. The check is made per list, so a default can still enter a list its
// reference did not, or take the place of a reference that was refused.
void XMLUtilsInterface::addPropertiesToSequences(
    int depth, const std::vector<SimpleData>& simples, const std::vector<SimpleSeqData>& simpleSeqs,
    const std::vector<StructData>& structs, const std::vector<StructSeqData>& structSeqs,
    const std::vector<SimpleRefData>& simpleRefs,
    const std::vector<SimpleSeqRefData>& simpleSeqRefs,
    const std::vector<StructRefData>& structRefs,
    const std::vector<StructSeqRefData>& structSeqRefs, CF::Properties& configurableProps,
    CF::Properties& queriableProps, CF::Properties& allocateProps, CF::Properties& execparamProps,
    CF::Properties& factoryparamProps, CResultsString& results) {
  const char* const method = "XMLUtilsInterface::addPropertiesToSequences";
  ZelUtils::traceEntering(method, __FILE__, __LINE__, results);
  Sequences sequences{configurableProps, queriableProps, allocateProps, execparamProps,
                      factoryparamProps};
  const int inner = depth + 2;
  auto heading = [&](const char* text) {
    results << CLogMsg::INF << endl << indent(depth) << text << endl;
  };
  auto record = [&](const std::string& text) {
    results << CLogMsg::INF << indent(inner) << text << endl;
  };
  // A struct or struct sequence is one property, routed by its own mode and kind types.
  auto whole = [&](const std::string& id, const std::vector<std::string>& kindtypes,
                   const std::string& mode, bool built, const CORBA::Any& any,
                   const std::string& shown) {
    if (!built) {
      refused(indent(inner), id, "struct of its members' types", shown, results);
      return;
    }
    routeProperty(id, kindtypes, mode, any, shown, inner, sequences, results);
  };

  heading("Adding simpleref properties.");
  simpleRefsDataToSequences(simpleRefs, inner, configurableProps, queriableProps, allocateProps,
                            execparamProps, factoryparamProps, results);
  heading("Adding simplesequenceref properties.");
  simpleSeqRefsDataToSequences(simpleSeqRefs, inner, configurableProps, queriableProps,
                               allocateProps, execparamProps, factoryparamProps, results);
  heading("Adding structref properties.");
  for (const StructRefData& reference : structRefs) {
    record("Adding simpleref values from structref Id: " + reference.id);
    CORBA::Any any;
    std::string shown;
    // The reference is merged with its struct first, because the struct is added as one property
    // and the default added later under that id is ignored as a whole.
    const bool built = structAny(overridden(reference, structs), any, shown);
    whole(reference.id, reference.kindtypes, reference.mode, built, any, shown);
  }
  heading("Adding structsequenceref properties.");
  for (const StructSeqRefData& reference : structSeqRefs) {
    record("Adding simpleref values from structsequenceref Id: " + reference.id);
    CORBA::Any any;
    std::string shown;
    // The rows of the reference are used as they are. They are not merged with the rows of the
    // structsequence of the same id, which they displace entirely.
    const bool built = rowsAny(reference.simpleRefs, reference.structValues, any, shown);
    whole(reference.id, reference.kindtypes, reference.mode, built, any, shown);
  }
  heading("Adding structsequence properties.");
  for (const StructSeqData& sequence : structSeqs) {
    record("Adding simpleref values from structsequence Id: " + sequence.id);
    CORBA::Any any;
    std::string shown;
    const bool built = rowsAny(sequence.simpleRefs, sequence.structValues, any, shown);
    whole(sequence.id, sequence.kindtypes, sequence.mode, built, any, shown);
  }
  heading("Adding simple properties.");
  simplesDataToSequences(simples, inner, configurableProps, queriableProps, allocateProps,
                         execparamProps, factoryparamProps, results);
  heading("Adding simplesequence properties.");
  simpleSeqsDataToSequences(simpleSeqs, inner, configurableProps, queriableProps, allocateProps,
                            execparamProps, factoryparamProps, results);
  heading("Adding struct properties.");
  for (const StructData& value : structs) {
    record("Adding simple values from struct Id: " + value.id);
    CORBA::Any any;
    std::string shown;
    // Structs already added through a structref are built again here, then turned away by the
    // duplicate check in routeProperty.
    const bool built = structAny(value.simples, any, shown);
    whole(value.id, value.kindtypes, value.mode, built, any, shown);
  }
  ZelUtils::traceExiting(method, __FILE__, __LINE__, results);
}
