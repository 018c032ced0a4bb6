#pragma once
// The base of every test of the radio's Devices, LoadableDevices and ExecutableDevices: the
// device under test as the two leading parameters name it (its device manager and its
// identifier), wrapped as far as it narrows; the event consumer the adminState tests register on
// "IDM_Channel"; the station's file system a loadable device loads from; and the steps several
// tests share: the device's PRF and SCD paths, the value checks, the load type its PRF allows, a
// load that steps down through the load types, the judging of a StateChangeEvent, and the
// naming-service name the load-and-execute module binds itself under.
//
// A test calls findTestObjects first; every other step needs the device it found.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <omniORB4/Naming.hh>

#include "CBaseTest.h"
#include "CF.hh"
#include "CLogMsg.h"
#include "CResultsString.h"
#include "wrappers/DeviceInterface.h"
#include "wrappers/DeviceManagerInterface.h"
#include "wrappers/DomainManagerInterface.h"
#include "wrappers/ExecutableDeviceInterface.h"
#include "wrappers/LoadableDeviceInterface.h"
#include "StandardEvent.hh"
#include "Utils/CallJudgement.h"
#include "Utils/CommunicationWatch.h"
#include "Utils/PutBack.h"
#include "idl/StationServant.h"
#include "support/ListenedRegistration.h"

class KivoEvent_PushConsumer_i;
class Kivo_FileSystem_i;

class DeviceTestBase : public CBaseTest {
 public:
  // The verdicts of one judged StateChangeEvent: OE0390 and its five criteria.
  struct StateChangeVerdicts {
    CLogMsg::EReqStatus event = CLogMsg::UNTESTED;       // OE0390
    CLogMsg::EReqStatus producerId = CLogMsg::UNTESTED;  // OE0390-C087
    CLogMsg::EReqStatus sourceId = CLogMsg::UNTESTED;    // OE0390-C088
    CLogMsg::EReqStatus category = CLogMsg::UNTESTED;    // OE0390-C089
    CLogMsg::EReqStatus fromState = CLogMsg::UNTESTED;   // OE0390-C090
    CLogMsg::EReqStatus toState = CLogMsg::UNTESTED;     // OE0390-C091
  };

  DeviceTestBase();
  ~DeviceTestBase() override;

  // "Empty Param" looks through every device manager of the domain; an id beginning with "/" is
  // the path of the manager's DCD. On 0 the domain manager, device manager and device wrappers are
  // bound, and the loadable and executable ones as far as the device narrows. 0x40001, or the
  // lookup's code (0x4004A, 0x60006 ...).
  uint32_t findTestObjects(std::string deviceManagerId, std::string deviceId,
                           CResultsString& results);
  // Whether the device is one of the registered devices a search of findTestObjects read the
  // identifier of: told by the references, with no call.
  bool searchedIn(CF::Device_ptr candidate) const;
  // The absolute paths, in the domain, of the PRF and SCD the device's SPD names. 0x6002C / 0x6002D
  // when the SPD names none (written as a warning), 0x60003, 0x60008, 0x60009, or the read's code.
  uint32_t getPRFPathName(std::string& prfPath, CResultsString& results);
  uint32_t getSCDPathName(std::string& scdPath, CResultsString& results);

  uint32_t verifyUsageState(CF::Device::UsageType state, CResultsString& results);
  uint32_t verifyOperationalState(CF::Device::OperationalType state, CResultsString& results);
  uint32_t verifyLabel(const std::string& expected, const std::string& received,
                       CResultsString& results);

