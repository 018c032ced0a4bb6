#pragma once
// A consumer of the station's own connected to one of the domain's channels through the channel
// itself (its ConsumerAdmin), the channel found by name as DomainChannel finds it: it receives
// what is pushed on that channel whatever a registerWithEventChannel under judgement connected.
#include <cstdint>
#include <string>

#include <COS/CosEventChannelAdmin.hh>

#include "CResultsString.h"
#include "idl/KivoEvent_PushConsumer_i.h"
#include "idl/StationServant.h"

class DomainManagerInterface;

class ChannelListener {
 public:
  // With a consumer of its own.
  explicit ChannelListener(std::string channel);
  // With the caller's consumer, which stays active while the listener is connected.
  ChannelListener(std::string channel, KivoEvent_PushConsumer_i& consumer);
  // Disconnects, when connect succeeded and disconnect was not called.
  ~ChannelListener();
  ChannelListener(const ChannelListener&) = delete;
  ChannelListener& operator=(const ChannelListener&) = delete;

  // 0 once connected; else the code of the step that failed, after a WRN line.
  uint32_t connect(const DomainManagerInterface& domainManager, CResultsString& results);
  // A disconnection refused is named in a WRN line: the channel may keep pushing to a consumer
  // that is gone.
  void disconnect(CResultsString& results);
  KivoEvent_PushConsumer_i& consumer() { return *consumer_; }

 private:
  std::string channel_;
  station::Active<KivoEvent_PushConsumer_i> own_;
  KivoEvent_PushConsumer_i* consumer_;
  CosEventChannelAdmin::ProxyPushSupplier_var proxy_;
};
