// XMLUtilsInterface: the PRF element readers, which fold one union query into records, and the
// filters built on them.
#include <algorithm>

#include "XMLUtils/CfSequence.h"
#include "XMLUtils/XMLUtilsInterface.h"
#include "Utils/TestTrace.h"
#include "XMLUtils/XMLUtilsStatusTable.h"

namespace {
// Puts a bar between parts, which is the XPath union operator, so "a" and "b" become "a|b" and one
// query covers them all. An empty list gives an empty string.
std::string joined(const std::vector<std::string>& parts) {
  std::string xpath;
  for (const std::string& part : parts) xpath += (xpath.empty() ? "" : "|") + part;
  return xpath;
}

// An exact, case-sensitive search. A record may carry several kinds, so one match among them is
// enough for the filters below.
bool holds(const std::vector<std::string>& values, const char* value) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

// Records the trouble without stopping: the caller's loop carries on, so its output still gets
// filled while the returned status is nonzero.
void unexpected(const std::string& name, uint32_t& status, CResultsString& results) {
  results << CLogMsg::INF << "Unexpected ID (" << name << ") in property sequence\n";
  status = kXmlUnexpectedId;
}

// The eleven parts that read a simple's attributes and children, below `base` (e.g.
// "/properties/test/inputvalue/simple"), the simple element itself last.
std::vector<std::string> simpleParts(const std::string& base) {
  // The readers need an element ahead of its attributes and children, yet it is listed last here.
  // They therefore rely on nodes arriving in document order, not in the order of these parts.
  return {base + "/@id",
          base + "/@type",
          base + "/@name",
          base + "/@mode",
          base + "/value|" + base + "/value/text()",
          base + "/units|" + base + "/units/text()",
          base + "/range/@min",
          base + "/range/@max",
          base + "/kind/@kindtype",
          base + "/action/@type",
          base};
}

// A node of a simple's attributes or children into the open record; false for another name.
bool fillSimple(const IdValuePair& node, SimpleElement& simple) {
  // The single-valued fields are overwritten by a later node of the same name, while values and
  // kindTypes grow, so an element with two kind children keeps both.
  const std::string& name = node.id;
  if (name == "id") {
    simple.id = node.value;
  } else if (name == "name") {
    simple.name = node.value;
  } else if (name == "mode") {
    simple.mode = node.value;
  } else if (name == "units") {
    simple.units = node.value;
  } else if (name == "min") {
    simple.rangeMin = node.value;
  } else if (name == "max") {
    simple.rangeMax = node.value;
  } else if (name == "type") {
    // The element's own type attribute comes before its action child's.
    (simple.type.empty() ? simple.type : simple.actionType) = node.value;
  } else if (name == "value") {
    // Appending lets the same branch serve a simple with one value and a simplesequence with many.
    simple.values.push_back(node.value);
  } else if (name == "kindtype") {
    simple.kindTypes.push_back(node.value);
  } else {
    return false;
  }
  return true;
}

// Keeps the order of the surviving records and calls keep once per record, which matters because
// several callers log from inside it. The test is negated because remove_if takes the condition
// for dropping.
template <typename Record, typename Keep>
void removeUnless(std::vector<Record>& records, Keep keep) {
  records.erase(std::remove_if(records.begin(), records.end(),
                               [&](const Record& record) { return !keep(record); }),
                records.end());
}
}  // namespace

