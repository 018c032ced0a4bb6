#pragma once
// The test library's access to the radio's SCA 2.2.2 domain profile: profile text or a profile
// file read through the radio's file system, validated against the station's local DTD that the
// document's root element selects, and queried with XPath. Callers make one on the stack for a
// task; it keeps nothing parsed between calls. Every operation returns 0 or a status code (the
// XML Utils family 0x1C, or a code passed up from a read) and writes its lines into the caller's
// results; none throws.
#include <cstdint>
#include <string>
#include <vector>

#include <CF.hh>

#include "CResultsString.h"
#include "XMLUtils/BaseHandler.h"
#include "XMLUtils/IdValuePair.h"
#include "XMLUtils/ImplementationElement.h"
#include "XMLUtils/ComponentInstantiationInfo.h"
#include "XMLUtils/SadConnectionRecord.h"
#include "XMLUtils/SadResourceFactoryData.h"
#include "XMLUtils/SimpleElement.h"
#include "XMLUtils/StructElement.h"
#include "XMLUtils/StructSequenceElement.h"
#include "XMLUtils/TestElement.h"
#include "XMLUtils/XMLFileType.h"
#include "Utils/TestTrace.h"

class ProfileDocument;

class XMLUtilsInterface {
 public:
  XMLUtilsInterface();
  ~XMLUtilsInterface();
  XMLUtilsInterface(const XMLUtilsInterface&) = delete;
  XMLUtilsInterface& operator=(const XMLUtilsInterface&) = delete;

  // ---- The engine -------------------------------------------------------------------------------
  // `input` is XML text (it begins with "<?xml") or the name of a ".xml" file, read whole from
  // `fileSystem` (nil: the domain's FileManager) by DomainManagerInterface::openFile, whose code
  // and requirement reports a failed read gives; `xml` is written only after a complete read.
  uint32_t readXML(const std::string& input, std::string& xml, CF::FileSystem_ptr fileSystem,
                   CResultsString& results);
  uint32_t readXML(const std::string& input, std::string& xml, CResultsString& results);
  // Whether octets read from `fileName`, a ".xml" file, cannot be an XML document: nothing but
  // white space before their first '<'. Such a read may have answered other octets than the file
  // holds, and nothing tells it from a file that holds them.
  static bool answeredNoXml(const std::string& fileName, const std::string& octets);
  // Chooses the local DTD for the text's root element (the DOCTYPE's, else the first element's).
  uint32_t identifyRoot(const std::string& xml, CResultsString& results);
  // Appends {node name, node value} for each node `xpath` selects from the first node
  // `contextPath` selects; an element's pair takes the text of its own text child.
  uint32_t query(const std::string& xml, std::string contextPath, std::string xpath,
                 std::vector<IdValuePair>& result, CResultsString& results);
  uint32_t querySingleNode(const std::string& xpath, const std::string& xml, bool& found,
                           std::string& value, CResultsString& results);
  uint32_t queryNodeList(const std::string& xpath, const std::string& xml,
                         std::vector<std::string>& values, CResultsString& results);
  uint32_t validateAgainstDTD(const std::string& xml, CResultsString& results);
  // Checks that the DTD the last identifyRoot chose is the one of `type`.
  uint32_t validateDTD(XMLFileType type, CResultsString& results);
  uint32_t validateFileExtension(const std::string& fileName, XMLFileType type,
                                 CResultsString& results);
  void getFileTypeName(XMLFileType type, std::string& name, CResultsString& results);
  // The part of `path` up to and including its last '\' or '/'; "" without either.
  std::string getFileDirectory(const std::string& path, CResultsString& results);
  std::string indent(int depth);

