// DomainManagerInterface's reads of the domain's profile and its dump of the naming service,
// against the simulated radio over IIOP.
#include "SourceRoot.h"
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Core.h"
#include "wrappers/DeviceInterface.h"
#include "wrappers/DeviceManagerInterface.h"
#include "wrappers/DeviceManagerStatusTable.h"
#include "wrappers/DomainManagerInterface.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "wrappers/FileStatusTable.h"
#include "wrappers/FileManagerStatusTable.h"
#include "wrappers/FileSystemStatusTable.h"
#include "MessageCapture.h"
#include "ServantLifetime.h"
#include "StationHarness.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;

namespace {

using Codes = DomainManagerStatusTable;

// The source tree's zel2_2_2/, which holds XML/dtd/2_2_2 as a station directory does.
std::string stationDirectory() { return KIVO_SOURCE_ROOT "/zel2_2_2"; }

// A naming context of the station that refuses every operation, listing included.
class UnlistableContext : public POA_CosNaming::NamingContext {
 public:
  // Every operation ends in refuse(), so whatever a client tries on this context comes back as an
  // exception. A derived context has to override the operations it wants to answer.
  void bind(const CosNaming::Name&, CORBA::Object_ptr) override { refuse(); }
  void rebind(const CosNaming::Name&, CORBA::Object_ptr) override { refuse(); }
  void bind_context(const CosNaming::Name&, CosNaming::NamingContext_ptr) override { refuse(); }
  void rebind_context(const CosNaming::Name&, CosNaming::NamingContext_ptr) override { refuse(); }
  CORBA::Object_ptr resolve(const CosNaming::Name&) override { refuse(); }
  void unbind(const CosNaming::Name&) override { refuse(); }
  CosNaming::NamingContext_ptr new_context() override { refuse(); }
  CosNaming::NamingContext_ptr bind_new_context(const CosNaming::Name&) override { refuse(); }
  void destroy() override { refuse(); }
  void list(CORBA::ULong, CosNaming::BindingList_out, CosNaming::BindingIterator_out) override {
    refuse();
  }

 protected:
  // Being noreturn, it lets the operations above that return a value have a body without a return
  // statement. NO_IMPLEMENT is a CORBA system exception, which any operation may raise without
  // declaring it.
  [[noreturn]] static void refuse() { throw CORBA::NO_IMPLEMENT(); }
};

// The rest of a listing, handed out as asked; an endless one always has one more.
class CountingIterator : public POA_CosNaming::BindingIterator {
 public:
  // An endless iterator needs at least one binding in rest, because next_n() then hands out
  // rest_[0] on each call.
  CountingIterator(CosNaming::BindingList rest, bool endless)
      : rest_(std::move(rest)), endless_(endless) {}
  // Goes through next_n() so that both calls advance the same position. At the end it still
  // allocates an empty Binding, since a variable-length out parameter must not be left null even
  // when the answer is false.
  CORBA::Boolean next_one(CosNaming::Binding_out binding) override {
    CosNaming::BindingList_var one;
    const bool more = next_n(1, one.out());
    binding = more ? new CosNaming::Binding(one[0]) : new CosNaming::Binding;
    return more;
  }
  // The endless form ignores howMany and repeats the first binding with true, so a reader that
  // waits for false does not finish. Otherwise the answer is cut to what is left: with 50 bindings
  // and howMany 20, the calls give 20, 20 and 10, then an empty list with false.
  CORBA::Boolean next_n(CORBA::ULong howMany, CosNaming::BindingList_out list) override {
    list = new CosNaming::BindingList;
    if (endless_) {
      list->length(1);
      list[0] = rest_[0];
      return true;
    }
    // given_ stops at the length of rest_, so this unsigned subtraction cannot wrap.
    const CORBA::ULong count = std::min(howMany, rest_.length() - given_);
    list->length(count);
    for (CORBA::ULong i = 0; i < count; ++i) list[i] = rest_[given_++];
    return count > 0;
  }
  // Only records the call and leaves the servant active, so that the test can read the flag after
  // the dump has returned.
  void destroy() override { destroyed = true; }

  // Atomic because the ORB may run destroy() on another thread than the one on which the test
  // reads the flag.
  std::atomic<bool> destroyed{false};

