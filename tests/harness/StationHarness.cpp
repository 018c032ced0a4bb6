/*
 * Runs station tests against a simulated radio inside the test process and gathers what they
 * reported. A harness owns the radio, the message capture and the loaded plug-ins, and registers
 * itself with Core to answer dialogs. The calls go in order: construct, initializeOrb, loadPlugin,
 * then runTest with the library name loadPlugin kept. Both initializeOrb and runTest empty the
 * capture before they start and afterwards pack what it holds with the status, so a TestRun
 * carries one call's messages.
 */
#include "StationHarness.h"

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>
#include <vector>

#include "CF.hh"
#include "COrbOptions.h"
#include "Core.h"
#include "KivoError.h"

namespace {

simradio::RadioLauncher::Options withFaults(const std::vector<std::string>& faults) {
  simradio::RadioLauncher::Options options;
  options.faults = faults;
  return options;
}

}  // namespace

StationHarness::StationHarness(const std::vector<std::string>& faults)
    : StationHarness(withFaults(faults)) {}

StationHarness::StationHarness(const simradio::RadioLauncher::Options& options) {
  ::setenv("KIVO_WAIT_SCALE", kWaitScale, 0);
  radio_ = std::make_unique<simradio::RadioLauncher>(options);
  capture_ = std::make_unique<MessageCapture>();
  // Core gets this raw pointer as the callback's context, so the harness must stay at its address
  // until the destructor withdraws it; the deleted copy operations help to keep it there.
  CoreSetHCIDialogCallback(&StationHarness::showDialog, this);
}

void StationHarness::showDialog(const char* caption, const char* /*text*/, void* context) {
  auto* self = static_cast<StationHarness*>(context);
  if (std::string(caption) != kRestartCaption ||
      self->restartAnswer_ == RestartAnswer::OkWithoutRestart)
    return;
  // A radio that no longer answers is left as it is: the test finds out.
  if (self->radio_->command("restart") != "ok") return;
  // Up to 50 tries with 100 ms between them wait about five seconds, plus the time the calls
  // themselves take. When they run out, the dialog is still answered and the test goes on.
  for (int attempt = 0; attempt < 50 && !self->domainManagerAnswers(); ++attempt)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

bool StationHarness::domainManagerAnswers() {
  try {
    CosNaming::Name name;
    name.length(2);
    name[0].id = radio_->domain().c_str();
    name[1].id = "DomainManager";
    CORBA::Object_var object = NameServiceResolve(name);
    CF::DomainManager_var domainManager = CF::DomainManager::_narrow(object);
    if (CORBA::is_nil(domainManager)) return false;
    // Reading the identifier makes a remote call, which a name left bound to a stopped
    // DomainManager would not survive. The value itself is not used.
    CORBA::String_var identifier = domainManager->identifier();
    return true;
  } catch (const CORBA::Exception&) {
    return false;
  }
}

void StationHarness::useRadio(const simradio::RadioLauncher::Options& options) {
  // The old radio is destroyed before the new one starts; assigning over it would have both
  // running for a while.
  radio_.reset();
  radio_ = std::make_unique<simradio::RadioLauncher>(options);
}

StationHarness::~StationHarness() {
  CoreSetHCIDialogCallback(nullptr, nullptr);
  // Core's ORB goes down with its harness rather than at process exit, when
  // the plug-ins' static stubs it may still use are already gone.
  COrbSession::instance()->terminate();
  capture_.reset();
  radio_.reset();
}

StationHarness::TestRun StationHarness::takeCollected(uint32_t status) {
  MessageCapture::Messages messages = capture_->take();
  TestRun run;
  run.status = status;
  run.lines = std::move(messages.lines);
  run.verdicts = std::move(messages.verdicts);
  return run;
}

StationHarness::TestRun StationHarness::initializeOrb(const std::string& context,
                                                     unsigned callTimeoutMs) {
  CDocGeneralInfo info;
  info.context = context.empty() ? radio_->domain() : context;
  info.localEndpoint = COrbOptions::FormatEndpoint(0x7F000001);
  info.useEndPoint = true;
  info.endpoint = radio_->namingAddress();
  if (callTimeoutMs != 0) {
    info.useAdditionalParam = true;
    info.additionalParam = "-ORBclientCallTimeOutPeriod " + std::to_string(callTimeoutMs);
  }
  const std::string built = COrbOptions::BuildOrbOptions(info);
  std::vector<char> options(built.begin(), built.end());
  // The range copied from the string has no terminator, and OrbInitialize gets the options as a
  // writable C string.
  options.push_back('\0');

  takeCollected(0);
  CResultsString results;
  uint32_t status = 0;
  OrbInitialize(info.context.c_str(), options.data(), results, status);
  return takeCollected(status);
}

void StationHarness::loadPlugin(const std::string& libraryName) {
  setLibraryName(libraryName);
  try {
    libraries_.Load(libraryName);
  } catch (const KivoError& e) {
    throw std::runtime_error(e.what());
  }
  // Kept only after a successful load: after a failed one, runTest still passes the previous name.
  libraryName_ = libraryName;
}

StationHarness::TestRun StationHarness::runTest(const std::string& testName,
                                                const std::string& params) {
  takeCollected(0);
  resetReqUsage(testName);
  CResultsString results;
  uint32_t status = 0;
  ::runTest(testName.c_str(), libraryName_.c_str(), params.c_str(), results, status);
  return takeCollected(status);
}

std::optional<CLogMsg::EReqStatus> StationHarness::TestRun::primary(
    const std::string& requirement) const {
  // Later matches overwrite earlier ones, so FAILED followed by PASSED gives PASSED. No match
  // gives nullopt, which is not the same as a verdict of UNTESTED.
  std::optional<CLogMsg::EReqStatus> last;
  for (const auto& v : verdicts)
    if (v.type == CLogMsg::PRIMARY_REQUIREMENT && v.requirement == requirement) last = v.status;
  return last;
}

bool StationHarness::TestRun::saw(const std::string& text) const { return count(text) != 0; }

std::size_t StationHarness::TestRun::count(const std::string& text) const {
  std::size_t seen = 0;
  for (const auto& line : lines)
    if (line.text.find(text) != std::string::npos) ++seen;
  return seen;
}

std::vector<CLogMsg::EReqStatus> StationHarness::TestRun::secondary(
    const std::string& requirement) const {
  std::vector<CLogMsg::EReqStatus> given;
  for (const auto& v : verdicts)
    if (v.type == CLogMsg::SECONDARY_REQUIREMENT && v.requirement == requirement)
      given.push_back(v.status);
  return given;
}