  // ---- Named getters ---------------------------------------------------------------------------
  // Each runs one XPath (or union) over one profile. Forms: with a file system (nil or absent:
  // the domain's FileManager). Single strings are written only on success (none: 0x1C000C, more
  // than one: 0x1C000B); string sequences and lists are appended to; node-name pairs replace the
  // CF::Properties' contents with {node name, value} entries.
  uint32_t getComponentInstantiationIds(const std::string& input, CF::StringSequence_var& ids,
                                        CF::FileSystem_ptr fileSystem, CResultsString& results);
  uint32_t getComponentInstantiationIds(const std::string& input, CF::StringSequence_var& ids,
                                        CResultsString& results);
  uint32_t getComponentInstantiationIdsandComponentFileRefs(const std::string& input,
                                                            CF::Properties& pairs,
                                                            CF::FileSystem_ptr fileSystem,
                                                            CResultsString& results);
  uint32_t getComponentInstantiationIdsandComponentFileRefs(const std::string& input,
                                                            CF::Properties& pairs,
                                                            CResultsString& results);
  uint32_t getComponentInstantiationUsageNamesandComponentFileRefs(const std::string& input,
                                                                   CF::Properties& pairs,
                                                                   CF::FileSystem_ptr fileSystem,
                                                                   CResultsString& results);
  uint32_t getComponentInstantiationUsageNamesandComponentFileRefs(const std::string& input,
                                                                   CF::Properties& pairs,
                                                                   CResultsString& results);
  uint32_t getComponentFileRefsAndDevicePkgFiles(const std::string& input, CF::Properties& pairs,
                                                 CF::FileSystem_ptr fileSystem,
                                                 CResultsString& results);
  uint32_t getComponentInstantiationIdsUsageNamesandComponentFileRefs(const std::string& input,
                                                                      CF::Properties& pairs,
                                                                      CF::FileSystem_ptr fileSystem,
                                                                      CResultsString& results);
  uint32_t getDevicePkgFileLocalfiles(const std::string& input, std::vector<std::string>& names,
                                      CF::FileSystem_ptr fileSystem, CResultsString& results);
  // {componentfile id, localfile name} per componentfile; the properties are emptied first.
  uint32_t getDeviceConfigurationComponentFiles(const std::string& input, CF::Properties& files,
                                                CF::FileSystem_ptr fileSystem,
                                                CResultsString& results);
  uint32_t getDeviceConfigurationComponentFiles(const std::string& input, CF::Properties& files,
                                                CResultsString& results);
  uint32_t getDeviceConfigurationId(const std::string& input, std::string& id,
                                    CF::FileSystem_ptr fileSystem, CResultsString& results);
  uint32_t getDeviceConfigurationId(const std::string& input, std::string& id,
                                    CResultsString& results);
  uint32_t getDeviceConfigurationName(const std::string& input, std::string& name,
                                      CResultsString& results);
  uint32_t getDeviceManagerSoftPkgName(const std::string& input, std::string& name,
                                       CF::FileSystem_ptr fileSystem, CResultsString& results);
  uint32_t getDeviceManagerSoftPkgName(const std::string& input, std::string& name,
                                       CResultsString& results);
  uint32_t getFileSystemNames(const std::string& input, CF::StringSequence_var& names,
                              CResultsString& results);
  uint32_t getDomainManagerConfigurationId(const std::string& input, std::string& id,
                                           CResultsString& results);
  uint32_t getDomainManagerConfigurationName(const std::string& input, std::string& name,
                                             CResultsString& results);
  uint32_t getDomainManagerSoftPkgName(const std::string& input, std::string& name,
                                       CF::FileSystem_ptr fileSystem, CResultsString& results);
  uint32_t getDomainManagerSoftPkgName(const std::string& input, std::string& name,
                                       CResultsString& results);
  // "DOMAIN_MGR": the log services a DMD finds; any other kind: those a SAD's connections find.
  uint32_t getLogTypeDomainFinders(std::string kind, const std::string& input,
                                   CF::StringSequence_var& names, CResultsString& results);
  uint32_t getDevicePkgPropertyfileLocalfile(const std::string& input, std::string& name,
                                             CF::FileSystem_ptr fileSystem,
                                             CResultsString& results);
  uint32_t getChildDevicePkgRefLocalfiles(const std::string& input, std::vector<std::string>& names,
                                          CF::FileSystem_ptr fileSystem, CResultsString& results);
  // One record per os element of each implementation (an implementation without os: one record
  // with its id alone); the vector is emptied first.
  uint32_t getImplementationElements(const std::string& input,
                                     std::vector<ImplementationElement>& implementations,
                                     CF::FileSystem_ptr fileSystem, CResultsString& results);
  uint32_t getImplementationElements(const std::string& input,
                                     std::vector<ImplementationElement>& implementations,
                                     CResultsString& results);
  uint32_t getSoftPkgId(const std::string& input, std::string& id, CF::FileSystem_ptr fileSystem,
                        CResultsString& results);
  uint32_t getSoftPkgId(const std::string& input, std::string& id, CResultsString& results);
  uint32_t getSoftPkgDescriptorLocalfile(const std::string& input, std::string& name,
                                         CF::FileSystem_ptr fileSystem, CResultsString& results);
  uint32_t getSoftPkgDescriptorLocalfile(const std::string& input, std::string& name,
                                         CResultsString& results);
  uint32_t getSoftPkgPropertyfileLocalfile(const std::string& input, std::string& name,
                                           CF::FileSystem_ptr fileSystem, CResultsString& results);
  uint32_t getSoftPkgPropertyfileLocalfile(const std::string& input, std::string& name,
                                           CResultsString& results);
  uint32_t getSoftPkgImplementationPropertyfileLocalfile(const std::string& input,
                                                         std::vector<std::string>& names,
                                                         CF::FileSystem_ptr fileSystem,
                                                         CResultsString& results);
  uint32_t getSoftPkgImplementationPropertyfileLocalfile(const std::string& input,
                                                         std::vector<std::string>& names,
                                                         CResultsString& results);
  uint32_t getLocalFileNames(const std::string& input, CF::StringSequence_var& names,
                             CF::FileSystem_ptr fileSystem, CResultsString& results);
  uint32_t getLocalFileNames(const std::string& input, CF::StringSequence_var& names,
                             CResultsString& results);
  uint32_t getSoftwareComponentComponentType(const std::string& input, std::string& type,
                                             CF::FileSystem_ptr fileSystem,
                                             CResultsString& results);
  uint32_t getSoftwareComponentComponentType(const std::string& input, std::string& type,
                                             CResultsString& results);
  uint32_t getSoftwareComponentPropertyfileLocalfile(const std::string& input, std::string& name,
                                                     CF::FileSystem_ptr fileSystem,
                                                     CResultsString& results);
  uint32_t getSoftwareComponentPropertyfileLocalfile(const std::string& input, std::string& name,
                                                     CResultsString& results);
  uint32_t getPortProvidesNames(const std::string& input, CF::StringSequence_var& names,
                                CResultsString& results);
  uint32_t getPortUsesNames(const std::string& input, CF::StringSequence_var& names,
                            CResultsString& results);
  uint32_t getRunTestIds(const std::string& input, CF::StringSequence_var& ids,
                         CResultsString& results);
  uint32_t getSoftwareAssemblyId(const std::string& input, std::string& id,
                                 CResultsString& results);
  uint32_t getSoftwareAssemblyName(const std::string& input, std::string& name,
                                   CResultsString& results);
  // {componentfile id, localfile name}, leaving out componentfiles without a file name; the
  // properties are emptied first.
  uint32_t getSoftwareAssemblyComponentFiles(const std::string& input, CF::Properties& files,
                                             CF::FileSystem_ptr fileSystem,
                                             CResultsString& results);
  uint32_t getSoftwareAssemblyComponentFiles(const std::string& input, CF::Properties& files,
                                             CResultsString& results);
  uint32_t getSoftwareAssemblyConnectInterfaceIds(const std::string& input,
                                                  std::vector<std::string>& ids,
                                                  CF::FileSystem_ptr fileSystem,
                                                  CResultsString& results);
  uint32_t getSoftwareAssemblyConnectInterfaceIds(const std::string& input,
                                                  std::vector<std::string>& ids,
                                                  CResultsString& results);
  // The path of a file a profile names, beside the file that names it; "" when ".." climbs above
  // the root.
  std::string getAbsoluteFileName(const std::string& referringFile, const std::string& localFile,
                                  CResultsString& results);

