/*
 * Keys each activation by its servant's address, so a File can name itself when it asks to be
 * ended. Entries leave the map under the mutex, but their servants are deactivated only after it
 * is released.
 */
#include "files/OpenFiles.h"

#include "files/File_i.h"

namespace simradio {

void OpenFiles::add(sca::ActiveServant<File_i> file, const std::string& hostPath) {
  File_i* servant = file.get();
  std::lock_guard<std::mutex> guard(mutex_);
  files_[servant] = Entry{std::move(file), hostPath};
}

void OpenFiles::remove(File_i* file) {
  Entry ended;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    auto it = files_.find(file);
    if (it == files_.end()) return;
    ended = std::move(it->second);
    files_.erase(it);
  }
  ended.servant.deactivate();
}

bool OpenFiles::isOpen(const std::string& hostPath) const {
  std::lock_guard<std::mutex> guard(mutex_);
  for (const auto& entry : files_)
    if (entry.second.hostPath == hostPath) return true;
  return false;
}

void OpenFiles::closeAll() {
  std::map<File_i*, Entry> files;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    // After the swap a concurrent remove() finds no entry and returns, so no File is ended twice.
    files.swap(files_);
  }
  for (auto& entry : files) {
    entry.second.servant->closeDescriptor();
    entry.second.servant.deactivate();
  }
}

}  // namespace simradio
