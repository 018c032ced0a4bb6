#pragma once
// What the wrapper tests share: the script a scripted servant plays (what its next call raises,
// how many calls it received), Core's ORB started against a naming service of the test's own,
// and the lines a wrapper wrote at one level.
//
//   wrappertest::CoreOrb orb;                         // Core's ORB, root POA, naming context
//   auto servant = sca::activate(orb.rootPoa(), new ScriptedFileSystem);
//   CF::FileSystem_var reference = servant.reference<CF::FileSystem>();
//   servant->script.raiseNext(wrappertest::raising(CF::InvalidFileName(CF::CF_EINVAL, "bad")));
//
// A wrapper's tests cross its operations with the answers a servant can give (Outcome): those the
// operation declares, and the system exceptions every wrapper meets (systemOutcomes).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "CF.hh"
#include "Core.h"
#include "CoreStatusCodes.h"
#include "MessageCapture.h"
#include "OmniNamesServer.h"

namespace wrappertest {

// Shared between the test's thread and the ORB thread that runs the servant's calls.
class CallScript {
 public:
  // The next call raises what thrower throws; the calls after it answer normally again.
  void raiseNext(std::function<void()> thrower) {
    std::lock_guard<std::mutex> lock(mutex_);
    next_ = std::move(thrower);
  }
  // The call numbered `call` (every call the servant received counts, from 1) raises what thrower
  // throws; for a procedure that makes several calls.
  void raiseAt(int call, std::function<void()> thrower) {
    std::lock_guard<std::mutex> lock(mutex_);
    at_[call] = std::move(thrower);
  }
  // At the start of every operation of the servant.
  void play() {
    std::function<void()> thrower;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      ++calls_;
      thrower = std::exchange(next_, nullptr);
      const auto planned = at_.find(calls_);
      if (planned != at_.end()) {
        if (!thrower) thrower = std::move(planned->second);
        at_.erase(planned);
      }
    }
    if (thrower) thrower();
  }
  int calls() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return calls_;
  }

 private:
  mutable std::mutex mutex_;
  std::function<void()> next_;
  std::map<int, std::function<void()>> at_;
  int calls_ = 0;
};

// What every scripted servant shares: the script its calls play and the record of the operations
// it received, in order. Each operation of the servant starts with begin(its name).
class ScriptedCalls {
 public:
  CallScript script;

  std::vector<std::string> operations() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return operations_;
  }
  int count(const std::string& operation) const {
    const std::vector<std::string> all = operations();
    return static_cast<int>(std::count(all.begin(), all.end(), operation));
  }
  // The next call of that operation raises what thrower throws, whatever other operations come
  // first (the script's raiseNext takes the very next call).
  void raiseNextOn(const std::string& operation, std::function<void()> thrower) {
    std::lock_guard<std::mutex> lock(mutex_);
    raiseOn_[operation] = std::move(thrower);
  }

 protected:
  // Never under a lock of the servant's: the script may raise, or wait.
  void begin(const char* operation) {
    std::function<void()> thrower;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      operations_.push_back(operation);
      const auto armed = raiseOn_.find(operation);
      if (armed != raiseOn_.end()) {
        thrower = std::move(armed->second);
        raiseOn_.erase(armed);
      }
    }
    script.play();
    if (thrower) thrower();
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> operations_;
  std::map<std::string, std::function<void()>> raiseOn_;
};

template <class E>
std::function<void()> raising(E exception) {
  return [exception] { throw exception; };
}

// Core's one ORB, as the test manager starts it, against a naming service of the test's own.
class CoreOrb {
 public:
  explicit CoreOrb(const std::string& context = "WrapperTest") {
    // A port found free may be taken by another program before omniNames listens on it.
    for (int attempt = 0; attempt < 3 && !started_; ++attempt) {
      naming_ = std::make_unique<OmniNamesServer>();
      if (!naming_->running()) {
        failure_ = "omniNames did not start on port " + std::to_string(naming_->port());
        continue;
      }
      std::string options =
          "-ORBDottedDecimalAddresses 1 -ORBEndpoint IIOP://127.0.0.1 -ORBInitRef NameService=" +
          naming_->iiopAddress();
      options.push_back('\0');
      CResultsString results;
      uint32_t status = 0;
      started_ = OrbInitialize(context.c_str(), &options[0], results, status);
      if (!started_) failure_ = "OrbInitialize returned " + std::to_string(status);
    }
  }
  // Down with the test rather than at process exit, when the stubs it may still use are gone.
  ~CoreOrb() { COrbSession::instance()->terminate(); }
  CoreOrb(const CoreOrb&) = delete;
  CoreOrb& operator=(const CoreOrb&) = delete;

  bool started() const { return started_; }
  const std::string& failure() const { return failure_; }
  // Not duplicated: valid while the ORB runs.
  PortableServer::POA_ptr rootPoa() {
    if (CORBA::is_nil(rootPoa_)) rootPoa_ = COrbSession::instance()->rootPoa();
    return rootPoa_.in();
  }

