/*
 * Holds the log colours as packed values and splits them into the parts that an RTF colour table
 * needs.
 */
#pragma once

#include <cstdint>

// The eight log colours, each a 32-bit colour value with red in the low byte, then green, then
// blue.
struct CMessageColors {
  uint32_t defaultColor = 0;
  uint32_t fileSystemDebugColor = 0x8800;
  uint32_t debugColor = 0x8800;
  uint32_t infoColor = 0xFF0000;
  // Red is the low byte, so 0xCC0099 splits into red 153, green 0 and blue 204.
  uint32_t expectedColor = 0xCC0099;
  uint32_t warningColor = 0xCC33FF;
  uint32_t errorColor = 0xFF;
  uint32_t reqColor = 0x8080;

  // Whole values are compared, including the top byte that Red, Green and Blue ignore.
  bool operator==(const CMessageColors& o) const {
    return defaultColor == o.defaultColor && fileSystemDebugColor == o.fileSystemDebugColor &&
           debugColor == o.debugColor && infoColor == o.infoColor &&
           expectedColor == o.expectedColor && warningColor == o.warningColor &&
           errorColor == o.errorColor && reqColor == o.reqColor;
  }
  bool operator!=(const CMessageColors& o) const { return !(*this == o); }

  static int Red(uint32_t c) { return static_cast<int>(c & 0xFF); }
  static int Green(uint32_t c) { return static_cast<int>((c >> 8) & 0xFF); }
  static int Blue(uint32_t c) { return static_cast<int>((c >> 16) & 0xFF); }
};
