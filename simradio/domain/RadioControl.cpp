/*
 * Turns one text command into one reply that begins with "ok" or "error". handle splits the line
 * into words and tries the commands in turn: those that act on the radio itself go through the
 * callbacks in handlers_, while faults, call rules and the call record are reached through their
 * classes' static methods. Apart from rule and answer, whose words their parsers judge, a command
 * with the wrong number of words, or with an empty callback, matches no branch and ends at the
 * last error reply.
 */
#include "domain/RadioControl.h"

#include <cctype>
#include <optional>
#include <sstream>

#include <omniORB4/CORBA.h>

#include "common/CallRecord.h"
#include "common/CallRule.h"
#include "common/CallRules.h"
#include "common/Faults.h"
#include "common/Variations.h"

namespace simradio {

namespace {

// Keeps a value in one piece in a reply whose items are split at blanks: "a b" becomes "a%20b".
// The percent sign is escaped too, so a value that already holds "%20" comes out as "%2520" and is
// not mistaken for a blank.
std::string escaped(const std::string& value) {
  std::string out;
  for (const char c : value) {
    if (c == ' ')
      out += "%20";
    else if (c == '%')
      out += "%25";
    else
      out += c;
  }
  return out;
}

// At most nine digits, so the largest count is 999999999, which fits even a 32-bit unsigned long
// and std::stoul cannot overflow on it. An empty word or a sign is refused.
bool isCount(const std::string& word) {
  if (word.empty() || word.size() > 9) return false;
  for (const char c : word)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

}  // namespace

RadioControl::RadioControl(Handlers handlers) : handlers_(std::move(handlers)) {}

std::string RadioControl::run(const std::function<void()>& action, const char* what) {
  try {
    action();
  } catch (const std::exception& e) {
    return std::string("error ") + what + " failed: " + e.what();
  } catch (const CORBA::Exception& e) {
    // omniORB's CORBA exceptions do not derive from std::exception and have no what(), so they
    // need their own handler and are reported by name.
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
  if (command == "reset" && words.size() == 1 && handlers_.reset)
    return run(handlers_.reset, "reset");
  if (command == "restart" && words.size() == 1 && handlers_.restart)
    return run(handlers_.restart, "restart");
  if (command == "waveform" && words.size() == 1 && handlers_.waveform)
    return run(handlers_.waveform, "waveform");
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
  if (command == "holdings" && words.size() == 1 && handlers_.holdings) {
    std::string items;
    // The items gather outside run, which returns only the outcome. If the callback throws, the
    // error reply goes out alone.
    const std::string outcome = run(
        [&] {
          for (const auto& item : handlers_.holdings()) items += " " + escaped(item);
        },
        "holdings");
    return outcome == "ok" ? outcome + items : outcome;
  }
  if (command == "die" && words.size() == 3 && words[1] == "after" && isCount(words[2]) &&
      handlers_.dieAfter)
    return run([&] { handlers_.dieAfter(std::stoul(words[2])); }, "die after");
  if (command == "calls" && words.size() == 1 && handlers_.calls)
    return "ok " + std::to_string(handlers_.calls());
  if (command == "vary" && words.size() == 3 && (words[1] == "on" || words[1] == "off") &&
      handlers_.vary) {
    try {
      handlers_.vary(words[2], words[1] == "on");
    } catch (const std::invalid_argument& e) {
      // The refusal's own text is the reason, so the reply lacks the "failed:" wording that run
      // would add.
      return std::string("error ") + e.what();
    }
    return "ok";
  }
  if (command == "variations" && words.size() == 1) {
    std::string reply = "ok";
    for (const auto& name : Variations::enabled()) reply += " " + name;
    return reply;
  }
  if (command == "rule") {
    std::string why;
    const std::optional<CallRule> rule =
        CallRule::parse(std::vector<std::string>(words.begin() + 1, words.end()), why);
    if (!rule) return "error " + why;
    CallRules::add(*rule);
    return "ok";
  }
  if (command == "answer") {
    std::string why;
    const std::optional<CallRule> rule =
        CallRule::parseAnswer(std::vector<std::string>(words.begin() + 1, words.end()), why);
    if (!rule) return "error " + why;
    // Answer changes join the same list as the call rules, so "rules" lists both and "rules clear"
    // drops both.
    CallRules::add(*rule);
    return "ok";
  }
  if (command == "rules" && words.size() == 2 && words[1] == "clear") {
    CallRules::clear();
    return "ok";
  }
  if (command == "rules" && words.size() == 1) {
    std::string reply = "ok";
    for (const auto& rule : CallRules::texts()) reply += " " + escaped(rule);
    return reply;
  }
  if (command == "record" && words.size() == 2 && words[1] == "clear") {
    CallRecord::clear();
    return "ok";
  }
  if (command == "record" && words.size() == 1) {
    std::string reply = "ok";
    for (const auto& call : CallRecord::calls()) reply += " " + CallRecord::text(call);
    return reply;
  }
  if (command == "quit" && words.size() == 1) {
    // Only sets the flag that quitRequested reports, so the caller can still send this reply
    // before it shuts down.
    quit_ = true;
    return "ok";
  }
  return "error unknown command: " + line;
}

}  // namespace simradio
