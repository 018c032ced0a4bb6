#include "applications/CapacityRequest.h"

#include <cerrno>
#include <cstdlib>

#include "common/BestEffort.h"

#include "common/PropertyValue.h"

namespace simradio {

namespace {

// The PRF type name of an any's type, "" for a type a PRF simple cannot have.
std::string typeName(const CORBA::Any& value) {
  CORBA::TypeCode_var type = value.type();
  switch (type->kind()) {
    case CORBA::tk_boolean:
      return "boolean";
    case CORBA::tk_char:
      return "char";
    case CORBA::tk_double:
      return "double";
    case CORBA::tk_float:
      return "float";
    case CORBA::tk_short:
      return "short";
    case CORBA::tk_long:
      return "long";
    case CORBA::tk_octet:
      return "octet";
    case CORBA::tk_ushort:
      return "ushort";
    case CORBA::tk_ulong:
      return "ulong";
    case CORBA::tk_string:
      return "string";
    default:
      return "";
  }
}

CORBA::Any guess(const std::string& text) {
  CORBA::Any any;
  char* end = nullptr;
  errno = 0;
  const unsigned long long number = std::strtoull(text.c_str(), &end, 0);
  if (!text.empty() && text[0] != '-' && end && *end == '\0' && errno == 0 &&
      number <= 0xFFFFFFFFull)
    any <<= static_cast<CORBA::ULong>(number);
  else
    any <<= text.c_str();
  return any;
}

// The device's current value of a property, empty when it does not answer with one.
CORBA::Any answerOf(CF::Device_ptr device, const std::string& id) {
  CF::Properties asked;
  asked.length(1);
  asked[0].id = id.c_str();
  CORBA::Any answer;
  bestEffort("create: asking a device for its " + id, [&] {
    try {
      device->query(asked);
      if (asked.length() == 1) answer = asked[0].value;
    } catch (const CF::UnknownProperties&) {
      // A capacity the device only allocates: its text decides the type.
    }
  });
  return answer;
}

}  // namespace

std::optional<CORBA::Any> CapacityRequest::convert(const std::string& text,
                                                   const CORBA::Any& like) {
  const std::string type = typeName(like);
  if (type.empty()) return std::nullopt;
  return PropertyValue::fromText(type, text);
}

std::optional<CF::Properties> CapacityRequest::allocate(CF::Device_ptr device,
                                                        const PropertyRefs& refs) {
  CF::Properties capacities;
  capacities.length(static_cast<CORBA::ULong>(refs.size()));
  for (CORBA::ULong i = 0; i < capacities.length(); ++i) {
    const auto& [id, text] = refs[i];
    capacities[i].id = id.c_str();
    auto typed = convert(text, answerOf(device, id));
    capacities[i].value = typed ? *typed : guess(text);
  }
  if (capacities.length() == 0) return capacities;
  bool allocated = false;
  bestEffort("create: allocating capacities of a device", [&] {
    try {
      allocated = device->allocateCapacity(capacities);
    } catch (const CF::Device::InvalidCapacity&) {
      // Capacities this device does not have: another device may.
    } catch (const CF::Device::InvalidState&) {
      // A locked or disabled device allocates nothing.
    }
  });
  if (allocated) return capacities;
  return std::nullopt;
}

void CapacityRequest::deallocate(CF::Device_ptr device, const CF::Properties& capacities) {
  if (capacities.length() == 0) return;
  // A device gone or locked since keeps nothing we could still give back.
  bestEffort("giving capacities back to a device", [&] { device->deallocateCapacity(capacities); });
}

}  // namespace simradio