  // Lowers loadType to the smallest load type the PRF's allocation property propertyId lists.
  // 0x160014 for "Empty Param", 0x16000C when the PRF has no such property, 0x16000D when its
  // type is none of string, ulong, long, ushort, short.
  uint32_t getLoadType(std::string propertyId, CF::LoadableDevice::LoadType& loadType,
                       CResultsString& results);
  // The load types the PRF's allocation property propertyId lists, in its order; the codes of
  // getLoadType.
  uint32_t listedLoadTypes(const std::string& propertyId,
                           std::vector<CF::LoadableDevice::LoadType>& listed,
                           CResultsString& results);
  // Loads fileName from the station's file system, starting at loadType and stepping down on
  // InvalidLoadKind; loadType is left at the kind last tried. 0x16000E when every kind was
  // refused, 0x60029 without a file system, else the load's code.
  uint32_t loadWithSupportedLoadType(CF::LoadableDevice::LoadType& loadType,
                                     const std::string& fileName, CResultsString& results);
  // Waits until the device's StateChangeEvent from expectedFromState to expectedToState came, or
  // the consumer's delay passed, then judges that event, or the device's first when none has those
  // states; only the event judged is consumed. Other producers' events are passed over; one about
  // the device under another producerId fails OE0390-C087. FAILED verdicts are reported here,
  // PASSED ones only when primary is false; each rests on `cause`, the calls whose effect the event
  // announces. 0x60014, 0x60020, 0x60021 or 0x6001E.
  uint32_t waitForStateChangeEvent(bool primary, const std::string& deviceId,
                                   const VerdictBasis& cause, bool& shuttingDown,
                                   StateChangeVerdicts& verdicts, CResultsString& results);
  // Loads fileName from fileSystem, starting at loadKind and stepping up on InvalidLoadKind;
  // loadKind is left at the kind last tried. 0x16000E when even EXECUTABLE was refused, else the
  // load's code, with the exception's error number and message.
  uint32_t loadSteppingUp(CF::FileSystem_ptr fileSystem, const std::string& fileName,
                          CF::LoadableDevice::LoadType& loadKind, CF::ErrorNumberType& errorNumber,
                          std::string& message, CResultsString& results);
  // Binds the context "KIVO" at the naming root (one already bound is taken) and makes the name
  // KIVO/LaE_<host> the module binds under, unbinding one an earlier run left.
  uint32_t createLoadAndExecuteName(CosNaming::Name& name, CosNaming::NamingContext_var& context,
                                    CResultsString& results);

 protected:
  // ---- Steps several tests share ---------------------------------------------------------------

