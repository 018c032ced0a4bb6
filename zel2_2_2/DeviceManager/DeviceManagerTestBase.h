#pragma once
// The base of every test of a radio's DeviceManager: the domain manager and the device manager
// under test as the test sees them, the suite's pseudo device manager (started on the radio when
// a test asks for it and the radio does not know it yet), the checks of the domain's object-added
// and object-removed events about the device manager's components, and the log machinery that
// checks the records the device manager writes.
//
// A test reads its parameters, then finds its objects (findDeviceManagerTestObjects, or the usual
// opening openTest). A test that checks log records then calls initializeTestLogService, takes the
// next record id with findNextLogRecord immediately before the operation it judges, and calls
// validateLogRecordGeneric after it.
#include <cstdint>
#include <string>
#include <vector>

#include "CResultsString.h"
#include "CosLwLog.hh"
#include "wrappers/DeviceManagerInterface.h"
#include "wrappers/DomainManagerInterface.h"
#include "support/NewLogBase.h"
#include "StandardEvent.hh"
#include "Utils/CommunicationWatch.h"
#include "VerdictBasis.h"

class DeviceManagerTestBase : public NewLogBase {
 public:
  static constexpr const char* kPseudoDeviceManagerId = "DCE:12345678-3100-1000-8000-00A0C9E780D8";

  DeviceManagerTestBase();
  ~DeviceManagerTestBase() override;

  // Binds domainManager and deviceManager to the device manager with that identifier (or, for a
  // parameter that begins with "/", the identifier of that DCD), starting the suite's pseudo device
  // manager first when it is the one asked for and the domain does not list it, and checks that
  // its profile attribute names or holds a DCD, and names none of another manager of the domain
  // (secondary OE0470; 0x50066 with a line).
  uint32_t findDeviceManagerTestObjects(const std::string& deviceManagerId,
                                        CResultsString& results);
  // Gives the pseudo device manager the domain manager and the station's file system and has it
  // register. The file system is made once and stays for the process: the pseudo device manager
  // keeps using it.
  uint32_t establishPseudoDeviceManager(CResultsString& results);

  // The four fields of an event the domain published about one of the device manager's
  // components; 0x5004D at the first that differs, or the code of the domain manager's identifier.
  uint32_t verifyAddedEventContent(const StandardEvent::DomainManagementObjectAddedEventType& event,
                                   const std::string& sourceId, const std::string& sourceName,
                                   StandardEvent::SourceCategoryType sourceCategory,
                                   CResultsString& results);
  uint32_t verifyRemovedEventContent(
      const StandardEvent::DomainManagementObjectRemovedEventType& event,
      const std::string& sourceId, const std::string& sourceName,
      StandardEvent::SourceCategoryType sourceCategory, CResultsString& results);

  // Finds and readies the log service, then has the device manager log FAILURE_ALARM and
  // ADMINISTRATIVE_EVENT; reads its label and identifier for the record checks.
  uint32_t initializeTestLogService(const std::string& logName, const std::string& logAdminName,
                                    const std::string& logProducerName,
                                    const std::string& logConsumerName,
                                    unsigned long logServiceDelay, CResultsString& results);

  using NewLogBase::validateLogRecordGeneric;
  // The device manager's record written since nextRecordId, of that level, whose data holds every
  // string of logData; its producer id is the device manager's identifier, and a producer name
  // other than its label is only warned about. Secondary OE0468 on each attribute read. Its lines
  // go to the log through results of its own.
  uint32_t validateLogRecordGeneric(const CosLwLog::RecordId& nextRecordId,
                                    const std::vector<std::string>& logData,
                                    CosLwLog::LogLevel level);

  // How a test whose one parameter is the device manager identifier answers a parameter list
  // that does not fit.
  struct IdParameterTexts {
    const char* missing;  // written at the level the results already have, unless missingAtErr
    bool missingAtErr;
    const char* extra;  // at ERR; nullptr: further fields are not looked at
  };
  static const IdParameterTexts kIdParameter;     // "...Id parameter", "...in list"
  static const IdParameterTexts kInputParameter;  // "...input parameter" at ERR

