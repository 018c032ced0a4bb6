/*
 * Finds the DeviceManager under test in the domain, keeps what later checks need of it, and holds
 * the checks shared by tests derived from this base. The find comes first: it sets the manager,
 * the profile it answered and the identifier it was found by, and the log, DCD and event checks
 * read that state. Each step returns 0 or a status code, and requirement verdicts are reported on
 * the side. A CommunicationWatch opened just before the calls judged gives a verdict its basis, so
 * where a watch is made or replaced decides what the verdict rests on.
 */
#include "DeviceManager/DeviceManagerTestBase.h"

#include <cstdlib>
#include <set>
#include <vector>

#include "COrbSession.h"
#include "Core.h"
#include "wrappers/DeviceManagerStatusTable.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "wrappers/FileManagerInterface.h"
#include "wrappers/DeviceInterface.h"
#include "wrappers/ResourceStatusTable.h"
#include "PseudoDeviceMgr.hh"
#include "Utils/NamingPathHelper.h"
#include "XMLUtils/XMLUtilsInterface.h"
#include "idl/Kivo_FileSystem_i.h"
#include "idl/StationServant.h"
#include "Utils/TraceScope.h"
#include "Utils/TestTrace.h"
#include "Utils/CallJudgement.h"
#include "Utils/RefusedStep.h"

namespace {

using Codes = DeviceManagerStatusTable;
using DomainCodes = DomainManagerStatusTable;

const char* const kPseudoDeviceManagerPath = "/PseudoDeviceManager";
const char* const kDomainManagerProperty = "PDM_DOMAINMANAGER";
const char* const kFileSystemProperty = "PDM_FILESYSTEM";

// "-> Entering DeviceManagerTestBase::<operation>" on construction, "<- Exiting ..." when it goes.
class Traced : public TraceScope {
 public:
  // The line comes from the caller, while __FILE__ names this source. The exit line is written
  // when the object goes, so the caller has to give it a name: an unnamed temporary would write
  // both lines at once.
  Traced(const char* operation, CResultsString& results, int line)
      : TraceScope(std::string("DeviceManagerTestBase::") + operation, __FILE__, line, results) {}
};

// The station's file system the pseudo device manager serves from. It lives as long as the ORB
// that serves it: a fresh ORB (the test manager started it again) gets a fresh one.
sca::Activation& pseudoFileSystem() {
  // Built at the first call and shared by all later ones in the process, so the servant outlasts
  // the test object that first needed it.
  static sca::Activation activation;
  return activation;
}

// 0 with the reference, 0x40075 when no servant could be made, 0x5002C when its root is unusable.
uint32_t stationFileSystem(KivoFileSystem::FileSystem_var& reference, CResultsString& results) {
  sca::Activation& activation = pseudoFileSystem();
  // An activation still active is used again, so a second test starting the pseudo device manager
  // makes no second servant. An inactive one is replaced, which covers both the first use and an
  // ORB started anew.
  if (!activation.active()) {
    try {
      activation =
          station::activate(new Kivo_FileSystem_i(std::getenv("KIVO_FS_DIRECTORY"))).release();
    } catch (const CF::InvalidFileName&) {
      // The servant wrote why: KIVO_FS_DIRECTORY unset, missing or not absolute.
      return Codes::kTestAborted;
    } catch (const CORBA::Exception& e) {
      results << CLogMsg::DBG << "The Kivo FileSystem could not be activated: " << e._name()
              << "\n";
      return DomainCodes::kNoKivoFileSystem;
    }
  }
  results << CLogMsg::DBG << "Try and create a CORBA Object.\n";
  reference = activation.reference<KivoFileSystem::FileSystem>();
  // A servant can be active and still give a nil reference; that has its own code, so a caller
  // that gets 0 holds a reference it can send.
  return CORBA::is_nil(reference.in()) ? DomainCodes::kNoCorbaObject : 0;
}

// The look for another manager's DCD can only fail a profile: one whose id the radio did not let
// the station read passes over it, and the operator learns the call the read stopped at.
void warnIdUnread(const std::string& fileName, const CommunicationWatch& reading,
                  CResultsString& results) {
  // Silent when the radio answered the whole reading, raised nothing and had nothing refused on
  // receipt: the id then failed for a reason that is not a stopped call, and this warning would
  // mislead.
  if (!reading.unanswered() && !reading.raised() && !reading.refusedOnReceipt()) return;
  // Writing at WRN changes the level of the results, so the level in force is kept here and put
  // back by the last insertion; the caller's next lines are then not written as warnings.
  const CLogMsg::ELevel level = results.LogLevel();
  results << CLogMsg::WRN << "The DCD " << fileName << " could not be read for its id";
  // A close made while cleaning up comes after the call that failed. Left in, it would be named as
  // the last call in place of the one the read stopped at.
  const VerdictBasis made = reading.calls().without("close");
  if (!made.calls.empty()) {
    std::string operation = made.calls.back().operation;
    // Attribute reads are recorded as _get_ and the attribute's name; cutting those 5 characters
    // turns _get_identifier into identifier for the operator.
    if (operation.rfind("_get_", 0) == 0) operation.erase(0, 5);
    results << " (the last call made was " << operation << " on a " << made.calls.back().interface
            << ")";
  }
  results << ": whether it is another DeviceManager's is not shown.\n" << level;
}

}  // namespace

