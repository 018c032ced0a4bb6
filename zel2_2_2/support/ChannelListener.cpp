/*
 * Connects a push consumer straight to a domain event channel, so that what the channel carries
 * can be observed apart from any registration under test. connect finds the channel by name, goes
 * from its consumer admin to a proxy supplier and hands that proxy the consumer's reference. The
 * proxy is kept only once the whole chain has succeeded; disconnect, called directly or by the
 * destructor, uses it once and drops it.
 */
#include "support/ChannelListener.h"

#include "Utils/CallJudgement.h"
#include "Utils/CommunicationWatch.h"
#include "Utils/ExceptionLadder.h"
#include "support/DomainChannel.h"

// own_ is declared before consumer_, so the new consumer is already held when its pointer is taken
// here.
ChannelListener::ChannelListener(std::string channel)
    : channel_(std::move(channel)),
      own_(station::activate(new KivoEvent_PushConsumer_i)),
      consumer_(own_.get()) {}

ChannelListener::ChannelListener(std::string channel, KivoEvent_PushConsumer_i& consumer)
    : channel_(std::move(channel)), consumer_(&consumer) {}

// What a failed disconnection writes here goes to a local results object and is lost; call
// disconnect first to keep its warning.
ChannelListener::~ChannelListener() {
  CResultsString unread;
  disconnect(unread);
}

uint32_t ChannelListener::connect(const DomainManagerInterface& domainManager,
                                  CResultsString& results) {
  results << CLogMsg::INF << "Connect the station's own consumer to " << channel_
          << " through the channel itself.\n";
  uint32_t code = 0;
  CosEventChannelAdmin::EventChannel_var channel =
      DomainChannel::find(domainManager, channel_, "connect its own consumer to it", code, results);
  if (CORBA::is_nil(channel)) return code;
  const CommunicationWatch connection;
  // The step the connection stopped at, named in the warning: a test that hears nothing of the
  // channel says which call it was.
  const char* step = "for_consumers";
  try {
    CosEventChannelAdmin::ConsumerAdmin_var admin = channel->for_consumers();
    step = "obtain_push_supplier";
    CosEventChannelAdmin::ProxyPushSupplier_var proxy = admin->obtain_push_supplier();
    step = "connect_push_consumer";
    KivoEvent::PushConsumer_var reference = consumer_->_this();
    proxy->connect_push_consumer(reference.in());
    proxy_ = proxy._retn();
  } catch (...) {
    code = ExceptionLadder::handleCurrentException(results);
    results << CLogMsg::WRN << "The station's own consumer could not be connected to " << channel_
            << ": its " << step << " failed.\n";
    // A channel of the domain that refuses a consumer does not offer the events it carries.
    if (connection.raised() || connection.refusedOnReceipt())
      CallJudgement::report(results, "OE0702",
                            CallJudgement::Verdict::Failed.restsOn(connection.calls()),
                            CLogMsg::SECONDARY_REQUIREMENT);
  }
  return code;
}

void ChannelListener::disconnect(CResultsString& results) {
  if (CORBA::is_nil(proxy_)) return;
  // Emptying proxy_ before the call makes a second disconnect, such as the destructor's, do
  // nothing even when this one raises.
  CosEventChannelAdmin::ProxyPushSupplier_var proxy = proxy_._retn();
  const CommunicationWatch watch;
  try {
    proxy->disconnect_push_supplier();
  } catch (...) {
    const uint32_t code = ExceptionLadder::handleCurrentException(results);
    CallJudgement::warnCleanUpFailed(
        results, "disconnect_push_supplier of the station's own consumer from " + channel_, code,
        watch);
  }
}
