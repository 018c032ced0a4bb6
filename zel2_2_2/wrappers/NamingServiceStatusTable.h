#pragma once
// The NamingService family (module 0x20): the codes the naming-service tests return, with their
// texts.
#include <cstdint>

#include "Utils/StatusFamily.h"

class NamingServiceStatusTable {
 public:
  static constexpr uint32_t kResolveFailed = 0x200002;
  static constexpr uint32_t kBindFailed = 0x200003;
  static constexpr uint32_t kBindNewContextFailed = 0x200004;
  static constexpr uint32_t kDestroyFailed = 0x200005;
  static constexpr uint32_t kUnbindFailed = 0x200006;
  static constexpr uint32_t kListFailed = 0x200009;
  static constexpr uint32_t kUnbindAllFailed = 0x20000B;
  static constexpr uint32_t kDestroyNotEnabled = 0x20000C;
  static constexpr uint32_t kUsableAfterDestroy = 0x20000D;
  static constexpr uint32_t kNilContext = 0x20000E;
  static constexpr uint32_t kUnexpectedException = 0x20000F;
  static constexpr uint32_t kExpectedExceptionMissing = 0x200010;
  static constexpr uint32_t kAlreadyBoundMissing = 0x200011;
  // A call that returned and did not do what it was asked: the name it was given, looked up with
  // resolve after it, was not bound, or still was.
  static constexpr uint32_t kBindNotBound = 0x200012;
  static constexpr uint32_t kNewContextNotBound = 0x200013;
  static constexpr uint32_t kUnbindLeftBound = 0x200014;
  static constexpr uint32_t kResolvedOtherObject = 0x200015;
  static constexpr uint32_t kNewContextOtherThanBound = 0x200016;
  // A context's list left out a binding the station made or resolved in it.
  static constexpr uint32_t kListLeftOutBinding = 0x200017;
  // A context's list gave a binding whose object is no naming context the type ncontext.
  static constexpr uint32_t kListedObjectAsContext = 0x200018;
  // A context's list gave a naming context a name resolves through the type nobject.
  static constexpr uint32_t kListedContextAsObject = 0x200019;

  // Every row of the family, in the order it is registered.
  static const StatusFamily family;
};