  // ---- Component file lookups (always through the domain's FileManager, or XML text) ---------
  uint32_t getSPDFileNameForComponentId(std::string sadFile, std::string componentId,
                                        std::string& spdFile, CResultsString& results);
  uint32_t getSoftPkgType(std::string spdFile, std::string& type, CResultsString& results);
  uint32_t getSoftPkgImplementationPropertyfileById(std::string spdFile,
                                                    std::string implementationId,
                                                    std::string& prfFile, CResultsString& results);

  // ---- Waveform profile queries ----------------------------------------------------------------
  // One record per connectinterface between two component instantiations; appended.
  uint32_t getConnectInterfacePortPairs(const std::string& input,
                                        std::vector<SadConnectionRecord>& connections,
                                        CF::FileSystem_ptr fileSystem, CResultsString& results);
  uint32_t getConnectInterfacePortPairs(const std::string& input,
                                        std::vector<SadConnectionRecord>& connections,
                                        CResultsString& results);
  // {componentfileref refid, instantiation id} per instantiation placed under partitioning,
  // directly or in a hostcollocation.
  uint32_t getComponentInstantiationFileRefs(std::string input, CF::Properties& pairs,
                                             CF::FileSystem_ptr fileSystem,
                                             CResultsString& results);
  uint32_t getComponentInstantiationFileRefs(std::string input, CF::Properties& pairs,
                                             CResultsString& results);
  // {what idPath selects, the refid refidPath selects after it}, replacing the contents.
  uint32_t getUsesPortUsesIdentifierNameAndRefID(std::string input, CF::Properties& pairs,
                                                 const char* idPath, const char* refidPath,
                                                 CF::FileSystem_ptr fileSystem,
                                                 CResultsString& results);
  uint32_t getUsesPortUsesIdentifierNameAndRefID(std::string input, CF::Properties& pairs,
                                                 const char* idPath, const char* refidPath,
                                                 CResultsString& results);
  uint32_t getUsesAndProvidesPortsNameAndRefID(std::string input, CF::Properties& pairs,
                                               CResultsString& results);
  // {node name, value} per node the caller's XPath selects, replacing the contents.
  uint32_t queryFileValues(const std::string& input, CF::Properties& values, std::string xpath,
                           CF::FileSystem_ptr fileSystem, CResultsString& results);
  uint32_t queryFileValues(const std::string& input, CF::Properties& values, std::string xpath,
                           CResultsString& results);
  uint32_t queryFileIdValuePairs(std::string input, CF::Properties& pairs, const char* xpath,
                                 CF::FileSystem_ptr fileSystem, CResultsString& results);
  uint32_t queryFileIdValuePairs(std::string input, CF::Properties& pairs, const char* xpath,
                                 CResultsString& results);
  uint32_t getSadComponentInstantiationIds(const std::string& input, CF::StringSequence_var& ids,
                                           CF::FileSystem_ptr fileSystem, CResultsString& results);
  uint32_t getSadComponentInstantiationIds(const std::string& input, CF::StringSequence_var& ids,
                                           CResultsString& results);
  uint32_t getSoftPkgCodeType(const std::string& input, CF::StringSequence_var& types,
                              CF::FileSystem_ptr fileSystem, CResultsString& results);
  uint32_t getSoftPkgCodeType(const std::string& input, CF::StringSequence_var& types,
                              CResultsString& results);
  uint32_t getComponentResourceFactoryRefId(const std::string& input, std::string& refId,
                                            CResultsString& results);

