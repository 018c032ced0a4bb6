#pragma once
// The files a file system of the station has open: when the file system ends, it closes and ends
// every file still open, so that a radio's late close meets an ended object, never freed memory.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>

#include "FileStream.h"
#include "ServantLifetime.h"

class OpenFiles {
 public:
  // The key the file gives back when it is closed.
  uint64_t add(sca::Activation activation, std::shared_ptr<FileStream> stream);
  // The activation of a closed file, for it to end itself; nothing when the file is not listed.
  sca::Activation remove(uint64_t key);
  // Closes every listed stream and ends its object.
  void closeAll();
  size_t size();

 private:
  struct Entry {
    sca::Activation activation;
    std::shared_ptr<FileStream> stream;
  };
  std::mutex mutex_;
  uint64_t nextKey_ = 1;
  std::map<uint64_t, Entry> entries_;
};