// Reads simples and simplesequences into one list in the order they arrive, with isSequence
// telling them apart. A record is complete when the next element starts or the nodes run out, so
// each one is pushed late. For simple, id=A, kindtype=configure, kindtype=test, simple, id=B,
// record A is stored with two kinds at the second "simple" and B after the loop.
uint32_t XMLUtilsInterface::getSimpleElements(const std::string& input,
                                              std::vector<SimpleElement>& simples,
                                              CF::FileSystem_ptr fileSystem,
                                              CResultsString& results) {
  const std::string xpath = joined(
      {"/properties/simple/@id|/properties/simplesequence/@id",
       "/properties/simple/@type|/properties/simplesequence/@type",
       "/properties/simple/@name|/properties/simplesequence/@name",
       "/properties/simple/@mode|/properties/simplesequence/@mode",
       "/properties/simple/value|/properties/simple/value/text()|/properties/simplesequence/values/"
       "value|/properties/simplesequence/values/value/text()",
       "/properties/simple/units|/properties/simple/units/text()|/properties/simplesequence/"
       "units|/properties/simplesequence/units/text()",
       "/properties/simple/range/@min|/properties/simplesequence/range/@min",
       "/properties/simple/range/@max|/properties/simplesequence/range/@max",
       "/properties/simple/kind/@kindtype|/properties/simplesequence/kind/@kindtype",
       "/properties/simple/action/@type|/properties/simplesequence/action/@type",
       "/properties/simple|/properties/simplesequence"});
  std::vector<IdValuePair> nodes;
  // A failed query returns before the clear below, so the caller's vector keeps its old contents.
  if (const uint32_t status = readAndQuery(input, fileSystem, xpath, nodes, results)) return status;
  simples.clear();
  uint32_t status = 0;
  bool open = false;
  SimpleElement record;
  for (const IdValuePair& node : nodes) {
    if (node.id == "simple" || node.id == "simplesequence") {
      if (open) simples.push_back(record);
      // A fresh record stops values and kinds of the previous element from leaking into this one,
      // since those two fields are appended to.
      record = SimpleElement();
      record.isSequence = node.id == "simplesequence";
      open = true;
    } else if (!open) {
      // Nodes ahead of the first element have no record to go into and are skipped without
      // touching the status.
      continue;
    } else if (!fillSimple(node, record)) {
      unexpected(node.id, status, results);
    }
  }
  // The last element has no successor to trigger its push. With no elements at all, open is still
  // false and the list stays empty.
  if (open) simples.push_back(record);
  return status;
}

// For callers without a file system: passes a nil object reference to the overload above.
uint32_t XMLUtilsInterface::getSimpleElements(const std::string& input,
                                              std::vector<SimpleElement>& simples,
                                              CResultsString& results) {
  return getSimpleElements(input, simples, CF::FileSystem::_nil(), results);
}

// Folds two levels, a struct and its simple members. Both have id, name and mode, so whether a
// member is open decides the owner: struct, id=S, simple, id=M gives the struct id S and its
// member id M. This needs the struct's own attributes to come before its first simple.
uint32_t XMLUtilsInterface::getStructElements(const std::string& input,
                                              std::vector<StructElement>& structs,
                                              CResultsString& results) {
  std::vector<std::string> parts = {"/properties/struct", "/properties/struct/@id",
                                    "/properties/struct/@name", "/properties/struct/@mode"};
  for (const std::string& part : simpleParts("/properties/struct/simple")) parts.push_back(part);
  // The element is queried along with its attribute because its node is the marker that separates
  // the struct's kindtype from a member's.
  parts.push_back("/properties/struct/configurationkind");
  parts.push_back("/properties/struct/configurationkind/@kindtype");
  std::vector<IdValuePair> nodes;
  if (const uint32_t status =
          readAndQuery(input, CF::FileSystem::_nil(), joined(parts), nodes, results))
    return status;
  structs.clear();
  results << CLogMsg::DBG << "Processing results from query.\n";
  uint32_t status = 0;
  bool structOpen = false;
  bool memberOpen = false;
  bool configurationKind = false;
  StructElement record;
  SimpleElement member;
  // Does nothing when no member is open, so it can be called at each boundary without a check.
  auto closeMember = [&] {
    if (memberOpen) record.simples.push_back(member);
    memberOpen = false;
  };
  for (const IdValuePair& node : nodes) {
    const std::string& name = node.id;
    if (name == "struct") {
      // Has to run before the push and the reset below, or the last member of the previous struct
      // would be lost.
      closeMember();
      if (structOpen) structs.push_back(record);
      record = StructElement();
      structOpen = true;
      // Without this reset, the kindtypes of the next struct's members would be taken for its
      // configuration kind.
      configurationKind = false;
    } else if (!structOpen) {
      continue;
    } else if (name == "simple") {
      closeMember();
      member = SimpleElement();
      memberOpen = true;
    } else if (name == "configurationkind") {
      // From here to the next struct, a kindtype belongs to the struct, even though the last
      // member is still open. If there are several, the last one stays.
      configurationKind = true;
    } else if (name == "kindtype" && configurationKind) {
      record.configurationKind = node.value;
    } else if (!memberOpen && (name == "id" || name == "name" || name == "mode")) {
      (name == "id" ? record.id : name == "name" ? record.name : record.mode) = node.value;
    } else if (!memberOpen) {
      // With no member open, names that belong to a simple are dropped quietly; other names count
      // as unexpected.
      if (name != "type" && name != "value" && name != "units" && name != "min" && name != "max" &&
          name != "kindtype")
        unexpected(name, status, results);
    } else if (!fillSimple(node, member)) {
      unexpected(name, status, results);
    }
  }
  // Same order as at a struct boundary: the member goes into the record first, then the record
  // into the list.
  closeMember();
  if (structOpen) structs.push_back(record);
  return status;
}

