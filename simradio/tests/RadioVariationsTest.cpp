// The radio's compliant variations, each alone, as a client over IIOP meets them: other producers
// on the log and on the domain channels, another client of the FileManager, sequences answered in
// reverse order, coarse log times and late answers switched at run time; and the start states
// (SAD overrides, LOCKED devices, the log's other settings) on a radio started with them, which
// takes them as its start.
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <thread>

#include "RadioStationSupport.h"

namespace radiotest {
namespace {

// Switches one variation on at a time, observes it through ordinary client calls, and switches it
// off again, in most cases before checking what was collected. The RadioVariationsTest cases share
// the fixture's radio and its helpers, which return names in the order the radio answers them. The
// RadioStartVariationsTest cases build a launcher of their own, because their options have to be
// set before the radio starts, and so they resolve the log and the DomainManager themselves.
const char* const kAntennaId = "DCE:7c3e1a52-1d0b-4f6e-8a21-5b9d0c4e2101";
// Tells the varied producer's added and removed events from others on the same channel; events
// with another id are read past.
const char* const kOtherEventProducerId = "DCE:5f0c2b1e-9a47-4d3c-8e21-0a6b7c8d9e01";

// One administrative record of this test's own producer.
CosLwLog::ProducerLogRecordSequence oneRecord(const char* text) {
  CosLwLog::ProducerLogRecordSequence records;
  records.length(1);
  // Assigning a const char* to a CORBA string member copies it, so text need only live for the
  // call.
  records[0].producerId = "DCE:variations";
  records[0].producerName = "variations";
  records[0].level = RadioTest::kAdministrativeEvent;
  records[0].logData = text;
  return records;
}

class RadioVariationsTest : public RadioTest {
 protected:
  // The order is kept as answered, since the reversal test compares it; sorting here would hide
  // the effect.
  static std::vector<std::string> mountPoints() {
    CF::DomainManager_var dm = domainManager();
    CF::FileManager_var fm = dm->fileMgr();
    CF::FileManager::MountSequence_var mounts = fm->getMounts();
    std::vector<std::string> points;
    for (CORBA::ULong i = 0; i < mounts->length(); ++i)
      points.emplace_back(mounts[i].mountPoint.in());
    return points;
  }
  static std::vector<std::string> managerLabels() {
    CF::DomainManager_var dm = domainManager();
    CF::DomainManager::DeviceManagerSequence_var managers = dm->deviceManagers();
    std::vector<std::string> labels;
    // label() hands its string to the caller; the temporary String_var frees it once the text has
    // been copied.
    for (CORBA::ULong i = 0; i < managers->length(); ++i)
      labels.emplace_back(CORBA::String_var(managers[i]->label()).in());
    return labels;
  }
  static std::vector<std::string> rootNames() {
    CF::FileSystem_var fs = dataFileSystem();
    // Three files make sure the listing has enough entries to show an order. They are removed
    // again below because this helper runs three times on the same file system.
    for (const char* name : {"/a", "/b", "/c"}) CF::File_var(fs->create(name))->close();
    CF::FileSystem::FileInformationSequence_var listed = fs->list("/*");
    std::vector<std::string> names;
    for (CORBA::ULong i = 0; i < listed->length(); ++i) names.emplace_back(listed[i].name.in());
    for (const char* name : {"/a", "/b", "/c"}) fs->remove(name);
    return names;
  }
  static std::vector<std::string> deviceQueryIds() {
    CF::DomainManager_var dm = domainManager();
    CF::DeviceManager_var exec = registeredManager(dm, "ExecDevMgr");
    CF::Device_var gpp = registeredDevice(exec, "GPP");
    // An empty property list asks query for every property, and the call fills the list in.
    CF::Properties all;
    gpp->query(all);
    std::vector<std::string> ids;
    for (CORBA::ULong i = 0; i < all.length(); ++i) ids.emplace_back(all[i].id.in());
    return ids;
  }
  // Reads three times: before, during and after the variation. If the plain answer is a, b, c, the
  // varied one must be c, b, a and the last a, b, c again. The order must therefore be stable from
  // one call to the next without the variation.
  template <class Read>
  static void expectReversedWhileVaried(const char* what, Read read) {
    SCOPED_TRACE(what);
    const auto plain = read();
    // A sequence of one equals its own reverse and would prove nothing. Stopping here leaves the
    // variation off, as it has not been switched yet.
    ASSERT_GE(plain.size(), 2u);
    radio().vary("reversedSequences", true);
    const auto varied = read();
    radio().vary("reversedSequences", false);
    EXPECT_EQ(decltype(plain)(plain.rbegin(), plain.rend()), varied);
    EXPECT_EQ(plain, read());
  }
};

TEST_F(RadioVariationsTest, AnotherLogProducerWritesAtEveryLevelUntilSwitchedOff) {
  // Taken before the switch, so that records written earlier are not counted.
  const CosLwLog::RecordId mark = nextRecordId();
  radio().vary("otherLogProducer", true);
  std::set<CORBA::UShort> levels;
  // Waits at most 100 times 100 ms, 10 s in all, and stops once six levels are seen. At one record
  // every 0.3 s that takes about 1.8 s.
  for (int wait = 0; wait < 100 && levels.size() < 6; ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // Each pass reads again from mark, so the set is built afresh.
    levels.clear();
    for (const auto& record : recordsSince(mark)) {
      // Every record since mark must carry this id, so nothing else may write to the log while the
      // test waits.
      EXPECT_STREQ(kAntennaId, record.producerId.in());
      levels.insert(record.level);
    }
  }
  radio().vary("otherLogProducer", false);
  EXPECT_GE(levels.size(), 6u) << "a record about every 0.3 s, each at the next level";
  const CosLwLog::RecordId after = nextRecordId();
  // 700 ms spans more than two periods of 0.3 s, so a producer still running would have left a
  // record.
  std::this_thread::sleep_for(std::chrono::milliseconds(700));
  EXPECT_TRUE(recordsSince(after).empty());
}

TEST_F(RadioVariationsTest, OtherProducersAnnounceOnEveryDomainChannel) {
  CF::DomainManager_var dm = domainManager();
  // Both consumers are registered before the variation starts, so they cannot miss its first
  // events.
  Consumer outgoing, incoming;
  dm->registerWithEventChannel(outgoing.ref(), "Variations--odm", "ODM_Channel");
  dm->registerWithEventChannel(incoming.ref(), "Variations--idm", "IDM_Channel");
  radio().vary("otherEventProducers", true);
  for (Consumer* consumer : {&outgoing, &incoming}) {
    bool added = false, removed = false, changed = false;
    // Each event gets up to 5 s to arrive. The loop ends when all three kinds have been seen or
    // when a wait brings nothing, and the check below tells the two apart.
    for (auto event = (*consumer)->next(std::chrono::seconds(5));
         event && !(added && removed && changed);
         event = (*consumer)->next(std::chrono::seconds(5))) {
      // The extracted pointers refer to data owned by the event, so they are used only within this
      // pass. An event matches at most one of the three types; the other pointers stay null.
      const StandardEvent::DomainManagementObjectAddedEventType* a = nullptr;
      const StandardEvent::DomainManagementObjectRemovedEventType* r = nullptr;
      const StandardEvent::StateChangeEventType* s = nullptr;
      if (*event >>= a) added = added || std::string(a->producerId.in()) == kOtherEventProducerId;
      if (*event >>= r)
        removed = removed || std::string(r->producerId.in()) == kOtherEventProducerId;
      // A state change counts whoever sent it; only the other two kinds are matched by producer
      // id.
      if (*event >>= s) changed = true;
    }
    EXPECT_TRUE(added && removed && changed);
  }
  radio().vary("otherEventProducers", false);
  dm->unregisterFromEventChannel("Variations--odm", "ODM_Channel");
  dm->unregisterFromEventChannel("Variations--idm", "IDM_Channel");
}

TEST_F(RadioVariationsTest, SequencesAreAnsweredInReverseOrderWhileVaried) {
  expectReversedWhileVaried("getMounts", &mountPoints);
  expectReversedWhileVaried("deviceManagers", &managerLabels);
  expectReversedWhileVaried("FileSystem list", &rootNames);
  expectReversedWhileVaried("query of every property", &deviceQueryIds);
}

TEST_F(RadioVariationsTest, LogTimesComeToTheWholeSecondWhileVaried) {
  CosLwLog::Log_var l = log();
  radio().vary("coarseLogTimes", true);
  // The id the next record will get, so the read below starts at the record this test writes.
  const CosLwLog::RecordId mark = nextRecordId();
  const CosLwLog::ProducerLogRecordSequence records = oneRecord("a coarse time");
  l->write_records(records);
  // With a limit of one, the answer holds no more than the first record from mark on.
  CORBA::ULong howMany = 1;
  CosLwLog::RecordId from = mark;
  // The write is oneway: the read on the same connection comes after it.
  CosLwLog::LogRecordSequence_var got = l->retrieve_records(from, howMany);
  // Switched off before the ASSERT, which would leave the test at once on failure.
  radio().vary("coarseLogTimes", false);
  ASSERT_EQ(1u, got->length());
  EXPECT_EQ(0, got[0].time.nanoseconds);
}

TEST_F(RadioVariationsTest, EveryAnswerComesLateWhileVaried) {
  CF::DomainManager_var dm = domainManager();
  // Times one full round trip of a small call. The steady clock keeps changes of the system time
  // out of the result.
  auto timed = [&] {
    const auto start = std::chrono::steady_clock::now();
    CORBA::String_var identifier = dm->identifier();
    return std::chrono::steady_clock::now() - start;
  };
  radio().vary("lateAnswers", true);
  const auto late = timed();
  // A oneway write has no answer to hold: ten of them do not keep the next call waiting.
  CosLwLog::Log_var l = log();
  const CosLwLog::ProducerLogRecordSequence records = oneRecord("not held");
  for (int write = 0; write < 10; ++write) l->write_records(records);
  // This call is itself held, so it takes a single delay. If the ten writes were held too, at 300
  // ms each, it would wait 3 s or more, well over the 1500 ms allowed below.
  const auto afterWrites = timed();
  radio().vary("lateAnswers", false);
  EXPECT_GE(late, std::chrono::milliseconds(300));
  EXPECT_LT(afterWrites, std::chrono::milliseconds(1500));
  // Measured after the switch-off, so an answer that is still held would fail here.
  EXPECT_LT(timed(), std::chrono::milliseconds(300));
}

TEST_F(RadioVariationsTest, AnotherClientMountsAndUnmountsWithoutBeingAHolding) {
  // The list to compare with on every look, including those that find the other client mounted.
  const std::vector<std::string> before = radio().holdings();
  radio().vary("otherFileClient", true);
  bool seenMounted = false, seenUnmounted = false;
  // Looks up to 40 times, 100 ms apart, so about 4 s for both states to be seen. Each look sets
  // exactly one of the two flags.
  for (int look = 0; look < 40 && !(seenMounted && seenUnmounted); ++look) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const auto points = mountPoints();
    const bool mounted = std::find(points.begin(), points.end(), "/OtherClient") != points.end();
    (mounted ? seenMounted : seenUnmounted) = true;
    EXPECT_EQ(before, radio().holdings());
  }
  radio().vary("otherFileClient", false);
  EXPECT_TRUE(seenMounted && seenUnmounted);
  // Read straight after the switch-off without waiting, so the mount has to be gone by the time
  // vary returns.
  const auto points = mountPoints();
  EXPECT_EQ(points.end(), std::find(points.begin(), points.end(), "/OtherClient"));
}

TEST_F(RadioVariationsTest, StartVariationsAreRefusedAtRunTimeAndUnknownNamesEverywhere) {
  EXPECT_EQ("error sadOverrides acts at start", radio().command("vary on sadOverrides"));
  EXPECT_EQ("error unknown variation noSuch", radio().command("vary on noSuch"));
  // A bare "ok" lists no names: neither refused command switched anything on.
  EXPECT_EQ("ok", radio().command("variations"));
}

// A radio whose variations run at a fraction of their periods, for a station whose waits do: the
// other producer writes a record every 3 ms rather than every 0.3 s.
TEST(RadioStartVariationsTest, TheVariationScaleShortensTheirPeriods) {
  clientOrb();
  simradio::RadioLauncher::Options options;
  options.variations = {"otherLogProducer"};
  options.variationScale = 0.01;
  // Declared before the CORBA references below, so they are released before the radio is
  // destroyed.
  simradio::RadioLauncher radio(options);
  // The fixture's naming() serves the fixture's radio, so the path through the naming service is
  // repeated here for this one.
  CORBA::Object_var object = clientOrb()->string_to_object(radio.namingAddress().c_str());
  CosNaming::NamingContext_var root = CosNaming::NamingContext::_narrow(object);
  object = root->resolve(nameOf(radio.domain(), "Log"));
  CosLwLog::Log_var log = CosLwLog::Log::_narrow(object);
  const CORBA::ULongLong before = log->get_n_records();
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  EXPECT_GE(log->get_n_records() - before, 20u);
}

// A radio started with the variations that shape its start: each shows, and none is a holding.
TEST(RadioStartVariationsTest, TheRadioStartsWithThemAndTakesThemAsItsStart) {
  clientOrb();
  simradio::RadioLauncher::Options options;
  options.variations = {"sadOverrides", "lockedDevices", "otherLogSettings"};
  simradio::RadioLauncher radio(options);
  // The names come back in alphabetical order, not in the order the options gave them.
  EXPECT_EQ("ok lockedDevices otherLogSettings sadOverrides", radio.command("variations"));
  ASSERT_EQ("ok", radio.command("waveform"));
  const std::vector<std::string> start = radio.holdings();
  // The changed log settings must not appear among the holdings. Other entries are allowed, since
  // the waveform was created just before.
  for (const auto& held : start) EXPECT_EQ(std::string::npos, held.find("log")) << held;

  CORBA::Object_var object = clientOrb()->string_to_object(radio.namingAddress().c_str());
  CosNaming::NamingContext_var root = CosNaming::NamingContext::_narrow(object);
  object = root->resolve(nameOf(radio.domain(), "Log"));
  CosLwLog::Log_var log = CosLwLog::Log::_narrow(object);
  EXPECT_EQ(CosLwLog::HALT, log->get_log_full_action());
  EXPECT_EQ(2u * 1024 * 1024, log->get_max_size());

  object = root->resolve(nameOf(radio.domain(), "DomainManager"));
  CF::DomainManager_var dm = CF::DomainManager::_narrow(object);
  CF::DeviceManager_var basic = registeredManager(dm, "BasicDevMgr");
  // The lock is expected on these two devices of BasicDevMgr; the GPP of the other manager must
  // stay unlocked.
  for (const char* label : {"Antenna", "FPGA"}) {
    CF::Device_var device = registeredDevice(basic, label);
    EXPECT_EQ(CF::Device::LOCKED, device->adminState()) << label;
  }
  CF::DeviceManager_var exec = registeredManager(dm, "ExecDevMgr");
  CF::Device_var gpp = registeredDevice(exec, "GPP");
  EXPECT_EQ(CF::Device::UNLOCKED, gpp->adminState());

  CF::DomainManager::ApplicationSequence_var applications = dm->applications();
  ASSERT_EQ(1u, applications->length());
  CF::Properties asked;
  asked.length(6);
  // The checks below read the answers by position, so this order and theirs must change together.
  const char* ids[] = {"RW_ULONG", "RW_SHORT", "RW_DOUBLE", "RW_STRING", "RW_BOOLEAN", "RW_OCTET"};
  for (CORBA::ULong i = 0; i < 6; ++i) asked[i].id = ids[i];
  applications[0]->query(asked);
  // Each variable starts at a value other than the expected one, so a failed extraction cannot
  // pass for a right answer. That is why the boolean starts as true.
  CORBA::ULong ulongValue = 0;
  CORBA::Short shortValue = 0;
  CORBA::Double doubleValue = 0;
  const char* stringValue = nullptr;
  CORBA::Boolean booleanValue = true;
  CORBA::Octet octetValue = 0;
  EXPECT_TRUE((asked[0].value >>= ulongValue) && ulongValue == 20);
  EXPECT_TRUE((asked[1].value >>= shortValue) && shortValue == -7);
  EXPECT_TRUE((asked[2].value >>= doubleValue) && doubleValue == 3.75);
  EXPECT_TRUE((asked[3].value >>= stringValue) && std::string(stringValue) == "Varied");
  // CORBA's boolean and octet types need not be distinct C++ types, so extraction goes through
  // to_boolean and to_octet to name the one meant.
  EXPECT_TRUE((asked[4].value >>= CORBA::Any::to_boolean(booleanValue)) && !booleanValue);
  EXPECT_TRUE((asked[5].value >>= CORBA::Any::to_octet(octetValue)) && octetValue == 9);

  // A reset goes back to the same start.
  radio.reset();
  // Uses the log reference resolved before the reset, so that reference has to stay valid across
  // it.
  EXPECT_EQ(CosLwLog::HALT, log->get_log_full_action());
}

}  // namespace
}  // namespace radiotest
