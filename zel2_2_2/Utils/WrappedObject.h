#pragma once
// The object a wrapper holds: its initialised flag and its reference, and the initialisation every
// wrapper shares (the family's texts registered, the re-initialisation line, the nil check, the
// parts in order, the success line). Copying duplicates the reference.
//
//   uint32_t DeviceInterface::initializeInterface(CF::Device_var device, CResultsString& results) {
//     return device_.initialize(device, results,
//         {{"Failed to initialize the Device interface because the Resource interface "
//           "initialization failed.\n",
//           [&](CResultsString& r) {
//             return resource_.initializeInterface(CF::Resource::_duplicate(device), r);
//           }}});
//   }
#include <cstdint>
#include <functional>
#include <initializer_list>

#include <omniORB4/CORBA.h>

#include "CResultsString.h"
#include "Utils/RemoteCall.h"
#include "Utils/WrapperFamily.h"

template <class Interface>
class WrappedObject {
 public:
  using Ptr = typename Interface::_ptr_type;
  using Var = typename Interface::_var_type;

  // A part: a wrapper of a base interface, initialised with the same object.
  struct Part {
    const char* failure;  // written when the part fails (nullptr: nothing); its code is returned
                          // unchanged
    std::function<uint32_t(CResultsString&)> initialize;
    CLogMsg::ELevel level = CLogMsg::INF;  // of the failure line
  };

  explicit WrappedObject(const WrapperFamily& family) : family_(&family) {}

  // The object stays the caller's: a duplicate is kept.
  uint32_t initialize(Ptr object, CResultsString& results, std::initializer_list<Part> parts = {}) {
    const WrapperFamily& family = *family_;
    if (family.registerFamily == RegisterFamily::first) family.codes.registerRows();
    if (initialized_ && family.reinitialization == Reinitialization::clearsFlag) {
      initialized_ = false;
      write(family.overwriting, results);
    }
    if (CORBA::is_nil(object)) {
      write(family.nilObject[0], results);
      write(family.nilObject[1], results);
      return family.nilObjectCode;
    }
    if (family.registerFamily == RegisterFamily::afterNilCheck) family.codes.registerRows();
    if (family.holdReference == HoldReference::beforeParts) object_ = Interface::_duplicate(object);
    for (const Part& part : parts) {
      const uint32_t code = part.initialize(results);
      if (code != 0) {
        if (part.failure) results << part.level << part.failure;
        return code;
      }
    }
    initialized_ = true;
    if (family.holdReference == HoldReference::onSuccess) object_ = Interface::_duplicate(object);
    if (family.registerFamily == RegisterFamily::onSuccess) family.codes.registerRows();
    write(family.initialized, results);
    return 0;
  }

  // For a wrapper that finds its object itself instead of being handed one.
  void bind(Ptr object) {
    object_ = Interface::_duplicate(object);
    initialized_ = true;
  }
  void unbind() { initialized_ = false; }
  // Lets the reference go while the wrapper stays initialised, so that its next call meets a stale
  // object the way a test of a vanished peer needs.
  void release() { object_ = Interface::_nil(); }

  RemoteCall call(CResultsString& results) const {
    return RemoteCall(*family_, initialized_, results);
  }

  // The reference stays held; operations answer not-initialised until the next initialisation.
  void uninitialize(CResultsString& results) {
    initialized_ = false;
    results << CLogMsg::DBG << "Interface uninitialized.\n";
  }

  bool initialized() const { return initialized_; }
  Ptr in() const { return object_.in(); }
  Ptr operator->() const { return object_.in(); }
  Ptr duplicate() const { return Interface::_duplicate(object_.in()); }

 private:
  static void write(const LevelledLine& line, CResultsString& results) {
    if (line.text) results << line.level << line.text;
  }

  const WrapperFamily* family_;
  bool initialized_ = false;
  Var object_;
};
