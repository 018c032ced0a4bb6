// "DomainManager registerDevice unregisterDevice": a device of the station, the first device of
// the valid test device manager's DCD, registers with the domain manager and unregisters again.
// On registration the domain manager must log it (OE0244), announce it on the outgoing channel
// (OE0249 and its parts), connect it to the KIVO_DEVMGR_EVENTS channel as the DCD says, and use it
// for an application that depends on it (OE0242); a device unregistered and registered again is
// connected again (OE0724). On unregistration it must log it (OE0289), announce it (OE0291 and its
// parts), disconnect it from the channel (OE0288) and no longer use it (OE0286, OE0287). Before
// that, two checks of a device registering again: the same object is not announced again (OE0716);
// a new object under the identifier of one that no longer exists is taken, announced and logged
// (OE0717, OE0718).
//
// Every log and event check takes its mark right before the operation it judges. Whatever the
// test registers, installs or connects is undone on every path.
#include <algorithm>
#include <chrono>
#include <list>
#include <string>
#include <vector>

#include "wrappers/ApplicationInterface.h"
#include "wrappers/ApplicationFactoryStatusTable.h"
#include "Core.h"
#include "wrappers/DeviceInterface.h"
#include "wrappers/DeviceManagerInterface.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "wrappers/EventServiceStatusTable.h"
#include "DomainManager/TestDomainManager.h"
#include "Utils/CommunicationWatch.h"
#include "Utils/UnansweredStep.h"
#include "Kivo.hh"
#include "wrappers/LogStatusTable.h"
#include "PiloCommon.h"
#include "TestRegistrar.h"
#include "Utils/TestStatus.h"
#include "XMLUtils/XMLUtilsInterface.h"
#include "XMLUtils/XMLUtilsStatusTable.h"
#include "support/EventChannelChecker.h"
#include "support/ObjectEventSeen.h"
#include "idl/KivoEvent_PushConsumer_i.h"
#include "idl/Kivo_DeviceMgr_i.h"
#include "idl/Kivo_Device_i.h"
#include "idl/StationServant.h"
#include "Utils/TestTrace.h"

namespace {

using Codes = DomainManagerStatusTable;

const char* const kTestName = "DomainManager registerDevice unregisterDevice";
const char* const kSpdPath = "/Zel2_2_2/DomainManagerXML/kivoValidDevice.spd.xml";
const char* const kDcdPath = "/Zel2_2_2/DomainManagerXML/kivoValidDeviceManager.dcd.xml";
const char* const kApplicationSad =
    "/Zel2_2_2/DomainManagerXML/kivoValidApplicationWithDevice.sad.xml";
const char* const kApplicationName = "kivoValidApplicationWithDevice";
// The test device manager serves the DCD's services, not its devices: the test plays the first.
const int kServicesOnly = 2;
const std::list<std::string> kAddedRequirements = {"OE0249",      "OE0249-C047", "OE0249-C048",
                                                   "OE0249-C049", "OE0249-C050", "OE0249-C051"};
const std::list<std::string> kRemovedRequirements = {"OE0291", "OE0291-C063", "OE0291-C064",
                                                     "OE0291-C065", "OE0291-C066"};

void skipped(CResultsString& results, const std::vector<const char*>& ids) {
  results << CLogMsg::INF << "\nSkipping verification of ";
  for (std::size_t i = 0; i < ids.size(); ++i) {
    if (i > 0) results << (i + 1 == ids.size() ? ", and " : ", ");
    results << ids[i];
  }
  results << " due to prior test failure.\n";
}

std::size_t countOf(KivoEvent::anySeq* events) {
  const KivoEvent::anySeq_var held = events;
  return held->length();
}

class DomainMgrRegisterDeviceUnregisterDevice : public TestDomainManager {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    return framed("DomainMgrRegisterDeviceUnregisterDevice::RunTest", kTestName, "1.1.0",
                  "Oct, 2007", results, [&]() -> uint32_t {
                    LogServiceParameters log;
                    const uint32_t code = readLogServiceParameters(
                        params, log, results, "Error retrieving logServicePresent parameter.\n");
                    if (!checkParameterEnd(nullptr)) {
                      results << CLogMsg::ERR << "Unexpected parameters in list.\n";
                      return kCoreTooManyParameters;
                    }
                    return code != 0 ? code : domainMgrRegisterDeviceUnregisterDevice(log, results);
                  });
  }

  uint32_t domainMgrRegisterDeviceUnregisterDevice(const LogServiceParameters& log,
                                                   CResultsString& results);

 private:
  struct Device {
    std::string label;
    std::string identifier;
  };

