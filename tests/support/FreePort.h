#pragma once
// Loopback ports for tests that run in parallel with other engineers' tests: never a fixed port.

// A loopback port that nothing listens on at the moment of asking; throws std::runtime_error when
// the system gives none.
int freeLoopbackPort();
// True when something accepts connections on the loopback port now.
bool loopbackPortAccepts(int port);
