// "DomainManager registerDeviceManager unregisterDeviceManager": the station's valid test device
// manager (two devices, one service, its event ports tied to KIVO_DEVMGR_EVENTS) registers with the
// radio and unregisters again; the domain manager must then have undone all the registration did:
// the DCD's channel connections (OE0275), the devices and the service (OE0274), the manager itself
// (OE0273), its file system's mount (OE0276), with an ODM ObjectRemoved event (OE0279 and its
// parts) and an ADMINISTRATIVE_EVENT record (OE0277).
//
// The test returns the first failing check's code, so a radio that fails an early check is not
// reported as passing. A check the radio left unanswered gives no verdict, only its code. The
// domain manager's record and event of the unregistration are read right after it, before any
// other call of the test reaches the domain manager; their verdicts come in their steps. What the
// test makes is undone on every path: the registration (when the set-up stops before its
// unregistration), the probe's and the ODM connections, the station's device manager and file
// system servants.
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <list>
#include <string>
#include <vector>

#include "Core.h"
#include "wrappers/DeviceManagerInterface.h"
#include "wrappers/DeviceInterface.h"
#include "wrappers/DeviceStatusTable.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "DomainManager/TestDomainManager.h"
#include "Utils/UnansweredStep.h"
#include "wrappers/FileManagerStatusTable.h"
#include "Kivo.hh"
#include "wrappers/LogStatusTable.h"
#include "TestRegistrar.h"
#include "Utils/CommunicationWatch.h"
#include "Utils/CallJudgement.h"
#include "Utils/ListedEntries.h"
#include "Utils/TestStatus.h"
#include "support/ObjectEventSeen.h"
#include "support/EventChannelChecker.h"
#include "support/RegistrationLeftWarning.h"
#include "idl/KivoEvent_PushConsumer_i.h"
#include "idl/Kivo_DeviceMgr_i.h"
#include "idl/StationServant.h"
#include "Utils/TestTrace.h"

namespace {

using Codes = DomainManagerStatusTable;

const char* const kTestName = "DomainManager RegisterDeviceManager UnregisterDeviceManager";
const char* const kValidDcd = "/Zel2_2_2/DomainManagerXML/kivoValidDeviceManager.dcd.xml";
const char* const kDevice1 = "DCE:12345678-22F8-1000-8000-00A0C9E780D8:1";
const char* const kDevice2 = "DCE:12345678-22F7-1000-8000-00A0C9E780D8:1";
const char* const kService = "KIVO_SERVICE_1";
const char* const kProbeId = "RegisterWithKivoChannel";
const char* const kChannel = "KIVO_DEVMGR_EVENTS";
const uint32_t kMountKept = 0x40048;
const uint32_t kConnectionsLeft = 0x40092;
const uint32_t kNoRegisteredServices = 0x40093;
const uint32_t kDevice1Kept = 0x400C2;
const uint32_t kDevice2Kept = 0x400C3;
const uint32_t kServiceKept = 0x400C4;
const uint32_t kManagerKept = 0x400C5;

// Whether the registration's own ObjectAdded events (the manager's, each of its devices' and its
// service's) are among those stored after the first `before`: by name, so that a stray event does
// not stand in for one still on its way.
ObjectEventSeen::Seen registrationAnnounced(std::size_t before, const std::string& managerId) {
  struct Source {
    std::string id;  // the service is known by its name
    StandardEvent::SourceCategoryType category;
  };
  const std::vector<Source> sources = {{managerId, StandardEvent::DEVICE_MANAGER},
                                       {kDevice1, StandardEvent::DEVICE},
                                       {kDevice2, StandardEvent::DEVICE},
                                       {kService, StandardEvent::SERVICE}};
  return [before, sources](const std::vector<CORBA::Any>& events) {
    return std::all_of(sources.begin(), sources.end(), [&](const Source& source) {
      return std::any_of(events.begin() + std::min(before, events.size()), events.end(),
                         [&](const CORBA::Any& any) {
                           const StandardEvent::DomainManagementObjectAddedEventType* e = nullptr;
                           if (!(any >>= e) || e == nullptr || e->sourceCategory != source.category)
                             return false;
                           const char* key = source.category == StandardEvent::SERVICE
                                                 ? e->sourceName.in()
                                                 : e->sourceId.in();
                           return source.id == key;
                         });
    });
  };
}

void step(CResultsString& results, const std::string& number) {
  results << CLogMsg::DBG << "Step " << number << " for " << kTestName << ".\n";
}

class DomainMgrRegDevMgrUnRegDevMgr : public TestDomainManager {
 public:
  uint32_t RunTest(char* /*params*/, CResultsString& results) override {
    return domainMgrRegDevMgrUnRegDevMgr(results);
  }