  // ---- Profile validation ----------------------------------------------------------------------
  // Validates a SPD, SAD, DCD or DMD file and, once each, every profile file it references, then
  // prints a summary of every file visited with its status.
  uint32_t validateXML(const std::string& fileName, XMLFileType type, CF::FileSystem_ptr fileSystem,
                       CResultsString& results);
  // From now on the walk goes on through a file that is well-formed but departs from its DTD: the
  // file fails validation all the same, and is read as it stands for the files it references.
  void followDepartures();
  // Whether the last validateXML failed only by such departures: every file it references was
  // found and followed.
  bool failedOnlyByDepartures() const { return onlyDepartures_; }
  uint32_t validateXMLFile(const std::string& fileName, XMLFileType type,
                           CF::FileSystem_ptr fileSystem, CResultsString& results);
  uint32_t validateXMLString(const std::string& xml, XMLFileType type, CResultsString& results);
  // The walkers: validate one file, then follow its references into the same list.
  uint32_t validateDMD(const std::string& fileName, std::vector<IdValuePair>& list,
                       CF::FileSystem_ptr fileSystem, CResultsString& results);
  uint32_t validateDCD(const std::string& fileName, std::vector<IdValuePair>& list,
                       CF::FileSystem_ptr fileSystem, CResultsString& results);
  uint32_t validateSAD(const std::string& fileName, std::vector<IdValuePair>& list,
                       CF::FileSystem_ptr fileSystem, CResultsString& results);
  uint32_t validateSPD(const std::string& fileName, std::vector<IdValuePair>& list,
                       CF::FileSystem_ptr fileSystem, CResultsString& results);
  uint32_t validateSCD(const std::string& fileName, std::vector<IdValuePair>& list,
                       CF::FileSystem_ptr fileSystem, CResultsString& results);
  uint32_t validatePRF(const std::string& fileName, std::vector<IdValuePair>& list,
                       CF::FileSystem_ptr fileSystem, CResultsString& results);
  // Child device packages are appended to `devicePackages` as paths (beside the DPD).
  uint32_t validateDPD(const std::string& fileName, std::vector<IdValuePair>& list,
                       std::vector<std::string>& devicePackages, CF::FileSystem_ptr fileSystem,
                       CResultsString& results);
  // Enters `fileName` as named by `referencingFile` (its path in `fullName`) as "XML UNTESTED";
  // false when the path is in the list already, or lies above the root.
  bool addFileToValidationList(const std::string& referencingFile, const std::string& fileName,
                               std::string& fullName, std::vector<IdValuePair>& list,
                               CResultsString& results);
  void setFileValidationStatus(const std::string& fileName, const std::string& status,
                               std::vector<IdValuePair>& list, CResultsString& results);
  // The filename and type attributes of a profile element (<profile filename=".." type=".."/>).
  uint32_t getFileNameFromProfile(const std::string& profile, std::string& fileName,
                                  CResultsString& results);
  uint32_t getTypeFromProfile(const std::string& profile, std::string& type,
                              CResultsString& results);
  uint32_t getDCDFileNameFromProfileAttribute(const std::string& profile, std::string& fileName,
                                              CResultsString& results);
  uint32_t getSADFileNameFromProfileAttribute(const std::string& profile, std::string& fileName,
                                              CResultsString& results);
  uint32_t getSPDFileNameFromProfileAttribute(const std::string& profile, std::string& fileName,
                                              CResultsString& results);
  // A profile attribute is a profile element naming a file of `type`, or XML text of that type
  // (validated against its DTD).
  uint32_t validateProfileAttribute(const std::string& profile, XMLFileType type,
                                    bool& isProfileElement, std::string& fileName,
                                    CResultsString& results);
  uint32_t validateProfileAttribute(const std::string& profile, XMLFileType type,
                                    CResultsString& results);

  // ---- PRF element readers ---------------------------------------------------------------------
  // The readers replace the caller's vector; the filters read with their reader and then drop what
  // their rule refuses (on a reader's failure the vector stays as the reader left it).
  uint32_t getSimpleElements(const std::string& input, std::vector<SimpleElement>& simples,
                             CF::FileSystem_ptr fileSystem, CResultsString& results);
  uint32_t getSimpleElements(const std::string& input, std::vector<SimpleElement>& simples,
                             CResultsString& results);
  uint32_t getStructElements(const std::string& input, std::vector<StructElement>& structs,
                             CResultsString& results);
  uint32_t getStructSequenceElements(const std::string& input,
                                     std::vector<StructSequenceElement>& structSequences,
                                     CResultsString& results);
  // Every test with its input and result simples and the values of the kind "test" simple of
  // its id.
  uint32_t getTestElements(const std::string& input, std::vector<TestElement>& tests,
                           CResultsString& results);
  uint32_t getAllocateSimpleElements(const std::string& input, std::vector<SimpleElement>& simples,
                                     CResultsString& results);
  uint32_t getConfigurableSimpleElements(const std::string& input,
                                         std::vector<SimpleElement>& simples,
                                         CF::FileSystem_ptr fileSystem, CResultsString& results);
  uint32_t getConfigurableSimpleElements(const std::string& input,
                                         std::vector<SimpleElement>& simples,
                                         CResultsString& results);
  uint32_t getQueriableSimpleElements(const std::string& input, std::vector<SimpleElement>& simples,
                                      CResultsString& results);
  uint32_t getQueriableStructSequenceElements(const std::string& input,
                                              std::vector<StructSequenceElement>& structSequences,
                                              CResultsString& results);
  uint32_t getTestKindtypeSimpleElements(const std::string& input,
                                         std::vector<SimpleElement>& simples,
                                         CResultsString& results);
  // {id, type name} of every simple with an allocation kind; replaces the contents.
  uint32_t getAllocateProperties(const std::string& input, CF::Properties& properties,
                                 CResultsString& results);

  // ---- DCD device and service classification ---------------------------------------------------
  // A component is a device when its SCD's componenttype is "device"; a service when its SPD
  // names no SCD or the type is none of the nine SCA component types; otherwise neither. The
  // results are appended to.
  uint32_t getDeviceComponentFileIdsAndNames(const std::string& dcd, CF::Properties& files,
                                             CF::FileSystem_ptr fileSystem,
                                             CResultsString& results);
  uint32_t getDeviceComponentFileIdsAndNames(const std::string& dcd, CF::Properties& files,
                                             CResultsString& results);
  uint32_t getServiceComponentFileIdsAndNames(const std::string& dcd, CF::Properties& files,
                                              CF::FileSystem_ptr fileSystem,
                                              CResultsString& results);
  uint32_t getServiceComponentFileIdsAndNames(const std::string& dcd, CF::Properties& files,
                                              CResultsString& results);
  uint32_t getDeviceComponentInstantiationIds(const std::string& dcd, CF::StringSequence_var& ids,
                                              CResultsString& results);
  uint32_t getServiceComponentInstantiationUsageNames(const std::string& dcd,
                                                      CF::StringSequence_var& names,
                                                      CF::FileSystem_ptr fileSystem,
                                                      CResultsString& results);
  uint32_t getServiceComponentInstantiationUsageNames(const std::string& dcd,
                                                      CF::StringSequence_var& names,
                                                      CResultsString& results);
  uint32_t getDCDDeviceUsageNamesWithComponentFileName(const std::string& dcd,
                                                       CF::Properties& devices,
                                                       CF::FileSystem_ptr fileSystem,
                                                       CResultsString& results);
  uint32_t getDCDDeviceUsageNamesWithComponentFileName(const std::string& dcd,
                                                       CF::Properties& devices,
                                                       CResultsString& results);
  uint32_t getDCDDeviceComponentInstantiationInfo(const std::string& dcd,
                                                  std::vector<ComponentInstantiationInfo>& devices,
                                                  CF::FileSystem_ptr fileSystem,
                                                  CResultsString& results);
  uint32_t getDCDDeviceComponentInstantiationInfo(const std::string& dcd,
                                                  std::vector<ComponentInstantiationInfo>& devices,
                                                  CResultsString& results);
  uint32_t getDCDServiceComponentInstantiationInfo(
      const std::string& dcd, std::vector<ComponentInstantiationInfo>& services,
      CF::FileSystem_ptr fileSystem, CResultsString& results);
  uint32_t getDCDServiceComponentInstantiationInfo(
      const std::string& dcd, std::vector<ComponentInstantiationInfo>& services,
      CResultsString& results);

