/*
 * Wraps remote calls on a CF::DeviceManager and, on top of them, searches its devices and services
 * and locates its profile files. A reference has to be held in deviceManager_ first; remote
 * operations then run inside its call(...).run(...), which yields a status code while text
 * collects in results. File lookups form a chain: the SPD path is derived from the DCD path, and
 * the PRF and SCD paths from the SPD path. The DCD itself is found by combining the manager's
 * deviceConfigurationProfile with the mounts of the domain's file manager. Some of the searches
 * also report verdicts on the radio's answers, separately from the code they return.
 */
#include "wrappers/DeviceManagerInterface.h"

#include <string>
#include <utility>
#include <vector>

#include "Core.h"
#include "wrappers/DeviceInterface.h"
#include "wrappers/DeviceManagerStatusTable.h"
#include "wrappers/FileManagerInterface.h"
#include "Utils/CallJudgement.h"
#include "Utils/RefusedStep.h"
#include "Utils/ExceptionOuts.h"
#include "Utils/ResultsPrintUtils.h"
#include "XMLUtils/ProfilePath.h"
#include "XMLUtils/XMLUtilsInterface.h"

namespace {

using Codes = DeviceManagerStatusTable;

// The entries are matched to the members of WrapperFamily by position. Several neighbours share a
// type, so swapping two of them can still compile while pairing a code with the wrong message.
const WrapperFamily kFamily = {
    DeviceManagerStatusTable::family,
    RegisterFamily::first,
    {CLogMsg::DBG, "Overwriting previous instance of the DeviceManager interface.\n"},
    {{CLogMsg::INF, "A nil CORBA object was passed to the DeviceManager initializeInterface.\n"},
     {CLogMsg::INF, nullptr}},
    Codes::kNilObject,
    {CLogMsg::DBG, "DeviceManagerInterface initialized successfully.\n"},
    Codes::kNotInitialized,
    {CLogMsg::DBG, "The DeviceManagerInterface has not been initialized.\n"},
    CLogMsg::DBG,
    {0, nullptr},
    {0, nullptr},
    OutParameters::keep,
};

// "<operation> operation raised InvalidObjectReference exception.\n" and the id and message on
// one line; the message copied out.
ExceptionRow invalidObjectReference(const char* operation, const ExceptionOuts& outs) {
  // The handler copies outs, but outs.message still points at the caller's string, so that string
  // has to live until run has finished. This handler writes to it only when the exception was
  // really raised.
  return on<CF::InvalidObjectReference>(
      Codes::kInvalidObjectReference,
      [operation, outs](const CF::InvalidObjectReference& raised, CResultsString& results) {
        *outs.message = raised.msg.in();
        results << operation << " operation raised InvalidObjectReference exception.\n"
                << "InvalidObjectReference exception ID: " << raised._rep_id()
                << ", message: " << raised.msg.in() << "\n";
      });
}

// A device manager that has gone away, told apart from other failures.
template <class E>
ExceptionRow gone(uint32_t code) {
  // A template because each CORBA system exception needs a row of its own with its own code: label
  // maps OBJECT_NOT_EXIST to kObjectNotExist and TRANSIENT to kTransient, so its caller can tell
  // the two apart.
  return on<E>(code, [](const E& raised, CResultsString& results) { results << raised; });
}

// "The <kind>PathName: <path>\n", or "Invalid <kind>PathName.\n" for an empty one.
void printPath(const char* kind, const std::string& path, CResultsString& results) {
  if (path.empty())
    results << CLogMsg::DBG << "Invalid " << kind << "PathName.\n";
  else
    results << CLogMsg::DBG << "The " << kind << "PathName: " << path << "\n";
}

// A profile's file name holds the domain's mount point already when it begins with the domain's
// name as its first component; one in which the name only appears (/nodes/RadioNode.dcd.xml in
// the domain Radio) still needs it. Without a domain name there is nothing to put in front.
bool holdsDomainMountPoint(const std::string& fileName, const std::string& domainName) {
  if (domainName.empty()) return true;
  // The closing slash makes the comparison stop at a whole path component. With the domain Radio,
  // /Radio/nodes/DM.dcd.xml matches /Radio/, while /RadioNode/DM.dcd.xml does not. A file name
  // shorter than the mount point simply compares unequal.
  const std::string mountPoint = "/" + domainName + "/";
  return fileName.compare(0, mountPoint.size(), mountPoint) == 0;
}

// "The retrieved <name> is <value>\n", or "No <name>.\n" for an empty one.
void printText(const char* name, const std::string& value, CResultsString& results) {
  if (value.empty())
    results << "No " << name << ".\n";
  else
    results << "The retrieved " << name << " is " << value << "\n";
}

}  // namespace

