#pragma once
// The base of every test of the radio's DomainManager: the domain manager as the test sees it, the
// log machinery that checks the records the domain manager writes, the installation and test
// device-manager operations, and the test's running status.
//
// A test calls initializeDomainManager first. A test that checks log records then calls
// prepareLogService (when the operator said the radio has a log service), takes the next record
// id with findNextLogRecord immediately before the operation the check judges, and calls
// validateDomainManagerLogRecord right after it: no other call of the test to the domain manager
// lies between the mark and the search, or its record could stand in for the one looked for.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "CResultsString.h"
#include "CosLwLog.hh"
#include "support/AppInstallUtilities.h"
#include "wrappers/DomainManagerInterface.h"
#include "support/NewLogBase.h"
#include "Utils/CallJudgement.h"
#include "Utils/CommunicationWatch.h"
#include "Utils/TestStatus.h"

class ApplicationInterface;
class EventChannelChecker;
class KivoEvent_PushConsumer_i;

class TestDomainManager : public NewLogBase, public AppInstallUtilities {
 public:
  TestDomainManager();
  ~TestDomainManager() override;

  // Resolves the domain manager under the name the naming-service test set (secondary
  // requirement OE0215) and hands it to the installation operations. 0, or the resolve's code,
  // such as 0x40004.
  uint32_t initializeDomainManager(CResultsString& results);

  // Installs the application of the SAD (one installed from it already is uninstalled first),
  // finds its factory by the SAD's assembly id and creates one instance; on success assemblyId and
  // application are set. The first failing step's code (0x4004C when no factory has the id); what
  // was installed stays for the caller to undo.
  uint32_t installAndCreateApplication(const std::string& sadFile,
                                       const std::string& applicationName, std::string& assemblyId,
                                       ApplicationInterface& application, CResultsString& results);
  // The same, with what the radio did with the create itself (NotMade when a step before it
  // failed): a create refused by the radio's answer is judged, one it left unanswered is not.
  uint32_t installAndCreateApplication(const std::string& sadFile,
                                       const std::string& applicationName, std::string& assemblyId,
                                       ApplicationInterface& application,
                                       CallJudgement::Answer& createAnswer, CResultsString& results);
  // The calls of the last create installAndCreateApplication made: what a check of the created
  // application rests on, beside its own reads; the SAD's reads and the installation only led
  // there.
  const VerdictBasis& lastCreation() const { return lastCreation_; }
  // Queries the application's KIVO_SERVICE_NAME: 0 when it is expectedServiceName, 0x4008E when it
  // is another string, 0x4008F when it is no string, or the query's code.
  uint32_t verifyApplicationServiceName(ApplicationInterface& application,
                                        const char* expectedServiceName, CResultsString& results);

  // The entry of a test that takes no parameters: its traces and banners around `body`, or
  // 0x1000B when parameters are given.
  uint32_t runWithoutParameters(const char* className, const char* testName, char* params,
                                CResultsString& results,
                                const std::function<uint32_t(CResultsString&)>& body);

  // The frame of a test's entry: the entering trace of `operation` and the start banner, `body`,
  // then the end banner and the exiting trace.
  static uint32_t framed(const std::string& operation, const char* testName, const char* version,
                         const char* date, CResultsString& results,
                         const std::function<uint32_t()>& body);
  // The entry of a parameterless test without banners: `body`, or ERR "Unexpected parameters in
  // list." and 0x1000B when parameters are given.
  uint32_t runBody(char* params, CResultsString& results,
                   const std::function<uint32_t(CResultsString&)>& body);

  // Finds and readies the log service, then has the domain manager log FAILURE_ALARM and
  // ADMINISTRATIVE_EVENT. Saves nothing: what it changed is the caller's to put back.
  uint32_t prepareLogService(const std::string& logName, const std::string& logAdminName,
                             const std::string& logProducerName, const std::string& logConsumerName,
                             unsigned long logServiceDelay, CResultsString& results);

  // The same with the operator's log-service parameters.
  uint32_t prepareLogService(const LogServiceParameters& log, CResultsString& results);