  // The two leading parameters, with the messages the test writes when one is missing (ERR, as
  // given, line end included); 0 or the getter's code. A missing device manager id is empty and
  // the reading goes on.
  uint32_t readDeviceIdentifiers(char* params, std::string& deviceManagerId, std::string& deviceId,
                                 const char* deviceManagerMissing, const char* deviceMissing,
                                 CResultsString& results);
  // The two identifiers with the messages most tests write, then the end of the parameters; 0,
  // the getter's code, or 0x1000B after unexpectedLine.
  uint32_t readDeviceParameters(char* params, std::string& deviceManagerId, std::string& deviceId,
                                const char* unexpectedLine, CResultsString& results);
  // The test's end of parameters: 0, or 0x1000B after `message` (at ERR unless atErrorLevel is
  // false).
  uint32_t checkNoMoreParameters(const char* message, CResultsString& results,
                                 bool atErrorLevel = true);
  // The code whose text a test writes after findTestObjects failed with `status`, the search
  // watched by `search`. A search every device answered that found none answering deviceId may
  // have passed over the very device: the one its DCD places under that id, found by its label,
  // is registered and answered another identifier. Then an ERR line names what it answered, and
  // 0x60047; a device its DCD places that its manager does not list gets a WRN line, and status.
  uint32_t whyNotFound(uint32_t status, const std::string& deviceId,
                       const CommunicationWatch& search, CResultsString& results);
  // findTestObjects with the failure the tests write: its code's text, "Test Objects were not
  // found." and 0x60007.
  uint32_t findDeviceOrAbort(const std::string& deviceManagerId, const std::string& deviceId,
                             CResultsString& results);
  // For a test whose steps need the device to serve its calls: a DISABLED device refuses them all
  // with InvalidState, so the test cannot go on (0x60045, no verdict). 0 when the device answers
  // ENABLED, or answers the read otherwise: an exception fails OE0395 (secondary) and says nothing
  // of the state, so a warning says the test goes on and its calls are judged as they come. The
  // read's code when it went unanswered.
  uint32_t requireEnabled(CResultsString& results);
  // findDeviceOrAbort, then requireEnabled.
  uint32_t findEnabledDeviceOrAbort(const std::string& deviceManagerId, const std::string& deviceId,
                                    CResultsString& results);
  // Sets the adminState and waits for it. Once the device has been asked to change, putBack holds
  // the state read before (restoreAdminState with `line` on every exit of the test), unless
  // `gone` points at true by then: a device released meanwhile has no state to put back. On
  // failure the "can not continue" line and 0x16000B; OE0387 secondary FAILED when the device
  // answered the set and still shows the state it was in.
  uint32_t changeAdminState(CF::Device::AdminType wanted, PutBack& putBack, const char* line,
                            CResultsString& results, const bool* gone = nullptr);
  // A primary FAILED on the calls of basis, sent the first time the run fails the requirement
  // only: a test that checks a requirement more than once gives it one verdict.
  void reportFailedOnce(const char* requirement, const VerdictBasis& basis,
                        CResultsString& results);
  // Sets the adminState back to `saved` from `left`, the state the test set, with the tests'
  // lines; OE0387 secondary on the answer, FAILED when the device answered the set and still shows
  // `left`. Left unanswered, or refused before it ran, a warning
  // names `left` as the state the device may stay in, and adminStateUnsettled() holds from then on.
  uint32_t restoreAdminState(CF::Device::AdminType saved, CF::Device::AdminType left,
                             const char* line, CResultsString& results);
  // A put-back of the adminState went unanswered or was refused before it ran: the device may
  // still be in the state the test set, and an InvalidState it answers later may be its due.
  bool adminStateUnsettled() const { return adminStateUnsettled_; }
  // After the set of a put-back of the adminState to `saved` (its code, watched by setWatch): a set
  // refused before it ran, or left unanswered, is made once more; then the device is looked at
  // until it shows `saved`, for a short while. A device found in another state, or that does not
  // say, is named in a warning with the state it showed. Whether it shows `saved`.
  bool confirmAdminStatePutBack(CF::Device::AdminType saved, uint32_t setStatus,
                                const CommunicationWatch& setWatch, CResultsString& results);

  // A state attribute's test: find the device, read the attribute, check its value. A device not
  // found or a read that failed gives readFailed (the first after the lookup's own code and
  // 0x60007's text); the requirement fails when the device answered the read with an exception,
  // and with `incorrect` when it answered a value outside the attribute's type.
  struct StateAttribute {
    const char* name;  // "operationalState", "usageState"
    const char* requirement;
    uint32_t readFailed;
    uint32_t incorrect;
    std::function<uint32_t(CResultsString&)> read;    // into the test's own variable
    std::function<uint32_t(CResultsString&)> verify;  // the value read
  };
  uint32_t checkStateAttribute(const std::string& deviceManagerId, const std::string& deviceId,
                               const StateAttribute& attribute, CResultsString& results);

  // A PropertySet check of the support layer run on the device: find it, write the lines, read
  // the PRF path when the check needs it (an SPD without one only warns: 0 and no check), run the
  // check. The configure tests write the status text of a failure themselves.
  struct PropertySetCheck {
    bool configureTest;
    std::vector<const char*> lines;  // INF, before the PRF path is read
    const char* lastLine;            // INF, before the check
    bool needsPrf;
    std::function<uint32_t(const std::string& prfPath, CResultsString&)> check;
  };
  uint32_t runPropertySetCheck(const std::string& deviceManagerId, const std::string& deviceId,
                               const PropertySetCheck& check, CResultsString& results);

