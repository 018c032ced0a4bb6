#pragma once
// A CF::Port for the wrapper tests: connectPort and disconnectPort record themselves with the
// connection id ("connectPort C1") and play the servant's script (ScriptedCalls), then keep the
// connections.
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "CF.hh"
#include "Utils/tests/WrapperTestSupport.h"

namespace wrappertest {

class ScriptedPort : public POA_CF::Port, public ScriptedCalls {
 public:
  void connectPort(CORBA::Object_ptr connection, const char* connectionId) override {
    begin((std::string("connectPort ") + connectionId).c_str());
    std::lock_guard<std::mutex> lock(mutex_);
    connections_[connectionId] = CORBA::Object::_duplicate(connection);
  }
  void disconnectPort(const char* connectionId) override {
    begin((std::string("disconnectPort ") + connectionId).c_str());
    std::lock_guard<std::mutex> lock(mutex_);
    connections_.erase(connectionId);
  }

  bool connected(const std::string& connectionId) {
    std::lock_guard<std::mutex> lock(mutex_);
    return connections_.count(connectionId) != 0;
  }

 private:
  std::mutex mutex_;
  std::map<std::string, CORBA::Object_var> connections_;
};

}  // namespace wrappertest
