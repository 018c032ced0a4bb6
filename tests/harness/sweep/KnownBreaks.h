#pragma once
// Rules the sweep knows to be broken until their mends land, read from a file of tab-separated
// lines: test, interface and operation (empty for a variation), kind, and the broken rule as the
// sweep's table words it. '#' begins a comment line. The slice that CI runs passes over these
// and fails on any other.
#include <set>
#include <string>
#include <tuple>

class KnownBreaks {
 public:
  KnownBreaks() = default;
  // Throws std::runtime_error when the file cannot be read or a line lacks a field.
  explicit KnownBreaks(const std::string& path);

  bool contains(const std::string& test, const std::string& call, const std::string& kind,
                const std::string& rule) const;
  std::size_t size() const { return entries_.size(); }

 private:
  std::set<std::tuple<std::string, std::string, std::string, std::string>> entries_;
};
