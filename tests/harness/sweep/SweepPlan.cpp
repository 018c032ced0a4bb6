#include "SweepPlan.h"

#include <iterator>

namespace {

const std::vector<std::string>& unansweredForms() {
  static const std::vector<std::string> forms = {
      "raise TRANSIENT COMPLETED_NO", "raise COMM_FAILURE COMPLETED_NO",
      "hold " + std::to_string(SweepPlan::kHoldMs)};
  return forms;
}

// Refused before the operation runs.
const char* const kRefusals[] = {"BAD_PARAM",     "NO_IMPLEMENT",    "INV_OBJREF",
                                 "NO_PERMISSION", "DATA_CONVERSION", "OBJECT_NOT_EXIST"};
// The exceptions raised after the operation ran go round the first five.
constexpr std::size_t kAfterRunning = 5;

std::string before(std::size_t turn) {
  return std::string("raise ") + kRefusals[turn % std::size(kRefusals)] + " COMPLETED_NO";
}

std::string afterRunning(std::size_t turn) {
  return std::string("raise ") + kRefusals[turn % kAfterRunning] + " COMPLETED_YES";
}

const char* const kDisallowedValue = "disallowed-value";

}  // namespace

bool SweepPlan::oneway(const std::string& operation) {
  // CosLwLog's and the log service's writes, and the push ports' messages.
  return operation == "write_records" || operation == "write_record" ||
         operation == "writeRecords" ||
         (operation.rfind("process", 0) == 0 && operation.size() > 10 &&
          operation.compare(operation.size() - 3, 3, "Msg") == 0);
}

std::vector<SweepPlan::RuleRun> SweepPlan::of(const std::vector<SweepRun::Call>& calls,
                                              bool endsOnly) {
  std::vector<RuleRun> runs;
  for (std::size_t i = 0; i < calls.size(); ++i) {
    if (endsOnly && i != 0 && i + 1 != calls.size()) continue;
    const SweepRun::Call& call = calls[i];
    if (oneway(call.operation)) continue;
    const auto add = [&](SweepRun::Kind kind, const std::string& which, const std::string& action) {
      runs.push_back({kind, call.interface, call.operation, which, action});
    };
    const auto unanswered = [&](std::size_t turn) {
      return unansweredForms()[turn % unansweredForms().size()];
    };
    // Each pair meets the rotating forms from its own place in turn: its first, every, last and
    // other calls meet different ones.
    const std::size_t turn = 4 * i;
    add(SweepRun::Kind::Unanswered, "first", unanswered(turn));
    // The slice's first calls meet the refusals the station tells apart (OBJECT_NOT_EXIST, after
    // running, a disallowed value) and one of the others in turn; the whole sweep's meet each.
    if (endsOnly) {
      add(SweepRun::Kind::Refused, "first", before(turn % (std::size(kRefusals) - 1)));
      add(SweepRun::Kind::Refused, "first", before(std::size(kRefusals) - 1));
    }
    for (std::size_t form = 0; !endsOnly && form < std::size(kRefusals); ++form)
      add(SweepRun::Kind::Refused, "first", before(form));
    add(SweepRun::Kind::Refused, "first", afterRunning(turn));
    add(SweepRun::Kind::Refused, "first", kDisallowedValue);
    add(SweepRun::Kind::Unanswered, "every", unanswered(turn + 1));
    add(SweepRun::Kind::Refused, "every", afterRunning(turn + 1));
    add(SweepRun::Kind::Refused, "every", before(std::size(kRefusals) - 1));
    add(SweepRun::Kind::Refused, "every", kDisallowedValue);
    std::vector<unsigned long> others;
    if (call.count > 1) others.push_back(call.count);
    // A test that probes first reaches its step, the second call, only with the probe answered.
    if (call.count > 2) others.push_back(2);
    for (std::size_t k = 0; k < others.size(); ++k) {
      add(SweepRun::Kind::Unanswered, std::to_string(others[k]), unanswered(turn + 2 + k));
      add(SweepRun::Kind::Refused, std::to_string(others[k]), before(turn + 2 + k));
    }
    // The slice leaves the middle calls to the whole sweep: a pair called often would outweigh it.
    // Each middle call meets both kinds: a refusal mishandled on the third call alone would go
    // unseen by a sweep that only ever silences it. The refusal goes round the forms before and
    // after running.
    for (unsigned long nth = 3; !endsOnly && nth < call.count; ++nth) {
      add(SweepRun::Kind::Unanswered, std::to_string(nth), unanswered(turn + nth));
      add(SweepRun::Kind::Refused, std::to_string(nth),
          nth % 2 == 0 ? before(turn + nth) : afterRunning(turn + nth));
    }
  }
  return runs;
}
