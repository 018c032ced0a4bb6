#pragma once
// A CF::FileManager for the wrapper tests: its file-system half is a scripted file system, its own
// half a mount table held in memory; every call plays the servant's CallScript first.
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "CF.hh"
#include "wrappers/tests/ScriptedFileSystem.h"

namespace wrappertest {

class ScriptedFileManager : public ScriptedFileSystemOf<POA_CF::FileManager> {
 public:
  void mount(const char* mountPoint, CF::FileSystem_ptr fileSystem) override {
    begin("mount");
    std::lock_guard<std::mutex> lock(mountsMutex_);
    mounts_.emplace_back(mountPoint, CF::FileSystem::_duplicate(fileSystem));
  }
  void unmount(const char* mountPoint) override {
    begin("unmount");
    std::lock_guard<std::mutex> lock(mountsMutex_);
    for (auto it = mounts_.begin(); it != mounts_.end(); ++it)
      if (it->first == mountPoint) {
        mounts_.erase(it);
        return;
      }
  }
  CF::FileManager::MountSequence* getMounts() override {
    begin("getMounts");
    std::lock_guard<std::mutex> lock(mountsMutex_);
    CF::FileManager::MountSequence_var answer = new CF::FileManager::MountSequence;
    answer->length(static_cast<CORBA::ULong>(mounts_.size()));
    for (CORBA::ULong i = 0; i < answer->length(); ++i) {
      answer[i].mountPoint = mounts_[i].first.c_str();
      answer[i].fs = CF::FileSystem::_duplicate(mounts_[i].second.in());
    }
    return answer._retn();
  }

 private:
  std::mutex mountsMutex_;
  std::vector<std::pair<std::string, CF::FileSystem_var>> mounts_;
};

}  // namespace wrappertest