DeviceManagerInterface::DeviceManagerInterface() : deviceManager_(kFamily) {}

uint32_t DeviceManagerInterface::initializeInterface(CF::DeviceManager_var deviceManager,
                                                     CResultsString& results) {
  // The two steps prepare the base parts from the same object, the PortSupplier part before the
  // PropertySet part. Each step carries its own failure text, so results tells which part could
  // not be set up.
  return deviceManager_.initialize(
      deviceManager.in(), results,
      {{"Failed to initialize the DeviceManager interface because the PortSupplier interface "
        "initialization failed.\n",
        [&](CResultsString& r) {
          // The base takes a _var, which releases what it is given. Without the duplicate the same
          // reference would be released once by the base and once more by the parameter of this
          // method.
          return PortSupplierInterface::initializeInterface(
              CF::PortSupplier::_duplicate(deviceManager.in()), r);
        }},
       {"Failed to initialize the DeviceManager interface because the PropertySet interface "
        "initialization failed.\n",
        [&](CResultsString& r) {
          return PropertySetInterface::initializeInterface(
              CF::PropertySet::_duplicate(deviceManager.in()), r);
        }}});
}

void DeviceManagerInterface::uninitialize(CResultsString results) {
  deviceManager_.uninitialize(results);
}

// The caller gets a reference count of its own and has to release it or put it into a _var; the
// wrapper goes on holding its reference.
CF::DeviceManager_ptr DeviceManagerInterface::getDeviceManager() const {
  return deviceManager_.duplicate();
}

// Drops the held reference without writing anything to results, and answers 0 whatever was held
// before.
uint32_t DeviceManagerInterface::nullifyObjectReference(CResultsString&) {
  deviceManager_.release();
  return 0;
}

uint32_t DeviceManagerInterface::deviceConfigurationProfile(std::string& profile,
                                                            CResultsString& results) {
  return deviceManager_.call(results)
      .trace("Retrieving DeviceManager's deviceConfigurationProfile\n")
      .run([&] {
        // The String_var owns the string the call returns and frees it at the end of the lambda,
        // so the text is copied into profile first. An empty profile is not treated as an error:
        // it is printed as missing and no failure code is returned.
        CORBA::String_var value = deviceManager_->deviceConfigurationProfile();
        profile = value.in();
        printText("deviceConfigurationProfile", profile, results);
      });
}

uint32_t DeviceManagerInterface::fileSys(CF::FileSystem_var& fileSystem, CResultsString& results) {
  return deviceManager_.call(results).trace("Retrieving DeviceManager's fileSys\n").run([&] {
    fileSystem = deviceManager_->fileSys();
    // A nil file system is a failure even though the call itself succeeded; fileSystem then holds
    // nil. The suffix in 0u matters: both returns have to deduce the same type, and a plain 0
    // would be an int beside an unsigned code.
    if (!CORBA::is_nil(fileSystem.in())) return 0u;
    results << "The fileSys is nil.\n";
    return Codes::kFileSysNil;
  });
}

uint32_t DeviceManagerInterface::identifier(std::string& identifier, CResultsString& results) {
  return deviceManager_.call(results).trace("Retrieving DeviceManager's identifier\n").run([&] {
    CORBA::String_var value = deviceManager_->identifier();
    identifier = value.in();
    printText("identifier", identifier, results);
  });
}