  // The leading parameters of the tests that check log records: the device manager, then whether
  // the radio has a log service, the Log, LogAdmin, LogProducer and LogConsumer names and the
  // delay.
  struct LogTestParameters {
    std::string deviceManagerId;
    bool logServicePresent = false;
    std::string logName;
    std::string logAdminName;
    std::string logProducerName;
    std::string logConsumerName;
    unsigned long logServiceDelay = 0;
  };
  struct LogParameterTexts {
    const char* idMissing;       // at the level the results already have
    const char* presentMissing;  // at ERR, as the lines below
    const char* delayMissing;
    const char* extra;  // nullptr: the text of 0x1000B
    bool echoPresent;   // INF "\n logServicePresent: <0|1>\n" after reading it
  };

  // How the registeredDevices and registeredServices tests word their match with the DCD.
  struct DcdMatchTexts {
    const char* requirement;    // OE0471 or OE0472, judged with OE0474
    uint32_t mismatch;          // the code when a DCD entry is not reported
    const char* compare;        // INF, before the walk
    const char* entry;          // DBG "<entry><k> is <name>" / " is empty."
    const char* matched;        // DBG "<matched><DCD entry>" ...
    const char* matchedEnd;     // ... " from the DCD."
    const char* unmatched;      // WRN "<unmatched><name>" ...
    const char* unmatchedEnd;   // ... " does not match ... from the DCD."
    const char* noneInDcd;      // WRN, no verdict
    const char* allMatched;     // INF, both requirements PASSED
    const char* someUnmatched;  // ERR, both FAILED
  };

 protected:
  // 0, 0x10009 or 0x1000B, each with the test's own line.
  uint32_t readDeviceManagerId(char* params, std::string& deviceManagerId,
                               const IdParameterTexts& texts, CResultsString& results);
  // Every field is read in turn, each missing one writing its line (the flag is not read after a
  // missing identifier); 0x10009 once the LogConsumer name or the delay is missing, 0x1000B for a
  // field more.
  uint32_t readLogTestParameters(char* params, LogTestParameters& parameters,
                                 const LogParameterTexts& texts, CResultsString& results);

  // Binds deviceManager to the domain's device manager whose DCD, found by its profile below the
  // domain's mount points, has the id deviceManagerId (or is the DCD it names, for one that
  // begins with "/"): 0, 0x4004A when none has, or the code of a read that failed.
  uint32_t findByDcd(const std::string& deviceManagerId, CResultsString& results);

  // The usual opening: INF "Finding Test Objects.", the device manager found, or its code's text,
  // ERR "Test Objects were not found." and 0x5002C.
  uint32_t openTest(const std::string& deviceManagerId, CResultsString& results);

  // The verdict of a check of the calls made since the watch began and of what they answered:
  // PASSED for 0, nothing when one of the calls went unanswered, FAILED otherwise.
  void reportJudged(CResultsString& results, CLogMsg::EReqType type, const char* requirement,
                    uint32_t code, const CommunicationWatch& watch);
  // The primary verdict of an event check: PASSED for 0, FAILED otherwise, nothing when a call
  // made since the watch began was left unanswered (the domain manager that publishes the events
  // and names their producer is gone). It rests on the call the event announces too: an event
  // missing after a registration that did nothing is the registration's doing.
  void reportEventJudged(CResultsString& results, const char* requirement, uint32_t code,
                         const CommunicationWatch& watch, const VerdictBasis& announced);

