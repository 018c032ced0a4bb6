/*
 * Gives each outcome of the PropertySet calls and checks a fixed 32-bit code, and declares the one
 * family object that carries the rows for registration. The codes are compile-time constants, so
 * returning or comparing one does not involve the family object. Each code has 0xB above its low
 * sixteen bits, which number the entry: 0xB0016 is entry 0x16 of module 0xB.
 */
#pragma once
// The PropertySet status family (module 0xB): the codes the PropertySet wrapper and its
// configure and query procedures return, with their texts.
#include <cstdint>

#include "Utils/StatusFamily.h"

class PropertySetStatusTable {
 public:
  // Entry numbers have gaps (0xB0002 has no name here), so a code cannot be worked out from its
  // place in the list; write each new value in full and check that no row uses it.
  static constexpr uint32_t kNotInitialized = 0xB0001;
  static constexpr uint32_t kNullParameter = 0xB0003;
  static constexpr uint32_t kPartialConfiguration = 0xB0004;
  static constexpr uint32_t kInvalidConfiguration = 0xB0005;
  static constexpr uint32_t kUnknownProperties = 0xB0006;
  // The configure and query procedures.
  static constexpr uint32_t kQueryAllIncomplete = 0xB0016;
  static constexpr uint32_t kQueryPropertiesUnreadable = 0xB0017;
  static constexpr uint32_t kWrongType = 0xB0018;
  static constexpr uint32_t kInvalidType = 0xB0019;
  static constexpr uint32_t kExtractionFailed = 0xB001A;
  static constexpr uint32_t kLogLevelsNotSet = 0xB001B;
  static constexpr uint32_t kLogLevelsSize = 0xB001C;
  // This code and the next are mirror images one number apart, so check the direction before
  // returning either.
  static constexpr uint32_t kSequenceForSimple = 0xB001D;
  static constexpr uint32_t kSimpleForSequence = 0xB001E;
  static constexpr uint32_t kNoProducerLogLevel = 0xB001F;
  static constexpr uint32_t kQueryLength = 0xB0022;
  static constexpr uint32_t kNoConfigurableElement = 0xB0023;
  static constexpr uint32_t kSimpleElementsUnreadable = 0xB0024;
  static constexpr uint32_t kStructElementsUnreadable = 0xB0025;
  static constexpr uint32_t kStructSequenceElementsUnreadable = 0xB0026;
  static constexpr uint32_t kQueriedNotInPrf = 0xB0027;
  static constexpr uint32_t kPrfNotInQuery = 0xB0028;
  static constexpr uint32_t kUnknownQueryAccepted = 0xB0029;
  static constexpr uint32_t kUnknownQueryWrongException = 0xB002A;
  static constexpr uint32_t kInvalidConfigureAccepted = 0xB002B;
  static constexpr uint32_t kInvalidConfigureWrongException = 0xB002C;
  static constexpr uint32_t kPartialConfigureAccepted = 0xB002D;
  static constexpr uint32_t kPartialConfigureWrongException = 0xB002E;
  static constexpr uint32_t kWrongPropertyReturned = 0xB002F;
  static constexpr uint32_t kInvalidPropertiesWrong = 0xB0031;
  static constexpr uint32_t kLogLevelsAnsweredOtherwise = 0xB0033;

  // Every row of the family, in the order it is registered.
  static const StatusFamily family;
};
