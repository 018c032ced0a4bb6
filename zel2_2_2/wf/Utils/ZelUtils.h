#pragma once
// What the waveform tests share: their parameters, the application and components they test, its
// SAD and naming contexts. The log's common shapes (traces, banners) are in Utils/TestTrace.h.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "CF.hh"
#include "Utils/TestTrace.h"
#include "VerdictBasis.h"

class ApplicationInterface;
class CResultsString;
class ComponentInfo;
class DomainManagerInterface;
class PortInterface;
class ResourceFactoryInterface;
class ResourceInterface;

namespace ZelUtils {

// ---- What the waveform tests share -------------------------------------------------------------
// Each writes its entry and exit trace unless said otherwise.

// The literal the test manager puts in a parameter the operator left empty.
inline constexpr const char* kEmptyParam = "Empty Param";

void printApplicationShutdownNotice(CResultsString& results);
// The requirement PRIMARY, PASSED for status 0, resting on the calls judged; returns status.
uint32_t reportRequirement(uint32_t status, const char* requirementId, CResultsString& results,
                           const VerdictBasis& basis = VerdictBasis());
// failed not 0: message at ERR.
void checkInputParameter(int failed, const char* message, CResultsString& results);
// 0x80000402 for kEmptyParam.
uint32_t checkParamNotEmpty(std::string parameter, CResultsString& results);
// mode 0 a required parameter (kEmptyParam: 0x80000402), 1 an optional one (kEmptyParam: 0),
// any other 0x80000405; isEmpty tells whether it was kEmptyParam.
uint32_t checkParamEmpty(std::string parameter, int mode, bool& isEmpty, CResultsString& results);
// Appends every non-empty run of characters other than the delimiters; no trace.
void tokenize(std::string text, std::vector<std::string>& tokens, const char* delimiters);
// mode 0 ids, 1 values (read as strings), 2 both; any other mode nothing.
void dumpProperties(CF::Properties properties, int mode, CResultsString& results);

uint32_t findDomainManager(DomainManagerInterface& domainManager, CResultsString& results);
// Not found: the running applications are listed, and the lookup's code returned.
uint32_t findApplication(DomainManagerInterface domainManager, std::string name,
                         ApplicationInterface& application, CResultsString& results);
// 0xC0041 for none; else the first failure.
uint32_t listRunningApplications(CF::DomainManager::ApplicationSequence applications,
                                 CResultsString& results);
uint32_t getSADFileFromApplication(ApplicationInterface& application, std::string& sadFile,
                                   CResultsString& results);
uint32_t getSADFileForApplication(std::string name, std::string& sadFile, CResultsString& results);
uint32_t initApplicationContext(std::string name, std::string& sadFile,
                                ApplicationInterface& application, CResultsString& results);

// Appends a record per component of the named application, its profile paths and compliance
// fetched.
uint32_t findApplicationComponents(std::string name, std::vector<ComponentInfo>& components,
                                   CResultsString& results);
// No trace.
// sadFile as ComponentInfo takes it.
void addComponentInfo(std::vector<ComponentInfo>& components, CResultsString& results,
                      ApplicationInterface& application, const std::string& componentId,
                      const std::string& elementId, const std::string& sadFile = "");
uint32_t getComponentNamingContexts(ApplicationInterface application,
                                    CF::Application::ComponentElementSequence_var& contexts,
                                    CResultsString& results);
// {component id, id of the user property naming it} per match; 0xC0039 when none matched.
uint32_t matchUserComponentIds(CF::Properties userIds,
                               CF::Application::ComponentElementSequence namingContexts,
                               std::vector<std::pair<std::string, std::string>>& matches,
                               CResultsString& results);
// The object narrowed and the wrapper initialised on it; 0x90006 / 0x100004 when it is no
// Resource / Port, the ladder's code when narrowing raised.
uint32_t initResourceInterface(ResourceInterface& resource, CORBA::Object_var object,
                               CResultsString& results);
uint32_t initPortInterface(PortInterface& port, CORBA::Object_var object, CResultsString& results);
// The component's object as a resource factory (0x80010 when it is none, 0x80001 when the wrapper
// refuses it) or a resource; no trace.
uint32_t findResourceFactory(std::string componentId, ApplicationInterface application,
                             ResourceFactoryInterface& factory, CResultsString& results);
uint32_t findResource(std::string componentId, ApplicationInterface application,
                      ResourceInterface& resource, CResultsString& results);

// The SAD's component files {id, local file} and instantiation references {refid, id}.
uint32_t getSADComponentData(std::string sadFile, CF::Properties& componentFiles,
                             CF::Properties& instantiationRefs, CResultsString& results);
uint32_t getComponentSPDFile(std::string sadFile, std::string componentId, std::string& spdPath,
                             CF::Properties componentFiles, CF::Properties instantiationRefs,
                             CResultsString& results);
uint32_t getComponentSCDFile(std::string spdPath, std::string& scdPath, CResultsString& results);
// 0 for an SPD of type "sca_compliant", 0x1C002D for another type.
uint32_t isComponentSCACompliant(std::string componentId, std::string sadFile,
                                 CResultsString& results);

}  // namespace ZelUtils