  uint32_t setUp(const LogServiceParameters& log, CResultsString& results);
  void registerTheDevice(const LogServiceParameters& log, CResultsString& results);
  void checkChannelConnection(CResultsString& results);
  void checkApplicationOnDevice(CResultsString& results);
  void checkReconnection(CResultsString& results);
  void unregisterTheDevice(const LogServiceParameters& log, CResultsString& results);
  void checkApplicationWithoutDevice(CResultsString& results);
  // Why the log record of the requirement is not looked for.
  void recordUntested(const LogServiceParameters& log, const char* requirement,
                      CResultsString& results);
  // The events the device received, after its consumer's delay, once the test device manager
  // pushed its test event; 0, 0x4000D (the push failed), 0x4008F (another event) or 0x400A5
  // (nothing arrived).
  uint32_t pushReaches(bool& arrived, CResultsString& results);
  std::string applicationPath();

  uint32_t regDevSameId(CResultsString& results);
  // The code of a step that failed on the way; what its checks found goes to `checks`.
  uint32_t regDevNonExistObject(bool logReady, TestStatus& checks, CResultsString& results);
  // The id of the next log record, as findNextLogRecord takes it.
  uint32_t markLog(CosLwLog::RecordId& mark, CResultsString& results);
  uint32_t adminEventLogged(bool logReady, CosLwLog::RecordId mark, const char* requirement,
                            CResultsString& results);
  // A new device object like the test's own, registered with the domain manager, then the
  // registration's wait; the registration's code, or 0x40053 or 0x40054 when it cannot be made.
  uint32_t registerNewDevice(station::Active<Kivo_Device_i>& device, CF::Device_var& reference,
                             const char* createdLine, CResultsString& results);
  // A new device object like the test's own; 0x40053 or 0x40054 when it cannot be made.
  uint32_t makeDevice(station::Active<Kivo_Device_i>& device, CF::Device_var& reference,
                      CResultsString& results);
  // Registers the device object with the domain manager under the test device manager; a
  // registration the radio did not answer normally is taken back if it stands. The code, and in
  // answer what the radio did with the registration.
  uint32_t registerObject(const CF::Device_var& reference, CallJudgement::Answer& answer,
                          CResultsString& results);
  uint32_t registerObject(const CF::Device_var& reference, CResultsString& results) {
    CallJudgement::Answer answer;
    return registerObject(reference, answer, results);
  }
  // The ODM events that arrived since the consumer was last emptied.
  KivoEvent::anySeq* odmEvents() { return consumer_->getEvents(); }
  // Whether the events hold the ObjectAdded event of the device from the producer (any producer
  // when empty): other producers may announce the device too.
  static ObjectEventSeen::Seen announcedBy(const std::string& producerId,
                                           const std::string& deviceId) {
    return ObjectEventSeen::addedAbout(producerId, deviceId);
  }
  static bool isObjectAdded(const CORBA::Any& event) {
    const StandardEvent::DomainManagementObjectAddedEventType* added = nullptr;
    return (event >>= added) && added != nullptr;
  }

  const std::vector<std::string> registerKeywords = {"register", "Device"};
  const std::vector<std::string> unregisterKeywords = {"unregister", "Device"};

  TestStatus mainStatus, logStatus, odmStatus, sameIdStatus, replacementStatus, registerLogStatus,
      unregisterLogStatus, addedEventStatus, channelStatus, removedEventStatus, noDeviceAppStatus,
      deviceAppStatus;
  uint32_t reconnectCode = 0;
  // The codes of the steps the radio left unanswered (or, the log's preparation, refused with a
  // system exception), whose checks were not made.
  TestStatus unansweredSteps_;

  CF::DeviceManager_var manager_;
  DeviceManagerInterface managerInterface_;
  Device device_;
  station::Active<Kivo_Device_i> deviceObject_;
  CF::Device_var deviceReference_;
  bool registered_ = false;
  // The last registration of a device, and the unregistration of the station's device: what the
  // events, records and connections after them show.
  VerdictBasis lastRegistration_;
  VerdictBasis unregistration_;
  station::Active<KivoEvent_PushConsumer_i> consumer_;
  EventChannelChecker checker_;
};

