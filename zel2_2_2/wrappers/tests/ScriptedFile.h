#pragma once
// A CF::File over octets held in memory, for the wrapper tests: every call plays the servant's
// CallScript first (so it can be made to raise anything), then reads and writes at its file
// pointer as a file does. The FileSystem tests' scripted file systems hand these out.
#include <algorithm>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "CF.hh"
#include "Utils/tests/WrapperTestSupport.h"

namespace wrappertest {

class ScriptedFile : public POA_CF::File, public ScriptedCalls {
 public:
  explicit ScriptedFile(CORBA::ULong filePointer = 0, std::string name = "/scripted")
      : name_(std::move(name)), filePointer_(filePointer) {}

  char* fileName() override {
    begin("fileName");
    std::lock_guard<std::mutex> lock(mutex_);
    return CORBA::string_dup(name_.c_str());
  }
  CORBA::ULong filePointer() override {
    begin("filePointer");
    std::lock_guard<std::mutex> lock(mutex_);
    return filePointer_;
  }
  void read(CF::OctetSequence_out data, CORBA::ULong length) override {
    begin("read");
    std::lock_guard<std::mutex> lock(mutex_);
    const CORBA::ULong size = static_cast<CORBA::ULong>(data_.size());
    const CORBA::ULong from = std::min(filePointer_, size);
    const CORBA::ULong count = std::min(length, size - from);
    data = new CF::OctetSequence(count);
    data->length(count);
    for (CORBA::ULong i = 0; i < count; ++i) data[i] = data_[from + i];
    filePointer_ = from + count;
  }
  void write(const CF::OctetSequence& data) override {
    begin("write");
    std::lock_guard<std::mutex> lock(mutex_);
    if (data_.size() < filePointer_ + data.length()) data_.resize(filePointer_ + data.length());
    for (CORBA::ULong i = 0; i < data.length(); ++i) data_[filePointer_ + i] = data[i];
    filePointer_ += data.length();
  }
  CORBA::ULong sizeOf() override {
    begin("sizeOf");
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<CORBA::ULong>(data_.size());
  }
  void close() override { begin("close"); }
  void setFilePointer(CORBA::ULong filePointer) override {
    begin("setFilePointer");
    std::lock_guard<std::mutex> lock(mutex_);
    if (filePointer > data_.size()) throw CF::File::InvalidFilePointer();
    filePointer_ = filePointer;
  }

 private:
  std::mutex mutex_;
  const std::string name_;
  CORBA::ULong filePointer_;
  std::vector<CORBA::Octet> data_;
};

}  // namespace wrappertest
