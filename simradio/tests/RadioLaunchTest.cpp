// Starting, resetting and stopping the simulated radio, and what it binds in its
// naming service.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "RadioTestSupport.h"
#include "log/LogRecordStore.h"

namespace radiotest {
namespace {

// Checks the radio's life cycle from two sides. The fixture's tests change the suite's radio
// through CORBA, then watch its control commands and its holdings, a list of what it currently
// holds, return to their starting values after an undo or a reset. The launcher tests start radios
// of their own with chosen options, because they end the process, stop it or need a special start.
// The free functions between them resolve such a radio's DomainManager, probe its ports and read
// signal masks from /proc.
class RadioLaunchTest : public RadioTest {};

TEST_F(RadioLaunchTest, TheDomainIsBoundUnderItsContext) {
  CORBA::Object_var dm = resolve("DomainManager");
  EXPECT_TRUE(dm->_is_a("IDL:CF/DomainManager:1.0"));
  CORBA::Object_var log = resolve("Log");
  EXPECT_TRUE(log->_is_a("IDL:omg.org/CosLwLog/Log:1.0"));
  for (const char* channel : {"ODM_Channel", "IDM_Channel"}) {
    CORBA::Object_var object = resolve(channel);
    EXPECT_TRUE(object->_is_a("IDL:omg.org/CosEventChannelAdmin/EventChannel:1.0")) << channel;
  }
}

TEST_F(RadioLaunchTest, ResetReturnsToTheStartState) {
  CF::DomainManager_var dm = domainManager();
  // Read before the test registers its own manager, so the length is that of the radio's own ones
  // and can be compared after the reset.
  CF::DomainManager::DeviceManagerSequence_var atStart = dm->deviceManagers();
  DeviceManager manager("DCE:dm-1", "Node1");
  dm->registerDeviceManager(manager.ref());
  Consumer consumer;
  dm->registerWithEventChannel(consumer.ref(), "Reset", "ODM_Channel");
  CF::FileManager_var fm = dm->fileMgr();
  fm->mkdir("/data/leftover");
  CosNaming::NamingContext_var root = naming();
  // Together with the fault below, this gives the reset more to repair than registrations and
  // files: a missing name and a switched-on fault.
  root->unbind(nameOf(radio().domain(), "DomainManager"));
  radio().setFault(simradio::fault::kIdentifierNotDmdId, true);

  radio().reset();

  dm = domainManager();
  // The radio's own device managers, and only they, are registered again.
  CF::DomainManager::DeviceManagerSequence_var managers = dm->deviceManagers();
  EXPECT_EQ(atStart->length(), managers->length());
  for (CORBA::ULong i = 0; i < managers->length(); ++i)
    EXPECT_STRNE("DCE:dm-1", CORBA::String_var(managers[i]->identifier()).in());
  // fm was obtained before the reset, so these two calls also show that the old reference still
  // answers.
  EXPECT_FALSE(fm->exists("/data/leftover"));
  EXPECT_TRUE(fm->exists("/domain/DomainManager.dmd.xml"));
  EXPECT_TRUE(consumer->waitForDisconnect());
  // The same registration name is accepted again only if the reset dropped the first one; a name
  // still in use would raise an exception.
  EXPECT_NO_THROW(dm->registerWithEventChannel(consumer.ref(), "Reset", "ODM_Channel"));
  // A bare "ok" with no name after it means that no fault is on.
  EXPECT_EQ("ok", radio().command("faults"));
}

TEST_F(RadioLaunchTest, ControlLinesAreAnswered) {
  const struct {
    const char* line;
    const char* reply;
  } cases[] = {
      {"fault on noSuchFault", "error unknown fault noSuchFault"},
      {"fault on identifierNotDmdId", "ok"},
      {"faults", "ok identifierNotDmdId"},
      {"fault off identifierNotDmdId", "ok"},
      {"fault sideways identifierNotDmdId",
       "error unknown command: fault sideways identifierNotDmdId"},
      {"", "error empty command"},
  };
  // The rows run in order and depend on it: "faults" names the fault that the row before switched
  // on, and the "off" row clears it again for the tests that follow.
  for (const auto& c : cases) EXPECT_EQ(c.reply, radio().command(c.line)) << c.line;
}

// What a client registers, mounts or connects shows in the holdings until it is undone.
TEST_F(RadioLaunchTest, HoldingsListWhatClientsMadeTheRadioHold) {
  const std::vector<std::string> atStart = radio().holdings();
  EXPECT_TRUE(std::count(atStart.begin(), atStart.end(), "mount=/data"));
  CF::DomainManager_var dm = domainManager();
  DeviceManager manager("DCE:dm-1", "Node1");
  dm->registerDeviceManager(manager.ref());
  Consumer consumer;
  dm->registerWithEventChannel(consumer.ref(), "Held by a test", "ODM_Channel");
  CF::FileManager_var fm = dm->fileMgr();
  CF::FileSystem_var data = dataFileSystem();
  fm->mount("/held", data);

  // The expected list is the starting one plus exactly three items, so an extra entry fails the
  // test just as a missing one does.
  std::vector<std::string> expected = atStart;
  for (const char* item :
       {"deviceManager=DCE:dm-1", "registration=ODM_Channel/Held by a test", "mount=/held"})
    expected.push_back(item);
  // The vectors are compared element by element and holdings() is expected in sorted order, so the
  // appended items must be sorted into place.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(expected, radio().holdings());

  fm->unmount("/held");
  dm->unregisterFromEventChannel("Held by a test", "ODM_Channel");
  dm->unregisterDeviceManager(manager.ref());
  // Each of the three calls above undoes one registration or mount, and together they must bring
  // back the very list read at the start.
  EXPECT_EQ(atStart, radio().holdings());
}

// What a test can leave on the radio beyond registrations: files and directories on the radio's
// own file systems, one of the radio's own files gone, the log's settings. Each shows until it is
// undone.
TEST_F(RadioLaunchTest, HoldingsSeeFilesAndTheLogsSettings) {
  const std::vector<std::string> atStart = radio().holdings();
  CF::DomainManager_var dm = domainManager();
  CF::FileManager_var fm = dm->fileMgr();
  CosLwLog::Log_var l = log();
  const std::string manager = "/" + radio().domain() + "/ExecDevMgr";
  const std::string own = "/domain/kivoInvalidDomainManager.dmd.xml";
  // Each row makes a change, names the entries it should add to the holdings and undoes it. The
  // lambdas capture by reference, so the locals above must outlive the table.
  const struct {
    const char* what;
    std::function<void()> make, undo;
    std::vector<std::string> held;
  } cases[] = {
      {"a file",
       [&] {
         CF::File_var f = fm->create("/data/kivoHeld.txt");
         f->close();
       },
       [&] { fm->remove("/data/kivoHeld.txt"); },
       {"file=/data/kivoHeld.txt"}},
      {"directories",
       [&] { fm->mkdir("/kivoHeld/inner"); },
       [&] {
         // The inner directory goes first, since a directory that still has contents cannot be
         // removed.
         fm->rmdir("/kivoHeld/inner");
         fm->rmdir("/kivoHeld");
       },
       {"directory=/kivoHeld", "directory=/kivoHeld/inner"}},
      {"a file on a device manager's file system",
       [&] {
         CF::File_var f = fm->create((manager + "/kivoHeld.txt").c_str());
         f->close();
       },
       [&] { fm->remove((manager + "/kivoHeld.txt").c_str()); },
       {"file=ExecDevMgr:/kivoHeld.txt"}},
      {"one of the radio's own files moved away",
       [&] {
         // The copy comes before the removal because it is the only source from which the undo can
         // restore the file. It shows up as a held file of its own, next to the "removed" entry.
         fm->copy(own.c_str(), "/data/kivoMoved.xml");
         fm->remove(own.c_str());
       },
       [&] {
         fm->copy("/data/kivoMoved.xml", own.c_str());
         fm->remove("/data/kivoMoved.xml");
       },
       {"file=/data/kivoMoved.xml", "removed=" + own}},
      {"the log's settings",
       [&] {
         l->set_administrative_state(CosLwLog::locked);
         l->set_log_full_action(CosLwLog::HALT);
         l->set_max_size(5000);
       },
       [&] {
         l->set_administrative_state(CosLwLog::unlocked);
         l->set_log_full_action(CosLwLog::WRAP);
         l->set_max_size(simradio::LogRecordStore::kDefaultMaxSize);
       },
       {"logAdministrativeState=LOCKED", "logFullAction=HALT", "logMaxSize=5000"}},
  };
  // Every row is measured against the same starting list, so an undo that left something behind
  // would show in its own row and in the ones after it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.make();
    std::vector<std::string> expected = atStart;
    expected.insert(expected.end(), c.held.begin(), c.held.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(expected, radio().holdings());
    c.undo();
    EXPECT_EQ(atStart, radio().holdings());
  }
}

TEST_F(RadioLaunchTest, CallsCountTheDomainManagersCalls) {
  CF::DomainManager_var dm = domainManager();
  // Read after the DomainManager was resolved, so that just the two calls below, identifier and
  // fileMgr, make up the difference of 2.
  const unsigned long before = radio().domainManagerCalls();
  CORBA::String_var identifier = dm->identifier();
  CF::FileManager_var fm = dm->fileMgr();
  EXPECT_EQ(before + 2, radio().domainManagerCalls());
  // The command wants a number; with a word in its place it is refused as unknown and the
  // DomainManager lives on.
  EXPECT_EQ("error unknown command: die after some", radio().command("die after some"));
}

// Separate radios: the suite's own one stays untouched.
TEST(RadioLauncherTest, FaultsChosenAtStartHoldAndUnknownOnesAreRefused) {
  clientOrb();
  {
    simradio::RadioLauncher::Options options;
    options.faults = {simradio::fault::kIdentifierNotDmdId};
    simradio::RadioLauncher faulty(options);
    EXPECT_EQ("ok identifierNotDmdId", faulty.command("faults"));
    faulty.reset();
    // A reset goes back to the state chosen at the start, so a fault given in the options survives
    // it, unlike one set later by command.
    EXPECT_EQ("ok identifierNotDmdId", faulty.command("faults"));
  }
  simradio::RadioLauncher::Options typo;
  typo.faults = {"identifierNotDmdld"};
  // The braces matter: with parentheses the statement could be read as declaring a variable named
  // typo, and nothing would be built from the options.
  EXPECT_THROW(simradio::RadioLauncher{typo}, simradio::RadioLauncher::StartError);
}

// The caller owns the returned reference and should keep it in a _var, which releases it.
CF::DomainManager_ptr domainManagerOf(simradio::RadioLauncher& radio) {
  CORBA::Object_var object = clientOrb()->string_to_object(radio.namingAddress().c_str());
  CosNaming::NamingContext_var root = CosNaming::NamingContext::_narrow(object);
  object = root->resolve(nameOf(radio.domain(), "DomainManager"));
  return CF::DomainManager::_narrow(object);
}

TEST(RadioLauncherTest, ADomainManagerToldToDieAnswersItsNextCallsAndThenEndsItsProcess) {
  clientOrb();
  simradio::RadioLauncher radio;
  CF::DomainManager_var dm = domainManagerOf(radio);
  // With 2, the next two calls are answered, where an empty string means nothing was raised, and
  // calls 3 and 4 must fail.
  radio.dieAfter(2);
  EXPECT_EQ("", exceptionRaisedBy([&] { CORBA::String_var id = dm->identifier(); }));
  EXPECT_EQ("", exceptionRaisedBy([&] { CORBA::String_var id = dm->identifier(); }));
  // The call that meets the end finds its connection closed, a later one nobody listening;
  // either may also meet the other, as the process goes.
  for (int call = 3; call <= 4; ++call) {
    const std::string raised = exceptionRaisedBy([&] { CORBA::String_var id = dm->identifier(); });
    EXPECT_TRUE(raised == "COMM_FAILURE" || raised == "TRANSIENT") << call << ": " << raised;
  }
  EXPECT_EQ("error simradio ended", radio.command("faults"));
}

TEST(RadioLauncherTest, ARadioWithoutALogServiceBindsAndRegistersNone) {
  clientOrb();
  simradio::RadioLauncher::Options options;
  options.withLog = false;
  simradio::RadioLauncher radio(options);
  CF::DomainManager_var dm = domainManagerOf(radio);
  CORBA::Object_var object = clientOrb()->string_to_object(radio.namingAddress().c_str());
  CosNaming::NamingContext_var root = CosNaming::NamingContext::_narrow(object);
  for (const char* name : {"Log", "LogService"})
    EXPECT_EQ("NotFound", exceptionRaisedBy([&] {
                CORBA::Object_var bound = root->resolve(nameOf(radio.domain(), name));
              }))
        << name;
  const std::vector<std::string> holdings = radio.holdings();
  // Both services are counted, so the missing log is not mistaken for a list without any services.
  EXPECT_EQ(0, std::count(holdings.begin(), holdings.end(), "service=Log"));
  EXPECT_EQ(1, std::count(holdings.begin(), holdings.end(), "service=PseudoService"));
  // The domain works on, writing its records nowhere.
  CF::DomainManager::ApplicationSequence_var applications = dm->applications();
  EXPECT_EQ(0u, applications->length());
}

// True when something listens on the loopback port: the connection is opened only to see whether
// it succeeds, and is closed at once.
bool accepts(int port) {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<uint16_t>(port));
  const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);
  return ok;
}

