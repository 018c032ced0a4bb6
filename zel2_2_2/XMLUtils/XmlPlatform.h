#pragma once
// The process-wide Xerces-C and Xalan-C platform. It is started once, on first use, and never
// terminated (Xerces counts its initialisations, so other users in the process are unaffected).
// Every parse and every XPath evaluation of the station holds parseLock(): a test on the worker
// thread and a station servant on an ORB thread may read profiles at the same time.
#include <cstdint>
#include <mutex>
#include <string>

class XmlPlatform {
 public:
  // 0 once the platform runs; otherwise the family's platform code, with the reason in `error`
  // (the same answer for every later call).
  static uint32_t initialize(std::string& error);
  static std::mutex& parseLock();
};
