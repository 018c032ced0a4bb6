#include "AcceptanceTable.h"

#include <cctype>

namespace acceptance {

const char* const kWithLog = "(true, Log, Empty Param, Empty Param, Empty Param, 1)";
const char* const kLogFromDmd = "(true, Empty Param, Empty Param, Empty Param, Empty Param, 1)";
const char* const kWithoutLog = "(false, Empty Param, Empty Param, Empty Param, Empty Param, 0)";
const char* const kNaming = "DomainManager Naming Service Register";

std::vector<TestCall> pseudoWaveformPreparation() {
  return {{kNaming, "(DomainManager)"},
          {"ApplicationFactory create PseudoWaveform", kWithoutLog, "application="}};
}

const std::vector<std::string>& pairedWith(const RequirementPairs& pairs, const std::string& test) {
  for (const auto& [name, requirements] : pairs)
    if (name == test) return requirements;
  ADD_FAILURE() << test << " is not in the group's pairs";
  static const std::vector<std::string> none;
  return none;
}

std::vector<ExpectedVerdict> with(std::vector<ExpectedVerdict> verdicts,
                                  const std::vector<std::string>& requirements,
                                  CLogMsg::EReqStatus status) {
  for (const auto& requirement : requirements) verdicts.push_back({requirement, status});
  return verdicts;
}

std::vector<ExpectedVerdict> allPaired(const RequirementPairs& pairs, const std::string& test,
                                       CLogMsg::EReqStatus status) {
  return with({}, pairedWith(pairs, test), status);
}

std::vector<ExpectedVerdict> allBut(const std::vector<std::string>& requirements,
                                    const std::vector<ExpectedVerdict>& exceptions) {
  std::vector<ExpectedVerdict> verdicts = exceptions;
  for (const auto& requirement : requirements) {
    bool named = false;
    for (const auto& exception : exceptions) named = named || exception.requirement == requirement;
    if (!named) verdicts.push_back({requirement, PASSED});
  }
  return verdicts;
}

AcceptanceRow keeping(AcceptanceRow row, std::vector<std::string> kept) {
  row.keptByRadio = std::move(kept);
  row.resetAfter = true;
  return row;
}

AcceptanceRow consuming(AcceptanceRow row, std::vector<std::string> consumed) {
  row.consumedByTest = std::move(consumed);
  return row;
}

std::string rowName(const std::string& words) {
  std::string name;
  bool wordStart = true;
  for (const char c : words) {
    if (!std::isalnum(static_cast<unsigned char>(c))) {
      wordStart = true;
      continue;
    }
    name += wordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
    wordStart = false;
  }
  return name;
}

AcceptanceRow advisory(AcceptanceRow row, std::vector<std::string> requirements) {
  row.advisory = std::move(requirements);
  return row;
}

AcceptanceRow keepingDcdChannel(AcceptanceRow row, std::vector<std::string> kept) {
  kept.push_back("channel=");
  return keeping(std::move(row), std::move(kept));
}

AcceptanceRow showingOnce(AcceptanceRow row, std::vector<std::string> lines) {
  row.linesOnce = std::move(lines);
  return row;
}

AcceptanceRow withSecondary(AcceptanceRow row, std::vector<ExpectedVerdict> verdicts) {
  row.secondary = std::move(verdicts);
  return row;
}

std::vector<TestCall> eachCalledWith(const RequirementPairs& pairs, const std::string& params) {
  std::vector<TestCall> calls;
  for (const auto& [test, requirements] : pairs) calls.push_back({test, params});
  return calls;
}

std::vector<AcceptanceRow> passingOn(const std::vector<TestCall>& calls,
                                     const RequirementPairs& pairs, const RadioKind& kind,
                                     const std::string& suffix) {
  std::vector<AcceptanceRow> rows;
  for (const auto& call : calls) {
    std::string name;
    for (const char c : call.test)
      if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    rows.emplace_back(name + suffix, call.test, call.params, std::vector<std::string>{}, 0,
                      with({}, pairedWith(pairs, call.test), PASSED), kind);
  }
  return rows;
}

void addPassingOnRadiosUnlikeOurs(std::vector<AcceptanceRow>& rows,
                                  const std::vector<TestCall>& calls,
                                  const RequirementPairs& pairs) {
  for (const auto& [kind, suffix] :
       {std::pair<RadioKind, const char*>{RadioKind::withoutLogService(), "WithoutLogService"},
        {RadioKind::withoutEventChannels(), "WithoutEventChannels"}})
    for (AcceptanceRow& row : passingOn(calls, pairs, kind, suffix)) rows.push_back(std::move(row));
}

StationAcceptance& station(const Group& group) {
  return StationAcceptance::shared(group.plugin, group.preparation);
}

void checkPairs(const Group& group) {
  station(group);
  for (const auto& [test, requirements] : group.pairs)
    EXPECT_EQ(requirements, StationAcceptance::pairedRequirements(test)) << test;
}

void checkDyingRadio(const Group& group) {
  ASSERT_FALSE(group.dying.empty()) << "every group shows its tests on a radio that dies mid-run";
  station(group).checkDyingRadio(group.dying);
}

}  // namespace acceptance
