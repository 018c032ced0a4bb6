/*
 * Holds a component's property values behind checks drawn from its PRF. The constructor merges
 * each PRF definition with its override; after that the definitions stay fixed and are read
 * without a lock, while the mutex guards the values. Requests from outside go through configure
 * and query, which respect type and access, whereas the component itself writes through set,
 * setULong and increment, which check neither. Refusals by configure are returned, and
 * raiseConfigureOutcome turns them into the matching exception.
 */
#include "waveform/PropertyStore.h"

#include "common/PropertyValue.h"
#include "common/Sequences.h"
#include "waveform/PropertyOverrides.h"
#include "waveform/WaveformIds.h"

namespace simradio::waveform {

namespace {

// The returned type codes are borrowed. A type name not listed here is treated as a string.
CORBA::TypeCode_ptr simpleType(const std::string& type) {
  if (type == "boolean") return CORBA::_tc_boolean;
  if (type == "char") return CORBA::_tc_char;
  if (type == "double") return CORBA::_tc_double;
  if (type == "float") return CORBA::_tc_float;
  if (type == "short") return CORBA::_tc_short;
  if (type == "ushort") return CORBA::_tc_ushort;
  if (type == "long") return CORBA::_tc_long;
  if (type == "ulong") return CORBA::_tc_ulong;
  if (type == "octet") return CORBA::_tc_octet;
  if (type == "objref") return CORBA::_tc_Object;
  return CORBA::_tc_string;
}

// The type a PRF definition's values travel as: a simplesequence as the sequence a PRF value of
// its element type makes.
CORBA::TypeCode_ptr typeOf(const PropertyDefinition& p) {
  if (!p.sequence) return CORBA::TypeCode::_duplicate(simpleType(p.type));
  // The type is taken from an actual empty sequence, so it is the one that values made from PRF
  // text carry. Every path returns a reference the caller owns, hence the duplicates on the other
  // two.
  if (auto empty = PropertyValue::sequenceFromText(p.type, {})) return empty->type();
  return CORBA::TypeCode::_duplicate(CF::_tc_StringSequence);
}

}  // namespace

PropertyStore::PropertyStore(const PropertyFile& prf) {
  for (const PropertyDefinition& p : prf.properties()) {
    const PropertyOverride* override = propertyOverride(p.id);
    // Status follows the PRF alone, not the override. An operation mode that the PRF declares
    // read-only therefore ends up writable, through configurable, and status at once.
    definitions_.push_back(
        {p.id, override ? CORBA::TypeCode::_duplicate(override->type) : typeOf(p), p.readable(),
         p.writable() || (override && override->configurable), !p.writable()});
    // An overridden type has no PRF text for its values: the component sets them.
    if (override) continue;
    // A property without an initial value gets no entry; it is still known, and reads answer an
    // empty Any until something sets it.
    if (auto value = PropertyValue::initial(p)) values_[p.id] = *value;
  }
}

const PropertyStore::Definition* PropertyStore::find(const std::string& id) const {
  for (const Definition& d : definitions_)
    if (id == d.id) return &d;
  return nullptr;
}

bool PropertyStore::knows(const std::string& id) const { return find(id) != nullptr; }

bool PropertyStore::readable(const std::string& id) const {
  const Definition* d = find(id);
  return d != nullptr && d->readable;
}

bool PropertyStore::isStatus(const std::string& id) const {
  const Definition* d = find(id);
  return d != nullptr && d->status;
}

bool PropertyStore::accepts(const CF::DataType& property) const {
  const Definition* d = find(property.id.in());
  if (d == nullptr || !d->writable) return false;
  CORBA::TypeCode_var given = property.value.type();
  // A reference to a specific interface has a type code that is not equivalent to that of plain
  // Object, so only the kind is compared.
  if (d->type->kind() == CORBA::tk_objref) return given->kind() == CORBA::tk_objref;
  // Equivalence looks through typedefs, so an aliased type passes, but there is no numeric
  // conversion: a long is refused for a ulong.
  return given->equivalent(d->type);
}

// Neither the id nor the type is checked, which is how a component fills its own read-only
// properties. Values from outside must pass accepts first, as configure sees to.
void PropertyStore::set(const std::string& id, const CORBA::Any& value) {
  std::lock_guard<std::mutex> guard(mutex_);
  values_[id] = value;
}

void PropertyStore::setULong(const std::string& id, CORBA::ULong value) {
  CORBA::Any any;
  any <<= value;
  set(id, any);
}

// Gives 0 when there is no value or when it is not a ulong, since the failed extraction leaves the
// starting value alone.
CORBA::ULong PropertyStore::ulong(const std::string& id) const {
  std::lock_guard<std::mutex> guard(mutex_);
  auto it = values_.find(id);
  CORBA::ULong value = 0;
  if (it != values_.end()) it->second >>= value;
  return value;
}

void PropertyStore::increment(const std::string& id) {
  // One lock spans the read and the write, so concurrent increments are not lost, as they could be
  // with ulong followed by setULong. A property without a value counts from 0 to 1, and 4294967295
  // wraps to 0.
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
  // Each read takes the lock for itself, so values changed meanwhile may come from different
  // moments.
  for (const Definition& d : definitions_) {
    if (!d.readable) continue;
    CF::DataType& property = appendNew(all);
    property.id = d.id.c_str();
    read(d.id, property.value);
  }
  return all;
}

CF::Properties PropertyStore::configure(const CF::Properties& properties) {
  CF::Properties refused;
  for (CORBA::ULong i = 0; i < properties.length(); ++i) {
    // Each property stands alone: those accepted stay set even if others are refused, and of two
    // accepted values for one id the later remains.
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
    // Values are filled into the caller's list as they are found, so the ones that can be answered
    // are already there when the exception below is raised for the rest.
    if (read(properties[i].id.in(), properties[i].value)) continue;
    append(unknown, properties[i]);
  }
  if (unknown.length() > 0) throw CF::UnknownProperties(unknown);
}

void raiseConfigureOutcome(const CF::Properties& refused, CORBA::ULong requested) {
  if (refused.length() == 0) return;
  // Of 3 requested properties, 3 refused means that nothing was set and gives
  // InvalidConfiguration; 1 refused gives PartialConfiguration. An empty request has no refusals
  // and returned above.
  if (refused.length() >= requested)
    throw CF::PropertySet::InvalidConfiguration(kInvalidConfigurationMessage, refused);
  throw CF::PropertySet::PartialConfiguration(refused);
}

}  // namespace simradio::waveform
