// The station's own event on a channel is told from every other event: another probe (of the same
// channel or another), an event of another type, a text of another sender.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LoopbackOrb.h"
#include "support/ChannelProbe.h"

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

}  // namespace
