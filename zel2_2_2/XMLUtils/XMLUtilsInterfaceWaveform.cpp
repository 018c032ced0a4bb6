// XMLUtilsInterface: the component file lookups and the waveform profile queries over a SAD or an
// SPD.
#include "XMLUtils/CfSequence.h"
#include "XMLUtils/XMLUtilsInterface.h"
#include "XMLUtils/XMLUtilsStatusTable.h"
#include "XMLUtils/XPathLiteral.h"

namespace {
// Adds an entry whose value is already an empty string, so an entry that never gets its partner
// still holds a string and not an Any without a type.
void appendProperty(CF::Properties& properties, const std::string& id) {
  CfSequence::appendProperty(properties, id).value <<= "";
}

// Used when a component lookup finds nothing or too much: the whole XML text and the expression go
// to the log at debug level, so the query can be repeated by hand.
void diagnose(const std::string& xml, const std::string& xpath, CResultsString& results) {
  results << CLogMsg::DBG << "Contents of file are:\n"
          << xml << "\n\nEval String: '" << xpath << "'\n";
}

// Logs the same kind of detail for the SPD queries, with the file name added. The context node
// printed here is fixed text and must stay equal to the "/" that the callers pass to query.
void describeQuery(const std::string& file, const std::string& xpath, const std::string& xml,
                   CResultsString& results) {
  results << CLogMsg::DBG << "SPD Filename = " << file << "\n"
          << "XPATH_CONTEXT_NODE = "
          << "/"
          << "\n"
          << "XPATH Query = " << xpath << "\n"
          << "XML Data:\n---------\n"
          << xml << "\n---------\n";
}

// Pairs an identifier (any node but a refid) with the refid that follows it; the caller's
// properties hold exactly the pairs.
void identifierPairs(const std::vector<IdValuePair>& nodes, CF::Properties& pairs) {
  // Emptied first because the loop only appends, so entries the caller passed in do not survive.
  pairs.length(0);
  bool open = false;
  for (const IdValuePair& node : nodes) {
    // While an entry is open, a further identifier replaces its id instead of adding an entry, and
    // a refid with no open entry is dropped. The nodes A, refid 1, refid 2, B, C, refid 3 give (A,
    // 1) and (C, 3). An identifier at the very end with no refid stays in the result with an empty
    // value.
    if (node.id != "refid") {
      if (!open) appendProperty(pairs, node.value);
      pairs[pairs.length() - 1].id = node.value.c_str();
      open = true;
    } else if (open) {
      pairs[pairs.length() - 1].value <<= node.value.c_str();
      open = false;
    }
  }
}

// The places in a SAD where a component placement is looked for: directly under the partitioning,
// or inside a host collocation. The paths are relative, so they depend on the "/" context given to
// query, and each ends in a slash because the element name is joined straight on.
const char* const kInstantiationPaths[] = {
    "softwareassembly/partitioning/componentplacement/",
    "softwareassembly/partitioning/hostcollocation/componentplacement/"};
}  // namespace

// ---- Component file lookups ---------------------------------------------------------------------

uint32_t XMLUtilsInterface::getSPDFileNameForComponentId(std::string sadFile,
                                                         std::string componentId,
                                                         std::string& spdFile,
                                                         CResultsString& results) {
  std::string xml;
  if (const uint32_t status = readXML(sadFile, xml, results)) {
    results << CLogMsg::ERR << "Could not read SAD file '" << sadFile << "'. Abort.\n";
    return status;
  }
  std::string xpath;
  // Builds one union expression, with "|" before every path but the first. The file reference is a
  // sibling of the instantiation, not a child, so each path finds the instantiation by id and then
  // steps up to the placement with "..".
  for (const char* path : kInstantiationPaths)
    xpath += (xpath.empty() ? "" : "|") + std::string(path) +
             "componentinstantiation[@id=" + xpathLiteral(componentId) +
             "]/../componentfileref/@refid";
  std::vector<IdValuePair> pairs;
  if (const uint32_t status = query(xml, "/", xpath, pairs, results)) return status;
  const std::string tooMany = "Too many matches for component id '" + componentId + "' in file '" +
                              sadFile + "'\nAssuming the first element is correct.\n";
  // An id that matches nothing ends the lookup, while several matches only cause a warning and the
  // first one is used. The second query below follows the same rule but has its own status, so a
  // caller can tell an unknown component from one whose file entry is missing.
  if (pairs.empty()) {
    results << CLogMsg::ERR << "Could not find match for component id '" << componentId
            << "' in file '" << sadFile << "'\n";
    diagnose(xml, xpath, results);
    return kXmlNoComponentId;
  }
  if (pairs.size() > 1) {
    results << CLogMsg::WRN << tooMany;
    diagnose(xml, xpath, results);
  }
  xpath = "softwareassembly/componentfiles/componentfile[@id=" + xpathLiteral(pairs[0].value) +
          "]/localfile/@name";
  // Drops the refids of the first query, so that the size checks and pairs[0] below can only
  // concern file names.
  pairs.clear();
  if (const uint32_t status = query(xml, "/", xpath, pairs, results)) return status;
  if (pairs.empty()) {
    results << CLogMsg::ERR << "Could not find filename for component id '" << componentId
            << "' in file '" << sadFile << "'\n";
    diagnose(xml, xpath, results);
    return kXmlNoSpdForComponent;
  }
  if (pairs.size() > 1) {
    results << CLogMsg::WRN << tooMany;
    results << CLogMsg::INF << "Expected 1, got " << static_cast<unsigned>(pairs.size()) << "\n";
    diagnose(xml, xpath, results);
  }
  spdFile = pairs[0].value;
  return 0;
}

