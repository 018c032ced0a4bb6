// "DomainManager RegisterDeviceManager Non-Existent Object": two of the station's basic device
// managers with one identifier register with the radio; the domain manager must not add the second
// (an exception or a silent refusal both do): its deviceManagers lists the first, alone under that
// identifier. It must log an ADMINISTRATIVE_EVENT about it.
//
// What the test makes on the radio is undone on every path: both basic managers, the valid test
// device manager, the test file system's mount and the ODM connection.
#include <chrono>
#include <string>
#include <vector>

#include "wrappers/DomainManagerStatusTable.h"
#include "DomainManager/TestDomainManager.h"
#include "CoreStatusCodes.h"
#include "wrappers/DeviceManagerInterface.h"
#include "wrappers/kivoFileSystemInterface.h"
#include "TestRegistrar.h"
#include "Utils/CallJudgement.h"
#include "Utils/CommunicationWatch.h"
#include "Utils/TestStatus.h"
#include "support/EventChannelChecker.h"
#include "idl/KivoEvent_PushConsumer_i.h"
#include "idl/Kivo_DeviceMgr_i.h"
#include "idl/Kivo_FileSystem_i.h"
#include "idl/StationServant.h"
#include "Utils/TestTrace.h"

namespace {

using Codes = DomainManagerStatusTable;

const char* const kValidDcd = "/Zel2_2_2/DomainManagerXML/kivoValidDeviceManager.dcd.xml";
const char* const kBasicDcd = "/Zel2_2_2/DomainManagerXML/kivoBasicDeviceManager.dcd.xml";
const char* const kBasicLabel = "BasicDeviceManager";
const int kNeitherServicesNorDevices = 3;
const uint32_t kCannotNullify = 0x400C0;

class domainmgrdevmgrnonexistentobj : public TestDomainManager {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override;

  uint32_t domainMgrDevMgrNonExistentObj(CResultsString& results);
  uint32_t registerSameIdDeviceManager(CResultsString& results);

 private:
  // Creates a basic pseudo device manager into `created`; 0 or 0x40074.
  uint32_t createBasicDeviceManager(station::Active<Kivo_DeviceMgr_i>& created,
                                    const char* failureLine, CResultsString& results);
  // The listed entries that are one of ours (both bear one identifier), the list's entries judged
  // as it is read; 0, or the code of the list's read.
  uint32_t listedOfOurs(const std::vector<CF::DeviceManager_ptr>& ours,
                        std::vector<CF::DeviceManager_var>& listed, CResultsString& results);
  void undoSetUp(CResultsString& results);

  std::vector<std::string> keywords{"DeviceManagers|Device Manager"};
  bool logServicePresent = false;
  unsigned long logServiceDelay = 0;
  TestStatus logStatus;

