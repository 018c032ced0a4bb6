/*
 * Answers a component's property, self-test and capacity calls from its PRF definitions and two
 * maps: the current values, and the initial and remaining amount of each numeric allocation
 * property. The constructor fills both maps; configure() and set() then change values, allocate()
 * and deallocate() change remaining amounts, and query() reads both through answer(). Configure,
 * test and capacity requests are checked against the PRF first, and refused entries travel back in
 * the CF exception. Fault switches along the way alter what is refused or answered.
 */
#include "devices/ComponentProperties.h"

#include "common/Faults.h"
#include "common/Sequences.h"
#include "common/PropertyValue.h"

namespace simradio {

namespace {

bool numericType(const std::string& type) {
  // A type name outside this list counts as numeric, so an allocation property of that type gets
  // an amount that is counted down instead of a value that is compared.
  return type != "string" && type != "boolean" && type != "char" && type != "objref";
}

const char* const kProducerLogLevel = ProducerLogLevel::kPropertyId;

const char* unknownCapacityText() {
  return Faults::on(fault::kDeviceInvalidCapacityNoMessage)
             ? ""
             : "the device has no allocation property of that id and type";
}

// What a query with no ids answers: every readable property of a configure, allocation or
// external kind.
bool queriable(const PropertyDefinition& p) {
  return p.readable() &&
         (p.hasKind("configure") || p.hasKind("allocation") || p.hasKind("external"));
}

// The refused properties as a faulty component names them: each with a value it was not sent.
void giveOtherValues(CF::Properties& refused, const char* fault) {
  if (!Faults::on(fault)) return;
  for (CORBA::ULong i = 0; i < refused.length(); ++i) refused[i].value <<= "simradio other value";
}

}  // namespace

ComponentProperties::ComponentProperties(PropertyFile prf, ProducerLogLevel* levels)
    : prf_(std::move(prf)), levels_(levels) {
  for (const auto& p : prf_.properties()) {
    // The log levels live in levels_ and not in the value map, so configure() and answer() treat
    // this id separately.
    if (p.id == kProducerLogLevel) continue;
    if (auto value = PropertyValue::initial(p)) {
      values_[p.id] = *value;
      if (p.hasKind("allocation") && numericType(p.type)) {
        // An amount starts whole: a PRF value of 100 gives 100 initial and 100 left. The value
        // also stays in values_, where allocations do not touch it.
        const double amount = PropertyValue::number(p.type, *value).value_or(0);
        capacities_[p.id] = {amount, amount};
      }
    }
  }
}

bool ComponentProperties::configurable(const CF::DataType& property) const {
  // Looks only at the constant PRF and the value sent, which is why configure() can call it before
  // taking the lock. A sequence property is refused whatever its value.
  const PropertyDefinition* p = prf_.find(property.id.in());
  return p && p->hasKind("configure") && p->writable() && !p->sequence &&
         PropertyValue::hasType(p->type, property.value) &&
         PropertyValue::inRange(*p, property.value);
}

void ComponentProperties::configure(const CF::Properties& properties) {
  CF::Properties invalid;
  for (CORBA::ULong i = 0; i < properties.length(); ++i) {
    const CF::DataType& property = properties[i];
    const std::string id = property.id.in();
    if (id == kProducerLogLevel && levels_) {
      if (!levels_->fromAny(property.value)) appendProperty(invalid, property.id, property.value);
      continue;
    }
    if (!configurable(property)) {
      appendProperty(invalid, property.id, property.value);
      continue;
    }
    // The lock is taken for one property at a time, so a query running alongside can see some of
    // the new values before the others.
    std::lock_guard<std::mutex> guard(mutex_);
    values_[id] = property.value;
  }
  if (invalid.length() == 0 || Faults::on(fault::kComponentInvalidConfigureAccepted)) return;
  // Which exception is raised depends on how many were refused. Of three properties sent, three
  // refused gives InvalidConfiguration; one refused gives PartialConfiguration, and the other two
  // are already stored. An empty list has nothing refused and has returned above.
  if (invalid.length() == properties.length() || Faults::on(fault::kComponentPartialAsInvalid)) {
    if (Faults::on(fault::kComponentInvalidListsFirstTwice)) {
      // Copied because appending can reallocate the sequence while its first entry is still being
      // read.
      const CF::DataType first = invalid[0];
      appendProperty(invalid, first.id, first.value);
    }
    giveOtherValues(invalid, fault::kComponentRefusedListOtherValues);
    throw CF::PropertySet::InvalidConfiguration("none of the properties can be configured",
                                                invalid);
  }
  if (Faults::on(fault::kComponentPartialListsFirstOnly)) invalid.length(1);
  giveOtherValues(invalid, fault::kComponentRefusedListOtherValues);
  throw CF::PropertySet::PartialConfiguration(invalid);
}

std::optional<CORBA::Any> ComponentProperties::answer(const std::string& id) const {
  if (id == kProducerLogLevel && levels_) {
    CORBA::Any levels = levels_->toAny();
    if (Faults::on(fault::kComponentLogLevelsOneMore)) {
      std::vector<uint16_t> more = levels_->levels();
      // Repeats the last level, or adds a 1 when there is none: levels 2 and 5 become 2, 5, 5.
      more.push_back(more.empty() ? 1 : more.back());
      levels = ProducerLogLevel(more).toAny();
    }
    return levels;
  }
  const PropertyDefinition* p = prf_.find(id);
  auto capacity = capacities_.find(id);
  auto value = values_.find(id);
  std::optional<CORBA::Any> found;
  // Capacities come before stored values, so a query shows what is left and not the starting
  // amount: with 30 of 100 allocated it answers 70. A stored value without a PRF definition, as
  // set() can leave, is answered too.
  if (p && capacity != capacities_.end())
    found = PropertyValue::fromText(p->type,
                                    std::to_string(static_cast<long long>(capacity->second.left)));
  else if (value != values_.end() && (!p || p->readable()))
    found = value->second;
  // Only configuration values: capacities read for an allocation keep their type.
  CORBA::ULong number = 0;
  // The extraction stands last in the condition, so number is filled whenever the branch runs.
  if (found && p && p->type == "ulong" && p->hasKind("configure") &&
      Faults::on(fault::kComponentULongAsLong) && (*found >>= number)) {
    found = CORBA::Any();
    *found <<= static_cast<CORBA::Long>(number);
  }
  return found;
}

void ComponentProperties::query(CF::Properties& properties) const {
  std::lock_guard<std::mutex> guard(mutex_);
  if (properties.length() == 0) {
    // Finds the last queriable property ahead of the real pass, because the fault that omits one
    // has to know it before the answers are appended.
    const PropertyDefinition* last = nullptr;
    for (const auto& p : prf_.properties())
      if (p.id != kProducerLogLevel && queriable(p)) last = &p;
    for (const auto& p : prf_.properties()) {
      // The log levels are asked for whatever their kinds; answer() decides whether there is a
      // value to show.
      if (p.id != kProducerLogLevel && !queriable(p)) continue;
      if (&p == last && Faults::on(fault::kComponentQueryAllOmitsOne)) continue;
      if (auto value = answer(p.id)) appendProperty(properties, p.id.c_str(), *value);
    }
    return;
  }
  CF::Properties unknown;
  // Asking by id does not look at kinds, so a readable property that the full query leaves out is
  // still answered here. One unknown id makes the whole call raise UnknownProperties, which lists
  // the unknown ids and not the values found.
  for (CORBA::ULong i = 0; i < properties.length(); ++i) {
    const std::string id = properties[i].id.in();
    if (Faults::on(fault::kComponentQueryByIdRefused))
      appendProperty(unknown, id.c_str(), properties[i].value);
    else if (auto value = answer(id))
      properties[i].value = *value;
    else if (Faults::on(fault::kComponentUnknownListsOtherId))
      appendProperty(unknown, (id + "_other").c_str(), properties[i].value);
    else if (!Faults::on(fault::kComponentUnknownAnswered))
      appendProperty(unknown, id.c_str(), properties[i].value);
  }
  if (unknown.length() != 0) throw CF::UnknownProperties(unknown);
  if (properties.length() == 1 && Faults::on(fault::kComponentQueryOneNoId)) properties[0].id = "";
}

void ComponentProperties::runTest(CORBA::ULong testId, CF::Properties& values) const {
  const TestDefinition* test = prf_.test(testId);
  if (!test && Faults::on(fault::kRunTestUnknownIdAccepted)) {
    values.length(0);
    return;
  }
  if (!test) throw CF::TestableObject::UnknownTest();
  CF::Properties invalid;
  std::map<std::string, bool> given;
  for (CORBA::ULong i = 0; i < values.length(); ++i) {
    const std::string id = values[i].id.in();
    const PropertyDefinition* input = nullptr;
    for (const auto& p : test->inputs)
      if (p.id == id) input = &p;
    if (!input && Faults::on(fault::kRunTestUnknownIgnored)) continue;
    if (!input || !PropertyValue::hasType(input->type, values[i].value) ||
        !PropertyValue::inRange(*input, values[i].value) ||
        Faults::on(fault::kRunTestUnknownListsGiven))
      appendProperty(invalid, id.c_str(), values[i].value);
    // Marked even when the value was refused, so that the pass for missing inputs does not list
    // the same id a second time.
    given[id] = true;
  }
  // Every input of the test is required: with inputs A and B and only A sent, B is refused with an
  // empty Any.
  for (const auto& p : test->inputs)
    if (!given.count(p.id)) appendProperty(invalid, p.id.c_str(), CORBA::Any());
  if (invalid.length() != 0) {
    if (Faults::on(fault::kRunTestUnknownListEmpty)) invalid.length(0);
    throw CF::UnknownProperties(invalid);
  }
  // The results are the initial values the PRF gives them, whatever the inputs were, and they
  // replace the inputs in the caller's list.
  CF::Properties results;
  for (const auto& r : test->results)
    if (auto value = PropertyValue::initial(r)) appendProperty(results, r.id.c_str(), *value);
  values = results;
}

// Checks kind and type only; whether enough is left is decided later, under the lock. This reads
// just the PRF, so it needs no lock itself.
CF::Properties ComponentProperties::invalidCapacities(const CF::Properties& capacities) const {
  CF::Properties invalid;
  for (CORBA::ULong i = 0; i < capacities.length(); ++i) {
    const PropertyDefinition* p = prf_.find(capacities[i].id.in());
    const bool valid =
        p && p->hasKind("allocation") && PropertyValue::hasType(p->type, capacities[i].value);
    if (!valid) appendProperty(invalid, capacities[i].id, capacities[i].value);
  }
  return invalid;
}

bool ComponentProperties::allocate(const CF::Properties& capacities) {
  CF::Properties invalid = invalidCapacities(capacities);
  // The fault keeps quiet about a capacity the device does not have; it still grants none.
  if (invalid.length() != 0 && Faults::on(fault::kDeviceInvalidCapacityAccepted)) return false;
  if (Faults::on(fault::kAllocateInvalidListsOtherId))
    for (CORBA::ULong i = 0; i < invalid.length(); ++i)
      invalid[i].id = (std::string(invalid[i].id.in()) + "_other").c_str();
  giveOtherValues(invalid, fault::kCapacityRefusedListOtherValues);
  if (invalid.length() != 0) throw CF::Device::InvalidCapacity(unknownCapacityText(), invalid);
  std::lock_guard<std::mutex> guard(mutex_);
  // Amounts are summed per id, so a capacity named twice is measured as a whole: with 10 left,
  // requests for 6 and 6 fail at the second, where the sum of 12 exceeds 10.
  std::map<std::string, double> wanted;
  for (CORBA::ULong i = 0; i < capacities.length(); ++i) {
    const std::string id = capacities[i].id.in();
    const PropertyDefinition* p = prf_.find(id);
    if (!p) continue;
    auto capacity = capacities_.find(id);
    if (capacity != capacities_.end()) {
      wanted[id] += PropertyValue::number(p->type, capacities[i].value).value_or(0);
      if (wanted[id] > capacity->second.left) return false;
    } else {
      // A characteristic (an OS name, a load type): granted when it matches.
      auto value = values_.find(id);
      // The extracted strings still belong to their Anys, so they are not freed here.
      const char* want = nullptr;
      const char* have = nullptr;
      if (value == values_.end()) return false;
      if ((capacities[i].value >>= want) && (value->second >>= have)) {
        // One side is made a std::string so that the text is compared; two plain pointers would
        // compare addresses.
        if (std::string(want) != have) return false;
      }
    }
  }
  // Subtracting waits until every entry has passed, so the early returns above leave all
  // capacities as they were.
  for (const auto& [id, amount] : wanted) capacities_[id].left -= amount;
  return true;
}

void ComponentProperties::deallocate(const CF::Properties& capacities) {
  CF::Properties invalid = invalidCapacities(capacities);
  if (invalid.length() != 0 && Faults::on(fault::kDeviceInvalidCapacityAccepted)) return;
  if (invalid.length() != 0) {
    if (Faults::on(fault::kDeallocateInvalidListEmpty)) invalid.length(0);
    giveOtherValues(invalid, fault::kCapacityRefusedListOtherValues);
    throw CF::Device::InvalidCapacity(unknownCapacityText(), invalid);
  }
  std::lock_guard<std::mutex> guard(mutex_);
  // Summed per id as in allocate(). With 100 initial and 70 left, giving back 20 and 20 is refused
  // at the second entry, since 70 + 40 exceeds 100, and the first 20 is not credited either.
  std::map<std::string, double> returned;
  for (CORBA::ULong i = 0; i < capacities.length(); ++i) {
    const std::string id = capacities[i].id.in();
    auto capacity = capacities_.find(id);
    // A characteristic such as an OS name has no amount, so giving it back changes nothing.
    if (capacity == capacities_.end()) continue;
    // The lookup cannot come back null: invalidCapacities() has already found this id in the PRF.
    returned[id] += PropertyValue::number(prf_.find(id)->type, capacities[i].value).value_or(0);
    if (capacity->second.left + returned[id] > capacity->second.initial) {
      CF::Properties over;
      appendProperty(over, capacities[i].id, capacities[i].value);
      throw CF::Device::InvalidCapacity("more capacity given back than was allocated", over);
    }
  }
  for (const auto& [id, amount] : returned) capacities_[id].left += amount;
}

bool ComponentProperties::anyAllocated() const {
  std::lock_guard<std::mutex> guard(mutex_);
  for (const auto& [id, c] : capacities_)
    if (c.left < c.initial) return true;
  return false;
}

bool ComponentProperties::exhausted() const {
  std::lock_guard<std::mutex> guard(mutex_);
  // One used-up capacity is enough. One that started at 0 is passed over, or the device would
  // count as exhausted before any allocation.
  for (const auto& [id, c] : capacities_)
    if (c.initial > 0 && c.left <= 0) return true;
  return false;
}

std::optional<CORBA::Any> ComponentProperties::remaining(const std::string& id) const {
  std::lock_guard<std::mutex> guard(mutex_);
  auto c = capacities_.find(id);
  const PropertyDefinition* p = prf_.find(id);
  // Only numeric capacities have a remainder; a characteristic or an unknown id gives no value.
  if (c == capacities_.end() || !p) return std::nullopt;
  return PropertyValue::fromText(p->type, std::to_string(static_cast<long long>(c->second.left)));
}

void ComponentProperties::set(const std::string& id, const CORBA::Any& value) {
  std::lock_guard<std::mutex> guard(mutex_);
  // Stored without the PRF checks of configure(), so read-only ids can be filled. A numeric
  // capacity keeps its amounts, and answer() goes on reading those.
  values_[id] = value;
}

// Reads the value map alone: what is left of a capacity comes from remaining(), and the log levels
// from levels_.
std::optional<CORBA::Any> ComponentProperties::get(const std::string& id) const {
  std::lock_guard<std::mutex> guard(mutex_);
  auto it = values_.find(id);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

}  // namespace simradio