// A package without a type attribute is not an error: type is cleared and the status is 0, so the
// caller has to test for an empty string. If the read or the query fails, type is left as it was.
uint32_t XMLUtilsInterface::getSoftPkgType(std::string spdFile, std::string& type,
                                           CResultsString& results) {
  std::string xml;
  if (const uint32_t status = readXML(spdFile, xml, results)) {
    results << CLogMsg::ERR << "Could not read SPD file '" << spdFile << "'. Abort.\n";
    return status;
  }
  const std::string xpath = "/softpkg/@type";
  std::vector<IdValuePair> pairs;
  if (const uint32_t status = query(xml, "/", xpath, pairs, results)) return status;
  // More than one match is logged with the full query details, yet the call goes on and takes the
  // first value.
  if (pairs.size() > 1) {
    results << CLogMsg::WRN << "Unexpected answer from query, was the code changed?\n";
    describeQuery(spdFile, xpath, xml, results);
  }
  if (pairs.empty()) {
    type.clear();
    results << CLogMsg::WRN << "No SCA compliance attribute found in " << spdFile << "\n";
    return 0;
  }
  type = pairs[0].value;
  return 0;
}

uint32_t XMLUtilsInterface::getSoftPkgImplementationPropertyfileById(std::string spdFile,
                                                                     std::string implementationId,
                                                                     std::string& prfFile,
                                                                     CResultsString& results) {
  // The predicate ties the property file to one implementation; a property file given for the
  // package as a whole is not matched by this path.
  const std::string xpath = "/softpkg/implementation[@id=" + xpathLiteral(implementationId) +
                            "]/propertyfile/localfile/@name";
  std::string xml;
  if (const uint32_t status = readXML(spdFile, xml, results)) return status;
  std::vector<IdValuePair> pairs;
  if (const uint32_t status = query(xml, "/", xpath, pairs, results)) return status;
  if (pairs.size() > 1) {
    results << CLogMsg::WRN << "Unexpected long answer from query, was the code changed?\n";
    describeQuery(spdFile, xpath, xml, results);
    results << CLogMsg::DBG << "File = " << __FILE__ << " @ " << __LINE__ << "\n";
  }
  // An unknown implementation id and an implementation without a property file both end here, with
  // status 0 and an empty prfFile. The caller cannot tell the two apart from the result.
  if (pairs.empty()) {
    results << CLogMsg::INF << "No implementation propertyfile found\n";
    prfFile.clear();
    return 0;
  }
  prfFile = pairs[0].value;
  return 0;
}

// ---- Waveform profile queries -------------------------------------------------------------------

