#pragma once
// The answer change "old-answer" (common/AnswerChange.h), and the answers it keeps: the operation
// runs, and the client gets the answer the object gave the same operation before (its state before
// a change the client made since) in place of the one it gives now, which is kept for the next.
// Kept are the answers of the calls an old-answer change matches, from its setting on, the latest
// per object and operation; a user or system exception keeps nothing and is the call's answer as
// it is. One store for the process, bounded: an answer larger than kLargest is not kept (nor is the
// one before it, which is no longer the latest), and past kTotal octets the answers kept longest
// ago go first.
#include <cstddef>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "common/MarshalledValues.h"

namespace simradio {

class ServedCall;

class OldAnswers {
 public:
  static constexpr std::size_t kLargest = 1 << 20;
  static constexpr std::size_t kTotal = 16 << 20;

  static void carryOut(ServedCall& call);
  // Runs a call an old-answer change matched but did not select, and keeps its answer.
  static void keepAnswerOf(ServedCall& call);

  static std::optional<MarshalledValues> latest(const std::string& object,
                                                const std::string& operation);
  static void keep(const std::string& object, const std::string& operation,
                   const MarshalledValues& answer);
  static void clear();

 private:
  using Key = std::pair<std::string, std::string>;
  struct Store {
    std::list<std::pair<Key, MarshalledValues>> answers;  // the latest kept last
    std::map<Key, std::list<std::pair<Key, MarshalledValues>>::iterator> byKey;
    std::size_t total = 0;
    void drop(const Key& key);
  };
  static std::mutex& lock();
  static Store& store();
};

}  // namespace simradio