// The two extra rows give callers separate codes for a manager that no longer exists and one that
// cannot be reached at the moment. getDomainMountPoint hands these codes on unchanged.
uint32_t DeviceManagerInterface::label(std::string& label, CResultsString& results) {
  return deviceManager_.call(results)
      .trace("Retrieving DeviceManager's label\n")
      .run(
          [&] {
            CORBA::String_var value = deviceManager_->label();
            label = value.in();
            printText("label", label, results);
          },
          {gone<CORBA::OBJECT_NOT_EXIST>(Codes::kObjectNotExist),
           gone<CORBA::TRANSIENT>(Codes::kTransient)});
}

uint32_t DeviceManagerInterface::registeredDevices(CF::DeviceSequence_out devices,
                                                   CResultsString& results) {
  return deviceManager_.call(results)
      .trace("Retrieving DeviceManager's registeredDevices\n")
      .run([&] {
        // The assignment passes the returned sequence to the caller's out parameter, which then
        // owns it. The line after it just looks at the sequence through ptr() for printing.
        devices = deviceManager_->registeredDevices();
        results << "The retrieved registeredDevices are \n" << *devices.ptr();
      });
}

uint32_t DeviceManagerInterface::registeredServices(CF::DeviceManager::ServiceSequence_out services,
                                                    CResultsString& results) {
  return deviceManager_.call(results)
      .trace("Retrieving DeviceManager's registeredServices\n")
      .run([&] {
        services = deviceManager_->registeredServices();
        results << "The retrieved registeredServices are \n" << *services.ptr() << "\n";
      });
}

uint32_t DeviceManagerInterface::registerDevice(CF::Device_var device, CResultsString& results) {
  std::string scratch;
  // The scratch string absorbs the exception's message for callers that do not want it separately.
  // The text is not lost, since the exception row also writes it to results.
  return registerDevice(std::move(device), scratch, results);
}

// The device is passed on without a nil check, so it is the manager that judges it. If it raises
// InvalidObjectReference, the exception row turns that into kInvalidObjectReference and copies the
// text into message.
uint32_t DeviceManagerInterface::registerDevice(CF::Device_var device, std::string& message,
                                                CResultsString& results) {
  const ExceptionOuts outs(message);
  return deviceManager_.call(results)
      .trace([&](CResultsString& trace) {
        trace << "Calling registerDevice with a device's ID is " << device << "\n";
      })
      .run([&] { deviceManager_->registerDevice(device.in()); },
           {invalidObjectReference("registerDevice", outs)});
}

uint32_t DeviceManagerInterface::unregisterDevice(CF::Device_var device, CResultsString& results) {
  std::string scratch;
  return unregisterDevice(std::move(device), scratch, results);
}

uint32_t DeviceManagerInterface::unregisterDevice(CF::Device_var device, std::string& message,
                                                  CResultsString& results) {
  const ExceptionOuts outs(message);
  return deviceManager_.call(results)
      .trace([&](CResultsString& trace) {
        trace << "Calling unregisterDevice with a device's ID is " << device << "\n";
      })
      .run([&] { deviceManager_->unregisterDevice(device.in()); },
           {invalidObjectReference("unregisterDevice", outs)});
}

uint32_t DeviceManagerInterface::registerService(CORBA::Object_var service, std::string name,
                                                 CResultsString& results) {
  std::string scratch;
  return registerService(std::move(service), std::move(name), scratch, results);
}

// A nil service or an empty name is not stopped here; both go to the manager as they are. The
// c_str() pointer is lent for the duration of the call, which the by-value name outlives.
uint32_t DeviceManagerInterface::registerService(CORBA::Object_var service, std::string name,
                                                 std::string& message, CResultsString& results) {
  const ExceptionOuts outs(message);
  return deviceManager_.call(results)
      .trace("Calling registerService with the service name " + name + "\n")
      .run([&] { deviceManager_->registerService(service.in(), name.c_str()); },
           {invalidObjectReference("registerService", outs)});
}

