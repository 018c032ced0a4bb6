/*
 * Settles which uses port and provides port a connect test works on and looks both up in the
 * running application. The count of blank fields picks the path: the operator's names are checked
 * against the SAD and the SCDs, while blank ones are filled from a connection of the SAD. Both
 * paths share the SAD file and application that preparePorts sets up first, and both end in
 * getPorts, which leaves the two port members ready for the getters. Each step reads members
 * filled by earlier ones, so the order matters, and a non-zero status ends the run.
 */
#include "wf/ports/ConnectPortBase.h"

#include "CResultsString.h"
#include "wrappers/ResourceInterface.h"
#include "XMLUtils/XMLUtilsInterface.h"
#include "XMLUtils/XMLUtilsStatusTable.h"
#include "wf/Utils/FileHelper.h"
#include "wf/Utils/ObjectExistence.h"
#include "wf/Utils/PortUtils.h"
#include "Utils/CommunicationWatch.h"
#include "Utils/TraceScope.h"
#include "wrappers/UserParamStatusTable.h"
#include "wf/Utils/ZelUtils.h"

namespace {

// The optional port fields: all given, or none.
constexpr int kOptionalFields = 5;

}  // namespace

ConnectPortBase::ConnectPortBase() { UserParamStatusTable::family.registerRows(); }

uint32_t ConnectPortBase::preparePorts(int count, std::string requirementId,
                                       CResultsString& results) {
  // The count covers seven fields: the five optional ones plus application name and wait time. A
  // count of 3, say, means the pair is only partly described and is refused before the application
  // is looked up.
  const TraceScope trace("ConnectPortBase::preparePorts", __FILE__, __LINE__, results);
  results << CLogMsg::DBG << "Number of Empty Params: " << count << "\n"
          << CLogMsg::INF << "Testing SCA: " << requirementId << "\n";
  if (count == 0 || count == kOptionalFields) {
    // Set before any step that can fail, as the tests later read it through isSearchSAD to choose
    // their order of connecting and disconnecting.
    searchSAD = count == kOptionalFields;
    if (const uint32_t status =
            ZelUtils::initApplicationContext(applicationName, sadFile, application, results))
      return status;
    return searchSAD ? findSADPortPair(results) : useUserPorts(requirementId, results);
  }
  if (count == 7) {
    results << CLogMsg::ERR << "No parameters entered! \n"
            << "Must enter at least the application name and "
            << "wait time \n";
    return UserParamStatusTable::kRequiredParameterBlank;
  }
  results << CLogMsg::ERR << "User cannot enter a partial number of optional "
          << "parameters!\n Must leave ALL optional parameters blank, "
          << "or enter in ALL optional parameters!\n";
  return UserParamStatusTable::kSomeOptionalParameters;
}

uint32_t ConnectPortBase::useUserPorts(std::string requirementId, CResultsString& results) {
  const TraceScope trace("ConnectPortBase::useUserPorts", __FILE__, __LINE__, results);
  results << CLogMsg::DBG << "User specified inputs, SCA/Requirement: " << requirementId << "\n";
  uint32_t status = 0;
  // AP0070 works under an id the SAD already holds. The other requirements need one it does not
  // hold, so that a new connection cannot clash with the application's own.
  if (requirementId == "AP0070") {
    results << CLogMsg::INF << "case "
            << "AP0070"
            << ": verify non-unique ID\n";
    status = PortUtils::checkConnectionIdInSAD(sadFile, connectionId, results);
  } else {
    results << CLogMsg::INF << "case "
            << "AP0069"
            << " or "
            << "AP0071"
            << ", verify non-unique ID\n";
    status = PortUtils::checkConnectionIdUnique(sadFile, connectionId, results);
  }
  // From here each step runs only while status is 0, so the first failure skips the rest and is
  // the code returned.
  if (status == 0)
    status =
        ZelUtils::getSADComponentData(sadFile, componentFiles, componentInstantiations, results);
  FileHelper files;
  // One variable serves both components: the uses SCD must be derived from it before the provides
  // lookup overwrites it.
  std::string spdFile;
  if (status == 0)
    status = ZelUtils::getComponentSPDFile(sadFile, usesComponentId, spdFile, componentFiles,
                                           componentInstantiations, results);
  if (status == 0) status = ZelUtils::getComponentSCDFile(spdFile, usesScdFile, results);
  // The second argument selects the kind of port: 0 lists uses ports, 1 below lists provides
  // ports.
  if (status == 0) status = files.getSCDPortNames(usesScdFile, 0, usesPortNames, results);
  if (status == 0)
    status = ZelUtils::getComponentSPDFile(sadFile, providesComponentId, spdFile, componentFiles,
                                           componentInstantiations, results);
  if (status == 0) status = ZelUtils::getComponentSCDFile(spdFile, providesScdFile, results);
  if (status == 0) status = files.getSCDPortNames(providesScdFile, 1, providesPortNames, results);
  if (status == 0) status = checkPortNames(results);
  if (status == 0) status = getPorts(results);
  return status;
}

