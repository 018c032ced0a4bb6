/*
 * Numbers for returning and comparing: the bits above the lowest sixteen carry the module and the
 * lowest sixteen a running number, so 0xC0029 is module 0xC, number 0x29. The numbers are distinct
 * but neither gapless nor in order, so a new one has to be checked against the whole list. None is
 * 0, the value that stands for success. family is only declared here and needs its one definition
 * in a source file.
 */
#pragma once
// The Application status family (module 0xC): the codes ApplicationInterface returns, and the
// verdict codes of the Application tests.
#include <cstdint>

#include "Utils/StatusFamily.h"

class ApplicationStatusTable {
 public:
  static constexpr uint32_t kNotInitialized = 0xC0001;
  // What ApplicationInterface gives when initializeInterface is passed a nil reference.
  static constexpr uint32_t kInvalidParameter = 0xC0003;
  // The component's object was resolved but narrowed to nil, so it does not offer the pseudo
  // waveform's factory interface.
  static constexpr uint32_t kPwResourceFactoryNotFound = 0xC0029;
  // The object had the right type, but initialising the PwResourceFactoryInterface on it failed.
  static constexpr uint32_t kPwResourceFactoryNotInitialized = 0xC002A;
  // No element of the application's naming contexts has the wanted id; the search ends before the
  // naming service is asked. Both factory lookups pass this code on unchanged.
  static constexpr uint32_t kComponentNotFound = 0xC0039;
  // The counterpart of kPwResourceFactoryNotFound in findResourceFactory, where the caller chooses
  // the component id.
  static constexpr uint32_t kResourceFactoryNotFound = 0xC0043;
  static constexpr uint32_t kResourceFactoryNotInitialized = 0xC0044;
  static constexpr uint32_t kNoApplications = 0xC0041;
  static constexpr uint32_t kComponentElementNotFound = 0xC0042;
  // The verdict codes of the Application tests.
  static constexpr uint32_t kPseudoWaveformNotFound = 0xC0005;
  static constexpr uint32_t kQueryFailed = 0xC0006;
  static constexpr uint32_t kConfigureFailed = 0xC0007;
  static constexpr uint32_t kProfileNotFollowed = 0xC0008;
  static constexpr uint32_t kPortNotRetrieved = 0xC0009;
  static constexpr uint32_t kBindingsUnresolved = 0xC000A;
  static constexpr uint32_t kPortsNotConnected = 0xC000B;
  static constexpr uint32_t kControllerShutdownMissing = 0xC000C;
  static constexpr uint32_t kResourceFactoryShutdownMissing = 0xC000D;
  static constexpr uint32_t kResourceShutdownMissing = 0xC000E;
  static constexpr uint32_t kShutdownReportMissing = 0xC000F;
  static constexpr uint32_t kShutdownIncorrect = 0xC0010;
  static constexpr uint32_t kBindingsKept = 0xC0011;
  static constexpr uint32_t kProfileFailed = 0xC0012;
  static constexpr uint32_t kNameWrong = 0xC0013;
  static constexpr uint32_t kNamingContextsWrong = 0xC0014;
  static constexpr uint32_t kProcessIdWrong = 0xC0015;
  static constexpr uint32_t kDeviceAssignmentWrong = 0xC0016;
  static constexpr uint32_t kImplementationWrong = 0xC0017;
  static constexpr uint32_t kQueryAllFailed = 0xC0018;
  static constexpr uint32_t kInitializeForwarded = 0xC001D;
  static constexpr uint32_t kRunTestFailed = 0xC001E;
  static constexpr uint32_t kStartFailed = 0xC0020;
  static constexpr uint32_t kStopFailed = 0xC0022;
  static constexpr uint32_t kGetPortFailed = 0xC0024;
  static constexpr uint32_t kGetPortNoObject = 0xC0025;
  static constexpr uint32_t kErrorNumberWrong = 0xC0035;
  static constexpr uint32_t kMessageWrong = 0xC0036;
  static constexpr uint32_t kModeNotSet = 0xC0037;
  static constexpr uint32_t kCounterUnreadable = 0xC0038;
  static constexpr uint32_t kCallNotSent = 0xC003A;
  static constexpr uint32_t kResultLost = 0xC003B;
  static constexpr uint32_t kParametersInvalid = 0xC003C;
  static constexpr uint32_t kInternalError = 0xC003D;
  static constexpr uint32_t kUsableAfterRelease = 0xC003E;
  static constexpr uint32_t kListedAfterRelease = 0xC003F;
  static constexpr uint32_t kIdentifierUnreadable = 0xC0040;
  static constexpr uint32_t kLogLevelNotEnabled = 0xC0045;
  static constexpr uint32_t kLogLevelNotDisabled = 0xC0046;
  static constexpr uint32_t kRecordWhileDisabled = 0xC0047;
  static constexpr uint32_t kNoRecordWhileEnabled = 0xC0048;
  static constexpr uint32_t kLogLevelsNotASequence = 0xC0049;
  static constexpr uint32_t kAlreadyCreated = 0xC004B;
  static constexpr uint32_t kIdentifierNotUnique = 0xC004D;
  static constexpr uint32_t kProfileNotOwn = 0xC004E;
  static constexpr uint32_t kDeviceNotExecutable = 0xC004F;
  static constexpr uint32_t kIdentifierNotAnnounced = 0xC0050;
  static constexpr uint32_t kQueryAllRepeats = 0xC0051;

  // Every row of the family, in the order it is registered.
  static const StatusFamily family;
};