uint32_t DeviceManagerInterface::unregisterService(CORBA::Object_var service, std::string name,
                                                   CResultsString& results) {
  std::string scratch;
  return unregisterService(std::move(service), std::move(name), scratch, results);
}

uint32_t DeviceManagerInterface::unregisterService(CORBA::Object_var service, std::string name,
                                                   std::string& message, CResultsString& results) {
  const ExceptionOuts outs(message);
  return deviceManager_.call(results)
      .trace("Calling unregisterService with the service name is " + name + "\n")
      .run([&] { deviceManager_->unregisterService(service.in(), name.c_str()); },
           {invalidObjectReference("unregisterService", outs)});
}

uint32_t DeviceManagerInterface::shutdown(CResultsString& results) {
  // The wrapper keeps its reference after the shutdown. Later calls therefore still go out to the
  // manager, and label may then answer kObjectNotExist or kTransient.
  return deviceManager_.call(results).run([&] { deviceManager_->shutdown(); });
}

uint32_t DeviceManagerInterface::getComponentImplementationId(std::string componentInstantiationId,
                                                              std::string& implementationId,
                                                              CResultsString& results) {
  return deviceManager_.call(results)
      .trace("Calling getComponentImplementationId with the ID is " + componentInstantiationId +
             "\n")
      .run([&] {
        // The id is copied out before the String_var frees it. An empty answer is printed as
        // missing but is no failure, so the caller has to look at implementationId as well as at
        // the code.
        CORBA::String_var value =
            deviceManager_->getComponentImplementationId(componentInstantiationId.c_str());
        implementationId = value.in();
        printText("componentImplementationId", implementationId, results);
      });
}

uint32_t DeviceManagerInterface::findDevice(const std::string& deviceId, DeviceInterface& device,
                                            CResultsString& results) {
  CF::DeviceSequence_var devices;
  // devices holds no sequence when the read failed, so this return has to come before devices.in()
  // is used. The read's own code is passed on here, whereas a failed search afterwards gives
  // 0x60006.
  if (const uint32_t code = registeredDevices(devices.out(), results)) return code;
  return findDeviceById(devices.in(), deviceId, device, results);
}

namespace {

// The entries of a services list that stand for no registration of their own: a nil object, or
// the object and name of an earlier entry again; each written as an ERR line with its position.
unsigned servicesAmiss(const CF::DeviceManager::ServiceSequence& services,
                       CResultsString& results) {
  unsigned count = 0;
  for (CORBA::ULong i = 0; i < services.length(); ++i) {
    const CORBA::Object_ptr object = services[i].serviceObject.in();
    if (CORBA::is_nil(object)) {
      results << CLogMsg::ERR << "The DeviceManager's registeredServices holds a nil object at "
              << "zero-based position " << i << ".\n";
      ++count;
      continue;
    }
    // An entry is compared with the earlier ones alone, and the loop ends at the first match, so
    // it counts once at most. Three identical entries give a count of 2: position 1 repeats 0, and
    // position 2 repeats 0 as well.
    for (CORBA::ULong j = 0; j < i; ++j) {
      // The nil test and the name come first because _is_equivalent needs real objects and the
      // local checks are cheap. One side is made a std::string so that the text is compared and
      // not two char pointers. One object listed under two different names is not counted as a
      // repetition.
      if (CORBA::is_nil(services[j].serviceObject.in()) ||
          std::string(services[j].serviceName.in()) != services[i].serviceName.in() ||
          !object->_is_equivalent(services[j].serviceObject.in()))
        continue;
      results << CLogMsg::ERR << "The DeviceManager's registeredServices lists one registration "
              << "at zero-based positions " << j << " and " << i << ".\n";
      ++count;
      break;
    }
  }
  return count;
}

}  // namespace

