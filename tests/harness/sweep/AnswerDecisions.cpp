#include "AnswerDecisions.h"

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
    if (fields.size() != 5 || fields[4].empty())
      throw std::runtime_error("an answer decision without its five fields and reason: " + line);
    reasons_[{fields[0], fields[1], fields[2], fields[3]}] = fields[4];
  }
}

std::string AnswerDecisions::reason(const std::string& test, const std::string& interface,
                                    const std::string& operation,
                                    const std::string& change,
                                    unsigned long nth) const {
  std::vector<std::string> changes;
  if (nth != 0) changes.push_back(change + " #" + std::to_string(nth));
  changes.push_back(change);
  for (const std::string& named : changes) {
    for (const std::string& of : {test, std::string("*")}) {
      for (const std::string& on : {interface, std::string("*")}) {
        const auto found = reasons_.find({of, on, operation, named});
        if (found != reasons_.end()) return found->second;
      }
    }
  }
  return std::string();
}
