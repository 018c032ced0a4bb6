/*
 * Turns an application name into a list of component and port records, in three steps the caller
 * runs in order. The application is found in the domain, the ports in its SAD file are filtered by
 * the compliance of their component, and the remaining ones are matched with the naming contexts.
 * The object holds no data between calls: the application, the port list and the records travel
 * through the caller's arguments. In the port list a property's id is the port name and its value
 * the component's refid.
 */
#include "wf/ports/GetPortBase.h"

#include <utility>

#include "wrappers/ApplicationInterface.h"
#include "CResultsString.h"
#include "wrappers/DomainManagerInterface.h"
#include "XMLUtils/XMLUtilsInterface.h"
#include "Utils/TraceScope.h"
#include "wrappers/UserParamStatusTable.h"
#include "wf/Utils/ZelUtils.h"

namespace {

const char* const kRule = "----------------------------------------\n";
const char* const kStars = "*****************************************\n";

// Gives an empty string when the Any holds something other than a string, or a null one. The
// extracted pointer still belongs to the Any, so the text is copied into the returned string.
std::string stringValue(const CORBA::Any& value) {
  const char* text = nullptr;
  return (value >>= text) && text ? text : "";
}

}  // namespace

GetPortBase::GetPortBase() { UserParamStatusTable::family.registerRows(); }

uint32_t GetPortBase::locateApplication(std::string requirementId,
                                        ApplicationInterface& application,
                                        std::string applicationName, CResultsString& results) {
  const TraceScope trace("GetPortBase::locateApplication", __FILE__, __LINE__, results);
  DomainManagerInterface domainManager;
  if (const uint32_t status = ZelUtils::findDomainManager(domainManager, results)) {
    results << CLogMsg::ERR << "Cannot initialize Domain Manager.\n";
    return status;
  }
  results << CLogMsg::INF << kRule << requirementId << "\n Step 1\n" << kRule;
  // Kept apart from the later statuses because a failed search is still to be reported after the
  // listing below has succeeded.
  const uint32_t found = domainManager.findApplication(applicationName, application, results);
  if (found == 0) {
    results << CLogMsg::INF << "Found application: "
            << "'" << applicationName << "' in the Domain Manager.\n";
    return 0;
  }
  results << CLogMsg::ERR << "Cannot locate application: "
          << "'" << applicationName << "' in the Domain Manager\n"
          << requirementId << " UNTESTED";
  results << CLogMsg::INF << "Searching all applications registered "
          << "with the Domain Manager...\n";
  CF::DomainManager::ApplicationSequence_var applications;
  // If the listing itself fails, its code is returned in place of the search's. The _var owns the
  // sequence received through out() and frees it on each return path.
  if (const uint32_t status = domainManager.applications(applications.out(), results)) {
    results << CLogMsg::ERR << "Failed to get list of current applications registered with the "
            << "Domain Manager.\n";
    return status;
  }
  if (const uint32_t status = ZelUtils::listRunningApplications(applications.in(), results)) {
    results << CLogMsg::ERR
            << "Failed to list all applications registered with the Domain Manager.\n";
    return status;
  }
  return found;
}

uint32_t GetPortBase::getCompliantPortList(ApplicationInterface& application, CF::Properties& ports,
                                           std::string requirementId, std::string applicationName,
                                           CResultsString& results) {
  const TraceScope trace("GetPortBase::getCompliantPortList", __FILE__, __LINE__, results);
  results << CLogMsg::INF << kRule << requirementId << ": Step 2\n" << kRule;
  std::string sadFile;
  if (const uint32_t status = ZelUtils::getSADFileFromApplication(application, sadFile, results)) {
    results << CLogMsg::ERR << "Cannot get SAD path from application\n";
    return status;
  }
  results << CLogMsg::INF << "Sucessfully retrieved SAD file: "
          << "'" << sadFile << "'"
          << "\nfrom application: '" << applicationName << "'.\n"
          << "Retrieving all providesport and usesport names and the "
          << "corresponding componentinstantiationref refid's...\n";
  CF::Properties all;
  XMLUtilsInterface xml;
  // A failure here returns before the filter runs, so the caller's ports argument keeps its
  // earlier content.
  if (const uint32_t status = xml.getUsesAndProvidesPortsNameAndRefID(sadFile, all, results))
    return status;
  results << CLogMsg::INF
          << "Checking each component IDs sca_compliant attribute in the corresponding SPD...\n";
  filterCompliantPorts(all, ports, sadFile, results);
  results << CLogMsg::INF << "Successfully retrieved all providesport, usesport names and "
          << "their corresponding refids from the following SAD file:\n " << sadFile << "\n"
          << "List of providesports and usesports "
          << "w/sca_compliant type='sca_compliant': \n";
  printPortList(ports, results);
  return 0;
}

// Keeps the order of the input and does not merge duplicates. For refids A, B, A where B is not
// compliant, kept ends with two entries, the first and the third. The input is passed by value, so
// clearing kept cannot empty it even if a caller gave the same list for both.
void GetPortBase::filterCompliantPorts(CF::Properties all, CF::Properties& kept,
                                       std::string sadFile, CResultsString& results) {
  const TraceScope trace("GetPortBase::filterCompliantPorts", __FILE__, __LINE__, results);
  kept.length(0);
  for (CORBA::ULong i = 0; i < all.length(); ++i) {
    // Zero means compliant. Any other result, including a failed lookup, drops the port without
    // stopping the loop or reaching the caller as a status.
    if (ZelUtils::isComponentSCACompliant(stringValue(all[i].value), sadFile, results) != 0)
      continue;
    const CORBA::ULong at = kept.length();
    // A CORBA sequence has no append, so its length is raised first; writing at index at before
    // that would be out of bounds.
    kept.length(at + 1);
    kept[at] = all[i];
  }
}

void GetPortBase::printPortList(CF::Properties ports, CResultsString& results) {
  const TraceScope trace("GetPortBase::printPortList", __FILE__, __LINE__, results);
  for (CORBA::ULong i = 0; i < ports.length(); ++i)
    results << CLogMsg::INF << kStars
            << "Componentinstantiationref refid: " << stringValue(ports[i].value)
            << "\nport name: " << ports[i].id.in() << "\n";
  results << CLogMsg::INF << kStars;
}

// Adds to records without clearing it, so a caller that wants just this application's pairs must
// pass an empty vector.
uint32_t GetPortBase::getComponentPortRecords(CF::Properties ports,
                                              ApplicationInterface application,
                                              std::vector<ComponentPortRecord>& records,
                                              std::string requirementId, CResultsString& results) {
  const TraceScope trace("GetPortBase::getComponentPortRecords", __FILE__, __LINE__, results);
  results << CLogMsg::DBG << "Pairing the ports of " << requirementId << " with components.\n";
  CF::Application::ComponentElementSequence_var contexts;
  if (const uint32_t status =
          ZelUtils::getComponentNamingContexts(application, contexts, results)) {
    results << CLogMsg::ERR << "Failed to get component naming context.\n";
    return status;
  }
  std::vector<std::pair<std::string, std::string>> matches;
  const uint32_t status = ZelUtils::matchUserComponentIds(ports, contexts.in(), matches, results);
  // The pairs are moved out, which is fine because matches is not read again. This runs before
  // status is returned, so pairs found are handed over even with a non-zero status.
  for (auto& [componentId, portName] : matches)
    records.push_back({std::move(componentId), std::move(portName)});
  if (records.empty()) results << CLogMsg::WRN << "No componentIDs in naming context.\n";
  return status;
}