 private:
  const CosNaming::BindingList rest_;
  const bool endless_;
  // Index of the next binding to hand out, and so also the number already given. The endless form
  // leaves it at zero.
  CORBA::ULong given_ = 0;
};

// A context of the station holding `count` objects, the last with a kind field; it lists as a
// naming service does, the first ones at once and the rest through the iterator it is given.
class CountedContext : public UnlistableContext {
 public:
  // Takes its own reference to the object, as the _var member releases one at the end. With a
  // count of 150 the names run from b000 to b148, and index 149 becomes "last" with kind "k".
  CountedContext(CORBA::Object_ptr object, CORBA::ULong count)
      : object_(CORBA::Object::_duplicate(object)) {
    bindings_.length(count);
    for (CORBA::ULong i = 0; i < count; ++i) {
      char id[16];
      std::snprintf(id, sizeof id, "b%03u", static_cast<unsigned>(i));
      bindings_[i].binding_name.length(1);
      // The conditional yields a const char*, which a CORBA string member copies. A plain char*
      // would be adopted instead, and the member would then free this local buffer.
      bindings_[i].binding_name[0].id = i + 1 == count ? "last" : id;
      bindings_[i].binding_name[0].kind = i + 1 == count ? "k" : "";
      bindings_[i].binding_type = CosNaming::nobject;
    }
  }
  // Copies the bindings from index from to the end. With 150 bindings and from at 100 it gives 50,
  // starting at b100 and ending with "last". from must not exceed the number of bindings, or the
  // unsigned length wraps.
  CosNaming::BindingList rest(CORBA::ULong from) const {
    CosNaming::BindingList list;
    list.length(bindings_.length() - from);
    for (CORBA::ULong i = from; i < bindings_.length(); ++i) list[i - from] = bindings_[i];
    return list;
  }
  // Kept apart from the constructor because the iterator is itself built from rest() of this
  // context. It must be called before the first list(), which would otherwise hand out a nil
  // iterator.
  void setIterator(CosNaming::BindingIterator_ptr iterator) {
    iterator_ = CosNaming::BindingIterator::_duplicate(iterator);
  }
  // Ignores the name and gives the same object for each binding. The duplicate is needed because
  // the ORB releases the returned reference once the reply is sent.
  CORBA::Object_ptr resolve(const CosNaming::Name&) override {
    return CORBA::Object::_duplicate(object_.in());
  }
  // Hands out the first howMany bindings and the iterator as it was set, even if nothing is left
  // for it. The iterator does not follow howMany: one built from rest(100) continues without gap
  // or overlap only when the caller asks for 100.
  void list(CORBA::ULong howMany, CosNaming::BindingList_out list,
            CosNaming::BindingIterator_out iterator) override {
    list = new CosNaming::BindingList;
    list->length(std::min(howMany, bindings_.length()));
    for (CORBA::ULong i = 0; i < list->length(); ++i) list[i] = bindings_[i];
    iterator = CosNaming::BindingIterator::_duplicate(iterator_.in());
  }

 private:
  CORBA::Object_var object_;
  CosNaming::BindingList bindings_;
  CosNaming::BindingIterator_var iterator_;
};

// Builds a name of a single component, so it addresses a binding directly in the context it is
// used on. Both strings are copied into the name.
CosNaming::Name nameOf(const std::string& id, const std::string& kind = "") {
  CosNaming::Name name;
  name.length(1);
  name[0].id = id.c_str();
  name[0].kind = kind.c_str();
  return name;
}

class DomainManagerLookupsRadioTest : public ::testing::Test {
 protected:
  // Sets the directory before the ORB and the radio start, then binds the wrapper to the simulated
  // domain. The assertions stop the test here if either step fails, as each test relies on a bound
  // domainManager.
  void SetUp() override {
    ::setenv("KIVO_FS_DIRECTORY", stationDirectory().c_str(), 1);
    ASSERT_EQ(harness.initializeOrb().status, 0u);
    ASSERT_EQ(domainManager.buildNamingContext(harness.radio().domain(), "DomainManager"), 0u);
  }

