// The call rules and the call record, as a client over IIOP meets them: a rule acts on the calls it
// selects of its interface's operation (a derived interface's servants included), before the
// operation or after it, or holds its answer; calls the radio makes to its own servants, from its
// own process or from its other ones (omniEvents), meet no rule and are not recorded.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "RadioStationSupport.h"
#include "common/CallRule.h"
#include "devices/PseudoComponentIds.h"

namespace radiotest {
namespace {

// Tests that compare the record clear it again once they hold their references, because the
// lookups in these helpers are client calls themselves and would be recorded too.
class RadioCallRulesTest : public RadioTest {
 protected:
  void SetUp() override {
    RadioTest::SetUp();
    radio().clearRecord();
  }
  // Looks the device up afresh on each call, through the DomainManager and the ExecDevMgr. The
  // caller owns the reference returned and should keep it in a _var.
  static CF::Device_ptr gpp() {
    CF::DomainManager_var dm = domainManager();
    CF::DeviceManager_var exec = registeredManager(dm, "ExecDevMgr");
    return registeredDevice(exec, "GPP");
  }
  // The file is closed explicitly because letting go of the File_var releases the reference
  // without closing the file.
  static void makeFile(CF::FileSystem_ptr fs, const char* name) {
    CF::File_var file = fs->create(name);
    file->close();
  }
  // Compares the recorded interface name exactly, unlike a rule, which also selects derived
  // interfaces. A call to a FileManager is therefore found under CF::FileManager and not under
  // CF::FileSystem.
  static std::vector<std::string> operationsOf(const std::string& interface) {
    std::vector<std::string> operations;
    for (const auto& call : radio().received())
      if (call.interface == interface) operations.push_back(call.operation);
    return operations;
  }
};

TEST_F(RadioCallRulesTest, ARaisedRuleActsOnTheCallsItSelectsBeforeOrAfterTheOperation) {
  struct Case {
    const char* which;
    const char* completion;
    // Per remove of its own file: the exception seen ("" none), and whether the file went.
    std::vector<std::pair<std::string, bool>> removes;
  };
  // Each entry lists what successive removes should do. With "2" and COMPLETED_NO, /r0 is removed
  // normally, /r1 raises and stays, and /r2 is removed again. With "first" and COMPLETED_YES, /r0
  // raises although the file is gone, since the operation ran before the exception was put in
  // place of its answer.
  const Case cases[] = {
      {"first", "COMPLETED_NO", {{"BAD_PARAM", false}, {"", true}}},
      {"first", "COMPLETED_YES", {{"BAD_PARAM", true}, {"", true}}},
      {"2", "COMPLETED_NO", {{"", true}, {"BAD_PARAM", false}, {"", true}}},
      {"every", "COMPLETED_NO", {{"BAD_PARAM", false}, {"BAD_PARAM", false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.which) + " " + c.completion);
    // The cases reuse the names /r0 and /r1 and count their removes from the first, so each starts
    // from a reset radio and takes its file system after the reset.
    radio().reset();
    CF::FileSystem_var fs = dataFileSystem();
    radio().addRule(std::string("CF::FileSystem remove ") + c.which + " raise BAD_PARAM " +
                    c.completion);
    for (std::size_t i = 0; i < c.removes.size(); ++i) {
      const std::string name = "/r" + std::to_string(i);
      makeFile(fs, name.c_str());
      // Starts at a status that no case expects, so a value left over from here cannot pass for
      // the one the exception carried.
      CORBA::CompletionStatus completion = CORBA::COMPLETED_MAYBE;
      std::string raised;
      try {
        fs->remove(name.c_str());
      } catch (const CORBA::SystemException& e) {
        raised = e._name();
        completion = e.completed();
      }
      EXPECT_EQ(c.removes[i].first, raised) << "remove " << i;
      if (!raised.empty()) {
        EXPECT_EQ(std::string(c.completion) == "COMPLETED_YES" ? CORBA::COMPLETED_YES
                                                                : CORBA::COMPLETED_NO,
                  completion);
      }
      // Whether the file still exists shows if the servant ran, which the exception alone cannot
      // prove. The check calls exists, a different operation, so even an "every" rule on remove
      // leaves it alone.
      EXPECT_EQ(c.removes[i].second, !fs->exists(name.c_str())) << "remove " << i;
    }
  }
}

TEST_F(RadioCallRulesTest, ARuleOnAnInterfaceCatchesItsDerivedInterfacesAttributesByTheirWireNames) {
  CF::Device_var device = gpp();  // an ExecutableDevice
  radio().addRule("CF::Device _get_adminState first raise NO_IMPLEMENT COMPLETED_NO");
  // The rule names CF::Device and the servant is an ExecutableDevice, yet the first read raises.
  // The second read passes because "first" selects a single call.
  EXPECT_EQ("NO_IMPLEMENT", exceptionRaisedBy([&] { device->adminState(); }));
  EXPECT_EQ("", exceptionRaisedBy([&] { device->adminState(); }));
  // Written, the attribute is another operation.
  radio().addRule("CF::Device _set_adminState every raise NO_PERMISSION COMPLETED_NO");
  EXPECT_EQ("NO_PERMISSION",
            exceptionRaisedBy([&] { device->adminState(CF::Device::UNLOCKED); }));
  // Reading the label travels as _get_label, which neither rule in force names, so it goes through
  // between two refused operations.
  EXPECT_EQ("", exceptionRaisedBy([&] { device->label(); }));
  radio().clearRules();
  EXPECT_EQ("", exceptionRaisedBy([&] { device->adminState(CF::Device::UNLOCKED); }));
}

TEST_F(RadioCallRulesTest, AHeldAnswerComesLateOrNotWithinTheClientsTimeOut) {
  CF::DomainManager_var dm = domainManager();
  radio().addRule("CF::DomainManager _get_identifier every hold 600");
  const auto start = std::chrono::steady_clock::now();
  CORBA::String_var identifier = dm->identifier();
  // Just the lower bound is checked: a slow machine can lengthen the wait, but nothing may shorten
  // it below the 600 ms hold.
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(600));

  // The limit of 200 ms is well below the 600 ms hold, so the client gives up first. It applies to
  // this reference, and setting 0 afterwards takes it off again.
  omniORB::setClientCallTimeout(dm, 200);
  EXPECT_EQ("TIMEOUT", exceptionRaisedBy([&] { CORBA::String_var late = dm->identifier(); }));
  omniORB::setClientCallTimeout(dm, 0);

  // An exception the operation raises is its answer, held alike.
  CF::FileManager_var fm = dm->fileMgr();
  radio().addRule("CF::FileManager rmdir every hold 600");
  omniORB::setClientCallTimeout(fm, 200);
  // The directory does not exist, so rmdir fails by itself; the client sees TIMEOUT instead
  // because that failure is held for 600 ms as well.
  EXPECT_EQ("TIMEOUT", exceptionRaisedBy([&] { fm->rmdir("/no_such_directory"); }));
  omniORB::setClientCallTimeout(fm, 0);
}

TEST_F(RadioCallRulesTest, TheRadiosOwnCallsToItsServantsMeetNoRuleAndAreNotRecorded) {
  CF::DomainManager_var dm = domainManager();
  CF::FileManager_var fm = dm->fileMgr();
  radio().clearRecord();
  radio().addRule("CF::FileSystem open every raise TRANSIENT COMPLETED_NO");
  // The DomainManager reads the profile through its FileManager itself.
  EXPECT_EQ("", exceptionRaisedBy([&] {
              dm->installApplication("/waveforms/ResourceWaveform/ResourceWaveform.sad.xml");
            }));
  // The whole list is compared, so a call the radio made to its own DomainManager during the
  // installation would show up as an extra entry.
  EXPECT_EQ((std::vector<std::string>{"installApplication"}), operationsOf("CF::DomainManager"));
  EXPECT_TRUE(operationsOf("CF::FileManager").empty());
  // A FileManager is a FileSystem: the client's own open meets the rule.
  EXPECT_EQ("TRANSIENT", exceptionRaisedBy([&] {
              CF::File_var file =
                  fm->open("/waveforms/ResourceWaveform/ResourceWaveform.sad.xml", true);
            }));
}

TEST_F(RadioCallRulesTest, TheRadiosEventServiceCallingItsServantsMeetsNoRuleAndIsNotRecorded) {
  // The pseudo device's push test connects a consumer of the radio's own to the incoming channel;
  // omniEvents, another process, delivers the pushed event to it.
  CF::DomainManager_var dm = domainManager();
  CF::DeviceManager_var manager = registeredManager(dm, "PseudoDeviceManager");
  CF::DeviceSequence_var devices = manager->registeredDevices();
  CF::Device_var device;
  // The device is picked by its identifier; if none matches, the reference stays nil and the
  // assertion below ends the test before runTest is called on it.
  for (CORBA::ULong i = 0; i < devices->length(); ++i)
    if (std::string(CORBA::String_var(devices[i]->identifier()).in()) == simradio::pseudo::kDeviceId)
      device = CF::Device::_duplicate(devices[i]);
  ASSERT_FALSE(CORBA::is_nil(device));
  // Delivery uses push, a narrow may send _is_a, and disconnecting may send
  // disconnect_push_consumer. With "every", any of these that met its rule would raise TRANSIENT.
  for (const char* operation : {"push", "_is_a", "disconnect_push_consumer"})
    radio().addRule(std::string("CosEventComm::PushConsumer ") + operation +
                    " every raise TRANSIENT COMPLETED_NO");
  radio().clearRecord();
  CF::Properties values;
  device->runTest(simradio::pseudo::kIdmPushTest, values);
  // Starts at a value other than the expected 0, and runTest must hand back exactly one property
  // holding an unsigned long before the outcome is judged.
  CORBA::ULong outcome = 0xFFFFFFFF;
  ASSERT_TRUE(values.length() == 1 && (values[0].value >>= outcome));
  EXPECT_EQ(0u, outcome) << "the event did not reach the radio's own consumer";
  std::vector<std::string> received;
  for (const auto& call : radio().received()) received.push_back(call.interface + " " + call.operation);
  EXPECT_EQ((std::vector<std::string>{"CF::Device runTest"}), received);
  // The answer to the command is percent-encoded, with %20 for a space, so this looks for "matched
  // 1" among the rules.
  EXPECT_EQ(std::string::npos, radio().command("rules").find("matched%201"));
}

TEST_F(RadioCallRulesTest, TheRecordHoldsEveryClientCallInOrderUntilCleared) {
  CF::DomainManager_var dm = domainManager();
  CF::Device_var device = gpp();
  radio().clearRecord();
  // Wall-clock seconds, to be comparable with the recorded time; the check below allows one second
  // of slack.
  const double before = std::chrono::duration<double>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
  CORBA::String_var identifier = dm->identifier();
  device->adminState();
  const auto calls = radio().received();
  ASSERT_EQ(2u, calls.size());
  EXPECT_EQ("CF::DomainManager", calls.front().interface);
  EXPECT_EQ("_get_identifier", calls.front().operation);
  EXPECT_GE(calls.front().time, before - 1);
  EXPECT_FALSE(calls.front().object.empty());
  // The record gives the servant's own interface, ExecutableDevice, although the client called
  // through a CF::Device reference.
  EXPECT_EQ("CF::ExecutableDevice", calls.back().interface);
  EXPECT_EQ("_get_adminState", calls.back().operation);
  EXPECT_NE(calls.front().object, calls.back().object);
  // Rules are numbered from 1, and 0 means that no rule acted on the call.
  EXPECT_EQ(0u, calls.front().rule);
  EXPECT_EQ(0u, calls.back().rule);
  // A call a rule acted on names the rule by its place among those in force.
  radio().addRule("CF::DomainManager _get_profile every hold 1");
  // The _get_profile rule before this one matches no call here; it takes the first place, so the
  // recorded number must be 2 and cannot be confused with a count of matches.
  radio().addRule("CF::Device _get_adminState first raise NO_IMPLEMENT COMPLETED_NO");
  EXPECT_EQ("NO_IMPLEMENT", exceptionRaisedBy([&] { device->adminState(); }));
  const auto ruled = radio().received();
  // The two earlier calls plus the refused one: a call stopped by a rule is recorded too, while
  // adding rules leaves no entry.
  ASSERT_EQ(3u, ruled.size());
  EXPECT_EQ(2u, ruled.back().rule);
  EXPECT_FALSE(ruled.back().notActed);
  radio().clearRecord();
  EXPECT_TRUE(radio().received().empty());
}

// Parses words directly and needs no running radio.
TEST(CallRuleTest, ALineIsReadIntoItsRuleOrRefusedWithWhy) {
  struct Case {
    std::vector<std::string> words;
    std::optional<std::string> text;  // as the rule says itself; nothing: refused
  };
  // Accepted lines come back in one normal form, so "1" reads back as "first". Refused are call
  // number 0, an unknown selector, an exception outside the CORBA system ones, COMPLETED_MAYBE,
  // and a missing status or hold time.
  const Case cases[] = {
      {{"CF::File", "read", "first", "raise", "COMM_FAILURE", "COMPLETED_NO"},
       "CF::File read first raise COMM_FAILURE COMPLETED_NO"},
      {{"CF::File", "read", "1", "hold", "4000"}, "CF::File read first hold 4000"},
      {{"CF::File", "read", "3", "raise", "INV_OBJREF", "COMPLETED_YES"},
       "CF::File read 3 raise INV_OBJREF COMPLETED_YES"},
      {{"CF::File", "read", "every", "hold", "300"}, "CF::File read every hold 300"},
      {{"CF::File", "read", "0", "hold", "300"}, std::nullopt},
      {{"CF::File", "read", "last", "hold", "300"}, std::nullopt},
      {{"CF::File", "read", "every", "raise", "FileException", "COMPLETED_NO"}, std::nullopt},
      {{"CF::File", "read", "every", "raise", "BAD_PARAM", "COMPLETED_MAYBE"}, std::nullopt},
      {{"CF::File", "read", "every", "raise", "BAD_PARAM"}, std::nullopt},
      {{"CF::File", "read", "every", "hold"}, std::nullopt},
  };
  for (const Case& c : cases) {
    std::string why;
    const auto rule = simradio::CallRule::parse(c.words, why);
    // This must stop the test on a mismatch, because the branch below dereferences both optionals
    // and relies on their being filled together.
    ASSERT_EQ(c.text.has_value(), rule.has_value()) << c.words[2] << " " << c.words[3] << " " << why;
    if (rule) {
      EXPECT_EQ(*c.text, rule->text());
    } else {
      EXPECT_FALSE(why.empty());
    }
  }
}

}  // namespace
}  // namespace radiotest
