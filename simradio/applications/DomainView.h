#pragma once
// What the application factories see of the domain: the devices and services registered with the
// DomainManager, in registration order. Asked at each create, so that devices registered by the
// station a moment before are candidates and devices gone since are not.
#include <functional>
#include <string>
#include <vector>

#include "CF.hh"

namespace simradio {

struct DomainDevice {
  std::string identifier;
  std::string label;
  CF::Device_var reference;
};

struct DomainService {
  std::string name;
  CORBA::Object_var reference;
};

struct DomainView {
  std::function<std::vector<DomainDevice>()> devices;
  std::function<std::vector<DomainService>()> services;
};

}  // namespace simradio
