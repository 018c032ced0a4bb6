/*
 * Gives names to the File codes that other code returns or compares, and declares the one family
 * object that holds their texts. The constants are usable at compile time; the rows are defined in
 * the source file, so a new constant has no text until a row is added there.
 */
#pragma once
// The File status family (module 0x12): the codes the File wrapper and the file tests return,
// with their texts.
#include <cstdint>

#include "Utils/StatusFamily.h"

class FileStatusTable {
 public:
  static constexpr uint32_t kNotInitialized = 0x120001;
  static constexpr uint32_t kInvalidParameters = 0x120002;
  static constexpr uint32_t kIOException = 0x120003;
  static constexpr uint32_t kFileException = 0x120004;
  static constexpr uint32_t kInvalidFilePointer = 0x120005;
  static constexpr uint32_t kIOExceptionErrorNumberNotSet = 0x120006;
  static constexpr uint32_t kFileNameWrong = 0x120007;
  static constexpr uint32_t kFilePointerFailed = 0x120008;
  static constexpr uint32_t kFilePointerWrongPosition = 0x120009;
  static constexpr uint32_t kReadWrongLength = 0x12000A;
  static constexpr uint32_t kReadPointerNotAdvanced = 0x12000B;
  static constexpr uint32_t kReadNotToEndOfFile = 0x12000C;
  static constexpr uint32_t kReadWrongCount = 0x12000D;
  static constexpr uint32_t kReadNotEmptyAtEndOfFile = 0x12000E;
  static constexpr uint32_t kWriteFailed = 0x12000F;
  // The number before this one, 0x120010, has a row and a text but no constant, so it is taken and
  // must not be given to a new code.
  static constexpr uint32_t kWritePointerMoved = 0x120011;
  static constexpr uint32_t kWriteNoIOException = 0x120012;
  static constexpr uint32_t kSizeOfFailed = 0x120013;
  static constexpr uint32_t kSizeOfWrong = 0x120014;
  static constexpr uint32_t kSizeOfNoFileException = 0x120015;
  static constexpr uint32_t kClosedFileUsable = 0x120016;
  static constexpr uint32_t kSetFilePointerFailed = 0x120017;
  static constexpr uint32_t kSetFilePointerWrongPosition = 0x120018;
  static constexpr uint32_t kSetFilePointerNoInvalidFilePointer = 0x120019;
  static constexpr uint32_t kObjectNotExist = 0x12001A;
  static constexpr uint32_t kTransient = 0x12001B;
  // The counterpart of kIOExceptionErrorNumberNotSet for FileException; the two numbers do not
  // follow each other, so neither can be derived from the other.
  static constexpr uint32_t kFileExceptionErrorNumberNotSet = 0x12001C;

  // Every row of the family, in the order it is registered.
  static const StatusFamily family;
};