  // The mark of a search for the domain manager's records. The domain manager's identifier, which
  // the search compares, is read at the test's first mark (secondary requirement OE0213), so that
  // the search after the operation makes no call to the domain manager. 0, the identifier read's
  // code or the log's.
  uint32_t findNextLogRecord(CosLwLog::RecordId& nextRecordId, CResultsString& results);

  // Searches the records written since startId (which it advances) for one of the domain
  // manager's identifier, of that level, whose data holds every keyword. 0, 0x30022 (no record
  // since startId), 0x30021 (none matched), 0x30023 (its producerName empty), the code of a log
  // that could not be searched, or the code of the identifier read (OE0213 secondary) when no mark
  // read it. Its lines go to the log through results of its own.
  uint32_t validateDomainManagerLogRecord(CosLwLog::RecordId& startId,
                                          const std::vector<std::string>& keywords,
                                          CosLwLog::LogLevel level);
  // One keyword, ADMINISTRATIVE_EVENT.
  uint32_t validateDomainManagerLogRecord(CosLwLog::RecordId& startId, const std::string& keyword);
  uint32_t validateDomainManagerLogRecord(CosLwLog::RecordId& startId, const std::string& keyword,
                                          CosLwLog::LogLevel level);

 protected:
  // Prepares the log service when the radio has one and takes the id of the next record, each
  // failure pushed into logStatus; true when the record can then be looked for.
  bool startLogCheck(const LogServiceParameters& log, TestStatus& logStatus,
                     CosLwLog::RecordId& nextRecord, CResultsString& results);

  // The calls of an attribute's read and its checks, and whether one of them went unanswered.
  struct AttributeRead {
    VerdictBasis calls;
    bool unanswered = false;
  };

  // An attribute read the domain manager must log, as the attribute tests check it.
  struct AttributeAccess {
    const char* attributeRequirement;
    const char* logRequirement;
    const char* accessMessage;  // INF, before the read
    const char* logKeyword;     // in the ADMINISTRATIVE_EVENT record the read must write
    // Reads the attribute and checks what it holds, pushing every failure into the status.
    std::function<void(TestStatus& status, CResultsString& results)> readAndCheck;
    // Pushed after the resolve's own code when the domain manager cannot be resolved; 0: none.
    uint32_t unresolved = 0;
    // Writes what the members read are called, once everything is judged: those reads decide
    // nothing, so one that fails is only warned of. None: nothing to write.
    std::function<void(CResultsString& results)> describe = nullptr;
    // Where readAndCheck also reads what requirements of their own judge (a member's identifier),
    // it fills this with the calls the attribute's verdict rests on; null: every call it made.
    const AttributeRead* judged = nullptr;
  };

  // Resolves the domain manager, prepares the log service when the radio has one, reads and
  // checks the attribute and then looks for the domain manager's record of the read. The
  // attribute's requirement is judged by the read and its checks alone; without a domain manager,
  // and when the radio left a call of the read unanswered, neither requirement gets a verdict.
  // Returns the last failure, a log-service step's before the attribute's, or 0.
  uint32_t checkAttributeAccess(const LogServiceParameters& log, const AttributeAccess& access,
                                CResultsString& results);