uint32_t DomainMgrRegisterDeviceUnregisterDevice::domainMgrRegisterDeviceUnregisterDevice(
    const LogServiceParameters& log, CResultsString& results) {
  ZelUtils::traceExit(__FILE__, __LINE__, results);
  mainStatus.push(setUp(log, results));
  results << CLogMsg::INF << "Registering with ODM event channel...\n";
  consumer_ = station::activate(new KivoEvent_PushConsumer_i);
  const CommunicationWatch connecting;
  const uint32_t registered = odmStatus.push(checker_.reconnectToODM(consumer_.get(), results));
  keptUnanswered(unansweredSteps_, registered, connecting);

  if (0 == mainStatus && 0 == odmStatus) {
    sameIdStatus.push(regDevSameId(results));
    const bool logReady = 0 == logStatus && log.present;
    mainStatus.push(regDevNonExistObject(logReady, replacementStatus, results));
  }

  if (0 == mainStatus) {
    results << CLogMsg::INF << "Kivo is instantiating Kivo's device.\n";
    mainStatus.push(makeDevice(deviceObject_, deviceReference_, results));
  }
  if (0 == mainStatus) {
    results << CLogMsg::INF << "Register the Device with our DeviceManager.\n";
    mainStatus.push(
        managerInterface_.registerDevice(CF::Device::_duplicate(deviceReference_.in()), results));
  }
  if (0 != mainStatus)
    skipped(results, {"OE0244", "OE0249", "OE0249-C047", "OE0249-C048", "OE0249-C049",
                      "OE0249-C050", "OE0249-C051"});
  else
    registerTheDevice(log, results);

  if (0 == mainStatus) checkChannelConnection(results);
  if (0 == mainStatus)
    checkApplicationOnDevice(results);
  else
    skipped(results, {"OE0242"});
  checkReconnection(results);

  if (0 == mainStatus) {
    unregisterTheDevice(log, results);
  } else {
    skipped(results,
            {"OE0289", "OE0291", "OE0291-C063", "OE0291-C064", "OE0291-C065", "OE0291-C066"});
  }
  if (0 == mainStatus && 0 == channelStatus) {
    results << CLogMsg::INF << "\n"
            << "OE0288"
            << "\n"
            << "Verify that the Device was disconnected for the "
            << "KIVO_DEVMGR_EVENT channel.\n";
    bool arrived = false;
    const CommunicationWatch pushing;
    const uint32_t pushed = pushReaches(arrived, results);
    if (pushed == 0 || pushed == Codes::kAnyExtractionFailed ||
        pushed == Codes::kDeviceChannelNotConnected) {
      // The unregistration, and the push that shows the connection it left.
      VerdictBasis basis = unregistration_;
      basis.add(pushing.calls());
      reportHeld(results, "OE0288", !arrived, basis);
      if (arrived) channelStatus.push(Codes::kDeviceChannelNotDisconnected);
    } else {
      channelStatus.push(pushed);
    }
  } else {
    skipped(results, {"OE0288"});
  }
  if (0 == mainStatus)
    checkApplicationWithoutDevice(results);
  else
    results << CLogMsg::INF << "\nSkipping verification of "
            << "OE0286"
            << " and "
            << "OE0287"
            << " due to prior test failures.\n";

  results << CLogMsg::INF << "\nTest clean up in progress...\n";
  if (registered_) {
    const CommunicationWatch undoing;
    const uint32_t unregistered =
        domainManager.unregisterDevice(CF::Device::_duplicate(deviceReference_.in()), results);
    CallJudgement::warnCleanUpFailed(results, "unregisterDevice of the Device " + device_.label,
                                     unregistered, undoing);
  }
  deviceObject_.deactivate();
  checker_.undoODM(results);
  unregisterKivoTestDeviceManager(manager_, results);
  for (TestStatus* record :
       {&unansweredSteps_, &sameIdStatus, &replacementStatus, &registerLogStatus,
        &addedEventStatus, &channelStatus, &unregisterLogStatus, &removedEventStatus,
        &noDeviceAppStatus, &deviceAppStatus})
    mainStatus += *record;
  // A log whose own ids cannot be trusted judged none of the records: the run says so.
  if (static_cast<uint32_t>(logStatus.top()) == LogStatusTable::kNextRecordIdNotBorneOut)
    mainStatus.push(logStatus.top());
  mainStatus.push(reconnectCode);
  ZelUtils::traceExit(__FILE__, __LINE__, results);
  return static_cast<uint32_t>(mainStatus.top());
}

uint32_t DomainMgrRegisterDeviceUnregisterDevice::setUp(const LogServiceParameters& log,
                                                        CResultsString& results) {
  results << CLogMsg::INF << "\nTest set up in progress...\n\n"
          << "Finding the domain manager...\n";
  if (const uint32_t code = initializeDomainManager(results)) return code;
  results << CLogMsg::INF
          << "Create a valid DeviceManager and register it with the DomainManager.\n";
  if (const uint32_t code =
          registerKivoTestDeviceManager(manager_, true, kDcdPath, kServicesOnly, results)) {
    results << CLogMsg::ERR << "setupKivoDeviceManager failed.\n";
    return code;
  }
  results << CLogMsg::INF << "setupKivoDeviceManager returned SUCCESS.\n";
  if (const uint32_t code = setInstallAppMode(kivoFileSystem(), results)) return code;
  if (const uint32_t code = managerInterface_.initializeInterface(
          CF::DeviceManager::_duplicate(manager_.in()), results))
    return code;
  std::vector<ComponentInstantiationInfo> devices;
  XMLUtilsInterface xml;
  CF::FileSystem_var files = kivoFileSystem().getKivoFileSystem();
  if (const uint32_t code =
          xml.getDCDDeviceComponentInstantiationInfo(kDcdPath, devices, files.in(), results))
    return code;
  if (devices.empty()) {
    results << CLogMsg::ERR << "The DCD places no device.\n";
    return kXmlZeroEntries;
  }
  device_ = {devices.front().usagename, devices.front().id};
  if (log.present) {
    results << CLogMsg::INF << "Intializing log interface...\n";
    const CommunicationWatch preparing;
    const uint32_t prepared = logStatus.push(prepareLogService(log, results));
    // A log that refuses its preparation with a system exception, or answers a value out of range,
    // leaves the log's checks unmade as silence does: the run keeps the code. A radio without a log
    // service refuses nothing so.
    if (!keptUnanswered(unansweredSteps_, prepared, preparing) && prepared != 0 &&
        (preparing.raisedSystemException() || preparing.refusedOnReceipt()))
      unansweredSteps_.push(prepared);
  }
  return 0;
}

