#pragma once
// The servants of one kind that are alive in this process, for the harness's holdings: a servant
// adds itself when made and takes itself out when destroyed.
#include <mutex>
#include <set>

namespace simradio::waveform {

template <typename T>
class LiveRegistry {
 public:
  void add(T* item) {
    std::lock_guard<std::mutex> guard(mutex_);
    items_.insert(item);
  }
  void remove(T* item) {
    std::lock_guard<std::mutex> guard(mutex_);
    items_.erase(item);
  }
  // Calls visit on each live servant, none of them destroyed meanwhile.
  template <typename Visit>
  void forEach(Visit visit) {
    std::lock_guard<std::mutex> guard(mutex_);
    for (T* item : items_) visit(*item);
  }

 private:
  std::mutex mutex_;
  std::set<T*> items_;
};

}  // namespace simradio::waveform
