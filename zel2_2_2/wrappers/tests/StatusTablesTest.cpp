// The status families of the wrappers: each table as the operator reads it, registered once per
// process whichever thread asks first.
#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

#include "wrappers/ApplicationStatusTable.h"
#include "wrappers/ApplicationFactoryStatusTable.h"
#include "Core.h"
#include "wrappers/AggregateDeviceStatusTable.h"
#include "wrappers/DeviceStatusTable.h"
#include "wrappers/DeviceManagerStatusTable.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "wrappers/ExecutableDeviceStatusTable.h"
#include "wrappers/FileStatusTable.h"
#include "wrappers/FileManagerStatusTable.h"
#include "wrappers/FileSystemStatusTable.h"
#include "wrappers/LifeCycleStatusTable.h"
#include "wrappers/LoadableDeviceStatusTable.h"
#include "wrappers/LogStatusTable.h"
#include "wrappers/PortStatusTable.h"
#include "wrappers/PortSupplierStatusTable.h"
#include "wrappers/PropertySetStatusTable.h"
#include "wrappers/PseudoModeStatusTable.h"
#include "wrappers/ResourceStatusTable.h"
#include "wrappers/ResourceFactoryStatusTable.h"
#include "wrappers/TestableObjectStatusTable.h"
#include "Utils/PosixErrorUtils.h"
#include "wrappers/EventServiceStatusTable.h"
#include "wrappers/UserParamStatusTable.h"

