/*
 * Turns an application's SAD into two lists: the resource factories it places, and the resources
 * that name one of them. initializeApplication finds the SAD path, readAssemblyLists queries the
 * file into property sequences, and buildFactoryList and buildResourceList sort the instantiations
 * out of those sequences. The order matters, because each stage reads members the one before has
 * filled. A step that fails returns its status at once and leaves the later members unfilled.
 */
#include "wf/resource/ResrcFactBaseRelResrc.h"

#include "wrappers/ResourceFactoryStatusTable.h"
#include "XMLUtils/XMLUtilsStatusTable.h"
#include "XMLUtils/XPathLiteral.h"
#include "Utils/TraceScope.h"
#include "wf/Utils/ZelUtils.h"

namespace {

// A SAD places its components directly or in a host collocation.
const std::string kPlaced =
    "/softwareassembly/partitioning/componentplacement/componentinstantiation";
const std::string kHosted =
    "/softwareassembly/partitioning/hostcollocation/componentplacement/componentinstantiation";

// Joins the same path under both placements with the XPath union operator. The predicate sits
// directly behind componentinstantiation, so it picks the instantiation and not the node in the
// tail: "[@id='a']" with "/@id" gives kPlaced[@id='a']/@id|kHosted[@id='a']/@id.
std::string bothPlacements(const std::string& predicate, const std::string& tail) {
  return kPlaced + predicate + tail + "|" + kHosted + predicate + tail;
}

// One query for three attributes, not three queries: the matches then come in document order, and
// the attributes of an instantiation follow its id. instantiations() depends on this to tell whose
// simpleref it is reading. The constant must stay below kPlaced and kHosted, which are initialized
// first in this file and read while it is built.
const std::string kInstantiationQuery =
    bothPlacements("", "/@id") + "|" + bothPlacements("", "/componentproperties/simpleref/@refid") +
    "|" + bothPlacements("", "/componentproperties/simpleref/@value");
const std::string kFactoryRefQuery =
    bothPlacements("", "/findcomponent/componentresourcefactoryref/@refid");
const char* const kAssemblyControllerQuery =
    "/softwareassembly/assemblycontroller/componentinstantiationref/@refid";

// Compares the id field of the entries, so it suits the lists queryFileIdValuePairs fills, where
// that field holds the refid. In the lists of queryFileValues the id field holds the attribute
// name and the value field its content. An empty list gives false.
bool listed(const CF::Properties& properties, const std::string& id) {
  for (CORBA::ULong i = 0; i < properties.length(); ++i)
    if (id == properties[i].id.in()) return true;
  return false;
}

// The extracted pointer still belongs to the Any, so the characters are copied into the returned
// string. An Any that holds no string, or a null one, gives "".
std::string text(const CORBA::Any& value) {
  const char* string = nullptr;
  return (value >>= string) && string ? string : "";
}

}  // namespace

// Leaves the SAD path in sadFile, which the queries of the later stages read.
uint32_t ResrcFactBaseRelResrc::initializeApplication(const std::string& name,
                                                      CResultsString& results) {
  const TraceScope trace("ResrcFactBaseRelResrc::initializeApplication", __FILE__, __LINE__,
                         results);
  uint32_t status = ZelUtils::findDomainManager(domainManager, results);
  if (status != 0) {
    results << CLogMsg::INF
            << "AP0118 and AP0119: ERROR: CAN NOT Initialize the DOMAIN MANAGER. \n";
    return status;
  }
  if ((status = ZelUtils::findApplication(domainManager, name, application, results)) != 0)
    return status;
  if ((status = ZelUtils::getSADFileForApplication(name, sadFile, results)) != 0) {
    results << CLogMsg::WRN
            << "AP0118 and AP0119: ERROR: Could NOT retrieve the SAD file and path from :" << name
            << endl;
    return status;
  }
  results << CLogMsg::INF
          << "AP0118 and AP0119: Successfully retrieved SAD file and Info for the file :" << sadFile
          << endl;
  return 0;
}

