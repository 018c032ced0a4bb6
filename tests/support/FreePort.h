#pragma once
#include <sys/types.h>
// Loopback ports for tests that run in parallel with other engineers' tests: never a fixed port.

// A loopback port that nothing listens on at the moment of asking; throws std::runtime_error when
// the system gives none.
int freeLoopbackPort();
// True when something accepts connections on the loopback port now.
bool loopbackPortAccepts(int port);
// True when the process itself holds a listening TCP socket on the port. Under parallel tests a
// port found free can be taken by another program before the child binds it: then the port
// accepts, but not the child's.
bool processListensOn(pid_t pid, int port);
