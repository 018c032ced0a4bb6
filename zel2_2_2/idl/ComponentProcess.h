#pragma once
// The host processes a pseudo device starts: a program run from an open descriptor with an
// argument vector (no shell), in a session of its own, with standard input and output on
// /dev/null, no other descriptor inherited, in the given working directory. A child is always
// reaped, so none is left a zombie, and only a child not yet reaped is ever signalled, so a reused
// process id is never hit.
#include <sys/types.h>

#include <string>
#include <vector>

class ComponentProcess {
 public:
  // The child's process id, or -1 with the host's error number of the failed exec in `error`
  // (reported back through a close-on-exec pipe).
  static pid_t start(int programFd, const std::vector<std::string>& arguments,
                     const std::string& workingDirectory, int& error);
  // True when the child has ended; it is then reaped.
  static bool reapIfEnded(pid_t child);
  // Asks the child to end, then makes it, and reaps it.
  static void terminate(pid_t child);
};