  // The path, in the domain, of the DCD of the device manager under test, found without its
  // label: the file its profile names, looked for below each of the domain's mount points
  // ("/<domain>/..."), whose deviceconfiguration id is dcdId (when none has it and one mount only
  // holds the file, that one); a profile that already names such a path is taken as it is. 0; the
  // profile's code (OE0470 secondary), 0x50036, the mounts' code, or 0x50061 with a line when no
  // such DCD is found, or when the profile named another file when the manager was found
  // (secondary OE0470 FAILED, as ownDcdPath).
  uint32_t locateDcd(const std::string& dcdId, std::string& dcdPath, CResultsString& results);

  // The path of the DCD the device manager's profile names (getDCDPathName), and in `found` the
  // calls that found it: the profile's read and the DCD's read that held it to the manager's
  // identifier, not the mounts and names looked through on the way. A check of the manager against
  // that DCD rests on them too: a profile naming another manager's DCD shows as the mismatch it
  // makes, charged to the profile as well. Non-zero (getDCDPathName's code) when the radio refused
  // or left unanswered a call on the way, or 0x50061 when the profile named another file than it
  // did when the test found the manager (secondary OE0470 FAILED on both reads): no DCD is then to
  // be judged against. Other failures leave the path as getDCDPathName left it, for the DCD's own
  // reads to show.
  uint32_t ownDcdPath(std::string& dcdPath, VerdictBasis& found, CResultsString& results);

  // A DCD whose id is neither the one the operator gave nor the manager's identifier, and that
  // another manager of the domain answers as its identifier, is that manager's: a profile naming
  // it is not the manager's own, however sound the file. fileName is read on fileSystem, or in the
  // domain when it is nil. 0, or 0x50066 with a line; a DCD whose id cannot be read or is no other
  // manager's gives 0.
  uint32_t otherManagersDcd(const std::string& deviceManagerId, const std::string& fileName,
                            CF::FileSystem_ptr fileSystem, CResultsString& results);

  // The entries of a registeredDevices answer whose object does not exist: asked its identifier,
  // each answers OBJECT_NOT_EXIST. Each is named in an ERR line.
  unsigned deadEntries(const CF::DeviceSequence& devices, CResultsString& results);

  // Every DCD entry must be named by a reported entry; each is counted once, however many
  // reported entries name it. Entries equal to `skipped` take part in nothing. 0 or the code.
  // `listSound` false: the list itself holds an entry that is none (an object that does not
  // exist), which fails the attribute's requirement whatever the match gives OE0474. The verdicts
  // rest on the calls of basis: the DCD's read and the attribute's.
  uint32_t matchWithDcd(const std::vector<std::string>& reported, const CF::StringSequence& dcd,
                        const std::string& skipped, const DcdMatchTexts& texts,
                        CResultsString& results, const VerdictBasis& basis,
                        bool listSound = true);

  DomainManagerInterface domainManager;
  DeviceManagerInterface deviceManager;

 private:
  // otherManagersDcd for the DCD the profile names, looked for below the domain's mount points:
  // one whose id is the operator's is the manager's own.
  uint32_t namedOtherManagersDcd(const std::string& deviceManagerId, const std::string& profile,
                                 CResultsString& results);
  // 0 when dcdPath is the file the profile named when the manager was found; otherwise 0x50061
  // with a line, secondary OE0470 FAILED on that read and on `found`.
  uint32_t sameProfileFile(const std::string& dcdPath, const VerdictBasis& found,
                           CResultsString& results);

  // The device manager's label and identifier, as its records name their producer; read once.
  uint32_t identifyLogProducer(CResultsString& results);

  template <class Event>
  uint32_t verifyEventContent(const char* operation, const Event& event,
                              const std::string& sourceId, const std::string& sourceName,
                              StandardEvent::SourceCategoryType sourceCategory,
                              CResultsString& results);

  // The profile as the manager was found with it, and the read that answered it.
  std::string profile_;
  VerdictBasis profileRead_;

  // The identifier the manager was found answering, when the operator named it by one.
  std::string foundByIdentifier_;
  bool producerKnown_ = false;
  std::string producerLabel_;
  std::string producerIdentifier_;
};
