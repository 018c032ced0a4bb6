#pragma once
// The states of every device the radio's domain registers, read at a run's start and at its end,
// so that the run can name the devices it leaves otherwise than it found them. The states are read
// through Core's ORB from the DomainManager bound in the run's naming context (whatever its name):
// each device manager's registered devices, their identifiers, labels and three states. A call the
// radio does not answer ends the reading at once, so that a radio that stops answering costs one
// call time-out; the census judges nothing and never changes a run's outcome.
#include <string>
#include <vector>

class DeviceCensus {
 public:
  struct Device {
    std::string identifier;
    std::string label;
    std::string adminState;
    std::string operationalState;
    std::string usageState;
  };
  struct Reading {
    bool read = false;
    // Why it was not read, when not.
    std::string why;
    std::vector<Device> devices;
  };

  // Never throws.
  static Reading Take();
  // The line naming each device whose state differs between the two readings (a device gone or
  // come counts), a line saying the end could not be read, or nothing: when the start was not
  // read, or nothing differs.
  static std::string Differences(const Reading& start, const Reading& end);
};