uint32_t DomainMgrRegisterDeviceUnregisterDevice::makeDevice(station::Active<Kivo_Device_i>& device,
                                                             CF::Device_var& reference,
                                                             CResultsString& results) {
  try {
    device = station::activate(new Kivo_Device_i(device_.label, kSpdPath, device_.identifier,
                                                 CF::DeviceManager::_duplicate(manager_.in())));
  } catch (const CORBA::Exception& e) {
    results << CLogMsg::ERR << "Unable to create device implementation\n";
    return Codes::kNoTestDevice;
  }
  reference = device.reference<Kivo::Device>();
  if (!CORBA::is_nil(reference.in())) return 0;
  results << CLogMsg::ERR << "Unable to create CORBA object from implementation\n";
  return Codes::kNoCorbaObject;
}

void DomainMgrRegisterDeviceUnregisterDevice::recordUntested(const LogServiceParameters& log,
                                                             const char* requirement,
                                                             CResultsString& results) {
  if (!log.present) {
    results << CLogMsg::INF << "\n"
            << requirement << " will be untested.  "
            << "There is no log service in use.\n";
  } else if (0 != logStatus) {
    results << CLogMsg::WRN << "\n"
            << requirement << " will be untested due to log interface errors.\n";
  }
}

void DomainMgrRegisterDeviceUnregisterDevice::registerTheDevice(const LogServiceParameters& log,
                                                                CResultsString& results) {
  results << CLogMsg::INF << "Registering the Device with the DomainManager.\n";
  CosLwLog::RecordId mark = 0;
  if (0 == logStatus && log.present) logStatus.push(markLog(mark, results));
  consumer_->clearEvents();
  if (mainStatus.push(registerObject(deviceReference_, results)) != 0) return;
  registered_ = true;
  if (log.present && 0 == logStatus) {
    results << CLogMsg::INF << "\n"
            << "OE0244"
            << "\n"
            << "Verify an ADMINISTRATIVE_EVENT was logged.\n";
    registerLogStatus.push(reportLogSearch(
        results, "OE0244",
        validateDomainManagerLogRecord(mark, registerKeywords, kAdministrativeEvent),
        lastRegistration_));
  } else {
    recordUntested(log, "OE0244", results);
  }
  if (0 != odmStatus) return;
  results << "Verifying DomainManagerObjectAddedEventType "
          << "event was sent to the ODM event channel...\n";
  KivoEvent::anySeq_var events = consumer_->eventsOnceSeen(
      ObjectEventSeen::added(checker_.producerIdForWait(results), device_.identifier, device_.label,
                             deviceReference_.in(), StandardEvent::DEVICE));
  results << CLogMsg::INF
          << "\nOE0249 OE0249-C047 OE0249-C048 OE0249-C049 OE0249-C050 OE0249-C051\n"
          << "By loading Kivo's basic Device, will now verify and validate the ProducerID, "
          << "sourceID, sourceName, sourceIOR, & sourceCategory.\n";
  checker_.restVerdictsOn(lastRegistration_);
  addedEventStatus.push(
      checker_.validateObjectAddedEventRecord(events.in(), device_.identifier, device_.label,
                                              CORBA::Object::_duplicate(deviceReference_.in()),
                                              StandardEvent::DEVICE, kAddedRequirements, results));
}

