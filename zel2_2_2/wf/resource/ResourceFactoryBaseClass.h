#pragma once
// The base of the create-resource tests: the domain manager, the application the operator names,
// its SAD, and every resource factory of the SAD with the resources that name it.
#include <cstdint>
#include <string>
#include <vector>

#include "wrappers/ApplicationInterface.h"
#include "CBaseTest.h"
#include "CResultsString.h"
#include "wrappers/DomainManagerInterface.h"
#include "XMLUtils/SadResourceFactoryData.h"
#include "XMLUtils/XMLUtilsInterface.h"

class ResourceFactoryBaseClass : public CBaseTest {
 public:
  ResourceFactoryBaseClass();

 protected:
  // 0, or the status of the first step that failed.
  uint32_t doInitialize(CResultsString& results);
  uint32_t getSADFileData(CResultsString& results);
  // Both steps with the tests' lines around them; the first failing step's status.
  uint32_t prepare(CResultsString& results);

  std::string applicationName;
  bool implementationIdGiven = false;
  std::string implementationId;
  std::string sadFile;
  std::vector<SadResourceFactoryData> resourceFactories;
  DomainManagerInterface domainManager;
  ApplicationInterface application;
  XMLUtilsInterface xmlUtils;
};
