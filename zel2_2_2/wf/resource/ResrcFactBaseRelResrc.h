#pragma once
// The base of the release-resource and shutdown test: the application, its SAD, and from the SAD
// the list of its resource factories and the list of the resources each of them makes.
#include <cstdint>
#include <string>
#include <vector>

#include "wrappers/ApplicationInterface.h"
#include "CBaseTest.h"
#include "CResultsString.h"
#include "wrappers/DomainManagerInterface.h"
#include "wrappers/ResourceFactoryInterface.h"
#include "XMLUtils/XMLUtilsInterface.h"

class ResrcFactBaseRelResrc : public CBaseTest {
 public:
  struct FactoryEntry {
    std::string componentInstantiationId;
    std::string factoryRefId;
    std::string simpleRefId;
    std::string simpleRefValue;
  };
  struct ResourceEntry {
    std::string componentInstantiationId;
    std::string value;        // of its first simpleref
    std::string referenceId;  // the id it is created under and recorded by
    std::string simpleRefId;  // its first simpleref, the qualifier it is created with
    std::string factoryId;    // the instantiation id of the factory that makes it
  };

 protected:
  uint32_t initializeApplication(const std::string& name, CResultsString& results);
  uint32_t readAssemblyLists(CResultsString& results);
  uint32_t checkListLengths(CResultsString& results);
  // 0x8000D when the SAD places no factory it names.
  uint32_t buildFactoryList(CResultsString& results);
  // 0x80010 when no component names a factory.
  uint32_t buildResourceList(CResultsString& results);

  std::string sadFile;
  CF::Properties componentInstantiationIds;
  CF::Properties resourceFactoryRefIds;
  CF::Properties assemblyControllerRefIds;
  CF::Properties componentFiles;
  DomainManagerInterface domainManager;
  ApplicationInterface application;
  XMLUtilsInterface xmlUtils;
  std::vector<FactoryEntry> factoryEntries;
  std::vector<ResourceEntry> resourceEntries;

 private:
  // The instantiations of the SAD in document order, each with its first simpleref.
  struct Instantiation {
    std::string id;
    std::string simpleRefId;
    std::string simpleRefValue;
  };
  std::vector<Instantiation> instantiations() const;
  bool namesFactory(const std::string& id) const;
  bool isAssemblyController(const std::string& id) const;
  // The factory the instantiation's componentresourcefactoryref names; "" when none.
  uint32_t factoryOf(const std::string& id, std::string& factoryId, CResultsString& results);

  unsigned long instantiationListLength = 0;
  unsigned long factoryRefListLength = 0;
};