// With the flag false, readDeviceManagerId writes the missing text at whatever level is in force;
// with true, as in the next set, it switches to ERR first.
const DeviceManagerTestBase::IdParameterTexts DeviceManagerTestBase::kIdParameter = {
    "Error retrieving DeviceManager Id parameter\n", false, "Unexpected parameters in list\n"};
const DeviceManagerTestBase::IdParameterTexts DeviceManagerTestBase::kInputParameter = {
    "Error retrieving DeviceManager input parameter\n", true, "Unexpected parameters in list\n"};

// The codes of the family are registered with their texts before a test method can return one, so
// that a code can be reported with its text.
DeviceManagerTestBase::DeviceManagerTestBase() { DeviceManagerStatusTable::family.registerRows(); }

DeviceManagerTestBase::~DeviceManagerTestBase() = default;

// Looks up the manager, starts the pseudo one if that is the one wanted, then judges the form of
// its profile under OE0470. The profile and its basis are stored only at the very end, so after a
// failed find on a new object profile_ is empty and sameProfileFile compares nothing. On a failure
// after the lookup, deviceManager may already be set.
uint32_t DeviceManagerTestBase::findDeviceManagerTestObjects(const std::string& deviceManagerId,
                                                             CResultsString& results) {
  const Traced traced("findDeviceManagerTestObjects", results, __LINE__);
  // OE0470 is judged only on what the radio answered: a domain manager that cannot be reached or a
  // pseudo device manager that cannot be started says nothing of a profile.
  if (domainManager.initializeInterface(results) != 0) {
    results << CLogMsg::ERR << "The DomainManager interface class has not been initialized.\n";
    return DomainCodes::kNotInitialized;
  }
  results << CLogMsg::DBG << "Looking for DeviceManager with ID of " << deviceManagerId << "\n";
  // A device manager not found fails OE0470 on the last lookup's reads of the domain's managers.
  // A manager whose identifier is not its DCD's id is still the one the operator named: the
  // identifier is its own test's to judge, not the only way every other test finds the manager.
  auto find = [&] {
    // Two lookups in order: by identifier, then by the DCD's id, the second only when the first
    // answers that no such manager was found. Another error of the first is returned as it is,
    // since a domain that could not be searched shows nothing about the manager being absent.
    const uint32_t byIdentifier =
        domainManager.findDeviceManager(deviceManagerId, deviceManager, results);
    // Remembers the identifier only when the manager answered to it. An operator's text that
    // starts with a slash is a DCD path, and a manager found by findByDcd may answer another
    // identifier; in both cases foundByIdentifier_ is left alone and identifyLogProducer has
    // nothing to hold the answer against.
    if (byIdentifier == 0 && !deviceManagerId.empty() && deviceManagerId[0] != '/')
      foundByIdentifier_ = deviceManagerId;
    return byIdentifier == DomainCodes::kDeviceManagerNotFound
               ? findByDcd(deviceManagerId, results)
               : byIdentifier;
  };
  CommunicationWatch lookup;
  uint32_t code = find();
  if (code != 0 && deviceManagerId == kPseudoDeviceManagerId) {
    // Any failed lookup leads here, not just a manager not found. If the lookup broke off early, a
    // pseudo manager may already be registered, which is why that case is warned of before another
    // start.
    results << CLogMsg::INF << "PseudoDeviceManager not found. Starting PseudoDeviceManager\n";
    if (code != DomainCodes::kDeviceManagerNotFound)
      results << CLogMsg::WRN << "A PseudoDeviceManager may already run on the radio: the lookup "
                                 "of the domain's DeviceManagers did not finish.\n";
    if ((code = establishPseudoDeviceManager(results)) != 0) return code;
    results << CLogMsg::DBG << "Looking for PseudoDeviceManager.\n";
    // The watch is replaced so that a failed OE0470 rests on the second lookup alone; the first
    // lookup and the calls that started the pseudo manager would otherwise be part of its basis.
    lookup = CommunicationWatch();
    code = find();
  }
  if (code != 0) {
    // Only a finished search that found no manager is a verdict on the radio. The other codes go
    // back to the caller unjudged.
    if (code == DomainCodes::kDeviceManagerNotFound)
      CallJudgement::report(results, "OE0470", CallJudgement::Verdict::Failed.restsOn(lookup),
                            CLogMsg::SECONDARY_REQUIREMENT);
    return code;
  }

  results << CLogMsg::DBG << "Accessing the deviceConfigurationProfile attribute."
          << "\n";
  std::string profile;
  const CommunicationWatch watch;
  code = deviceManager.deviceConfigurationProfile(profile, results);
  bool isProfileElement = false;
  if (code == 0) {
    results << CLogMsg::DBG << "Validating the deviceConfigurationProfile attribute."
            << "\n";
    XMLUtilsInterface xml;
    std::string fileName;
    code = xml.validateProfileAttribute(profile, DCD_FILE, isProfileElement, fileName, results);
  }
  if (code != 0) {
    reportJudged(results, CLogMsg::SECONDARY_REQUIREMENT, "OE0470", code, watch);
    return code;
  }
  // Taken before the DCD is looked at, so that the basis holds the read of the attribute and none
  // of the file calls that follow.
  const VerdictBasis profileRead = watch.calls();
  // Only a profile given as an element goes on to this check. The nonzero code is both the sign
  // that another manager's DCD was named and the value returned.
  if (isProfileElement) {
    const CommunicationWatch owning;
    if (const uint32_t other = namedOtherManagersDcd(deviceManagerId, profile, results)) {
      // Both the profile read and the calls that showed whose DCD it is carry this failure. The
      // getMounts, exists and close calls only helped to reach the file, so they are taken out of
      // the basis.
      CallJudgement::report(results, "OE0470",
                            CallJudgement::Verdict::Failed.restsOn(profileRead).restsOn(
                                owning.calls().without("getMounts").without("exists").without(
                                    "close")),
                            CLogMsg::SECONDARY_REQUIREMENT);
      return other;
    }
  }
  // The form is what was judged: the DCD looked at on the way only tells another manager's apart.
  CallJudgement::report(results, "OE0470", CallJudgement::Verdict::Passed.restsOn(profileRead),
                        CLogMsg::SECONDARY_REQUIREMENT);
  profile_ = profile;
  profileRead_ = profileRead;
  return 0;
}

