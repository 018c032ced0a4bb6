#include "Utils/PutBack.h"

#include "CoreStatusCodes.h"

PutBack::~PutBack() {
  try {
    now();
  } catch (...) {
    // A destructor that threw while the test unwinds would end the station.
  }
}

void PutBack::add(std::function<uint32_t()> restore) { restorations_.push_back(std::move(restore)); }

uint32_t PutBack::now() {
  uint32_t first = 0;
  while (!restorations_.empty()) {
    const std::function<uint32_t()> restore = std::move(restorations_.back());
    restorations_.pop_back();
    uint32_t code = 0;
    try {
      code = restore();
    } catch (...) {
      code = kCoreUnknownError;
    }
    if (first == 0) first = code;
  }
  return first;
}
