#pragma once
// The PropertySet, TestableObject and capacity model of one component, driven
// by its PRF: configure, query, runTest, allocateCapacity and
// deallocateCapacity with the CF exceptions the interfaces declare. Servants
// hold one and forward to it; its state sits behind one mutex, and it makes no
// remote call.
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "CF.hh"
#include "common/PropertyFile.h"
#include "log/ProducerLogLevel.h"

namespace simradio {

class ComponentProperties {
 public:
  // levels may be null: a component without PRODUCER_LOG_LEVEL.
  ComponentProperties(PropertyFile prf, ProducerLogLevel* levels);

  const PropertyFile& prf() const { return prf_; }

  // Accepted values take effect even when the call raises PartialConfiguration.
  void configure(const CF::Properties& properties);
  void query(CF::Properties& properties) const;
  void runTest(CORBA::ULong testId, CF::Properties& values) const;

  // True when every capacity was granted; nothing changes when one is short.
  bool allocate(const CF::Properties& capacities);
  void deallocate(const CF::Properties& capacities);
  bool anyAllocated() const;
  bool exhausted() const;
  // What is left of a numeric capacity, in its PRF type.
  std::optional<CORBA::Any> remaining(const std::string& id) const;

  // Read-only values the component fills itself (counters, start-up reports).
  void set(const std::string& id, const CORBA::Any& value);
  std::optional<CORBA::Any> get(const std::string& id) const;

 private:
  struct Capacity {
    double initial = 0;
    double left = 0;
  };
  bool configurable(const CF::DataType& property) const;
  // The value a query answers for the id; none for an id the component does not know or cannot
  // show. Called under the lock.
  std::optional<CORBA::Any> answer(const std::string& id) const;
  CF::Properties invalidCapacities(const CF::Properties& capacities) const;

  const PropertyFile prf_;
  ProducerLogLevel* levels_;
  mutable std::mutex mutex_;
  std::map<std::string, CORBA::Any> values_;
  std::map<std::string, Capacity> capacities_;
};

}  // namespace simradio
