#pragma once
// Another client of a busy domain's FileManager: it mounts a file system of its own, writes a
// file in it through the FileManager, and unmounts it again, a step every period. Its mount is no
// holding of the radio's: the acceptance harness's comparisons pass it over.
#include <chrono>
#include <string>

#include "CF.hh"
#include "ServantLifetime.h"
#include "common/PeriodicWorker.h"
#include "files/FileSystem_i.h"

namespace simradio {

class OtherFileClient {
 public:
  static constexpr const char* kMountPoint = "/OtherClient";
  static constexpr std::chrono::milliseconds kPeriod{500};

  // Its file system keeps its files in `directory`, made when missing.
  OtherFileClient(PortableServer::POA_ptr poa, CF::FileManager_ptr fileManager,
                  const std::string& directory, std::chrono::milliseconds period = kPeriod);
  // Stops, and leaves its file system unmounted.
  ~OtherFileClient();
  OtherFileClient(const OtherFileClient&) = delete;
  OtherFileClient& operator=(const OtherFileClient&) = delete;

 private:
  void step(unsigned long n);
  void unmount();

  CF::FileManager_var fileManager_;
  sca::ActiveServant<FileSystem_i> fileSystem_;
  CF::FileSystem_var fileSystemRef_;
  PeriodicWorker worker_;  // last: it starts once the file system is there, and stops first
};

}  // namespace simradio