// Folds three levels: a structsequence holds rows (structvalue), and a row holds cells (simpleref)
// that pair a refid with a value. A structvalue with refid=a, value=1 and refid=b, value=2 becomes
// the row (a,1), (b,2).
uint32_t XMLUtilsInterface::getStructSequenceElements(
    const std::string& input, std::vector<StructSequenceElement>& structSequences,
    CResultsString& results) {
  const std::string xpath = joined(
      {"/properties/structsequence", "/properties/structsequence/@id",
       "/properties/structsequence/@structrefid", "/properties/structsequence/@name",
       "/properties/structsequence/@mode", "/properties/structsequence/configurationkind/@kindtype",
       "/properties/structsequence/structvalue", "/properties/structsequence/structvalue/simpleref",
       "/properties/structsequence/structvalue/simpleref/@refid",
       "/properties/structsequence/structvalue/simpleref/@value"});
  std::vector<IdValuePair> nodes;
  if (const uint32_t status = readAndQuery(input, CF::FileSystem::_nil(), xpath, nodes, results))
    return status;
  structSequences.clear();
  results << CLogMsg::DBG << "Processing results from query.\n";
  uint32_t status = 0;
  bool elementOpen = false, rowOpen = false, cellOpen = false;
  StructSequenceElement element;
  std::vector<IdValuePair> row;
  IdValuePair cell;
  auto closeCell = [&] {
    if (cellOpen) row.push_back(cell);
    cellOpen = false;
  };
  // Closing a row first closes its cell, so the last simpleref is included. A structvalue without
  // any simpleref still adds an empty row, which keeps row positions in step with the document.
  auto closeRow = [&] {
    closeCell();
    if (rowOpen) element.structValues.push_back(row);
    rowOpen = false;
  };
  for (const IdValuePair& node : nodes) {
    results << CLogMsg::DBG << "tmpID=" << node.id << ", tmpValue=" << node.value << "\n";
    const std::string& name = node.id;
    if (name == "structsequence") {
      // Must come before the push and reset of element, because closeRow writes into the element
      // that is ending.
      closeRow();
      if (elementOpen) structSequences.push_back(element);
      element = StructSequenceElement();
      elementOpen = true;
    } else if (!elementOpen) {
      continue;
    } else if (name == "id" || name == "structrefid" || name == "name" || name == "mode") {
      (name == "id"            ? element.id
       : name == "structrefid" ? element.structRefId
       : name == "name"        ? element.name
                               : element.mode) = node.value;
    } else if (name == "kindtype") {
      // A single field, so a later kindtype replaces an earlier one, unlike the list kept for
      // simples.
      element.configurationKind = node.value;
    } else if (name == "structvalue") {
      closeRow();
      // The finished row was copied into the element, so the buffer is emptied for reuse;
      // otherwise the new row would repeat the old cells.
      row.clear();
      rowOpen = true;
    } else if (name == "simpleref") {
      closeCell();
      // A simpleref outside a row is ignored. No cell is open then, so its refid and value are
      // dropped too.
      if (!rowOpen) continue;
      cell = IdValuePair();
      cellOpen = true;
    } else if (name == "refid" || name == "value") {
      if (cellOpen) (name == "refid" ? cell.id : cell.value) = node.value;
    } else {
      unexpected(name, status, results);
    }
  }
  closeRow();
  if (elementOpen) structSequences.push_back(element);
  return status;
}

