#pragma once
// The Files a file system has handed out and not yet seen closed: the registry owns their
// activations. A File that is closed asks the registry to end it; when the file system goes, the
// registry closes and ends every File still open.
#include <map>
#include <mutex>
#include <string>

#include "ServantLifetime.h"

namespace simradio {

class File_i;

class OpenFiles {
 public:
  void add(sca::ActiveServant<File_i> file, const std::string& hostPath);
  // Ends the File; a later call on its reference finds no object.
  void remove(File_i* file);
  bool isOpen(const std::string& hostPath) const;
  void closeAll();

 private:
  struct Entry {
    sca::ActiveServant<File_i> servant;
    std::string hostPath;
  };
  mutable std::mutex mutex_;
  std::map<File_i*, Entry> files_;
};

}  // namespace simradio
