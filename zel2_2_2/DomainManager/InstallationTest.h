#pragma once
// What the four installApplication tests share: the frame of RunTest (banner, the six log-service
// parameters, the body), and the undoing of an installation the radio made when it should have
// refused it.
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "CResultsString.h"
#include "wrappers/ApplicationFactoryInterface.h"
#include "DomainManager/TestDomainManager.h"
#include "Utils/CallJudgement.h"
#include "VerdictBasis.h"
#include "Utils/CommunicationWatch.h"

class InstallationTest : public TestDomainManager {
 public:
  InstallationTest(std::string testName, std::string version, std::string date,
                   std::string sourceName);

  // Banner, parameters, body, banner. A missing LogConsumer name or delay gives 0x10009, a field
  // too many 0x1000B; the body then does not run.
  uint32_t RunTest(char* params, CResultsString& results) override;

 protected:
  virtual uint32_t body(const LogServiceParameters& parameters, CResultsString& results) = 0;

  // An installation whose log record a check looks for: the uninstall-first precaution (when
  // asked), then mark, then installApplication alone, so that no other call of the test to the
  // domain manager lies between the mark and the search after the installation. answer tells what
  // the domain manager did with the installation: left unanswered, no verdict; answered with an
  // exception, the installation may have been made all the same.
  uint32_t installAfterMark(const std::string& profileFileName, bool uninstallFirst,
                            const std::function<void()>& mark, CF::ErrorNumberType& errorNumber,
                            std::string& message, CallJudgement::Answer& answer,
                            CResultsString& results);

  // The factory an installation from profileFileName made, found by the SAD's profile, else by
  // the SAD's name (assemblyName, when known): its identifier is another requirement's. Looked at
  // again up to the delay while it is not listed (untilListed) or while it is still listed (not
  // untilListed); the last look's code, and in byName whether that look found it by its name alone.
  // An entry whose type or identity could not be read may be the factory: a look that found none
  // among the others ends with that read's code, not as not listed, and a profile left unanswered
  // is not made up for by a look by name.
  uint32_t lookForInstalledFactory(const std::string& profileFileName,
                                   const std::string& assemblyName, std::chrono::seconds delay,
                                   bool untilListed, ApplicationFactoryInterface& found,
                                   bool& byName, CResultsString& results);
  // The calls of the last lookForInstalledFactory a verdict on what it found rests on: those the
  // watch saw, but the reads of entries it passed over, which show nothing of the one it found.
  VerdictBasis lookBasis(const CommunicationWatch& looking) const;

  // The factory lookForInstalledFactory found (byName: by its name alone; look: the calls that
  // found it) confirmed as the one installed from profileFileName. One found by the SAD's profile
  // is when it answers the SAD's name; one answering another name is another factory claiming the
  // SAD when a factory of the SAD's name is listed besides it, which then stands for the installed
  // one in found, else the installed one misnamed. One found by its name is said to answer a
  // profile that names no SAD at that path: a profile that is the SAD's own XML is as right, and
  // the factory's own test tells them apart.
  void confirmInstalledFactory(const std::string& profileFileName, const std::string& assemblyName,
                               bool byName, const VerdictBasis& look,
                               ApplicationFactoryInterface& found, CResultsString& results);

  // A case's installApplication alone, of the calls its installAfterMark made: the uninstall-first
  // precaution's reads and the log's mark made before it show nothing of the refusal.
  static VerdictBasis installationOf(const VerdictBasis& step);

  // The radio installed profileFileName although it should have refused it, may have installed
  // it while it left the call unanswered, or the test could not uninstall it by its SAD's id: finds
  // the factory it made by its software profile and uninstalls it; assemblyId, when given, is
  // tried after the factory's identifier, or alone when no factory of that profile is listed.
  void uninstallUnexpectedApplication(const std::string& profileFileName, CResultsString& results,
                                      const std::string& assemblyId = "");

  const std::string testName_;

 private:
  const std::string version_;
  const std::string date_;
  const std::string sourceName_;
  VerdictBasis lookPassedOver_;
};
