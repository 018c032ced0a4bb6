#pragma once
// The Files a file system has handed out and not yet seen closed. It holds a
// servant reference for each, so that the file system can close them all when
// it goes away; the file drops its entry when it is closed.
#include <map>
#include <mutex>
#include <string>

namespace simradio {

class File_i;

class OpenFiles {
 public:
  void add(File_i* file, const std::string& hostPath);
  void remove(File_i* file);
  bool isOpen(const std::string& hostPath) const;
  void closeAll();

 private:
  mutable std::mutex mutex_;
  std::map<File_i*, std::string> files_;
};

}  // namespace simradio
