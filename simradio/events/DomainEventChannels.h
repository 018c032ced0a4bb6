#pragma once
// The domain's event channels. They live in omniEvents (a separate process the
// launcher starts); the radio creates them through omniEvents' factory, keeps
// their references by name, and binds them in its naming service under the
// domain's context so that clients that browse the domain find them.
#include <map>
#include <mutex>
#include <string>

#include <COS/CosEventChannelAdmin.hh>
#include <omniORB4/Naming.hh>

namespace simradio {

class DomainEventChannels {
public:
  static constexpr const char* kOutgoing = "ODM_Channel";
  static constexpr const char* kIncoming = "IDM_Channel";

  // factory: omniEvents' EventChannelFactory (corbaloc::127.0.0.1:<port>/omniEvents).
  DomainEventChannels(CORBA::ORB_ptr orb, const std::string& factoryAddress);

  // Creates the channel when omniEvents does not hold it yet; a channel that
  // outlived an earlier radio process (same omniEvents) is reused.
  CosEventChannelAdmin::EventChannel_ptr create(const std::string& name);
  // Nil for a channel the domain does not have.
  CosEventChannelAdmin::EventChannel_ptr find(const std::string& name) const;
  bool has(const std::string& name) const;

  // Destroys every channel but the two domain channels: back to the domain's start.
  void destroyCreatedOnDemand();

  // Binds every channel as "<domain>/<channel>" in the given root context.
  void bindAll(CosNaming::NamingContext_ptr root, const std::string& domain) const;

private:
  CORBA::Object_ptr createInOmniEvents(const std::string& name);

  CORBA::ORB_var orb_;
  std::string factoryAddress_;
  mutable std::mutex lock_;
  std::map<std::string, CosEventChannelAdmin::EventChannel_var> channels_;
};

}  // namespace simradio
