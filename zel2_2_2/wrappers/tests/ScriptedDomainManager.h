/*
 * Acts as a domain manager whose identifier, file manager and application factories come from the
 * test, while its profile is fixed and its device manager and application lists are empty. The
 * registration and installation calls change none of these answers; they only run begin. Stored
 * members are shared between the test's setters and the CORBA operations under one mutex, which is
 * not held while begin runs.
 */
#pragma once
// A CF::DomainManager for the wrapper tests: every call plays the servant's CallScript first (so
// it can be made to raise anything) and otherwise answers with what the test set.
#include <mutex>
#include <string>
#include <vector>

#include "CF.hh"
#include "Utils/tests/WrapperTestSupport.h"

namespace wrappertest {

class ScriptedDomainManager : public POA_CF::DomainManager, public ScriptedCalls {
 public:
  void answerIdentifier(const std::string& identifier) {
    std::lock_guard<std::mutex> lock(mutex_);
    identifier_ = identifier;
  }
  // What fileMgr answers (nil until set); the servant keeps a duplicate.
  void answerFileMgr(CF::FileManager_ptr fileManager) {
    std::lock_guard<std::mutex> lock(mutex_);
    // The _var releases the reference it held before, so the answer can be replaced during a test.
    fileMgr_ = CF::FileManager::_duplicate(fileManager);
  }
  // What applicationFactories answers (none until set).
  void answerApplicationFactories(const CF::DomainManager::ApplicationFactorySequence& factories) {
    std::lock_guard<std::mutex> lock(mutex_);
    factories_ = factories;
  }
  // The identifiers uninstallApplication was asked for, in order.
  std::vector<std::string> uninstalled() {
    std::lock_guard<std::mutex> lock(mutex_);
    return uninstalled_;
  }

  void configure(const CF::Properties&) override { begin("configure"); }
  void query(CF::Properties&) override { begin("query"); }
  char* domainManagerProfile() override {
    begin("domainManagerProfile");
    return CORBA::string_dup("<profile filename=\"/domain/DomainManager.dmd.xml\"/>");
  }
  CF::DomainManager::DeviceManagerSequence* deviceManagers() override {
    begin("deviceManagers");
    // An empty sequence rather than a null pointer, which a servant must not return for a
    // sequence.
    return new CF::DomainManager::DeviceManagerSequence;
  }
  CF::DomainManager::ApplicationSequence* applications() override {
    begin("applications");
    return new CF::DomainManager::ApplicationSequence;
  }
  CF::DomainManager::ApplicationFactorySequence* applicationFactories() override {
    begin("applicationFactories");
    std::lock_guard<std::mutex> lock(mutex_);
    // Ownership passes to the caller, so it receives a copy and factories_ stays intact for the
    // next call.
    return new CF::DomainManager::ApplicationFactorySequence(factories_);
  }
  CF::FileManager_ptr fileMgr() override {
    begin("fileMgr");
    std::lock_guard<std::mutex> lock(mutex_);
    return CF::FileManager::_duplicate(fileMgr_.in());
  }
  char* identifier() override {
    begin("identifier");
    std::lock_guard<std::mutex> lock(mutex_);
    return CORBA::string_dup(identifier_.c_str());
  }
  void registerDevice(CF::Device_ptr, CF::DeviceManager_ptr) override { begin("registerDevice"); }
  void registerDeviceManager(CF::DeviceManager_ptr) override { begin("registerDeviceManager"); }
  void unregisterDeviceManager(CF::DeviceManager_ptr) override { begin("unregisterDeviceManager"); }
  void unregisterDevice(CF::Device_ptr) override { begin("unregisterDevice"); }
  void installApplication(const char*) override { begin("installApplication"); }
  void uninstallApplication(const char* applicationId) override {
    {
      // The identifier is stored before begin, so uninstalled also lists requests that the script
      // then makes raise. The inner block ends the lock first, so the script does not run under
      // the mutex. Swapping the two steps would lose the identifiers of failed requests.
      std::lock_guard<std::mutex> lock(mutex_);
      uninstalled_.push_back(applicationId);
    }
    begin("uninstallApplication");
  }
  void registerService(CORBA::Object_ptr, CF::DeviceManager_ptr, const char*) override {
    begin("registerService");
  }
  void unregisterService(CORBA::Object_ptr, const char*) override { begin("unregisterService"); }
  void registerWithEventChannel(CORBA::Object_ptr, const char*, const char*) override {
    begin("registerWithEventChannel");
  }
  void unregisterFromEventChannel(const char*, const char*) override {
    begin("unregisterFromEventChannel");
  }

 private:
  std::mutex mutex_;
  std::string identifier_ = "DCE:00000000-0000-0000-0000-000000000001";
  // Starts out nil, and fileMgr passes that on, since duplicating a nil reference gives nil.
  CF::FileManager_var fileMgr_;
  CF::DomainManager::ApplicationFactorySequence factories_;
  std::vector<std::string> uninstalled_;
};

}  // namespace wrappertest
