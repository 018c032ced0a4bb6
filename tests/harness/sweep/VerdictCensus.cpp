/*
 * Sorts the verdicts each test's plain run gave by what they rest on: calls, a stated reason for
 * no call, a listed requirement, or nothing. The constructor does all the counting, one row per
 * test, and the writing, totals and unexpected count then only read those rows. The list read from
 * file supplies the requirements allowed to rest on nothing.
 */
#include "VerdictCensus.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "SweepTable.h"

std::map<std::string, std::string> VerdictCensus::readList(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read the list of requirements on no call " + path);
  std::map<std::string, std::string> list;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    const auto tab = line.find('\t');
    // Both halves must be there: "OE0544" followed by a tab and nothing more has its tab at 6 and
    // a size of 7, so 6 + 1 == 7 throws.
    if (tab == std::string::npos || tab == 0 || tab + 1 == line.size())
      throw std::runtime_error("a requirement on no call without its reason: " + line);
    // Only the first tab splits, so later ones stay in the reason; a requirement listed twice
    // keeps its last reason.
    list[line.substr(0, tab)] = line.substr(tab + 1);
  }
  return list;
}

VerdictCensus::VerdictCensus(const std::vector<EngineRun::SelectedTest>& tests,
                             const std::vector<SweepRun>& runs,
                             const std::map<std::string, std::string>& stationComputed) {
  // The map holds one run per test index, so a test shared among several jobs is counted once.
  for (const auto& [test, run] : SweepTable::plainRuns(runs)) {
    Row row;
    row.group = SweepTable::groupOf(tests[test]);
    row.test = tests[test].name;
    row.place = test + 1;
    row.error = run->error;
    // The order of the checks decides: a verdict naming calls counts there even if it also gives a
    // reason or is listed, so each verdict falls in exactly one column.
    for (const auto& given : run->given) {
      if (!given.basis.calls.empty())
        ++row.onCalls;
      else if (!given.basis.noCall.empty())
        ++row.onNoCall;
      else if (stationComputed.count(given.requirement) != 0)
        ++row.listed;
      else
        row.onNothing.push_back(given.requirement);
    }
    rows_.push_back(std::move(row));
  }
}

void VerdictCensus::write(const std::string& path) const {
  std::ofstream out(path);
  if (!out) throw std::runtime_error("cannot write the census " + path);
  out << "group\ttest\tplace\ton calls\ton no call\tlisted\ton nothing\trequirements on nothing\t"
         "error\n";
  for (const Row& row : rows_) {
    std::string requirements;
    for (const auto& requirement : row.onNothing)
      requirements += (requirements.empty() ? "" : " ") + requirement;
    out << row.group << '\t' << row.test << '\t' << row.place << '\t' << row.onCalls << '\t'
        << row.onNoCall << '\t' << row.listed << '\t' << row.onNothing.size() << '\t'
        << requirements << '\t' << row.error << '\n';
  }
  if (!out) throw std::runtime_error("cannot write the census " + path);
}

void VerdictCensus::printTotals(std::ostream& out) const {
  struct Totals {
    std::size_t onCalls = 0, onNoCall = 0, listed = 0, onNothing = 0, tests = 0, testsOnNothing = 0;
  };
  std::map<std::string, Totals> byGroup;
  Totals all;
  // Each row is added twice, to its group and to the overall sum.
  for (const Row& row : rows_)
    for (Totals* totals : {&byGroup[row.group], &all}) {
      totals->onCalls += row.onCalls;
      totals->onNoCall += row.onNoCall;
      totals->listed += row.listed;
      totals->onNothing += row.onNothing.size();
      ++totals->tests;
      // Counts the test once, however many of its requirements rest on nothing.
      if (!row.onNothing.empty()) ++totals->testsOnNothing;
    }
  auto line = [&out](const std::string& name, const Totals& totals) {
    out << name << ": " << totals.onCalls << " verdicts on calls, " << totals.onNoCall
        << " on no call with a reason, " << totals.listed << " on nothing as listed, "
        << totals.onNothing << " on nothing (" << totals.testsOnNothing << " of " << totals.tests
        << " tests)\n";
  };
  for (const auto& [group, totals] : byGroup) line(group, totals);
  line("all", all);
  for (const Row& row : rows_)
    if (!row.error.empty())
      out << row.test << " (place " << row.place << "): not run: " << row.error << '\n';
}

std::size_t VerdictCensus::unexpected() const {
  std::size_t count = 0;
  // A row with two requirements on nothing and an error adds 3.
  for (const Row& row : rows_) count += row.onNothing.size() + (row.error.empty() ? 0 : 1);
  return count;
}
