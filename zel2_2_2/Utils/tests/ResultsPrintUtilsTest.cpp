// The printers, each as a table of values and the text they write.
#include <gtest/gtest.h>

#include <COS/CosEventComm.hh>

#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "Core.h"
#include "LoopbackOrb.h"
#include "MessageCapture.h"
#include "Utils/ResultsPrintUtils.h"
#include "ServantLifetime.h"
#include "Utils/tests/WrapperTestSupport.h"

namespace {

using wrappertest::texts;

// The lines a printer wrote, its last partial line included.
std::vector<std::string> printed(const std::function<void(CResultsString&)>& print) {
  // Must be created before the results and outlive them, so that it is still there when they write
  // their last text.
  MessageCapture capture;
  {
    // The inner block ends the life of the results before the lines are read. Their destruction
    // writes out a last line that has no newline yet; without the block such text would be
    // missing.
    CResultsString results;
    print(results);
  }
  return texts(capture.lines());
}

std::string printedLine(const std::function<void(CResultsString&)>& print) {
  const std::vector<std::string> lines = printed(print);
  // Printing nothing gives no lines at all, which counts as the empty text here. Further lines are
  // ignored, so this suits only printers of a single line.
  return lines.empty() ? "" : lines.front();
}

// A reference of the given type to an object nobody serves: a call on it fails.
CORBA::Object_ptr referenceOfType(const char* repositoryId) {
  // Makes a reference without activating a servant, which is why calls on it fail. The caller owns
  // it and keeps it in an Object_var.
  return LoopbackOrb::instance().rootPoa()->create_reference(repositoryId);
}

// An object of the given type that answers only whether it is of a type: enough for the narrows
// of the object-kind printer.
class TypedObject : public PortableServer::DynamicImplementation {
 public:
  explicit TypedObject(std::string repositoryId) : repositoryId_(std::move(repositoryId)) {}
  // Reached by any operation that is not built in. The refusal keeps a printer from getting more
  // than a type out of this object.
  void invoke(CORBA::ServerRequest_ptr) override { throw CORBA::BAD_OPERATION(); }
  char* _primary_interface(const PortableServer::ObjectId&, PortableServer::POA_ptr) override {
    // The ORB frees the returned string, so it has to be a copy and not the member's own buffer.
    return CORBA::string_dup(repositoryId_.c_str());
  }
  // True for the exact id alone, with no regard to inheritance: an object made as ExecutableDevice
  // denies being a Device. Each narrow tried by the printer therefore succeeds for one type only.
  CORBA::Boolean _is_a(const char* repositoryId) override { return repositoryId_ == repositoryId; }

