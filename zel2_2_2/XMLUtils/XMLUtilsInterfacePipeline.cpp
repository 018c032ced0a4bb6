// XMLUtilsInterface: the SAD property pipeline's reading steps: the resource factories of a SAD
// and their resources, their files, the datatypes of their PRFs, the SAD's overrides, and the
// values both give.
#include <algorithm>

#include "XMLUtils/ProfilePath.h"
#include "XMLUtils/XMLUtilsInterface.h"
#include "Utils/TestTrace.h"
#include "XMLUtils/XMLUtilsStatusTable.h"
#include "XMLUtils/XPathLiteral.h"

namespace {
// The two places of a componentinstantiation that this code searches: directly under partitioning,
// and inside a hostcollocation. They are separate absolute paths, so a lookup has to name both and
// join them with "|"; a query built on one of them would miss the components in the other place.
const char* const kPlacementInstantiation =
    "/softwareassembly/partitioning/componentplacement/componentinstantiation";
const char* const kHostedInstantiation =
    "/softwareassembly/partitioning/hostcollocation/componentplacement/componentinstantiation";
// Selectors for the two property lists of an instantiation. Each starts and ends with a slash,
// because instancePaths puts it straight after the "[@id=...]" predicate and its callers pass
// tails that start with a bare element name, such as "simpleref/@refid".
const char* const kComponentProperties = "/componentproperties/";
const char* const kFactoryProperties =
    "/findcomponent/componentresourcefactoryref/resourcefactoryproperties/";

// `tail` below the instantiation of this id, placed directly or in a hostcollocation.
std::string instancePaths(const std::string& instantiationId, const std::string& selector,
                          const std::string& tail) {
  // xpathLiteral turns the id into a quoted XPath string, so no caller adds quotes of its own. The
  // predicate stands right after componentinstantiation and restricts both halves of the union to
  // the one component.
  const std::string predicate = "[@id=" + xpathLiteral(instantiationId) + "]";
  // For id c1, selector "/componentproperties/" and tail "simpleref/@refid", each half reads
  // ".../componentinstantiation[@id=<c1 as literal>]/componentproperties/simpleref/@refid". With
  // an empty selector the tail has to bring its own leading slash, as
  // "/../componentfileref/@refid" does.
  return kPlacementInstantiation + predicate + selector + tail + "|" + kHostedInstantiation +
         predicate + selector + tail;
}

// Looks up one attribute in a row made by elementRows. A missing attribute and an empty one both
// come back as an empty string, which is why the callers test mode with empty() before they fill
// in the default.
std::string attribute(const std::vector<IdValuePair>& row, const std::string& name) {
  for (const IdValuePair& cell : row)
    if (cell.id == name) return cell.value;
  return std::string();
}

// The records of one SAD, factory first and then each of its resources, as every step walks them.
template <typename Visit>
uint32_t forEachRecord(std::vector<SadResourceFactoryData>& factories, Visit visit) {
  // The walk holds references into both vectors, so a visitor may change the record it gets but
  // must not add or erase factories or resources. The removals in getSADFileData therefore run in
  // loops of their own between the walks.
  for (SadResourceFactoryData& factory : factories) {
    // The factory is handed over as its SadResourceData part, so one visitor serves factories and
    // resources alike and tells them apart by the bool. The first nonzero status ends the whole
    // walk and leaves the later records unvisited.
    if (const uint32_t status = visit(static_cast<SadResourceData&>(factory), true)) return status;
    for (SadResourceData& resource : factory.resources)
      if (const uint32_t status = visit(resource, false)) return status;
  }
  return 0;
}

// Log layout only: a factory's heading starts after a line break, and a resource's heading is also
// indented by two blanks to sit below its factory.
std::string lead(bool factory) { return factory ? "\n" : "\n  "; }
std::string whose(bool factory) { return factory ? "Resource Factory Id: " : "Resource Id: "; }
}  // namespace

// ---- Helpers
// -------------------------------------------------------------------------------------

void XMLUtilsInterface::step(int depth, const std::string& text, CResultsString& results) {
  // The endl before the text puts the heading on a fresh line, apart from what was logged before
  // it. The indent comes after that break, so it applies to the heading itself.
  results << CLogMsg::INF << endl << indent(depth) << text << endl;
}

// Reads elements and chosen attributes in one query and groups them by element: each row holds the
// attributes that one element really has. The query result is flat, so the grouping relies on
// nodes arriving in document order, an element ahead of its own attributes. Rows are appended, so
// the caller must pass an empty vector if it wants this query's rows alone.
uint32_t XMLUtilsInterface::elementRows(const std::string& xml, const std::string& elementPath,
                                        const std::vector<std::string>& attributes,
                                        std::vector<std::vector<IdValuePair>>& rows,
                                        CResultsString& results) {
  // Takes the element name from the last path step, without its predicate. "/properties/simple"
  // gives "simple": no "[" is found, and the oversized length is cut at the end of the string.
  // "/properties/simple[@id='a']/range" gives "range". The last step must not hold a slash in a
  // predicate, and the path must not be a union, since the attribute tails would then reach just
  // its last part.
  const auto lastStep = elementPath.find_last_of('/');
  const std::string element =
      elementPath.substr(lastStep + 1, elementPath.find('[', lastStep) - lastStep - 1);
  std::string xpath = elementPath;
  // For path P and the names id and type this gives "P|P/@id|P/@type". Selecting the element
  // itself matters: it marks where a row begins, even for an element that has none of the
  // attributes.
  for (const std::string& name : attributes) xpath += "|" + elementPath + "/@" + name;
  std::vector<IdValuePair> nodes;
  if (const uint32_t status = query(xml, "/", xpath, nodes, results)) return status;
  for (const IdValuePair& node : nodes) {
    // A node with the element's name opens a row and other nodes join the latest one. Two simples,
    // the first with id and type and the second with id alone, give rows of two cells and one
    // cell. This needs attribute names that differ from the element name.
    if (node.id == element)
      rows.emplace_back();
    else if (!rows.empty())
      rows.back().push_back(node);
  }
  return 0;
}