uint32_t DomainMgrRegisterDeviceUnregisterDevice::pushReaches(bool& arrived,
                                                              CResultsString& results) {
  arrived = false;
  const std::size_t before = countOf(deviceObject_->getEvents());
  try {
    testDeviceManager()->pushEvent();
  } catch (const CORBA::Exception& e) {
    results << CLogMsg::DBG << "The test event could not be pushed: " << e._name() << ".\n";
    return Codes::kNotConnected;
  }
  KivoEvent::anySeq_var events = deviceObject_->eventsBeyond(before);
  if (events->length() <= before) return Codes::kDeviceChannelNotConnected;
  arrived = true;
  const Kivo::KivoTestEvent* event = nullptr;
  if (events[events->length() - 1] >>= event) {
    results << CLogMsg::DBG << "Extracted the event correctly.\n";
    return 0;
  }
  results << CLogMsg::DBG << "Could not extract the event correctly.\n";
  return Codes::kAnyExtractionFailed;
}

void DomainMgrRegisterDeviceUnregisterDevice::checkChannelConnection(CResultsString& results) {
  results << CLogMsg::INF << "Verify a connection to the KIVO_DEVMGR_EVENT channel.\n";
  bool arrived = false;
  channelStatus.push(pushReaches(arrived, results));
}

std::string DomainMgrRegisterDeviceUnregisterDevice::applicationPath() {
  CResultsString results;
  std::string mountPoint;
  managerInterface_.getDomainMountPoint(mountPoint, results);
  return mountPoint + kApplicationSad;
}

void DomainMgrRegisterDeviceUnregisterDevice::checkApplicationOnDevice(CResultsString& results) {
  results << CLogMsg::INF << "\n"
          << "OE0242"
          << "\n"
          << "Create an application that depends on the Device.\n";
  std::string assemblyId;
  ApplicationInterface application;
  CallJudgement::Answer createAnswer = CallJudgement::Answer::NotMade;
  const uint32_t created = deviceAppStatus.push(installAndCreateApplication(
      applicationPath(), kApplicationName, assemblyId, application, createAnswer, results));
  VerdictBasis basis = lastCreation();
  bool found = false;
  bool judged = false;
  if (created == 0) {
    results << CLogMsg::INF << "Verify the application has a component on the Device.\n";
    CF::DeviceAssignmentSequence_var assignments;
    const CommunicationWatch reading;
    const uint32_t read =
        deviceAppStatus.push(application.componentDevices(assignments.out(), results));
    basis.add(reading.calls());
    if (read == 0) {
      judged = true;
      for (CORBA::ULong i = 0; i < assignments->length() && !found; ++i)
        found = std::string(assignments[i].assignedDeviceId.in()) == device_.identifier;
      if (!found) deviceAppStatus.push(Codes::kDeviceNotFound);
    } else if (reading.raised() || reading.refusedOnReceipt()) {
      // The application refused to name its components' devices: it shows none on the Device.
      judged = true;
    }
  } else if (createAnswer == CallJudgement::Answer::Raised ||
             createAnswer == CallJudgement::Answer::ValueRefused) {
    // The radio refused the create although the device it needs is registered.
    judged = true;
  }
  if (judged) reportHeld(results, "OE0242", found, basis);
  releaseAndUninstall(assemblyId, application, deviceAppStatus.top());
}

void DomainMgrRegisterDeviceUnregisterDevice::checkReconnection(CResultsString& results) {
  if (0 != mainStatus) {
    results << CLogMsg::INF << "Skipping "
            << "OE0724"
            << " due to prior test errors.\n";
    return;
  }
  results << CLogMsg::INF << "\n"
          << "OE0724"
          << "\n"
          << "Verify pending connections are reconnected following "
          << "execution of registerDevice.\n";
  results << CLogMsg::INF << "Unregistering the device...\n";
  if (mainStatus.push(domainManager.unregisterDevice(CF::Device::_duplicate(deviceReference_.in()),
                                                     results)) != 0) {
    results << CLogMsg::ERR << "unregisterDevice failed.\n";
    return;
  }
  registered_ = false;
  results << CLogMsg::INF
          << "Waiting to Re-registering the device with our known Device Manager...\n";
  PiloCommon::instance()->sleep(5000);
  if (mainStatus.push(registerObject(deviceReference_, results)) != 0) {
    results << CLogMsg::ERR
            << "Failed to Re-register our known Device a 2nd time with our Device Manager.\n";
    return;
  }
  registered_ = true;
  bool arrived = false;
  const CommunicationWatch pushing;
  const uint32_t pushed = pushReaches(arrived, results);
  // The registration, and the push that shows the connection it made.
  VerdictBasis basis = lastRegistration_;
  basis.add(pushing.calls());
  if (pushed == Codes::kNotConnected) {
    // The station could not push: nothing is known of the connection.
    channelStatus.push(pushed);
    return;
  }
  if (!arrived) {
    results << CLogMsg::ERR << "Event channel was not re-connected.\n";
    reconnectCode = Codes::kDeviceChannelNotConnected;
  } else {
    results << CLogMsg::INF << "Event channel was re-connected as expected.\n";
  }
  reportHeld(results, "OE0724", reconnectCode == 0, basis);
}