  uint32_t domainMgrRegDevMgrUnRegDevMgr(CResultsString& results);
  uint32_t setupTest(CResultsString& results);
  uint32_t locateDeviceManagerFileSystem(CResultsString& results);
  uint32_t verifyDevicesAndServicesRegistered(CResultsString& results);
  uint32_t verifyEventChannelDisconnected(CResultsString& results);
  uint32_t verifyDevicesAndServicesUnregistered(CResultsString& results);
  uint32_t findDevicesAndServiceAfterUnregister(CResultsString& results);
  // Every device the domain's device managers list, each list's entries judged as it is read; 0,
  // or the code of the read of the managers.
  uint32_t listedDevices(std::vector<CF::Device_var>& listed, CResultsString& results);
  uint32_t verifyDeviceManagerRemoved(CResultsString& results);
  uint32_t verifyRemovedEvent(CResultsString& results);
  uint32_t verifyAdministrativeLogRecord(CResultsString& results);
  // The search itself, made right after the unregistration.
  uint32_t searchAdministrativeLogRecord(CResultsString& results);
  uint32_t verifyFileSystemUnmounted(CResultsString& results);

 private:
  void cleanUp(CResultsString& results);
  // Takes the id of the next log record; false when it cannot.
  bool markLog(CResultsString& results);

  DeviceManagerInterface deviceManagerInterface;
  std::vector<std::string> keywords;
  CF::DeviceManager_var deviceManager;
  CF::FileSystem_var deviceManagerFileSystem;
  CosLwLog::RecordId nextRecordId = 0;
  DeviceInterface deviceInterface;
  station::Active<KivoEvent_PushConsumer_i> odmEventConsumer;
  station::Active<KivoEvent_PushConsumer_i> probeConsumer;
  KivoEvent::anySeq_var odmEvents;
  EventChannelChecker eventChecker;
  TestStatus odmStatus;
  bool logReady = false;
  bool logFailed = false;
  bool fileSystemFound = false;
  bool odmConnected = false;
  bool device1Present = false;
  bool device2Present = false;
  bool servicePresent = false;
  bool componentsFound = false;
  std::string dcdPath = kValidDcd;
  std::string mountPoint;
  std::string deviceManagerIdentifier;
  std::string deviceManagerLabel;
  std::size_t eventsBeforeRegistration = 0;

  // The station's own device objects of kDevice1 and kDevice2, as its manager holds them: what
  // the search after the unregistration looks for.
  CF::Device_var ownDevices_[2];

