/*
 * Keeps named server references in an ACE configuration heap backed by an INI file. Open loads the
 * file and finds the section the entries live in, and it must succeed before the other operations
 * do anything. Set and Remove change the heap first and then write the whole list out through
 * Save.
 */
#include "ServerList.h"

#include <ace/Configuration_Import_Export.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Creates each directory that ends in a slash, so the file name after the last one is left alone:
// "/a/b/c.ini" makes "/a" and "/a/b". One that already exists is no failure.
bool makeDirectories(const std::string& path) {
  for (size_t slash = path.find('/', 1); slash != std::string::npos;
       slash = path.find('/', slash + 1)) {
    const std::string directory = path.substr(0, slash);
    if (mkdir(directory.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  return true;
}

bool fileExists(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0;
}

}  // namespace

std::string ServerList::DefaultPath() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  std::string base;
  // A variable that is set but empty counts as unset.
  if (config && *config) {
    base = config;
  } else {
    const char* home = std::getenv("HOME");
    base = std::string(home && *home ? home : ".") + "/.config";
  }
  return base + "/Ostrana/Vistrel.ini";
}

ServerList::ServerList(std::string path) : path_(std::move(path)) {}

bool ServerList::Open() {
  open_ = false;
  if (heap_.open() != 0) {
    std::fprintf(stderr, "Vistrel: the server list cannot be held in memory\n");
    return false;
  }
  const bool existed = fileExists(path_);
  if (existed) {
    ACE_Ini_ImpExp file(heap_);
    if (file.import_config(path_.c_str()) != 0)
      std::fprintf(stderr, "Vistrel: the server list %s cannot be read\n", path_.c_str());
  }
  // The final 1 creates the section when it is missing, as in a new list.
  if (heap_.expand_path(heap_.root_section(), kSection, servers_, 1) != 0) {
    std::fprintf(stderr, "Vistrel: the server list has no section %s\n", kSection);
    return false;
  }
  open_ = true;
  // `existed` was taken before loading, so only a missing file is created here. A failed write is
  // reported by Save but does not fail the opening.
  if (!existed) Save();
  return true;
}

std::vector<ServerList::Entry> ServerList::Entries() const {
  std::vector<Entry> entries;
  if (!open_) return entries;
  ACE_TString name;
  ACE_Configuration::VALUETYPE type;
  for (int index = 0; heap_.enumerate_values(servers_, index, name, type) == 0; ++index) {
    // Values of other types are skipped, while the index still moves on.
    if (type != ACE_Configuration::STRING) continue;
    ACE_TString reference;
    if (heap_.get_string_value(servers_, name.c_str(), reference) != 0) continue;
    entries.emplace_back(name.c_str(), reference.c_str());
  }
  return entries;
}

bool ServerList::Set(const std::string& name, const std::string& reference) {
  if (!open_) return false;
  if (heap_.set_string_value(servers_, name.c_str(), reference.c_str()) != 0) {
    std::fprintf(stderr, "Vistrel: the server list cannot hold the name \"%s\"\n", name.c_str());
    return false;
  }
  // The heap already holds the change, so false from here can mean that the entry is in memory but
  // not on disk.
  return Save();
}

bool ServerList::Remove(const std::string& name) {
  if (!open_) return false;
  if (heap_.remove_value(servers_, name.c_str()) != 0) {
    std::fprintf(stderr, "Vistrel: the server list holds no name \"%s\" to remove\n", name.c_str());
    return false;
  }
  return Save();
}

bool ServerList::Save() {
  // Written beside the file and renamed over it, so that a failed write never leaves half a
  // list behind.
  const std::string temporary = path_ + ".new";
  ACE_Ini_ImpExp file(heap_);
  // The && order matters: the rename runs only after a complete export, and replaces the old list
  // in one step.
  const bool written = makeDirectories(path_) && file.export_config(temporary.c_str()) == 0 &&
                       std::rename(temporary.c_str(), path_.c_str()) == 0;
  if (!written) {
    // Reported before the cleanup, since std::remove may change errno.
    std::fprintf(stderr, "Vistrel: the server list cannot be written to %s: %s\n", path_.c_str(),
                 std::strerror(errno));
    std::remove(temporary.c_str());
  }
  return written;
}