 private:
  std::unique_ptr<OmniNamesServer> naming_;
  bool started_ = false;
  std::string failure_;
  PortableServer::POA_var rootPoa_;
};

// The first line of the system-exception report a wrapper writes at INF.
inline const std::string kSystemExceptionStart =
    "---------------------< START: CORBA SystemException >-------------------";

// One way a remote call can end that every wrapper answers the same: the system exceptions, and a
// user exception the operation does not declare, which the servant's ORB turns into UNKNOWN.
struct Rung {
  const char* name;
  std::function<void()> raise;
  uint32_t code;
  std::vector<std::string> infLines;  // the first lines written at INF
};

// objectNotExist, transient: the family's own codes, or 0x10007 for a family without them.
inline std::vector<Rung> systemRungs(uint32_t objectNotExist = kCoreSystemException,
                                     uint32_t transient = kCoreSystemException) {
  return {
      {"an undeclared user exception",
       raising(CF::InvalidProfile()),
       kCoreSystemException,
       {kSystemExceptionStart, "Caught CORBA SystemException =  (UNKNOWN)"}},
      {"OBJECT_NOT_EXIST",
       raising(CORBA::OBJECT_NOT_EXIST()),
       objectNotExist,
       {kSystemExceptionStart, "Caught CORBA SystemException =  (OBJECT_NOT_EXIST)"}},
      {"TRANSIENT",
       raising(CORBA::TRANSIENT()),
       transient,
       {kSystemExceptionStart, "Caught CORBA SystemException =  (TRANSIENT) "}},
      {"COMM_FAILURE",
       raising(CORBA::COMM_FAILURE()),
       kCoreSystemException,
       {kSystemExceptionStart, "Caught CORBA SystemException =  (COMM_FAILURE)"}},
  };
}

// The first lines of lines, as many as expected has; all of them when there are fewer.
inline std::vector<std::string> firstOf(const std::vector<std::string>& lines,
                                        const std::vector<std::string>& expected) {
  if (lines.size() <= expected.size()) return lines;
  return std::vector<std::string>(lines.begin(), lines.begin() + expected.size());
}

// A list of one property, as tests hand them to configure, allocateCapacity or execute.
inline CF::Properties oneProperty(const char* id, const CORBA::Any& value) {
  CF::Properties properties;
  properties.length(1);
  properties[0].id = id;
  properties[0].value = value;
  return properties;
}
template <class T>
CF::Properties oneProperty(const char* id, T value) {
  CORBA::Any any;
  any <<= value;
  return oneProperty(id, any);
}

inline std::vector<std::string> textsAt(const std::vector<MessageCapture::Line>& lines,
                                        CLogMsg::ELevel level) {
  std::vector<std::string> texts;
  for (const MessageCapture::Line& line : lines)
    if (line.level == level) texts.push_back(line.text);
  return texts;
}

inline std::vector<std::string> texts(const std::vector<MessageCapture::Line>& lines) {
  std::vector<std::string> all;
  for (const MessageCapture::Line& line : lines) all.push_back(line.text);
  return all;
}

// One answer of a scripted servant and what the wrapper must make of it.
struct Outcome {
  const char* name;
  std::function<void()> raise;  // nullptr: the call succeeds
  uint32_t code;
  std::vector<std::string> infLines;  // the first lines written at INF
  // What the worker form's out-parameters hold afterwards.
  CF::ErrorNumberType errorNumber;
  const char* message;
};

// Success, and the system exceptions that reach every wrapper: a user exception the operation
// does not declare (it arrives as UNKNOWN), OBJECT_NOT_EXIST and TRANSIENT (the family's codes,
// 0 where it has no row of its own) and COMM_FAILURE. None touches the out-parameters, which hold
// errorNumber and message throughout.
inline std::vector<Outcome> systemOutcomes(uint32_t objectNotExist, uint32_t transient,
                                           CF::ErrorNumberType errorNumber, const char* message) {
  std::vector<Outcome> outcomes = {{"success", nullptr, 0, {}, errorNumber, message}};
  for (const Rung& rung : systemRungs(objectNotExist != 0 ? objectNotExist : kCoreSystemException,
                                      transient != 0 ? transient : kCoreSystemException))
    outcomes.push_back({rung.name, rung.raise, rung.code, rung.infLines, errorNumber, message});
  return outcomes;
}

// The code, the out-parameters and, for a raised exception, the first INF lines of one call.
inline void expectOutcome(const Outcome& outcome, uint32_t code, CF::ErrorNumberType errorNumber,
                          const std::string& message,
                          const std::vector<MessageCapture::Line>& lines) {
  EXPECT_EQ(code, outcome.code);
  EXPECT_EQ(errorNumber, outcome.errorNumber);
  EXPECT_EQ(message, outcome.message);
  if (!outcome.raise) return;
  const std::vector<std::string> inf = textsAt(lines, CLogMsg::INF);
  ASSERT_GE(inf.size(), outcome.infLines.size());
  EXPECT_EQ(std::vector<std::string>(inf.begin(), inf.begin() + outcome.infLines.size()),
            outcome.infLines);
}

}  // namespace wrappertest