void DomainMgrRegisterDeviceUnregisterDevice::unregisterTheDevice(const LogServiceParameters& log,
                                                                  CResultsString& results) {
  results << CLogMsg::INF << "\nUnregistering Device.\n";
  CosLwLog::RecordId mark = 0;
  if (0 == logStatus && log.present) logStatus.push(markLog(mark, results));
  consumer_->clearEvents();
  const CommunicationWatch unregistering;
  const uint32_t unregistered =
      domainManager.unregisterDevice(CF::Device::_duplicate(deviceReference_.in()), results);
  unregistration_ = unregistering.calls();
  if (unregistered != 0) {
    results << CLogMsg::DBG
            << "\nUnable to UN-register the Device with DeviceID of: " << device_.label << "\n";
    // Neither a record nor an event can be judged of an unregistration that did not happen.
    mainStatus.push(unregistered);
    return;
  }
  registered_ = false;
  if (log.present && 0 == logStatus) {
    results << CLogMsg::INF << "\n"
            << "OE0289"
            << "\n"
            << "Verify an ADMINISTRATIVE_EVENT was logged.\n";
    unregisterLogStatus.push(reportLogSearch(
        results, "OE0289",
        validateDomainManagerLogRecord(mark, unregisterKeywords, kAdministrativeEvent),
        unregistration_));
  } else {
    recordUntested(log, "OE0289", results);
  }
  if (0 != odmStatus) return;
  results << CLogMsg::INF << "\nOE0291 OE0291-C063 OE0291-C064 OE0291-C065 OE0291-C066\n"
          << "Verifying DomainManagerObjectRemovedEventType "
          << "event was sent to the ODM event channel...\n";
  KivoEvent::anySeq_var events = consumer_->eventsOnceSeen(
      ObjectEventSeen::removed(checker_.producerIdForWait(results), device_.identifier,
                               device_.label, StandardEvent::DEVICE));
  checker_.restVerdictsOn(unregistration_);
  removedEventStatus.push(checker_.validateObjectRemovedEventRecord(
      events.in(), device_.identifier, device_.label, StandardEvent::DEVICE, kRemovedRequirements,
      results));
}

void DomainMgrRegisterDeviceUnregisterDevice::checkApplicationWithoutDevice(
    CResultsString& results) {
  results << CLogMsg::INF << "\n"
          << "OE0286"
          << " "
          << "OE0287"
          << "\n"
          << "Create an application that depends on the device to "
          << "insure the device is no longer available.\n";
  std::string assemblyId;
  ApplicationInterface application;
  CallJudgement::Answer createAnswer = CallJudgement::Answer::NotMade;
  const unsigned long deployedBefore = deviceObject_->deploymentCalls();
  const uint32_t created = installAndCreateApplication(applicationPath(), kApplicationName,
                                                       assemblyId, application, createAnswer,
                                                       results);
  // A radio that began to deploy on the unregistered device used it, whatever came of the create
  // after (a load whose fetch went unanswered included).
  const bool used = created == 0 || deviceObject_->deploymentCalls() != deployedBefore;
  if (used && created != 0)
    results << CLogMsg::ERR << "The radio deployed on the Device after its unregistration.\n";
  // Else only the radio's refusal of the create shows the device gone; a failed installation shows
  // nothing, nor a refusal that followed a call left unanswered.
  const bool judged =
      used || (created == ApplicationFactoryStatusTable::kCreateApplicationError &&
               createAnswer == CallJudgement::Answer::Raised);
  if (used)
    noDeviceAppStatus.push(Codes::kUnregisteredDeviceUsed);
  else if (!judged && created != 0)
    noDeviceAppStatus.push(created);
  releaseAndUninstall(assemblyId, application, created);
  if (judged) {
    reportHeld(results, "OE0286", !used, lastCreation());
    reportHeld(results, "OE0287", !used, lastCreation());
  }
}

uint32_t DomainMgrRegisterDeviceUnregisterDevice::registerObject(const CF::Device_var& reference,
                                                                 CallJudgement::Answer& answer,
                                                                 CResultsString& results) {
  const CommunicationWatch registering;
  const uint32_t code =
      domainManager.registerDevice(CF::Device::_duplicate(reference.in()),
                                   CF::DeviceManager::_duplicate(manager_.in()), results);
  answer = CallJudgement::answerOf(code, registering);
  lastRegistration_ = registering.calls();
  if (code != 0)
    undoRegistrationIfMade(
        answer, "the Device " + device_.label,
        [&](CResultsString& undoing) {
          return domainManager.unregisterDevice(CF::Device::_duplicate(reference.in()), undoing);
        },
        results);
  return code;
}

// ---- Repeated registrations