  // A call that must raise the exception coded `expected`, judged by CallJudgement: the verdict
  // is reported on `requirement` (primary), and the test's code is 0 when the exception came,
  // checkExpectedStatus's code when the radio answered otherwise, the call's own code when it did
  // not answer (or sent what our ORB refused).
  struct Refusal {
    CallJudgement::Verdict verdict = CallJudgement::Verdict::None;
    uint32_t status = 0;
    bool raised() const { return verdict == CallJudgement::Verdict::Passed; }
    bool answeredOtherwise() const { return verdict == CallJudgement::Verdict::Failed; }
  };
  Refusal judgeRefusal(uint32_t expected, uint32_t received, const CommunicationWatch& watch,
                       const char* requirement, CResultsString& results);

  // The consumer the state change events are read from, activated on first use: connected
  // through IDM_Channel itself once the registration step registered another (ListenedRegistration).
  KivoEvent_PushConsumer_i& idmConsumer();
  // Unregisters an earlier run's connection, waits the delay, registers; once more on failure;
  // then connects idmConsumer() through the channel. 0, 0x60015, or the connection's code.
  uint32_t registerWithIdmChannel(uint32_t delaySeconds, CResultsString& results);
  void unregisterFromIdmChannel(CResultsString& results);

  // A file system over KIVO_FS_DIRECTORY, kept in loadFileSystem; nil when none can be made.
  CF::FileSystem_ptr makeLoadFileSystem(CResultsString& results);
  // Unbinds KIVO/<second> and then KIVO itself, destroying the context; nothing is reported.
  // Nothing is done when the context was never made.
  void removeLoadAndExecuteName(const CosNaming::Name& name, CosNaming::NamingContext_var& context,
                                CResultsString& results);

  // ---- The executable device's module -----------------------------------------------------------

  // Unsigned long properties in the order given: execute options and parameters.
  static CF::Properties ulongProperties(
      std::initializer_list<std::pair<const char*, CORBA::ULong>> properties);
  // "PRIORITY" 70, "STACK_SIZE" 250000: what the module runs with.
  static CF::Properties moduleOptions();
  // The load path of a file of the module's directory.
  static std::string modulePath(const std::string& fileName);
  // Unloads fileName until the device refuses, each call judging OE0434 (secondary): a file
  // loaded before the test is gone after it. A device that never refuses is given up on after a
  // few calls: 0x160012; one that leaves an unload unanswered ends it with the call's code; one
  // that refuses with another exception than InvalidFileName is warned of, and the test goes on.
  uint32_t unloadUntilRefused(const std::string& fileName, CResultsString& results);
  // The tests' load of the module: loadWithSupportedLoadType from EXECUTABLE down, OE0426
  // (secondary) on its outcome.
  uint32_t loadModule(CF::LoadableDevice::LoadType& loadType, const std::string& loadPath,
                      CResultsString& results);
  // The four leading parameters of the tests on a loaded module: the two identifiers, the load-type
  // property id and the module's file name; 0, the last getter's code, or 0x1000B.
  uint32_t readModuleParameters(char* params, std::string& deviceManagerId, std::string& deviceId,
                                std::string& loadTypeId, std::string& fileName,
                                CResultsString& results);
  // The verdict on the PRF's load types, from getLoadType's code: FAILED when the profile was
  // read and does not give them, no verdict when the device left a call of the reading unanswered,
  // the radio refused a call on the way to the PRF (that call's own requirement judges it), or the
  // DCD's placement of the device's SPD was left unread (placementRead). A close refused or left
  // unanswered after a file was read changes nothing of what was read.
  CallJudgement::Verdict loadTypeVerdict(uint32_t status, const CommunicationWatch& watch,
                                         CResultsString& results) const;
  // The DCD's placement of the device's SPD, read on the way to its PRF: read (or not placed), or
  // left unread by the radio's refusal or silence, the softwareProfile's SPD then taken as it is.
  enum class PlacementRead { Read, Refused, Unanswered };
  PlacementRead placementRead() const { return placementRead_; }
  // getLoadType judged as OE0427 (secondary); none given is only warned about. 0 or its code.
  uint32_t determineLoadType(const std::string& loadTypeId, CF::LoadableDevice::LoadType& loadType,
                             CResultsString& results);
  // Unloads the module the test loaded: 0, or 0x160012 when the device refused. A refusal with
  // InvalidFileName of a file whose load the device took fails OE0434 (secondary) on the load and
  // the unload; a taken unload is followed by confirmUnloaded.
  uint32_t finalUnload(const std::string& fileName, CResultsString& results);
  // The load the device took of the file the test then executes and unloads (noted by loadModule).
  void noteLoaded(const CommunicationWatch& watch) { loadedBy_ = watch.calls(); }
  const VerdictBasis& loadedBy() const { return loadedBy_; }
  // An execute of the file the test loaded, refused with InvalidFileName: the device took the load
  // yet holds no such file, and which of the two is wrong cannot be told. A FAILED verdict then
  // rests on the load too, with a line; any other verdict is returned as it is.
  CallJudgement::Verdict withLoadWhenFileDenied(const CallJudgement::Verdict& verdict,
                                                uint32_t executed, CResultsString& results) const;
  // After the unload of the file the test loaded once, one more unload must be refused with
  // InvalidFileName: taken, the device held the file more than once (a load carried out twice,
  // an unload not carried out), and OE0434 (secondary) fails on the load and both unloads.
  void confirmUnloaded(const std::string& fileName, const VerdictBasis& unloadedBy,
                       CResultsString& results);
  // Terminates a process a call that should have been refused started; its outcome is ignored.
  void terminateStarted(CF::ExecutableDevice::ProcessID_Type processId, const char* line,
                        CResultsString& results);

