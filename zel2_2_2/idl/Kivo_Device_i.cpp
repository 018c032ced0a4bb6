/*
 * Answers a radio's calls on a simulated device and, for loaded component programs, does the real
 * work. load() checks the state, then fetch() copies the source into the load directory and
 * loadedFiles_ counts its users; execute() looks the copy up by the same name, starts it and
 * records the process id that terminate() later needs. One mutex guards the states, the release
 * count and the connection, file and process maps. It is dropped around file system calls,
 * copying, process start and waits, so a slow call does not block the others. query() gives the
 * tests a view of this state through three property ids.
 */
#include "Kivo_Device_i.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#include "ComponentProcess.h"
#include "ShippedPrograms.h"
#include "Utils/CommunicationWatch.h"
#include "WaitScale.h"
#include "XMLUtils/ProfilePath.h"
#include "XMLUtils/XMLUtilsInterface.h"

namespace {

// Takes the place of an empty label, so label() does not answer with an empty string.
const char* const kDefaultLabel = "UNLABELED_TEST_DEVICE";
// The identifier whose reading raises, to test how a radio takes that.
const char* const kRaisingIdentifier = "DCE:12345678-2100-1000-8000-00A0C9E780D8:1";
// The one port name getPort() knows; other names get a nil reference.
const char* const kConsumerPort = "KIVO_DEVICE_CONSUMER";
// Property ids that query() answers. The counter needs no input, while the two below expect the
// caller to put the process id or file name to look up in the property's value.
const char* const kReleaseCounter = "KIVO_DEVICE_RELEASE_OBJECT_COUNTER";
const char* const kProcessExists = "KIVO_TEST_DEVICE_PROCESS_EXISTS";
const char* const kFileLoaded = "KIVO_TEST_DEVICE_FILE_LOADED";

// Gives the name of a state for the log. The default branch keeps a value outside the enumeration
// printable; adminName() and operationalName() do the same.
const char* usageName(CF::Device::UsageType state) {
  switch (state) {
    case CF::Device::IDLE:
      return "IDLE";
    case CF::Device::ACTIVE:
      return "ACTIVE";
    case CF::Device::BUSY:
      return "BUSY";
    default:
      return "INVALID";
  }
}

const char* adminName(CF::Device::AdminType state) {
  switch (state) {
    case CF::Device::LOCKED:
      return "LOCKED";
    case CF::Device::SHUTTING_DOWN:
      return "SHUTTING_DOWN";
    case CF::Device::UNLOCKED:
      return "UNLOCKED";
    default:
      return "INVALID";
  }
}

const char* operationalName(CF::Device::OperationalType state) {
  switch (state) {
    case CF::Device::ENABLED:
      return "ENABLED";
    case CF::Device::DISABLED:
      return "DISABLED";
    default:
      return "INVALID";
  }
}

void logLine(CLogMsg::ELevel level, const std::string& text) {
  CResultsString results;
  results << level << text << "\n";
}

// Builds the exception and leaves the throw to the caller, so that cleanup can be run first, as
// the failed lambda in fetch() does.
CF::LoadableDevice::LoadFail loadFail(const char* message) {
  return CF::LoadableDevice::LoadFail(CF::CF_EINVAL, message);
}

const char* const kNotLoaded = "The specified file was not loaded on this device.";

// Closes the descriptor when its scope ends, so execute() need not close it on each throw or
// return. A negative fd, from an open that failed, is left alone.
struct FdCloser {
  int fd;
  ~FdCloser() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

// With constructed_ false the destructor returns at once, and eventConsumerReference_ stays nil,
// which getPort() and getEvents() test for.
Kivo_Device_i::Kivo_Device_i() : constructed_(false) {}

// Sets the device up in an order that matters: the manager's file system is taken first because
// checkProfileProperties() reads through it, and the load directory is made before that check, so
// a refused profile has to undo it.
Kivo_Device_i::Kivo_Device_i(const std::string& label, const std::string& profileFile,
                             const std::string& identifier, CF::DeviceManager_ptr deviceManager)
    : constructed_(true),
      label_(label.empty() ? kDefaultLabel : label),
      identifier_(identifier),
      identifierRaises_(identifier == kRaisingIdentifier),
      deviceManager_(CF::DeviceManager::_duplicate(deviceManager)) {
  CResultsString results;
  // With a nil manager profileFileSystem_ stays nil too, and the profile check is then skipped.
  if (!CORBA::is_nil(deviceManager_)) profileFileSystem_ = deviceManager_->fileSys();
  softwareProfile_ = "<profile filename =\"" + profileFile + "\" type=\"SPD\"/>";
  results << CLogMsg::INF << "KivoDevice:  Creating Device with label:  " << label
          << " profile:  " << profileFile << " and identifier of " << identifier << ".\n";
  eventConsumer_ = station::activate(new KivoEvent_PushConsumer_i());
  eventConsumerReference_ = eventConsumer_.reference<KivoEvent::PushConsumer>();
  try {
    loadDirectory_ = DeviceLoadDirectory(label, results);
  } catch (const DeviceLoadDirectory::CreateError& e) {
    // Turns the directory's own error type into the exception that callers of this constructor are
    // told to expect, keeping its message.
    throw Kivo::KivoDeviceCreateException(e.message.c_str());
  }
  try {
    checkProfileProperties(profileFile);
  } catch (...) {
    // C++ does not run the destructor of an object whose constructor throws, so the directory is
    // removed here before the exception goes on.
    loadDirectory_.remove(results);
    throw;
  }
}

// Follows the SPD to its property file and looks for two simple elements by name. A profile with
// os_name but no processor_name passes the first test below and raises at the second; with
// neither, only the OS name is reported.
void Kivo_Device_i::checkProfileProperties(const std::string& profileFile) {
  // Only a device whose manager serves its profile is checked; a read that fails is no error.
  const std::string::size_type slash = profileFile.rfind('/');
  // A profile path without a slash is not checked either.
  if (CORBA::is_nil(profileFileSystem_) || slash == std::string::npos) return;
  CResultsString results;
  XMLUtilsInterface xml;
  std::string prf;
  if (xml.getSoftPkgPropertyfileLocalfile(profileFile, prf, profileFileSystem_.in(), results) != 0)
    return;
  std::vector<SimpleElement> simples;
  std::string prfPath;
  if (!ProfilePath::resolve(profileFile, prf, prfPath) ||
      xml.getSimpleElements(prfPath, simples, profileFileSystem_.in(), results) != 0)
    return;
  bool os = false, processor = false;
  // Each flag stays true once set, so the order of the elements and repeated names do not matter.
  for (const SimpleElement& simple : simples) {
    os = os || simple.name == "os_name";
    processor = processor || simple.name == "processor_name";
  }
  if (!os)
    throw Kivo::KivoDeviceCreateException(
        "Could not find the Device's OS name in the device's prf file.");
  if (!processor)
    throw Kivo::KivoDeviceCreateException(
        "Could not find the Device's processor name in the device's prf file.");
}

Kivo_Device_i::~Kivo_Device_i() {
  // A device from the default constructor started and loaded nothing, so it has nothing to undo
  // and writes no log line.
  if (!constructed_) return;
  CResultsString results;
  results << CLogMsg::DBG << "KivoDevice: Entering destructor\n";
  eventConsumer_.deactivate();
  // What the device started ends with it; what it loaded goes with its directory.
  for (auto& [id, process] : processes_)
    if (!process.ended) ComponentProcess::terminate(process.pid);
  for (const auto& [name, file] : loadedFiles_) ::unlink(file.localPath.c_str());
  loadDirectory_.remove(results);
}

// Takes effect on later calls: once DISABLED, allocateCapacity() answers false, and load(),
// execute(), unload() and terminate() raise InvalidState. A call already past its state check
// carries on.
void Kivo_Device_i::setOperationalState(CF::Device::OperationalType state) {
  std::lock_guard<std::mutex> lock(mutex_);
  operationalState_ = state;
}

char* Kivo_Device_i::identifier() {
  if (identifierRaises_) throw CF::InvalidObjectReference("");
  logLine(CLogMsg::DBG, "KivoDevice:  return identifier " + identifier_);
  // The CORBA mapping makes the caller owner of a returned string, so it gets a copy rather than a
  // pointer into the member. label() and softwareProfile() do the same.
  return CORBA::string_dup(identifier_.c_str());
}

char* Kivo_Device_i::label() {
  logLine(CLogMsg::DBG, "KivoDevice:  return label " + label_);
  return CORBA::string_dup(label_.c_str());
}

char* Kivo_Device_i::softwareProfile() {
  logLine(CLogMsg::DBG, "KivoDevice:  return softwareProfile " + softwareProfile_);
  return CORBA::string_dup(softwareProfile_.c_str());
}

CF::Device::UsageType Kivo_Device_i::usageState() {
  logLine(CLogMsg::DBG,
          std::string("KivoDevice:  return usageState ") + usageName(CF::Device::IDLE));
  // Usage is not tracked: the answer is IDLE even while processes run or files are loaded.
  return CF::Device::IDLE;
}

CF::Device::AdminType Kivo_Device_i::adminState() {
  CF::Device::AdminType state;
  {
    // The state is copied under the lock and logged after it is released, so writing the log does
    // not hold up other calls. operationalState() works the same way.
    std::lock_guard<std::mutex> lock(mutex_);
    state = adminState_;
  }
  logLine(CLogMsg::DBG, std::string("KivoDevice:  return adminState ") + adminName(state));
  return state;
}

// Accepts whichever state is asked for, with no check of the transition, and does not touch
// running processes or loaded files.
void Kivo_Device_i::adminState(CF::Device::AdminType state) {
  logLine(CLogMsg::DBG,
          std::string("KivoDevice:  setting adminState to the requested ") + adminName(state));
  std::lock_guard<std::mutex> lock(mutex_);
  adminState_ = state;
}

CF::Device::OperationalType Kivo_Device_i::operationalState() {
  CF::Device::OperationalType state;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    state = operationalState_;
  }
  logLine(CLogMsg::DBG,
          std::string("KivoDevice:  return operationalState ") + operationalName(state));
  return state;
}

CF::AggregateDevice_ptr Kivo_Device_i::compositeDevice() {
  logLine(CLogMsg::DBG, "KivoDevice:  return compositeDevice as a _nil ");
  return CF::AggregateDevice::_nil();
}

// Grants the request exactly when the device is ENABLED; the administrative state plays no part.
// The capacities are only logged and nothing is reserved, which is why deallocateCapacity() has
// nothing to give back.
CORBA::Boolean Kivo_Device_i::allocateCapacity(const CF::Properties& capacities) {
  // Counted before anything can refuse the call, so refused attempts show up in deploymentCalls()
  // as well. load() and execute() count at the same point.
  ++deploymentCalls_;
  {
    CResultsString results;
    results << CLogMsg::DBG << "KivoDevice: allocateCapacity\n";
    for (CORBA::ULong i = 0; i < capacities.length(); ++i)
      results << "KivoDevice:  ID:  " << capacities[i].id.in() << " Value:  " << capacities[i].value
              << ".\n";
  }
  std::lock_guard<std::mutex> lock(mutex_);
  return operationalState_ == CF::Device::ENABLED;
}

void Kivo_Device_i::deallocateCapacity(const CF::Properties&) {}

void Kivo_Device_i::initialize() { logLine(CLogMsg::DBG, "KivoDevice:  initialize "); }

// Only counts the call. The device keeps its files and processes and goes on answering; the tests
// read the count back with query().
void Kivo_Device_i::releaseObject() {
  logLine(CLogMsg::DBG, "KivoDevice:  releaseObject ");
  std::lock_guard<std::mutex> lock(mutex_);
  ++releaseObjectCount_;
}

void Kivo_Device_i::start() { logLine(CLogMsg::DBG, "KivoDevice:  start "); }
void Kivo_Device_i::stop() { logLine(CLogMsg::DBG, "KivoDevice:  stop "); }
void Kivo_Device_i::runTest(CORBA::ULong, CF::Properties&) {
  logLine(CLogMsg::DBG, "KivoDevice:  runTest ");
}

void Kivo_Device_i::configure(const CF::Properties& configProperties) {
  CResultsString results;
  results << CLogMsg::DBG;
  for (CORBA::ULong i = 0; i < configProperties.length(); ++i)
    results << "KivoDevice:  Config Property #" << i << "'s Id:  " << configProperties[i].id.in()
            << " Value:  " << configProperties[i].value << ".\n";
}

// Overwrites the values of the properties it knows in place. A property with another id, or whose
// value is not of the type expected for its id, goes back as it came.
void Kivo_Device_i::query(CF::Properties& configProperties) {
  // Takes the mutex itself, so it must run before the loop locks it: a std::mutex cannot be locked
  // twice by one thread.
  reapEnded();
  CResultsString results;
  results << CLogMsg::DBG;
  for (CORBA::ULong i = 0; i < configProperties.length(); ++i) {
    const std::string id = configProperties[i].id.in();
    results << "KivoDevice:  Query Property #" << i << "'s Id is " << id << ".\n";
    std::lock_guard<std::mutex> lock(mutex_);
    CORBA::ULong processId;
    const char* fileName;
    if (id == kReleaseCounter) {
      configProperties[i].value <<= static_cast<CORBA::ULong>(releaseObjectCount_);
    } else if (id == kProcessExists && (configProperties[i].value >>= processId)) {
      // Tells whether the id is still recorded, not whether the process still runs: one that ended
      // by itself counts as existing until terminate() removes its entry.
      configProperties[i].value <<= CORBA::Any::from_boolean(processes_.count(processId) > 0);
    } else if (id == kFileLoaded && (configProperties[i].value >>= fileName)) {
      // fileName points into the string held by this Any, so the lookup must finish before the
      // next line replaces that value.
      const bool loaded = loadedFiles_.count(fileName) > 0;
      configProperties[i].value <<= CORBA::Any::from_boolean(loaded);
    }
  }
}

// Hands out a duplicated reference because the caller releases what it receives; the device keeps
// its own.
CORBA::Object_ptr Kivo_Device_i::getPort(const char* name) {
  logLine(CLogMsg::DBG, std::string("KivoDevice:  getPort on name ") + name);
  if (std::strcmp(name, kConsumerPort) == 0 && !CORBA::is_nil(eventConsumerReference_))
    return KivoEvent::PushConsumer::_duplicate(eventConsumerReference_.in());
  return CORBA::Object::_nil();
}

void Kivo_Device_i::connectPort(CORBA::Object_ptr connection, const char* connectionId) {
  logLine(CLogMsg::DBG, std::string("KivoDevice:  connectPort on connectionId ") + connectionId);
  std::lock_guard<std::mutex> lock(mutex_);
  connections_.emplace(connectionId, CORBA::Object::_duplicate(connection));
}

void Kivo_Device_i::disconnectPort(const char* connectionId) {
  logLine(CLogMsg::INF, std::string("KivoDevice:  DisconnectPort called with connection Id ") +
                            connectionId + ".");
  // Declared before the lock so that it is destroyed after it: the reference is released once the
  // mutex is free.
  CORBA::Object_var gone;
  std::lock_guard<std::mutex> lock(mutex_);
  auto found = connections_.find(connectionId);
  // An unknown connection id is ignored without an exception.
  if (found == connections_.end()) return;
  gone = found->second._retn();
  connections_.erase(found);
}

KivoEvent::anySeq* Kivo_Device_i::getEvents() {
  // The caller owns the sequence returned, so even the empty answer is a new object rather than a
  // null pointer.
  if (CORBA::is_nil(eventConsumerReference_)) return new KivoEvent::anySeq();
  // Through the ORB, as a radio holding the port would ask.
  KivoEvent::PushConsumer_var consumer =
      KivoEvent::PushConsumer::_narrow(eventConsumerReference_.in());
  return consumer->getEvents();
}

// Asks the servant directly, unlike getEvents(), which goes through the reference.
KivoEvent::anySeq* Kivo_Device_i::eventsBeyond(std::size_t count) {
  if (!eventConsumer_) return new KivoEvent::anySeq();
  return eventConsumer_->eventsBeyond(count);
}

// ---- Load and execute ------------------------------------------------------------------------

void Kivo_Device_i::checkLoadState() {
  // Stricter than checkUnlockedState(): load() needs exactly UNLOCKED and ENABLED, so a device
  // that is SHUTTING_DOWN takes no new files.
  std::lock_guard<std::mutex> lock(mutex_);
  if (adminState_ != CF::Device::UNLOCKED)
    throw CF::Device::InvalidState("The Device is not in Administrative State UNLOCKED.");
  if (operationalState_ != CF::Device::ENABLED)
    throw CF::Device::InvalidState("The Device is not in Operational State ENABLED.");
}

// Refuses only LOCKED and DISABLED. A device that is SHUTTING_DOWN therefore still lets unload(),
// terminate() and execute() through, though load() refuses.
void Kivo_Device_i::checkUnlockedState() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (adminState_ == CF::Device::LOCKED)
    throw CF::Device::InvalidState("The Device is Administrative State LOCKED.");
  if (operationalState_ == CF::Device::DISABLED)
    throw CF::Device::InvalidState("The Device is Operational State DISABLED.");
}