  // Declared before the wrapper so that it is destroyed after it: the wrapper lets go of its
  // references while the harness still exists.
  StationHarness harness;
  DomainManagerInterface domainManager;
};

// The capture is opened before the first read because the test compares the earliest verdict,
// which has to come from reading the DMD file name.
TEST_F(DomainManagerLookupsRadioTest, TheDomainsProfile) {
  MessageCapture capture;
  CResultsString results;
  std::string dmd, id, name, propertyFile;
  EXPECT_EQ(domainManager.getDMDFileName(dmd, results), 0u);
  EXPECT_EQ(dmd, "/domain/DomainManager.dmd.xml");
  EXPECT_EQ(domainManager.getDMDIdentifier(id, results), 0u);
  EXPECT_EQ(id, "DCE:6b29fc40-ca47-1067-b31d-00dd010662da");
  EXPECT_EQ(domainManager.findDomainNameInXML(name, results), 0u);
  EXPECT_EQ(name, "DomainManager");
  EXPECT_EQ(domainManager.getPropertyFileName(propertyFile, results), 0u);
  EXPECT_EQ(propertyFile, "/domain/DomainManager.prf.xml");
  EXPECT_EQ(capture.verdicts().front(),
            (MessageCapture::Verdict{CLogMsg::SECONDARY_REQUIREMENT, "OE0212", CLogMsg::PASSED}));

  // A wrapper on which buildNamingContext() was not called must refuse each read and leave the
  // caller's string as it was.
  DomainManagerInterface notInitialized;
  std::string untouched = "untouched";
  EXPECT_EQ(notInitialized.getDMDIdentifier(untouched, results), Codes::kNotInitialized);
  EXPECT_EQ(notInitialized.getPropertyFileName(untouched, results), Codes::kNotInitialized);
  EXPECT_EQ(notInitialized.dumpNamingService(results), Codes::kNotInitialized);
  EXPECT_EQ(untouched, "untouched");
}

TEST_F(DomainManagerLookupsRadioTest, FindersByIdentityAndByProfile) {
  MessageCapture capture;
  CResultsString results;
  CF::DomainManager::DeviceManagerSequence_var managers;
  ASSERT_EQ(domainManager.deviceManagers(managers.out(), results), 0u);
  // Two managers are required because the test looks for the second one: a finder that simply
  // returned the first entry would fail the comparisons below.
  ASSERT_GE(managers->length(), 2u);
  DeviceManagerInterface second;
  ASSERT_EQ(second.initializeInterface(CF::DeviceManager::_duplicate(managers[1]), results), 0u);
  std::string secondId, dcdPath;
  // The expected identifier and DCD path are read from the manager itself, so the finders are
  // checked against the radio's own answers and not against fixed text.
  ASSERT_EQ(second.identifier(secondId, results), 0u);
  ASSERT_EQ(second.getDCDPathName(dcdPath, results), 0u);
  CF::DeviceSequence_var devices;
  ASSERT_EQ(second.registeredDevices(devices.out(), results), 0u);
  ASSERT_GT(devices->length(), 0u);
  CORBA::String_var deviceId = devices[0]->identifier();

  // A device manager by its identifier and by the path of its DCD.
  for (const std::string& id : {secondId, dcdPath}) {
    SCOPED_TRACE(id);
    DeviceManagerInterface found;
    std::string foundId;
    EXPECT_EQ(domainManager.findDeviceManager(id, found, results), 0u);
    EXPECT_EQ(found.identifier(foundId, results), 0u);
    EXPECT_EQ(foundId, secondId);
  }
  DeviceManagerInterface missing;
  // The failed lookup must leave the wrapper unbound, which the next call shows by its status.
  // That status comes from the device manager's table, not from the domain's.
  EXPECT_EQ(domainManager.findDeviceManager("DCE:kivo-no-manager", missing, results),
            Codes::kDeviceManagerNotFound);
  std::string untouched;
  EXPECT_EQ(missing.identifier(untouched, results), DeviceManagerStatusTable::kNotInitialized);

  // A device manager known by its object, as the station knows its own; one not listed leaves
  // the wrapper unbound.
  DeviceManagerInterface byObject;
  std::string byObjectId;
  EXPECT_EQ(domainManager.awaitOwnDeviceManager(managers[1].in(), byObject, true,
                                                std::chrono::milliseconds(0), results),
            0u);
  EXPECT_EQ(byObject.identifier(byObjectId, results), 0u);
  EXPECT_EQ(byObjectId, secondId);
  // byObject is still bound to the second manager from the call above. The nil reference matches
  // no entry, and the following check shows that the failed search also dropped the earlier
  // binding.
  EXPECT_EQ(domainManager.awaitOwnDeviceManager(CF::DeviceManager::_nil(), byObject, true,
                                                std::chrono::milliseconds(0), results),
            Codes::kDeviceManagerNotFound);
  EXPECT_EQ(byObject.identifier(untouched, results), DeviceManagerStatusTable::kNotInitialized);

  DeviceInterface device;
  std::string foundDevice;
  EXPECT_EQ(domainManager.findDevice(deviceId.in(), device, results), 0u);
  EXPECT_EQ(device.identifier(foundDevice, results), 0u);
  EXPECT_EQ(foundDevice, deviceId.in());
  // Reuses the wrapper that the successful lookup bound; only the status of the failed search is
  // checked here.
  EXPECT_EQ(domainManager.findDevice("DCE:kivo-no-device", device, results),
            Codes::kDeviceNotFound);

  CORBA::Object_var service;
  EXPECT_EQ(domainManager.findService("Log", service, results), 0u);
  EXPECT_FALSE(CORBA::is_nil(service));
  CORBA::Object_var none;
  EXPECT_EQ(domainManager.findService("KivoNoService", none, results), Codes::kServiceNotFound);

  std::vector<LogServiceEntry> logs;
  EXPECT_EQ(domainManager.findDMDLogServices(logs, results), 0u);
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0].name, "Log");
  EXPECT_EQ(logs[0].kind, LogServiceEntry::kLog);

  // No verdict failed; the lookups' reads of the domain's device managers passed no list, as a
  // lookup knows only the entry it looks for.
  const auto verdicts = capture.verdicts();
  // The capture has been open since the top of the test, so the direct deviceManagers() call is
  // covered as well as the lookups: none of them may record OE0204 as passed.
  EXPECT_EQ(
      std::find(verdicts.begin(), verdicts.end(),
                MessageCapture::Verdict{CLogMsg::SECONDARY_REQUIREMENT, "OE0204", CLogMsg::PASSED}),
      verdicts.end());
  for (const auto& verdict : verdicts) EXPECT_EQ(verdict.status, CLogMsg::PASSED) << verdict;

  DomainManagerInterface notInitialized;
  // The two finders differ on an unbound wrapper: findService() reports that the service was not
  // found, while findDevice() reports that the wrapper is not initialized.
  EXPECT_EQ(notInitialized.findService("Log", none, results), Codes::kServiceNotFound);
  EXPECT_EQ(notInitialized.findDevice(deviceId.in(), device, results), Codes::kNotInitialized);
}

