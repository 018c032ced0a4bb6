#pragma once
#include <chrono>

// Every fixed wait of the station goes through here. KIVO_WAIT_SCALE (a non-negative decimal
// factor, read once per process; default and invalid text: 1) lets test runs shorten the operator
// defaults.
std::chrono::milliseconds scaledWait(std::chrono::milliseconds operatorDefault);
double waitScale();
