#include "files/OpenFiles.h"

#include "files/File_i.h"

namespace simradio {

void OpenFiles::add(File_i* file, const std::string& hostPath) {
  file->_add_ref();
  std::lock_guard<std::mutex> guard(mutex_);
  files_[file] = hostPath;
}

void OpenFiles::remove(File_i* file) {
  {
    std::lock_guard<std::mutex> guard(mutex_);
    if (files_.erase(file) == 0) return;
  }
  file->_remove_ref();
}

bool OpenFiles::isOpen(const std::string& hostPath) const {
  std::lock_guard<std::mutex> guard(mutex_);
  for (const auto& entry : files_)
    if (entry.second == hostPath) return true;
  return false;
}

void OpenFiles::closeAll() {
  std::map<File_i*, std::string> files;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    files.swap(files_);
  }
  for (auto& entry : files) {
    entry.first->shutdown();
    entry.first->_remove_ref();
  }
}

}  // namespace simradio
