#pragma once
// The simulated radio's compliant variations: each one makes the radio behave as a busy real radio
// may (other producers, other orders, late answers, other start states) and leaves it as
// compliant as the quiet one, so that a station test that passes on the quiet radio must pass
// under each. Chosen when the radio starts (`--vary NAME`, repeatable); those that are not
// "at start" can be switched at run time too (`vary on|off NAME`). Servants and the radio's own
// workers ask `Variations::on` where they behave.
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace simradio {

namespace variation {
inline constexpr const char* kOtherLogProducer = "otherLogProducer";
inline constexpr const char* kOtherEventProducers = "otherEventProducers";
inline constexpr const char* kReversedSequences = "reversedSequences";
inline constexpr const char* kCoarseLogTimes = "coarseLogTimes";
inline constexpr const char* kLateAnswers = "lateAnswers";
inline constexpr const char* kOtherFileClient = "otherFileClient";
inline constexpr const char* kSadOverrides = "sadOverrides";
inline constexpr const char* kLockedDevices = "lockedDevices";
inline constexpr const char* kOtherLogSettings = "otherLogSettings";
}  // namespace variation

struct VariationInfo {
  const char* name;
  // It shapes what the radio starts with (its files, its devices' and its log's first states).
  bool atStart;
  const char* behaviour;
};

// simradio/README.md repeats it for operators.
inline constexpr VariationInfo kVariationTable[] = {
    {variation::kOtherLogProducer, false,
     "another producer of the radio (its Antenna) writes a log record every 0.3 s, at every "
     "level in turn, in words the station's own checks use, and one of the same level and words "
     "just ahead of each record the radio's other servants write"},
    {variation::kOtherEventProducers, false,
     "other producers push ObjectAdded, ObjectRemoved and StateChange events in turn on every "
     "domain channel (ODM_Channel, IDM_Channel) every 0.3 s, and another node's event of the "
     "same type just ahead of each of the radio's own (ahead of a state change two: the change "
     "the other way round, then the same change)"},
    {variation::kReversedSequences, false,
     "every sequence the radio answers a client (lists, mounts, registered devices and services, "
     "device managers, applications and their factories, the answer to a query of every "
     "property, naming bindings) comes in reverse order"},
    {variation::kCoarseLogTimes, false, "the log stamps its records to the whole second"},
    {variation::kLateAnswers, false, "every answer to a client comes 0.3 s late"},
    {variation::kOtherFileClient, false,
     "another client mounts a file system of its own at /OtherClient, writes a file in it and "
     "unmounts it again, a step every 0.5 s"},
    {variation::kSadOverrides, true,
     "the ResourceWaveform's SAD overrides a property of every simple type of both components "
     "(the SAD of the waveform's varied/ folder takes the place of its own)"},
    {variation::kLockedDevices, true, "BasicDevMgr's devices, the Antenna and the FPGA, start LOCKED"},
    {variation::kOtherLogSettings, true,
     "the log starts with full action HALT and a maximum size of 2 MiB"},
};

class Variations {
 public:
  static bool on(const std::string& name);
  static void set(const std::string& name, bool enabled);
  static void clear();
  static std::vector<std::string> enabled();
  static bool isKnown(const std::string& name);
  static bool atStart(const std::string& name);

 private:
  static std::mutex& lock();
  static std::set<std::string>& active();
};

}  // namespace simradio