uint32_t ConnectPortBase::findSADPortPair(CResultsString& results) {
  const TraceScope trace("ConnectPortBase::findSADPortPair", __FILE__, __LINE__, results);
  results << CLogMsg::DBG << "No user specified inputs.\n";
  std::vector<SadConnectionRecord> pairs;
  XMLUtilsInterface xml;
  if (const uint32_t status = xml.getConnectInterfacePortPairs(sadFile, pairs, results))
    return status;
  results << CLogMsg::INF << "uses and provides port pair(s) found in SAD file:\n"
          << sadFile << "\n"
          << "Searching uses and provides port pairs "
          << "(in corresponding SPD files) for sca_compliant type...\n";
  if (pairs.empty()) {
    // Nothing to connect: the blank fields are no port names to look up.
    results << CLogMsg::ERR << "The SAD file holds no connection between two components.\n";
    return kXmlZeroEntries;
  }
  // With at least one pair present, leaving the loop normally means every pair was skipped, so
  // status holds the last pair's non-zero code and success is never reported without ports. If the
  // first of three pairs fails and the second passes, the third is not looked at.
  uint32_t status = 0;
  for (const SadConnectionRecord& pair : pairs) {
    status = ZelUtils::isComponentSCACompliant(pair.usesRefId, sadFile, results);
    if (status == 0)
      status = ZelUtils::isComponentSCACompliant(pair.providesRefId, sadFile, results);
    if (status != 0) {
      results << CLogMsg::DBG << "usesport: " << pair.usesIdentifier
              << "\nprovidesport: " << pair.providesIdentifier
              << "\none or both components SPD attribute type is not 'sca_compliant'.\n";
      continue;
    }
    // Overwrites the blank fields, so getPorts and the getters work as if the operator had typed
    // this pair. The names come from the SAD itself and do not pass through checkPortNames, whose
    // SCD lists are not filled on this path.
    connectionId = pair.connectionId;
    usesPortName = pair.usesIdentifier;
    providesPortName = pair.providesIdentifier;
    usesComponentId = pair.usesRefId;
    providesComponentId = pair.providesRefId;
    results << CLogMsg::INF
            << "Found a uses and provides port pair with SPD attribute types set to "
               "sca_compliant:\n"
            << "   connection ID (<connectinterface id>): " << connectionId
            << "\n   usesport name (<usesidentifier>): " << usesPortName
            << "\n   providesport name (<providesidentifier>): " << providesPortName
            << "\n   usesport component ID (<componentinstantiationref refid>): " << usesComponentId
            << "\n   providesport component ID (<componentinstantiationref refid>): "
            << providesComponentId << "\n";
    // The first compliant pair is final: if its ports cannot be resolved, that status is returned
    // and no later pair is tried.
    return getPorts(results);
  }
  return status;
}

uint32_t ConnectPortBase::checkPortNames(CResultsString& results) {
  const TraceScope trace("ConnectPortBase::checkPortNames", __FILE__, __LINE__, results);
  if (const uint32_t status =
          PortUtils::checkPortName(usesScdFile, usesPortName, usesPortNames, results))
    return status;
  return PortUtils::checkPortName(providesScdFile, providesPortName, providesPortNames, results);
}

uint32_t ConnectPortBase::getPorts(CResultsString& results) {
  const TraceScope trace("ConnectPortBase::getPorts", __FILE__, __LINE__, results);
  // Assigning nil releases what an earlier lookup held, so a failure below cannot leave an old
  // port in place.
  providesPortObject = CORBA::Object::_nil();
  usesPortObject = CORBA::Object::_nil();
  // Shared by both lookups, so the uses port has to be fetched before the provides component is
  // looked up into it.
  ResourceInterface resource;
  if (const uint32_t status =
          PortUtils::findComponent(usesPortObject, usesComponentId, application, resource, results))
    return status;
  // Started just before the uses port is fetched, so that the calls made for it can be handed to
  // getPortInterface as the basis of its result.
  const CommunicationWatch getPort;
  if (const uint32_t status =
          PortUtils::getPortObject(usesPortName, usesPortObject, resource, results))
    return status;
  results << CLogMsg::DBG << "Call getPortInterface() for usesport \n";
  if (const uint32_t status =
          PortUtils::getPortInterface(CORBA::Object::_duplicate(usesPortObject.in()), "AP0069",
                                      usesPort, ObjectExistence::withoutLook(getPort.calls()),
                                      results))
    return status;
  if (const uint32_t status = PortUtils::findComponent(providesPortObject, providesComponentId,
                                                       application, resource, results))
    return status;
  // The provides port stays a plain object reference, since connectPort takes it in that form;
  // only the uses port is needed as a PortInterface.
  return PortUtils::getPortObject(providesPortName, providesPortObject, resource, results);
}
