#include "StationHarness.h"

#include <cstdlib>
#include <stdexcept>
#include <vector>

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
}

void StationHarness::useRadio(const simradio::RadioLauncher::Options& options) {
  radio_.reset();
  radio_ = std::make_unique<simradio::RadioLauncher>(options);
}

StationHarness::~StationHarness() {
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

StationHarness::TestRun StationHarness::initializeOrb(const std::string& context) {
  CDocGeneralInfo info;
  info.context = context.empty() ? radio_->domain() : context;
  info.localEndpoint = COrbOptions::FormatEndpoint(0x7F000001);
  info.useEndPoint = true;
  info.endpoint = radio_->namingAddress();
  const std::string built = COrbOptions::BuildOrbOptions(info);
  std::vector<char> options(built.begin(), built.end());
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
