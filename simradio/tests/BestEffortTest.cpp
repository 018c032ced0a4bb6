// A failure the radio tolerates still leaves a line saying what failed and why; a step that works
// answers as if it had been called directly, and says nothing.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "CF.hh"
#include "LoopbackOrb.h"
#include "common/BestEffort.h"
#include "events/EventPublisher.h"

namespace simradio {
namespace {

// Each case throws inside bestEffort, which must swallow the exception, return false and write the
// step's name and the reason to stderr. CORBA exceptions are named by repository id, system ones
// with the minor code in hex as well, so 7 appears as 0x7; a standard exception gives its what()
// text.
TEST(BestEffortTest, AFailureIsReportedWithWhatFailedAndWhy) {
  struct Case {
    const char* label;
    std::function<void()> call;
    std::string why;
  };
  const Case cases[] = {
      {"system exception", [] { throw CORBA::OBJECT_NOT_EXIST(7, CORBA::COMPLETED_NO); },
       "(IDL:omg.org/CORBA/OBJECT_NOT_EXIST:1.0, minor 0x7)"},
      {"user exception", [] { throw CF::InvalidObjectReference("gone"); },
       "(IDL:CF/InvalidObjectReference:1.0)"},
      {"standard exception", [] { throw std::runtime_error("disk full"); }, "(disk full)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Capture covers only the call, so messages from the expectations below still reach the real
    // stderr.
    testing::internal::CaptureStderr();
    const bool done = bestEffort("unbinding X", c.call);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(done);
    EXPECT_NE(said.find("unbinding X failed " + c.why), std::string::npos) << said;
  }
}

// A void step answers true, a step with a result answers an optional holding it, and a throwing
// one answers nullopt. One capture spans all three calls, so the different step names tell whose
// line was written.
TEST(BestEffortTest, AStepThatWorksAnswersAndSaysNothing) {
  testing::internal::CaptureStderr();
  EXPECT_TRUE(bestEffort("closing", [] {}));
  EXPECT_EQ(bestEffort("asking", [] { return 42; }), std::optional<int>(42));
  EXPECT_EQ(bestEffort("asking", []() -> int { throw CORBA::TRANSIENT(); }), std::nullopt);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(said.find("closing"), std::string::npos);
  EXPECT_NE(said.find("asking failed (IDL:omg.org/CORBA/TRANSIENT:1.0"), std::string::npos);
}

// A domain event its channel will not take is lost, but not unseen.
TEST(BestEffortTest, AnEventNoChannelTakesIsReportedAsLost) {
  // Building the reference contacts nobody, and the unchecked narrow avoids a remote type check,
  // so the failure first shows in push().
  CORBA::Object_var nowhere =
      LoopbackOrb::instance().orb()->string_to_object("corbaloc:iiop:127.0.0.1:1/NoChannel");
  CosEventChannelAdmin::EventChannel_var channel =
      CosEventChannelAdmin::EventChannel::_unchecked_narrow(nowhere);
  EventPublisher publisher(channel);
  CORBA::Any event;
  event <<= CORBA::ULong(1);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(publisher.push(event));
  const std::string said = testing::internal::GetCapturedStderr();
  // The text stops before the exception's name, so any CORBA system exception satisfies it.
  EXPECT_NE(said.find("publishing an event on the domain's channel failed (IDL:omg.org/CORBA/"),
            std::string::npos)
      << said;
}

}  // namespace
}  // namespace simradio
