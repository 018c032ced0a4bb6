#pragma once
// The status codes Core owns (module 1, and the two general codes). Their texts are in CStatus;
// tests and wrappers return these names, never the numbers.
#include <cstdint>

inline constexpr uint32_t kCoreSuccess = 0x0;
inline constexpr uint32_t kCoreUnknownError = 0x1;
// The first code of Core's module; no code path returns it.
inline constexpr uint32_t kCoreStartMiscErrors = 0x10000;
inline constexpr uint32_t kCoreOrbInitFailed = 0x10001;
inline constexpr uint32_t kCoreRootPoaFailed = 0x10002;
inline constexpr uint32_t kCoreNamingServiceFailed = 0x10003;
inline constexpr uint32_t kCoreNilNamingContext = 0x10004;
// No code path returns it: a second start-up tears the first ORB down instead.
inline constexpr uint32_t kCoreOrbAlreadyInitialized = 0x10005;
inline constexpr uint32_t kCoreCorbaException = 0x10006;
inline constexpr uint32_t kCoreSystemException = 0x10007;
inline constexpr uint32_t kCoreUserException = 0x10008;
inline constexpr uint32_t kCoreMissingParameter = 0x10009;
inline constexpr uint32_t kCoreNullTestName = 0x1000A;
inline constexpr uint32_t kCoreTooManyParameters = 0x1000B;
inline constexpr uint32_t kCoreOutOfMemory = 0x1000C;
inline constexpr uint32_t kCoreUnknownTest = 0x1000D;
inline constexpr uint32_t kCoreTestThrew = 0x1000E;
inline constexpr uint32_t kCoreStdException = 0x1000F;
inline constexpr uint32_t kCoreUnknownException = 0x10010;
inline constexpr uint32_t kCoreNoExceptionThrown = 0x10011;
inline constexpr uint32_t kCoreWrongException = 0x10012;
inline constexpr uint32_t kCoreNotAnException = 0x10013;
inline constexpr uint32_t kCoreTestDeleteThrew = 0x10014;
inline constexpr uint32_t kCoreKindsNotMatched = 0x10015;
inline constexpr uint32_t kCoreAnyExtractionFailed = 0x10016;
inline constexpr uint32_t kCoreValuesNotEqual = 0x10017;
inline constexpr uint32_t kCoreInvalidKind = 0x10018;
inline constexpr uint32_t kCoreProfileFileMissing = 0x10019;
