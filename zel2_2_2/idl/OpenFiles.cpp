/*
 * Keeps each open file's activation and stream under a key until one side takes the entry out:
 * remove for a single file, closeAll for the rest. Whoever takes it ends the object, so a file is
 * not ended twice through this list.
 */
#include "OpenFiles.h"

#include <vector>

#include "CResultsString.h"

uint64_t OpenFiles::add(sca::Activation activation, std::shared_ptr<FileStream> stream) {
  std::lock_guard<std::mutex> lock(mutex_);
  const uint64_t key = nextKey_++;
  entries_.emplace(key, Entry{std::move(activation), std::move(stream)});
  return key;
}

sca::Activation OpenFiles::remove(uint64_t key) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto found = entries_.find(key);
  if (found == entries_.end()) return {};
  sca::Activation activation = found->second.activation;
  entries_.erase(found);
  return activation;
}

void OpenFiles::closeAll() {
  std::map<uint64_t, Entry> entries;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Emptied under the lock but closed outside it, so mutex_ is never held while waiting for a
    // stream's lock. A remove that comes meanwhile finds nothing and returns an empty activation.
    entries.swap(entries_);
  }
  for (auto& [key, entry] : entries) {
    {
      std::lock_guard<std::mutex> lock(entry.stream->mutex());
      entry.stream->close();
    }
    try {
      entry.activation.deactivate();
    } catch (const CORBA::Exception& e) {
      // The POA itself is going (the ORB stops): it ends the object on its own.
      CResultsString results;
      results << CLogMsg::DBG << "Kivo_FileSystem: an open file could not be ended: " << e._name()
              << "\n";
    }
  }
}

size_t OpenFiles::size() {
  std::lock_guard<std::mutex> lock(mutex_);
  return entries_.size();
}
