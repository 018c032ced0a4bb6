/*
 * Cuts a log line into coloured pieces: colourOf picks the number, headLength says how far it
 * reaches, and spans splits the line there.
 */
#include "LogColouring.h"

#include "CRtfText.h"

int LogColouring::colourOf(const std::string& line) {
  static const struct {
    const char* marker;
    int colour;
  } kRules[] = {
      {"FSD:", 2},
      {"DBG:", 3},
      {"INF:", 4},
      {"WRN:", 5},
      {"EXP:", 6},
      {"ERR:", 7},
      {"PRIMARY_REQUIREMENT", 8},
      {"SECONDARY_REQUIREMENT", 4},
      {"PASSED", 9},
      {"FAILED", 10},
      {"UNTESTED", 11},
      {"INCOMPLETE", 12},
  };
  // Table order decides, not position in the line: "ERR: after DBG:" gives 3 because DBG: stands
  // higher in the table, so moving a row can change colours.
  for (const auto& rule : kRules)
    if (line.find(rule.marker) != std::string::npos) return rule.colour;
  return 1;
}

std::size_t LogColouring::headLength(int colour) {
  switch (colour) {
    case 9:
    case 10:
      return 6;
    case 11:
      return 8;
    case 12:
      return 12;
    default:
      return 0;
  }
}

std::vector<LogColouring::Span> LogColouring::spans(const std::string& line) {
  int colour = colourOf(line);
  std::size_t head = headLength(colour);
  if (head == 0) return {{line, colour}};
  std::string first = CRtfText::Head(line, head);
  std::vector<Span> out{{first, colour}};
  // The cut follows the size of what Head returned, not the number asked for; a line no longer
  // than that gets one span.
  if (first.size() < line.size()) out.push_back({line.substr(first.size()), 1});
  return out;
}