 private:
  std::string repositoryId_;
};

// The callers below hold the returned handle in a local for as long as they use a reference taken
// from it.
sca::ActiveServant<TypedObject> objectOfType(const char* repositoryId) {
  return sca::activate(LoopbackOrb::instance().rootPoa(), new TypedObject(repositoryId));
}

// Values from each enumeration, together with some just outside, forced in by a cast, which must
// print INVALID. A name gets a slash before each component, and a dot with the kind only where the
// kind is not empty. Log levels without a name of their own, such as 0 and 12, print as
// PROGRAMMER_DEBUG with the number. ENABLED belongs to the same event type as the administrative
// states but is not one of them, hence "Undefined".
TEST(ResultsPrintUtilsTest, NamesAndEnumerationsPrintTheirNames) {
  CosNaming::Name name;
  // A CORBA sequence has to be given its length before an element is written; indexing does not
  // make it grow.
  name.length(2);
  name[0].id = "Domain";
  name[1].id = "DomainManager";
  CosNaming::Name withKind;
  withKind.length(1);
  withKind[0].id = "Domain";
  withKind[0].kind = "ctx";
  const struct {
    std::function<void(CResultsString&)> print;
    const char* text;
  } cases[] = {
      {[&](CResultsString& r) { r << name; }, "/Domain/DomainManager"},
      {[&](CResultsString& r) { r << withKind; }, "/Domain.ctx"},
      {[](CResultsString& r) { r << CosNaming::Name(); }, ""},
      {[](CResultsString& r) { r << CosLwLog::WRAP; }, "WRAP"},
      {[](CResultsString& r) { r << CosLwLog::HALT; }, "HALT"},
      {[](CResultsString& r) { r << CosLwLog::enabled; }, "enabled"},
      {[](CResultsString& r) { r << CosLwLog::disabled; }, "disabled"},
      {[](CResultsString& r) { r << CosLwLog::locked; }, "locked"},
      {[](CResultsString& r) { r << CosLwLog::unlocked; }, "unlocked"},
      {[](CResultsString& r) { r << logLevelToString(1); }, "SECURITY_ALARM"},
      {[](CResultsString& r) { r << logLevelToString(9); }, "STATISTIC_REPORT"},
      {[](CResultsString& r) { r << logLevelToString(0); }, "PROGRAMMER_DEBUG0"},
      {[](CResultsString& r) { r << logLevelToString(12); }, "PROGRAMMER_DEBUG12"},
      {[](CResultsString& r) { printAdminState(r, StandardEvent::LOCKED); }, "LOCKED"},
      {[](CResultsString& r) { printAdminState(r, StandardEvent::UNLOCKED); }, "UNLOCKED"},
      {[](CResultsString& r) { printAdminState(r, StandardEvent::SHUTTING_DOWN); },
       "SHUTTING_DOWN"},
      {[](CResultsString& r) { printAdminState(r, StandardEvent::ENABLED); }, "Undefined"},
      {[](CResultsString& r) { r << CF::Device::BUSY; }, "BUSY"},
      {[](CResultsString& r) { r << static_cast<CF::Device::UsageType>(3); }, "INVALID"},
      {[](CResultsString& r) { r << CF::Device::SHUTTING_DOWN; }, "SHUTTING_DOWN"},
      {[](CResultsString& r) { r << CF::Device::UNLOCKED; }, "UNLOCKED"},
      {[](CResultsString& r) { r << static_cast<CF::Device::AdminType>(3); }, "INVALID"},
      {[](CResultsString& r) { r << CF::Device::DISABLED; }, "DISABLED"},
      {[](CResultsString& r) { r << static_cast<CF::Device::OperationalType>(2); }, "INVALID"},
      {[](CResultsString& r) { r << CF::LoadableDevice::KERNEL_MODULE; }, "KERNEL_MODULE"},
      {[](CResultsString& r) { r << CF::LoadableDevice::EXECUTABLE; }, "EXECUTABLE"},
      {[](CResultsString& r) { r << static_cast<CF::LoadableDevice::LoadType>(4); }, "INVALID"},
      {[](CResultsString& r) { r << CF::CF_NOTSET; }, "CFNOTSET(0)"},
      {[](CResultsString& r) { r << CF::CF_EINVAL; }, "CFEINVAL(16)"},
      {[](CResultsString& r) { r << static_cast<CF::ErrorNumberType>(44); }, "INVALID"},
  };
  for (const auto& c : cases) EXPECT_EQ(printedLine(c.print), c.text);
}

TEST(ResultsPrintUtilsTest, LogRecordsPrintInLocalTime) {
  ::setenv("TZ", "UTC", 1);
  ::tzset();
  CosLwLog::LogRecordSequence records;
  records.length(1);
  // Too large for 32 bits, so an id cut short on its way to the text would show.
  records[0].id = 12345678901234ULL;
  // One day plus 3661 seconds, which is one hour, one minute and one second: January 02 1970
  // 01:01:01. This holds only with the time zone set to UTC above, as the printer uses local time.
  records[0].time.seconds = 86400 + 3661;
  records[0].time.nanoseconds = 5;
  records[0].info.producerId = "DCE:1";
  records[0].info.producerName = "Radio";
  records[0].info.level = 2;
  records[0].info.logData = "it failed";
  EXPECT_EQ(printed([&](CResultsString& r) { r << records; }),
            (std::vector<std::string>{"Number of records in sequence: 1", "Log Record",
                                      "  Id:   12345678901234", "  Time: January 02 1970 01:01:01",
                                      "Producer Log Record", "  Producer Id:   DCE:1",
                                      "  Producer Name: Radio", "  Level:         FAILURE_ALARM",
                                      "  Log Data:      \"it failed\""}));
  // The time on its own prints as two whole numbers with a dot between them and no date: 86400 +
  // 3661 = 90061 seconds, then 5 nanoseconds.
  EXPECT_EQ(printedLine([&](CResultsString& r) { r << records[0].time; }), "90061.5");
  // Filled in by position: the first flag is the off-duty one, the second the log-full one. Giving
  // them different values shows that the printer does not swap them.
  CosLwLog::AvailabilityStatus status{true, false};
  EXPECT_EQ(printed([&](CResultsString& r) { r << status; }),
            (std::vector<std::string>{"Avail Status", "  Off Duty: True", "  Log Full: False"}));
}

// A system exception omniORB does not know.
class ActivityRequired : public CORBA::SystemException {
 public:
  // The minor code 3 and the completion status both reappear in the report, which shows that they
  // are printed even when the exception itself has no name there.
  ActivityRequired() : CORBA::SystemException(3, CORBA::COMPLETED_YES) {}
  void _raise() const override { throw *this; }
  const char* _rep_id() const override { return "IDL:omg.org/CORBA/ACTIVITY_REQUIRED:1.0"; }
  // As with the literal's sizeof elsewhere, the size includes the terminating null, while the text
  // itself comes from _rep_id.
  const char* _NP_repoId(int* size) const override {
    *size = sizeof "IDL:omg.org/CORBA/ACTIVITY_REQUIRED:1.0";
    return _rep_id();
  }
  // Null stands for having no text for the minor code.
  const char* NP_minorString() const override { return nullptr; }