uint32_t DomainMgrRegisterDeviceUnregisterDevice::registerNewDevice(
    station::Active<Kivo_Device_i>& device, CF::Device_var& reference, const char* createdLine,
    CResultsString& results) {
  if (const uint32_t code = makeDevice(device, reference, results)) return code;
  results << CLogMsg::INF << "Create a new Device.\n"
          << createdLine << "Registering the Device with the DomainManager.\n";
  const uint32_t code = registerObject(reference, results);
  results << "Delay up to " << 5 << " seconds for device registration.\n";
  // Its ObjectAdded event is in before the checks that follow empty the store, and is not taken
  // for one of theirs: looked for up to the event delay, which a radio may take whole.
  const ObjectEventSeen::Seen announcedItself =
      ObjectEventSeen::added(checker_.producerIdForWait(results), device_.identifier, device_.label,
                             reference.in(), StandardEvent::DEVICE);
  const KivoEvent::anySeq_var events = consumer_->eventsOnceSeen(announcedItself);
  return code;
}

uint32_t DomainMgrRegisterDeviceUnregisterDevice::regDevSameId(CResultsString& results) {
  ZelUtils::traceExit(__FILE__, __LINE__, results);
  results << CLogMsg::INF << "Enter regDevSameId.\n";
  station::Active<Kivo_Device_i> device;
  CF::Device_var reference;
  uint32_t status =
      registerNewDevice(device, reference, "Created new device implementation\n", results);
  if (status != 0) results << CLogMsg::ERR << "Unable to register Device.\n";
  bool judged = false;
  VerdictBasis sameRegistered;
  if (status == 0) {
    results << CLogMsg::INF << "Device registered\n"
            << "Call registerDevice a second time with the identical device.\n";
    consumer_->clearEvents();
    const CommunicationWatch secondRegistration;
    status = domainManager.registerDevice(CF::Device::_duplicate(reference.in()),
                                          CF::DeviceManager::_duplicate(manager_.in()), results);
    judged = CallJudgement::answered(status, secondRegistration);
    sameRegistered = secondRegistration.calls();
    if (status == 0) {
      KivoEvent::anySeq_var events = odmEvents();
      results << CLogMsg::DBG << "Number of events after second call to register "
              << events->length() << ".\n";
      // Only the domain's own announcement of this device counts: other producers may send
      // ObjectAdded events of their own meanwhile.
      const std::vector<CORBA::Any> seen(events->get_buffer(),
                                         events->get_buffer() + events->length());
      if (announcedBy(checker_.producerIdForWait(results), device_.identifier)(seen)) {
        results << CLogMsg::INF << "Received a DomainManagementObjectAddedType, so test fails.\n";
        status = Codes::kCouldNotRegisterDevice;
      }
    }
    results << CLogMsg::INF << "Unregistering the device...\n";
    const CommunicationWatch undoing;
    const uint32_t unregistered =
        domainManager.unregisterDevice(CF::Device::_duplicate(reference.in()), results);
    if (unregistered != 0)
      CallJudgement::warnCleanUpFailed(results, "unregisterDevice of the Device " + device_.label,
                                       unregistered, undoing);
    else
      results << CLogMsg::INF << "Device is unregistered.\n";
  }
  if (judged) reportHeld(results, "OE0716", status == 0, sameRegistered);
  results << CLogMsg::INF << "Exit regDevSameId.\n";
  ZelUtils::traceExit(__FILE__, __LINE__, results);
  return status;
}

