/*
 * Loads decided answer changes from a tab-separated file and looks up the reason that covers a
 * given call. The constructor refuses the whole file at the first malformed line; reason() tries
 * the lines in file order and the first match wins.
 */
#include "AnswerDecisions.h"

#include <fnmatch.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

AnswerDecisions::AnswerDecisions(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read the answer decisions " + path);
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields;
    std::istringstream parts(line);
    for (std::string field; std::getline(parts, field, '\t');) fields.push_back(field);
    // A line ending in its fourth tab yields only four fields, since getline gives no empty last
    // one; with two tabs there, the fifth is present but empty.
    if (fields.size() != 5 || fields[4].empty())
      throw std::runtime_error("an answer decision without its five fields and reason: " + line);
    decisions_.push_back({fields[0], fields[1], fields[2], fields[3], fields[4]});
  }
}

std::string AnswerDecisions::reason(const std::string& test, const std::string& interface,
                                    const std::string& operation,
                                    const std::string& change,
                                    unsigned long nth) const {
  std::vector<std::string> changes;
  // For nth 2 the first pass seeks "value plus-one #2" and the second "value plus-one"; a pattern
  // such as "value *" already matches in the first.
  if (nth != 0) changes.push_back(change + " #" + std::to_string(nth));
  changes.push_back(change);
  const auto matches = [](const std::string& pattern, const std::string& name) {
    return fnmatch(pattern.c_str(), name.c_str(), FNM_EXTMATCH) == 0;
  };
  for (const std::string& named : changes) {
    for (const Decision& decision : decisions_) {
      if (matches(decision.change, named) && matches(decision.test, test) &&
          matches(decision.interface, interface) && matches(decision.operation, operation))
        return decision.reason;
    }
  }
  return std::string();
}