TEST_F(DomainManagerLookupsRadioTest, OpenFileReadsWholeFilesAndRefusesWhatIsNotThere) {
  CResultsString results;
  CF::FileManager_var fileManager;
  ASSERT_EQ(domainManager.fileMgr(fileManager, results), 0u);
  // The process id keeps the names of test runs going on at the same time apart.
  const std::string empty = "/lookups_empty_" + std::to_string(::getpid());
  const std::string text = "/lookups_text_" + std::to_string(::getpid());
  CF::File_var file = fileManager->create(empty.c_str());
  file->close();
  file = fileManager->create(text.c_str());
  const std::string written = "kivo\0file";
  // The arguments are maximum, length, buffer and release. With release false the sequence borrows
  // the string's buffer and does not free it, so the string has to outlive the call. The cast is
  // needed because the constructor takes a non-const pointer.
  file->write(CF::OctetSequence(
      static_cast<CORBA::ULong>(written.size()), static_cast<CORBA::ULong>(written.size()),
      reinterpret_cast<CORBA::Octet*>(const_cast<char*>(written.data())), false));
  file->close();

  using Verdict = MessageCapture::Verdict;
  const auto passed = [](const char* id) {
    return Verdict{CLogMsg::SECONDARY_REQUIREMENT, id, CLogMsg::PASSED};
  };
  const auto failed = [](const char* id) {
    return Verdict{CLogMsg::SECONDARY_REQUIREMENT, id, CLogMsg::FAILED};
  };
  // exists judged once the open bore it out; a close that returned shows nothing.
  const std::vector<Verdict> opened = {passed("OE0210"), passed("OE0552"), passed("OE0538"),
                                       passed("OE0539")};
  // A complete read adds two verdicts to those of the open. The lists are compared whole, so the
  // order of the entries counts too.
  std::vector<Verdict> whole = opened;
  whole.push_back(passed("OE0520"));
  whole.push_back(passed("OE0511"));
  // The expected status is a plain number because the rows draw their codes from three different
  // status tables.
  const struct {
    const char* name;
    const char* fault;
    std::string file;
    uint32_t status;
    std::string contents;
    std::vector<Verdict> verdicts;
    std::string line;  // a WRN or ERR line holding it; none when empty
  } rows[] = {
      // exists denying a file is not judged bare, whether the file is there or not.
      {"a missing file",
       nullptr,
       "/lookups_missing",
       Codes::kFileDoesNotExist,
       "before:",
       {passed("OE0210")},
       "exists() answered that /lookups_missing does not exist"},
      {"an empty file", nullptr, empty, 0, "before:", whole, ""},
      {"a file", nullptr, text, 0, "before:" + written, whole, ""},
      {"a radio that finds no file",
       fault::kExistsAlwaysFalse,
       text,
       Codes::kFileDoesNotExist,
       "before:",
       {passed("OE0210")},
       "exists() answered that " + text + " does not exist"},
      // sizeOf and read disagreeing either way: neither charged, the file not handed on.
      {"a radio that reads short", fault::kReadShort, text, FileStatusTable::kReadWrongCount,
       "before:", opened, "sizeOf() and read() disagree on " + text},
      {"a radio whose sizeOf says one more", fault::kSizeOfOneOctetMore, text,
       FileStatusTable::kReadWrongCount, "before:", opened,
       "sizeOf() and read() disagree on " + text},
      {"a radio whose sizeOf says one less", fault::kSizeOfOneOctetLess, text,
       FileStatusTable::kReadWrongCount, "before:", opened,
       "sizeOf() and read() disagree on " + text},
      {"a nil FileManager",
       fault::kDmFileMgrNil,
       text,
       FileSystemStatusTable::kInvalidParameters,
       "before:",
       {passed("OE0210"), failed("OE0219")},
       "fileMgr attribute is a nil FileManager"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    if (row.fault) harness.radio().setFault(row.fault, true);
    MessageCapture capture;
    // The text put in beforehand shows two things at once: a successful read appends to what the
    // caller already has, and a failed one leaves it unchanged.
    std::string contents = "before:";
    // The nil file system makes openFile() fetch the domain's FileManager itself, which is what
    // the nil FileManager row depends on.
    EXPECT_EQ(domainManager.openFile(row.file, contents, CF::FileSystem::_nil(), results),
              row.status);
    EXPECT_EQ(contents, row.contents);
    EXPECT_EQ(capture.verdicts(), row.verdicts);
    const auto lines = capture.lines();
    // An empty text would be found in any line, so rows that expect no message have to skip the
    // search.
    if (!row.line.empty()) {
      EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const MessageCapture::Line& line) {
        return (line.level == CLogMsg::WRN || line.level == CLogMsg::ERR) &&
               line.text.find(row.line) != std::string::npos;
      })) << row.line;
    }
    // A failed EXPECT does not leave the loop, so the fault is cleared in either case and does not
    // reach the next row.
    if (row.fault) harness.radio().setFault(row.fault, false);
  }

  // Through a file system of the caller's: no FileManager lookup.
  MessageCapture capture;
  std::string contents;
  EXPECT_EQ(
      domainManager.openFile(text, contents, CF::FileSystem::_duplicate(fileManager.in()), results),
      0u);
  EXPECT_EQ(contents, written);
  // The first verdict is now the one for the file's existence. In the rows above OE0210 came
  // before it, and its absence from the front shows that fileMgr was not read.
  EXPECT_EQ(capture.verdicts().front(), passed("OE0552"));

  fileManager->remove(empty.c_str());
  fileManager->remove(text.c_str());
}