  // What came of a call that must raise one exception, judged from what the call raised since the
  // watch, taken right before it, began.
  struct Refusal {
    // Passed: the exception came; Failed: the radio answered otherwise (a normal return, another
    // user exception, a system exception such as BAD_PARAM); None: it did not answer.
    CallJudgement::Verdict verdict;
    // 0, notRaised, otherException, or, without a verdict, the wrapper's own code.
    uint32_t code;
  };
  static Refusal refusalOf(uint32_t expected, uint32_t received, const CommunicationWatch& watch,
                           uint32_t notRaised, uint32_t otherException, CResultsString& results);
  // The same, its verdict given to each requirement named. Returns the code.
  static uint32_t judgeRefusal(const std::vector<const char*>& requirements, uint32_t expected,
                               uint32_t received, const CommunicationWatch& watch,
                               uint32_t notRaised, uint32_t otherException,
                               CResultsString& results);
  // Resolves the domain manager and unregisters the id from the channel, a call that must be
  // refused with `expected`: the verdict on the requirement, and 0, 0x10011 (nothing raised),
  // 0x10012 (another exception) or the wrapper's code without an answer, written when not 0.
  uint32_t refusedUnregistration(const std::string& id, const std::string& channel,
                                 const char* announcement, uint32_t expected,
                                 const char* requirement, CResultsString& results);
  // A registration the radio did not answer normally may still stand: an exception raised once
  // the operation ran, an answer that never came. Once the call reached the radio, `unregister`
  // makes the undoing call, whose InvalidObjectReference or UnregisterError shows that nothing
  // stood. Judges nothing; an undoing call that fails otherwise leaves a WRN naming `what`.
  void undoRegistrationIfMade(CallJudgement::Answer answer, const std::string& what,
                              const std::function<uint32_t(CResultsString&)>& unregister,
                              CResultsString& results);
  // Whether an InvalidObjectReference carried a message of its own: the announcement at INF, then
  // the message at DBG, or a warning for an empty one (emptyWarning, or the text of 0x40094).
  // True when the message was empty.
  static bool checkExceptionMessage(const char* announcement, const std::string& message,
                                    CResultsString& results, const char* emptyWarning = nullptr);
  // The verdict of a log requirement on a search's code: PASSED on 0, FAILED when the search
  // looked through the log and found no fitting record; none when the log could not be searched.
  // A record of the domain manager found under another producerId fails the producerId instead
  // (secondary OE0012) and leaves the requirement unjudged. It rests on the log's reads of the
  // last search. The code to keep comes back: 0x3005B for the other producerId, else code.
  uint32_t reportLogSearch(CResultsString& results, const char* requirement, uint32_t code) const;
  // The same, resting on the calls that provoked the record and the log's reads of the last
  // search.
  uint32_t reportLogSearch(CResultsString& results, const char* requirement, uint32_t code,
                           const VerdictBasis& provoked) const;
  // Fails the producerId (secondary OE0012) when a kept code is 0x3005B, resting on the calls
  // that provoked the records and the log's reads of the last search; true then.
  bool reportOtherProducerId(CResultsString& results, uint32_t kept,
                             const VerdictBasis& provoked) const;
  // A primary verdict on a check that ran: PASSED when its code is 0, FAILED otherwise.
  static void reportPrimary(CResultsString& results, const char* requirement, uint32_t code);
  static void reportPrimary(CResultsString& results, const char* requirement, uint32_t code,
                            const VerdictBasis& basis);
  // The same on a comparison that was made: PASSED when it held.
  static void reportHeld(CResultsString& results, const char* requirement, bool held);
  static void reportHeld(CResultsString& results, const char* requirement, bool held,
                         const VerdictBasis& basis);

  // Connects the consumer to ODM_Channel through the checker. A connection an earlier test or run
  // left under the station's id (0x4000C) is undone and made once more, after leftOver, when
  // given, has written what it has to say. 0 or the checker's code.
  uint32_t connectToODM(EventChannelChecker& checker, KivoEvent_PushConsumer_i* consumer,
                        CResultsString& results,
                        const std::function<void(CResultsString&)>& leftOver = nullptr);

  // Whether the domain's FileManager holds the device manager's own file system at mountPoint: 0
  // the same object, 0x40011 nothing mounted there, 0x40010 another object; the code of the
  // lookup when it could not be made. Writes nothing of its own; the mount table read on the way
  // is judged as `check` says.
  uint32_t compareMountedFileSystem(
      const std::string& mountPoint, CF::FileSystem_ptr own, CResultsString& results,
      DomainManagerInterface::MountTableCheck check = DomainManagerInterface::MountTableCheck::None);

  DomainManagerInterface domainManager;
  // The test's running status: the code of its first failing step, 0 while none failed.
  unsigned long status = 0;
  // The log's reads of the last search for a domain manager's record.
  VerdictBasis lastLogSearch_;

 private:
  // The domain manager's identifier as the test's first mark read it: the producerId of its
  // records.
  std::string logProducerId_;
  // The read that gave it.
  VerdictBasis producerIdRead_;
  VerdictBasis lastCreation_;

  // The domain manager's identifier, the producerId of its records (secondary OE0213).
  uint32_t readProducerId(std::string& identifier, CResultsString& results);
};
