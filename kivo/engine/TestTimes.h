#pragma once
// How long each test of a test set took the last time it ran, so that a later run can say how
// long it has left. A test is known by its library, name and parameters as the test set holds them
// (before prompt values replace their variables): the same test on another device is another entry.
// The station's own times live with Kivo's settings, in the group "Test Times". Until the station
// has timed a test, the time shipped with the station stands for it: the station directory's
// XML/*.times files, each line "MILLISECONDS<tab>KEY" (lines beginning "#" are comments), measured
// on the simulated radio at the operator's pace.
#include <chrono>
#include <istream>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

class QSettings;
class CTestNode;

class TestTimes {
 public:
  using Duration = std::chrono::steady_clock::duration;
  using Timed = std::pair<std::string, Duration>;

  static std::string KeyOf(const CTestNode& test);

  // The station's own time, else the shipped one.
  std::optional<Duration> Find(const std::string& key) const;
  bool HasOwn(const std::string& key) const { return times_.count(key) != 0; }
  // The latest time replaces the one before: a radio that became faster or slower is estimated by
  // what it does now.
  void Record(const std::string& key, Duration took);
  bool Empty() const { return times_.empty() && shipped_.empty(); }

  // Replaces the station's own times by what the store holds; entries it cannot read are left out.
  void Load(QSettings& store);
  // Writes every time of the station's own, in place of the group's former content.
  void Save(QSettings& store) const;

  // Adds the times of every *.times file of the directory to the shipped ones.
  void LoadShipped(const std::string& directory);
  void AddShipped(const std::vector<Timed>& times);

  // The lines of a times file, in their order; lines that are not "MILLISECONDS<tab>KEY" are left
  // out. A recorded run keeps its tests in run order in the same form.
  static std::vector<Timed> ReadLines(std::istream& in);
  static void WriteLines(std::ostream& out, const std::vector<Timed>& times);

 private:
  std::map<std::string, Duration> times_;
  std::map<std::string, Duration> shipped_;
};