// Takes the digits between the last colon and the next slash: in "host:2809/x" the colon is at 4
// and the slash at 9, so 4 characters from 5 give "2809". Without a slash, the count becomes huge
// and substr stops at the end of the string.
int portOf(const std::string& address) {
  const auto colon = address.rfind(':');
  return std::stoi(address.substr(colon + 1, address.find('/', colon) - colon - 1));
}

TEST(RadioLauncherTest, StoppingLeavesNothingBehind) {
  simradio::RadioLauncher radio;
  // The directory and both ports are noted while the radio runs, and are checked to be in use
  // before the stop, so that their absence afterwards proves something.
  const std::string state = radio.stateDirectory();
  const int namingPort = portOf(radio.namingAddress());
  const int eventsPort = portOf(radio.eventsAddress());
  ASSERT_TRUE(std::filesystem::exists(state + "/radio/fs/root/domain/DomainManager.dmd.xml"));
  ASSERT_TRUE(accepts(namingPort) && accepts(eventsPort));
  radio.stop();
  EXPECT_FALSE(std::filesystem::exists(state));
  EXPECT_FALSE(accepts(namingPort));
  EXPECT_FALSE(accepts(eventsPort));
  EXPECT_EQ("error simradio is not running", radio.command("faults"));
}

// omniEvents listens on the port it is given, so one taken between the choice and the start ends it
// at once: the launcher starts it again on another. The port is taken here on purpose before the
// start. The radio itself binds a port of its own choosing and names it.
TEST(RadioLauncherTest, APortTakenBeforeTheStartIsLeftToItsHolder) {
  // Close-on-exec: a child that inherited it would hold the port itself.
  const int holder = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  ASSERT_GE(holder, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  // The port in the zeroed address is 0, so the kernel picks a free one; getsockname below reads
  // back which.
  ASSERT_EQ(0, ::bind(holder, reinterpret_cast<sockaddr*>(&address), sizeof address));
  ASSERT_EQ(0, ::listen(holder, 1));
  ASSERT_EQ(0, ::getsockname(holder, reinterpret_cast<sockaddr*>(&address), &length));
  const int taken = ntohs(address.sin_port);

  simradio::RadioLauncher::Options options;
  options.eventsPort = taken;
  simradio::RadioLauncher radio(options);
  // The holder keeps its socket open until the end of the test, so the radio can only have come up
  // on other ports.
  EXPECT_NE(taken, portOf(radio.eventsAddress()));
  EXPECT_NE(taken, portOf(radio.namingAddress()));
  EXPECT_TRUE(accepts(portOf(radio.eventsAddress())));
  CF::DomainManager_var dm = domainManagerOf(radio);
  CORBA::String_var identifier = dm->identifier();
  ::close(holder);
}

// The signals blocked in a process, from its status file; empty when it is gone.
std::string blockedSignals(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  // rfind from position 0 matches only at the start of the line. The label is 7 characters long,
  // so the search for the value begins at index 7 and skips the blanks.
  for (std::string line; std::getline(status, line);)
    if (line.rfind("SigBlk:", 0) == 0) return line.substr(line.find_first_not_of(" \t", 7));
  return {};
}

// A launcher that blocks SIGTERM in its own threads, as simradio-launch does to wait for it, must
// not hand that mask to the radio's processes: omniEvents would sit out the SIGTERM that stops it.
TEST(RadioLauncherTest, ChildrenStartWithNoSignalBlocked) {
  sigset_t terminate, previous;
  sigemptyset(&terminate);
  sigaddset(&terminate, SIGTERM);
  // A child process inherits the mask of the thread that starts it, so the block is in place
  // before the launcher is built and lifted right after.
  pthread_sigmask(SIG_BLOCK, &terminate, &previous);
  simradio::RadioLauncher radio;
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);

  pid_t events = 0;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string name = entry.path().filename();
    // Entries in /proc whose names are not all digits are not processes.
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    std::getline(stat, line);
    // The command name stands in parentheses and may itself contain spaces or a parenthesis, so
    // the last one ends it. In "123 (omniEvents) S 45" the text two characters on starts at "S",
    // followed by the parent 45.
    const size_t close = line.rfind(')');
    // A process may end between the listing and the read, which leaves the line empty.
    if (close == std::string::npos) continue;
    std::istringstream rest(line.substr(close + 2));
    char state = 0;
    pid_t parent = 0;
    rest >> state >> parent;
    std::string command;
    std::getline(std::ifstream(entry.path() / "comm"), command);
    if (parent == ::getpid() && command == "omniEvents") events = std::stoi(name);
  }
  ASSERT_NE(events, 0);
  // The mask is a hexadecimal number with one bit per signal. A blocked SIGTERM, signal 15, would
  // set bit 14 and show as 0000000000004000.
  EXPECT_EQ(blockedSignals(events), "0000000000000000");
}

}  // namespace
}  // namespace radiotest