// A caller may go on past a file it could not read: the call that stopped the read is named.
TEST_F(DomainManagerLookupsRadioTest, OpenFileNamesTheCallThatStoppedTheRead) {
  CResultsString results;
  CF::FileManager_var fileManager;
  ASSERT_EQ(domainManager.fileMgr(fileManager, results), 0u);
  const std::string text = "/lookups_stopped_" + std::to_string(::getpid());
  // The file stays empty. The last row can only hold if openFile() calls read even for a file of
  // size zero.
  CF::File_var file = fileManager->create(text.c_str());
  file->close();
  // The rows follow the order of the calls inside openFile(), each stopping it one step later.
  // TRANSIENT is expected to be reported as a call that did not come back, BAD_PARAM and
  // NO_PERMISSION as one that ended with an exception.
  const struct {
    // Names the interface, the operation, which call to hit and the exception to raise. An
    // attribute read travels as an operation with the prefix _get_, hence _get_fileMgr.
    const char* rule;
    std::string line;
  } rows[] = {
      {"CF::DomainManager _get_fileMgr first raise TRANSIENT COMPLETED_NO",
       "the read of its FileManager (the DomainManager's fileMgr) did not come back"},
      {"CF::FileManager exists first raise BAD_PARAM COMPLETED_NO",
       "the read of its existence (exists) with an exception"},
      {"CF::FileManager open first raise TRANSIENT COMPLETED_NO",
       "the read of its File (open, and its filePointer) did not come back"},
      {"CF::File sizeOf first raise TRANSIENT COMPLETED_NO",
       "the read of its size (sizeOf) did not come back"},
      {"CF::File read first raise NO_PERMISSION COMPLETED_NO",
       "the read of its content (read) with an exception"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.rule);
    harness.radio().addRule(row.rule);
    MessageCapture capture;
    std::string contents;
    // Only a nonzero status is asked for; what tells the rows apart is the warning. It must begin
    // with the file's path and also contain the row's text.
    EXPECT_NE(domainManager.openFile(text, contents, CF::FileSystem::_nil(), results), 0u);
    EXPECT_EQ(contents, "");
    const auto lines = capture.lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const MessageCapture::Line& line) {
      return line.level == CLogMsg::WRN && line.text.find("The file " + text) == 0 &&
             line.text.find(row.line) != std::string::npos;
    })) << row.line;
    // Without this the rule would stay in place for the next row and could stop the read at an
    // earlier call than the one under test.
    harness.radio().clearRules();
  }
  fileManager->remove(text.c_str());
}