  // ---- SAD property pipeline -------------------------------------------------------------------
  // For every resource factory a SAD places and each resource it makes: their SPD, SCD and PRF
  // files, the datatypes and values of their properties from the three PRF levels and the SAD's
  // overrides, and five CF::Properties (configurable, queriable, allocation, execparam,
  // factoryparam). `factories` is appended to.
  uint32_t getSADFileData(const std::string& sadFile, bool useImplementationId,
                          const std::string& implementationId,
                          std::vector<SadResourceFactoryData>& factories,
                          CF::FileSystem_ptr fileSystem, CResultsString& results);
  uint32_t getSADFileData(const std::string& sadFile, bool useImplementationId,
                          const std::string& implementationId,
                          std::vector<SadResourceFactoryData>& factories, CResultsString& results);
  // On entry `spdFile` is the name the SAD gives; on return the SPD's path, and the paths of its
  // SCD and PRFs.
  uint32_t getSPDFileData(int indent, const std::string& sadFile, std::string& spdFile,
                          std::string& scdFile, std::string& spdPrfFile, bool& hasScdPrf,
                          std::string& scdPrfFile, bool useImplementationId,
                          const std::string& implementationId, bool& hasImplPrf,
                          std::string& implPrfFile, CF::FileSystem_ptr fileSystem,
                          CResultsString& results);
  // The datatypes of a PRF's properties, appended; an id already in a list keeps its datatypes.
  uint32_t getPRFFileDataTypes(int indent, const std::string& prfFile,
                               std::vector<SimpleData>& simples,
                               std::vector<SimpleSeqData>& simpleSeqs,
                               std::vector<StructData>& structs,
                               std::vector<StructSeqData>& structSeqs,
                               CF::FileSystem_ptr fileSystem, CResultsString& results);
  // The properties one component instantiation's componentproperties (or resourcefactoryproperties)
  // override, appended by id.
  uint32_t getSADCompPropsDataTypes(const std::string& instantiationId, int indent,
                                    const std::string& sadText,
                                    std::vector<SimpleRefData>& simpleRefs,
                                    std::vector<SimpleSeqRefData>& simpleSeqRefs,
                                    std::vector<StructRefData>& structRefs,
                                    std::vector<StructSeqRefData>& structSeqRefs,
                                    CResultsString& results);
  uint32_t getSADRsrcFctryDataTypes(const std::string& instantiationId, int indent,
                                    const std::string& sadText,
                                    std::vector<SimpleRefData>& simpleRefs,
                                    std::vector<SimpleSeqRefData>& simpleSeqRefs,
                                    std::vector<StructRefData>& structRefs,
                                    std::vector<StructSeqRefData>& structSeqRefs,
                                    CResultsString& results);
  // The values a PRF gives the properties in the lists (a later PRF replaces an earlier value).
  uint32_t getPRFFileDataValues(int indent, const std::string& prfFile,
                                std::vector<SimpleData>& simples,
                                std::vector<SimpleSeqData>& simpleSeqs,
                                std::vector<StructData>& structs,
                                std::vector<StructSeqData>& structSeqs,
                                CF::FileSystem_ptr fileSystem, CResultsString& results);
  uint32_t getSADCompPropsDataValues(const std::string& instantiationId, int indent,
                                     const std::string& sadText,
                                     std::vector<SimpleRefData>& simpleRefs,
                                     std::vector<SimpleSeqRefData>& simpleSeqRefs,
                                     std::vector<StructRefData>& structRefs,
                                     std::vector<StructSeqRefData>& structSeqRefs,
                                     CResultsString& results);
  uint32_t getSADRsrcFctryDataValues(const std::string& instantiationId, int indent,
                                     const std::string& sadText,
                                     std::vector<SimpleRefData>& simpleRefs,
                                     std::vector<SimpleSeqRefData>& simpleSeqRefs,
                                     std::vector<StructRefData>& structRefs,
                                     std::vector<StructSeqRefData>& structSeqRefs,
                                     CResultsString& results);
  bool resourceFactoryIdExists(const std::vector<SadResourceFactoryData>& factories,
                               const std::string& id, CResultsString& results);
  bool resourceFactoryHasResource(const SadResourceFactoryData& factory, const std::string& id,
                                  CResultsString& results);
  // The path of a file a profile names, beside the profile (the one path rule); "" above the root.
  std::string getPathToFile(const std::string& basePath, const std::string& fileName,
                            CResultsString& results);

