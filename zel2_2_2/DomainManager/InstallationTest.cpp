/*
 * Runs application installation tests inside a common frame and gives them the steps they share:
 * install, look for the resulting factory, check its name and clean up. RunTest reads the
 * parameters and calls body only if they are sound. A lookup leaves in lookPassedOver_ the calls
 * that do not bear on its result, and lookBasis later subtracts them, so lookBasis has to follow
 * the lookup it describes. Radio calls are gathered alongside the status codes so that each
 * verdict can name the calls it rests on.
 */
#include "DomainManager/InstallationTest.h"

#include <utility>

#include "CoreStatusCodes.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "Utils/CommunicationWatch.h"
#include "Utils/TestTrace.h"
#include "Utils/Wait.h"

namespace {
using Codes = DomainManagerStatusTable;
}  // namespace

InstallationTest::InstallationTest(std::string testName, std::string version, std::string date,
                                   std::string sourceName)
    : testName_(std::move(testName)),
      version_(std::move(version)),
      date_(std::move(date)),
      sourceName_(std::move(sourceName)) {}

uint32_t InstallationTest::RunTest(char* params, CResultsString& results) {
  ZelUtils::traceExit(sourceName_, __LINE__, results);
  ZelUtils::printTestBanner("Start", testName_, version_, date_, results);
  LogServiceParameters parameters;
  uint32_t status = readLogServiceParameters(params, parameters, results);
  // Checked even when reading the parameters failed; a leftover parameter then replaces the
  // earlier status. Either way body is skipped, but the end banner is still printed.
  if (!checkParameterEnd(nullptr)) {
    results << CLogMsg::ERR << "Unexpected parameters in list\n";
    status = kCoreTooManyParameters;
  }
  if (status == 0) status = body(parameters, results);
  ZelUtils::printTestBanner("End", testName_, version_, date_, results);
  ZelUtils::traceExit(sourceName_, __LINE__, results);
  return status;
}

// Narrows a step's calls to the installApplication ones, so a verdict on the installation does not
// rest on others made in the same step. The result is empty if there were none.
VerdictBasis InstallationTest::installationOf(const VerdictBasis& step) {
  VerdictBasis installation;
  for (const RadioCall& call : step.calls)
    if (call.operation == "installApplication") installation.add(call);
  return installation;
}

// The order matters: the old application is removed first, then mark runs, then the watch opens.
// Whatever mark notes is therefore later than the clean-up and earlier than the installation, and
// answer is drawn from the installation alone.
uint32_t InstallationTest::installAfterMark(const std::string& profileFileName, bool uninstallFirst,
                                            const std::function<void()>& mark,
                                            CF::ErrorNumberType& errorNumber, std::string& message,
                                            CallJudgement::Answer& answer,
                                            CResultsString& results) {
  if (uninstallFirst) domainManager.uninstallIfInstalled(profileFileName, results);
  mark();
  const CommunicationWatch watch;
  const uint32_t code =
      domainManager.installApplication(profileFileName, errorNumber, message, results, false);
  answer = CallJudgement::answerOf(code, watch);
  return code;
}

// Polls until the factory is listed, or until it is gone when untilListed is false, and returns
// the code of the last look. When waiting for it to go, kApplicationFactoryNotFound is thus the
// wanted result and 0 means it was still there when the time ran out.
uint32_t InstallationTest::lookForInstalledFactory(const std::string& profileFileName,
                                                   const std::string& assemblyName,
                                                   std::chrono::seconds delay, bool untilListed,
                                                   ApplicationFactoryInterface& found,
                                                   bool& byName, CResultsString& results) {
  uint32_t code = 0;
  const auto look = [&] {
    byName = false;
    // Cleared on each look, so that after several tries only the last one's passed-over calls
    // remain.
    lookPassedOver_ = VerdictBasis();
    uint32_t unread = 0;
    // The other factories' reads show nothing of the one found; a factory not listed is known
    // so only from every entry's read.
    VerdictBasis others;
    const auto notePassedOver = [&] {
      const DomainManagerInterface::PassedOver& passed = domainManager.factoriesPassedOver();
      // Keeps the first nonzero code across both searches, so the search by name cannot hide an
      // entry the search by profile failed to read.
      if (unread == 0) unread = passed.code;
      lookPassedOver_.add(passed.calls);
      others.add(passed.others);
    };
    const CommunicationWatch byProfile;
    code = domainManager.findApplicationFactoryByProfile(profileFileName, found, results);
    notePassedOver();
    // An entry whose profile went unanswered may be the factory: none found by name stands in
    // for it.
    if (code == Codes::kApplicationFactoryNotFound && !assemblyName.empty() &&
        !byProfile.unanswered()) {
      results << CLogMsg::INF << "Find the ApplicationFactory by its name instead.\n";
      code = domainManager.findApplicationFactory(assemblyName, found, results);
      notePassedOver();
      byName = code == 0;
    }
    // Once a factory is found, the reads of the other entries are set aside too; when none is
    // found they stay in the basis.
    if (code == 0) lookPassedOver_.add(others);
    if (code == Codes::kApplicationFactoryNotFound && unread != 0) {
      results << CLogMsg::WRN << "No ApplicationFactory of " << profileFileName
              << " was found among the entries read; an entry passed over may be it.\n";
      // Not found would claim an absence that was not shown. The unread entry's code takes its
      // place, and the wait ends as for other failures.
      code = unread;
    }
    // Decides whether to stop: not found stops only a wait for absence, 0 stops only a wait for
    // listing, and another code stops both.
    if (code == Codes::kApplicationFactoryNotFound) return !untilListed;
    return code != 0 || untilListed;
  };
  Wait::until(delay, look);
  return code;
}

