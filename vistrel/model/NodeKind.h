#pragma once
#include <string>

// The kind of a tree item decides how it is listed, which popup menu it offers and what a
// double-click does. The numbers are shared by every part of the browser.
namespace NodeKind {

enum : int {
  kLine = 0,  // attribute or text line, or an object of no known kind
  kNamingContext = 1,
  kDomainManager = 2,
  kDeviceManager = 3,
  kExecutableDevice = 4,
  kLoadableDevice = 5,
  kDevice = 6,
  kAggregateDevice = 7,
  kApplication = 8,
  kApplicationFactory = 9,
  kResourceFactory = 10,
  kResource = 11,
  kFileManager = 12,
  kFileSystem = 13,
  kDirectory = 14,
  kFile = 15,
  kPort = 16,
  kLogService = 17,
  kEventService = 18,
  kDeviceManagerSequence = 19,
  kDeviceSequence = 20,
  kServiceSequence = 21,
  kApplicationFactorySequence = 22,
  kApplicationSequence = 23,
  kNamingContextSequence = 24,
  kProcessIdSequence = 25,
  kComponentDevices = 26,
  kImplementationSequence = 27,
  kQuery = 28,
  kProducerLogLevel = 29,
  kEventMonitor = 30,
};

// What a binding's text gets appended for its kind: " (DomainManager)", ..., or nothing.
std::string KindSuffix(int kind);

// Kinds that get an expand button when listed as a binding, before anything is known of their
// children. The event service (18) is among them although nothing lists its children.
bool IsExpandableKind(int kind);

}  // namespace NodeKind