  // What clean-up has to undo.
  bool registered_ = false;
  VerdictBasis unregistration_;
  std::string probeConnectionId_;
  // What the channel check saw the connections by: the push, and the probe's connection when the
  // push was taken.
  VerdictBasis channelLook_;
  // The codes of the steps whose checks were not made (left unanswered by the radio, or a log
  // mark its records do not bear out): the test's when no check failed.
  TestStatus uncheckedSteps_;
  // The search for the unregistration's record, made right after it (0x30022 until then).
  uint32_t unregistrationLogged_ = LogStatusTable::kNoLogRecordProduced;
};

uint32_t DomainMgrRegDevMgrUnRegDevMgr::domainMgrRegDevMgrUnRegDevMgr(CResultsString& results) {
  ZelUtils::traceExit(__FILE__, __LINE__, results);
  step(results, "1/7");
  uint32_t r = setupTest(results);
  if (r != 0) {
    results << CLogMsg::ERR
            << "Kivo was unsuccessful in the initial stages of setting up the test case.\n";
    cleanUp(results);
    ZelUtils::traceExit(__FILE__, __LINE__, results);
    return r;
  }

  // The test's status is the first check that failed or could not be made. A check gives a
  // verdict only with its own answers: 0, or one of the codes that say what the radio kept.
  uint32_t first = 0;
  // What each check finds is what the unregistration left, as the check's own reads show it.
  auto judge = [&](const char* requirement, const std::function<uint32_t()>& check,
                   std::initializer_list<uint32_t> kept, const VerdictBasis& readBefore = {},
                   const std::string& unjudged = std::string()) {
    const CommunicationWatch checking;
    const uint32_t code = check();
    if (first == 0) first = code;
    VerdictBasis basis = unregistration_;
    basis.add(readBefore);
    basis.add(unjudged.empty() ? checking.calls() : checking.calls().without(unjudged));
    if (code == 0 || std::find(kept.begin(), kept.end(), code) != kept.end())
      reportPrimary(results, requirement, code, basis);
    return code;
  };

  // A domain may drop the manager from its list a moment after the unregistration returned; the
  // devices and services are looked for through the managers listed, so the manager's leaving is
  // waited for first.
  const CommunicationWatch removing;
  const uint32_t managerRemoved = verifyDeviceManagerRemoved(results);
  const VerdictBasis removal = removing.calls();

  step(results, "2/7");
  results << CLogMsg::INF << "Will verify if all connections have been disconnected.\n";
  if (odmConnected) {
    const uint32_t code = verifyEventChannelDisconnected(results);
    if (first == 0) first = code;
    if (code == 0 || code == kConnectionsLeft) {
      VerdictBasis basis = unregistration_;
      basis.add(channelLook_);
      reportPrimary(results, "OE0275", code, basis);
    }
  }

  step(results, "3/7");
  results << CLogMsg::INF
          << "Will verify if all KivoValidDeviceManager's devices and services have been "
             "unregistered.\n";
  // The devices are told by object: the identifiers the device lists' printing reads show
  // nothing of the removal, and a list entry whose identifier was refused is warned of there.
  if (componentsFound)
    judge("OE0274", [&] { return verifyDevicesAndServicesUnregistered(results); },
          {kDevice1Kept, kDevice2Kept, kServiceKept}, {}, "_get_identifier");

  step(results, "4/7");
  results << CLogMsg::INF
          << "Will verify if all KivoValidDeviceManager's components have been removed.\n";
  r = judge("OE0273", [&] { return managerRemoved; }, {kManagerKept}, removal);
  // The record and the event were taken right after the unregistration: a list read after it that
  // the radio did not answer leaves them to judge, a manager still listed does not.
  if (r != kManagerKept) {
    step(results, "5/7");
    results << CLogMsg::INF
            << "Will verify if an Event Message was logged from the UnregisterDeviceManager.\n";
    // The event check gives OE0279 and its parts their verdicts itself.
    if (odmConnected) {
      const uint32_t event = verifyRemovedEvent(results);
      if (first == 0) first = event;
    }

    step(results, "6/7");
    if (logReady) {
      results << CLogMsg::INF << "Testing the Log option of the SDR/Orm UUT.\n";
      const uint32_t logged = reportLogSearch(results, "OE0277",
                                              verifyAdministrativeLogRecord(results), unregistration_);
      if (first == 0) first = logged;
    } else {
      results << CLogMsg::INF << "A Log Service is not available on this SDR/Orm UUT.\n";
    }
  }

  step(results, "7/7");
  results << CLogMsg::INF
          << "Wil verify if the DevMgr FileSystem was unmounted from the DomMgr FileMgr.\n";
  if (fileSystemFound)
    judge("OE0276", [&] { return verifyFileSystemUnmounted(results); }, {kMountKept});

  cleanUp(results);
  if (first == 0) first = static_cast<uint32_t>(uncheckedSteps_.top());
  ZelUtils::traceExit(__FILE__, __LINE__, results);
  return first;
}

bool DomainMgrRegDevMgrUnRegDevMgr::markLog(CResultsString& results) {
  const CommunicationWatch marking;
  const uint32_t marked = findNextLogRecord(nextRecordId, results);
  // A mark the log's own records do not bear out judges nothing either: the run says why.
  if (marked == LogStatusTable::kNextRecordIdNotBorneOut)
    uncheckedSteps_.push(marked);
  else
    keptUnanswered(uncheckedSteps_, marked, marking);
  return marked == 0;
}

void DomainMgrRegDevMgrUnRegDevMgr::cleanUp(CResultsString& results) {
  if (!probeConnectionId_.empty() &&
      eventChecker.disconnectFromEventChannel(probeConnectionId_, kChannel, results) != 0)
    warnRegistrationLeft(results, kChannel, probeConnectionId_);
  probeConsumer.deactivate();
  // Warns, naming the unregistration, when the radio did not take it.
  if (odmConnected) eventChecker.undoODM(results);
  odmEventConsumer.deactivate();
  // Unregisters when the set-up stopped before its own unregistration. The servants the helper
  // made otherwise go with it, once the run ends: the checks above still needed the manager.
  if (registered_) unregisterKivoTestDeviceManager(deviceManager, results);
}

uint32_t DomainMgrRegDevMgrUnRegDevMgr::setupTest(CResultsString& results) {
  auto giveUp = [&](uint32_t code) {
    results << CLogMsg::ERR
            << "Kivo was unable to initialize KivoValidDeviceManager in DomMgr RegDevMgr "
               "UnRegDevMgr.\n";
    return code;
  };

  step(results, "1A/G");
  uint32_t status = initializeDomainManager(results);
  if (status != 0) {
    results << CLogMsg::ERR << "Kivo is unable to locate the DomainManager.\n";
    return giveUp(status);
  }
  results << CLogMsg::DBG << "Retrieve the Log Service information via the DMD file.\n";
  const CommunicationWatch preparing;
  const uint32_t prepared =
      prepareLogService("Empty Param", "Empty Param", "Empty Param", "Empty Param", 2, results);
  if (prepared != 0 && !keptUnanswered(uncheckedSteps_, prepared, preparing))
    LogErrorMessage(prepared, results);
  logFailed = prepared != 0;
  if (!logFailed) {
    results << CLogMsg::INF << "Kivo located & initialize the Log Service.\n";
    logFailed = !markLog(results);
    logReady = true;
  } else {
    results << CLogMsg::ERR << "Kivo was unable to locate or initialize the Log Service.\n"
            << "Please check Log capability.\n";
    logReady = false;
  }

  step(results, "1B/G");
  results << CLogMsg::DBG << "Registering Kivo with the ODM Event Channel.\n";
  odmEventConsumer = station::activate(new KivoEvent_PushConsumer_i);
  const uint32_t odm =
      connectToODM(eventChecker, odmEventConsumer.get(), results, [](CResultsString& out) {
        out << CLogMsg::WRN << "Kivo has already been registered with the ODM EventChannel.\n"
            << "Possibly run into issues. Consider stopping this test case and \n"
            << "resetting the SDR/Orm.\n";
      });
  odmStatus.push(odm);
  if (odm != 0) {
    results << CLogMsg::ERR << "Unable to register Kivo to the ODM EventChannel.\n";
    odmConnected = false;
    return giveUp(Codes::kNotConnected);
  }
  results << CLogMsg::INF << "Kivo successfully registered with the ODM Event Channel.\n";
  odmConnected = true;
  odmEvents = odmEventConsumer->getEvents();
  eventsBeforeRegistration = odmEvents->length();
  results << CLogMsg::DBG << "FYI: There are currently "
          << static_cast<unsigned int>(static_cast<uint16_t>(odmEvents->length()))
          << " SDR/Orm ODM Event Channel messages in queue, before "
          << " Kivo Valid Device Manager is initialized.\n";

  step(results, "1C/G");
  results << CLogMsg::INF
          << "Kivo Valid DeviceManager being created and will register it with the "
             "DomainManager.\n";
  status = registerKivoTestDeviceManager(deviceManager, true, dcdPath, 0, results);
  if (status != 0) {
    results << CLogMsg::ERR
            << "Unable to create the valid Kivo DeviceManager and register it with the "
               "DomainManager.\n";
    return giveUp(status);
  }
  registered_ = true;
  results << CLogMsg::INF
          << "Successfully created the Kivo valid DeviceManager and registered it with the "
             "DomainManager.\n";

  step(results, "1D/G");
  status = deviceManagerInterface.initializeInterface(CF::DeviceManager::_duplicate(deviceManager),
                                                      results);
  if (status != 0) {
    results << CLogMsg::ERR
            << "Kivo was unable to initialize the interface for Kivo Valid DeviceManager.\n";
    return giveUp(status);
  }
  results << CLogMsg::INF << "Kivo initialized the interface for Kivo Valid DeviceManager.\n";

  step(results, "1E/G");
  deviceManagerInterface.identifier(deviceManagerIdentifier, results);
  deviceManagerInterface.label(deviceManagerLabel, results);
  results << CLogMsg::INF
          << "Verify the KivoValidDeviceManager appears in the DomainManager's deviceManagers "
             "sequence.\n";
  DeviceManagerInterface listed;
  status = domainManager.awaitOwnDeviceManager(deviceManager.in(), listed, true,
                                               DomainManagerInterface::kListDelay, results);
  if (status != 0) {
    results << CLogMsg::ERR
            << "Kivo did NOT locate the KivoValidDeviceManager via the DomainManager.\n";
    return giveUp(status);
  }
  status = locateDeviceManagerFileSystem(results);
  if (status != 0) {
    results << CLogMsg::ERR << "KivoValidDeviceManager FileSystem DOES NOT exist in \n"
            << "the Domain Manager's FileManager context.\n";
    fileSystemFound = false;
    return giveUp(status);
  }

  step(results, "1F/G");
  results << CLogMsg::INF << "Kivo will verify if KivoValidDevMgr's devices and services.\n"
          << "exists in the proper Domain Manager's sequence.\n";
  status = verifyDevicesAndServicesRegistered(results);
  if (status != 0) {
    results << CLogMsg::ERR
            << "Kivo did NOT locate 1 or more of KivoValidDevMgr's devices and services.\n"
            << "in the Domain Manager's sequence.\n";
    componentsFound = false;
    return giveUp(status);
  }
  componentsFound = true;
  if (!logFailed) {
    results << CLogMsg::INF << "Kivo located & initialize the Log Service.\n";
    logFailed = !markLog(results);
    logReady = !logFailed;
  } else {
    results << CLogMsg::ERR << "Kivo was unable to locate or initialize the Log Service.\n"
            << "Please check Log capability.\n";
    logReady = false;
  }

  step(results, "1G/G");
  results << CLogMsg::INF << "Attempting to unregister KivoValidDeviceManager.\n";
  // The events before the unregistration are not its own. Those of the registration (the
  // manager's, each of its devices' and its service's ObjectAdded) may still be on their way: they
  // are let in first, so that none is judged as the unregistration's.
  if (odmConnected) {
    const KivoEvent::anySeq_var registration = odmEventConsumer->eventsOnceSeen(
        registrationAnnounced(eventsBeforeRegistration, deviceManagerIdentifier));
    odmEventConsumer->clearEvents();
  }
  const CommunicationWatch unregistering;
  status =
      domainManager.unregisterDeviceManager(CF::DeviceManager::_duplicate(deviceManager), results);
  unregistration_ = unregistering.calls();
  if (status != 0) {
    results << CLogMsg::ERR << "Kivo did not successfully unregister KivoValidDeviceManager.\n";
    // The manager it registered a moment ago is the domain's to remove: a refusal keeps it.
    CallJudgement::report(results, "OE0273",
                          CallJudgement::returnVerdict(status, unregistering, results));
    return giveUp(status);
  }
  registered_ = false;
  results << CLogMsg::INF << "Kivo successfully unregistered KivoValidDeviceManager.\n";
  // Its record and its event are looked for now: the checks after it call the domain manager,
  // and a record of theirs would stand in for the one of the unregistration.
  if (logReady) unregistrationLogged_ = searchAdministrativeLogRecord(results);
  if (odmConnected)
    odmEvents = odmEventConsumer->eventsOnceSeen(
        ObjectEventSeen::removed(eventChecker.producerIdForWait(results), deviceManagerIdentifier,
                                 deviceManagerLabel, StandardEvent::DEVICE_MANAGER));
  return 0;
}

uint32_t DomainMgrRegDevMgrUnRegDevMgr::locateDeviceManagerFileSystem(CResultsString& results) {
  results << CLogMsg::DBG << "Kivo will search if the Kivo Valid DeviceManager FileSystem \n"
          << "exists in the DomainManager's FileManager.\n";
  results << CLogMsg::INF << "Kivo is locating KivoValidDeviceManager's mount point.\n";
  uint32_t status = deviceManagerInterface.getDomainMountPoint(mountPoint, results);
  if (status != 0) {
    results << CLogMsg::ERR << "Unable to find the KivoValidDeviceManager's mount point.\n";
    return status;
  }
  results << CLogMsg::INF << "Kivo found KivoValidDeviceManager's Mount Point.\n";
  results << CLogMsg::INF << "Locating KivoValidDeviceManager's FileSystem.\n";
  status = deviceManagerInterface.fileSys(deviceManagerFileSystem, results);
  if (status != 0) {
    results << CLogMsg::ERR << "Unable to locate KivoValidDeviceManager's FileSystem.\n";
    return status;
  }
  results << CLogMsg::INF << "Successfully retrieved KivoValidDeviceManager's FileSystem.\n";
  results << CLogMsg::INF
          << "Find the FileSystem based on the Basic DeviceManager's specified mount point of "
          << mountPoint << ".\n";
  status = compareMountedFileSystem(mountPoint, deviceManagerFileSystem.in(), results);
  if (status == 0) {
    fileSystemFound = true;
  } else if (status == Codes::kOtherFileSystemAtMountPoint) {
    results << CLogMsg::ERR << "FileSystem mount point" << mountPoint
            << " found in DomainManager, but "
            << "it is not the DeviceManager's FileSystem.\n";
  } else {
    results << CLogMsg::ERR
            << "Kivo was NOT successful in locating the KivoValidDeviceManager's FileSystem.\n"
            << "in the DomainManager's FileManager.\n";
    status = Codes::kFileSystemNotMounted;
  }
  return status;
}

uint32_t DomainMgrRegDevMgrUnRegDevMgr::verifyDevicesAndServicesRegistered(
    CResultsString& results) {
  results << CLogMsg::INF
          << "Kivo Determining if 2 Devices and 1 Service known to the KivoValidDeviceManager \n"
          << "is in the DomainManager's device and service sequence.\n";
  const struct {
    const char* id;
    const char* number;
    bool* present;
  } devices[] = {{kDevice1, "#1", &device1Present}, {kDevice2, "#2", &device2Present}};
  for (const auto& device : devices) {
    if (domainManager.findDevice(device.id, deviceInterface, results) == 0) {
      *device.present = true;
      results << CLogMsg::INF << "Kivo found Device " << device.number
              << " (known to the KivoValidDeviceManager) \n"
              << "in the DomainManager's device sequence.\n";
    } else {
      results << CLogMsg::ERR << "KivoValidDeviceManager KNOWN Device " << device.number
              << " was not found in the \n"
              << "DomainManager's device sequence.\n";
      *device.present = false;
      return DeviceStatusTable::kNotInitialized;
    }
  }
  // The objects are the station's own, told apart by the identifiers it gave them.
  CF::DeviceSequence_var own = testDeviceManager()->registeredDevices();
  for (CORBA::ULong i = 0; i < own->length(); ++i) {
    CORBA::String_var id = own[i]->identifier();
    for (std::size_t d = 0; d < 2; ++d)
      if (devices[d].id == std::string(id.in())) ownDevices_[d] = CF::Device::_duplicate(own[i]);
  }
  CF::DeviceManager::ServiceSequence_var services;
  if (deviceManagerInterface.registeredServices(services.out(), results) != 0 ||
      services->length() == 0) {
    results << CLogMsg::ERR << "Unable to get the sequence of registered services.\n";
    return kNoRegisteredServices;
  }
  if (services->length() == 1) {
    Kivo::Service_var service = Kivo::Service::_nil();
    try {
      service = Kivo::Service::_narrow(services[0].serviceObject.in());
      if (!CORBA::is_nil(service)) CORBA::String_var name = service->name();
    } catch (const CORBA::Exception& e) {
      results << CLogMsg::ERR << "The registered service could not be reached: " << e._name()
              << ".\n";
      service = Kivo::Service::_nil();
    }
    if (!CORBA::is_nil(service)) {
      servicePresent = true;
      results << CLogMsg::INF << "Kivo found Service #1 (known to the KivoValidDeviceManager) \n"
              << "in the DomainManager's Service sequence.\n";
      return 0;
    }
    results << CLogMsg::ERR << "There is one service and it is nil.\n";
  } else {
    results << CLogMsg::ERR << "The registered service sequence has two or more services."
            << " There should only be one.\n";
  }
  results << CLogMsg::ERR << "KivoValidDeviceManager KNOWN Service #1 was not found in the \n"
          << "DomainManager's Service sequence.\n";
  servicePresent = false;
  return Codes::kServiceNotFound;
}

uint32_t DomainMgrRegDevMgrUnRegDevMgr::verifyEventChannelDisconnected(CResultsString& results) {
  probeConsumer = station::activate(new KivoEvent_PushConsumer_i);
  const CommunicationWatch probing;
  CORBA::Object_var probeReference;
  std::string connectionId = kProbeId;
  uint32_t connected = eventChecker.connectToEventChannel(probeConsumer.get(), probeReference,
                                                          connectionId, kChannel, results);
  if (connected == Codes::kAlreadyConnected) {
    // An earlier run left a probe under this id: undone, and connected once more.
    eventChecker.disconnectFromEventChannel(connectionId, kChannel, results);
    connected = eventChecker.connectToEventChannel(probeConsumer.get(), probeReference,
                                                   connectionId, kChannel, results);
  }
  if (connected == Codes::kAlreadyConnected) {
    results << CLogMsg::ERR << "Kivo is attempting to confirm the Event Channel is broken. \n"
            << "However, it appears the connection is still valid. \n"
            << "Therfore, the call to unregisterDeviceManager did NOT operate \n"
            << "as expected when disconnecting from the EventChannel.\n";
  } else if (connected != 0) {
    // The supplier port may still show the disconnection; the probe it misses is named.
    results << CLogMsg::ERR << "Kivo experienced an error in attempting to verify the Event "
            << "Channel is disconnected: the probe's registerWithEventChannel on " << kChannel
            << " failed.\n";
  } else {
    probeConnectionId_ = connectionId;
    results << CLogMsg::INF
            << "Kivo was able to register KIVO_DEVMGR_EVENTS to the Event Channel \n"
            << "with an effort to determine if the connection to the Event Channel exists.\n";
  }

  results << CLogMsg::INF
          << "Kivo will verify the EventChannel has been disconnected by pushing an event on "
             "it.\n";
  const VerdictBasis probeCalls = probing.calls();
  KivoEvent::anySeq_var events = probeConsumer->getEvents();
  const CORBA::ULong before = events->length();
  bool supplierDisconnected = false;
  const CommunicationWatch pushing;
  try {
    testDeviceManager()->pushEvent();
  } catch (const CORBA::Exception& e) {
    // NotConnected: the supplier port holds no connection, which is what the check is about.
    supplierDisconnected = CF::DomainManager::NotConnected::_downcast(&e) != nullptr;
    results << CLogMsg::INF
            << "Kivo determined the KivoValid DeviceManager is no longer connected \n"
            << "to the Event Channel after an un-registration. This was confirmed by sending a \n"
            << "message on the EventChannel, which came back. This response confirms the "
               "EventChannel \n"
            << "is no longer connected.\n";
  }
  // A port that refused the push shows the connection gone by itself; a push it took shows it only
  // through the probe.
  channelLook_ = supplierDisconnected ? VerdictBasis() : probeCalls;
  channelLook_.add(pushing.calls());
  // Without a probe on the channel and with a push the port still took, nothing was observed.
  if (connected != 0 && !supplierDisconnected) {
    results << CLogMsg::ERR << "OE0275"
            << " cannot be judged without a consumer on the channel.\n";
    return connected;
  }
  results << CLogMsg::INF << "Kivo will pull any events on the Event Channel.\n";
  events = probeConsumer->getEvents();
  const CORBA::ULong after = events->length();
  if (after > before) {
    results << CLogMsg::ERR
            << "Kivo Pulled an Event Msg. Will attempt to verify it's authenticity.\n";
    const Kivo::KivoTestEvent* event = nullptr;
    if (events[after - 1] >>= event) {
      results << CLogMsg::ERR
              << "Although the event msg is valid from the EventChannel, Kivo should NOT have.\n"
              << "received it because an unregisterDeviceManager was called and the SDR/Orm "
                 "should have \n"
              << "disconnected from the event Channel.\n";
      return kConnectionsLeft;
    }
    results << CLogMsg::INF
            << "An event msg was retrieve from the Event Channel, however the msg is invalid. \n";
    return 0;
  }
  results << CLogMsg::INF << "No events were pulled from the EventChannel \n";
  return 0;
}

uint32_t DomainMgrRegDevMgrUnRegDevMgr::findDevicesAndServiceAfterUnregister(
    CResultsString& results) {
  results << CLogMsg::INF
          << "Kivo Determining if 2 Devices and 1 Service known to the KivoValidDeviceManager \n"
          << "is in the DomainManager's device and service sequence.\n";
  const CommunicationWatch looking;
  const struct {
    const char* gone;
    const char* number;
    bool* present;
  } devices[] = {{"As Expected", "#1", &device1Present}, {"As expected", "#2", &device2Present}};
  std::vector<CF::Device_var> listed;
  // The device lists could not be read: nothing is judged.
  if (const uint32_t read = listedDevices(listed, results)) return read;
  for (std::size_t d = 0; d < 2; ++d) {
    const auto& device = devices[d];
    const CF::Device_ptr own = ownDevices_[d].in();
    const bool found = std::any_of(listed.begin(), listed.end(), [&](const CF::Device_var& entry) {
      return !CORBA::is_nil(entry.in()) && entry->_is_equivalent(own);
    });
    if (!found) {
      results << CLogMsg::INF << device.gone << " KivoValidDeviceManager KNOWN Device "
              << device.number << " was not found in the \n"
              << "DomainManager's device sequence.\n";
      *device.present = false;
    } else {
      results << CLogMsg::ERR << "KivoValidDeviceManager KNOWN Device " << device.number
              << " still exists in the \n"
              << "DomainManager's device sequence after UNRegisterDeviceManager \n"
              << "was called.\n";
    }
  }
  const CommunicationWatch watch;
  CORBA::Object_var service;
  const uint32_t found = domainManager.findService(kService, service, results);
  if (watch.unanswered()) return found;
  // A search that passed over a list the radio refused found nothing gone.
  if (found != 0 && !device1Present && !device2Present &&
      (looking.unanswered() || looking.raised() || looking.refusedOnReceipt())) {
    results << CLogMsg::ERR << "The radio "
            << (looking.unanswered() ? "did not answer" : "refused") << " a list the search for "
            << "the KivoValidDeviceManager's devices and service read: their removal is not "
               "judged.\n";
    return found;
  }
  if (found != 0) {
    results << CLogMsg::INF << "The service of " << kService
            << " is no longer connected to the DomainManager Service Sequence.\n";
    servicePresent = false;
    return 0;
  }
  results << CLogMsg::ERR << "The KivoValidDeviceManager's service of : " << kService
          << "\n still exists in the Domain after a call was made to unregisterDeviceManager.\n";
  return kServiceKept;
}

uint32_t DomainMgrRegDevMgrUnRegDevMgr::listedDevices(std::vector<CF::Device_var>& listed,
                                                      CResultsString& results) {
  CF::DomainManager::DeviceManagerSequence_var managers;
  const uint32_t read = domainManager.deviceManagersLookedThrough(managers, results);
  if (read != 0) return read;
  // Looked for by object, not by identifier: what the radio's own devices answer of themselves
  // says nothing of the station's.
  for (CORBA::ULong i = 0; i < managers->length(); ++i) {
    DeviceManagerInterface manager;
    if (manager.initializeInterface(CF::DeviceManager::_duplicate(managers[i]), results) != 0)
      continue;
    CF::DeviceSequence_var devices;
    const CommunicationWatch listing;
    const uint32_t code = manager.registeredDevices(devices.out(), results);
    if (listing.reachedRadio())
      CallJudgement::report(results, "OE0471",
                            ListedEntries::readVerdict(code, listing, devices,
                                                       "DeviceManager's registeredDevices", results),
                            CLogMsg::SECONDARY_REQUIREMENT);
    CallJudgement::warnPassedOver(results,
                                  "The DeviceManager at index " + std::to_string(i) +
                                      " in the search for the KivoValidDeviceManager's devices",
                                  "list (registeredDevices)", code, listing);
    if (code != 0) continue;
    for (CORBA::ULong d = 0; d < devices->length(); ++d)
      listed.push_back(CF::Device::_duplicate(devices[d]));
  }
  return 0;
}

uint32_t DomainMgrRegDevMgrUnRegDevMgr::verifyDevicesAndServicesUnregistered(
    CResultsString& results) {
  const uint32_t service = findDevicesAndServiceAfterUnregister(results);
  if (service == kServiceKept)
    results << CLogMsg::ERR
            << "1 or more of the devices and services from the KivoValidDeviceManager \n"
            << "still remain in the DomainManager's sequence. Please check.\n";
  if (service != 0) return service;
  uint32_t r = 0;
  if (device1Present) {
    results << CLogMsg::ERR << "Device #1 from the KivoValidDeviceManager \n"
            << "still remain in the DomainManager's sequence. Please check.\n"
            << "UnRegisterDeviceManager did not successfully disconnect "
            << "Devices #1.\n";
    r = kDevice1Kept;
  }
  if (device2Present) {
    results << CLogMsg::ERR << "Device #2 from the KivoValidDeviceManager \n"
            << "still remain in the DomainManager's sequence. Please check.\n"
            << "UNRegisterDeviceManager did not successfully disconnect "
            << "Devices #2.\n";
    r = kDevice2Kept;
  }
  return r;
}

uint32_t DomainMgrRegDevMgrUnRegDevMgr::verifyDeviceManagerRemoved(CResultsString& results) {
  results << CLogMsg::INF << "Kivo will verify the KivoValidDeviceManager is no longer in \n"
          << " the DomainManager's deviceManagers sequence.\n";
  DeviceManagerInterface listed;
  const uint32_t found = domainManager.awaitOwnDeviceManager(
      deviceManager.in(), listed, false, DomainManagerInterface::kListDelay, results);
  if (found == Codes::kDeviceManagerNotFound) {
    results << CLogMsg::INF
            << "As expected, the DeviceManager is not found in the DomainManager.\n";
    return 0;
  }
  // A list that could not be read shows nothing kept.
  if (found != 0) return found;
  results << CLogMsg::ERR << "Kivo found the KivoValidDeviceManager is currently valid in \n"
          << " the DomainManager's deviceManagers sequence.\n";
  return kManagerKept;
}

uint32_t DomainMgrRegDevMgrUnRegDevMgr::verifyRemovedEvent(CResultsString& results) {
  const std::list<std::string> requirements{"OE0279", "OE0279-C059", "OE0279-C060", "OE0279-C061",
                                            "OE0279-C062"};
  eventChecker.restVerdictsOn(unregistration_);
  const uint32_t r = eventChecker.validateObjectRemovedEventRecord(
      odmEvents.in(), deviceManagerIdentifier, deviceManagerLabel, StandardEvent::DEVICE_MANAGER,
      requirements, results);
  odmStatus.push(r);
  return r;
}

uint32_t DomainMgrRegDevMgrUnRegDevMgr::verifyAdministrativeLogRecord(CResultsString& results) {
  results << CLogMsg::INF << "Kivo will verify if an ADMINISTRATIVE_EVENT was logged.\n";
  return unregistrationLogged_;
}

uint32_t DomainMgrRegDevMgrUnRegDevMgr::searchAdministrativeLogRecord(CResultsString& results) {
  results << CLogMsg::INF << "Kivo looks for the ADMINISTRATIVE_EVENT of the unregistration.\n";
  return validateDomainManagerLogRecord(nextRecordId, keywords, kAdministrativeEvent);
}

uint32_t DomainMgrRegDevMgrUnRegDevMgr::verifyFileSystemUnmounted(CResultsString& results) {
  results << CLogMsg::INF
          << "Verify the DeviceManager's FileSystem is no longer mounted on the DomainManager's "
             "FileManager.\n";
  CF::FileSystem_var mounted;
  const uint32_t found = domainManager.findFileSystem(mountPoint, mounted, results);
  if (found == 0) {
    results << CLogMsg::ERR << "After un-registration, the DeviceManager's FileSystem is \n"
            << " still mounted on the DomainManager's FileManager.\n";
    return kMountKept;
  }
  // A FileManager that could not be read shows nothing unmounted.
  if (found != FileManagerStatusTable::kNoFileSystemFound) return found;
  results << CLogMsg::INF << "As expected, the DeviceManager's FileSystem is no longer \n"
          << " mounted on the DomainManager's FileManager.\n";
  return 0;
}

const TestRegistrar<DomainMgrRegDevMgrUnRegDevMgr> reg(
    "DomainManager registerDeviceManager unregisterDeviceManager",
    {"OE0273", "OE0274", "OE0275", "OE0276", "OE0277", "OE0279", "OE0279-C059", "OE0279-C060",
     "OE0279-C061", "OE0279-C062"});

}  // namespace
