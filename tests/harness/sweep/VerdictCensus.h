#pragma once
// What the verdicts of the plain runs rest on: for each test, how many of its verdicts, primary
// and secondary, name the calls whose answers they judged, how many rest on no call and say why,
// and which name nothing. A requirement about something the station works out itself may rest on
// nothing where the station's list of such requirements names it: tab-separated lines of the
// requirement and why, '#' beginning a comment line.
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "EngineRun.h"
#include "SweepRun.h"

class VerdictCensus {
 public:
  struct Row {
    std::string group;
    std::string test;
    std::size_t place = 0;  // from 1, as the sweep's table counts
    std::size_t onCalls = 0;
    std::size_t onNoCall = 0;
    std::size_t listed = 0;  // on nothing, as the list allows
    std::vector<std::string> onNothing;  // the requirements of verdicts on nothing, unlisted
    std::string error;                   // the run could not be made
  };

  // Throws std::runtime_error when the file cannot be read or a line lacks its reason.
  static std::map<std::string, std::string> readList(const std::string& path);

  VerdictCensus(const std::vector<EngineRun::SelectedTest>& tests,
                const std::vector<SweepRun>& runs,
                const std::map<std::string, std::string>& stationComputed);

  const std::vector<Row>& rows() const { return rows_; }
  // Throws std::runtime_error when the file cannot be written.
  void write(const std::string& path) const;
  void printTotals(std::ostream& out) const;
  // Verdicts on nothing the list does not allow, and runs that could not be made.
  std::size_t unexpected() const;

 private:
  std::vector<Row> rows_;
};