 private:
  // The copy is made with new and passes to the caller.
  CORBA::Exception* _NP_duplicate() const override { return new ActivityRequired(*this); }
  const char* _NP_typeId() const override { return "Exception/SystemException/AR"; }
};

// The closing lines that each full report below shares. The two empty strings are blank lines and
// count in the comparison.
const std::vector<std::string> kLegend = {
    " COMPLETED YES = The Object Implementation has completed processing",
    "                 prior to the exception being raised.",
    " COMPLETED NO = The Object Implementation was never initiated prior",
    "                to the exception being raised.",
    " COMPLETED MAYBE = Indeterminate.",
    "",
    "",
    "---------------------< END: CORBA SystemException >-------------------"};

// Takes the head by value, so the legend can be added to the copy without touching the caller's
// lines.
std::vector<std::string> report(std::vector<std::string> head) {
  head.insert(head.end(), kLegend.begin(), kLegend.end());
  return head;
}

// Four layouts of the same report. COMM_FAILURE has an explanation on a line of its own;
// OBJECT_NOT_EXIST goes straight to the blank line. TIMEOUT has a colon after its name and the
// minor code right below. An id the printer does not know gets the colon without any name.
TEST(ResultsPrintUtilsTest, TheSystemExceptionReportForAKnownAndAnUnknownId) {
  const std::string start =
      "---------------------< START: CORBA SystemException >-------------------";
  EXPECT_EQ(
      printed([](CResultsString& r) { r << CORBA::COMM_FAILURE(5, CORBA::COMPLETED_MAYBE); }),
      report({start, "Caught CORBA SystemException =  (COMM_FAILURE)", "Communication failure.", "",
              "Minor code: 5", "Did CORBA Complete status?: Maybe.", ""}));
  // Made without arguments, the exception carries minor code 0 and COMPLETED_NO, which is where
  // the "0" and the "No." come from.
  EXPECT_EQ(printed([](CResultsString& r) { r << CORBA::OBJECT_NOT_EXIST(); }),
            report({start, "Caught CORBA SystemException =  (OBJECT_NOT_EXIST)", "",
                    "Minor code: 0", "Did CORBA Complete status?: No.", ""}));
  EXPECT_EQ(printed([](CResultsString& r) { r << CORBA::TIMEOUT(0, CORBA::COMPLETED_YES); }),
            report({start, "Caught CORBA SystemException =  (TIMEOUT): ", "Minor code: 0",
                    "Did CORBA Complete status?: Yes.", ""}));
  EXPECT_EQ(printed([](CResultsString& r) { r << ActivityRequired(); }),
            report({start, "Caught CORBA SystemException = : ", "Minor code: 3",
                    "Did CORBA Complete status?: Yes.", ""}));
}

TEST(ResultsPrintUtilsTest, EverySystemExceptionOfTheOrbHasItsOwnRow) {
  // The ORB's own list macro fills the table: it expands the row macro once per system exception,
  // and #name turns the same word into the expected text. An exception added to that list gets its
  // row without an edit here.
  const struct {
    std::function<void(CResultsString&)> print;
    const char* name;
  } all[] = {
#define ZEL_SYSTEM_EXCEPTION_ROW(name) {[](CResultsString& r) { r << CORBA::name(); }, #name},
      OMNIORB_FOR_EACH_SYS_EXCEPTION(ZEL_SYSTEM_EXCEPTION_ROW)
#undef ZEL_SYSTEM_EXCEPTION_ROW
  };
  // Pins the length of the ORB's list. If an ORB with a longer or shorter list is used, this
  // number has to follow.
  EXPECT_EQ(sizeof all / sizeof all[0], 36u);
  for (const auto& row : all) {
    const std::vector<std::string> lines = printed(row.print);
    // Stops the test before lines[1] is read from a report that is too short.
    ASSERT_GE(lines.size(), 2u);
    // Searching backwards from position 0 can match only at the start, so a result of 0 means
    // "begins with". The rest of the line is left open because it differs: after the bracket,
    // TIMEOUT goes on with a colon and TRANSIENT with a space.
    EXPECT_EQ(lines[1].rfind(std::string("Caught CORBA SystemException =  (") + row.name + ")", 0),
              0u)
        << lines[1];
  }
  const struct {
    std::function<void(CResultsString&)> print;
    const char* explanation;
  } explanations[] = {
      {[](CResultsString& r) { r << CORBA::IMP_LIMIT(); }, "Vioated Implementation limit."},
      {[](CResultsString& r) { r << CORBA::NO_PERMISSION(); },
       "No persmission for attempted operation."},
      {[](CResultsString& r) { r << CORBA::INITIALIZE(); }, "ORB Initialzation failure."},
      {[](CResultsString& r) { r << CORBA::TRANSIENT(); },
       "A CORBA::TRANSIENT exception means 'temporary error; please try again later.'"},
      {[](CResultsString& r) { r << CORBA::BAD_QOS(); },
       "A CORBA::BAD_QOS Bad Quality of Service (QOS)message packet."},
  };
  // The explanation is the third line, after the banner and the name. Using at() turns a report
  // that is too short into an exception, which GoogleTest reports as a failure, where [] would
  // read past the end.
  for (const auto& row : explanations) EXPECT_EQ(printed(row.print).at(2), row.explanation);
}

TEST(ResultsPrintUtilsTest, PropertiesPrintByTheKindOfTheirValue) {
  CF::Properties properties;
  // Appends one property and lets the caller fill its value. The id is the index, so the first
  // call makes p0 and the expected lines follow the order of the calls; a call put in the middle
  // renumbers those after it.
  const auto add = [&](const std::function<void(CORBA::Any&)>& fill) {
    const CORBA::ULong at = properties.length();
    // Growing the sequence comes first, as the new element does not exist until then.
    properties.length(at + 1);
    // A plain char pointer given to a CORBA string member is taken over, not copied, so it must
    // come from string_dup. The buffer of the temporary std::string would be gone after this line.
    properties[at].id = CORBA::string_dup(("p" + std::to_string(at)).c_str());
    fill(properties[at].value);
  };
  // Kept alive until the printing is done, because the printer asks the object for its type to
  // describe the last property.
  const auto producerObject = objectOfType("IDL:omg.org/CosLwLog/LogProducer:1.0");
  CORBA::Object_var producer = producerObject.reference();
  // Left untouched, the value has the null type code, so the line names the kind and has no value
  // part.
  add([](CORBA::Any&) {});
  add([](CORBA::Any& a) { a <<= CORBA::Short(-5); });
  add([](CORBA::Any& a) { a <<= CORBA::Long(70000); });
  add([](CORBA::Any& a) { a <<= CORBA::UShort(5); });
  // Above the largest signed 32-bit number, 2147483647, so printing it as signed would give a
  // negative value.
  add([](CORBA::Any& a) { a <<= CORBA::ULong(4000000000u); });
  add([](CORBA::Any& a) { a <<= CORBA::Double(2.5); });
  // Booleans and octets go in through a helper because CORBA lets their C++ types coincide with
  // other character types; the helper makes the type code unambiguous.
  add([](CORBA::Any& a) { a <<= CORBA::Any::from_boolean(true); });
  add([](CORBA::Any& a) { a <<= CORBA::Any::from_octet(7); });
  add([](CORBA::Any& a) { a <<= "text"; });
  // Needs more than 32 bits, so a printer that narrowed the value would give another number.
  add([](CORBA::Any& a) { a <<= CORBA::ULongLong(5000000000ULL); });
  // From here on the values are of kinds for which the printer names the kind and leaves out the
  // content; only the object reference at the end gets a description.
  add([](CORBA::Any& a) { a <<= CORBA::Any(); });
  add([](CORBA::Any& a) { a <<= CF::CF_EIO; });
  add([](CORBA::Any& a) { a <<= CF::DataType(); });
  // An IDL sequence with a name is a typedef, and its type code is therefore an alias and not a
  // sequence.
  add([](CORBA::Any& a) { a <<= CF::StringSequence(); });
  add([](CORBA::Any& a) { a <<= CF::InvalidProfile(); });
  // Inserted as a plain CORBA object. The description in the line comes from narrowing it, just as
  // when an object is printed alone.
  add([&](CORBA::Any& a) { a <<= producer.in(); });
  EXPECT_EQ(printed([&](CResultsString& r) { r << properties; }),
            (std::vector<std::string>{
                "Property: p0; kind: NULL",
                "Property: p1; kind: short; value: -5",
                "Property: p2; kind: long; value: 70000",
                "Property: p3; kind: ushort; value: 5",
                "Property: p4; kind: ulong; value: 4000000000",
                "Property: p5; kind: double; value: 2.5",
                "Property: p6; kind: boolean; value: true",
                "Property: p7; kind: octet; value: 7",
                "Property: p8; kind: string; value: text",
                "Property: p9; kind: ulonglong; value: 5000000000",
                "Property: p10; kind: Any",
                "Property: p11; kind: enum",
                "Property: p12; kind: struct",
                "Property: p13; kind: alias",
                "Property: p14; kind: except",
                "Property: p15; kind: objref; Log Service object",
            }));
  EXPECT_EQ(printed([](CResultsString& r) { r << CF::Properties(); }),
            std::vector<std::string>{"Empty property sequence"});
}

// Each object admits to a single type, so its line shows that the printer asks for that very type.
// Both log interfaces share one text. The naming context answers no to each question and ends as
// "Unknown object", without the exception text of an object that cannot be asked.
TEST(ResultsPrintUtilsTest, ObjectsPrintAsTheFirstKindTheyNarrowTo) {
  const struct {
    const char* repositoryId;
    const char* line;
  } cases[] = {
      {"IDL:CF/DomainManager:1.0", "DomainManager object"},
      {"IDL:CF/DeviceManager:1.0", "DeviceManager object"},
      {"IDL:CF/Application:1.0", "Application object"},
      {"IDL:CF/ApplicationFactory:1.0", "ApplicationFactory object"},
      {"IDL:CF/ExecutableDevice:1.0", "ExecutableDevice object"},
      {"IDL:CF/LoadableDevice:1.0", "LoadableDevice object"},
      {"IDL:CF/Device:1.0", "Device object"},
      {"IDL:CF/AggregateDevice:1.0", "AggregateDevice object"},
      {"IDL:CF/Resource:1.0", "Resource object"},
      {"IDL:CF/ResourceFactory:1.0", "ResourceFactory object"},
      {"IDL:CF/FileManager:1.0", "FileManager object"},
      {"IDL:CF/FileSystem:1.0", "FileSystem object"},
      {"IDL:CF/File:1.0", "File object"},
      {"IDL:CF/PropertySet:1.0", "PropertySet object"},
      {"IDL:omg.org/CosLwLog/LogAdministrator:1.0", "Log Service object"},
      {"IDL:omg.org/CosLwLog/LogStatus:1.0", "Log Service object"},
      {"IDL:CF/Port:1.0", "Port object"},
      {"IDL:omg.org/CosEventComm/PushConsumer:1.0", "EventService object"},
      {"IDL:omg.org/CosNaming/NamingContext:1.0", "Unknown object"},
  };
  for (const auto& c : cases) {
    // The servant has to stay active while the printer runs, since its narrows are answered by
    // this object.
    const auto servant = objectOfType(c.repositoryId);
    const CORBA::Object_var object = servant.reference();
    EXPECT_EQ(printed([&](CResultsString& r) { r << object; }), std::vector<std::string>{c.line})
        << c.repositoryId;
  }
  EXPECT_EQ(printed([](CResultsString& r) { r << CORBA::Object_var(); }),
            std::vector<std::string>{"nil object"});
  // A type the program does not know is asked of the object, which is not there: the line ends,
  // and a warning says what became of the question.
  const CORBA::Object_var unknown = referenceOfType("IDL:test/Unknown:1.0");
  EXPECT_EQ(printed([&](CResultsString& r) { r << unknown; }),
            (std::vector<std::string>{"Unknown object - exception caught",
                                      "The object printed above is passed over: the radio "
                                      "answered the read of its type (is_a) with an exception."}));
  // The text alone names the exception the question met, and nothing when the kind was answered.
  std::string met;
  EXPECT_EQ(objectKind(unknown.in(), met), "Unknown object - exception caught\n");
  // Only its presence is checked, as the wording depends on which exception the ORB raised.
  EXPECT_FALSE(met.empty());
  const auto application = objectOfType("IDL:CF/Application:1.0");
  const CORBA::Object_var answered = application.reference();
  EXPECT_EQ(objectKind(answered.in(), met), "Application object\n");
  // The text from the failed question was still in the variable, so the empty result shows that a
  // successful call clears it.
  EXPECT_EQ(met, "");
}

// Entries are counted from 1 in the text though the sequences start at 0, and an empty sequence
// gets a line of its own instead of no output.
TEST(ResultsPrintUtilsTest, SequencesPrintOneLineEach) {
  EXPECT_EQ(printed([](CResultsString& r) { r << CF::DeviceSequence(); }),
            std::vector<std::string>{"Empty Device sequence"});
  CF::DeviceSequence devices;
  // Setting the length fills the list with nil references, and the first one is left that way on
  // purpose.
  devices.length(2);
  CORBA::Object_var gone = referenceOfType("IDL:CF/Device:1.0");
  // The narrow succeeds without a servant because the reference already carries the Device type.
  // The failure comes later, when the printer reads the identifier.
  devices[1] = CF::Device::_narrow(gone);
  // The device whose identifier the radio would not give is named again in a warning: the list
  // is no check, yet the operator learns what the radio did.
  EXPECT_EQ(printed([&](CResultsString& r) { r << devices; }),
            (std::vector<std::string>{"Device 1) nil Device object",
                                      "Device 2) unknown - exception occured",
                                      "Device 2 of the list is passed over: the radio answered the "
                                      "read of its identifier with an exception."}));
  {
    MessageCapture capture;
    {
      CResultsString results;
      // The level is set once, ahead of the list, and "after" is written without one, so its level
      // shows what the printer left behind.
      results << CLogMsg::DBG << devices << "after\n";
    }
    const auto lines = capture.lines();
    // Guards the two reads below. The four lines are the nil device, the unknown one, the warning
    // and "after".
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2].level, CLogMsg::WRN);
    EXPECT_EQ(lines[3].level, CLogMsg::DBG);  // the list's own level comes back
  }
  EXPECT_EQ(printed([](CResultsString& r) { r << CF::DeviceManager::ServiceSequence(); }),
            std::vector<std::string>{"Empty Service sequence"});
  CF::DeviceManager::ServiceSequence services;
  services.length(1);
  services[0].serviceName = "Log";
  EXPECT_EQ(printed([&](CResultsString& r) { r << services; }),
            std::vector<std::string>{"Service 1) Log"});
  CF::StringSequence strings;
  strings.length(2);
  strings[0] = "a";
  strings[1] = "b";
  EXPECT_EQ(printed([&](CResultsString& r) { r << strings; }),
            (std::vector<std::string>{"String 1) a", "String 2) b"}));
  EXPECT_EQ(printed([](CResultsString& r) { r << CF::StringSequence(); }),
            std::vector<std::string>{"Empty String sequence"});
}

// All nine pairs of the three verdicts. A failure stays whatever follows, and an untested step is
// not hidden by a later pass: UNTESTED with PASSED remains UNTESTED. The order of the steps
// therefore does not change the final verdict.
TEST(ResultsPrintUtilsTest, VerdictsMergeFailedOverUntestedOverPassed) {
  const CLogMsg::EReqStatus P = CLogMsg::PASSED, F = CLogMsg::FAILED, U = CLogMsg::UNTESTED;
  const struct {
    CLogMsg::EReqStatus overall, step, merged;
  } cases[] = {{P, P, P}, {P, F, F}, {P, U, U}, {U, P, U}, {U, F, F},
               {U, U, U}, {F, P, F}, {F, U, F}, {F, F, F}};
  for (const auto& c : cases) {
    // A copy, because the merge writes its result into the first argument and the row is constant.
    CLogMsg::EReqStatus overall = c.overall;
    mergeTestResult(overall, c.step);
    EXPECT_EQ(overall, c.merged) << c.overall << " " << c.step;
  }
}

}  // namespace