uint32_t XMLUtilsInterface::getConnectInterfacePortPairs(
    const std::string& input, std::vector<SadConnectionRecord>& connections,
    CF::FileSystem_ptr fileSystem, CResultsString& results) {
  // Each connection between two component instantiations gives its own element first, so that
  // its id, identifiers and refids are taken per element, whichever of them it lacks.
  const std::string connection = "/softwareassembly/connections/connectinterface";
  // The loop below relies on the nodes coming in document order, with the uses side ahead of the
  // provides side and each identifier ahead of its reference. A connection c1 from port out of A
  // to port in of B then arrives as the element, c1, out, A, in, B. Every branch requires a
  // component instantiation on both ends, so no part can turn up for a connection whose element
  // was not selected.
  const std::string xpath =
      connection + "[usesport/componentinstantiationref][providesport/componentinstantiationref]|" +
      connection +
      "/usesport/componentinstantiationref/../../providesport/componentinstantiationref/../"
      "providesidentifier/text()|" +
      connection +
      "/providesport/componentinstantiationref/../../usesport/componentinstantiationref/../"
      "usesidentifier/text()|" +
      connection +
      "/providesport/componentinstantiationref/../../usesport/componentinstantiationref/@refid|" +
      connection +
      "/usesport/componentinstantiationref/../../providesport/componentinstantiationref/@refid|" +
      connection +
      "/usesport/componentinstantiationref/../../providesport/componentinstantiationref/../../@id";
  std::vector<IdValuePair> nodes;
  if (const uint32_t status = readAndQuery(input, fileSystem, xpath, nodes, results)) return status;
  bool open = false;
  // Tells the two sides apart, since both references arrive under the name refid. Until the first
  // one is seen, identifiers and references belong to the uses side; after it they belong to the
  // provides side.
  bool usesRefSeen = false;
  SadConnectionRecord record;
  for (const IdValuePair& node : nodes) {
    if (node.id == "connectinterface") {
      // A record is complete only when the next connection starts, so it is stored here, and the
      // last one is stored after the loop. Records are added behind those already in the caller's
      // vector.
      if (open) connections.push_back(record);
      // Starting from a new record keeps a part that this connection lacks from being filled with
      // the value of the connection before it.
      record = SadConnectionRecord();
      open = true;
      usesRefSeen = false;
    } else if (node.id == "id") {
      record.connectionId = node.value;
    } else if (node.id == "refid") {
      (usesRefSeen ? record.providesRefId : record.usesRefId) = node.value;
      usesRefSeen = true;
    } else {
      (usesRefSeen ? record.providesIdentifier : record.usesIdentifier) = node.value;
    }
  }
  if (open) connections.push_back(record);
  return 0;
}

uint32_t XMLUtilsInterface::getConnectInterfacePortPairs(
    const std::string& input, std::vector<SadConnectionRecord>& connections,
    CResultsString& results) {
  // The overloads without a file system pass a nil reference on to the full version, so both forms
  // share one implementation and differ only in what the read step receives.
  return getConnectInterfacePortPairs(input, connections, CF::FileSystem::_nil(), results);
}

// Each result has the file reference as its id and the instantiation id as its value. Only
// placements directly under the partitioning are covered; those inside a host collocation are not
// part of this query.
uint32_t XMLUtilsInterface::getComponentInstantiationFileRefs(std::string input,
                                                              CF::Properties& pairs,
                                                              CF::FileSystem_ptr fileSystem,
                                                              CResultsString& results) {
  std::vector<IdValuePair> nodes;
  if (const uint32_t status = readAndQuery(
          input, fileSystem,
          "/softwareassembly/partitioning/componentplacement/componentfileref/@refid|"
          "/softwareassembly/partitioning/componentplacement/componentinstantiation/@id",
          nodes, results))
    return status;
  pairs.length(0);
  // An unexpected node sets this status but does not stop the loop, so the caller can receive an
  // error together with pairs that are filled in.
  uint32_t status = 0;
  std::string placementRef;
  bool open = false;  // the last element has its file reference but no instantiation yet
  for (const IdValuePair& node : nodes) {
    if (node.id == "refid") {
      placementRef = node.value;
      // A placement opens an entry that its first instantiation completes. If the next placement
      // comes while the entry is still open, it takes the entry over, so a placement without
      // instantiations leaves no pair unless it is the last one.
      if (!open) appendProperty(pairs, placementRef);
      pairs[pairs.length() - 1].id = placementRef.c_str();
      open = true;
    } else if (node.id == "id") {
      // Every instantiation of a placement is paired with the placement's file reference.
      if (!open) appendProperty(pairs, placementRef);
      // Closing the entry makes a second instantiation add its own. A placement F with
      // instantiations I1 and I2 gives (F, I1) and (F, I2).
      pairs[pairs.length() - 1].value <<= node.value.c_str();
      open = false;
    } else {
      results << CLogMsg::INF << "Unexpected ID (" << node.id << ") "
              << "in property sequence\n";
      status = kXmlUnexpectedId;
    }
  }
  return status;
}

uint32_t XMLUtilsInterface::getComponentInstantiationFileRefs(std::string input,
                                                              CF::Properties& pairs,
                                                              CResultsString& results) {
  return getComponentInstantiationFileRefs(input, pairs, CF::FileSystem::_nil(), results);
}