// Needs sadFile from initializeApplication. The lists are filled in a fixed order, and a failing
// query leaves those after it as they were.
uint32_t ResrcFactBaseRelResrc::readAssemblyLists(CResultsString& results) {
  const TraceScope trace("ResrcFactBaseRelResrc::readAssemblyLists", __FILE__, __LINE__, results);
  uint32_t status = xmlUtils.getSoftwareAssemblyComponentFiles(sadFile, componentFiles, results);
  if (status != 0) {
    results << CLogMsg::INF << "AP0118 and AP0119: FAILED to retrieved Application components "
            << "from the following Application file called: " << sadFile << "\n";
    return status;
  }
  if ((status = xmlUtils.queryFileValues(sadFile, componentInstantiationIds, kInstantiationQuery,
                                         results)) != 0) {
    results << CLogMsg::ERR << "AP0118 and AP0119 UNTESTED :Could not retrieve "
            << "ComponentInstantiation IDs from the following SAD file: " << sadFile << "\n"
            << "Attempting to retrieve the following string :\n"
            << kInstantiationQuery;
    return status;
  }
  if ((status = xmlUtils.queryFileIdValuePairs(sadFile, resourceFactoryRefIds,
                                               kFactoryRefQuery.c_str(), results)) != 0) {
    results << CLogMsg::ERR << "AP0118 and AP0119 UNTESTED :Unable to retrieve "
            << "ComponentResourceFactoryRef RefIDs from the following SAD file: " << sadFile
            << "\nWhile attempting to parse the following string:\n"
            << kFactoryRefQuery << "\n";
    return status;
  }
  if ((status = xmlUtils.queryFileIdValuePairs(sadFile, assemblyControllerRefIds,
                                               kAssemblyControllerQuery, results)) != 0) {
    results << CLogMsg::ERR << "AP0118 and AP0119 FAILED : TO Retrieve all "
            << "ComponentInstantiationRef REFIDs from the following SAD file : " << sadFile
            << "Attempting to parse the following string:\n"
            << kAssemblyControllerQuery << "\n";
    return status;
  }
  return 0;
}

// The first length counts attributes, not components: one instantiation with one complete
// simpleref adds three entries, its id, refid and value. The test is therefore only whether
// something was found. Without a factory reference neither list can be built, and both builders
// stop here.
uint32_t ResrcFactBaseRelResrc::checkListLengths(CResultsString& results) {
  instantiationListLength = componentInstantiationIds.length();
  factoryRefListLength = resourceFactoryRefIds.length();
  results << CLogMsg::INF
          << "AP0118 and AP0119 INFO : Length of the ComponentInstantiation Ref ID list is : "
          << instantiationListLength
          << "\nINFO : Length of the ComponentResourceFactory Ref ID list is : "
          << factoryRefListLength << "\n";
  return instantiationListLength > 0 && factoryRefListLength > 0
             ? 0
             : ResourceFactoryStatusTable::kNoValidResourceFactory;
}

// Rebuilds records from the flat attribute list. An "id" opens a record, and "refid" and "value"
// go to the latest one while its field is still empty, in whichever order the two come. The
// sequence id=A, refid=p, value=1, refid=q, value=2, id=B gives {A, p, 1} and {B, "", ""}.
std::vector<ResrcFactBaseRelResrc::Instantiation> ResrcFactBaseRelResrc::instantiations() const {
  std::vector<Instantiation> found;
  for (CORBA::ULong i = 0; i < componentInstantiationIds.length(); ++i) {
    const std::string name = componentInstantiationIds[i].id.in();
    const std::string value = text(componentInstantiationIds[i].value);
    if (name == "id") {
      found.push_back({value, "", ""});
    } else if (!found.empty() && name == "refid" && found.back().simpleRefId.empty()) {
      found.back().simpleRefId = value;
    } else if (!found.empty() && name == "value" && found.back().simpleRefValue.empty()) {
      found.back().simpleRefValue = value;
    }
  }
  return found;
}

// True when a component's componentresourcefactoryref points at this id, which makes the
// instantiation itself a factory. It does not say whether this instantiation refers to one;
// factoryOf answers that.
bool ResrcFactBaseRelResrc::namesFactory(const std::string& id) const {
  return listed(resourceFactoryRefIds, id);
}

bool ResrcFactBaseRelResrc::isAssemblyController(const std::string& id) const {
  return listed(assemblyControllerRefIds, id);
}