TEST_F(DomainManagerLookupsRadioTest, FileSystemsByMountPoint) {
  CResultsString results;
  CF::FileSystem_var fileSystem;
  EXPECT_EQ(domainManager.findFileSystem("/data", fileSystem, results), 0u);
  EXPECT_FALSE(CORBA::is_nil(fileSystem));
  CF::FileSystem_var none;
  // The code comes from the FileManager's table, and the caller's reference must still be nil
  // afterwards.
  EXPECT_EQ(domainManager.findFileSystem("/kivo_no_mount", none, results),
            FileManagerStatusTable::kNoFileSystemFound);
  EXPECT_TRUE(CORBA::is_nil(none));
}

TEST_F(DomainManagerLookupsRadioTest, NamingDumpFlagsWhatANamingServiceShouldNotHold) {
  CResultsString results;
  // The dump has to be clean before anything is added, so that a status seen in the loop can be
  // put down to that row's binding.
  EXPECT_EQ(domainManager.dumpNamingService(results), 0u);

  PortableServer::POA_var poa = COrbSession::instance()->rootPoa();
  // Held for the whole test, because the row that binds this context calls into the servant while
  // the dump runs.
  auto unlistable = sca::activate(poa.in(), new UnlistableContext);
  CosNaming::NamingContext_var root = NamingContext();
  CosNaming::NamingContext_var context = unlistable.reference<CosNaming::NamingContext>();
  // A plain object: not a naming context.
  CORBA::Object_var object = domainManager.getDomainManager();

  // Three rows make the dump return an error code. The dot in an id is only a warning, so its
  // status remains 0 and the captured line is the only sign of it.
  const struct {
    const char* name;
    CosNaming::Name binding;
    bool asContext;
    uint32_t status;
    MessageCapture::Line line;
  } rows[] = {
      {"a kind field",
       nameOf("KivoKind", "k"),
       false,
       Codes::kNameComponentWithKind,
       {CLogMsg::ERR, "Context KivoKind contains a kind field of k."}},
      {"an empty id",
       nameOf(""),
       false,
       Codes::kEmptyContextName,
       {CLogMsg::ERR, "Context name is empty."}},
      {"a context that cannot list",
       nameOf("KivoUnlistable"),
       true,
       Codes::kNamingListFailed,
       {CLogMsg::ERR,
        "An exception occured when attempting to retrieve a Naming Service listing."}},
      {"a dot in an id",
       nameOf("Kivo.Dotted"),
       false,
       0,
       {CLogMsg::WRN, "Binding Kivo.Dotted contains a . character."}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // The naming service records whether a name was bound as a context or as an object. Only the
    // former makes the dump call list() on it, which is the call this servant refuses.
    if (row.asContext)
      root->bind_context(row.binding, context.in());
    else
      root->bind(row.binding, object.in());
    MessageCapture capture;
    EXPECT_EQ(domainManager.dumpNamingService(results), row.status);
    const auto lines = capture.lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), row.line), lines.end()) << row.line;
    // Removed before the next row so that each dump meets one faulty binding; the clean dump after
    // the loop confirms that nothing stayed behind.
    root->unbind(row.binding);
  }
  EXPECT_EQ(domainManager.dumpNamingService(results), 0u);
}

