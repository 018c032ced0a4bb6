// simradio-launch: starts omniEvents and simradio on free loopback ports with a
// fresh state directory, prints where they are, passes control lines from its
// standard input to the radio, and on SIGTERM, SIGINT or "quit" stops both and
// removes the state directory.
#include <iostream>
#include <string>
#include <vector>

#include "common/ControlLines.h"
#include "common/StopSignals.h"
#include "launcher/RadioLauncher.h"

int main(int argc, char** argv) {
  simradio::RadioLauncher::Options options;
  // An operator's radio comes with its own waveform running, as the station's property and log
  // level tests expect of a radio.
  bool withWaveform = true;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--fault" && i + 1 < argc) {
      options.faults.push_back(argv[++i]);
    } else if (arg == "--domain" && i + 1 < argc) {
      options.domain = argv[++i];
    } else if (arg == "--no-events") {
      options.withEvents = false;
    } else if (arg == "--no-log") {
      options.withLog = false;
    } else if (arg == "--no-waveform") {
      withWaveform = false;
    } else if (arg == "--busy") {
      options.busy = true;
    } else if (arg == "--vary" && i + 1 < argc) {
      options.variations.push_back(argv[++i]);
    } else {
      std::cerr
          << "usage: simradio-launch [--domain NAME] [--no-events] [--no-log] [--no-waveform] "
             "[--busy] [--vary NAME]... [--fault NAME]...\n";
      return 2;
    }
  }

  simradio::StopSignals stops;
  if (!stops.ok()) return 1;

  try {
    simradio::RadioLauncher radio(options);
    if (withWaveform) {
      const std::string created = radio.command("waveform");
      if (created != "ok")
        std::cerr << "simradio-launch: the ResourceWaveform: " << created << "\n";
    }
    std::cout << "simradio ready " << radio.namingAddress() << " events " << radio.eventsAddress()
              << " state " << radio.stateDirectory() << std::endl;
    simradio::ControlLines input(stops.fd());
    std::vector<std::string> lines;
    bool quit = false;
    while (!quit && input.next(lines)) {
      for (const std::string& line : lines) {
        std::cout << radio.command(line) << std::endl;
        quit = quit || line == "quit";
      }
    }
  } catch (const std::exception& e) {
    std::cerr << "simradio-launch: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
