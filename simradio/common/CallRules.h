#pragma once
// The call rules in force (common/CallRule.h), each counting the client calls it matches. One set
// for the process: the interceptor (common/CallInterceptor.h) asks it on every client call.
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

  // Counts a client's call on every rule of its operation whose interface the servant implements
  // (`implements` answers for an interface's scoped name), and answers the first such rule that
  // selects it.
  static std::optional<CallRule> match(const std::string& operation,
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