TEST_F(DomainManagerLookupsRadioTest, NamingDumpReadsPastTheFirstHundredBindings) {
  // The naming service hands the bindings after the first hundred through an iterator; a kind
  // field on the last of 150 is only seen when the iterator is read to its end.
  CosNaming::NamingContext_var root = NamingContext();
  // Creates the context and binds it under the root in one step, so the dump reaches it by
  // descending from the root.
  CosNaming::NamingContext_var many = root->bind_new_context(nameOf("KivoMany"));
  CORBA::Object_var object = domainManager.getDomainManager();
  for (int i = 0; i < 149; ++i) {
    char id[8];
    std::snprintf(id, sizeof id, "b%03d", i);
    many->bind(nameOf(id), object.in());
  }
  many->bind(nameOf("last", "k"), object.in());
  MessageCapture capture;
  CResultsString results;
  EXPECT_EQ(domainManager.dumpNamingService(results), Codes::kNameComponentWithKind);
  const auto lines = capture.lines();
  EXPECT_NE(
      std::find(lines.begin(), lines.end(),
                MessageCapture::Line{CLogMsg::ERR, "Context last contains a kind field of k."}),
      lines.end());
  // The order matters: a naming context refuses destroy() while it still holds bindings, so they
  // go first. The name in the root is taken away before the context itself, so that it does not
  // point to a destroyed one.
  many->unbind(nameOf("last", "k"));
  for (int i = 0; i < 149; ++i) {
    char id[8];
    std::snprintf(id, sizeof id, "b%03d", i);
    many->unbind(nameOf(id));
  }
  root->unbind(nameOf("KivoMany"));
  many->destroy();
}

// Uses servants of the test in place of the naming service's own context and iterator, since only
// these can run without end and show whether destroy() was called.
TEST_F(DomainManagerLookupsRadioTest, NamingDumpDrainsEachIteratorWithinABoundAndDestroysIt) {
  PortableServer::POA_var poa = COrbSession::instance()->rootPoa();
  CosNaming::NamingContext_var root = NamingContext();
  CORBA::Object_var object = domainManager.getDomainManager();
  const struct {
    const char* name;
    bool endless;
    uint32_t status;
    const char* line;
  } rows[] = {
      {"the last of 150 read through the iterator", false, Codes::kNameComponentWithKind,
       "Context last contains a kind field of k."},
      {"an iterator that never ends", true, Codes::kNamingListFailed,
       "The naming context /KivoCounted holds more bindings than are listed."},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    auto context = sca::activate(poa.in(), new CountedContext(object.in(), 150));
    // Gets the 50 bindings from b100 to "last". In the endless row it repeats b100, which has no
    // kind, so the dump does not come to "last" and must give up by its own limit with a different
    // status.
    auto iterator = sca::activate(poa.in(), new CountingIterator(context->rest(100), row.endless));
    // Set before the context is bound, so that the dump cannot reach a context without its
    // iterator.
    context->setIterator(iterator.reference<CosNaming::BindingIterator>());
    root->bind_context(nameOf("KivoCounted"), context.reference<CosNaming::NamingContext>());
    MessageCapture capture;
    CResultsString results;
    EXPECT_EQ(domainManager.dumpNamingService(results), row.status);
    const auto lines = capture.lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), MessageCapture::Line{CLogMsg::ERR, row.line}),
              lines.end());
    // Must hold in both rows: after an iterator read to its end and after one abandoned at the
    // limit.
    EXPECT_TRUE(iterator->destroyed);
    // Taken out while both servants are still in scope, so that the root does not keep a name for
    // a context that is gone.
    root->unbind(nameOf("KivoCounted"));
  }
}

}  // namespace