// Expects a watch opened before lookForInstalledFactory and still covering its last look; the
// calls that look passed over are removed.
VerdictBasis InstallationTest::lookBasis(const CommunicationWatch& looking) const {
  return looking.calls().without(lookPassedOver_);
}

void InstallationTest::confirmInstalledFactory(const std::string& profileFileName,
                                               const std::string& assemblyName, bool byName,
                                               const VerdictBasis& look,
                                               ApplicationFactoryInterface& found,
                                               CResultsString& results) {
  // A factory found by its name would pass a comparison of names by construction, so no verdict is
  // reported here.
  if (byName) {
    results << CLogMsg::WRN << "The ApplicationFactory named " << assemblyName
            << " answers a softwareProfile that names no SAD at " << profileFileName
            << ": it was found by its name.\n";
    return;
  }
  std::string name;
  const CommunicationWatch reading;
  const uint32_t read = found.name(name, results);
  if (read != 0 && reading.unanswered())
    results << CLogMsg::WRN << "The name of the ApplicationFactory installed from "
            << profileFileName << " did not come back with an answer: it is not judged.\n";
  // A failed read is reported through returnVerdict, a matching name as passed. Only a name that
  // was read and differs goes on to the search below.
  if (read != 0 || name == assemblyName) {
    CallJudgement::report(results, "OE0153",
                          read != 0 ? CallJudgement::returnVerdict(read, reading, results)
                                    : CallJudgement::Verdict::Passed.restsOn(reading),
                          CLogMsg::SECONDARY_REQUIREMENT);
    return;
  }
  ApplicationFactoryInterface named;
  // Finds out which attribute is wrong. If a different object carries the expected name, the
  // factory found answers a profile that is not its own, OE0154; if not, it answers a wrong name,
  // OE0153.
  bool other = domainManager.findApplicationFactory(assemblyName, named, results) == 0;
  if (other) {
    const CF::ApplicationFactory_var ofName = named.getApplicationFactory();
    const CF::ApplicationFactory_var ofProfile = found.getApplicationFactory();
    other = !ofName->_is_equivalent(ofProfile.in());
  }
  if (!other) {
    results << CLogMsg::ERR << "The ApplicationFactory installed from " << profileFileName
            << " answers the name " << name << ", not its SAD's name " << assemblyName << ".\n";
    CallJudgement::report(results, "OE0153", CallJudgement::Verdict::Failed.restsOn(reading),
                          CLogMsg::SECONDARY_REQUIREMENT);
    return;
  }
  results << CLogMsg::ERR << "The ApplicationFactory named " << name
          << " answers the softwareProfile of " << profileFileName
          << ", installed as the factory named " << assemblyName << ".\n";
  CallJudgement::report(results, "OE0154", CallJudgement::Verdict::Failed.restsOn(look),
                        CLogMsg::SECONDARY_REQUIREMENT);
  // From here the caller's found refers to the factory with the expected name, not the one the
  // profile lookup gave.
  found.initializeInterface(named.getApplicationFactory(), results);
}

// Returns nothing: the outcome of the clean-up is only written to the results and does not change
// a test's status.
void InstallationTest::uninstallUnexpectedApplication(const std::string& profileFileName,
                                                      CResultsString& results,
                                                      const std::string& assemblyId) {
  results << CLogMsg::INF << "Cleaning up created applicationFactory.\n";
  std::string identifier;
  const uint32_t lookup =
      domainManager.getApplicationFactoryIdentifier(profileFileName, identifier, results);
  // The domain's list, read, shows no factory of that profile.
  const bool notListed = lookup == Codes::kApplicationFactoryNotFound;
  if (lookup != 0) {
    if (!notListed)
      results << CLogMsg::WRN << "Could not find application factory with software profile "
              << profileFileName << " to uninstall.\n";
    // The radio may hold it all the same, under the SAD's id the test knows.
    if (assemblyId.empty()) {
      if (notListed)
        results << CLogMsg::DBG << "No application factory of " << profileFileName
                << " is listed: nothing to uninstall.\n";
      return;
    }
    // With a known SAD id the uninstallation is tried even though the lookup failed.
    identifier = assemblyId;
  }
  // A factory whose identifier is not its SAD's id may be known to the radio by the SAD's id.
  const uint32_t uninstalled = domainManager.uninstallApplication(identifier, results);
  // The second attempt is made only if the first failed and the SAD's id differs from the
  // identifier used. After a failed lookup both are equal, so the same call is not repeated. The
  // variable uninstalled keeps the first attempt's code for the branch below.
  if (uninstalled == 0 ||
      (!assemblyId.empty() && assemblyId != identifier &&
       domainManager.uninstallApplication(assemblyId, results) == 0))
    results << CLogMsg::DBG << "Clean up of application completed successfully!\n";
  else if (notListed && uninstalled == Codes::kInvalidIdentifier)
    // Neither listed nor known by its id: the installation left nothing.
    results << CLogMsg::DBG << "No application of " << profileFileName
            << " is installed: nothing to uninstall.\n";
  else
    results << CLogMsg::WRN
            << "Did not successfully uninstall application with the software profile "
            << profileFileName << "\n";
}
