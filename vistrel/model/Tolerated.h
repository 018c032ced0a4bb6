#pragma once
#include <omniORB4/CORBA.h>

#include <cstdio>
#include <string>

// A failure the browser goes on after on purpose, still written to stderr so that it can be
// found.
inline void LogTolerated(const std::string& what, const CORBA::Exception& e) {
  std::fprintf(stderr, "Vistrel: %s failed: %s\n", what.c_str(), e._rep_id());
}

inline void LogTolerated(const std::string& what, const std::string& why) {
  std::fprintf(stderr, "Vistrel: %s failed: %s\n", what.c_str(), why.c_str());
}