// Keeps one local copy per file name and counts its loads. Two loads of the same name give one
// copy with refCount 2; the first unload() brings it to 1 and the second to 0, which deletes the
// copy. The name is compared as given, so two spellings of one path are two files.
void Kivo_Device_i::load(CF::FileSystem_ptr fs, const char* fileName,
                         CF::LoadableDevice::LoadType loadKind) {
  ++deploymentCalls_;
  const CommunicationWatch::Serving serving;
  checkLoadState();
  if (CORBA::is_nil(fs)) throw loadFail("FileSystem to load from was a CORBA::_nil() object.");
  if (loadKind != CF::LoadableDevice::EXECUTABLE) throw CF::LoadableDevice::InvalidLoadKind();
  const std::string name = fileName;
  logLine(CLogMsg::DBG, "KivoDevice:  load called with fileName " + name);
  // Without a slash rfind() gives npos, and npos + 1 wraps to 0, so the whole name is kept.
  // "/bin/app" gives "app", "app" gives "app", and "/bin/" gives an empty string, refused below.
  const std::string last = name.substr(name.rfind('/') + 1);
  // The copy is named after the last component: one that names no file is refused.
  if (last.empty() || last == "." || last == "..")
    throw CF::InvalidFileName(CF::CF_EINVAL, "The file name does not end in the name of a file.");
  {
    // Held only for the lookup. The calls on the radio's file system that follow may take long, so
    // they run unlocked, and the emplace at the end has to allow for another load of the same name
    // having finished first.
    std::lock_guard<std::mutex> lock(mutex_);
    if (!loadDirectory_.exists()) throw loadFail("The Device has no load directory.");
    auto found = loadedFiles_.find(name);
    if (found != loadedFiles_.end()) {
      logLine(CLogMsg::DBG,
              "KivoDevice:  fileName " + name + " already loaded.  Increment ref count.");
      ++found->second.refCount;
      return;
    }
  }
  bool exists = false;
  try {
    exists = fs->exists(fileName);
  } catch (const CORBA::Exception&) {
    // A file system that raises is treated like one without the file: the caller receives
    // InvalidFileName.
    CommunicationWatch::noteServantRaised();
    exists = false;
  }
  if (!exists)
    throw CF::InvalidFileName(CF::CF_EINVAL,
                              "The specified file did not exist within the specified FileSystem.");
  const std::string localPath = fetch(fs, name);
  std::lock_guard<std::mutex> lock(mutex_);
  auto [entry, added] = loadedFiles_.emplace(name, LoadedFile{localPath, 1});
  if (!added) {
    // Loaded meanwhile by another call: that copy serves both.
    ++entry->second.refCount;
    ::unlink(localPath.c_str());
  }
}