  EventChannelChecker checker_;
  station::Active<KivoEvent_PushConsumer_i> odmConsumer_;
  bool odmConnected_ = false;
  station::Active<Kivo_FileSystem_i> fileSystemServant_;
  kivoFileSystemInterface fileSystem_;
  bool mounted_ = false;
  CF::DeviceManager_var validDeviceManager_;
  bool validRegistered_ = false;
  CosLwLog::RecordId nextRecordId_ = 0;
};

uint32_t domainmgrdevmgrnonexistentobj::RunTest(char* params, CResultsString& results) {
  ZelUtils::traceExit(__FILE__, __LINE__, results);
  uint32_t status = getBoolParameter(logServicePresent, params);
  if (status != 0) {
    results << CLogMsg::ERR << kLogServicePresentMissing;
  } else if ((status = getIntegerParameter(&logServiceDelay, nullptr)) != 0) {
    results << CLogMsg::ERR << "Error retrieving logServiceDelay parameter.\n";
  }
  if (!checkParameterEnd(nullptr)) {
    results << CLogMsg::ERR << "Unexpected parameters in list.\n";
    status = kCoreTooManyParameters;
  }
  if (status == 0) status = domainMgrDevMgrNonExistentObj(results);
  ZelUtils::traceExit(__FILE__, __LINE__, results);
  return status;
}

uint32_t domainmgrdevmgrnonexistentobj::domainMgrDevMgrNonExistentObj(CResultsString& results) {
  ZelUtils::traceExit(__FILE__, __LINE__, results);
  results << CLogMsg::DBG << "Finding DomainManager.\n";
  uint32_t status = initializeDomainManager(results);
  if (status != 0) {
    results << CLogMsg::DBG << "Kivo is unable to locate the DomainManager.\n";
    return status;
  }

  if (logServicePresent) {
    results << CLogMsg::DBG << "Kivo is initializing the LOG service.\n";
    logStatus.push(prepareLogService("", "", "", "", logServiceDelay, results));
  } else {
    results << CLogMsg::INF << "Due to the absence of a LOG capability, Kivo is unable to validate "
            << "OE0714"
            << "\n";
  }

  results << CLogMsg::DBG << "Registering Kivo with the ODM.\n";
  odmConsumer_ = station::activate(new KivoEvent_PushConsumer_i);
  TestStatus odmStatus;
  odmConnected_ = odmStatus.push(connectToODM(checker_, odmConsumer_.get(), results)) == 0;
  if (odmConnected_) {
    KivoEvent::anySeq_var events = odmConsumer_->getEvents();
    results << CLogMsg::DBG << "Number of events before install "
            << static_cast<unsigned int>(static_cast<uint16_t>(events->length())) << "\n";
  } else {
    results << CLogMsg::ERR << "Unable to register Kivo's msg with the ODM EventChannel.\n";
  }

  results << CLogMsg::DBG << "Setting up Kivo FileSystem for use.\n";
  status = createKivoFileSystem(true, fileSystemServant_, fileSystem_, results);
  mounted_ = static_cast<bool>(fileSystemServant_);
  if (status != 0) {
    results << CLogMsg::ERR << "Unable to setup Kivo FileSystem for use.\n";
    undoSetUp(results);
    return status;
  }
  results << CLogMsg::DBG << "Configuring Kivo FileSystem to install mode.\n";
  if ((status = setInstallAppMode(fileSystem_, results)) != 0) {
    results << CLogMsg::ERR << "Unable to configure Kivo FileSystem to install mode.\n";
    undoSetUp(results);
    return status;
  }
  results << CLogMsg::INF << "Locate the sequence of  CF DeviceManager that are registered.\n";
  CF::DomainManager::DeviceManagerSequence_var managers;
  if ((status = domainManager.deviceManagers(managers.out(), results)) != 0) {
    undoSetUp(results);
    return status;
  }
  if (logStatus.top() == 0 && logServicePresent)
    logStatus.push(findNextLogRecord(nextRecordId_, results));

  results << CLogMsg::INF
          << "Create a valid DeviceManager and register it with the DomainManager.\n";
  status = registerKivoTestDeviceManager(validDeviceManager_, true, kValidDcd, 0, results);
  validRegistered_ = status == 0;
  if (status != 0) {
    results << CLogMsg::ERR
            << "Kivo is Unable to create a FULL Kivo valid DeviceManager and register it with the "
               "DomainManager.\n";
    undoSetUp(results);
    return status;
  }
  status = registerSameIdDeviceManager(results);
  undoSetUp(results);
  return status;
}

void domainmgrdevmgrnonexistentobj::undoSetUp(CResultsString& results) {
  if (validRegistered_ || testDeviceManager() != nullptr)
    unregisterKivoTestDeviceManager(validDeviceManager_, results);
  validRegistered_ = false;
  if (fileSystemServant_) {
    cleanupKivoFileSystem(mounted_, fileSystemServant_, fileSystem_, results);
    mounted_ = false;
  }
  if (odmConnected_) checker_.undoODM(results);
  odmConnected_ = false;
  odmConsumer_.deactivate();
}

uint32_t domainmgrdevmgrnonexistentobj::createBasicDeviceManager(
    station::Active<Kivo_DeviceMgr_i>& created, const char* failureLine, CResultsString& results) {
  try {
    CF::FileSystem_var fileSystem = kivoFileSystem().getKivoFileSystem();
    created = Kivo_DeviceMgr_i::create(kBasicLabel, kBasicDcd, kNeitherServicesNorDevices,
                                       fileSystem.in());
  } catch (const Kivo::KivoDeviceManagerCreateException& e) {
    results << CLogMsg::ERR << "Message from DeviceManager: " << e.msg.in() << ".\n";
  } catch (const CORBA::Exception& e) {
    results << CLogMsg::DBG << "Creating the basic DeviceManager raised " << e._name() << ".\n";
  }
  if (created) return 0;
  if (failureLine != nullptr) results << CLogMsg::ERR << failureLine;
  return Codes::kNoTestDeviceManager;
}

uint32_t domainmgrdevmgrnonexistentobj::listedOfOurs(
    const std::vector<CF::DeviceManager_ptr>& ours, std::vector<CF::DeviceManager_var>& listed,
    CResultsString& results) {
  CF::DomainManager::DeviceManagerSequence_var managers;
  const uint32_t code = domainManager.deviceManagersLookedThrough(managers, results);
  if (code != 0) return code;
  // Known by their objects, which the station made: what the radio's own managers answer of
  // themselves says nothing of what the domain did with ours.
  for (CORBA::ULong i = 0; i < managers->length(); ++i) {
    if (CORBA::is_nil(managers[i].in())) continue;
    for (CF::DeviceManager_ptr own : ours)
      if (managers[i]->_is_equivalent(own)) {
        listed.push_back(CF::DeviceManager::_duplicate(managers[i]));
        break;
      }
  }
  return 0;
}

uint32_t domainmgrdevmgrnonexistentobj::registerSameIdDeviceManager(CResultsString& results) {
  ZelUtils::traceExit(__FILE__, __LINE__, results);
  uint32_t status = 0;
  station::Active<Kivo_DeviceMgr_i> first, second;
  CF::DeviceManager_var firstReference, secondReference;
  bool firstRegistered = false;
  bool decided = false;

  // Each step runs while the ones before it succeeded; a step that fails abandons the check, and
  // both requirements stay without a verdict.
  do {
    if ((status = createBasicDeviceManager(first, nullptr, results)) != 0) {
      results << CLogMsg::ERR << "Kivo is unable to instantiate the FIRST DeviceManager.\n";
      break;
    }
    firstReference = first.reference<CF::DeviceManager>();
    if (CORBA::is_nil(firstReference)) {
      results << CLogMsg::ERR
              << "Kivo is unable to create a CORBA object for Kivo's Basic DeviceManager #1 .\n";
      status = Codes::kNoTestDeviceManager;
      break;
    }
    const CommunicationWatch registering;
    if ((status = domainManager.registerDeviceManager(CF::DeviceManager::_duplicate(firstReference),
                                                      results)) != 0) {
      results << CLogMsg::ERR
              << "Kivo is unable to register the basic DeviceManager #1 with the DomainManager "
                 "Interface.\n";
      undoRegistrationIfMade(
          CallJudgement::answerOf(status, registering), "the basic DeviceManager #1",
          [&](CResultsString& undoing) {
            return domainManager.unregisterDeviceManager(
                CF::DeviceManager::_duplicate(firstReference), undoing);
          },
          results);
      break;
    }
    firstRegistered = true;
    results << CLogMsg::INF << "Kivo instantiated 1st instance of Kivo Basic Device Mgr #1.\n";

    // The identifier is the station's own manager's; the domain may list the registration a
    // moment after it returned.
    std::string basicId;
    DeviceManagerInterface own;
    if ((status = own.initializeInterface(CF::DeviceManager::_duplicate(firstReference), results)) !=
            0 ||
        (status = own.identifier(basicId, results)) != 0) {
      results << CLogMsg::ERR << "Kivo could not read its Basic DeviceManager's identifier.\n";
      break;
    }
    DeviceManagerInterface found;
    status = domainManager.awaitOwnDeviceManager(firstReference.in(), found, true,
                                                 std::chrono::seconds(logServiceDelay), results);
    if (status == Codes::kDeviceManagerNotFound) {
      results << CLogMsg::ERR
              << "Kivo was NOT able to retrieve Kivo's Basic DeviceManager's context.\n";
      break;
    }
    if (status != 0) {
      results << CLogMsg::ERR << "Kivo is unable to reach  Kivo's BASIC DeviceManager context.\n";
      break;
    }

    results << CLogMsg::INF << "Kivo will force Dev Mgr #2 obj Ref =  non-existent object.\n";
    found.nullifyObjectReference(results);
    CF::DeviceManager_var nullified = found.getDeviceManager();
    if (!CORBA::is_nil(nullified)) {
      results << CLogMsg::ERR << "Kivo was UN-able to release Kivo's Basic DeviceManager object.\n";
      status = kCannotNullify;
      break;
    }
    results << CLogMsg::INF
            << "Kivo was able to create a non existent object for Kivo's Basic DeviceManager "
               "#1.\n";

    results << CLogMsg::INF
            << "Create a basic DeviceManager with same ID and attempt to register it.\n";
    if ((status = createBasicDeviceManager(
             second,
             "Unable to create an implementation of Kivo's Basic DeviceManager #2 with same ID.\n",
             results)) != 0)
      break;

    // The mark lies just before the second registration, whose record the check looks for.
    bool marked = false;
    if (logServicePresent && logStatus.top() == 0) {
      marked = logStatus.push(findNextLogRecord(nextRecordId_, results)) == 0;
      if (!marked)
        results << CLogMsg::ERR << "unable to obtain next log record"
                << ".\n";
    }

    secondReference = second.reference<CF::DeviceManager>();
    const CommunicationWatch registeringSecond;
    const uint32_t secondRegistration = domainManager.registerDeviceManager(
        CF::DeviceManager::_duplicate(secondReference), results);
    // The registration's own calls, taken before the log is searched: the list's verdict rests on
    // none of the search's, and the record's on those the search judged.
    const VerdictBasis registeredSecond = registeringSecond.calls();
    if (secondRegistration == 0) {
      results << CLogMsg::INF
              << "Kivo successfully registered a 2nd Instance of a Kivo Device Manager #2.\n";
    } else if (!CallJudgement::answered(secondRegistration, registeringSecond)) {
      // Silence shows nothing of what the domain manager does with a second manager of the same
      // identifier, neither in its list nor in its log.
      results << CLogMsg::ERR
              << "The registration of Kivo's Basic DeviceManager #2 was not answered.\n";
      status = secondRegistration;
      break;
    } else {
      results << CLogMsg::ERR
              << "Kivo was unable to register a 2nd Instance of a Kivo Device Manager #2.\n"
              << "This is required to verify requirement = "
              << "OE0713"
              << "\n";
    }
    // The record is looked for before the domain manager is asked anything else: its answer to
    // the count below is logged too, and with the words the check looks for.
    uint32_t logged = 0;
    if (marked) {
      results << CLogMsg::INF
              << "Kivo will attempt to verify an ADMINISTRATIVE_EVENT was logged.\n";
      logged = validateDomainManagerLogRecord(nextRecordId_, keywords, kAdministrativeEvent);
    }

    std::vector<CF::DeviceManager_var> sameId;
    const CommunicationWatch listing;
    status = listedOfOurs({firstReference.in(), secondReference.in()}, sameId, results);
    // The second registration, and the list that shows what it did.
    VerdictBasis listed = registeredSecond;
    listed.add(listing.calls());
    if (status != 0) {
      // A list that could not be read shows nothing of what was added.
      results << CLogMsg::ERR
              << "Unable to obtain Device Manager #2's sequence from the Domain Manager.\n";
      break;
    }

    decided = true;
    const bool firstAlone = sameId.size() == 1 && sameId[0]->_is_equivalent(firstReference.in());
    if (!firstAlone) {
      results << CLogMsg::ERR << "After a second DeviceManager registered under the identifier "
              << basicId << ", the DomainManager's deviceManagers lists " << sameId.size()
              << " DeviceManagers under it"
              << (sameId.size() == 1 ? ", and not the one registered first" : "")
              << "; the one registered first, alone, is wanted.\n";
      status = kCoreValuesNotEqual;
      reportPrimary(results, "OE0713", status, listed);
      break;
    }
    reportPrimary(results, "OE0713", 0, listed);
    if (!logServicePresent) {
      results << CLogMsg::INF
              << "Due to the absence of a LOG capability, Kivo is unable to validate OE0714.\n";
    } else if (marked) {
      // Judged only once the list showed the second manager refused: the record is of a refusal.
      const uint32_t kept = reportLogSearch(results, "OE0714", logged, listed);
      logStatus.push(kept);
      if (kept == 0) {
        results << CLogMsg::INF
                << "Kivo validated that an ADMINSTRATIVE EVENT Log msg was generated.\n";
      } else {
        if (!recordUnderOtherProducerId())
          results << CLogMsg::ERR
                  << "Kivo was unable to validate if an ADMINSTRATIVE EVENT Log msg was "
                     "generated.\n";
        status = kept;
      }
    } else {
      // The log check could not be made: its precondition's code, and no verdict.
      results << CLogMsg::ERR << "The Log Service could not be prepared; "
              << "OE0714"
              << " is not verified.\n";
      status = logStatus.top();
    }
  } while (false);

  if (!decided)
    results << CLogMsg::ERR << "OE0713"
            << " and "
            << "OE0714"
            << " will be considered as untested at the end.\n";
  results << CLogMsg::INF << "Kivo is CLEANING up for this test case.\n";
  if (firstRegistered) {
    const CommunicationWatch unregistering;
    const uint32_t code = domainManager.unregisterDeviceManager(
        CF::DeviceManager::_duplicate(firstReference), results);
    CallJudgement::warnCleanUpFailed(
        results, "unregisterDeviceManager of the basic DeviceManager #1", code, unregistering);
  }
  if (!CORBA::is_nil(secondReference)) {
    // The second was refused: a domain may answer its unregistration with an exception of its
    // own. Silence, or a system exception, leaves it perhaps registered.
    const CommunicationWatch unregistering;
    domainManager.unregisterDeviceManager(CF::DeviceManager::_duplicate(secondReference), results);
    if (unregistering.unanswered() || unregistering.raisedSystemException())
      results << CLogMsg::WRN << "The unregisterDeviceManager of the basic DeviceManager #2 "
              << "failed: the radio may still hold it.\n";
  }
  second.deactivate();
  first.deactivate();
  ZelUtils::traceExit(__FILE__, __LINE__, results);
  return status;
}

const TestRegistrar<domainmgrdevmgrnonexistentobj> reg(
    "DomainManager RegisterDeviceManager Non-Existent Object", {"OE0713", "OE0714"});

}  // namespace
