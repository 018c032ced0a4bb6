#pragma once
// How the project's tests run a station test against the simulated radio:
// start the radio (with faults), start Core's ORB against its naming service
// with the option string the test manager builds, load a test plug-in by name,
// run a test by name with parameters, and collect what the test manager would
// see: the status, every result line and every requirement verdict.
//
// The station's fixed waits are shortened for these runs (KIVO_WAIT_SCALE,
// unless the environment already sets it); the radio's own timing is untouched.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CLogMsg.h"
#include "CTestLibraries.h"
#include "MessageCapture.h"
#include "launcher/RadioLauncher.h"

class StationHarness {
 public:
  using Line = MessageCapture::Line;
  using Verdict = MessageCapture::Verdict;
  struct TestRun {
    uint32_t status = 0;
    std::vector<Line> lines;
    std::vector<Verdict> verdicts;

    // The last primary verdict on the requirement (Core adds UNTESTED ones at the end of a run).
    std::optional<CLogMsg::EReqStatus> primary(const std::string& requirement) const;
    bool saw(const std::string& text) const;
    // The number of lines holding the text.
    std::size_t count(const std::string& text) const;
    // The secondary verdicts given on the requirement, in order.
    std::vector<CLogMsg::EReqStatus> secondary(const std::string& requirement) const;
  };

  static constexpr const char* kWaitScale = "0.01";
  // The caption of the dialog in which a test asks the operator to restart the Core Framework.
  static constexpr const char* kRestartCaption =
      "DomainManager Restore ApplicationFactories Verification";
  // How the harness answers that dialog: it restarts the radio's Core Framework and waits until
  // the DomainManager answers again, or it answers OK without a restart. Every other dialog is
  // answered OK at once.
  enum class RestartAnswer { Restart, OkWithoutRestart };

  explicit StationHarness(const std::vector<std::string>& faults = {});
  explicit StationHarness(const simradio::RadioLauncher::Options& options);
  ~StationHarness();
  StationHarness(const StationHarness&) = delete;
  StationHarness& operator=(const StationHarness&) = delete;

  simradio::RadioLauncher& radio() { return *radio_; }
  // Stops the radio and starts another; the plug-in stays loaded. Call initializeOrb next.
  void useRadio(const simradio::RadioLauncher::Options& options);

  // OrbInitialize with the radio's domain as context (or the one given); its status and lines.
  // callTimeoutMs: the ORB's call time-out, 0 for the operator's default.
  TestRun initializeOrb(const std::string& context = std::string(), unsigned callTimeoutMs = 0);
  // Throws std::runtime_error with the test manager's text when it cannot be loaded.
  void loadPlugin(const std::string& libraryName);
  TestRun runTest(const std::string& testName, const std::string& params = "()");
  // Every line and verdict since the last run, for tests that watch the station's own servants.
  MessageCapture& messages() { return *capture_; }
  void answerRestartWith(RestartAnswer answer) { restartAnswer_ = answer; }

 private:
  TestRun takeCollected(uint32_t status);
  static void showDialog(const char* caption, const char* text, void* context);
  // After a restart: true once the DomainManager answers its identifier again.
  bool domainManagerAnswers();

  std::unique_ptr<simradio::RadioLauncher> radio_;
  CTestLibraries libraries_;
  std::string libraryName_;
  std::unique_ptr<MessageCapture> capture_;
  RestartAnswer restartAnswer_ = RestartAnswer::Restart;
};
