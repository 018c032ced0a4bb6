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
  static constexpr uint32_t kReadWrongCount = 0x12000D;
  static constexpr uint32_t kWriteFailed = 0x12000F;
  static constexpr uint32_t kCloseLeftFileUsable = 0x120016;
  static constexpr uint32_t kObjectNotExist = 0x12001A;
  static constexpr uint32_t kTransient = 0x12001B;

  // Every row of the family, in the order it is registered.
  static const StatusFamily family;
};
