#pragma once
// A CF::FileSystem over a tree held in memory, for the wrapper tests: every call plays the
// servant's CallScript first (so it can be made to raise anything), and a few switches make it
// misbehave the way radios do. A template over the skeleton, so that a FileManager servant of a
// test can be one too.
#include <algorithm>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "CF.hh"
#include "wrappers/tests/ScriptedFile.h"
#include "ServantLifetime.h"
#include "Utils/tests/WrapperTestSupport.h"

namespace wrappertest {

template <class Skeleton>
class ScriptedFileSystemOf : public Skeleton, public ScriptedCalls {
 public:
  void add(const std::string& path, CF::FileSystem::FileType kind) {
    std::lock_guard<std::mutex> lock(mutex_);
    entries_[path] = kind;
  }
  // An entry a listing of the directory shows although nothing is there ("." or "a/b").
  void listAlso(const std::string& directory, const std::string& name,
                CF::FileSystem::FileType kind) {
    std::lock_guard<std::mutex> lock(mutex_);
    extras_[directory].emplace_back(name, kind);
  }
  // remove and rmdir answer as done but leave the entry.
  void keepRemoved(bool keep) {
    std::lock_guard<std::mutex> lock(mutex_);
    keepRemoved_ = keep;
  }
  // exists answers true for what remove and rmdir took away.
  void existsAfterRemoval(bool answers) {
    std::lock_guard<std::mutex> lock(mutex_);
    existsAfterRemoval_ = answers;
  }
  void openedFilePointer(CORBA::ULong filePointer) {
    std::lock_guard<std::mutex> lock(mutex_);
    filePointer_ = filePointer;
  }
  void openReturnsNil(bool nil) {
    std::lock_guard<std::mutex> lock(mutex_);
    openReturnsNil_ = nil;
  }
  bool holds(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    return entries_.count(path) != 0;
  }

  void remove(const char* fileName) override {
    begin("remove");
    std::lock_guard<std::mutex> lock(mutex_);
    if (!keepRemoved_ && entries_.erase(fileName) != 0) removed_.insert(fileName);
  }
  void copy(const char*, const char* destinationFileName) override {
    begin("copy");
    add(destinationFileName, CF::FileSystem::PLAIN);
  }
  CORBA::Boolean exists(const char* fileName) override {
    begin("exists");
    std::lock_guard<std::mutex> lock(mutex_);
    return entries_.count(fileName) != 0 || (existsAfterRemoval_ && removed_.count(fileName) != 0);
  }
  CF::FileSystem::FileInformationSequence* list(const char* pattern) override {
    begin("list");
    std::string directory = pattern;
    if (directory.size() >= 2 && directory.compare(directory.size() - 2, 2, "/*") == 0)
      directory.resize(directory.size() - 2);
    CF::FileSystem::FileInformationSequence_var answer =
        new CF::FileSystem::FileInformationSequence;
    const auto append = [&](const std::string& name, CF::FileSystem::FileType kind) {
      const CORBA::ULong at = answer->length();
      answer->length(at + 1);
      answer[at].name = CORBA::string_dup(name.c_str());
      answer[at].kind = kind;
      answer[at].size = kind == CF::FileSystem::PLAIN ? 3 : 0;
    };
    std::lock_guard<std::mutex> lock(mutex_);
    // A name without a wildcard lists itself, as a radio's file system lists it.
    const auto named = entries_.find(pattern);
    if (named != entries_.end()) {
      append(named->first.substr(named->first.find_last_of('/') + 1), named->second);
      return answer._retn();
    }
    for (const auto& entry : extras_[directory]) append(entry.first, entry.second);
    const std::string prefix = directory + "/";
    for (const auto& entry : entries_) {
      if (entry.first.compare(0, prefix.size(), prefix) != 0) continue;
      const std::string name = entry.first.substr(prefix.size());
      if (name.find('/') != std::string::npos) continue;
      // Directories listed with a trailing "/", as some radios do.
      append(entry.second == CF::FileSystem::PLAIN ? name : name + "/", entry.second);
    }
    return answer._retn();
  }
  CF::File_ptr create(const char* fileName) override {
    begin("create");
    add(fileName, CF::FileSystem::PLAIN);
    return newFile();
  }
  CF::File_ptr open(const char*, CORBA::Boolean) override {
    begin("open");
    return newFile();
  }
  void mkdir(const char* directoryName) override {
    begin("mkdir");
    add(directoryName, CF::FileSystem::DIRECTORY);
  }
  void rmdir(const char* directoryName) override {
    begin("rmdir");
    std::lock_guard<std::mutex> lock(mutex_);
    if (!keepRemoved_ && entries_.erase(directoryName) != 0) removed_.insert(directoryName);
  }
  // Knows SIZE only.
  void query(CF::Properties& properties) override {
    begin("query");
    for (CORBA::ULong i = 0; i < properties.length(); ++i) {
      if (std::string(properties[i].id.in()) != "SIZE") {
        CF::Properties unknown;
        unknown.length(1);
        unknown[0].id = properties[i].id;
        throw CF::FileSystem::UnknownFileSystemProperties(unknown);
      }
      properties[i].value <<= CORBA::ULongLong(1024);
    }
  }

 private:
  CF::File_ptr newFile() {
    CORBA::ULong filePointer;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (openReturnsNil_) return CF::File::_nil();
      filePointer = filePointer_;
    }
    PortableServer::POA_var poa = this->_default_POA();
    auto file = sca::activate(poa.in(), new ScriptedFile(filePointer));
    CF::File_ptr reference = file.template reference<CF::File>();
    std::lock_guard<std::mutex> lock(mutex_);
    files_.push_back(std::move(file));
    return reference;
  }

  std::mutex mutex_;
  std::map<std::string, CF::FileSystem::FileType> entries_;
  std::map<std::string, std::vector<std::pair<std::string, CF::FileSystem::FileType>>> extras_;
  bool keepRemoved_ = false;
  std::set<std::string> removed_;
  bool existsAfterRemoval_ = false;
  CORBA::ULong filePointer_ = 0;
  bool openReturnsNil_ = false;
  std::vector<sca::ActiveServant<ScriptedFile>> files_;
};

using ScriptedFileSystem = ScriptedFileSystemOf<POA_CF::FileSystem>;

}  // namespace wrappertest
