#pragma once
// One log service the domain's profile names, as DomainManagerInterface::findDMDLogServices finds
// it: its name in the DMD, its reference narrowed to the log interface it offers, and which one.
#include <string>

#include <omniORB4/CORBA.h>

struct LogServiceEntry {
  enum Kind { kLog = 0, kLogAdministrator = 1, kLogProducer = 2, kLogConsumer = 3 };

  std::string name;
  CORBA::Object_var object;
  int kind = kLog;
};
