#pragma once
// The call rules in force (common/CallRule.h), answer changes among them, each counting the client
// calls it matches. One set for the process: the interceptor (common/CallInterceptor.h) asks it on
// every client call. Clearing it lets go of the answers old-answer changes kept too.
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "common/CallRule.h"

namespace simradio {

class CallRules {
 public:
  static void add(const CallRule& rule);
  static void clear();
  // Each rule's words and how many calls it matched so far ("... matched N").
  static std::vector<std::string> texts();

  struct Match {
    std::optional<CallRule> rule;  // the first rule that selects the call
    unsigned long place = 0;       // its place among those in force, from 1, as `texts` lists them
    // Some old-answer change matches the call, selecting it or not: its answer is to be kept.
    bool keepsAnswer = false;
  };
  // Counts a client's call on every rule of its operation whose interface the servant implements
  // (`implements` answers for an interface's scoped name), and answers the first such rule that
  // selects it.
  static Match match(const std::string& operation,
                     const std::function<bool(const std::string&)>& implements);

 private:
  struct Counted {
    CallRule rule;
    unsigned long matched = 0;
  };
  static std::mutex& lock();
  static std::vector<Counted>& rules();
};

}  // namespace simradio
