#pragma once
// "Application releaseObject": releases the running PseudoWaveform and checks what the release
// must bring about: the components shut down and report how it went (through a string port the
// test connects to the assembly controller), the capacity held on the pseudo device comes back,
// the components' names leave the naming service, the release is logged and announced on the
// domain's channel, and the application object and its entry in the domain are gone.
//
// The shutdown reports arrive on the ORB's thread while the release runs; the test reads them on
// its own thread afterwards (ApplicationReleaseObjectShutdown.cpp).
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "support/ApplicationBase.h"
#include "Utils/CallJudgement.h"
#include "Utils/Wait.h"
#include "CF.hh"
#include "PseudoWaveform.hh"

class ApplicationReleaseObject : public ApplicationBase {
 public:
  ApplicationReleaseObject();
  ~ApplicationReleaseObject() override;

  uint32_t RunTest(char* params, CResultsString& results) override;

  // The string port's callback: keeps the shutdown information of the component that sent it.
  static void receiveShutdownInformation(const CF::StringSequence& message,
                                         const CF::Properties& options, void* context);

 private:
  struct Outcome;

  uint32_t applicationReleaseObject(const LogServiceParameters& log, CResultsString& results);
  uint32_t prepare(const LogServiceParameters& log, Outcome& outcome, CResultsString& results);
  uint32_t verify(const LogServiceParameters& log, Outcome& outcome, CResultsString& results);
  uint32_t checkBindingsBeforeRelease(Outcome& outcome, CResultsString& results);
  // When the release is not made: the modes put back and the string port disconnected, or a WRN
  // naming what may stay. releaseMayRun: the release may have run (unanswered, or refused after it
  // ran), so the put-back judges nothing, and an application gone has nothing to put back.
  void undoPreparation(Outcome& outcome, bool releaseMayRun, CResultsString& results);
  // The log and event checks may end as soon as the record and the event are there, before the
  // release is done: the counts, the application's object and entry and the components' names are
  // looked at until each shows the release, for what is `left` of those checks' whole waits. The
  // looks judge nothing; the checks after them do.
  // A look the radio refused or left unanswered is named on a WRN line.
  void settleRelease(Outcome& outcome, Wait::Clock::duration left, CResultsString& results);
  void checkBindingsAfterRelease(Outcome& outcome, CResultsString& results);
  void checkApplicationGone(Outcome& outcome, CResultsString& results);

  // After the release: waits for the three components' information, checks it and judges the
  // requirements of their merged reports. Non-zero ends the test.
  uint32_t analyzeShutdownReports(bool portsConnected, uint32_t& verdictCode,
                                  CResultsString& results);
  // The status word and the report of one component's information; 0 or 0xB001A.
  static uint32_t readShutdownInformation(const CF::Properties& information, const char* component,
                                          CORBA::ULong expectedStatus, bool resource,
                                          PseudoWaveform::ReqReportSeq& report,
                                          uint32_t& verdictCode, CResultsString& results);

  // The release, which every verdict on what it did rests on, with the reads that show it.
  VerdictBasis releaseCall_;
  CallJudgement::Verdict judged(bool held) const;
  std::mutex shutdownMutex_;
  CF::Properties assemblyControllerShutdownInfo;
  CF::Properties resourceFactoryShutdownInfo;
  CF::Properties resourceShutdownInfo;
};