  // Property filters: references to nothing and values out of range go, with an ERR line each.
  void removeStructsWithoutSimples(std::vector<StructData>& structs, int indent,
                                   CResultsString& results);
  void removeStructSeqsWithoutSimpleRefs(std::vector<StructSeqData>& structSeqs, int indent,
                                         CResultsString& results);
  void removeStructRefsWithoutSimpleRefs(std::vector<StructRefData>& structRefs, int indent,
                                         CResultsString& results);
  void removeStructSeqRefsWithoutSimpleRefs(std::vector<StructSeqRefData>& structSeqRefs,
                                            int indent, CResultsString& results);
  void removeBrokenStructSeqs(const std::vector<StructData>& structs, int indent,
                              std::vector<StructSeqData>& structSeqs, CResultsString& results);
  void removeBrokenSimpleRefs(const std::vector<SimpleData>& simples, int indent,
                              std::vector<SimpleRefData>& simpleRefs, CResultsString& results);
  void removeBrokenSimpleSeqRefs(const std::vector<SimpleSeqData>& simpleSeqs, int indent,
                                 std::vector<SimpleSeqRefData>& simpleSeqRefs,
                                 CResultsString& results);
  void removeBrokenStructRefs(const std::vector<StructData>& structs, int indent,
                              std::vector<StructRefData>& structRefs, CResultsString& results);
  void removeBrokenStructSeqRefs(const std::vector<StructSeqData>& structSeqs, int indent,
                                 std::vector<StructSeqRefData>& structSeqRefs,
                                 CResultsString& results);
  void removeBrokenStrSeqSimRefs(const std::vector<StructData>& structs, int indent,
                                 std::vector<StructSeqData>& structSeqs, CResultsString& results);
  void removeBrokenStrRefSimRefs(const std::vector<StructData>& structs, int indent,
                                 std::vector<StructRefData>& structRefs, CResultsString& results);
  void removeBrokenStrSeqRefSimRefs(const std::vector<StructSeqData>& structSeqs, int indent,
                                    std::vector<StructSeqRefData>& structSeqRefs,
                                    CResultsString& results);
  // Datatype copies (type, range, mode, kind types, action) from the element a reference names.
  void copySimpleDatatypes(const std::vector<SimpleData>& source,
                           std::vector<SimpleRefData>& target, CResultsString& results);
  void copySimpleDatatypes(const std::vector<SimpleRefData>& source,
                           std::vector<SimpleRefData>& target, CResultsString& results);
  void copySimpleSeqDatatypes(const std::vector<SimpleSeqData>& source,
                              std::vector<SimpleSeqRefData>& target, CResultsString& results);
  void copyStructDatatypes(const std::vector<StructData>& structs,
                           std::vector<StructSeqData>& structSeqs, CResultsString& results);
  void copyStructDatatypes(const std::vector<StructData>& structs,
                           std::vector<StructRefData>& structRefs, CResultsString& results);
  void copyStructDatatypes(const std::vector<StructSeqData>& structSeqs,
                           std::vector<StructSeqRefData>& structSeqRefs, CResultsString& results);
  void removeSimplesWithoutValues(std::vector<SimpleData>& simples, int indent,
                                  CResultsString& results);
  void removeSimpleSeqsWithoutValues(std::vector<SimpleSeqData>& simpleSeqs, int indent,
                                     CResultsString& results);
  // Whether `value` read as `type` lies in [rangeMin, rangeMax]; a text that is not a value of the
  // type is not in range. Types that have no order ("boolean", "string", "objref") always are.
  bool inRange(const std::string& value, const std::string& rangeMin, const std::string& rangeMax,
               const std::string& type);
  void removeSimplesWithInvalidValues(std::vector<SimpleData>& simples, int indent,
                                      CResultsString& results);
  void removeSimpleRefsWithInvalidValues(std::vector<SimpleRefData>& simpleRefs, int indent,
                                         CResultsString& results);
  void removeInvalidValuesFromSimpleSeqs(std::vector<SimpleSeqData>& simpleSeqs, int indent,
                                         CResultsString& results);
  void removeInvalidValuesFromSimpleSeqRefs(std::vector<SimpleSeqRefData>& simpleSeqRefs,
                                            int indent, CResultsString& results);
  // The structvalues of a struct sequence that hold a value out of its member's range.
  void removeInvalidStructValues(const std::string& id, const std::vector<SimpleRefData>& members,
                                 std::vector<std::vector<IdValuePair>>& structValues, int indent,
                                 CResultsString& results);
  void removeElementsWithoutValues(
      int indent, std::vector<SimpleData>& simples, std::vector<SimpleSeqData>& simpleSeqs,
      std::vector<StructData>& structs, std::vector<StructSeqData>& structSeqs,
      std::vector<SimpleRefData>& simpleRefs, std::vector<SimpleSeqRefData>& simpleSeqRefs,
      std::vector<StructRefData>& structRefs, std::vector<StructSeqRefData>& structSeqRefs,
      CResultsString& results);

