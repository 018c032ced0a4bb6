#pragma once
// A CF::Port for the wrapper tests: connectPort and disconnectPort record the connection id, play
// the servant's CallScript (so they can be made to raise anything) and keep the connections.
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "CF.hh"
#include "Utils/tests/WrapperTestSupport.h"

namespace wrappertest {

class ScriptedPort : public POA_CF::Port {
 public:
  CallScript script;

  void connectPort(CORBA::Object_ptr connection, const char* connectionId) override {
    begin(std::string("connectPort ") + connectionId);
    std::lock_guard<std::mutex> lock(mutex_);
    connections_[connectionId] = CORBA::Object::_duplicate(connection);
  }
  void disconnectPort(const char* connectionId) override {
    begin(std::string("disconnectPort ") + connectionId);
    std::lock_guard<std::mutex> lock(mutex_);
    connections_.erase(connectionId);
  }

  bool connected(const std::string& connectionId) {
    std::lock_guard<std::mutex> lock(mutex_);
    return connections_.count(connectionId) != 0;
  }
  // The calls received, operation and connection id, in order.
  std::vector<std::string> calls() {
    std::lock_guard<std::mutex> lock(mutex_);
    return calls_;
  }

 private:
  void begin(std::string call) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      calls_.push_back(std::move(call));
    }
    script.play();
  }

  std::mutex mutex_;
  std::map<std::string, CORBA::Object_var> connections_;
  std::vector<std::string> calls_;
};

}  // namespace wrappertest
