#pragma once
// The control lines a program reads on its standard input, cut at newlines, until a stop signal
// wakes it. Header only: the launcher shares it without the radio's library.
#include <poll.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace simradio {

class ControlLines {
 public:
  explicit ControlLines(int stopFd) : stopFd_(stopFd) {}

  // Waits for the lines one read brings; false once stopped. A line still without its newline
  // waits for the next read.
  bool next(std::vector<std::string>& lines) {
    lines.clear();
    for (;;) {
      pollfd fds[2] = {{stopFd_, POLLIN, 0}, {inputOpen_ ? 0 : -1, POLLIN, 0}};
      if (::poll(fds, 2, -1) < 0) continue;
      if (fds[0].revents) return false;
      if (!fds[1].revents) continue;
      char buffer[512];
      const ssize_t n = ::read(0, buffer, sizeof buffer);
      if (n <= 0) {
        // Without a controller the program keeps serving until it is signalled.
        inputOpen_ = false;
        continue;
      }
      pending_.append(buffer, static_cast<size_t>(n));
      for (size_t end; (end = pending_.find('\n')) != std::string::npos;) {
        lines.push_back(pending_.substr(0, end));
        pending_.erase(0, end + 1);
      }
      return true;
    }
  }

 private:
  const int stopFd_;
  std::string pending_;
  bool inputOpen_ = true;
};

}  // namespace simradio