// Returns nonzero only when another manager's DCD is shown; whatever cannot be settled gives 0, so
// a failed read here does not fail the profile. When the operator gave a path, the id inside that
// DCD is what is compared, not the path.
uint32_t DeviceManagerTestBase::namedOtherManagersDcd(const std::string& deviceManagerId,
                                                      const std::string& profile,
                                                      CResultsString& results) {
  XMLUtilsInterface xml;
  std::string wanted = deviceManagerId;
  if (!wanted.empty() && wanted[0] == '/' &&
      xml.getDeviceConfigurationId(deviceManagerId, wanted, results) != 0)
    return 0;
  std::string dcdPath;
  std::string mountPoint;
  bool matched = false;
  // A DCD that could not be located proves nothing, and one reported as matched needs no further
  // look; both end the check with 0.
  if (deviceManager.locateNamedDcd(profile, wanted, dcdPath, mountPoint, results, &matched) != 0 ||
      matched)
    return 0;
  return otherManagersDcd(deviceManagerId, dcdPath, CF::FileSystem::_nil(), results);
}

// Three things must hold before the file counts as another manager's: its id differs from the
// wanted id, it differs from the identifier this manager answers, and the domain has a manager
// found under it. With A under test and a file whose id is B, the code is returned if the manager
// answers A and the domain finds B; if the manager itself answers B, the result is 0.
uint32_t DeviceManagerTestBase::otherManagersDcd(const std::string& deviceManagerId,
                                                 const std::string& fileName,
                                                 CF::FileSystem_ptr fileSystem,
                                                 CResultsString& results) {
  XMLUtilsInterface xml;
  std::string dcdId;
  const CommunicationWatch reading;
  if (xml.getDeviceConfigurationId(fileName, dcdId, fileSystem, results) != 0) {
    warnIdUnread(fileName, reading, results);
    return 0;
  }
  std::string wanted = deviceManagerId;
  if (!wanted.empty() && wanted[0] == '/' &&
      xml.getDeviceConfigurationId(deviceManagerId, wanted, results) != 0)
    return 0;
  std::string identifier;
  if (dcdId == wanted || deviceManager.identifier(identifier, results) != 0 ||
      dcdId == identifier)
    return 0;
  DeviceManagerInterface other;
  // An id that no manager in the domain answers to is merely unknown, not another manager's, so it
  // ends with 0.
  if (domainManager.findDeviceManager(dcdId, other, results) != 0) return 0;
  results << CLogMsg::ERR << "The deviceConfigurationProfile names " << fileName << ", whose id "
          << dcdId << " is another DeviceManager's identifier in the domain, "
          << "not that of the DeviceManager " << deviceManagerId << " under test.\n";
  return Codes::kProfileNamesOtherDcd;
}