uint32_t DeviceManagerInterface::findService(const std::string& name, CORBA::Object_var& service,
                                             CResultsString& results) {
  // Cleared before the call so that a failure of whatever kind leaves nil and not an object from
  // an earlier search. The assignment also releases what the caller's _var held.
  service = CORBA::Object::_nil();
  return deviceManager_.call(results).run([&] {
    results << "Searching for the service name: " << name << "\n";
    CF::DeviceManager::ServiceSequence_var services;
    // Created directly before the read so that the verdict below rests on this read. In that
    // verdict the read's code is tested first, because services holds no sequence to examine when
    // the read failed.
    const CommunicationWatch watch;
    const uint32_t read = registeredServices(services.out(), results);
    // A device manager of the station's own tells nothing of the radio. A search knows only the
    // name it looks for, not which services must be listed: it can fail the list, never pass it.
    if (watch.reachedRadio())
      CallJudgement::report(results, "OE0472",
                            read != 0 ? CallJudgement::returnVerdict(read, watch, results)
                            : servicesAmiss(services.in(), results) != 0
                                ? CallJudgement::Verdict::Failed.restsOn(watch)
                                : CallJudgement::Verdict::None,
                            CLogMsg::SECONDARY_REQUIREMENT);
    CallJudgement::warnPassedOver(results, "The DeviceManager's search for the service " + name,
                                  "list (registeredServices)", read, watch);
    // A failed read is not returned as such: the listing is skipped, service stays nil, and the
    // caller gets kServiceNotFound. The read's own code shows up in the warning and the verdict,
    // not in the return value.
    if (read == 0) {
      results << CLogMsg::DBG << "Found " << services->length() << " Services.\n";
      // Every entry is looked at: of several services under one name, the last one is taken.
      for (CORBA::ULong i = 0; i < services->length(); ++i) {
        const CF::DeviceManager::ServiceType& entry = services[i];
        // Numbered from 1 for the reader, while servicesAmiss names zero-based positions: the
        // entry shown as 3) is position 2 in its messages.
        results << i + 1 << ") " << entry.serviceName.in() << ".\n";
        // There is no break on a match: with the entries A, B, A a search for A ends with the
        // third. If that last match holds a nil object, the result is kServiceNotFound, whatever
        // an earlier A held. The duplicate is needed because the sequence releases its own
        // references when the lambda ends.
        if (name == entry.serviceName.in())
          service = CORBA::Object::_duplicate(entry.serviceObject.in());
      }
    }
    if (!CORBA::is_nil(service.in())) return 0u;
    results << CLogMsg::DBG << "No service found with the name " << name << ".\n";
    return Codes::kServiceNotFound;
  });
}

uint32_t DeviceManagerInterface::getDomainMountPoint(std::string& mountPoint,
                                                     CResultsString& results) {
  return deviceManager_.call(results).run([&] {
    const std::string domainName = OrbContext();
    results << "Building DomainManager MountPoint for DeviceManager.\n"
            << "DomainName component is " << domainName << ".\n";
    // The path is built in two parts: the domain Radio gives /Radio/, and the label Node1
    // completes it to /Radio/Node1. An empty label that was read successfully leaves /Radio/ with
    // the code 0.
    mountPoint = "/" + domainName + "/";
    std::string hostName;
    const CommunicationWatch watch;
    const uint32_t read = label(hostName, results);
    // A device manager of the station's own tells nothing of the radio.
    if (watch.reachedRadio())
      CallJudgement::report(results, "OE0468", CallJudgement::returnVerdict(read, watch, results),
                            CLogMsg::SECONDARY_REQUIREMENT);
    if (read != 0) {
      // The domain part is already in mountPoint at this point; clearing it keeps a caller from
      // taking the half-built /Radio/ for a usable mount point.
      mountPoint.clear();
      return read;
    }
    results << CLogMsg::DBG << "HostName component is " << hostName << ".\n";
    mountPoint += hostName;
    return 0u;
  });
}

