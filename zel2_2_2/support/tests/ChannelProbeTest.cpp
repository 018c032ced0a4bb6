// The station's own event on a channel is told from every other event: another probe (of the same
// channel or another), an event of another type, a text of another sender. A consumer is shown
// connected to its channel alone by holding that channel's probe once and not the other channel's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LoopbackOrb.h"
#include "idl/KivoEvent_PushConsumer_i.h"
#include "support/ChannelProbe.h"
#include "wrappers/EventServiceStatusTable.h"

namespace {

CORBA::Any text(const std::string& value) {
  CORBA::Any any;
  any <<= value.c_str();
  return any;
}

TEST(ChannelProbeTest, AProbeIsSeenOnlyInItsOwnEvent) {
  // Events are copied as the ORB copies them.
  LoopbackOrb::instance();
  const ChannelProbe idm("IDM_Channel");
  const ChannelProbe odm("ODM_Channel");
  const ChannelProbe idmAgain("IDM_Channel");
  EXPECT_NE(idm.text().find("IDM_Channel"), std::string::npos);
  EXPECT_NE(idm.text(), idmAgain.text());

  CORBA::Any number;
  number <<= CORBA::ULong(1);
  const ObjectEventSeen::Seen seen = idm.seen();
  EXPECT_FALSE(seen({}));
  EXPECT_FALSE(seen({text(odm.text()), text(idmAgain.text()), number,
                     text("an event the channel altered")}));
  EXPECT_TRUE(seen({number, text(odm.text()), text(idm.text())}));
}

TEST(ChannelProbeTest, AConsumerHoldsItsChannelsProbeAndNotTheOthers) {
  LoopbackOrb::instance();
  using Codes = EventServiceStatusTable;
  using Verdict = CallJudgement::Verdict;
  const ChannelProbe idm("IDM_Channel");
  const ChannelProbe odm("ODM_Channel");
  const struct {
    const char* name;
    int ownHeld;  // times
    bool otherHeld;
    uint32_t pushed;
    uint32_t otherPushed;
    Verdict verdict;
    uint32_t code;
  } rows[] = {
      {"its own alone", 1, false, 0, 0, Verdict::Passed, 0},
      {"its own twice", 2, false, 0, 0, Verdict::Failed, Codes::kProbeReceivedMoreThanOnce},
      {"both", 1, true, 0, 0, Verdict::Failed, Codes::kOtherChannelProbeReceived},
      {"the other's alone", 0, true, 0, 0, Verdict::Failed, Codes::kProbeNotReceived},
      {"neither", 0, false, 0, 0, Verdict::Failed, Codes::kProbeNotReceived},
      // Without the other probe only its own channel's is judged, and the status says so.
      {"its own, the other not pushed", 1, true, 0, Codes::kChannelNotNamed, Verdict::Passed,
       Codes::kChannelNotNamed},
      {"its own not pushed", 0, false, Codes::kChannelNotNamed, 0, Verdict::None,
       Codes::kChannelNotNamed},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    KivoEvent_PushConsumer_i consumer;
    consumer.setDelay(0);
    if (row.otherHeld) consumer.push(text(odm.text()));
    for (int i = 0; i < row.ownHeld; ++i) consumer.push(text(idm.text()));
    CResultsString results;
    uint32_t code = 1;
    EXPECT_EQ(idm.receivedAlone(consumer, row.pushed, odm, row.otherPushed, code, results),
              row.verdict);
    EXPECT_EQ(code, row.code);
  }
}

}  // namespace
