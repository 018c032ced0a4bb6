#pragma once
// How one log line is coloured on screen, by the same rules as the saved RTF: the first
// marker found anywhere in the line picks the colour; a verdict word colours only the
// line's head and the rest is in the default colour.

#include <string>
#include <vector>

class LogColouring {
 public:
  // Colour numbers of the log's colour table, 1..12 (1 the default text).
  struct Span {
    std::string text;
    int colour;
  };
  static int colourOf(const std::string& line);
  // Number of leading characters in the line's colour; 0 means the whole line.
  static std::size_t headLength(int colour);
  static std::vector<Span> spans(const std::string& line);
};