namespace {

// One row of expectations for a status table. The count is the number of rows, not the span of
// codes, because a family may skip codes: DomainManager runs from 0x40000 to 0x400D0, which is 209
// codes, but holds 203 rows.
struct Family {
  const char* name;
  // A reference, so that registerRows below acts on the table the wrappers use and not on a copy.
  const StatusFamily& rows;
  std::size_t count;
  // Codes of the first and last row as stored. The first need not end in 0000: Resource starts at
  // 0x90001, and 0x90000 is then an unknown code.
  uint32_t first;
  uint32_t last;
};

// Every loop in this file runs over this array, so a family that is not entered here is neither
// checked for order nor registered by these tests. When a table gains or loses a row, its count
// must change here, and its first or last code too if the row was at an end.
const Family kFamilies[] = {
    {"DomainManager", DomainManagerStatusTable::family, 203, 0x40000, 0x400D0},
    {"FileSystem", FileSystemStatusTable::family, 65, 0x110000, 0x110040},
    {"File", FileStatusTable::family, 38, 0x120000, 0x120025},
    {"FileManager", FileManagerStatusTable::family, 119, 0x20000, 0x201F9},
    {"PropertySet", PropertySetStatusTable::family, 35, 0xB0000, 0xB0033},
    {"Log", LogStatusTable::family, 92, 0x30000, 0x3005B},
    {"LifeCycle", LifeCycleStatusTable::family, 8, 0xA0000, 0xA0007},
    {"PortSupplier", PortSupplierStatusTable::family, 5, 0x130000, 0x130004},
    {"Port", PortStatusTable::family, 17, 0x100000, 0x100010},
    {"TestableObject", TestableObjectStatusTable::family, 6, 0xF0000, 0xF000D},
    {"Resource", ResourceStatusTable::family, 20, 0x90001, 0x90015},
    {"Device", DeviceStatusTable::family, 63, 0x60002, 0x60047},
    {"AggregateDevice", AggregateDeviceStatusTable::family, 13, 0x140001, 0x14000F},
    {"LoadableDevice", LoadableDeviceStatusTable::family, 23, 0x160002, 0x160019},
    {"ExecutableDevice", ExecutableDeviceStatusTable::family, 22, 0x150002, 0x150018},
    {"DeviceManager", DeviceManagerStatusTable::family, 98, 0x50002, 0x50069},
    {"EventService", EventServiceStatusTable::family, 29, 0x1E0000, 0x1E001C},
    {"ResourceFactory", ResourceFactoryStatusTable::family, 16, 0x80000, 0x80010},
    {"Application", ApplicationStatusTable::family, 71, 0xC0000, 0xC0051},
    {"ApplicationFactory", ApplicationFactoryStatusTable::family, 33, 0x70000, 0x7003E},
    {"PseudoMode", PseudoModeStatusTable::family, 15, 0x1F0001, 0x1F0010},
    {"UserParam", UserParamStatusTable::family, 7, 0x80000000, 0x80000406},
};

// The count, the two end codes and the strict order work together: a row dropped from the middle
// changes the count, a row put in the wrong place breaks the order, and a changed end shows in the
// first or last code.
TEST(StatusTablesTest, EachTableHoldsItsFamilyInCodeOrder) {
  for (const Family& family : kFamilies) {
    SCOPED_TRACE(family.name);
    EXPECT_EQ(family.rows.size(), family.count);
    EXPECT_EQ(family.rows.begin()->code, family.first);
    EXPECT_EQ((family.rows.end() - 1)->code, family.last);
    // Starting from 0 makes the first comparison hold for any code but 0.
    uint32_t previous = 0;
    for (const StatusRow& row : family.rows) {
      // Strictly greater, so a code entered twice fails just as one out of order does.
      EXPECT_GT(row.code, previous) << std::hex << row.code;
      // The upper 16 bits are the family's block. 0x201F9 shifted right by 16 gives 2, the same as
      // FileManager's first code 0x20000, while a row pasted in from File (0x12) would fail here.
      EXPECT_EQ(row.code >> 16, family.first >> 16) << std::hex << row.code;
      previous = row.code;
    }
  }
}

// Registers everything twice in silence, then looks texts up by code. The expected texts are
// compared character by character, so their spelling, double spaces and trailing newlines count; a
// table's wording and its entry here have to change together.
TEST(StatusTablesTest, TextsReadAsTheOperatorHasAlwaysReadThem) {
  // The capture has to open before the first registration, because the check further down is that
  // none of the registrations prints anything.
  testing::internal::CaptureStdout();
  for (const Family& family : kFamilies) family.rows.registerRows();
  // The object is not used again; it is built for what its construction registers. The 0x1D0001
  // and 0x1D0002 texts expected below belong to no family in kFamilies.
  PosixErrorUtils posix;
  // A second registration adds nothing, so Core reports no duplicate.
  for (const Family& family : kFamilies) family.rows.registerRows();
  // A second object puts repeated construction under the same check as the repeated registerRows.
  PosixErrorUtils again;
  // Reading the output also ends the capture, which must happen before another test starts one,
  // since googletest allows one stdout capture at a time.
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

  // Samples of three kinds: ordinary texts, texts that two codes share (0x11003A and 0x11003C),
  // and codes a family skips. A skipped code is answered with "Invalid Error Number: " and the
  // code in decimal, so 0x20001 reads 131073 and 0x90000 reads 589824.
  const struct {
    uint32_t code;
    const char* text;
  } rows[] = {
      {0x40000, "Start DMR Errors"},
      {0x40007,
       "DomainManager:  InvalidIdentifer exception.  Check the CF log, if available, for details."},
      {0x40080,
       "An event was received on an EventChannel after calling unregisterFromEventChannel.\n"},
      {0x40010,
       "The DomainManager's FileMgr holds another FileSystem than the DeviceManager's own at its "
       "mount point."},
      {0x4007C,
       "The DomainManager's deviceManagers could not be read to find a DeviceManager registered "
       "under the test DeviceManager's identifier.  Check the Kivo log for more details."},
      {0x110000, "Start File System Status."},
      {0x11003A, "Can't unmount FileSystem."},
      {0x11003C, "Can't unmount FileSystem."},
      {0x110032, "FileSystem failed to suppport a file name length of 40 characters."},
      {0x12001E, "Invalid file name "},
      {0x12001F, "Invalid path name, dir or file not separated by a slash "},
      {0x20004, "Null parameter provided for FileManager."},
      {0x20005, "Null parameter provided for FileManager."},
      {0x20001, "Invalid Error Number: 131073"},  // between the FileManager family's rows
      {0x201F7, "FileSystem failed to obtain a valid FileSystem object reference for testing."},
      // Each FileManager operation's own text for a name it did not refuse.
      {0x2013E, "FileManager copy failed to generate an InvalidFileName exception."},
      {0x20145, "FileManager rmdir failed to generate an InvalidFileName exception."},
      {0x20146, "FileManager mount failed to generate an InvalidFileName exception."},
      {0x20133,
       "An error was encountered while attempting to generate an InvalidFileName exception using "
       "a non-absolute path.\n"},
      {0xB0004, "configure() threw an partial configuration exception"},
      {0xB001C,
       "Returned logLevels were of a different size than expected.  See Kivo log for more "
       "detail."},
      {0xB0002, "Invalid Error Number: 720898"},
      {0x30000, "Start Log Errors."},
      {0x3001A,
       "Log Service RetrieveById() failed to incement the currentId by number logs returned"},
      {0x30025,
       "The time of the Log Record was not in the acceptable range to be considered \"current "
       "local time\"."},
      {0x3002D,
       "Calling setMaxSize with a size of 0threw an exception other than InvalidParameter."},
      {0x30041, "Log service retrieve_reocrds_by_producer_name did not return the correct values."},
      {0x30057, "The log size value was modified by the clear log operation."},
      {0xA0001,
       "An internal KIVO error occurred. The LifeCycle Interface class was not initialized before "
       "use"},
      {0xA0004, "Ostrana Req. 16: initialize() threw an InitializeError exception"},
      {0x100001, "Unable to  initialize the Port Interface.  The object pointer is nil."},
      {0x130004, "An unknown port exception is raised"},
      {0xF000D, "Ostrana Req. 31: runTest() threw an unknown properties exception"},
      {0x90000, "Invalid Error Number: 589824"},  // the family has no heading row
      {0x9000C, "Invalid Error Number: 589836"},
      {0x90001, "The Resource object, that was passed to initializeInterface, is nil."},
      {0x6001F, "The StatChangeEvent producerId did not match the device identifier."},
      {0x60020, "The StatChangeEvent producerId did not match the device identifier."},
      {0x60035,
       "The SPD file from the Device's SoftwareProfile Attribute did not contain a context "
       "separator, a \"/\", and cannot be valid."},
      {0x6000A, "Invalid Error Number: 393226"},
      {0x140002, "No AggregateDevice is passed to initializeAggregateDevice."},
      {0x160007, "An LoadFail exception is raised."},
      {0x160016, "The LoadFail exception message was not filled out.\n"},
      {0x150002,
       "The ExecutableDeviceInterface::initializeInterface function recieved a nil device."},
      {0x150011, "Invalid Error Number: 1376273"},
      {0x50014, "The deviceConfigurationProfile attribute failed on the CF::DevieManager."},
      {0x50035, "query did not return an expected property "},
      {0x1E0016, "Exceeded the number of  items passed in the requirements list."},
      {0x1E0013,
       "In attempting to compare KIVO's IOR and the ODM/IDM EventServiceType message SourceIOR, "
       "_IS_EQUIVALENT() is unable to determined if both IOR's are EXACT."},
      {0xB0023,
       "No configurable element was found in the property file.  This test needs a configurable "
       "element to run correctly."},
      {0x8000E, "Invalid Error Number: 524302"},
      {0x80007, "ResourceFactory createResource failed to allocate memory for resource interface."},
      {0xC0047, "ADMINISTRATIVE_EVENT sent to log while it was sussposed to be disabled."},
      {0xC0004, "Invalid Error Number: 786436"},
      {0x7000B, "ApplicationFactory ceate with a bad device sequence did not throw an exception."},
      {0x70030,
       "The ApplicaitonFactory identifier is not the software assembly ID from the software "
       "profile."},
      {0x70005, "ApplicationFactory create returned the InvalidInitConfiguration exception."},
      {0x7003B, "ApplicationFactory create returned the InvalidInitConfiguration exception."},
      {0x7003C,
       "The Profile Attribute returned by the ApplicationFactoty does not contain a valid profile "
       "element."},
      {0x1D0001, "The given value was not a POSIX Error Number."},
      {0x1D0002, "The given index was out of range."},
      {0x1F0002, "Invalid Error Number: 2031618"},  // the pseudo-mode family skips it
      {0x80000404, "Bad invlaid port name."},
  };
  // The failure message adds the code in hex, as the tables write it, since the texts of unknown
  // codes show it in decimal.
  for (const auto& row : rows)
    EXPECT_EQ(getStatusString(row.code), row.text) << std::hex << row.code;

  // Runs each row of each family through the lookup, which finds a row that was never registered
  // or whose code answers with another text. It compares the tables with themselves, so it cannot
  // notice changed wording; the literal texts above do that.
  for (const Family& family : kFamilies)
    for (const StatusRow& row : family.rows) EXPECT_EQ(getStatusString(row.code), row.text);
}

// Eight threads register all the families side by side, and a row added twice would show up as
// output from Core. The test does its own registering and so does not depend on the one above
// having run first.
TEST(StatusTablesTest, ThreadsRegisteringAtOnceRegisterOnce) {
  testing::internal::CaptureStdout();
  std::vector<std::thread> threads;
  for (int i = 0; i < 8; ++i)
    threads.emplace_back([] {
      // The lambda captures nothing because kFamilies has static storage; the threads share the
      // same table objects, which is what the test is after.
      for (const Family& family : kFamilies) family.rows.registerRows();
    });
  // All threads must be joined before the output is read, or a late message would be missed.
  // Destroying a thread that is still joinable would also end the process.
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  // Shows that the silence does not come from nothing having been registered: a text from the
  // first family can be looked up.
  EXPECT_EQ(getStatusString(0x40001),
            "The DomainManager must be initialized before running this test.");
}

}  // namespace
