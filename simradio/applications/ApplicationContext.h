#pragma once
// Everything the installed applications share with the radio: the ORB and the POA their servants
// live in, the domain's FileManager (profiles and code files are read through it), the naming
// context the components bind under, the log, the outgoing domain channel, the domain's devices
// and services, and the launcher of the components the radio runs itself.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <omniORB4/Naming.hh>

#include "CF.hh"
#include "applications/DomainView.h"
#include "events/EventPublisher.h"
#include "log/LogRecordStore.h"
#include "waveform/WaveformComponents.h"

namespace simradio {

struct ApplicationContext {
  CORBA::ORB_var orb;
  PortableServer::POA_var poa;
  CF::FileManager_var fileManager;
  std::string domain;  // the domain's name: component paths start "/<domain>/"
  CosNaming::NamingContext_var domainContext;  // "<domain>" in the radio's naming service
  std::shared_ptr<LogRecordStore> log;
  std::shared_ptr<EventPublisher> outgoing;  // "ODM_Channel"; null for a radio without channels
  DomainView view;
  // The SADs of the applications installed, by the paths they were installed from.
  std::function<std::vector<std::string>()> installedSads;
  std::shared_ptr<waveform::WaveformComponents> components;

  // Another installed application's SAD than `own`, else the radio's own waveform's, which its
  // file system holds whether or not it is installed: what a radio that names the wrong SAD names.
  std::string otherSadThan(const std::string& own) const;
};

}  // namespace simradio