// Works in two passes: the first query builds the tests with their input and result simples, the
// second reads the top-level simples of kind "test" and attaches their values to the tests by id.
uint32_t XMLUtilsInterface::getTestElements(const std::string& input,
                                            std::vector<TestElement>& tests,
                                            CResultsString& results) {
  ZelUtils::traceEntering("XMLUtilsInterface::getTestElements", __FILE__, __LINE__, results);
  std::vector<std::string> parts = simpleParts("/properties/test/inputvalue/simple");
  for (const std::string& part : simpleParts("/properties/test/resultvalue/simple"))
    parts.push_back(part);
  // XPath allows white space between tokens, so the blank after @id does not change the query.
  for (const char* part : {"/properties/test/@id ", "/properties/test",
                           "/properties/test/inputvalue", "/properties/test/resultvalue"})
    parts.push_back(part);
  const std::string xpath = joined(parts);
  results << CLogMsg::DBG << xpath << endl;
  std::vector<IdValuePair> nodes;
  // No early return here, unlike the other readers, so the exit trace below is also written when
  // the query fails.
  uint32_t status = readAndQuery(input, CF::FileSystem::_nil(), xpath, nodes, results);
  if (status == 0) {
    tests.clear();
    bool testOpen = false, simpleOpen = false, idTaken = false;
    TestElement test;
    SimpleElement simple;
    // Input and result simples arrive under the same node name, so this pointer remembers which
    // list of the current test they go to. It points into the local test, which is reassigned in
    // place, so the address stays valid.
    std::vector<SimpleElement>* target = nullptr;
    auto closeSimple = [&] {
      if (simpleOpen && target != nullptr) target->push_back(simple);
      simpleOpen = false;
    };
    for (const IdValuePair& node : nodes) {
      const std::string& name = node.id;
      if (name == "test") {
        closeSimple();
        if (testOpen) tests.push_back(test);
        test = TestElement();
        testOpen = true;
        idTaken = false;
        // Clears the previous test's choice, so a simple is not collected until an inputvalue or
        // resultvalue has been seen.
        target = nullptr;
      } else if (!testOpen) {
        continue;
      } else if (name == "inputvalue" || name == "resultvalue") {
        // The open simple must be stored before target changes, or the last input value would end
        // up among the results.
        closeSimple();
        target = name == "inputvalue" ? &test.inputValues : &test.resultValues;
      } else if (name == "simple") {
        closeSimple();
        simple = SimpleElement();
        simpleOpen = target != nullptr;
      } else if (name == "id" && !idTaken) {
        // The first id after a test node is the test's own; later ones fall through to the open
        // simple. For test, id=T, inputvalue, simple, id=A, the test gets T and its input simple
        // gets A.
        test.id = node.value;
        idTaken = true;
      } else if (!simpleOpen) {
        continue;
      } else if (!fillSimple(node, simple)) {
        unexpected(name, status, results);
      }
    }
    closeSimple();
    if (testOpen) tests.push_back(test);
  }
  // An unexpected name in the first pass also skips this step, so tests are then returned without
  // their values.
  if (status == 0) {
    std::vector<SimpleElement> testValues;
    status = getTestKindtypeSimpleElements(input, testValues, results);
    if (status == 0) {
      // Every test with a matching id receives the values; if two simples share the id, the later
      // one wins. Tests without a match are left as they were.
      for (const SimpleElement& values : testValues)
        for (TestElement& test : tests)
          if (test.id == values.id) test.values = values.values;
    }
  }
  ZelUtils::traceExiting("XMLUtilsInterface::getTestElements", __FILE__, __LINE__, results);
  return status;
}

uint32_t XMLUtilsInterface::getAllocateSimpleElements(const std::string& input,
                                                      std::vector<SimpleElement>& simples,
                                                      CResultsString& results) {
  // A nonzero status, including one for an unexpected name, returns before filtering, so simples
  // may then hold elements of other kinds. The other filters built on a reader behave the same
  // way.
  if (const uint32_t status = getSimpleElements(input, simples, results)) return status;
  removeUnless(simples, [](const SimpleElement& s) { return holds(s.kindTypes, "allocation"); });
  return 0;
}

uint32_t XMLUtilsInterface::getConfigurableSimpleElements(const std::string& input,
                                                          std::vector<SimpleElement>& simples,
                                                          CF::FileSystem_ptr fileSystem,
                                                          CResultsString& results) {
  if (const uint32_t status = getSimpleElements(input, simples, fileSystem, results)) return status;
  // Both conditions must hold: a "readonly" simple of kind "configure" is dropped, and so is one
  // with an empty mode.
  removeUnless(simples, [](const SimpleElement& s) {
    return (s.mode == "writeonly" || s.mode == "readwrite") && holds(s.kindTypes, "configure");
  });
  return 0;
}

uint32_t XMLUtilsInterface::getConfigurableSimpleElements(const std::string& input,
                                                          std::vector<SimpleElement>& simples,
                                                          CResultsString& results) {
  return getConfigurableSimpleElements(input, simples, CF::FileSystem::_nil(), results);
}

