/*
 * Answers two questions from the kind number alone: which text a binding's label gets appended,
 * and whether the binding is listed with an expand button. Neither function keeps state or asks
 * the object, so a new kind has to be considered in both.
 */
#include "NodeKind.h"

namespace NodeKind {

std::string KindSuffix(int kind) {
  switch (kind) {
    case kDomainManager:
      return " (DomainManager)";
    case kDeviceManager:
      return " (DeviceManager)";
    case kExecutableDevice:
      return " (ExecutableDevice)";
    case kLoadableDevice:
      return " (LoadableDevice)";
    case kDevice:
      return " (Device)";
    case kAggregateDevice:
      return " (AggregateDevice)";
    case kApplication:
      return " (Application)";
    case kApplicationFactory:
      return " (ApplicationFactory)";
    case kResourceFactory:
      return " (ResourceFactory)";
    case kResource:
      return " (Resource)";
    case kFileManager:
      return " (FileManager)";
    case kFileSystem:
      return " (FileSystem)";
    case kDirectory:
      return " (Directory)";
    case kFile:
      return " (File)";
    case kPort:
      return " (Port)";
    case kLogService:
      return " (LogService)";
    case kEventService:
      return " (EventService)";
    case kDeviceManagerSequence:
      return " (DeviceManagerSequence)";
    case kDeviceSequence:
      return " (DeviceSequence)";
    case kServiceSequence:
      return " (ServiceSequence)";
    case kApplicationFactorySequence:
      return " (ApplicationFactorySequence)";
    case kApplicationSequence:
      return " (ApplicationSequence)";
    case kNamingContextSequence:
      return " (NamingContextSequence)";
    case kProcessIdSequence:
      return " (ProcessIdSequence)";
    case kImplementationSequence:
      return " (ImplementationSequence)";
    case kEventMonitor:
      return " (PushConsumer)";
    // Reached by kinds 0, 1, 26, 28 and 29 and by numbers outside the enum; their labels stay as
    // they are.
    default:
      return "";
  }
}

bool IsExpandableKind(int kind) {
  // The range test relies on kinds 2 to 13 being consecutive in the enum: 13 (file system) passes,
  // 14 (directory) does not. Renumbering a kind or inserting one there changes the answer.
  return (kind >= kDomainManager && kind <= kFileSystem) || kind == kLogService ||
         kind == kEventService;
}

}  // namespace NodeKind