uint32_t DeviceManagerInterface::getDCDPathName(std::string& path, CResultsString& results) {
  std::string mountPoint;
  // The mount point found along the way is dropped. getDcdMountPoint does the same with the path,
  // so calling both repeats the whole lookup, including its remote reads and verdicts.
  return locateOwnDcd(path, mountPoint, results);
}

uint32_t DeviceManagerInterface::getDcdMountPoint(std::string& mountPoint,
                                                  CResultsString& results) {
  std::string path;
  return locateOwnDcd(path, mountPoint, results);
}

uint32_t DeviceManagerInterface::locateOwnDcd(std::string& path, std::string& mountPoint,
                                              CResultsString& results) {
  return deviceManager_.call(results).run([&] {
    std::string id;
    const CommunicationWatch watch;
    const uint32_t read = identifier(id, results);
    if (read != 0) {
      CallJudgement::report(results, "OE0467", CallJudgement::returnVerdict(read, watch, results),
                            CLogMsg::SECONDARY_REQUIREMENT);
      return read;
    }
    // Taken before the DCD lookup begins, so the identifier read and the DCD reads remain two
    // separate bases, which the passing verdict then joins.
    const VerdictBasis identified = watch.calls();
    const CommunicationWatch dcdWatch;
    bool matched = false;
    const uint32_t located = locateDcd(id, path, mountPoint, results, &matched);
    // A pass needs both a DCD and an equal id. A DCD found with another id gives a warning and no
    // verdict, yet the method still returns 0 with path and mountPoint filled in. kDcdNotFound
    // gives a warning too; other codes are returned without a remark from here.
    if (located == 0 && matched) {
      // The id is compared with the DCD's content as its reads fetched it; the mounts looked
      // through and the files asked for on the way only led to it.
      const VerdictBasis fetched =
          dcdWatch.calls().without("getMounts").without("exists").without("close");
      CallJudgement::report(results, "OE0467",
                            CallJudgement::Verdict::Passed.restsOn(identified).restsOn(fetched),
                            CLogMsg::SECONDARY_REQUIREMENT);
    } else if (located == 0) {
      results << CLogMsg::WRN << "The DeviceManager's identifier " << id << " is not the id of "
              << path << ", the DCD its deviceConfigurationProfile names: one of the two answers "
              << "is wrong; the DCD is taken from the profile.\n";
    } else if (located == Codes::kDcdNotFound) {
      results << CLogMsg::WRN << "No verdict on the DeviceManager's identifier " << id
              << ": no DCD its deviceConfigurationProfile names has that id.\n";
    }
    return located;
  });
}

uint32_t DeviceManagerInterface::locateDcd(const std::string& dcdId, std::string& path,
                                           std::string& mountPoint, CResultsString& results,
                                           bool* idMatched) {
  return deviceManager_.call(results).run([&]() -> uint32_t {
    std::string profile;
    const CommunicationWatch watch;
    const uint32_t read = deviceConfigurationProfile(profile, results);
    // Reported for a successful read as well as for a failed one, so it has to stand before the
    // early return.
    CallJudgement::report(results, "OE0470", CallJudgement::returnVerdict(read, watch, results),
                          CLogMsg::SECONDARY_REQUIREMENT);
    if (read != 0) return read;
    return locateNamedDcd(profile, dcdId, path, mountPoint, results, idMatched);
  });
}