// The second way to find the manager: goes through the domain's list and takes the first manager
// whose own DCD has the wanted id. A path is first turned into the id in that file, and an error
// there or in reading the list is returned as its own code, not as a manager not found.
uint32_t DeviceManagerTestBase::findByDcd(const std::string& deviceManagerId,
                                          CResultsString& results) {
  const Traced traced("findByDcd", results, __LINE__);
  XMLUtilsInterface xml;
  std::string wanted = deviceManagerId;
  if (!wanted.empty() && wanted[0] == '/') {
    if (const uint32_t code = xml.getDeviceConfigurationId(deviceManagerId, wanted, results))
      return code;
  }
  results << CLogMsg::INF << "Looking for the DeviceManager whose DCD has the id " << wanted
          << ", by each DeviceManager's profile.\n";
  CF::DomainManager::DeviceManagerSequence_var managers;
  if (const uint32_t code = domainManager.deviceManagers(managers.out(), results)) return code;
  for (CORBA::ULong i = 0; i < managers->length(); ++i) {
    DeviceManagerInterface candidate;
    // The sequence releases its references when this method returns, while the chosen candidate
    // lives on in deviceManager, so the wrapper is given a duplicate. A manager that cannot be
    // wrapped is passed over and the search goes on.
    if (candidate.initializeInterface(CF::DeviceManager::_duplicate(managers[i]), results) != 0)
      continue;
    std::string dcdPath;
    std::string mountPoint;
    std::string dcdId;
    // A located path is not taken as proof: the id is read from the file itself and compared, so a
    // manager whose located DCD holds another id is passed over.
    if (candidate.locateDcd(wanted, dcdPath, mountPoint, results) != 0 ||
        xml.getDeviceConfigurationId(dcdPath, dcdId, results) != 0 || dcdId != wanted)
      continue;
    // The log counts from one, so managers[0] is written as DeviceManager 1.
    results << CLogMsg::INF << "DeviceManager " << i + 1 << " of the domain has the DCD "
            << dcdPath << ", whose id is " << wanted << ".\n";
    deviceManager = candidate;
    return 0;
  }
  return DomainCodes::kDeviceManagerNotFound;
}

// Four calls in a fixed order: resolve the name, narrow the object, configure it with the domain
// manager and the station's file system, then have it register. Each has its own failure code, and
// the first to fail ends the start. 0 means that the registration call returned; the caller looks
// the manager up again to see whether it is in the domain.
uint32_t DeviceManagerTestBase::establishPseudoDeviceManager(CResultsString& results) {
  const Traced traced("establishPseudoDeviceManager", results, __LINE__);
  if (domainManager.initializeInterface(results) != 0) {
    results << CLogMsg::ERR << "The DomainManager interface class has not been initialized.\n";
    return DomainCodes::kNotInitialized;
  }
  results << CLogMsg::DBG << "Create a KIVO fileSystem.\n";
  KivoFileSystem::FileSystem_var fileSystem;
  if (const uint32_t code = stationFileSystem(fileSystem, results)) return code;

  CosNaming::Name name;
  NamingPathHelper(kPseudoDeviceManagerPath).getName(name);
  results << CLogMsg::DBG << "Resolve the PseudoDeviceManager in the NameService.\n";
  CORBA::Object_var object;
  try {
    object = NameServiceResolve(name);
  } catch (...) {
    results << CLogMsg::ERR
            << "Resolve of PseudoDeviceManager object in the NameService threw CORBA exception.\n";
    return Codes::kPseudoResolveFailed;
  }
  results << CLogMsg::DBG << "Narrow the PseudoDeviceManager object.\n";
  PseudoDeviceMgr::DeviceMgr_var pseudo;
  try {
    pseudo = PseudoDeviceMgr::DeviceMgr::_narrow(object.in());
  } catch (...) {
    results << CLogMsg::ERR
            << "Narrow of PseudoDeviceManager object threw uncaught CORBA exception.\n";
    return Codes::kPseudoNarrowFailed;
  }
  // A narrow to the wrong type, or of a nil object, gives a nil reference without throwing, so the
  // catch above does not cover it; without this check the configure below would be called on nil.
  if (CORBA::is_nil(pseudo.in())) return Codes::kPseudoNarrowFailed;

  CF::Properties properties;
  properties.length(2);
  properties[0].id = kDomainManagerProperty;
  CF::DomainManager_var domain = domainManager.getDomainManager();
  // Inserting an object reference this way copies it into the Any, so the _var variables still own
  // and release theirs.
  properties[0].value <<= domain.in();
  properties[1].id = kFileSystemProperty;
  properties[1].value <<= fileSystem.in();
  results << CLogMsg::DBG << "Configure the PseudoDeviceManager fileSystem.\n";
  try {
    pseudo->configure(properties);
  } catch (...) {
    results << CLogMsg::ERR << "PseudoDeviceManager configure threw uncaught CORBA exception.\n";
    return Codes::kPseudoConfigureFailed;
  }
  results << CLogMsg::DBG << "Establish the PseudoDeviceManager and resources.\n";
  try {
    pseudo->registerPseudoDeviceManager();
  } catch (...) {
    results << CLogMsg::ERR << "PseudoDeviceManager establish threw uncaught CORBA exception.\n";
    return Codes::kPseudoEstablishFailed;
  }
  return 0;
}

