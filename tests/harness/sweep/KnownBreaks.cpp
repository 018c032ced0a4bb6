/*
 * Loads the known rule breaks from a tab-separated file and tells whether a given one is among
 * them, by exact comparison of four fields without patterns.
 */
#include "KnownBreaks.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

KnownBreaks::KnownBreaks(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read the known breaks " + path);
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields;
    std::istringstream parts(line);
    for (std::string field; std::getline(parts, field, '\t');) fields.push_back(field);
    // An empty second field between two tabs still counts, as variations need; an empty last field
    // does not, so a line without its rule is refused.
    if (fields.size() != 4) throw std::runtime_error("a known break without its four fields: " + line);
    entries_.insert({fields[0], fields[1], fields[2], fields[3]});
  }
}

bool KnownBreaks::contains(const std::string& test, const std::string& call,
                           const std::string& kind, const std::string& rule) const {
  return entries_.count({test, call, kind, rule}) != 0;
}