// Walks the instantiations, not the references, so a factory that three components refer to is
// listed once, and a reference to an id that is not placed adds nothing. Entries are appended
// without clearing, so a second call would add them again.
uint32_t ResrcFactBaseRelResrc::buildFactoryList(CResultsString& results) {
  const TraceScope trace("ResrcFactBaseRelResrc::buildFactoryList", __FILE__, __LINE__, results);
  if (const uint32_t status = checkListLengths(results)) return status;
  const char* const lead = "AP0118 and AP0119 SUCCESS : Adding the following ";
  for (const Instantiation& instantiation : instantiations()) {
    if (!namesFactory(instantiation.id)) continue;
    results << CLogMsg::INF << "AP0118 and AP0119 : componentinstantiation id :" << instantiation.id
            << "DOES NOT EQUAL ComponentInstantiationRef REFIDs :"
            << (assemblyControllerRefIds.length() ? assemblyControllerRefIds[0].id.in() : "")
            << "\n AND the componentinstantiation id :" << instantiation.id
            << "EQUALS the componentresourcefactoryref refid" << instantiation.id << "\n";
    factoryEntries.push_back({instantiation.id, instantiation.id, instantiation.simpleRefId,
                              instantiation.simpleRefValue});
    results << CLogMsg::INF << lead << "COMPONENTINSTATIATION_ID -- " << instantiation.id
            << "to the Resulting List #1\n"
            << lead << "COMPONENTRESOURCEFACTORYREF REFID -- " << instantiation.id
            << "to the Resulting List #1\n"
            << lead << "SIMPLEREF REFID -- " << instantiation.simpleRefId
            << "to the Resulting List #1\n"
            << lead << "SIMPLEREF VALUE -- " << instantiation.simpleRefValue
            << "to the Resulting List #1\n";
  }
  return factoryEntries.empty() ? ResourceFactoryStatusTable::kNoValidResourceFactory : 0;
}

// Queries the file again because resourceFactoryRefIds holds the references without the components
// they came from. The id is made an XPath literal so that quotes in it cannot break the predicate.
// If there are several references the first one counts.
uint32_t ResrcFactBaseRelResrc::factoryOf(const std::string& id, std::string& factoryId,
                                          CResultsString& results) {
  CF::Properties refs;
  const uint32_t status =
      xmlUtils.queryFileValues(sadFile, refs,
                               bothPlacements("[@id=" + xpathLiteral(id) + "]",
                                              "/findcomponent/componentresourcefactoryref/@refid"),
                               results);
  factoryId.clear();
  // A component that names no factory is an ordinary case: no match becomes status 0 with an empty
  // factoryId, and buildResourceList passes over it. Other failures are returned.
  if (status == kXmlZeroEntries) return 0;
  if (status == 0 && refs.length() > 0) factoryId = text(refs[0].value);
  return status;
}

// Leaves out the assembly controller and the factories, then keeps the components that name a
// factory. With controller C, factory F, R referring to F, and D referring to nothing, only R is
// listed, with F as its factoryId. The cheap list checks come first, as factoryOf costs a query of
// the SAD for each remaining component.
uint32_t ResrcFactBaseRelResrc::buildResourceList(CResultsString& results) {
  const TraceScope trace("ResrcFactBaseRelResrc::buildResourceList", __FILE__, __LINE__, results);
  if (const uint32_t status = checkListLengths(results)) return status;
  const char* const lead = "AP0118 and AP0119 SUCCESS : Adding the following ";
  for (const Instantiation& instantiation : instantiations()) {
    if (isAssemblyController(instantiation.id) || namesFactory(instantiation.id)) continue;
    std::string factoryId;
    if (const uint32_t status = factoryOf(instantiation.id, factoryId, results)) return status;
    if (factoryId.empty()) continue;
    // Filled by position, with the value ahead of the reference id and the simpleref id after it.
    // The fields are all strings, so a swapped pair would still compile.
    resourceEntries.push_back({instantiation.id, instantiation.simpleRefValue, instantiation.id,
                               instantiation.simpleRefId, factoryId});
    results << CLogMsg::INF << lead << "COMPONENTINSTANTION ID -- " << instantiation.id
            << "to the Resulting List #2\n"
            << lead << "COMPONENTINSTANTIONREF REFID -- " << instantiation.id
            << "to the Resulting List #2\n";
  }
  return resourceEntries.empty() ? ResourceFactoryStatusTable::kNoResourceFactory : 0;
}
