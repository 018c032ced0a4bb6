#include "waveform/PropertyStore.h"

#include "common/Sequences.h"
#include "waveform/WaveformIds.h"

namespace simradio::waveform {

PropertyStore::PropertyStore(std::vector<PropertyDefinition> definitions)
    : definitions_(std::move(definitions)) {}

const PropertyDefinition* PropertyStore::find(const std::string& id) const {
  for (const PropertyDefinition& d : definitions_)
    if (id == d.id) return &d;
  return nullptr;
}

bool PropertyStore::knows(const std::string& id) const { return find(id) != nullptr; }

bool PropertyStore::readable(const std::string& id) const {
  const PropertyDefinition* d = find(id);
  return d != nullptr && d->readable;
}

bool PropertyStore::isStatus(const std::string& id) const {
  const PropertyDefinition* d = find(id);
  return d != nullptr && d->status;
}

bool PropertyStore::accepts(const CF::DataType& property) const {
  const PropertyDefinition* d = find(property.id.in());
  if (d == nullptr || !d->writable) return false;
  CORBA::TypeCode_var given = property.value.type();
  if (d->type->kind() == CORBA::tk_objref) return given->kind() == CORBA::tk_objref;
  return given->equivalent(d->type);
}

void PropertyStore::set(const std::string& id, const CORBA::Any& value) {
  std::lock_guard<std::mutex> guard(mutex_);
  values_[id] = value;
}

void PropertyStore::setULong(const std::string& id, CORBA::ULong value) {
  CORBA::Any any;
  any <<= value;
  set(id, any);
}

CORBA::ULong PropertyStore::ulong(const std::string& id) const {
  std::lock_guard<std::mutex> guard(mutex_);
  auto it = values_.find(id);
  CORBA::ULong value = 0;
  if (it != values_.end()) it->second >>= value;
  return value;
}

void PropertyStore::increment(const std::string& id) {
  std::lock_guard<std::mutex> guard(mutex_);
  CORBA::ULong value = 0;
  values_[id] >>= value;
  values_[id] <<= static_cast<CORBA::ULong>(value + 1);
}

bool PropertyStore::read(const std::string& id, CORBA::Any& value) const {
  if (!readable(id)) return false;
  std::lock_guard<std::mutex> guard(mutex_);
  auto it = values_.find(id);
  value = it != values_.end() ? it->second : CORBA::Any();
  return true;
}

CF::Properties PropertyStore::readAll() const {
  CF::Properties all;
  for (const PropertyDefinition& d : definitions_) {
    if (!d.readable) continue;
    CF::DataType& property = appendNew(all);
    property.id = d.id;
    read(d.id, property.value);
  }
  return all;
}

CF::Properties PropertyStore::configure(const CF::Properties& properties) {
  CF::Properties refused;
  for (CORBA::ULong i = 0; i < properties.length(); ++i) {
    if (accepts(properties[i])) {
      set(properties[i].id.in(), properties[i].value);
      continue;
    }
    append(refused, properties[i]);
  }
  return refused;
}

void PropertyStore::query(CF::Properties& properties) const {
  if (properties.length() == 0) {
    properties = readAll();
    return;
  }
  CF::Properties unknown;
  for (CORBA::ULong i = 0; i < properties.length(); ++i) {
    if (read(properties[i].id.in(), properties[i].value)) continue;
    append(unknown, properties[i]);
  }
  if (unknown.length() > 0) throw CF::UnknownProperties(unknown);
}

void raiseConfigureOutcome(const CF::Properties& refused, CORBA::ULong requested) {
  if (refused.length() == 0) return;
  if (refused.length() >= requested)
    throw CF::PropertySet::InvalidConfiguration(kInvalidConfigurationMessage, refused);
  throw CF::PropertySet::PartialConfiguration(refused);
}

}  // namespace simradio::waveform