uint32_t DeviceManagerInterface::locateNamedDcd(const std::string& profile,
                                                const std::string& dcdId, std::string& path,
                                                std::string& mountPoint, CResultsString& results,
                                                bool* idMatched) {
  return deviceManager_.call(results).run([&]() -> uint32_t {
    XMLUtilsInterface xml;
    std::string fileName;
    if (xml.getDCDFileNameFromProfileAttribute(profile, fileName, results) != 0) {
      results << CLogMsg::ERR
              << "Extracting DCD file name from the CF::DeviceManagers deviceConfigurationProfile "
                 "returned an error.\n";
      return Codes::kXmlUtilityFailed;
    }
    if (fileName.empty() || fileName[0] != '/') fileName.insert(0, "/");
    const std::string domainName = OrbContext();
    const std::string domainMounts = "/" + domainName + "/";
    FileManagerInterface fileManager;
    CF::FileManager::MountSequence_var mounts;
    uint32_t code = fileManager.initializeInterface(results);
    // Started after the file manager has been initialized, so that a getMounts verdict rests on
    // getMounts. A failed initialization skips the block below and is returned with its own code.
    const CommunicationWatch listed;
    if (code == 0) {
      code = fileManager.getMounts(mounts.out(), results);
      CallJudgement::failRefusedStep(results, "OE0580", code, listed);
    }
    if (code != 0) {
      results << CLogMsg::ERR << "The domain's mounts (getMounts), below which the DCD is looked "
              << "for, could not be read.\n";
      return code;
    }
    // The table is only looked through for the DCD: an entry amiss fails it, none passes it.
    if (FileManagerInterface::tableAmiss(mounts.in(), results))
      CallJudgement::report(results, "OE0580", CallJudgement::Verdict::Failed.restsOn(listed),
                            CLogMsg::SECONDARY_REQUIREMENT);
    // This decides how candidates are formed. A file such as /Radio/Node1/nodes/DM.dcd.xml is
    // already complete and is used as it stands; /nodes/DM.dcd.xml is tried below each mount of
    // the domain, so /Radio/Node1 and /Radio/Node2 give two candidates.
    const bool named = holdsDomainMountPoint(fileName, domainName);
    if (named)
      results << CLogMsg::WRN << "DeviceManager's profile contains the DomainName mountpoint.\n";
    // Every mount of the domain that holds the file the profile names; the one whose DCD has the
    // id wanted is the manager's. When none has it, a file held below one mount only is the
    // manager's still: its id is then for the caller to judge.
    std::vector<std::pair<std::string, std::string>> held;
    bool matched = false;
    // A candidate whose read the radio refused or left unanswered is nobody's DCD: its id is not
    // known, so a lone unread candidate is no more the manager's than none.
    uint32_t unread = 0;
    for (CORBA::ULong i = 0; i < mounts->length(); ++i) {
      const std::string point = FileManagerInterface::absoluteMountPoint(mounts[i].mountPoint.in());
      if (point.compare(0, domainMounts.size(), domainMounts) != 0) continue;
      // For a complete name, just the mounts that lead to the file count. The added slash is why
      // size() + 1 characters are compared: without it /Radio/Node1 would also claim a file below
      // /Radio/Node10.
      if (named && fileName.compare(0, point.size() + 1, point + "/") != 0) continue;
      const std::string candidate = named ? fileName : point + fileName;
      bool found = false;
      const CommunicationWatch asked;
      // This code is local to the loop and hides the outer one. A failed check does not end the
      // search, because a later mount may still hold the DCD with the wanted id; the failure is
      // remembered in unread.
      if (const uint32_t code = fileManager.exists(candidate, found, results)) {
        CallJudgement::warnPassedOver(results, "The DCD candidate " + candidate,
                                      "existence (exists)", code, asked);
        CallJudgement::failRefusedStep(results, "OE0538", code, asked);
        unread = code;
        continue;
      }
      if (!found) continue;
      std::string id;
      const CommunicationWatch reading;
      const uint32_t idRead = xml.getDeviceConfigurationId(candidate, id, results);
      if (idRead == 0 && id == dcdId) {
        // assign throws away the candidates gathered so far, so held has exactly one entry after a
        // match and passes the size check below, however many mounts hold a file of that name.
        held.assign(1, {point, candidate});
        matched = true;
        break;
      }
      // Tells two failures apart. When the communication failed, the id is unknown and the
      // candidate is set aside as unread. When the read failed for another reason, the file does
      // exist below this mount, so it stays in held and can still be taken if it is the only one.
      if (idRead != 0 && (reading.unanswered() || reading.raised() || reading.refusedOnReceipt())) {
        unread = idRead;
        continue;
      }
      held.emplace_back(point, candidate);
    }
    // A match outweighs unread candidates. Without one, a single unread candidate is enough to
    // stop: if Node1 holds a DCD with another id and Node2 could not be read, Node2's code is
    // returned and Node1's file is not taken. With several unread, the code of the last one is
    // returned.
    if (!matched && unread != 0) {
      results << CLogMsg::ERR << "No DCD is taken as " << fileName << ": a candidate the radio "
              << "did not let the station read may be the one with the id " << dcdId << ".\n";
      return unread;
    }
    // Without a match, none and several are treated alike: with two files of that name and neither
    // carrying the id, there is no ground for choosing one.
    if (held.size() != 1) {
      results << CLogMsg::ERR << "No DCD with the id " << dcdId << " was found as " << fileName
              << " below the domain's mount points " << domainMounts << "...: nothing to compare "
              << "with.\n";
      return Codes::kDcdNotFound;
    }
    // The results are written here, after the last failure return, so this method's own failures
    // leave path and mountPoint as they were.
    mountPoint = held[0].first;
    path = held[0].second;
    // The pointer may be null when the caller has no interest in the comparison. It is written on
    // success only, so callers have to set their flag beforehand, as locateOwnDcd does with false.
    if (idMatched) *idMatched = matched;
    results << CLogMsg::DBG << "The DeviceManager's DCD is " << path << ", below the mount point "
            << mountPoint << ".\n";
    printPath("dcd", path, results);
    return 0u;
  });
}

