#pragma once
// The station's own file system as the wrapper tests script it: a scripted file system that also
// takes configure, keeping the last properties it was given.
#include <mutex>

#include "wrappers/tests/ScriptedFileSystem.h"
#include "KivoFileSystem.hh"

namespace wrappertest {

class ScriptedKivoFileSystem : public ScriptedFileSystemOf<POA_KivoFileSystem::FileSystem> {
 public:
  CF::Properties configured() {
    std::lock_guard<std::mutex> lock(configuredMutex_);
    return configured_;
  }

  void configure(const CF::Properties& properties) override {
    begin("configure");
    std::lock_guard<std::mutex> lock(configuredMutex_);
    configured_ = properties;
  }
  void translatePathToAbsolutePath(char*&) override { begin("translatePathToAbsolutePath"); }
  CF::StringSequence* deletedFiles() override {
    begin("deletedFiles");
    return new CF::StringSequence;
  }

 private:
  std::mutex configuredMutex_;
  CF::Properties configured_;
};

}  // namespace wrappertest
