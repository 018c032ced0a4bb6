// The warning of a consumer's registration left on a domain channel, in the words the operator
// has always read, with and without the registration's id.
#include <gtest/gtest.h>

#include "MessageCapture.h"
#include "support/RegistrationLeftWarning.h"

namespace {

MessageCapture::Line written(const std::string& channel, const std::string& registrationId) {
  MessageCapture capture;
  {
    CResultsString results;
    warnRegistrationLeft(results, channel, registrationId);
  }
  const auto lines = capture.lines();
  return lines.size() == 1 ? lines.front() : MessageCapture::Line{};
}

TEST(RegistrationLeftWarningTest, NamesTheChannelAndTheIdWhenGiven) {
  EXPECT_EQ(written("IDM_Channel", ""),
            (MessageCapture::Line{CLogMsg::WRN, "The station's consumer may stay registered with "
                                                "the IDM_Channel on the radio: its "
                                                "unregisterFromEventChannel failed."}));
  EXPECT_EQ(written("ODM_Channel", "TestODMPushConsumer"),
            (MessageCapture::Line{CLogMsg::WRN, "The station's consumer may stay registered as "
                                                "TestODMPushConsumer with the ODM_Channel on the "
                                                "radio: its unregisterFromEventChannel failed."}));
}

}  // namespace