// Copies in blocks and returns the path of the finished local file. It does not touch
// loadedFiles_: load() records the copy only after this returns, so a partial file cannot be found
// by execute().
std::string Kivo_Device_i::fetch(CF::FileSystem_ptr fs, const std::string& fileName) {
  CF::File_var file;
  try {
    file = fs->open(fileName.c_str(), true);
  } catch (...) {
    CommunicationWatch::noteServantRaised();
    throw loadFail("Open of the source file failed.\n");
  }
  // The source is closed on every path; a failed close after a failure adds nothing.
  struct Closer {
    CF::File_var& file;
    bool closed = false;
    ~Closer() {
      if (closed || CORBA::is_nil(file)) return;
      try {
        file->close();
      } catch (const CORBA::Exception& e) {
        logLine(CLogMsg::DBG,
                std::string("KivoDevice:  closing the source after a failed load: ") + e._name());
      }
    }
  } closer{file};
  if (CORBA::is_nil(file)) throw loadFail("Open of the source file failed.\n");
  CORBA::ULong size;
  try {
    size = file->sizeOf();
  } catch (...) {
    CommunicationWatch::noteServantRaised();
    throw loadFail("SizeOf the source file failed.\n");
  }

  std::string localPath;
  int out;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    localPath = loadDirectory_.newFilePath(fileName.substr(fileName.rfind('/') + 1));
  }
  // O_EXCL makes the open fail if the name exists, so an existing file is not overwritten. Mode
  // 0700 lets the owner execute the copy, and O_CLOEXEC keeps this writable descriptor out of
  // programs started by another thread meanwhile.
  out = ::open(localPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0700);
  if (out < 0) {
    // Only picks the message: if the path cannot be examined the file could not be created,
    // otherwise something is already there.
    struct stat info;
    const std::string message =
        ::stat(localPath.c_str(), &info) != 0
            ? "Could not create the file on the local (Windows) platform."
            : "Unable to overwrite existing file.  Please delete " + localPath + " and try again.";
    logLine(CLogMsg::ERR, "KivoDevice:  load failed.  " + message);
    throw loadFail(message.c_str());
  }
  // Any shortfall (a short read, a failed write or close) leaves no copy that could pass for the
  // whole file.
  auto failed = [&](const char* message) {
    // The descriptor is already -1 when the failure was the close itself; closing the number again
    // could hit a file another thread has just opened.
    if (out >= 0) ::close(out);
    out = -1;
    ::unlink(localPath.c_str());
    return loadFail(message);
  };
  CORBA::ULong copied = 0;
  // Asks for at most 1 MiB at a time. A source of 2621440 bytes is read as 1048576, 1048576 and
  // 524288; one of size 0 skips the loop and leaves an empty copy.
  while (copied < size) {
    CF::OctetSequence_var data;
    try {
      file->read(data.out(), std::min<CORBA::ULong>(size - copied, 1u << 20));
    } catch (...) {
      CommunicationWatch::noteServantRaised();
      throw failed("Read from the source file failed.\n");
    }
    // An empty block before the announced size is reached means the source ended early. Without
    // this test the loop would never advance.
    if (data->length() == 0) throw failed("Read from the source file failed.\n");
    for (CORBA::ULong done = 0; done < data->length();) {
      // write() may take fewer bytes than offered, so the loop goes on from where it stopped. An
      // interrupted call wrote nothing and is simply repeated.
      const ssize_t put = ::write(out, data->get_buffer() + done, data->length() - done);
      if (put < 0 && errno == EINTR) continue;
      if (put <= 0) throw failed("Could not write the file on the local platform.");
      done += static_cast<CORBA::ULong>(put);
    }
    copied += data->length();
  }
  // A write error may be reported only at close, so the copy is not complete until this succeeds.
  if (::close(out) != 0) {
    out = -1;
    throw failed("Could not write the file on the local platform.");
  }
  out = -1;
  // Set before the call, so that Closer does not close the source a second time if this close
  // raises.
  closer.closed = true;
  try {
    file->close();
  } catch (...) {
    CommunicationWatch::noteServantRaised();
    ::unlink(localPath.c_str());
    // After a complete copy a failed close still fails the load, and the copy is removed first;
    // only a close that follows an earlier failure is merely logged.
    throw loadFail("Close of the source file failed.\n");
  }
  return localPath;
}

