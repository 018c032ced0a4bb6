#include "SweepPlan.h"

#include <iterator>

namespace {

const std::vector<std::string>& unansweredForms() {
  static const std::vector<std::string> forms = {
      "raise TRANSIENT COMPLETED_NO", "raise COMM_FAILURE COMPLETED_NO",
      "hold " + std::to_string(SweepPlan::kHoldMs)};
  return forms;
}

const char* const kRefusals[] = {"BAD_PARAM", "NO_IMPLEMENT", "INV_OBJREF", "NO_PERMISSION",
                                 "DATA_CONVERSION"};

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
    std::vector<std::string> whichCalls = {"first", "every"};
    if (call.count > 1) whichCalls.push_back(std::to_string(call.count));
    // A test that probes first reaches its step, the second call, only with the probe answered.
    if (call.count > 2) whichCalls.push_back("2");
    for (std::size_t w = 0; w < whichCalls.size(); ++w) {
      // Each pair meets the forms from its own place in turn: its first, every and last calls
      // meet different ones.
      const std::size_t turn = 2 * i + w;
      runs.push_back({SweepRun::Kind::Unanswered, call.interface, call.operation, whichCalls[w],
                      unansweredForms()[turn % unansweredForms().size()]});
      runs.push_back({SweepRun::Kind::Refused, call.interface, call.operation, whichCalls[w],
                      std::string("raise ") + kRefusals[turn % std::size(kRefusals)] +
                          " COMPLETED_NO"});
    }
  }
  return runs;
}
