#include "domain/RadioControl.h"

#include <sstream>
#include <vector>

#include <omniORB4/CORBA.h>

#include "common/Faults.h"

namespace simradio {

RadioControl::RadioControl(std::function<void()> reset, std::function<void()> restart)
    : reset_(std::move(reset)), restart_(std::move(restart)) {}

std::string RadioControl::run(const std::function<void()>& action, const char* what) {
  try {
    action();
  } catch (const std::exception& e) {
    return std::string("error ") + what + " failed: " + e.what();
  } catch (const CORBA::Exception& e) {
    return std::string("error ") + what + " failed: " + e._name();
  }
  return "ok";
}

std::string RadioControl::handle(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  if (words.empty()) return "error empty command";

  const std::string& command = words[0];
  if (command == "reset" && words.size() == 1) return run(reset_, "reset");
  if (command == "restart" && words.size() == 1 && restart_) return run(restart_, "restart");
  if (command == "fault" && words.size() == 3 && (words[1] == "on" || words[1] == "off")) {
    if (!Faults::isKnown(words[2])) return "error unknown fault " + words[2];
    Faults::set(words[2], words[1] == "on");
    return "ok";
  }
  if (command == "faults" && words.size() == 1) {
    std::string reply = "ok";
    for (const auto& name : Faults::enabled()) reply += " " + name;
    return reply;
  }
  if (command == "quit" && words.size() == 1) {
    quit_ = true;
    return "ok";
  }
  return "error unknown command: " + line;
}

}  // namespace simradio
