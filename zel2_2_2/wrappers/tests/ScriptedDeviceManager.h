/*
 * Acts as a device manager that answers from stored values instead of managing anything. The test
 * fills the members through the setters, and the CORBA operations hand out copies or duplicates of
 * them under the same mutex. Registering or unregistering over CORBA does not change the device
 * and service lists, which only the test's own setters fill. Operations run begin before they
 * lock, so a scripted exception comes out before a member is read or changed.
 */
#pragma once
// A CF::DeviceManager for the wrapper tests: every operation records its name and plays the
// servant's CallScript first (so it can be made to raise anything), then answers with what the
// test set: its attributes, its devices and its services.
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "CF.hh"
#include "Utils/tests/WrapperTestSupport.h"

namespace wrappertest {

// Usable without setup: the strings have defaults, the file system is nil and both lists are
// empty.
class ScriptedDeviceManager : public POA_CF::DeviceManager, public ScriptedCalls {
 public:
  void answer(const std::string& identifier, const std::string& label, const std::string& profile) {
    std::lock_guard<std::mutex> lock(mutex_);
    identifier_ = identifier;
    label_ = label;
    profile_ = profile;
  }
  void answerFileSys(CF::FileSystem_ptr fileSystem) {
    std::lock_guard<std::mutex> lock(mutex_);
    fileSys_ = CF::FileSystem::_duplicate(fileSystem);
  }
  void answerDevices(const CF::DeviceSequence& devices) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Replaces the whole list, unlike addService, which appends.
    devices_ = devices;
  }
  void addService(CORBA::Object_ptr service, const std::string& name) {
    std::lock_guard<std::mutex> lock(mutex_);
    const CORBA::ULong at = services_.length();
    // Growing the sequence keeps its present elements. With two services held, at is 2, the length
    // becomes 3 and the new entry goes to index 2.
    services_.length(at + 1);
    // The member takes over the reference assigned to it, hence the duplicate; the name is copied
    // because c_str gives a const char pointer.
    services_[at].serviceObject = CORBA::Object::_duplicate(service);
    services_[at].serviceName = name.c_str();
  }
  void answerImplementationId(const std::string& implementationId) {
    std::lock_guard<std::mutex> lock(mutex_);
    implementationId_ = implementationId;
  }
  // label raises TRANSIENT while set, whatever the script says.
  void labelUnreadable(bool unreadable) {
    std::lock_guard<std::mutex> lock(mutex_);
    labelUnreadable_ = unreadable;
  }
  // The names registerService and unregisterService received.
  std::vector<std::string> serviceNames() {
    std::lock_guard<std::mutex> lock(mutex_);
    return serviceNames_;
  }

  void configure(const CF::Properties&) override { begin("configure"); }
  void query(CF::Properties&) override { begin("query"); }
  CORBA::Object_ptr getPort(const char*) override {
    begin("getPort");
    return CORBA::Object::_nil();
  }
  char* deviceConfigurationProfile() override {
    begin("deviceConfigurationProfile");
    std::lock_guard<std::mutex> lock(mutex_);
    return CORBA::string_dup(profile_.c_str());
  }
  CF::FileSystem_ptr fileSys() override {
    begin("fileSys");
    std::lock_guard<std::mutex> lock(mutex_);
    // The caller releases what it receives, so it gets its own reference; duplicating a nil one
    // gives nil.
    return CF::FileSystem::_duplicate(fileSys_.in());
  }
  char* identifier() override {
    begin("identifier");
    std::lock_guard<std::mutex> lock(mutex_);
    return CORBA::string_dup(identifier_.c_str());
  }
  char* label() override {
    begin("label");
    std::lock_guard<std::mutex> lock(mutex_);
    // Comes after begin, so an exception from the script takes precedence over this one.
    if (labelUnreadable_) throw CORBA::TRANSIENT();
    return CORBA::string_dup(label_.c_str());
  }
  CF::DeviceSequence* registeredDevices() override {
    begin("registeredDevices");
    std::lock_guard<std::mutex> lock(mutex_);
    return new CF::DeviceSequence(devices_);
  }
  CF::DeviceManager::ServiceSequence* registeredServices() override {
    begin("registeredServices");
    std::lock_guard<std::mutex> lock(mutex_);
    return new CF::DeviceManager::ServiceSequence(services_);
  }
  void registerDevice(CF::Device_ptr) override { begin("registerDevice"); }
  void unregisterDevice(CF::Device_ptr) override { begin("unregisterDevice"); }
  void shutdown() override { begin("shutdown"); }
  void registerService(CORBA::Object_ptr, const char* name) override {
    begin("registerService");
    std::lock_guard<std::mutex> lock(mutex_);
    // Shares one list with unregisterService: registering and then unregistering "a" leaves "a"
    // twice, with nothing to tell the calls apart. A call the script makes raise adds no name.
    serviceNames_.push_back(name);
  }
  void unregisterService(CORBA::Object_ptr, const char* name) override {
    begin("unregisterService");
    std::lock_guard<std::mutex> lock(mutex_);
    serviceNames_.push_back(name);
  }
  char* getComponentImplementationId(const char*) override {
    begin("getComponentImplementationId");
    std::lock_guard<std::mutex> lock(mutex_);
    return CORBA::string_dup(implementationId_.c_str());
  }

 private:
  std::mutex mutex_;
  std::string identifier_ = "DCE:devicemanager";
  std::string label_ = "DevMgr1";
  std::string profile_ = "/nodes/x.dcd.xml";
  CF::FileSystem_var fileSys_;
  CF::DeviceSequence devices_;
  CF::DeviceManager::ServiceSequence services_;
  std::string implementationId_ = "impl1";
  std::vector<std::string> serviceNames_;
  // Affects label alone; the other attributes stay readable, so a test can fail this one read.
  bool labelUnreadable_ = false;
};

}  // namespace wrappertest
