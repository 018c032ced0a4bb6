// simradio-launch: starts omniEvents and simradio on free loopback ports with a
// fresh state directory, prints where they are, passes control lines from its
// standard input to the radio, and on SIGTERM, SIGINT or "quit" stops both and
// removes the state directory.
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <iostream>
#include <string>
#include <thread>

#include "launcher/RadioLauncher.h"

int main(int argc, char** argv) {
  simradio::RadioLauncher::Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--fault" && i + 1 < argc) {
      options.faults.push_back(argv[++i]);
    } else if (arg == "--domain" && i + 1 < argc) {
      options.domain = argv[++i];
    } else {
      std::cerr << "usage: simradio-launch [--domain NAME] [--fault NAME]...\n";
      return 2;
    }
  }

  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGTERM);
  sigaddset(&signals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  int wake[2];
  if (::pipe(wake) != 0) return 1;
  std::thread([signals, fd = wake[1]] {
    int received = 0;
    sigwait(&signals, &received);
    const char byte = 1;
    (void)!::write(fd, &byte, 1);
  }).detach();

  try {
    simradio::RadioLauncher radio(options);
    std::cout << "simradio ready " << radio.namingAddress() << " events " << radio.eventsAddress() << " state "
              << radio.stateDirectory() << std::endl;
    std::string pending;
    bool inputOpen = true;
    for (;;) {
      pollfd fds[2] = {{wake[0], POLLIN, 0}, {inputOpen ? 0 : -1, POLLIN, 0}};
      if (::poll(fds, 2, -1) < 0) continue;
      if (fds[0].revents) break;
      if (!fds[1].revents) continue;
      char buffer[512];
      const ssize_t n = ::read(0, buffer, sizeof buffer);
      if (n <= 0) {
        inputOpen = false;
        continue;
      }
      pending.append(buffer, static_cast<size_t>(n));
      bool quit = false;
      for (size_t end; (end = pending.find('\n')) != std::string::npos;) {
        const std::string line = pending.substr(0, end);
        pending.erase(0, end + 1);
        std::cout << radio.command(line) << std::endl;
        quit = quit || line == "quit";
      }
      if (quit) break;
    }
  } catch (const std::exception& e) {
    std::cerr << "simradio-launch: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
