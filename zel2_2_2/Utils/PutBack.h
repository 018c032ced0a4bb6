#pragma once
// What a test changed on the radio, put back on every exit. A test registers each restoration as
// soon as its change is made; they run, last registered first, when the test calls now() or, on
// any other way out (an early return, an exception), when the PutBack ends. Each runs once; one
// that fails does not keep the others from running.
//
//   PutBack putBack;
//   const auto before = readAdminState();            // std::optional: empty when the read failed
//   setAdminState(UNLOCKED);
//   putBack.add([&] { return setAdminState(PutBack::restoreTo(before, LOCKED)); });
//   ...
//   status.push(putBack.now());
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class PutBack {
 public:
  PutBack() = default;
  ~PutBack();
  PutBack(const PutBack&) = delete;
  PutBack& operator=(const PutBack&) = delete;

  // The restoration returns the code of its call, 0 when it put the value back.
  void add(std::function<uint32_t()> restore);
  // Runs every restoration not yet run, last registered first; the first non-zero code.
  uint32_t now();
  bool pending() const { return !restorations_.empty(); }

  // The value to put back: the one read before the change, or, when that read failed, the one the
  // test knows it changed from.
  template <class T>
  static T restoreTo(const std::optional<T>& read, const T& knownBefore) {
    return read ? *read : knownBefore;
  }

 private:
  std::vector<std::function<uint32_t()>> restorations_;
};