  DomainManagerInterface domainManager;
  DeviceManagerInterface deviceManager;
  DeviceInterface device;
  LoadableDeviceInterface loadableDevice;
  ExecutableDeviceInterface executableDevice;
  station::Active<Kivo_FileSystem_i> loadFileSystem;
  StandardEvent::StateChangeType expectedFromState = StandardEvent::LOCKED;
  StandardEvent::StateChangeType expectedToState = StandardEvent::LOCKED;

  static constexpr const char* kIdmRegistrationId = "TestIDMPushConsumer";
  static constexpr const char* kIdmChannel = "IDM_Channel";
  static constexpr const char* kInvalidPropertyId = "KIVO_INVALID_PROPERTY";
  static constexpr const char* kLoadAndExecuteDirectory = "/target2_2_2/KivoLoadAndExecute";

 private:
  // The SPD's path in the domain: the device manager's mount point and the softwareProfile's file,
  // when it is the SPD the DCD places for the device; the one placed otherwise, with an ERR line
  // and OE0401 (secondary) FAILED on the read and the DCD's.
  uint32_t getSoftwareProfileSpdPath(std::string& spdPath, CResultsString& results);
  // The path in the domain of the SPD the DCD at dcdPath places for the device the operator named;
  // "" when it places none. 0, or the code of the DCD's read that failed.
  uint32_t placedSpd(const std::string& dcdPath, const std::string& mountPoint,
                     std::string& placed, CResultsString& results);
  static bool sameFile(const std::string& one, const std::string& other);

  bool deviceFound_ = false;
  // The identifier the operator named the device by.
  std::string deviceId_;
  // The registered devices findTestObjects read the identifiers of, in the manager the operator
  // named or in every manager of the domain.
  CF::DeviceSequence searched_;
  std::set<std::string> failedReported_;
  bool adminStateUnsettled_ = false;
  station::Active<KivoEvent_PushConsumer_i> idmConsumer_;
  bool idmRegistered_ = false;
  ListenedRegistration idmListened_{kIdmChannel};
  // Whether the last look for the load types found the PRF's path.
  bool prfReached_ = false;
  // How the radio met the last read of the DCD's placement of the device's SPD.
  PlacementRead placementRead_ = PlacementRead::Read;
  // The load noteLoaded kept; empty before one.
  VerdictBasis loadedBy_;
};