  // Property sequences: references first, then the PRF elements; an id already in a sequence is
  // not added again. Every property is a value of its SCA type: a simplesequence a sequence, a
  // struct CF::Properties, a structsequence a sequence of anys holding CF::Properties.
  void addPropertiesToSequences(int indent, const std::vector<SimpleData>& simples,
                                const std::vector<SimpleSeqData>& simpleSeqs,
                                const std::vector<StructData>& structs,
                                const std::vector<StructSeqData>& structSeqs,
                                const std::vector<SimpleRefData>& simpleRefs,
                                const std::vector<SimpleSeqRefData>& simpleSeqRefs,
                                const std::vector<StructRefData>& structRefs,
                                const std::vector<StructSeqRefData>& structSeqRefs,
                                CF::Properties& configurableProps, CF::Properties& queriableProps,
                                CF::Properties& allocateProps, CF::Properties& execparamProps,
                                CF::Properties& factoryparamProps, CResultsString& results);
  void simplesDataToSequences(const std::vector<SimpleData>& simples, int indent,
                              CF::Properties& configurableProps, CF::Properties& queriableProps,
                              CF::Properties& allocateProps, CF::Properties& execparamProps,
                              CF::Properties& factoryparamProps, CResultsString& results);
  void simpleRefsDataToSequences(const std::vector<SimpleRefData>& simpleRefs, int indent,
                                 CF::Properties& configurableProps, CF::Properties& queriableProps,
                                 CF::Properties& allocateProps, CF::Properties& execparamProps,
                                 CF::Properties& factoryparamProps, CResultsString& results);
  void simpleSeqsDataToSequences(const std::vector<SimpleSeqData>& simpleSeqs, int indent,
                                 CF::Properties& configurableProps, CF::Properties& queriableProps,
                                 CF::Properties& allocateProps, CF::Properties& execparamProps,
                                 CF::Properties& factoryparamProps, CResultsString& results);
  void simpleSeqRefsDataToSequences(const std::vector<SimpleSeqRefData>& simpleSeqRefs, int indent,
                                    CF::Properties& configurableProps,
                                    CF::Properties& queriableProps, CF::Properties& allocateProps,
                                    CF::Properties& execparamProps,
                                    CF::Properties& factoryparamProps, CResultsString& results);
  bool addPropertyToSequences(const std::string& id, const std::string& type,
                              const std::string& value, const std::string& kindtype,
                              const std::string& mode, const std::string& action, int indent,
                              CF::Properties& configurableProps, CF::Properties& queriableProps,
                              CF::Properties& allocateProps, CF::Properties& execparamProps,
                              CF::Properties& factoryparamProps, CResultsString& results);
  bool addPropertyToSequence(const std::string& id, const std::string& type,
                             const std::string& value, int indent, CF::Properties& properties,
                             CResultsString& results);

  // Id lookups of the pipeline's lists: true at the first entry with exactly this id.
  bool idExists(const std::string& id, const std::vector<SimpleData>& list,
                CResultsString& results);
  bool idExists(const std::string& id, const std::vector<SimpleRefData>& list,
                CResultsString& results);
  bool idExists(const std::string& id, const std::vector<SimpleSeqData>& list,
                CResultsString& results);
  bool idExists(const std::string& id, const std::vector<SimpleSeqRefData>& list,
                CResultsString& results);
  bool idExists(const std::string& id, const std::vector<StructData>& list,
                CResultsString& results);
  bool idExists(const std::string& id, const std::vector<StructRefData>& list,
                CResultsString& results);
  bool idExists(const std::string& id, const std::vector<StructSeqData>& list,
                CResultsString& results);
  bool idExists(const std::string& id, const std::vector<StructSeqRefData>& list,
                CResultsString& results);
  bool idExists(const std::string& id, const CF::Properties& list, CResultsString& results);

  // For a reader that judges what the profiles say, not their form: a file that departs from
  // its DTD but is well-formed is read as it stands, and each read says so (warnDeparture).
  void readAsItStands();
  // WRN "<file> does not validate against its DTD (<first departure>); it is read as it stands."
  // after a read that kept departures; nothing otherwise.
  void warnDeparture(const std::string& file, CResultsString& results);

  // The handler every parse of this object uses; its DTD choice stays until the next input.
  BaseHandler handler;

 private:
  // Parses `xml` (which identifyRoot has accepted) into a locked document. Throws what the
  // parse throws.
  ProfileDocument* parse(const std::string& xml, bool includeIgnorableWhitespace);
  // The parse, then `work` on the document; every exception becomes a status and an ERR line
  // (`unknownText` for one that is neither a parse nor an environment failure).
  template <typename Work>
  uint32_t withDocument(const std::string& xml, bool includeIgnorableWhitespace,
                        const char* unknownText, CResultsString& results, Work work);
  // The traced forms: entry and exit lines, their ERR texts, `work` on the document's root.
  template <typename Work>
  uint32_t tracedQuery(const char* method, const std::string& xml, CResultsString& results,
                       Work work);
  // The entry and exit lines of `method` around `work`, whose status it returns.
  template <typename Work>
  uint32_t traced(const char* method, const char* file, int line, CResultsString& results,
                  Work work) {
    ZelUtils::traceEntering(method, file, line, results);
    const uint32_t status = work();
    ZelUtils::traceExiting(method, file, line, results);
    return status;
  }

  // readXML, then query from "/": the common opening of every getter.
  uint32_t readAndQuery(const std::string& input, CF::FileSystem_ptr fileSystem,
                        const std::string& xpath, std::vector<IdValuePair>& pairs,
                        CResultsString& results);
  // The opening of the two free queries: their own texts and codes for a failed read or query,
  // 0x1C000C when nothing matched.
  uint32_t freeQuery(const std::string& input, const std::string& xpath,
                     CF::FileSystem_ptr fileSystem, std::vector<IdValuePair>& nodes,
                     CResultsString& results);
  // The result forms of the getters.
  uint32_t singleString(const std::string& input, CF::FileSystem_ptr fileSystem,
                        const std::string& xpath, const char* noneText, const char* manyText,
                        std::string& out, CResultsString& results);
  uint32_t stringSequence(const std::string& input, CF::FileSystem_ptr fileSystem,
                          const std::string& xpath, CF::StringSequence_var& out,
                          CResultsString& results);
  uint32_t tracedList(const std::string& input, CF::FileSystem_ptr fileSystem,
                      const std::string& xpath, const char* label, const char* noneText,
                      std::vector<std::string>& out, CResultsString& results);
  uint32_t nodeNamePairs(const std::string& input, CF::FileSystem_ptr fileSystem,
                         const std::string& xpath, CF::Properties& out, CResultsString& results);
  uint32_t componentFilePairs(const std::string& input, CF::FileSystem_ptr fileSystem,
                              const std::string& xpath, bool leaveOutUnnamed, CF::Properties& out,
                              CResultsString& results);

