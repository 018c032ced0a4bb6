#pragma once
// The whole simulated radio in one process: its naming service, log, file
// systems with their FileManager, event channels (held by omniEvents), the
// DomainManager with its applications, and the device managers with their
// devices, wired together and bound where the domain's clients look.
#include <memory>
#include <string>
#include <vector>

#include <omniORB4/CORBA.h>

#include "CF.hh"
#include "ServantLifetime.h"

namespace simradio {

class BusyProducer;
class DeviceManagerNode;
class DomainEventChannels;
class DomainManager_i;
class EventChannelRegistrations;
class EventPublisher;
class FileManager_i;
class FileSystem_i;
class FileTree;
class LogRecordStore;
class LogService;
class NamingService;
class OtherEventProducer;
class OtherFileClient;
class PseudoDeviceManagerNode;

class Radio {
 public:
  struct Options {
    std::string stateDirectory;  // file-system sandboxes live under it
    std::string domain = "SimRadio";
    std::string eventsAddress;  // omniEvents' factory; empty: a radio without event channels
    std::string dataDirectory;  // the domain profile copied onto the radio's file system
    std::string dtdDirectory;   // the profile DTDs, likewise
    std::string
        devicesDirectory;  // one folder of profiles per device manager; empty: no device managers
    std::string programDirectory;  // the project's programs that ExecutableDevices run
    // The radio's own waveforms, a folder each, copied under /waveforms with the DTDs beside them.
    std::string waveformDirectory;
    std::vector<std::string> faults;
    // False: a radio without a log service, as SCA allows. Its producers' records go nowhere and
    // no log is bound or registered.
    bool withLog = true;
    // A working radio, as compliant as a quiet one: its Antenna writes a log record about every
    // half second (BusyProducer), its ResourceWaveform's SAD sets a component's property to a
    // value other than its PRF's (the SAD of the waveform's busy/ folder takes the place of the
    // waveform's own), its FPGA starts LOCKED, and its log writes a record of its own each time a
    // client sets one of its settings.
    bool busy = false;
    // Compliant variations on from the start (common/Variations.h).
    std::vector<std::string> variations;
    // The variations' periods (the other producers' records and events, the other file client's
    // steps) at this fraction of theirs, for a station whose waits run at that fraction of the
    // operator's: a test then meets as much foreign traffic as it does at an operator's pace.
    double variationScale = 1;
  };

  static constexpr const char* kLogName = "Log";
  static constexpr const char* kProfileDirectory = "/domain";
  static constexpr const char* kDtdDirectory = "/dtd";
  static constexpr const char* kWaveformDirectory = "/waveforms";
  // The first mount is not the root: clients that look at the mounts in order
  // must meet a mount point they can strip from a path.
  static constexpr const char* kDataMount = "/data";
  // What a waveform folder holds in place of its own files on a busy radio.
  static constexpr const char* kBusyFolder = "busy";
  // What a waveform folder holds in place of its own files under the variation sadOverrides.
  static constexpr const char* kVariedFolder = "varied";

  Radio(CORBA::ORB_ptr orb, const Options& options);
  ~Radio();
  Radio(const Radio&) = delete;
  Radio& operator=(const Radio&) = delete;

  CosNaming::NamingContext_ptr namingRoot() const;
  CF::DomainManager_ptr domainManager() const;
  const std::string& domainManagerName() const { return name_; }

  // Back to the start state: nothing registered or connected, empty log,
  // fresh file systems holding the profile, naming as at start, the faults
  // chosen at start.
  void reset();
  // What a real radio does when it restarts: the installed application
  // factories stay; running applications, registered device managers and
  // their devices go, and the radio's own device managers start and register
  // again. Files, mounts, log, naming and faults stay as they are.
  void restart();
  // Unless one runs already, installs the ResourceWaveform from the radio's own file system
  // (unless its factory is there) and creates it: what an operator does with a radio's own means,
  // so the DomainManager does not count these calls. Throws what installation or creation raised.
  void createResourceWaveform();
  // What clients have made the radio hold, one "kind=name" each (the DomainManager's, then
  // mounts, event-channel registrations, channels, the log's settings other than at start, the
  // files and directories of its own file systems other than at start, what its devices hold and
  // the naming service's root bindings), sorted.
  std::vector<std::string> holdings();
  // Switches a variation that can change at run time; throws std::invalid_argument for one that
  // acts at start or is unknown.
  void vary(const std::string& name, bool on);
  // The process ends when the DomainManager's call after the next `calls` arrives.
  void dieAfter(unsigned long calls);
  unsigned long domainManagerCalls() const;

 private:
  // Fills the file systems with what the radio starts with, and takes that as their start.
  void prepareFileSystems();
  // The log's administrative state, full action and maximum size where they are not as at start.
  std::vector<std::string> logHoldings() const;
  void bindNames();
  // The bindings faults add: what a Core Framework binds against the naming rules.
  void bindFaultyNames(CosNaming::NamingContext_ptr root);
  void unmountForeign();
  // The names bound at the naming service's root, "id" or "id.kind" each.
  std::vector<std::string> rootBindings();
  void attachApplications();
  void startDeviceManagers();
  void stopDeviceManagers();
  // Under aggregateHoldsFpga: the Chassis takes BasicDevMgr's FPGA in beside its GPP.
  void aggregateFpgaInChassis();
  // Starts and stops the other producers and clients as the variations in force say.
  void applyVariations();
  void stopVariations();

  CORBA::ORB_var orb_;
  PortableServer::POA_var poa_;
  Options options_;
  std::string name_;
  std::unique_ptr<NamingService> naming_;
  std::unique_ptr<LogService> log_;  // null without a log service
  std::shared_ptr<LogRecordStore> logStore_;
  sca::ActiveServant<FileSystem_i> dataFs_;
  sca::ActiveServant<FileSystem_i> rootFs_;
  sca::ActiveServant<FileManager_i> fileManager_;
  std::unique_ptr<FileTree> dataFiles_;
  std::unique_ptr<FileTree> rootFiles_;
  CF::FileManager_var fileManagerRef_;
  std::unique_ptr<DomainEventChannels> channels_;
  std::shared_ptr<EventPublisher> outgoing_;
  std::shared_ptr<EventPublisher> incoming_;
  std::unique_ptr<EventChannelRegistrations> registrations_;
  sca::ActiveServant<DomainManager_i> domainManager_;
  CF::DomainManager_var domainManagerRef_;
  std::vector<std::unique_ptr<DeviceManagerNode>> nodes_;
  std::unique_ptr<PseudoDeviceManagerNode> pseudoNode_;
  std::unique_ptr<BusyProducer> busyProducer_;  // on a busy radio with a log
  // Under the variations otherLogProducer, otherEventProducers and otherFileClient.
  std::unique_ptr<BusyProducer> otherLogProducer_;
  std::unique_ptr<OtherEventProducer> otherEvents_;
  std::unique_ptr<OtherFileClient> otherFileClient_;
};

}  // namespace simradio
