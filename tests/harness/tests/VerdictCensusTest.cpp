// The census of what verdicts rest on, without a radio: verdicts on calls, on no call with a
// reason, and on nothing, where the list of requirements the station works out itself allows it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "SweepRun.h"
#include "TempDirectory.h"
#include "VerdictCensus.h"

namespace {

// Builds a passed verdict whose basis is parsed from text, so a test picks what the verdict rests
// on by wording alone: a call with its number, "no call:" and a reason, or an empty string for
// nothing.
SweepRun::Given given(const std::string& requirement, const std::string& basis, bool primary = true) {
  SweepRun::Given verdict;
  verdict.requirement = requirement;
  verdict.primary = primary;
  verdict.status = CLogMsg::PASSED;
  verdict.basis = VerdictBasis::parse(basis);
  return verdict;
}

TEST(VerdictCensusTest, CountsEachTestsVerdictsByWhatTheyRestOnAndFlagsOnlyUnlistedNothing) {
  const std::vector<EngineRun::SelectedTest> tests = {
      {"FileSystem remove", "", "FileSystem"}, {"DomainManager identifier", "", "DomainManager"}};
  // A run names its test by index into the list above: 0 is the remove test, 1 the identifier
  // test.
  SweepRun remove;
  remove.test = 0;
  // Two verdicts name calls, one of them not primary, and both count towards onCalls. OE0546 gives
  // a reason for having no call, and OE0547 has no basis.
  remove.given = {given("OE0544", "CF::FileSystem remove #1"),
                  given("OE0545", "CF::FileSystem exists #2", false),
                  given("OE0546", "no call: the station's own file name rules"),
                  given("OE0547", "")};
  SweepRun identifier;
  identifier.test = 1;
  identifier.given = {given("OE0200", ""), given("OE0201", "")};
  // Were this copy counted, the first row would show four verdicts on calls instead of two, and
  // OE0548 would join those on nothing.
  SweepRun ruled = remove;  // only plain runs are counted
  ruled.kind = SweepRun::Kind::Refused;
  ruled.given.push_back(given("OE0548", ""));

  // Only OE0200 is on the list, so of the second test's two verdicts without a basis one counts as
  // listed and OE0201 stays on nothing.
  const VerdictCensus census(tests, {remove, identifier, ruled}, {{"OE0200", "the UUID's form"}});
  ASSERT_EQ(2u, census.rows().size());
  const auto& first = census.rows()[0];
  EXPECT_EQ(2u, first.onCalls);
  EXPECT_EQ(1u, first.onNoCall);
  EXPECT_EQ(std::vector<std::string>{"OE0547"}, first.onNothing);
  const auto& second = census.rows()[1];
  EXPECT_EQ(1u, second.listed);
  EXPECT_EQ(std::vector<std::string>{"OE0201"}, second.onNothing);
  // OE0547 from the first test and OE0201 from the second; the listed OE0200 is left out.
  EXPECT_EQ(2u, census.unexpected());

  std::ostringstream totals;
  census.printTotals(totals);
  EXPECT_NE(std::string::npos,
            totals.str().find("all: 2 verdicts on calls, 1 on no call with a reason, 1 on nothing "
                              "as listed, 2 on nothing (2 of 2 tests)"))
      << totals.str();
}

TEST(VerdictCensusTest, ListOfRequirementsOnNoCallNeedsAReasonEachLine) {
  const TempDirectory directory("census-list");
  const std::string path = directory.path() + "/list.tsv";
  // The unnamed stream closes at the end of the statement, so the text is on disk before readList
  // opens the file.
  std::ofstream(path) << "# requirement, why\nOE0200\tthe UUID's form\n";
  EXPECT_EQ("the UUID's form", VerdictCensus::readList(path).at("OE0200"));
  // Opening the file again truncates it, leaving a single line that has a requirement but no
  // reason.
  std::ofstream(path) << "OE0200\n";
  EXPECT_THROW(VerdictCensus::readList(path), std::runtime_error);
  EXPECT_THROW(VerdictCensus::readList(directory.path() + "/none.tsv"), std::runtime_error);
}

}  // namespace