// Both paths must be non-null, as they are turned into strings and joined into one union. The
// pairing goes by node name: refidPath has to select attributes named refid, and whatever else is
// selected counts as an identifier.
uint32_t XMLUtilsInterface::getUsesPortUsesIdentifierNameAndRefID(
    std::string input, CF::Properties& pairs, const char* idPath, const char* refidPath,
    CF::FileSystem_ptr fileSystem, CResultsString& results) {
  std::string xml;
  if (readXML(input, xml, fileSystem, results) != 0) {
    results << CLogMsg::DBG << "Input File Name does not have the valid .xml extension\n";
    results << CLogMsg::DBG << "Failed at getProvidesPortProvidesIdentifierNameAndRefID().\n";
    return kXmlNotXmlExtension;
  }
  std::vector<IdValuePair> nodes;
  if (const uint32_t status =
          query(xml, "/", std::string(idPath) + "|" + std::string(refidPath), nodes, results))
    return status;
  // Reached only after a successful query, so pairs is unchanged on failure. When nothing matches,
  // the result is an empty sequence and status 0.
  identifierPairs(nodes, pairs);
  return 0;
}

uint32_t XMLUtilsInterface::getUsesPortUsesIdentifierNameAndRefID(std::string input,
                                                                  CF::Properties& pairs,
                                                                  const char* idPath,
                                                                  const char* refidPath,
                                                                  CResultsString& results) {
  return getUsesPortUsesIdentifierNameAndRefID(input, pairs, idPath, refidPath,
                                               CF::FileSystem::_nil(), results);
}

uint32_t XMLUtilsInterface::getUsesAndProvidesPortsNameAndRefID(std::string input,
                                                                CF::Properties& pairs,
                                                                CResultsString& results) {
  std::string xml;
  if (readXML(input, xml, results) != 0) {
    results << CLogMsg::DBG << "Input File Name does not have the valid .xml extension\n";
    results << CLogMsg::DBG << "Failed at getUsesAndProvidesPortsNameAndRefID().\n";
    return kXmlNotXmlExtension;
  }
  // Each side of a connection is selected on its own, so a connection with a component on just one
  // end still adds that end. Port out on A joined to port in on B gives two entries, (out, A) and
  // (in, B), and nothing in an entry says which side it came from.
  const char* const xpath =
      "/softwareassembly/connections/connectinterface/providesport/componentinstantiationref/../"
      "providesidentifier/text()|"
      "/softwareassembly/connections/connectinterface/providesport/componentinstantiationref/"
      "@refid|"
      "/softwareassembly/connections/connectinterface/usesport/componentinstantiationref/../"
      "usesidentifier/text()|"
      "/softwareassembly/connections/connectinterface/usesport/componentinstantiationref/@refid";
  std::vector<IdValuePair> nodes;
  if (const uint32_t status = query(xml, "/", xpath, nodes, results)) return status;
  identifierPairs(nodes, pairs);
  return 0;
}

// Shared by the general queries below. It replaces the detailed status of a failed read or query
// with one fixed code for each of the two steps.
uint32_t XMLUtilsInterface::freeQuery(const std::string& input, const std::string& xpath,
                                      CF::FileSystem_ptr fileSystem,
                                      std::vector<IdValuePair>& nodes, CResultsString& results) {
  results << CLogMsg::INF << "Searching for : " << xpath << endl;
  std::string xml;
  if (readXML(input, xml, fileSystem, results) != 0) {
    results << CLogMsg::INF << "Could NOT read file to string \n" << endl;
    return kXmlReadError;
  }
  if (query(xml, "/", xpath, nodes, results) != 0) {
    results << CLogMsg::INF << "Could NOT PARSE or store the string \n" << endl;
    return kXmlParseErrors;
  }
  // Here no match is an error status, unlike in the lookups above. The callers return on it before
  // they touch their output sequence, so old contents stay in place.
  return nodes.empty() ? kXmlZeroEntries : 0;
}

uint32_t XMLUtilsInterface::queryFileValues(const std::string& input, CF::Properties& values,
                                            std::string xpath, CF::FileSystem_ptr fileSystem,
                                            CResultsString& results) {
  std::vector<IdValuePair> nodes;
  if (const uint32_t status = freeQuery(input, xpath, fileSystem, nodes, results)) return status;
  // Sized once to the number of nodes, which replaces the former contents; each node becomes one
  // entry with its node name as id and its text as value, and repeated names are kept.
  values.length(static_cast<CORBA::ULong>(nodes.size()));
  for (CORBA::ULong i = 0; i < values.length(); ++i) {
    values[i].id = nodes[i].id.c_str();
    // The const char pointer makes the Any copy the text, so the entry stays valid after nodes is
    // destroyed.
    values[i].value <<= nodes[i].value.c_str();
  }
  return 0;
}

