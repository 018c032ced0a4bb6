#pragma once
// The typed properties of one pseudo waveform component, defined by its PRF (refined by the
// waveform's property overrides) and starting from the PRF's values. A value is accepted only with
// the type its definition names (a double sent for a float property is refused), and is answered
// by query exactly as it was received, object references included.
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "CF.hh"
#include "common/PropertyFile.h"

namespace simradio::waveform {

class PropertyStore {
 public:
  explicit PropertyStore(const PropertyFile& prf);

  bool knows(const std::string& id) const;
  bool readable(const std::string& id) const;
  bool isStatus(const std::string& id) const;
  // Known, writable and of the defined type.
  bool accepts(const CF::DataType& property) const;

  void set(const std::string& id, const CORBA::Any& value);
  void setULong(const std::string& id, CORBA::ULong value);
  CORBA::ULong ulong(const std::string& id) const;
  void increment(const std::string& id);
  // False for an unknown or unreadable id.
  bool read(const std::string& id, CORBA::Any& value) const;
  // Every readable property, in definition order.
  CF::Properties readAll() const;

  // The components' plain configure: sets each property it accepts, returns those it refused.
  CF::Properties configure(const CF::Properties& properties);
  // The components' plain query: every readable property for an empty list, else each one
  // asked for, raising UnknownProperties with those it cannot answer.
  void query(CF::Properties& properties) const;

 private:
  struct Definition {
    std::string id;
    CORBA::TypeCode_var type;  // tk_objref accepts any interface
    bool readable;
    bool writable;
    // Status properties report the component's own state (the PRF's read-only ones); reads of
    // them alone are not counted.
    bool status;
  };
  const Definition* find(const std::string& id) const;

  std::vector<Definition> definitions_;
  mutable std::mutex mutex_;
  std::map<std::string, CORBA::Any> values_;
};

// Raises InvalidConfiguration when every property was refused, PartialConfiguration when some
// were; returns when none was.
void raiseConfigureOutcome(const CF::Properties& refused, CORBA::ULong requested);

}  // namespace simradio::waveform