  // The component file walk of the DCD classification; see XMLUtilsInterfaceDcd.cpp.
  enum class ComponentKind { DEVICE, SERVICE };
  enum class WalkStyle { SILENT_STOP, TELL_CONTINUE, TELL_STOP };
  uint32_t classifyComponentFiles(const std::string& dcd, CF::FileSystem_ptr fileSystem,
                                  ComponentKind kind, WalkStyle style,
                                  std::vector<IdValuePair>& files, CF::Properties* appendTo,
                                  CResultsString& results);
  // The placements of the DCD with their instantiations' records, for one kind.
  uint32_t instantiationRecords(const std::string& dcd, CF::FileSystem_ptr fileSystem,
                                ComponentKind kind,
                                std::vector<ComponentInstantiationInfo>& records,
                                CResultsString& results);

  // Validation-walk steps; see XMLUtilsInterfaceValidation.cpp.
  using Walker = uint32_t (XMLUtilsInterface::*)(const std::string&, std::vector<IdValuePair>&,
                                                 CF::FileSystem_ptr, CResultsString&);
  bool enterFile(const std::string& fileName, const std::string& fullName,
                 std::vector<IdValuePair>& list, CResultsString& results);
  uint32_t followReference(const std::string& referencingFile, const std::string& fileName,
                           std::vector<IdValuePair>& list, CF::FileSystem_ptr fileSystem,
                           Walker walker, CResultsString& results);
  uint32_t validateOwnFile(const std::string& fileName, XMLFileType type,
                           std::vector<IdValuePair>& list, CF::FileSystem_ptr fileSystem,
                           CResultsString& results);
  // A single reference the profile may leave out: `get` reads it; when absent, `absentLine` is
  // written; when found, it is followed into `walker`, whose status lands in `walked`. Non-zero
  // only when the reference cannot be read, which fails the referencing file.
  template <typename Get>
  uint32_t optionalReference(const std::string& fileName, Get get, Walker walker,
                             const std::string& errLine, CLogMsg::ELevel absentLevel,
                             const std::string& absentLine, std::vector<IdValuePair>& list,
                             CF::FileSystem_ptr fileSystem, uint32_t& walked,
                             CResultsString& results);
  uint32_t failReference(uint32_t status, const std::string& fileName, const std::string& errLine,
                         std::vector<IdValuePair>& list, CResultsString& results);
  uint32_t getProfileAttribute(const std::string& profile, const char* attribute,
                               const char* noneText, const char* manyText, std::string& value,
                               CResultsString& results);
  uint32_t fileNameFromProfileAttribute(const std::string& profile, XMLFileType type,
                                        std::string& fileName, CResultsString& results);

  // Pipeline steps; see XMLUtilsInterfacePipeline.cpp and XMLUtilsInterfaceSequences.cpp.
  struct Sequences;
  // The elements `elementPath` selects, each with the attributes asked for, in document order.
  uint32_t elementRows(const std::string& xml, const std::string& elementPath,
                       const std::vector<std::string>& attributes,
                       std::vector<std::vector<IdValuePair>>& rows, CResultsString& results);
  // The structvalue rows `structValuePath` selects: {simpleref refid, value} cells each.
  uint32_t structValueRows(const std::string& xml, const std::string& structValuePath,
                           std::vector<std::vector<IdValuePair>>& rows, CResultsString& results);
  void step(int indent, const std::string& text, CResultsString& results);
  uint32_t kindtypesOf(int indent, const std::string& xml, const std::string& xpath,
                       std::vector<std::string>& kindtypes, CResultsString& results);
  uint32_t sadDataTypes(const std::string& selector, const std::string& instantiationId, int indent,
                        const std::string& sadText, std::vector<SimpleRefData>& simpleRefs,
                        std::vector<SimpleSeqRefData>& simpleSeqRefs,
                        std::vector<StructRefData>& structRefs,
                        std::vector<StructSeqRefData>& structSeqRefs, CResultsString& results);
  uint32_t sadDataValues(const std::string& selector, const std::string& instantiationId,
                         int indent, const std::string& sadText,
                         std::vector<SimpleRefData>& simpleRefs,
                         std::vector<SimpleSeqRefData>& simpleSeqRefs,
                         std::vector<StructRefData>& structRefs,
                         std::vector<StructSeqRefData>& structSeqRefs, CResultsString& results);
  // One stage of the pipeline (10 datatypes, 11 references, 12 values, 13 value filters, 14
  // sequences) for one factory or resource.
  uint32_t resourceData(SadResourceData& record, bool factory, const std::string& sadText,
                        CF::FileSystem_ptr fileSystem, int stage, CResultsString& results);
  bool routeProperty(const std::string& id, const std::vector<std::string>& kindtypes,
                     const std::string& mode, const CORBA::Any& value, const std::string& shown,
                     int indent, Sequences& sequences, CResultsString& results);
  template <typename Simple>
  void simplesTo(const char* method, const std::vector<Simple>& list, int depth,
                 Sequences& sequences, CResultsString& results);
  template <typename Sequence>
  void sequencesTo(const char* method, const std::vector<Sequence>& list, int depth,
                   Sequences& sequences, CResultsString& results);
  bool addAnyToSequence(const std::string& id, const CORBA::Any& value, const std::string& shown,
                        int indent, CF::Properties& properties, CResultsString& results);

  std::string rootName_;
  bool rootFromDoctype_ = false;
  std::vector<std::string> departed_;  // the files of the walk that depart from their DTDs
  bool onlyDepartures_ = false;
};