uint32_t XMLUtilsInterface::queryFileValues(const std::string& input, CF::Properties& values,
                                            std::string xpath, CResultsString& results) {
  return queryFileValues(input, values, xpath, CF::FileSystem::_nil(), results);
}

// Works for expressions that select id or refid attributes together with attributes or elements
// named value. The expression must be non-null, because it is converted to a string.
uint32_t XMLUtilsInterface::queryFileIdValuePairs(std::string input, CF::Properties& pairs,
                                                  const char* xpath, CF::FileSystem_ptr fileSystem,
                                                  CResultsString& results) {
  std::vector<IdValuePair> nodes;
  if (const uint32_t status = freeQuery(input, xpath, fileSystem, nodes, results)) return status;
  pairs.length(0);
  uint32_t status = 0;
  for (const IdValuePair& node : nodes) {
    // Every id or refid starts a new entry, even if the one before it received no value. The nodes
    // id a, value 1, value 2, id b give (a, 2) and (b, empty).
    if (node.id == "refid" || node.id == "id") {
      appendProperty(pairs, node.value);
    } else if (node.id == "value") {
      // A value ahead of the first id has no entry to go to and is skipped; without the length
      // check the index would wrap below zero.
      if (pairs.length() > 0) pairs[pairs.length() - 1].value <<= node.value.c_str();
    } else {
      results << CLogMsg::INF << "Unexpected ID (" << node.id << ") in property sequence\n";
      status = kXmlUnexpectedId;
    }
  }
  return status;
}

uint32_t XMLUtilsInterface::queryFileIdValuePairs(std::string input, CF::Properties& pairs,
                                                  const char* xpath, CResultsString& results) {
  return queryFileIdValuePairs(input, pairs, xpath, CF::FileSystem::_nil(), results);
}

uint32_t XMLUtilsInterface::getSadComponentInstantiationIds(const std::string& input,
                                                            CF::StringSequence_var& ids,
                                                            CF::FileSystem_ptr fileSystem,
                                                            CResultsString& results) {
  // Covers the same two kinds of placement as kInstantiationPaths, written out here as a separate
  // literal, so a change to one has to be made in the other as well.
  return stringSequence(input, fileSystem,
                        "/softwareassembly/partitioning/componentplacement/componentinstantiation/"
                        "@id|/softwareassembly/partitioning/hostcollocation/componentplacement/"
                        "componentinstantiation/@id",
                        ids, results);
}

uint32_t XMLUtilsInterface::getSadComponentInstantiationIds(const std::string& input,
                                                            CF::StringSequence_var& ids,
                                                            CResultsString& results) {
  return getSadComponentInstantiationIds(input, ids, CF::FileSystem::_nil(), results);
}

uint32_t XMLUtilsInterface::getSoftPkgCodeType(const std::string& input,
                                               CF::StringSequence_var& types,
                                               CF::FileSystem_ptr fileSystem,
                                               CResultsString& results) {
  std::vector<IdValuePair> nodes;
  if (const uint32_t status =
          readAndQuery(input, fileSystem, "/softpkg/implementation/code/@type", nodes, results))
    return status;
  // Adds one string per code element across all implementations, without clearing types or
  // removing repeats: two implementations of the same type give that type twice. If no code
  // element has a type, types is not touched and the status is still 0.
  for (const IdValuePair& node : nodes) {
    CfSequence::appendString(types, node.value);
    results << CLogMsg::INF << "THE CODE ELEMENT FOR THE SPD = " << node.value << "\n";
  }
  return 0;
}

uint32_t XMLUtilsInterface::getSoftPkgCodeType(const std::string& input,
                                               CF::StringSequence_var& types,
                                               CResultsString& results) {
  return getSoftPkgCodeType(input, types, CF::FileSystem::_nil(), results);
}

uint32_t XMLUtilsInterface::getComponentResourceFactoryRefId(const std::string& input,
                                                             std::string& refId,
                                                             CResultsString& results) {
  // The path has no predicate on an instantiation id, so it looks at all direct placements of the
  // assembly at once. Two instantiations that each name a resource factory therefore count as more
  // than one match.
  return singleString(input, CF::FileSystem::_nil(),
                      "/softwareassembly/partitioning/componentplacement/componentinstantiation/"
                      "findcomponent/componentresourcefactoryref/@refid",
                      "No filename attribute found\n", "More than one filename attribute found\n",
                      refId, results);
}
