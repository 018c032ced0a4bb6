// What a test changed is put back on every way out, once, last change first, and one restoration
// that fails keeps none of the others from running.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "Utils/PutBack.h"

namespace {

TEST(PutBackTest, EveryRestorationRunsOnceOnEveryWayOut) {
  const struct {
    const char* what;
    bool callsNow;
    bool throwsOut;
    uint32_t secondFails;  // code of the second restoration registered
    std::string order;
    uint32_t code;  // what now() returned
  } rows[] = {
      {"the test's own end", true, false, 0, "ba", 0},
      {"an early return", false, false, 0, "ba", 0},
      {"an exception", false, true, 0, "ba", 0},
      {"a restoration that fails", true, false, 0x7, "ba", 0x7},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    std::string order;
    uint32_t code = 0;
    try {
      PutBack putBack;
      putBack.add([&] {
        order += 'a';
        return 0u;
      });
      putBack.add([&] {
        order += 'b';
        return row.secondFails;
      });
      if (row.throwsOut) throw std::runtime_error("out");
      if (row.callsNow) code = putBack.now();
      EXPECT_EQ(putBack.pending(), !row.callsNow);
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(order, row.order);
    EXPECT_EQ(code, row.code);
  }
}

TEST(PutBackTest, TheFirstFailureIsTheCodeAndALaterOneDoesNotHideIt) {
  PutBack putBack;
  putBack.add([] { return 0x2u; });
  putBack.add([] { return 0x1u; });
  putBack.add([]() -> uint32_t { throw std::runtime_error("restore threw"); });
  EXPECT_EQ(putBack.now(), 0x1u);  // kCoreUnknownError from the one that threw
  EXPECT_EQ(putBack.now(), 0u);
}

TEST(PutBackTest, TheValueReadFirstElseTheOneTheTestKnows) {
  EXPECT_EQ(PutBack::restoreTo<int>(std::optional<int>(3), 1), 3);
  EXPECT_EQ(PutBack::restoreTo<int>(std::nullopt, 1), 1);
}

}  // namespace