uint32_t DomainMgrRegisterDeviceUnregisterDevice::regDevNonExistObject(bool logReady,
                                                                       TestStatus& checks,
                                                                       CResultsString& results) {
  ZelUtils::traceExit(__FILE__, __LINE__, results);
  results << CLogMsg::INF << "Enter regDevNonExistObject.\n";
  station::Active<Kivo_Device_i> first;
  CF::Device_var firstReference;
  uint32_t status = registerNewDevice(first, firstReference, "Device created.\n", results);
  if (status != 0) {
    results << CLogMsg::INF << "Exit regDevNonExistObject.\n";
    return status;
  }
  results << CLogMsg::INF << "Device registered with Domain Manager.\n";
  station::Active<Kivo_Device_i> second;
  CF::Device_var secondReference;
  if ((status = makeDevice(second, secondReference, results)) != 0) {
    results << CLogMsg::ERR << "Unable to register Device.\n";
    domainManager.unregisterDevice(CF::Device::_duplicate(firstReference.in()), results);
    results << CLogMsg::INF << "Exit regDevNonExistObject.\n";
    return status;
  }
  results << CLogMsg::INF << "Create a second Device with the same Device ID.\n"
          << "Second Device created.\n"
          << "delete myDeviceImplementation object reference from the CORBA environment\n";
  first.deactivate();
  results << CLogMsg::INF << "Delay " << 5 << " seconds for device to be released.\n";
  PiloCommon::instance()->sleep(5000);
  CosLwLog::RecordId mark = 0;
  if (logReady && markLog(mark, results) != 0) {
    results << CLogMsg::ERR << "Log is not avaiable for use\n";
    logReady = false;
  }
  const std::string producerId = checker_.producerIdForWait(results);
  const ObjectEventSeen::Seen announcedByDomain = announcedBy(producerId, device_.identifier);
  results << CLogMsg::INF << "Call registerDevice a second time with the identical Device ID.\n";
  consumer_->clearEvents();
  CallJudgement::Answer replacement;
  status = registerObject(secondReference, replacement, results);
  if (status != 0) {
    const bool answered = CallJudgement::answered(replacement);
    // The registration of the first object, whose object is gone, is taken back.
    domainManager.unregisterDevice(CF::Device::_duplicate(firstReference.in()), results);
    if (answered) reportHeld(results, "OE0717", false, lastRegistration_);
    results << CLogMsg::INF << "Exit regDevNonExistObject.\n";
    return status;
  }
  const KivoEvent::anySeq_var events = consumer_->eventsOnceSeen(announcedByDomain);
  const std::vector<CORBA::Any> received(events->get_buffer(),
                                         events->get_buffer() + events->length());
  const bool added = announcedByDomain(received);
  if (added) {
    results << CLogMsg::INF << "Received a DomainManagementObjectAddedType event.\n";
  } else {
    // What did not match is said: an event about the device from another producerId is not the
    // DomainManager's.
    const std::vector<std::string> others =
        ObjectEventSeen::otherProducersOfAdded(received, producerId, device_.identifier);
    if (others.empty()) {
      results << CLogMsg::ERR << "Did not receive a DomainManagementObjectAddedType.\n";
      checks.push(Codes::kCouldNotRegisterDevice);
    } else {
      results << CLogMsg::ERR << "The DomainManagementObjectAddedType about the Device "
              << device_.identifier << " came with the producerId " << others.front()
              << ", not the DomainManager's " << producerId << ".\n";
      checks.push(EventServiceStatusTable::kIncorrectProducerId);
    }
  }
  const VerdictBasis replaced = lastRegistration_;
  reportHeld(results, "OE0717", added, replaced);
  const uint32_t adminCode = adminEventLogged(logReady, mark, "OE0718", results);
  checks.push(logReady ? reportLogSearch(results, "OE0718", adminCode, replaced) : adminCode);
  results << CLogMsg::INF << "Unregistering the device...\n";
  status = domainManager.unregisterDevice(CF::Device::_duplicate(secondReference.in()), results);
  if (status != 0)
    results << CLogMsg::ERR << "unregisterDevice failed.\n";
  else
    results << CLogMsg::INF << "Device successfully unregistered\n";
  results << CLogMsg::INF << "Exit regDevNonExistObject.\n";
  ZelUtils::traceExit(__FILE__, __LINE__, results);
  return status;
}

uint32_t DomainMgrRegisterDeviceUnregisterDevice::markLog(CosLwLog::RecordId& mark,
                                                          CResultsString& results) {
  const CommunicationWatch marking;
  const uint32_t code = findNextLogRecord(mark, results);
  keptUnanswered(unansweredSteps_, code, marking);
  return code;
}

uint32_t DomainMgrRegisterDeviceUnregisterDevice::adminEventLogged(bool logReady,
                                                                   CosLwLog::RecordId mark,
                                                                   const char* requirement,
                                                                   CResultsString& results) {
  results << CLogMsg::INF << "Enter adminEventLogged.\n";
  uint32_t code = 0;
  if (logReady) {
    results << CLogMsg::DBG << "log is ready for use, so look for an admin event\n";
    results << CLogMsg::INF << "\n"
            << requirement << "\n"
            << "Verify an ADMINISTRATIVE_EVENT was logged.\n";
    code = validateDomainManagerLogRecord(mark, registerKeywords, kAdministrativeEvent);
    if (code == 0) results << CLogMsg::INF << "ADMINISTRATIVE_EVENT was logged!\n";
  } else {
    results << CLogMsg::DBG << "log is not available for use\n" << requirement << " is Untested\n";
  }
  results << CLogMsg::INF << "Exit adminEventLogged.\n";
  return code;
}

const TestRegistrar<DomainMgrRegisterDeviceUnregisterDevice> reg(
    kTestName,
    {"OE0242",      "OE0244",      "OE0249",      "OE0249-C047", "OE0249-C048", "OE0249-C049",
     "OE0249-C050", "OE0249-C051", "OE0286",      "OE0287",      "OE0288",      "OE0289",
     "OE0291",      "OE0291-C063", "OE0291-C064", "OE0291-C065", "OE0291-C066", "OE0716",
     "OE0717",      "OE0718",      "OE0724"});

}  // namespace