// Drops one use of the file and deletes the copy with the last one. A name that was not loaded, or
// was already fully unloaded, raises InvalidFileName.
void Kivo_Device_i::unload(const char* fileName) {
  checkUnlockedState();
  const std::string name = fileName;
  logLine(CLogMsg::DBG, "KivoDevice:  In unload, finding requested file:  " + name + ".");
  std::string localPath;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    auto found = loadedFiles_.find(name);
    if (found == loadedFiles_.end()) throw CF::InvalidFileName(CF::CF_EINVAL, kNotLoaded);
    if (--found->second.refCount > 0) return;
    // The path is saved because erasing the entry destroys it. With the entry gone before the
    // wait, execute() refuses the name from here on, although the copy is still on disk for a
    // moment.
    localPath = found->second.localPath;
    loadedFiles_.erase(found);
  }
  // Waits with the mutex released, so other calls on the device go on meanwhile.
  std::this_thread::sleep_for(scaledWait(std::chrono::milliseconds(800)));
  logLine(CLogMsg::INF, "KivoDevice:  In unload, removing file because refCount is 0.");
  // A failed deletion is only logged: the entry is already gone, and the caller sees the unload
  // succeed.
  if (::unlink(localPath.c_str()) != 0)
    logLine(CLogMsg::ERR, "KivoDevice:  Unload had a problem deleting file " + localPath);
}