// One body for the added and the removed event, which carry the same field names. Producer id,
// source id, source name and category are compared in that order, and the first difference ends
// the comparison: if both the source id and the name are wrong, only the source id is reported.
// The expected producer is the domain manager's identifier, read afresh; if that read fails, its
// code is returned and nothing is compared.
template <class Event>
uint32_t DeviceManagerTestBase::verifyEventContent(const char* operation, const Event& event,
                                                   const std::string& sourceId,
                                                   const std::string& sourceName,
                                                   StandardEvent::SourceCategoryType sourceCategory,
                                                   CResultsString& results) {
  const Traced traced(operation, results, __LINE__);
  std::string producerId;
  if (const uint32_t code = domainManager.identifier(producerId, results)) return code;
  const char* mismatch = nullptr;
  // The std::string on the left makes this compare characters. With plain char pointers on both
  // sides it would compare addresses.
  if (producerId != event.producerId.in()) {
    mismatch = "ProducerId field did not verify.";
  } else {
    results << CLogMsg::DBG << "ProducerId " << producerId << "\n";
    if (sourceId != event.sourceId.in()) {
      mismatch = "SourceId field did not verify.";
    } else {
      results << CLogMsg::DBG << "sourceId " << sourceId << "\n";
      if (sourceName != event.sourceName.in()) {
        mismatch = "sourceName field did not verify.";
      } else {
        results << CLogMsg::DBG << "sourceName " << sourceName << "\n";
        if (sourceCategory != event.sourceCategory)
          mismatch = "sourceCategory field did not verify.";
        else
          results << CLogMsg::DBG << "sourceCategory " << static_cast<int>(sourceCategory) << "\n";
      }
    }
  }
  if (!mismatch) return 0;
  results << CLogMsg::ERR << mismatch << "\n";
  return Codes::kEventFieldsInvalid;
}

uint32_t DeviceManagerTestBase::verifyAddedEventContent(
    const StandardEvent::DomainManagementObjectAddedEventType& event, const std::string& sourceId,
    const std::string& sourceName, StandardEvent::SourceCategoryType sourceCategory,
    CResultsString& results) {
  return verifyEventContent("verifyAddedEventContent", event, sourceId, sourceName, sourceCategory,
                            results);
}

uint32_t DeviceManagerTestBase::verifyRemovedEventContent(
    const StandardEvent::DomainManagementObjectRemovedEventType& event, const std::string& sourceId,
    const std::string& sourceName, StandardEvent::SourceCategoryType sourceCategory,
    CResultsString& results) {
  return verifyEventContent("verifyRemovedEventContent", event, sourceId, sourceName,
                            sourceCategory, results);
}

// The log service is prepared first, and the producer is identified only if that succeeded.
uint32_t DeviceManagerTestBase::initializeTestLogService(
    const std::string& logName, const std::string& logAdminName, const std::string& logProducerName,
    const std::string& logConsumerName, unsigned long logServiceDelay, CResultsString& results) {
  const Traced traced("initializeTestLogService", results, __LINE__);
  const uint32_t code = prepareLogServiceFor(deviceManager, logName, logAdminName, logProducerName,
                                             logConsumerName, logServiceDelay, results);
  if (code != 0) return code;
  // Read now, before any mark is taken: no call of the test to the device manager then lies
  // between a mark and its search.
  return identifyLogProducer(results);
}

