#pragma once
// The domain's event channels. They live in omniEvents (a separate process the
// launcher starts); the radio creates them through omniEvents' factory, puts a
// front of its own before each (EventChannel_i: omniEvents' proxies take calls
// after a disconnect), keeps the fronts by name, and binds them in its naming
// service under the domain's context so that clients that browse the domain
// find them.
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <COS/CosEventChannelAdmin.hh>
#include <omniORB4/Naming.hh>

#include "ServantLifetime.h"
#include "events/EventChannel_i.h"

namespace simradio {

class DomainEventChannels {
 public:
  static constexpr const char* kOutgoing = "ODM_Channel";
  static constexpr const char* kIncoming = "IDM_Channel";

  // factory: omniEvents' EventChannelFactory (corbaloc::127.0.0.1:<port>/omniEvents).
  // The fronts are served by the ORB's root POA.
  DomainEventChannels(CORBA::ORB_ptr orb, const std::string& factoryAddress);
  // Takes the fronts out of service; the channels stay in omniEvents.
  ~DomainEventChannels();
  DomainEventChannels(const DomainEventChannels&) = delete;
  DomainEventChannels& operator=(const DomainEventChannels&) = delete;

  // Creates the channel when omniEvents does not hold it yet; a channel that
  // outlived an earlier radio process (same omniEvents) is reused. Answers the front.
  CosEventChannelAdmin::EventChannel_ptr create(const std::string& name);
  // Nil for a channel the domain does not have.
  CosEventChannelAdmin::EventChannel_ptr find(const std::string& name) const;
  bool has(const std::string& name) const;
  std::vector<std::string> names() const;

  // Destroys every channel but the two domain channels: back to the domain's start.
  void destroyCreatedOnDemand();

  // Binds every channel as "<domain>/<channel>" in the given root context.
  void bindAll(CosNaming::NamingContext_ptr root, const std::string& domain) const;

 private:
  struct Channel {
    sca::ActiveServant<EventChannel_i> servant;
    CosEventChannelAdmin::EventChannel_var reference;
  };

  CORBA::Object_ptr createInOmniEvents(const std::string& name);

  CORBA::ORB_var orb_;
  PortableServer::POA_var poa_;
  std::string factoryAddress_;
  mutable std::mutex lock_;
  std::map<std::string, Channel> channels_;
};

}  // namespace simradio
