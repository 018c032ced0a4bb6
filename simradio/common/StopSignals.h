#pragma once
// SIGTERM and SIGINT turned into a byte on a pipe, so that a program waiting in poll() on its
// standard input also wakes to stop. Header only: the launcher shares it without the radio's
// library.
#include <signal.h>
#include <unistd.h>

#include <thread>

namespace simradio {

class StopSignals {
 public:
  // Blocks both signals in the calling thread, so every thread started after it (the ORB's
  // included) inherits the mask; only the waiter started here takes them.
  StopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    int wake[2];
    if (::pipe(wake) != 0) return;
    readFd_ = wake[0];
    std::thread([signals, fd = wake[1]] {
      int received = 0;
      sigwait(&signals, &received);
      const char byte = 1;
      (void)!::write(fd, &byte, 1);
    }).detach();
  }
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  // False when no pipe could be had: nothing would then wake the program.
  bool ok() const { return readFd_ >= 0; }
  // Readable once a signal came.
  int fd() const { return readFd_; }

 private:
  int readFd_ = -1;
};

}  // namespace simradio
