#include "domain/RadioControl.h"

#include <sstream>
#include <vector>

#include <omniORB4/CORBA.h>

#include "common/Faults.h"

namespace simradio {

RadioControl::RadioControl(std::function<void()> reset) : reset_(std::move(reset)) {}

std::string RadioControl::handle(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  if (words.empty()) return "error empty command";

  const std::string& command = words[0];
  if (command == "reset" && words.size() == 1) {
    try {
      reset_();
    } catch (const std::exception& e) {
      return std::string("error reset failed: ") + e.what();
    } catch (const CORBA::Exception& e) {
      return std::string("error reset failed: ") + e._name();
    }
    return "ok";
  }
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