uint32_t DeviceManagerTestBase::identifyLogProducer(CResultsString& results) {
  // The label and identifier are read once per test object. The flag is set only when both reads
  // succeeded, so a failed attempt is made again at the next call.
  if (producerKnown_) return 0;
  results << CLogMsg::DBG
          << "Using the DeviceManager's label attribute as the producerName of the Log Record.\n";
  // The label is the station's to use, not to judge: it knows no name to hold it to.
  CommunicationWatch watch;
  uint32_t code = deviceManager.label(producerLabel_, results);
  CallJudgement::failRefusedStep(results, "OE0468", code, watch);
  if (code != 0) return code;
  results << CLogMsg::INF
          << "Using the DeviceManager's identifier attribute as the producerId for the Log "
             "Record.\n";
  // A new watch, so that the OE0467 verdict rests on the read of the identifier and not on that of
  // the label.
  watch = CommunicationWatch();
  std::string identifier;
  code = deviceManager.identifier(identifier, results);
  // Without a remembered identifier there is nothing to compare with, and the answer is taken as
  // it is. With one, say A, and an answer of B, OE0467 fails but producerIdentifier_ becomes A and
  // the code stays 0, so the log search goes on under A.
  if (code != 0 || foundByIdentifier_.empty()) {
    CallJudgement::failRefusedStep(results, "OE0467", code, watch);
    producerIdentifier_ = identifier;
  } else {
    // The manager was found answering the identifier the operator named: another answer now is
    // the identifier's fault, and the records are looked for under the one the station knows.
    const bool same = identifier == foundByIdentifier_;
    if (!same)
      results << CLogMsg::ERR << "The DeviceManager found by its identifier "
              << foundByIdentifier_ << " answered the identifier " << identifier << " when read "
              << "again.\n";
    CallJudgement::report(results, "OE0467", CallJudgement::verdictOf(same).restsOn(watch),
                          CLogMsg::SECONDARY_REQUIREMENT);
    producerIdentifier_ = foundByIdentifier_;
  }
  producerKnown_ = code == 0;
  return code;
}

uint32_t DeviceManagerTestBase::validateLogRecordGeneric(const CosLwLog::RecordId& nextRecordId,
                                                         const std::vector<std::string>& logData,
                                                         CosLwLog::LogLevel level) {
  CResultsString results;
  const Traced traced("validateLogRecordGeneric", results, __LINE__);
  if (const uint32_t code = identifyLogProducer(results)) return code;
  // A copy, because the caller's mark is const and has to stay usable for another search.
  CosLwLog::RecordId from = nextRecordId;
  return unlessRetrievalAlters(validateLogRecordGeneric(from, logData, producerIdentifier_,
                                                        producerLabel_, level, false, 0.0));
}

// The first read is given params and the later calls nullptr, which carry on in the same list, so
// the order of the calls is the order of the parameters. A null extra text turns off the check for
// surplus parameters.
uint32_t DeviceManagerTestBase::readDeviceManagerId(char* params, std::string& deviceManagerId,
                                                    const IdParameterTexts& texts,
                                                    CResultsString& results) {
  if (const uint32_t code = getStringParameter(deviceManagerId, params)) {
    if (texts.missingAtErr) results << CLogMsg::ERR;
    results << texts.missing;
    return code;
  }
  if (texts.extra && !checkParameterEnd(nullptr)) {
    results << CLogMsg::ERR << texts.extra;
    return kCoreTooManyParameters;
  }
  return 0;
}

uint32_t DeviceManagerTestBase::readLogTestParameters(char* params, LogTestParameters& parameters,
                                                      const LogParameterTexts& texts,
                                                      CResultsString& results) {
  // A missing id or flag is written to the results but not returned here; the code returned comes
  // from the names, the delay or the end of the list. The flag is not asked for when the id is
  // missing.
  if (getStringParameter(parameters.deviceManagerId, params) != 0) {
    results << texts.idMissing;
  } else {
    const bool missing = getBoolParameter(parameters.logServicePresent, nullptr) != 0;
    if (texts.echoPresent)
      results << CLogMsg::INF
              << "\n logServicePresent: " << static_cast<int>(parameters.logServicePresent) << "\n";
    if (missing) results << CLogMsg::ERR << texts.presentMissing;
  }
  uint32_t code =
      readLogServiceNames(parameters.logName, parameters.logAdminName, parameters.logProducerName,
                          parameters.logConsumerName, results);
  if (code != 0) return code;
  if ((code = getIntegerParameter(&parameters.logServiceDelay, nullptr)) != 0) {
    results << CLogMsg::ERR << texts.delayMissing;
    return code;
  }
  if (checkParameterEnd(nullptr)) return 0;
  // The surplus is refused either way; without a text of the test's own, the standard message for
  // the code is written.
  if (texts.extra)
    results << CLogMsg::ERR << texts.extra;
  else
    LogErrorMessage(kCoreTooManyParameters, results);
  return kCoreTooManyParameters;
}

