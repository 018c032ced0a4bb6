#pragma once
// What the file-service tests share: a file system servant over a sandbox in a test's temporary
// directory, active in the program's loopback ORB.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CF.hh"
#include "LoopbackOrb.h"
#include "ServantLifetime.h"
#include "TempDirectory.h"
#include "common/Faults.h"
#include "files/FileSystem_i.h"

namespace simradio::test {

// A file system servant over its own sandbox, activated and taken down again.
class SandboxFileSystem {
 public:
  explicit SandboxFileSystem(const std::string& root, CORBA::ULongLong capacity = 64ULL << 20)
      : servant_(
            sca::activate(LoopbackOrb::instance().rootPoa(),
                          new FileSystem_i(LoopbackOrb::instance().rootPoa(), root, capacity))),
        ref_(servant_.reference<CF::FileSystem>()) {}
  // Ends the file system, and with it every File still open.
  void deactivate() { servant_.deactivate(); }
  SandboxFileSystem(const SandboxFileSystem&) = delete;
  SandboxFileSystem& operator=(const SandboxFileSystem&) = delete;

  CF::FileSystem_ptr ref() const { return ref_.in(); }
  std::string host(const std::string& path) const { return root_ + path; }

 private:
  sca::ActiveServant<FileSystem_i> servant_;
  CF::FileSystem_var ref_;
  const std::string root_ = servant_->rootDirectory();
};

// Faults switched on for one scope.
class FaultScope {
 public:
  explicit FaultScope(const std::string& name) : name_(name) {
    if (!name_.empty()) Faults::set(name_, true);
  }
  ~FaultScope() {
    if (!name_.empty()) Faults::set(name_, false);
  }

 private:
  std::string name_;
};

inline CF::OctetSequence octets(std::size_t count, unsigned first = 0) {
  CF::OctetSequence data;
  data.length(static_cast<CORBA::ULong>(count));
  for (std::size_t i = 0; i < count; ++i)
    data[static_cast<CORBA::ULong>(i)] = static_cast<CORBA::Octet>(first + i);
  return data;
}

inline std::vector<unsigned char> bytes(const CF::OctetSequence& data) {
  return {data.get_buffer(), data.get_buffer() + data.length()};
}

inline void writeFile(CF::FileSystem_ptr fs, const std::string& name,
                      const CF::OctetSequence& data) {
  CF::File_var file = fs->create(name.c_str());
  file->write(data);
  file->close();
}

inline std::vector<unsigned char> readFile(CF::FileSystem_ptr fs, const std::string& name) {
  CF::File_var file = fs->open(name.c_str(), true);
  CF::OctetSequence_var data;
  file->read(data.out(), file->sizeOf());
  file->close();
  return bytes(data.in());
}

inline std::vector<std::string> names(const CF::FileSystem::FileInformationSequence& entries) {
  std::vector<std::string> result;
  for (CORBA::ULong i = 0; i < entries.length(); ++i) result.emplace_back(entries[i].name.in());
  return result;
}

inline std::vector<std::string> listNames(CF::FileSystem_ptr fs, const char* pattern) {
  CF::FileSystem::FileInformationSequence_var listed = fs->list(pattern);
  return names(listed.in());
}

}  // namespace simradio::test
