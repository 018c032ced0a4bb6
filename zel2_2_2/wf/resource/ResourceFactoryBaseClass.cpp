/*
 * Takes a create-resource test from an application name to the list of its resource factories. A
 * test sets applicationName and the implementation id members, then calls prepare, which runs
 * doInitialize and getSADFileData in that order. The first leaves the SAD path in sadFile, the
 * second reads that file into resourceFactories. A status other than 0 stops the sequence and goes
 * back to the test unchanged.
 */
#include "wf/resource/ResourceFactoryBaseClass.h"

#include "Utils/TraceScope.h"
#include "wf/Utils/ZelUtils.h"
#include "wrappers/ResourceTestStatusTable.h"

// Registers the status rows on construction, before RunTest can return one of their codes.
ResourceFactoryBaseClass::ResourceFactoryBaseClass() {
  ResourceTestStatusTable::family.registerRows();
}

uint32_t ResourceFactoryBaseClass::doInitialize(CResultsString& results) {
  const TraceScope trace("ResourceFactoryBaseClass::doInitialize", __FILE__, __LINE__, results);
  uint32_t status = ZelUtils::findDomainManager(domainManager, results);
  if (status != 0) {
    results << CLogMsg::ERR << "Unable to initialize the Domain Manager.\n";
    return status;
  }
  // Needs the domain manager found above. The application object filled here is the one the tests
  // later ask for their factories.
  status = ZelUtils::findApplication(domainManager, applicationName, application, results);
  if (status != 0) {
    results << CLogMsg::ERR << "Unable to find the application in the Domain Manager.\n";
    return status;
  }
  results << CLogMsg::INF << "Retrieving the SAD file and path name from the Application." << endl;
  status = ZelUtils::getSADFileForApplication(applicationName, sadFile, results);
  if (status != 0) {
    results << CLogMsg::ERR
            << "Unable to retrieve the SAD file and path name from the Application (file): "
            << sadFile << endl;
    return status;
  }
  return 0;
}

uint32_t ResourceFactoryBaseClass::getSADFileData(CResultsString& results) {
  const TraceScope trace("ResourceFactoryBaseClass::getSADFileData", __FILE__, __LINE__, results);
  results << CLogMsg::INF << "Retrieving SAD file data." << endl;
  // Without a given implementation id the flag is false, and the tests pass an empty id with it.
  return xmlUtils.getSADFileData(sadFile, implementationIdGiven, implementationId,
                                 resourceFactories, results);
}

uint32_t ResourceFactoryBaseClass::prepare(CResultsString& results) {
  results << CLogMsg::INF << "Get the Application, Domain Manager, and SAD file and path." << endl;
  uint32_t status = doInitialize(results);
  if (status != 0) {
    results << CLogMsg::ERR << "Unable to get Application, Domain Manager, or SAD file and path."
            << endl;
    return status;
  }
  results << CLogMsg::INF << "Retrieve the SAD file data." << endl;
  if ((status = getSADFileData(results)) != 0) {
    results << CLogMsg::ERR << "Unable to retrieve the SAD file data." << endl;
    return status;
  }
  return 0;
}