uint32_t DeviceManagerTestBase::openTest(const std::string& deviceManagerId,
                                         CResultsString& results) {
  results << CLogMsg::INF << "Finding Test Objects.\n";
  // The cause is written here with its own code and text, because the caller gets just
  // kTestAborted for every failure of the find.
  const uint32_t code = findDeviceManagerTestObjects(deviceManagerId, results);
  if (code == 0) return 0;
  LogErrorMessage(code, results);
  results << CLogMsg::ERR << "Test Objects were not found.\n";
  return Codes::kTestAborted;
}

// Locates the DCD with the given id and then holds its path against the profile kept when the
// manager was found. A nonzero code can therefore come with dcdPath already filled.
uint32_t DeviceManagerTestBase::locateDcd(const std::string& dcdId, std::string& dcdPath,
                                          CResultsString& results) {
  const Traced traced("locateDcd", results, __LINE__);
  std::string mountPoint;
  const CommunicationWatch locating;
  const uint32_t code = deviceManager.locateDcd(dcdId, dcdPath, mountPoint, results);
  if (code != 0) return code;
  return sameProfileFile(
      dcdPath, locating.calls().without("getMounts").without("exists").without("close"), results);
}

// A return of 0 does not promise a path: a failure in which the radio left no call unanswered,
// raised nothing and had nothing refused on receipt is also given as 0, and the caller has to look
// at dcdPath. The basis in found is filled before the code is looked at, so it is there on failure
// too.
uint32_t DeviceManagerTestBase::ownDcdPath(std::string& dcdPath, VerdictBasis& found,
                                           CResultsString& results) {
  const CommunicationWatch locating;
  const uint32_t code = deviceManager.getDCDPathName(dcdPath, results);
  found = locating.calls()
              .without("_get_identifier")
              .without("getMounts")
              .without("exists")
              .without("close");
  const bool radioStopped =
      locating.unanswered() || locating.raised() || locating.refusedOnReceipt();
  if (code != 0) return radioStopped ? code : 0;
  return sameProfileFile(dcdPath, found, results);
}

uint32_t DeviceManagerTestBase::sameProfileFile(const std::string& dcdPath,
                                                const VerdictBasis& found,
                                                CResultsString& results) {
  // The profile is the manager's for its life: a read that names another file than the first is
  // another DCD's, and which of the two is the manager's cannot be told.
  std::string named;
  XMLUtilsInterface xml;
  // With no stored profile, no path or no file name in the profile there are not two answers to
  // compare, and the result is 0.
  if (profile_.empty() || dcdPath.empty() ||
      xml.getDCDFileNameFromProfileAttribute(profile_, named, results) != 0 || named.empty())
    return 0;
  // The leading slash makes the match below start at a whole path part: a.xml would match the end
  // of /x/ba.xml, while /a.xml does not.
  if (named[0] != '/') named.insert(0, "/");
  if (dcdPath.size() >= named.size() &&
      dcdPath.compare(dcdPath.size() - named.size(), named.size(), named) == 0)
    return 0;
  results << CLogMsg::ERR << "The DeviceManager's deviceConfigurationProfile named " << named
          << " when the DeviceManager was found, and " << dcdPath
          << " when read again: one of the two answers is another DCD's, and no DCD is judged "
             "against.\n";
  CallJudgement::report(results, "OE0470",
                        CallJudgement::Verdict::Failed.restsOn(profileRead_).restsOn(found),
                        CLogMsg::SECONDARY_REQUIREMENT);
  return Codes::kDcdNotFound;
}

