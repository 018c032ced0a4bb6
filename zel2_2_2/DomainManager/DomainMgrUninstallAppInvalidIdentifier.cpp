// "DomainManager uninstallApplication InvalidIdentifier": uninstalling an application under an
// identifier no ApplicationFactory has is refused with InvalidIdentifier, and the domain manager
// logs the refusal as a FAILURE_ALARM. The test first proves the identifier absent.
#include <string>
#include <vector>

#include "wrappers/ApplicationFactoryInterface.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "DomainManager/TestDomainManager.h"
#include "TestRegistrar.h"
#include "Utils/TestStatus.h"

namespace {

using Codes = DomainManagerStatusTable;

// Only the base of the identifier: findAbsentIdentifier appends digits before the first lookup, so
// the first one tried is KIVO_BAD_APPFAC_ID0.
const char* const kStem = "KIVO_BAD_APPFAC_ID";
// Identifiers tried before the search gives up.
const unsigned kMostCandidates = 100;

class DomainMgrUninstallAppInvalidIdentifier : public TestDomainManager {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    LogServiceParameters log;
    // A nonzero code ends the run here, before the domain manager is initialized or any identifier
    // is looked up.
    if (const uint32_t code =
            readLogTestParameters(params, log, results, "Unexpected parameters in list\n"))
      return code;
    return domainMgrUninstallAppInvalidIdentifier(log, results);
  }

  // Two statuses are kept apart: main for the uninstallation, logStatus for the log steps. Trouble
  // while preparing the log or finding its next record skips the log check but still lets the
  // refusal be judged; the two are joined only at the end.
  uint32_t domainMgrUninstallAppInvalidIdentifier(const LogServiceParameters& log,
                                                  CResultsString& results) {
    TestStatus main;
    TestStatus logStatus;
    main.push(initializeDomainManager(results));
    if (0 == main && log.present) logStatus.push(prepareLogService(log, results));
    std::string identifier;
    if (0 == main) main.push(findAbsentIdentifier(identifier, results));

    CosLwLog::RecordId nextRecord = 0;
    // Read before the uninstallation, so that the later log search starts from a point that
    // precedes the refusal.
    if (log.present && 0 == logStatus) logStatus.push(findNextLogRecord(nextRecord, results));
    VerdictBasis refused;
    if (0 == main) {
      results << CLogMsg::INF << "Uninstallapplication with an Id of " << identifier << ".\n";
      // Created after the lookups, so that the calls kept in refused are those of the
      // uninstallation; the log verdict is then based on them.
      const CommunicationWatch watch;
      const uint32_t received = domainManager.uninstallApplication(identifier, results);
      refused = watch.calls();
      main.push(judgeRefusal({"OE0308"}, Codes::kInvalidIdentifier, received, watch,
                             Codes::kUnknownIdentifierUninstalled,
                             Codes::kUnknownIdentifierOtherException, results));
    }
    // The log is searched only while main is still 0 and the log steps so far have succeeded.
    if (0 == main && log.present && 0 == logStatus) {
      results << CLogMsg::INF << "Verify a FAILURE_ALARM was logged.\n";
      logStatus.push(reportLogSearch(
          results, "OE0301", validateDomainManagerLogRecord(nextRecord, logKeywords, kFailureAlarm),
          refused));
    }
    main += logStatus;
    return static_cast<uint32_t>(main.top());
  }

 private:
  const std::vector<std::string> logKeywords = {"uninstall", "application"};

  // The stem followed by more and more digits until no ApplicationFactory has it; only a "not
  // found" proves the identifier absent.
  uint32_t findAbsentIdentifier(std::string& identifier, CResultsString& results) {
    identifier = kStem;
    for (unsigned counter = 0; counter < kMostCandidates; ++counter) {
      // Digits pile up on the previous candidate instead of replacing them: the tries end in ID0,
      // ID01, ID012 and so on.
      identifier += std::to_string(counter);
      results << CLogMsg::INF << "Looking for to insure that an ApplicationFactory with an ID "
              << identifier << " isn't present in the CF.\n";
      ApplicationFactoryInterface factory;
      const uint32_t code = domainManager.findApplicationFactoryById(identifier, factory, results);
      if (code == Codes::kApplicationFactoryNotFound) return 0;
      // A code of 0 means the identifier is taken, so the loop goes on; another failure proves
      // nothing about absence and is returned.
      if (code != 0) return code;
    }
    results << CLogMsg::ERR << "Every identifier tried names an ApplicationFactory.\n";
    return Codes::kTestProcessingError;
  }
};

const TestRegistrar<DomainMgrUninstallAppInvalidIdentifier> reg(
    "DomainManager uninstallApplication InvalidIdentifier", {"OE0301", "OE0308"});

}  // namespace
