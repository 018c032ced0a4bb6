#pragma once
// How long each test of a test set took the last time it ran, so that a later run can say how
// long it has left. A test is known by its library, name and parameters as the test set holds them
// (before prompt values replace their variables): the same test on another device is another entry.
// The times live with Kivo's settings, in the group "Test Times".
#include <chrono>
#include <map>
#include <optional>
#include <string>

class QSettings;
class CTestNode;

class TestTimes {
 public:
  using Duration = std::chrono::steady_clock::duration;

  static std::string KeyOf(const CTestNode& test);

  std::optional<Duration> Find(const std::string& key) const;
  // The latest time replaces the one before: a radio that became faster or slower is estimated by
  // what it does now.
  void Record(const std::string& key, Duration took);
  bool Empty() const { return times_.empty(); }

  // Replaces what is held by what the store holds; entries it cannot read are left out.
  void Load(QSettings& store);
  // Writes every entry held, in place of the group's former content.
  void Save(QSettings& store) const;

 private:
  std::map<std::string, Duration> times_;
};