// Runs a file that load() has stored under the same name. Options are only logged; string
// parameters become arguments. NAME_BINDING with the value "Radio1" gives the argument vector
// local path, "NAME_BINDING", "Radio1".
CF::ExecutableDevice::ProcessID_Type Kivo_Device_i::execute(const char* name,
                                                            const CF::Properties& options,
                                                            const CF::Properties& parameters) {
  ++deploymentCalls_;
  const CommunicationWatch::Serving serving;
  checkUnlockedState();
  std::string localPath;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    auto found = loadedFiles_.find(name);
    if (found == loadedFiles_.end()) throw CF::InvalidFileName(CF::CF_EINVAL, kNotLoaded);
    // Copied out because an unload() may erase the entry once the lock is released. If the copy is
    // deleted before the open below, the call ends in ExecuteFail.
    localPath = found->second.localPath;
  }
  CResultsString results;
  results << CLogMsg::DBG << "KivoDevice:  Execute called with name " << name << "\n"
          << "KivoDevice:  There are " << options.length() << " options.\n";
  for (CORBA::ULong i = 0; i < options.length(); ++i)
    results << "KivoDevice:  Option #" << i << " ID:  " << options[i].id.in()
            << " Value:  " << options[i].value << "\n";
  results << "KivoDevice:  There are " << parameters.length() << " parameters.\n";
  // One element per id and per value: nothing the radio sends is ever read by a shell.
  std::vector<std::string> arguments{localPath};
  std::string title;
  CF::Properties invalid;
  for (CORBA::ULong i = 0; i < parameters.length(); ++i) {
    const char* value = nullptr;
    // Succeeds only for a string value. Other parameters are collected in invalid and the loop
    // goes on, so the exception names all of them at once and nothing is started.
    if (parameters[i].value >>= value) {
      if (std::strcmp(parameters[i].id.in(), "NAME_BINDING") == 0) title = value;
      arguments.push_back(parameters[i].id.in());
      arguments.push_back(value);
    } else {
      const CORBA::ULong at = invalid.length();
      invalid.length(at + 1);
      invalid[at] = parameters[i];
    }
    results << "KivoDevice:  Parameters #" << i << " ID:  " << parameters[i].id.in()
            << " Value:  " << parameters[i].value << "\n";
  }
  if (invalid.length() > 0) throw CF::ExecutableDevice::InvalidParameters(invalid);
  // For the log only. The process gets the separate arguments, so a value containing spaces
  // remains one argument.
  std::string commandLine;
  for (const std::string& argument : arguments) commandLine += argument + " ";
  results << "KivoDevice:  Command Line is:  " << commandLine << ".\n";
  if (!title.empty()) results << "KivoDevice:  Process title is " << title << "\n";

  // Logs the refusal and returns the exception to throw. The system error number goes only to the
  // log; the caller receives CF_EINVAL with the message.
  auto refuse = [&](int error, const std::string& message) {
    results << CLogMsg::ERR << "KivoDevice:  " << message << "  error number " << error << ".\n";
    return CF::ExecutableDevice::ExecuteFail(CF::CF_EINVAL, message.c_str());
  };
  // The file is opened once, and both the check against the shipped programs and the start are
  // given this descriptor rather than the path, so they refer to the same file.
  FdCloser program{::open(localPath.c_str(), O_RDONLY | O_CLOEXEC)};
  if (program.fd < 0) throw refuse(errno, std::strerror(errno));
  if (!ShippedPrograms::holds(program.fd))
    throw refuse(EPERM, "The station runs only the component programs it ships; " +
                            std::string(name) + " is not one of them.");
  int error = 0;
  const pid_t child = ComponentProcess::start(program.fd, arguments, loadDirectory_.path(), error);
  if (child < 0) throw refuse(error, std::strerror(error));
  results << CLogMsg::INF << "KivoDevice:  " << static_cast<long>(child) << "  process id\n";
  std::lock_guard<std::mutex> lock(mutex_);
  // The child's pid serves as the CORBA process id, and this entry is what lets terminate(),
  // query() and the destructor find the process.
  processes_.emplace(static_cast<uint32_t>(child), Process{child, false});
  return static_cast<CF::ExecutableDevice::ProcessID_Type>(child);
}

void Kivo_Device_i::terminate(CF::ExecutableDevice::ProcessID_Type processId) {
  checkUnlockedState();
  logLine(CLogMsg::DBG, "KivoDevice:  terminated called on processId " +
                            std::to_string(static_cast<int32_t>(processId)));
  Process process;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    auto found = processes_.find(processId);
    if (found == processes_.end())
      throw CF::ExecutableDevice::InvalidProcess(
          CF::CF_EINVAL, "The specified process was not executed on this device.");
    process = found->second;
    // Erased under the lock before the process is ended, so of two calls for one id only the first
    // acts and the other raises InvalidProcess. Ending the process itself happens without the
    // mutex.
    processes_.erase(found);
  }
  // A process already reaped must not be signalled: the system may have given its pid to another
  // process.
  if (!process.ended) ComponentProcess::terminate(process.pid);
}

// Skips entries already marked as ended, since a reaped pid may belong to another process by then.
// The flag set here is what terminate() and the destructor test before they end a process.
void Kivo_Device_i::reapEnded() {
  std::lock_guard<std::mutex> lock(mutex_);
  for (auto& [id, process] : processes_)
    if (!process.ended) process.ended = ComponentProcess::reapIfEnded(process.pid);
}
