#pragma once
// Starts a simulated radio for a test or an operator: omniEvents on a free
// loopback port with its own data directory, then simradio with a fresh state
// directory, naming service on a loopback port the radio's ORB binds and reports. Stopping (or
// destroying the launcher) ends both processes and removes the state directory, so nothing is left
// behind. The children die with the launcher's process.
#include <sys/types.h>

#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace simradio {

class RadioLauncher {
 public:
  struct Options {
    std::vector<std::string> faults;
    std::string domain = "SimRadio";
    bool withEvents = true;
    bool withLog = true;
    // A working radio, still compliant: another producer of its own writes to the log, its
    // waveform's SAD overrides a property, a device starts LOCKED (simradio --busy).
    bool busy = false;
    // Compliant variations on from the start (simradio --vary, simradio/common/Variations.h).
    std::vector<std::string> variations;
    // Their periods at this fraction of theirs (simradio --variation-scale).
    double variationScale = 1;
    // The variation lateAnswers' delay; 0: the radio's own (simradio --late-answer-ms).
    unsigned lateAnswerMs = 0;
    // The port omniEvents is tried on first; 0, or one that is taken: a free one.
    int eventsPort = 0;
  };

  struct StartError : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  // Throws StartError when either process does not come up.
  explicit RadioLauncher(const Options& options);
  RadioLauncher();
  ~RadioLauncher();
  RadioLauncher(const RadioLauncher&) = delete;
  RadioLauncher& operator=(const RadioLauncher&) = delete;

  const std::string& namingAddress() const {
    return namingAddress_;
  }  // corbaloc:iiop:127.0.0.1:<port>/NameService
  const std::string& eventsAddress() const {
    return eventsAddress_;
  }  // empty without event channels
  const std::string& stateDirectory() const { return stateDirectory_; }
  const std::string& domain() const { return options_.domain; }

  // One control line (see simradio/domain/RadioControl.h); returns the reply.
  std::string command(const std::string& line);
  // Both throw std::runtime_error when the radio refuses.
  void reset();
  void setFault(const std::string& name, bool on);
  // Switches a variation that can change at run time; throws as above.
  void vary(const std::string& name, bool on);
  // What clients have made the radio hold, one "kind=name" each, sorted; throws as above.
  std::vector<std::string> holdings();
  // The DomainManager's calls since the radio started; throws as above.
  unsigned long domainManagerCalls();
  // The radio process ends when the DomainManager's call after the next `calls` arrives.
  void dieAfter(unsigned long calls);

  // A call the radio received from a client (its "record" control line).
  struct ReceivedCall {
    double time = 0;
    std::string interface;  // "CF::ExecutableDevice"
    std::string operation;  // "_get_adminState"
    std::string object;
    // The rule that selected the call by its place among those in force (from 1), 0 when none.
    unsigned long rule = 0;
    bool notActed = false;  // the rule, an answer change, left the call unchanged
  };
  // A call rule, the words after "rule" (simradio/common/CallRule.h); throws as above.
  void addRule(const std::string& rule);
  // An answer change, the words after "answer" (simradio/common/AnswerChange.h), as a call rule.
  void addAnswer(const std::string& change);
  void clearRules();
  // The calls received since the record was last cleared, in order; throws as above.
  std::vector<ReceivedCall> received();
  void clearRecord();

  // Whether the radio's omniEvents has ended by itself since the last look (said on stderr); its
  // channels are then gone.
  bool eventServiceEnded();

  void stop();

 private:
  void start();
  // False when the child ended at once (its port was taken).
  bool startEvents(int port);
  // Throws StartError when the radio does not say it is ready.
  void startRadio();
  std::string readLine(int timeoutMs);

  Options options_;
  std::string stateDirectory_;
  std::string namingAddress_;
  std::string eventsAddress_;
  pid_t eventsPid_ = -1;
  pid_t radioPid_ = -1;
  int toRadio_ = -1;
  int fromRadio_ = -1;
  std::string pending_;
  std::mutex lock_;
};

}  // namespace simradio
