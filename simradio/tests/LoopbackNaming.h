#pragma once
// The test program's one in-process naming service. Its root context holds the "NameService" key
// of the ORB's INS POA, which a second service in the same process could not take: every fixture
// that serves names shares this one. Never deleted, like the ORB it lives on.
#include "LoopbackOrb.h"
#include "naming/NamingService.h"

namespace simradio::test {

inline NamingService& loopbackNaming() {
  static NamingService* service = new NamingService(LoopbackOrb::instance().orb());
  return *service;
}

}  // namespace simradio::test