uint32_t XMLUtilsInterface::getQueriableSimpleElements(const std::string& input,
                                                       std::vector<SimpleElement>& simples,
                                                       CResultsString& results) {
  if (const uint32_t status = getSimpleElements(input, simples, results)) return status;
  removeUnless(simples, [&](const SimpleElement& s) {
    const bool readable = s.mode == "readonly" || s.mode == "readwrite";
    // A simple without any kind passes here, as if it were of kind "configure".
    if (readable && (s.kindTypes.empty() || holds(s.kindTypes, "configure"))) return true;
    // This route ignores the mode: a "writeonly" simple with action "external" and kind
    // "allocation" is kept, while a "readonly" one with kind "allocation" and another action is
    // dropped.
    if (s.actionType == "external" && holds(s.kindTypes, "allocation")) return true;
    results << CLogMsg::DBG << s.id << " is not queriable.\n";
    return false;
  });
  return 0;
}

uint32_t XMLUtilsInterface::getQueriableStructSequenceElements(
    const std::string& input, std::vector<StructSequenceElement>& structSequences,
    CResultsString& results) {
  if (const uint32_t status = getStructSequenceElements(input, structSequences, results))
    return status;
  // Works by exclusion, so an empty mode or an empty configuration kind passes, in contrast to the
  // simples, which must state a readable mode on the first route.
  removeUnless(structSequences, [&](const StructSequenceElement& s) {
    if (s.mode != "writeonly" && s.configurationKind != "factoryparam") return true;
    results << CLogMsg::DBG << s.id << " is not queriable.\n";
    return false;
  });
  return 0;
}

// Keeps elements of kind "test" that have at least one value and the type "ulong". Rejected ones
// are reported as warnings but leave the status at 0, so callers learn of them from the results
// log alone.
uint32_t XMLUtilsInterface::getTestKindtypeSimpleElements(const std::string& input,
                                                          std::vector<SimpleElement>& simples,
                                                          CResultsString& results) {
  if (const uint32_t status = getSimpleElements(input, simples, results)) return status;
  removeUnless(simples, [&](const SimpleElement& s) {
    bool stays = false;
    for (const std::string& kind : s.kindTypes) {
      // Other kinds are passed over silently; an element with none of kind "test" leaves the loop
      // with stays false and is removed.
      if (kind != "test") continue;
      if (s.values.empty()) {
        results << CLogMsg::WRN << "The simple/simplesequence element with an id of " << s.id
                << "\nis of kindtype \"test\" but no value for is supplied in the XML.\n";
      } else if (s.type != "ulong") {
        results << CLogMsg::WRN << "The simple/simplesequence element with an id of " << s.id
                << "\nhas a type = " << s.type
                << ".  The type for a simple element with a kindtype of \"test\" must be ulong.\n";
      } else {
        results << CLogMsg::DBG << "Test element with id = " << s.id
                << " will be added to the test vector\n";
        stays = true;
      }
    }
    if (!stays)
      results << CLogMsg::DBG << "Simple element with id = " << s.id
              << " will be removed from the test vector\n";
    return stays;
  });
  return 0;
}

// Runs its own query instead of filtering simples: the predicate selects allocation kinds and ".."
// steps back to the owning simple. A node set has no duplicates, so a simple with two such kinds
// still gives one id and one type. Simplesequences are not covered.
uint32_t XMLUtilsInterface::getAllocateProperties(const std::string& input,
                                                  CF::Properties& properties,
                                                  CResultsString& results) {
  std::vector<IdValuePair> nodes;
  if (const uint32_t status =
          readAndQuery(input, CF::FileSystem::_nil(),
                       "/properties/simple/kind[@kindtype=\"allocation\"]/../@id|"
                       "/properties/simple/kind[@kindtype=\"allocation\"]/../@type",
                       nodes, results))
    return status;
  properties.length(0);
  uint32_t status = 0;
  // True between an id and its type. The nodes are expected as strict id, type pairs.
  bool idPending = false;
  for (const IdValuePair& node : nodes) {
    if (node.id == "id" && !idPending) {
      CfSequence::appendProperty(properties, node.value);
      idPending = true;
    } else if (node.id == "type" && idPending) {
      // The property's value receives the type name as a string, not a value of that type: id=cap,
      // type=ulong gives a property "cap" holding "ulong". The last property is the one appended
      // for the pending id.
      properties[properties.length() - 1].value <<= node.value.c_str();
      idPending = false;
    } else {
      // Reached by a type with no pending id, a second id in a row, or another name. The node is
      // skipped and reading continues, so properties may be partly filled when this status is
      // returned.
      results << CLogMsg::INF << "invalid sequence\n";
      status = kXmlInvalidSequence;
    }
  }
  return status;
}