uint32_t DeviceManagerInterface::getSPDPathName(std::string& path, CResultsString& results) {
  // The parent lookup and the XML reader are passed as member pointers, so the SPD, PRF and SCD
  // lookups share one body. The cast states the signature wanted, which is needed to take the
  // address of an overloaded member.
  return getChildPathName(
      &DeviceManagerInterface::getDCDPathName,
      static_cast<FileNameReader>(&XMLUtilsInterface::getDeviceManagerSoftPkgName), "spd",
      "Extracting SPD file name from the CF::DeviceManagers DCD returned an error.\n", path,
      results);
}

uint32_t DeviceManagerInterface::getPRFPathName(std::string& path, CResultsString& results) {
  // The parent is the SPD lookup, which in turn runs the DCD lookup. One call therefore reads the
  // identifier, the profile and the mounts again; no path is kept between calls.
  return getChildPathName(
      &DeviceManagerInterface::getSPDPathName,
      static_cast<FileNameReader>(&XMLUtilsInterface::getSoftPkgPropertyfileLocalfile), "prf",
      "Extracting PRF file name from the CF::DeviceManagers SPD returned an error.\n", path,
      results);
}

uint32_t DeviceManagerInterface::getSCDPathName(std::string& path, CResultsString& results) {
  return getChildPathName(
      &DeviceManagerInterface::getSPDPathName,
      static_cast<FileNameReader>(&XMLUtilsInterface::getSoftPkgDescriptorLocalfile), "scd",
      "Extracting SCD file name from the CF::DeviceManagers SPD returned an error.\n", path,
      results);
}

// The file a parent profile names, beside the parent.
uint32_t DeviceManagerInterface::getChildPathName(PathLookup parent, FileNameReader read,
                                                  const char* kind, const char* failure,
                                                  std::string& path, CResultsString& results) {
  return deviceManager_.call(results).run([&] {
    std::string parentPath;
    // The parent's code is returned unchanged, so getPRFPathName can answer kDcdNotFound from two
    // levels up. A failure of the XML reader below is different: whatever its code, it becomes
    // kXmlUtilityFailed.
    if (const uint32_t code = (this->*parent)(parentPath, results)) return code;
    XMLUtilsInterface xml;
    std::string fileName;
    if ((xml.*read)(parentPath, fileName, results) != 0) {
      results << CLogMsg::ERR << failure;
      return Codes::kXmlUtilityFailed;
    }
    if (const uint32_t code = ProfilePath::resolveChecked(parentPath, fileName, path, results))
      return code;
    printPath(kind, path, results);
    return 0u;
  });
}
