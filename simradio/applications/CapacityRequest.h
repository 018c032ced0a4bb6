#pragma once
// Allocation of an SPD's property references (dependency or usesdevice propertyrefs) on a device.
// A profile gives the values as text; the device decides their type. The device is first asked
// for the property, and the text is converted to the type of its answer; a device that does not
// answer gets an unsigned long for a number and a string otherwise.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "CF.hh"

namespace simradio {

class CapacityRequest {
 public:
  using PropertyRefs = std::vector<std::pair<std::string, std::string>>;

  // The capacities as allocated, or nothing when the device refused them (false, InvalidCapacity,
  // InvalidState or an unreachable device). Refs without entries allocate nothing and succeed.
  static std::optional<CF::Properties> allocate(CF::Device_ptr device, const PropertyRefs& refs);
  static void deallocate(CF::Device_ptr device, const CF::Properties& capacities);

  // The text as an any of the type `like` holds; nothing when it does not fit.
  static std::optional<CORBA::Any> convert(const std::string& text, const CORBA::Any& like);
};

}  // namespace simradio