// Counts the entries whose object is shown not to exist. Nil entries and those that cannot be
// wrapped are passed over without being counted, so 0 does not mean that each entry is usable.
unsigned DeviceManagerTestBase::deadEntries(const CF::DeviceSequence& devices,
                                            CResultsString& results) {
  unsigned dead = 0;
  for (CORBA::ULong i = 0; i < devices.length(); ++i) {
    if (CORBA::is_nil(devices[i])) continue;
    DeviceInterface device;
    if (device.initializeInterface(CF::Device::_duplicate(devices[i]), results) != 0) continue;
    std::string identifier;
    const CommunicationWatch watch;
    const uint32_t code = device.identifier(identifier, results);
    // The code alone is not enough: the watch must also show that an exception was raised. Other
    // outcomes go to warnPassedOver and leave the count as it is.
    if (code == ResourceStatusTable::kObjectNotExist && watch.raised()) {
      results << CLogMsg::ERR << "The Device object at zero-based position " << i
              << " of the registeredDevices does not exist.\n";
      ++dead;
      continue;
    }
    CallJudgement::warnPassedOver(
        results, "The registeredDevices entry at zero-based position " + std::to_string(i),
        "identifier", code, watch);
  }
  return dead;
}

void DeviceManagerTestBase::reportJudged(CResultsString& results, CLogMsg::EReqType type,
                                         const char* requirement, uint32_t code,
                                         const CommunicationWatch& watch) {
  // A failure with a call left unanswered says nothing of the radio, so no verdict is given. A
  // success is reported whatever the watch holds.
  if (code != 0 && watch.unanswered()) return;
  CallJudgement::report(results, requirement, CallJudgement::verdictOf(code == 0).restsOn(watch),
                        type);
}

void DeviceManagerTestBase::reportEventJudged(CResultsString& results, const char* requirement,
                                              uint32_t code, const CommunicationWatch& watch,
                                              const VerdictBasis& announced) {
  // Stricter than reportJudged: an unanswered call withholds the verdict even when the code is 0.
  // Otherwise the verdict rests on the announcement as well as on the calls watched.
  if (watch.unanswered()) return;
  CallJudgement::report(results, requirement,
                        CallJudgement::verdictOf(code == 0).restsOn(announced).restsOn(watch));
}

// Looks up each reported name in the DCD's list and then asks whether the whole DCD list was met.
// The return value speaks of the match alone; listSound, the caller's finding on the reported list
// itself, affects only the verdict of texts.requirement.
uint32_t DeviceManagerTestBase::matchWithDcd(const std::vector<std::string>& reported,
                                             const CF::StringSequence& dcd,
                                             const std::string& skipped, const DcdMatchTexts& texts,
                                             CResultsString& results, const VerdictBasis& basis,
                                             bool listSound) {
  results << CLogMsg::INF << texts.compare;
  // Holds positions in the DCD, not names, so a name reported twice counts once: A, A against a
  // DCD of A, B leaves one position of two matched, and the check fails.
  std::set<CORBA::ULong> matched;
  for (std::size_t k = 0; k < reported.size(); ++k) {
    const std::string& name = reported[k];
    if (name.empty()) {
      results << CLogMsg::DBG << texts.entry << k + 1 << " is empty.\n";
      continue;
    }
    if (name == skipped) continue;
    results << CLogMsg::DBG << texts.entry << k + 1 << " is " << name << "\n";
    bool found = false;
    for (CORBA::ULong i = 0; i < dcd.length() && !found; ++i) {
      if (name != dcd[i].in()) continue;
      found = true;
      matched.insert(i);
      results << CLogMsg::DBG << texts.matched << dcd[i].in() << texts.matchedEnd;
    }
    // A name the DCD does not have is only a warning; it adds nothing to matched and does not fail
    // the comparison.
    if (!found) results << CLogMsg::WRN << texts.unmatched << name << texts.unmatchedEnd;
  }
  // An empty DCD list gives nothing to match, so OE0474 gets no verdict and the result is 0. An
  // unsound list still fails its own requirement here, since the reports below are not reached.
  if (dcd.length() == 0) {
    results << CLogMsg::WRN << texts.noneInDcd;
    if (!listSound)
      CallJudgement::report(results, texts.requirement,
                            CallJudgement::Verdict::Failed.restsOn(basis));
    return 0;
  }
  const bool all = matched.size() == dcd.length();
  if (all)
    results << CLogMsg::INF << texts.allMatched;
  else
    results << CLogMsg::ERR << texts.someUnmatched;
  CallJudgement::report(results, "OE0474", CallJudgement::verdictOf(all).restsOn(basis));
  // Both must hold here: with the whole DCD matched but the list unsound, OE0474 passes, this
  // requirement fails, and the method still returns 0.
  CallJudgement::report(results, texts.requirement,
                        CallJudgement::verdictOf(all && listSound).restsOn(basis));
  return all ? 0 : texts.mismatch;
}