// Turns structvalue elements into rows of id and value pairs, one row per structvalue and one pair
// per simpleref in it. Both PRF structsequences and SAD structsequencerefs use it, the latter with
// the two-part path from instancePaths.
uint32_t XMLUtilsInterface::structValueRows(const std::string& xml,
                                            const std::string& structValuePath,
                                            std::vector<std::vector<IdValuePair>>& rows,
                                            CResultsString& results) {
  // The path may be a union of two places; each part gets the same three tails.
  std::string xpath;
  std::string::size_type start = 0;
  for (;;) {
    // For "A|B" the first turn takes A and the second takes B, where find gives npos and substr
    // runs to the end of the string. Appending the tails to the whole text would extend B alone.
    // Two parts with four tails each make eight alternatives.
    const auto bar = structValuePath.find('|', start);
    const std::string part = structValuePath.substr(start, bar - start);
    for (const char* tail : {"", "/simpleref", "/simpleref/@refid", "/simpleref/@value"})
      xpath += (xpath.empty() ? "" : "|") + part + tail;
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  std::vector<IdValuePair> nodes;
  if (const uint32_t status = query(xml, "/", xpath, nodes, results)) return status;
  for (const IdValuePair& node : nodes) {
    // The three node kinds drive a small state machine: structvalue opens a row, simpleref opens
    // an empty pair in the latest row, and refid or value fills the latest pair. A simpleref with
    // refid "f" and value "1" becomes the pair f, 1, whichever attribute comes first. A
    // structvalue without simplerefs stays as an empty row.
    if (node.id == "structvalue") {
      rows.emplace_back();
    } else if (node.id == "simpleref" && !rows.empty()) {
      rows.back().emplace_back();
    } else if (!rows.empty() && !rows.back().empty()) {
      (node.id == "refid" ? rows.back().back().id : rows.back().back().value) = node.value;
    }
  }
  return 0;
}

// Collects the kind types at xpath and falls back to "configure" if there are none. When it
// returns 0, kindtypes has at least one entry, and callers rely on that when they take front().
// The result replaces what kindtypes held; on a failed query kindtypes is left untouched.
uint32_t XMLUtilsInterface::kindtypesOf(int depth, const std::string& xml, const std::string& xpath,
                                        std::vector<std::string>& kindtypes,
                                        CResultsString& results) {
  std::vector<std::string> found;
  if (const uint32_t status = queryNodeList(xpath, xml, found, results)) return status;
  if (found.empty()) {
    results << CLogMsg::INF << indent(depth) << "  kindtype = configure (default)" << endl;
    kindtypes = {"configure"};
    return 0;
  }
  for (const std::string& kind : found)
    results << CLogMsg::INF << indent(depth) << "  kindtype = " << kind << endl;
  kindtypes = found;
  return 0;
}

// ---- PRF datatypes
// -------------------------------------------------------------------------------

uint32_t XMLUtilsInterface::getPRFFileDataTypes(int depth, const std::string& prfFile,
                                                std::vector<SimpleData>& simples,
                                                std::vector<SimpleSeqData>& simpleSeqs,
                                                std::vector<StructData>& structs,
                                                std::vector<StructSeqData>& structSeqs,
                                                CF::FileSystem_ptr fileSystem,
                                                CResultsString& results) {
  // Adds the definitions of one PRF to the four lists. resourceData calls it for up to three PRFs
  // of the same component with the same lists, so it has to cope with records from an earlier
  // file: known ids are skipped, and the read flags keep details already settled from being looked
  // up again in this file, where the defaults would otherwise replace them.
  const char* const method = "XMLUtilsInterface::getPRFFileDataTypes";
  ZelUtils::traceEntering(method, __FILE__, __LINE__, results);
  const std::string pad = indent(depth);
  uint32_t status = 0;
  std::string xml;
  // Each return after traceEntering goes through done, so that the exit trace matches the entry
  // trace on failures too. A new early return has to do the same.
  auto done = [&](uint32_t result) {
    ZelUtils::traceExiting(method, __FILE__, __LINE__, results);
    return result;
  };
  step(depth, "Opening PRF file " + prfFile + " to get datatypes.", results);
  if (readXML(prfFile, xml, fileSystem, results) != 0) {
    results << CLogMsg::ERR << "Unable to read file to string." << endl;
    return done(kXmlReadError);
  }
  // The declaration must be the very first text of the file; leading blanks or an empty file fail
  // here as well. The test comes before identifyRoot so that other content gets its own status,
  // kXmlNotXml, instead of a parser's error.
  if (xml.compare(0, 5, "<?xml") != 0) {
    results << CLogMsg::ERR << "Input to XML parser is not XML." << endl;
    return done(kXmlNotXml);
  }
  if ((status = identifyRoot(xml, results)) != 0) return done(status);

  // Simples and simplesequences: one record per id, its kind types, action and range.
  auto simpleKind = [&](auto& list, const char* element, const char* label, const char* typeLine,
                        const char* modeLine, const char* labelStep) -> uint32_t {
    step(depth, std::string("Finding ") + labelStep + " elements.", results);
    std::vector<std::vector<IdValuePair>> rows;
    if (const uint32_t s = elementRows(xml, std::string("/properties/") + element,
                                       {"id", "type", "mode"}, rows, results))
      return s;
    for (const auto& row : rows) {
      const std::string id = attribute(row, "id");
      // The first definition of an id stands, both within one file and across the PRFs read
      // earlier. If the SCD-level PRF defines id x as long and the SPD-level PRF as short, the
      // record stays long.
      if (idExists(id, list, results)) {
        results << CLogMsg::INF << pad << "  " << label << " id " << id
                << " already exists. Ignoring." << endl;
        continue;
      }
      // list is deduced as a reference, and a reference type has no value_type, so decay_t strips
      // it to reach the vector's record type.
      typename std::decay_t<decltype(list)>::value_type record;
      record.id = id;
      record.type = attribute(row, "type");
      record.mode = attribute(row, "mode");
      results << CLogMsg::INF << pad << "  " << label << " id: " << id << endl;
      results << CLogMsg::INF << pad << typeLine << record.type << endl;
      // A missing mode is filled in at once, so the records never carry an empty mode out of this
      // function.
      if (record.mode.empty()) {
        record.mode = "readwrite";
        results << CLogMsg::INF << pad << modeLine << "readwrite (default)" << endl;
      } else {
        results << CLogMsg::INF << pad << modeLine << record.mode << endl;
      }
      list.push_back(record);
    }
    const std::string base = std::string("/properties/") + element + "[@id=";
    // The list may hold records of earlier PRFs. Their flag is already set, so this file is asked
    // only about ids that it added itself.
    for (auto& record : list) {
      if (record.kindtypeRead) continue;
      step(depth, std::string("Finding the kindtype for ") + labelStep + " Id: " + record.id,
           results);
      if (const uint32_t s =
              kindtypesOf(depth, xml, base + xpathLiteral(record.id) + "]/kind/@kindtype",
                          record.kindtypes, results))
        return s;
      // kindtype keeps the first entry beside the full list. An element with the kinds configure
      // and allocate gets "configure" here and both in kindtypes.
      record.kindtype = record.kindtypes.front();
      record.kindtypeRead = true;
    }
    for (auto& record : list) {
      if (record.actionRead) continue;
      step(depth, std::string("Finding the action for ") + labelStep + " Id: " + record.id,
           results);
      bool found = false;
      std::string action;
      if (const uint32_t s = querySingleNode(base + xpathLiteral(record.id) + "]/action/@type", xml,
                                             found, action, results))
        return s;
      // An absent action is not an error and becomes "external". The flag is set in either case,
      // so a later PRF cannot replace the default with an action of its own.
      record.action = found ? action : "external";
      results << CLogMsg::INF << pad << "    action = " << record.action
              << (found ? "" : " (default)") << endl;
      record.actionRead = true;
    }
    for (auto& record : list) {
      if (record.rangeRead) continue;
      step(depth, std::string("Finding the range for ") + labelStep + " Id: " + record.id, results);
      // ranges is created anew for each record because elementRows appends. The first range
      // element counts; a missing min or max leaves an empty string while hasRange is still true.
      std::vector<std::vector<IdValuePair>> ranges;
      if (const uint32_t s = elementRows(xml, base + xpathLiteral(record.id) + "]/range",
                                         {"min", "max"}, ranges, results))
        return s;
      record.hasRange = !ranges.empty();
      if (record.hasRange) {
        record.rangeMin = attribute(ranges[0], "min");
        record.rangeMax = attribute(ranges[0], "max");
        results << CLogMsg::INF << pad << "  Found range with Min: " << record.rangeMin
                << " Max: " << record.rangeMax << endl;
      } else {
        results << CLogMsg::INF << pad << "  " << label << " has no range." << endl;
      }
      record.rangeRead = true;
    }
    return 0;
  };
  if ((status = simpleKind(simples, "simple", "Simple",
                           "       type: ", "       mode: ", "simple")) != 0)
    return done(status);
  if ((status = simpleKind(simpleSeqs, "simplesequence", "SimpleSequence", "               type: ",
                           "               mode: ", "simplesequence")) != 0)
    return done(status);

  // Structs, their kind types, and their members with the members' ranges.
  step(depth, "Finding struct elements.", results);
  // Structs go through the same sequence of add, kind types and details as simples, but their kind
  // types sit in configurationkind instead of kind, and no action is read for them.
  std::vector<std::vector<IdValuePair>> rows;
  if ((status = elementRows(xml, "/properties/struct", {"id", "mode"}, rows, results)) != 0)
    return done(status);
  for (const auto& row : rows) {
    const std::string id = attribute(row, "id");
    if (idExists(id, structs, results)) {
      results << CLogMsg::INF << pad << "  Struct id " << id << " already exists. Ignoring."
              << endl;
      continue;
    }
    StructData record;
    record.id = id;
    record.mode = attribute(row, "mode");
    results << CLogMsg::INF << pad << "  Struct id: " << id << endl;
    if (record.mode.empty()) {
      record.mode = "readwrite";
      results << CLogMsg::INF << pad << "       mode: readwrite (default)" << endl;
    } else {
      results << CLogMsg::INF << pad << "       mode: " << record.mode << endl;
    }
    structs.push_back(record);
  }
  // This pass has to finish before the members are read, since each member copies the kind types
  // of its struct.
  for (StructData& record : structs) {
    if (record.kindtypeRead) continue;
    step(depth, "Finding the kindtype for struct Id: " + record.id, results);
    if ((status = kindtypesOf(
             depth, xml,
             "/properties/struct[@id=" + xpathLiteral(record.id) + "]/configurationkind/@kindtype",
             record.kindtypes, results)) != 0)
      return done(status);
    record.kindtype = record.kindtypes.front();
    record.kindtypeRead = true;
  }
  // This loop has no flag for a whole struct, so structs from earlier PRFs are looked up in this
  // file as well. If the SCD-level PRF gave struct s the member a and this file lists a and b
  // under s, then a is skipped and b is added.
  for (StructData& record : structs) {
    const std::string structPath = "/properties/struct[@id=" + xpathLiteral(record.id) + "]";
    step(depth, "Finding struct simple elements for struct Id: " + record.id, results);
    std::vector<std::vector<IdValuePair>> members;
    if ((status = elementRows(xml, structPath + "/simple", {"id", "type"}, members, results)) != 0)
      return done(status);
    for (const auto& row : members) {
      const std::string id = attribute(row, "id");
      // The check runs against this struct's own members, so two structs may each have a member
      // with the same id.
      if (idExists(id, record.simples, results)) {
        results << CLogMsg::INF << pad << "  Simple id " << id << " already exists. Ignoring."
                << endl;
        continue;
      }
      SimpleData member;
      member.id = id;
      member.type = attribute(row, "type");
      // Mode and kind types are taken from the struct, because the member query asks for id and
      // type alone. Using record also keeps these values the same for members that a later PRF
      // adds.
      member.mode = record.mode;
      member.kindtype = record.kindtype;
      member.kindtypes = record.kindtypes;
      results << CLogMsg::INF << pad << "  Simple id: " << id << endl;
      results << CLogMsg::INF << pad << "       type: " << member.type << endl;
      record.simples.push_back(member);
    }
    for (SimpleData& member : record.simples) {
      if (member.rangeRead) continue;
      step(depth, "  Finding the range for struct simple Id: " + member.id, results);
      std::vector<std::vector<IdValuePair>> ranges;
      // The range of this struct's member, not of the first member of that id anywhere.
      if ((status =
               elementRows(xml, structPath + "/simple[@id=" + xpathLiteral(member.id) + "]/range",
                           {"min", "max"}, ranges, results)) != 0)
        return done(status);
      member.hasRange = !ranges.empty();
      if (member.hasRange) {
        member.rangeMin = attribute(ranges[0], "min");
        member.rangeMax = attribute(ranges[0], "max");
        results << CLogMsg::INF << pad << "    Found range with Min: " << member.rangeMin
                << " Max: " << member.rangeMax << endl;
      } else {
        results << CLogMsg::INF << pad << "    Simple has no range." << endl;
      }
      // Marked even when there is no range, so that a later PRF with the same struct and member
      // does not change the outcome.
      member.rangeRead = true;
    }
  }

  // Structsequences, their kind types and the ids of their simplerefs.
  step(depth, "Finding structsequence elements.", results);
  // rows still holds the structs, and elementRows appends. Without the clear, each struct would be
  // taken for a structsequence too.
  rows.clear();
  if ((status = elementRows(xml, "/properties/structsequence", {"id", "structrefid", "mode"}, rows,
                            results)) != 0)
    return done(status);
  for (const auto& row : rows) {
    const std::string id = attribute(row, "id");
    if (idExists(id, structSeqs, results)) {
      results << CLogMsg::INF << pad << "  StructSequence id " << id << " already exists. Ignoring."
              << endl;
      continue;
    }
    StructSeqData record;
    record.id = id;
    record.structRefId = attribute(row, "structrefid");
    record.mode = attribute(row, "mode");
    results << CLogMsg::INF << pad << "  StructSequence id: " << id << endl;
    results << CLogMsg::INF << pad << "        structrefid: " << record.structRefId << endl;
    if (record.mode.empty()) {
      record.mode = "readwrite";
      results << CLogMsg::INF << pad << "            mode: readwrite (default)" << endl;
    } else {
      results << CLogMsg::INF << pad << "            mode: " << record.mode << endl;
    }
    structSeqs.push_back(record);
  }
  for (StructSeqData& record : structSeqs) {
    if (record.kindtypeRead) continue;
    step(depth, "Finding the kindtype for structsequence Id: " + record.id, results);
    if ((status = kindtypesOf(depth, xml,
                              "/properties/structsequence[@id=" + xpathLiteral(record.id) +
                                  "]/configurationkind/@kindtype",
                              record.kindtypes, results)) != 0)
      return done(status);
    record.kindtype = record.kindtypes.front();
    record.kindtypeRead = true;
  }
  // As with struct members, sequences from earlier PRFs are looked up again and can gain ids here.
  // The sequence's mode and kind types must be settled by now, since each simpleref copies them.
  for (StructSeqData& record : structSeqs) {
    step(depth, "Finding structsequence simpleref elements for structsequence Id: " + record.id,
         results);
    std::vector<std::string> refids;
    if ((status = queryNodeList("/properties/structsequence[@id=" + xpathLiteral(record.id) +
                                    "]/structvalue/simpleref/@refid",
                                xml, refids, results)) != 0)
      return done(status);
    for (const std::string& refid : refids) {
      // The query returns the refids of all structvalues, so ids repeat from one structvalue to
      // the next. Two structvalues that each refer to a and b give a, b, a, b, and the record
      // keeps a and b. The values themselves are read later by getPRFFileDataValues.
      if (idExists(refid, record.simpleRefs, results)) {
        results << CLogMsg::INF << pad << "  Simpleref Id " << refid << " already exists. Ignoring."
                << endl;
        continue;
      }
      SimpleRefData member;
      member.id = refid;
      member.mode = record.mode;
      member.kindtype = record.kindtype;
      member.kindtypes = record.kindtypes;
      record.simpleRefs.push_back(member);
      results << CLogMsg::INF << pad << "  Simpleref Id: " << refid << endl;
    }
  }
  return done(0);
}

// ---- SAD references
// ------------------------------------------------------------------------------

uint32_t XMLUtilsInterface::sadDataTypes(
    const std::string& selector, const std::string& instantiationId, int depth,
    const std::string& sadText, std::vector<SimpleRefData>& simpleRefs,
    std::vector<SimpleSeqRefData>& simpleSeqRefs, std::vector<StructRefData>& structRefs,
    std::vector<StructSeqRefData>& structSeqRefs, CResultsString& results) {
  const std::string pad = indent(depth);
  // Finds the references of one kind below the instantiation and adds those not yet in the list.
  // sadDataTypes runs once per selector on the same lists, so an id named in both property lists
  // gets a single record.
  auto discover = [&](auto& list, const char* element, const char* heading,
                      const char* found) -> uint32_t {
    step(depth, heading, results);
    std::vector<std::string> refids;
    if (const uint32_t s = queryNodeList(
            instancePaths(instantiationId, selector, std::string(element) + "/@refid"), sadText,
            refids, results))
      return s;
    for (const std::string& refid : refids) {
      if (idExists(refid, list, results)) continue;
      typename std::decay_t<decltype(list)>::value_type record;
      record.id = refid;
      list.push_back(record);
      results << CLogMsg::INF << pad << found << refid << endl;
    }
    return 0;
  };
  // The members of each reference, from this instantiation's own reference only.
  auto members = [&](auto& list, const char* heading, const char* element,
                     const char* memberTail) -> uint32_t {
    // Walks the whole list, including references found under the other selector, but asks under
    // the present selector. A structref in both property lists therefore ends up with the members
    // of both, each id once.
    for (auto& record : list) {
      step(depth, heading + record.id, results);
      std::vector<std::string> refids;
      if (const uint32_t s = queryNodeList(
              instancePaths(
                  instantiationId, selector,
                  std::string(element) + "[@refid=" + xpathLiteral(record.id) + "]" + memberTail),
              sadText, refids, results))
        return s;
      for (const std::string& refid : refids) {
        if (idExists(refid, record.simpleRefs, results)) {
          results << CLogMsg::INF << pad << "  Simpleref Id " << refid
                  << " already exists. Ignoring." << endl;
          continue;
        }
        results << CLogMsg::INF << pad << "  Simpleref Id: " << refid << endl;
        SimpleRefData member;
        member.id = refid;
        record.simpleRefs.push_back(member);
      }
    }
    return 0;
  };
  // A failed step skips all the later ones and its status is returned. Each members call has to
  // follow the discover call for the same list, as it walks the records found there. The tails
  // differ because a structref holds its simplerefs directly while a structsequenceref holds them
  // inside structvalues.
  uint32_t status =
      discover(simpleRefs, "simpleref", "Finding simplerefs.", "  Found simpleref Id: ");
  if (status == 0)
    status = discover(simpleSeqRefs, "simplesequenceref", "Finding simplesequencerefs.",
                      "  Found simplesequenceref Id: ");
  if (status == 0)
    status = discover(structRefs, "structref", "Finding structrefs.", "  Found structref Id: ");
  if (status == 0)
    status =
        members(structRefs, "Finding structref simpleref elements for structref Id: ", "structref",
                "/simpleref/@refid");
  if (status == 0)
    status = discover(structSeqRefs, "structsequenceref", "Finding structsequencerefs.",
                      "  Found structsequenceref Id: ");
  if (status == 0)
    status = members(structSeqRefs,
                     "Finding structsequenceref simpleref elements for structsequenceref Id: ",
                     "structsequenceref", "/structvalue/simpleref/@refid");
  return status;
}

uint32_t XMLUtilsInterface::getSADCompPropsDataTypes(const std::string& instantiationId, int depth,
                                                     const std::string& sadText,
                                                     std::vector<SimpleRefData>& simpleRefs,
                                                     std::vector<SimpleSeqRefData>& simpleSeqRefs,
                                                     std::vector<StructRefData>& structRefs,
                                                     std::vector<StructSeqRefData>& structSeqRefs,
                                                     CResultsString& results) {
  // Restricts sadDataTypes to the instantiation's componentproperties. resourceData calls this
  // before the resource factory variant, with the same four lists.
  return traced("XMLUtilsInterface::getSADCompPropsDataTypes", __FILE__, __LINE__, results, [&] {
    return sadDataTypes(kComponentProperties, instantiationId, depth, sadText, simpleRefs,
                        simpleSeqRefs, structRefs, structSeqRefs, results);
  });
}

uint32_t XMLUtilsInterface::getSADRsrcFctryDataTypes(const std::string& instantiationId, int depth,
                                                     const std::string& sadText,
                                                     std::vector<SimpleRefData>& simpleRefs,
                                                     std::vector<SimpleSeqRefData>& simpleSeqRefs,
                                                     std::vector<StructRefData>& structRefs,
                                                     std::vector<StructSeqRefData>& structSeqRefs,
                                                     CResultsString& results) {
  return traced("XMLUtilsInterface::getSADRsrcFctryDataTypes", __FILE__, __LINE__, results, [&] {
    // The same search below findcomponent/componentresourcefactoryref. An instantiation without
    // such an element simply matches nothing and adds no references.
    return sadDataTypes(kFactoryProperties, instantiationId, depth, sadText, simpleRefs,
                        simpleSeqRefs, structRefs, structSeqRefs, results);
  });
}

// ---- Values
// --------------------------------------------------------------------------------------

namespace {
void reportRows(const std::string& pad, const std::vector<std::vector<IdValuePair>>& rows,
                CResultsString& results) {
  // Logs the rows and changes nothing. An empty row still gets its "Found structvalue" line, so
  // the log shows every structvalue that was read.
  for (const auto& row : rows) {
    results << CLogMsg::INF << pad << "  Found structvalue:" << endl;
    for (const IdValuePair& cell : row)
      results << CLogMsg::INF << pad << "    " << cell.id << " = " << cell.value << endl;
  }
}
}  // namespace

uint32_t XMLUtilsInterface::getPRFFileDataValues(int depth, const std::string& prfFile,
                                                 std::vector<SimpleData>& simples,
                                                 std::vector<SimpleSeqData>& simpleSeqs,
                                                 std::vector<StructData>& structs,
                                                 std::vector<StructSeqData>& structSeqs,
                                                 CF::FileSystem_ptr fileSystem,
                                                 CResultsString& results) {
  // Fills in values for records already in the lists; ids that are in the PRF but not in the lists
  // are ignored. The datatypes must therefore be read first. A value found here replaces an
  // earlier one and a missing value leaves it alone, so over several calls the last PRF that gives
  // a value decides.
  const char* const method = "XMLUtilsInterface::getPRFFileDataValues";
  ZelUtils::traceEntering(method, __FILE__, __LINE__, results);
  const std::string pad = indent(depth);
  auto done = [&](uint32_t result) {
    ZelUtils::traceExiting(method, __FILE__, __LINE__, results);
    return result;
  };
  step(depth, "Opening PRF file " + prfFile + " to get data values.", results);
  std::string xml;
  if (readXML(prfFile, xml, fileSystem, results) != 0) {
    results << CLogMsg::ERR << "Unable to read file to string." << endl;
    return done(kXmlReadError);
  }
  for (SimpleData& simple : simples) {
    step(depth, "Finding the value for simple Id: " + simple.id, results);
    bool found = false;
    std::string value;
    // The path asks for the text node, and an empty value element has none. Such an element
    // therefore does not wipe out a value from an earlier PRF.
    if (const uint32_t status =
            querySingleNode("/properties/simple[@id=" + xpathLiteral(simple.id) + "]/value/text()",
                            xml, found, value, results))
      return done(status);
    // Skipping here keeps both the value and valueFound from an earlier PRF. Clearing them instead
    // would let a PRF that is silent about this id undo the others.
    if (!found) continue;
    results << CLogMsg::INF << pad << "  Found value = " << value << endl;
    simple.value = value;
    simple.valueFound = true;
  }
  for (SimpleSeqData& sequence : simpleSeqs) {
    step(depth, "Finding the values for simplesequence Id: " + sequence.id, results);
    std::vector<std::string> values;
    if (const uint32_t status = queryNodeList(
            "/properties/simplesequence[@id=" + xpathLiteral(sequence.id) + "]/values/value/text()",
            xml, values, results))
      return done(status);
    if (values.empty()) continue;
    for (const std::string& value : values)
      results << CLogMsg::INF << pad << "  Found value = " << value << endl;
    // The list is replaced as a whole, not extended. Values 1, 2, 3 from one PRF followed by 7
    // from the next leave just 7.
    sequence.values = values;
    sequence.valueFound = true;
  }
  for (StructData& record : structs) {
    step(depth, "Finding simple values for struct Id: " + record.id, results);
    // Members are looked up one by one, so PRFs can mix: one may give the value of member a and a
    // later one that of member b, and both stay.
    for (SimpleData& member : record.simples) {
      results << CLogMsg::INF << pad << "  Finding the value for struct simple Id: " << member.id
              << endl;
      bool found = false;
      std::string value;
      // This struct's member, not the first member of that id in any struct.
      if (const uint32_t status =
              querySingleNode("/properties/struct[@id=" + xpathLiteral(record.id) +
                                  "]/simple[@id=" + xpathLiteral(member.id) + "]/value/text()",
                              xml, found, value, results))
        return done(status);
      if (!found) continue;
      results << CLogMsg::INF << pad << "    Found value = " << value << endl;
      member.value = value;
      member.valueFound = true;
    }
  }
  for (StructSeqData& record : structSeqs) {
    step(depth, "Finding simpleref values for structsequence Id: " + record.id, results);
    std::vector<std::vector<IdValuePair>> rows;
    if (const uint32_t status = structValueRows(
            xml, "/properties/structsequence[@id=" + xpathLiteral(record.id) + "]/structvalue",
            rows, results))
      return done(status);
    if (rows.empty()) continue;
    reportRows(pad, rows, results);
    // All structvalues are replaced together, unlike struct members, which are overridden singly.
    // With two rows from an earlier PRF and one row here, one row remains.
    record.structValues = rows;
  }
  return done(0);
}

uint32_t XMLUtilsInterface::sadDataValues(
    const std::string& selector, const std::string& instantiationId, int depth,
    const std::string& sadText, std::vector<SimpleRefData>& simpleRefs,
    std::vector<SimpleSeqRefData>& simpleSeqRefs, std::vector<StructRefData>& structRefs,
    std::vector<StructSeqRefData>& structSeqRefs, CResultsString& results) {
  const std::string pad = indent(depth);
  // Reads the SAD's overrides into the reference records, apart from the PRF values, which stay in
  // their own lists. As with the PRFs, a found value overwrites and a missing one changes nothing,
  // so the selector used last wins for an id that both property lists set.
  for (SimpleRefData& reference : simpleRefs) {
    step(depth, "Finding the value for simpleref Id: " + reference.id, results);
    bool found = false;
    std::string value;
    if (const uint32_t status = querySingleNode(
            instancePaths(instantiationId, selector,
                          "simpleref[@refid=" + xpathLiteral(reference.id) + "]/@value"),
            sadText, found, value, results))
      return status;
    if (!found) continue;
    results << CLogMsg::INF << pad << "  Found value = " << value << endl;
    reference.value = value;
  }
  for (SimpleSeqRefData& reference : simpleSeqRefs) {
    step(depth, "Finding the values for simplesequenceref Id: " + reference.id, results);
    std::vector<std::string> values;
    // Sequence values are text nodes of value elements, whereas single references carry theirs in
    // a value attribute. The found list replaces the former one completely.
    if (const uint32_t status =
            queryNodeList(instancePaths(instantiationId, selector,
                                        "simplesequenceref[@refid=" + xpathLiteral(reference.id) +
                                            "]/values/value/text()"),
                          sadText, values, results))
      return status;
    if (values.empty()) continue;
    for (const std::string& value : values)
      results << CLogMsg::INF << pad << "  Found value = " << value << endl;
    reference.values = values;
  }
  for (StructRefData& reference : structRefs) {
    step(depth, "Finding simpleref values for structref Id: " + reference.id, results);
    // Needs the members that sadDataTypes collected; a simpleref that is not in
    // reference.simpleRefs is not looked up. Both refids are in the path, so an equal member id in
    // another structref is not taken by mistake.
    for (SimpleRefData& member : reference.simpleRefs) {
      results << CLogMsg::INF << pad
              << "  Finding the value for structref simpleref Id: " << member.id << endl;
      bool found = false;
      std::string value;
      if (const uint32_t status = querySingleNode(
              instancePaths(instantiationId, selector,
                            "structref[@refid=" + xpathLiteral(reference.id) +
                                "]/simpleref[@refid=" + xpathLiteral(member.id) + "]/@value"),
              sadText, found, value, results))
        return status;
      if (!found) continue;
      results << CLogMsg::INF << pad << "    Found value = " << value << endl;
      member.value = value;
    }
  }
  for (StructSeqRefData& reference : structSeqRefs) {
    step(depth, "Finding simpleref values for structsequenceref Id: " + reference.id, results);
    std::vector<std::vector<IdValuePair>> rows;
    // instancePaths gives a union of two paths here, which is the reason structValueRows splits
    // its argument at the bar before adding tails.
    if (const uint32_t status =
            structValueRows(sadText,
                            instancePaths(instantiationId, selector,
                                          "structsequenceref[@refid=" + xpathLiteral(reference.id) +
                                              "]/structvalue"),
                            rows, results))
      return status;
    if (rows.empty()) continue;
    reportRows(pad, rows, results);
    reference.structValues = rows;
  }
  return 0;
}

uint32_t XMLUtilsInterface::getSADCompPropsDataValues(const std::string& instantiationId, int depth,
                                                      const std::string& sadText,
                                                      std::vector<SimpleRefData>& simpleRefs,
                                                      std::vector<SimpleSeqRefData>& simpleSeqRefs,
                                                      std::vector<StructRefData>& structRefs,
                                                      std::vector<StructSeqRefData>& structSeqRefs,
                                                      CResultsString& results) {
  return traced("XMLUtilsInterface::getSADCompPropsDataValues", __FILE__, __LINE__, results, [&] {
    // Runs first of the two SAD value readers in resourceData, so its values can be replaced by
    // those of the resource factory properties.
    return sadDataValues(kComponentProperties, instantiationId, depth, sadText, simpleRefs,
                         simpleSeqRefs, structRefs, structSeqRefs, results);
  });
}

uint32_t XMLUtilsInterface::getSADRsrcFctryDataValues(const std::string& instantiationId, int depth,
                                                      const std::string& sadText,
                                                      std::vector<SimpleRefData>& simpleRefs,
                                                      std::vector<SimpleSeqRefData>& simpleSeqRefs,
                                                      std::vector<StructRefData>& structRefs,
                                                      std::vector<StructSeqRefData>& structSeqRefs,
                                                      CResultsString& results) {
  return traced("XMLUtilsInterface::getSADRsrcFctryDataValues", __FILE__, __LINE__, results, [&] {
    // Runs after the componentproperties reader. If componentproperties sets x to 1 and
    // resourcefactoryproperties sets it to 2, the reference ends with 2.
    return sadDataValues(kFactoryProperties, instantiationId, depth, sadText, simpleRefs,
                         simpleSeqRefs, structRefs, structSeqRefs, results);
  });
}

// ---- The SAD's components and their files -------------------------------------------------------

uint32_t XMLUtilsInterface::getSPDFileData(int depth, const std::string& sadFile,
                                           std::string& spdFile, std::string& scdFile,
                                           std::string& spdPrfFile, bool& hasScdPrf,
                                           std::string& scdPrfFile, bool useImplementationId,
                                           const std::string& implementationId, bool& hasImplPrf,
                                           std::string& implPrfFile, CF::FileSystem_ptr fileSystem,
                                           CResultsString& results) {
  // Follows the chain from SPD to SCD and gathers the PRF names on the way. spdFile is both input
  // and output: it comes in as the name written in the SAD and leaves as a resolved path. A second
  // call on the same record would resolve an already resolved path.
  const char* const method = "XMLUtilsInterface::getSPDFileData";
  ZelUtils::traceEntering(method, __FILE__, __LINE__, results);
  const std::string pad = indent(depth);
  auto done = [&](uint32_t result) {
    ZelUtils::traceExiting(method, __FILE__, __LINE__, results);
    return result;
  };
  // Cleared before anything can fail, so that a record is not left claiming an implementation PRF
  // from before. If no implementation id is used, it stays false.
  hasImplPrf = false;
  // Must come first: the SPD's path is the base for its implementation PRF, its SCD and its own
  // PRF, so each of these is resolved against the file that names it.
  spdFile = getPathToFile(sadFile, spdFile, results);
  step(depth, "Opening SPD file: " + spdFile, results);
  std::string spd;
  if (readXML(spdFile, spd, fileSystem, results) != 0) {
    results << CLogMsg::ERR << "Unable to read file to string." << endl;
    return done(kXmlReadError);
  }
  bool found = false;
  step(depth, "Finding SPD-level PRF file name.", results);
  std::string value;
  if (const uint32_t status =
          querySingleNode("/softpkg/propertyfile/localfile/@name", spd, found, value, results))
    return done(status);
  // value is shared by all the queries of this function, so it counts only when found is set. An
  // absent PRF is stored as an empty name, which is how resourceData knows to skip the SPD level.
  spdPrfFile = found ? value : std::string();
  if (found) results << CLogMsg::INF << pad << "  Found PRF file name: " << value << endl;
  step(depth, "Finding SCD file name.", results);
  if (const uint32_t status =
          querySingleNode("/softpkg/descriptor/localfile/@name", spd, found, value, results))
    return done(status);
  scdFile = found ? value : std::string();
  if (found) results << CLogMsg::INF << pad << "  Found SCD file name: " << value << endl;
  if (useImplementationId) {
    step(depth, "Finding Implementation PRF file name for Implementation Id: " + implementationId,
         results);
    if (const uint32_t status =
            querySingleNode("/softpkg/implementation[@id=" + xpathLiteral(implementationId) +
                                "]/propertyfile/localfile/@name",
                            spd, found, value, results))
      return done(status);
    // A missing implementation PRF gives a warning and the run goes on with the other PRF levels;
    // only a failed query ends it.
    if (found) {
      implPrfFile = value;
      hasImplPrf = true;
      results << CLogMsg::INF << pad << "  Found Implementation PRF file name: " << value << endl;
    } else {
      results << CLogMsg::WRN << pad << "  Implementation PRF file name not found!"
              << " Implementation-specific properties will not be read!" << endl;
    }
  }
  if (hasImplPrf) {
    step(depth, "Getting path to the Implementation PRF file.", results);
    implPrfFile = getPathToFile(spdFile, implPrfFile, results);
  }
  hasScdPrf = false;
  // The SCD is optional, but once the SPD names one it has to be readable, or the whole call fails
  // with kXmlReadError.
  if (!scdFile.empty()) {
    // scdFile becomes a path before it is read, and that same path is the base when the SCD-level
    // PRF is resolved further down.
    scdFile = getPathToFile(spdFile, scdFile, results);
    results << CLogMsg::INF << pad << "Opening SCD file: " << scdFile << endl;
    std::string scd;
    if (readXML(scdFile, scd, fileSystem, results) != 0) {
      results << CLogMsg::ERR << "Unable to read file to string." << endl;
      return done(kXmlReadError);
    }
    step(depth, "  Finding SCD-level PRF file name.", results);
    if (const uint32_t status = querySingleNode("/softwarecomponent/propertyfile/localfile/@name",
                                                scd, found, value, results))
      return done(status);
    hasScdPrf = found;
    if (found) {
      scdPrfFile = value;
      results << CLogMsg::INF << pad << "    Found PRF file name: " << value << endl;
    } else {
      results << CLogMsg::INF << pad << "    There is not an SCD-level PRF file." << endl;
    }
  } else {
    results << CLogMsg::INF << pad << "  The SPD names no SCD; there is no SCD-level PRF file."
            << endl;
  }
  // Resolved only if a name was found. Resolving an empty name could turn "no PRF" into a path,
  // and the empty() test in resourceData would no longer see that the level is absent.
  if (!spdPrfFile.empty()) {
    step(depth, "Getting path to the SPD-level PRF file.", results);
    spdPrfFile = getPathToFile(spdFile, spdPrfFile, results);
  }
  if (hasScdPrf) {
    step(depth, "Getting path to the SCD-level PRF file.", results);
    scdPrfFile = getPathToFile(scdFile, scdPrfFile, results);
  }
  return done(0);
}

// ---- The pipeline
// --------------------------------------------------------------------------------

uint32_t XMLUtilsInterface::getSADFileData(const std::string& sadFile, bool useImplementationId,
                                           const std::string& implementationId,
                                           std::vector<SadResourceFactoryData>& factories,
                                           CF::FileSystem_ptr fileSystem, CResultsString& results) {
  // Runs the whole pipeline on one SAD. It first builds the list of factories and their resources,
  // then finds and checks their SPD files, then collects the file names behind each SPD, and
  // finally takes each record through the property stages. The first failing step ends the run,
  // and factories then holds whatever had been gathered so far.
  const char* const method = "XMLUtilsInterface::getSADFileData";
  ZelUtils::traceEntering(method, __FILE__, __LINE__, results);
  auto done = [&](uint32_t result) {
    ZelUtils::traceExiting(method, __FILE__, __LINE__, results);
    return result;
  };
  auto line = [&](const std::string& text) { results << CLogMsg::INF << text << endl; };
  auto error = [&](const std::string& text) { results << CLogMsg::ERR << text << endl; };

  line("Reading the SAD file to string.");
  std::string sad;
  if (readXML(sadFile, sad, fileSystem, results) != 0) {
    error("Unable to read file to string.");
    return done(kXmlReadError);
  }

  line("Finding Resource Factory RefIds.");
  const std::string factoryRef = "/findcomponent/componentresourcefactoryref";
  std::vector<std::string> refids;
  // Both halves need the full path down to @refid, since "|" joins complete expressions.
  if (const uint32_t status =
          queryNodeList(std::string(kPlacementInstantiation) + factoryRef + "/@refid|" +
                            kHostedInstantiation + factoryRef + "/@refid",
                        sad, refids, results))
    return done(status);
  for (const std::string& refid : refids) {
    // Several components may come from one factory, so the same refid can turn up repeatedly.
    // Entries that the caller already had in factories also count as known and are kept.
    if (resourceFactoryIdExists(factories, refid, results)) continue;
    SadResourceFactoryData factory;
    factory.id = refid;
    factories.push_back(factory);
    line("  Found Resource Factory RefId: " + refid);
  }

  for (SadResourceFactoryData& factory : factories) {
    line("\nFinding Resources belonging to Resource Factory Id: " + factory.id);
    // Starts at the reference to this factory and climbs twice, to findcomponent and then to
    // componentinstantiation, whose id is the resource's id. The predicate keeps out components
    // made by other factories.
    const std::string named = factoryRef + "[@refid=" + xpathLiteral(factory.id) + "]/../../@id";
    std::vector<std::string> ids;
    if (const uint32_t status = queryNodeList(
            std::string(kPlacementInstantiation) + named + "|" + kHostedInstantiation + named, sad,
            ids, results))
      return done(status);
    for (const std::string& id : ids) {
      if (resourceFactoryHasResource(factory, id, results)) continue;
      SadResourceData resource;
      resource.id = id;
      factory.resources.push_back(resource);
      line("  Found Resource Id: " + id);
    }
  }
  // Erases while walking backwards. erase returns the element after the removed one, and the next
  // --it then lands on the one before it. With A, B, C and B erased, it points to C and the next
  // step reaches A. If the first element goes, it equals begin() and the loop ends, also when the
  // vector has become empty.
  for (auto it = factories.end(); it != factories.begin();) {
    --it;
    if (!it->resources.empty()) continue;
    error("\nRemoving Resource Factory without Resource: " + it->id);
    it = factories.erase(it);
  }

  // A factory's id is the refid used to name it, and it is looked up here as the id of a
  // componentinstantiation, just like a resource's. From the instantiation the path climbs to its
  // componentplacement, whose componentfileref names the component's file entry.
  if (const uint32_t status = forEachRecord(factories, [&](SadResourceData& record, bool factory) {
        line(lead(factory) + "Finding the componentfile Id for " + whose(factory) + record.id);
        bool found = false;
        std::string value;
        if (const uint32_t s =
                querySingleNode(instancePaths(record.id, "", "/../componentfileref/@refid"), sad,
                                found, value, results))
          return s;
        if (found) {
          record.componentFileId = value;
          line(std::string(factory ? "  " : "    ") + "Found componentfile Id: " + value);
        }
        // Written as 0u because a lambda without a declared return type needs the same type in all
        // its returns, and the other one gives a uint32_t.
        return 0u;
      }))
    return done(status);
  // Needs the componentfile ids of the walk before it. A record without an SPD name is logged and
  // marked, not treated as a failure; the removal has to wait because the walk is still holding
  // references into the vectors.
  if (const uint32_t status = forEachRecord(factories, [&](SadResourceData& record, bool factory) {
        line(lead(factory) + "Finding SPD file name for " + whose(factory) + record.id);
        bool found = false;
        std::string value;
        if (const uint32_t s =
                querySingleNode("/softwareassembly/componentfiles/componentfile[@id=" +
                                    xpathLiteral(record.componentFileId) + "]/localfile/@name",
                                sad, found, value, results))
          return s;
        // A componentfile whose localfile names nothing has no SPD file either.
        record.hasSpdFile = found && !value.empty();
        if (record.hasSpdFile) {
          record.spdFile = value;
          line(std::string(factory ? "  " : "    ") + "Found SPD file name: " + value);
        } else {
          error(factory ? "  Resource Factory Id " + record.id + " does not have an SPD file!"
                        : "    Resource Id " + record.id + " does not have an SPD file!");
        }
        return 0u;
      }))
    return done(status);

  line("\nFinding Resource Factories without SPD files.");
  // Drops a factory without an SPD together with all its resources, and otherwise drops its
  // resources that lack one. Everything left has an SPD name, which getSPDFileData needs. Both
  // loops use the backward erase of the earlier removal.
  for (auto it = factories.end(); it != factories.begin();) {
    --it;
    if (!it->hasSpdFile) {
      error("  Removing Resource Factory without SPD: " + it->id);
      it = factories.erase(it);
      continue;
    }
    line("\n  Finding Resources without SPD files belonging to Resource Factory Id:" + it->id);
    for (auto resource = it->resources.end(); resource != it->resources.begin();) {
      --resource;
      if (resource->hasSpdFile) continue;
      error("    Removing Resource without SPD: " + resource->id);
      resource = it->resources.erase(resource);
    }
  }
  line("\nFinding Resource Factories without Resources.");
  // A second check for empty factories is needed because the loop above may have taken a factory's
  // last resource. A factory with resources r1 and r2, neither with an SPD, passes the first check
  // and is removed here.
  for (auto it = factories.end(); it != factories.begin();) {
    --it;
    if (!it->resources.empty()) continue;
    error("  Removing Resource Factory without Resource: " + it->id);
    it = factories.erase(it);
  }

  if (const uint32_t status = forEachRecord(factories, [&](SadResourceData& record, bool factory) {
        line(factory ? "\nGetting SPD file data for Resource Factory Id:" + record.id
                     : "\n  Getting SPD file data for Resource Id: " + record.id);
        // The record's own fields are passed as outputs, so the resolved paths and the flags are
        // in place for the stages below. The depth of 2 or 4 only sets the log indent.
        return getSPDFileData(factory ? 2 : 4, sadFile, record.spdFile, record.scdFile,
                              record.spdPrfFile, record.hasScdPrf, record.scdPrfFile,
                              useImplementationId, implementationId, record.hasImplPrf,
                              record.implPrfFile, fileSystem, results);
      }))
    return done(status);
  // Each stage is finished for all records before the next one starts, and the order is fixed:
  // datatypes, invalid references, values, elements without values, property sequences. Each stage
  // works on what the earlier ones left in the same record.
  for (int stage : {10, 11, 12, 13, 14}) {
    if (const uint32_t status =
            forEachRecord(factories, [&](SadResourceData& record, bool factory) {
              return resourceData(record, factory, sad, fileSystem, stage, results);
            }))
      return done(status);
  }
  return done(0);
}

uint32_t XMLUtilsInterface::getSADFileData(const std::string& sadFile, bool useImplementationId,
                                           const std::string& implementationId,
                                           std::vector<SadResourceFactoryData>& factories,
                                           CResultsString& results) {
  // The same run with a nil file system reference, which is passed down to each readXML call of
  // the pipeline.
  return getSADFileData(sadFile, useImplementationId, implementationId, factories,
                        CF::FileSystem::_nil(), results);
}

uint32_t XMLUtilsInterface::resourceData(SadResourceData& record, bool factory,
                                         const std::string& sadText, CF::FileSystem_ptr fileSystem,
                                         int stage, CResultsString& results) {
  // Performs one stage for one record. Everything it produces is stored in the record itself, so
  // the stages must be called in ascending order on the same object.
  const int depth = factory ? 2 : 4;
  auto heading = [&](const std::string& text) {
    results << CLogMsg::INF << lead(factory) << text << whose(factory) << record.id << endl;
  };
  // The three PRF levels in this order: a datatype from the first that defines an id stands, a
  // value from the last that gives one.
  auto prfs = [&](const char* what, auto read) -> uint32_t {
    // Example: if the SCD-level PRF defines x as long with value 1 and the implementation PRF
    // defines x as short with value 3, the record has type long and value 3. Changing the order of
    // these three blocks would change both results. The text in what is used for the log heading
    // alone.
    if (record.hasScdPrf) {
      heading(std::string("Getting SCD-level PRF ") + what + " for ");
      if (const uint32_t s = read(record.scdPrfFile)) return s;
    }
    if (!record.spdPrfFile.empty()) {
      heading(std::string("Getting SPD-level PRF ") + what + " for ");
      if (const uint32_t s = read(record.spdPrfFile)) return s;
    }
    if (record.hasImplPrf) {
      heading(std::string("Getting Implementation PRF ") + what + " for ");
      if (const uint32_t s = read(record.implPrfFile)) return s;
    }
    return 0;
  };
  switch (stage) {
    case 10: {
      // All PRF levels come before the SAD, and the SAD's references go into lists of their own.
      // The two sets are first brought together in stage 11.
      if (const uint32_t s = prfs("datatypes", [&](const std::string& prf) {
            return getPRFFileDataTypes(depth, prf, record.simples, record.simpleSeqs,
                                       record.structs, record.structSeqs, fileSystem, results);
          }))
        return s;
      heading("Getting SAD componentproperties datatypes for ");
      if (const uint32_t s = getSADCompPropsDataTypes(record.id, depth, sadText, record.simpleRefs,
                                                      record.simpleSeqRefs, record.structRefs,
                                                      record.structSeqRefs, results))
        return s;
      heading("Getting SAD resourcefactoryproperties datatypes for ");
      return getSADRsrcFctryDataTypes(record.id, depth, sadText, record.simpleRefs,
                                      record.simpleSeqRefs, record.structRefs, record.structSeqRefs,
                                      results);
    }
    case 11:
      // The order of these calls matters. The structsequences are worked on against the structs
      // first, because the structsequencerefs at the end are handled against record.structSeqs in
      // the state left here. Within each group the removals come before the copy, so the copy runs
      // on the entries that remain.
      heading("Removing invalid references and copying datatypes for ");
      removeBrokenStructSeqs(record.structs, depth, record.structSeqs, results);
      removeBrokenStrSeqSimRefs(record.structs, depth, record.structSeqs, results);
      removeStructSeqsWithoutSimpleRefs(record.structSeqs, depth, results);
      copyStructDatatypes(record.structs, record.structSeqs, results);
      removeBrokenSimpleRefs(record.simples, depth, record.simpleRefs, results);
      copySimpleDatatypes(record.simples, record.simpleRefs, results);
      removeBrokenSimpleSeqRefs(record.simpleSeqs, depth, record.simpleSeqRefs, results);
      copySimpleSeqDatatypes(record.simpleSeqs, record.simpleSeqRefs, results);
      removeBrokenStructRefs(record.structs, depth, record.structRefs, results);
      removeBrokenStrRefSimRefs(record.structs, depth, record.structRefs, results);
      removeStructRefsWithoutSimpleRefs(record.structRefs, depth, results);
      copyStructDatatypes(record.structs, record.structRefs, results);
      removeBrokenStructSeqRefs(record.structSeqs, depth, record.structSeqRefs, results);
      removeBrokenStrSeqRefSimRefs(record.structSeqs, depth, record.structSeqRefs, results);
      removeStructSeqRefsWithoutSimpleRefs(record.structSeqRefs, depth, results);
      copyStructDatatypes(record.structSeqs, record.structSeqRefs, results);
      return 0;
    case 12: {
      // Reads the PRFs a second time, now for values. It has to follow stage 11, so that values
      // are looked up only for the records that survived it.
      if (const uint32_t s = prfs("values", [&](const std::string& prf) {
            return getPRFFileDataValues(depth, prf, record.simples, record.simpleSeqs,
                                        record.structs, record.structSeqs, fileSystem, results);
          }))
        return s;
      heading("Getting SAD componentproperties values for ");
      if (const uint32_t s = getSADCompPropsDataValues(record.id, depth, sadText, record.simpleRefs,
                                                       record.simpleSeqRefs, record.structRefs,
                                                       record.structSeqRefs, results))
        return s;
      heading("Getting SAD resourcefactoryproperties values for ");
      return getSADRsrcFctryDataValues(record.id, depth, sadText, record.simpleRefs,
                                       record.simpleSeqRefs, record.structRefs,
                                       record.structSeqRefs, results);
    }
    case 13:
      // Must follow stage 12, since before it the records have no values from this run, and must
      // precede the last stage, which passes the same lists on.
      heading("Removing elements without values (or invalid values) from ");
      removeElementsWithoutValues(depth, record.simples, record.simpleSeqs, record.structs,
                                  record.structSeqs, record.simpleRefs, record.simpleSeqRefs,
                                  record.structRefs, record.structSeqRefs, results);
      return 0;
    // Stage 14 arrives here, as does any number without a case of its own. A stage added to the
    // list in getSADFileData therefore needs its own case, or the properties would be added once
    // more.
    default:
      heading("Adding properties to the CF::Properties sequence for ");
      addPropertiesToSequences(depth, record.simples, record.simpleSeqs, record.structs,
                               record.structSeqs, record.simpleRefs, record.simpleSeqRefs,
                               record.structRefs, record.structSeqRefs, record.configurableProps,
                               record.queriableProps, record.allocateProps, record.execparamProps,
                               record.factoryparamProps, results);
      return 0;
  }
}

// ---- Small lookups
// -------------------------------------------------------------------------------

bool XMLUtilsInterface::resourceFactoryIdExists(
    const std::vector<SadResourceFactoryData>& factories, const std::string& id,
    CResultsString& results) {
  const char* const method = "XMLUtilsInterface::resourceFactoryIdExists";
  ZelUtils::traceEntering(method, __FILE__, __LINE__, results);
  // Compares ids exactly, including case, and scans the list from the start. An empty list gives
  // false, so the first refid is always accepted.
  for (const SadResourceFactoryData& factory : factories)
    if (factory.id == id) return true;
  ZelUtils::traceExiting(method, __FILE__, __LINE__, results);
  return false;
}

bool XMLUtilsInterface::resourceFactoryHasResource(const SadResourceFactoryData& factory,
                                                   const std::string& id, CResultsString& results) {
  const char* const method = "XMLUtilsInterface::resourceFactoryHasResource";
  ZelUtils::traceEntering(method, __FILE__, __LINE__, results);
  // Looks only in the given factory, so the same resource id may also be listed under another
  // factory.
  for (const SadResourceData& resource : factory.resources)
    if (resource.id == id) return true;
  ZelUtils::traceExiting(method, __FILE__, __LINE__, results);
  return false;
}

std::string XMLUtilsInterface::getPathToFile(const std::string& basePath,
                                             const std::string& fileName, CResultsString& results) {
  const char* const method = "XMLUtilsInterface::getPathToFile";
  ZelUtils::traceEntering(method, __FILE__, __LINE__, results);
  // The path is built in a local string. Callers assign the result to the same string that they
  // pass as fileName, as in getSPDFileData with spdFile, and fileName must stay intact until the
  // resolution is done.
  std::string path;
  // basePath is the path of the file that names fileName, not a directory: the SAD for an SPD, the
  // SPD for an SCD. The result is path as this call leaves it, starting from empty.
  ProfilePath::resolveChecked(basePath, fileName, path, results);
  ZelUtils::traceExiting(method, __FILE__, __LINE__, results);
  return path;
}
