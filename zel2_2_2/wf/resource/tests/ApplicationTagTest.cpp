// The tag the identifier tests expect after a component's instantiation id.
#include <gtest/gtest.h>

#include "wf/resource/ApplicationTag.h"

namespace {

TEST(ApplicationTagTest, IsTheNameUpToItsFirstBlankUnlessItBeginsWithOne) {
  const struct {
    const char* name;
    const char* tag;
  } cases[] = {
      {"PseudoWaveform", "PseudoWaveform"},
      {"PseudoWaveform 2.2.2", "PseudoWaveform"},
      {"A B C", "A"},
      {" Leading", " Leading"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(c.tag, applicationTag(c.name)) << '"' << c.name << '"';
}

}  // namespace
