#pragma once
// "ApplicationFactory create PseudoWaveform": installs the pseudo waveform unless its factory is
// there, creates the application "PseudoWaveform" through that factory and checks what the Core
// Framework did while creating it: its log record and ObjectAdded event, the application in the
// domain, its naming contexts, the capacity and port connection taken on the pseudo device, and
// the start-up reports of the waveform's own components. The application is left running for the
// Application tests; a SAD this run installed is uninstalled again.
//
// Each phase throws its failure as a status code; clean-up runs on every path.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "wrappers/ApplicationInterface.h"
#include "support/TestAppFac.h"
#include "CLogMsg.h"
#include "wrappers/DeviceInterface.h"
#include "PseudoWaveform.hh"
#include "Utils/CommunicationWatch.h"
#include "Utils/TestStatus.h"
#include "support/EventChannelChecker.h"
#include "support/PseudoWaveformSetup.h"
#include "idl/KivoEvent_PushConsumer_i.h"
#include "idl/StationServant.h"

class ApplicationFactoryCreatePseudoWaveform : public TestAppFac {
 public:
  ApplicationFactoryCreatePseudoWaveform();
  ~ApplicationFactoryCreatePseudoWaveform() override;

  uint32_t RunTest(char* params, CResultsString& results) override;

 private:
  uint32_t applicationFactoryCreatePseudoWaveform(CResultsString& results);
  void setUp(CResultsString& results);
  void creation(CResultsString& results);
  void verification(CResultsString& results);
  void cleanUp(CResultsString& results);

  // The steps of the verification.
  // OE0206 on the domain's list after the creation: the application created is listed once, and,
  // when the list before showed none running, nothing else is listed that it did not hold.
  void checkListed(CResultsString& results);
  void checkLogRecord(CResultsString& results);
  void checkObjectAddedEvent(CResultsString& results);
  // The sourceId of the event about the object create returned is the domain's word on the
  // application's identity when it is the answer read, or when the factory's record of the
  // creation names it and not the answer: kept for the Application tests, and applicationId set to
  // it, an answer that differs charged to the identifier (AnnouncedApplications::identityFor).
  // Otherwise it is disowned, and the event is judged against the answer.
  void judgeIdentifierAnnounced(const KivoEvent::anySeq& events, const std::string& factoryId,
                                std::string& applicationId, const CommunicationWatch& identities,
                                CResultsString& results);
  void checkNamingContexts(TestStatus& problems, CResultsString& results);
  // OE0751-C138 FAILED when the naming service answers that nothing is bound where the
  // application's naming context puts the ResourceFactory.
  void checkResourceFactoryBound(const CF::Application::ComponentElementSequence& contexts,
                                 const std::string& prefix, const VerdictBasis& contextsRead,
                                 CResultsString& results);
  void checkPseudoDevice(TestStatus& problems, CResultsString& results);
  // Queries the status items. When the component answers UnknownProperties naming some of them,
  // the others are asked for again: the items named go into itemsNotGiven and the refusal into
  // startupStatus. answerRequirement, when given, is judged (secondary) on the first answer. The
  // last query's code.
  uint32_t queryGivenItems(PropertySetInterface& component, const char* whose,
                           CF::Properties& status, CResultsString& results,
                           const char* answerRequirement = nullptr);
  void readControllerStatus(CResultsString& results);
  void readResourceFactoryStatus(CResultsString& results);
  void judgeStartupReports(CResultsString& results);
  // The verdicts of requirementVerdicts, on every path: all of them once the start-up reports
  // were judged, before that only the failures, which nothing later takes back.
  void reportRequirementVerdicts(CResultsString& results);
  CORBA::ULong queryPseudoDevice(const char* id, CResultsString& results);
  // A log or event step whose call went unanswered leaves its checks unmade: the run keeps the
  // step's code, though it gives no verdict on what it could not check. A radio without the
  // service answers, and the run passes without those checks.
  void keepIfUnanswered(uint32_t code, const CommunicationWatch& watch);

  LogServiceParameters log;
  ApplicationInterface application;
  TestStatus logStatus;
  TestStatus eventStatus;
  bool kivoFileSystemMounted = false;
  bool pseudoWaveformInstalled = false;
  // The domain's list showed that no PseudoWaveform ran before the creation, whose capacity a
  // running one would hold.
  bool noneRunning = false;
  // The domain's list on which that was seen.
  PseudoWaveformSetup::ListSeen listedBefore;
  // The application's componentNamingContexts as read once, and the read.
  CF::Application::ComponentElementSequence namingContexts;
  VerdictBasis namingContextsRead;
  EventChannelChecker eventChecker;
  station::Active<KivoEvent_PushConsumer_i> odmConsumer;
  bool registeredWithODM = false;
  DeviceInterface pseudoDevice;
  CORBA::ULong pdCountsBefore = 0;
  CORBA::ULong portCounterBefore = 0;
  CORBA::ULong eventCountBefore = 0;
  Producer factoryProducer;
  CosLwLog::RecordId logRecordMarker = 0;
  // The data of the factory's record of the creation, when the log check found it.
  std::optional<std::string> creationRecord;
  bool logRecordMarked = false;
  // 2 when the pseudo device counted the connection, 1 when not.
  int portConnectionState = 0;
  std::unique_ptr<PseudoWaveform::ReqReportSeq> assemblyControllerReport;
  std::unique_ptr<PseudoWaveform::ReqReportSeq> resourceReport;
  std::unique_ptr<PseudoWaveform::ReqReportSeq> resourceFactoryReport;
  // The status items the assembly controller or the ResourceFactory answered it cannot give.
  std::set<std::string> itemsNotGiven;
  TestStatus startupStatus;
  // Checks that failed without ending the run, and what clean-up could not undo.
  TestStatus checkFailures;
  TestStatus cleanupFailures;
  std::map<std::string, CLogMsg::EReqStatus> requirementVerdicts;
  // The calls each of those verdicts rests on.
  std::map<std::string, VerdictBasis> requirementBases;
  // The creation call, which the components' start-up reports and the pseudo device's counters
  // show the effects of; the reads of the counters before it and of the reports after it.
  VerdictBasis creationCall;
  VerdictBasis countsRead;
  VerdictBasis portCounterRead;
  VerdictBasis reportReads;
  bool startupReportsJudged = false;
};
