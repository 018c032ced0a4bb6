#pragma once
// Wrapper of one CF::PropertySet: the configure and query of every component the tests reach. The
// DomainManager, DeviceManager, Resource and pseudo-waveform factory wrappers derive from it, so a
// test calls configure and query on them directly.
//
// It also carries the procedures the Device, DeviceManager, DomainManager and Application tests
// share to check configure and query against the component's property file (PRF), and its
// PRODUCER_LOG_LEVEL property. They report the SCA requirements themselves and return the code
// of their first failing step, whose text their caller writes: each line once.
#include <cstdint>
#include <string>
#include <vector>

#include "CF.hh"
#include "CResultsString.h"
#include "CosLwLog.hh"
#include "Utils/WrappedObject.h"
#include "VerdictBasis.h"

class SimpleElement;
struct StructSequenceElement;

class CommunicationWatch;

class PropertySetInterface {
 public:
  PropertySetInterface();

  // Takes the reference over. The family's texts are registered by the first success only.
  uint32_t initializeInterface(CF::PropertySet_var propertySet, CResultsString& results);
  void uninitialize(CResultsString results);
  // A duplicate of the held reference; the caller releases it.
  CF::PropertySet_ptr getPropertySet() const;

  // The invalid properties and the message are written only by the exception that carries them:
  // PartialConfiguration fills invalidProperties, InvalidConfiguration both.
  uint32_t configure(const CF::Properties& configProperties, CResultsString& results);
  uint32_t configure(const CF::Properties& configProperties, CF::Properties& invalidProperties,
                     CResultsString& results);
  uint32_t configure(const CF::Properties& configProperties, CF::Properties& invalidProperties,
                     std::string& message, CResultsString& results);
  // configProperties: the ids to ask for (none: every property) in, the answer out. After a
  // failure it holds the request as it was; UnknownProperties fills unknownProperties.
  uint32_t query(CF::Properties& configProperties, CResultsString& results);
  uint32_t query(CF::Properties& configProperties, CF::Properties& unknownProperties,
                 CResultsString& results);

  // ---- Property test procedures --------------------------------------------------------------
  // The id no component knows.
  static constexpr const char* kInvalidPropertyId = "KIVO_INVALID_PROPERTY";

  // One property read as an unsigned long (OE0096 secondary).
  uint32_t queryULong(const std::string& id, CORBA::ULong& value, CResultsString& results);
  // The zero-length query returns every queriable PRF property with its PRF type (OE0095, OE0097),
  // and a one-property query returns that property (OE0096). A type that differs is a warning.
  uint32_t validateQueryProperties(const std::string& prfFileName, CResultsString& results);
  // 0, 0xB0018 (another type of the PRF's list), 0xB0019 (a type outside it), 0xB001D or
  // 0xB001E (sequence where a simple is expected, or the reverse).
  uint32_t validatePropertyType(const SimpleElement& element, const CORBA::Any& value,
                                CResultsString& results);
  // UnknownProperties for the unknown id (OE0098); with checkInvalidProperties, the exception
  // names it alone with the value sent (OE0087).
  uint32_t verifyQueryUnknownProperty(CResultsString& results, bool checkInvalidProperties);
  // The list names the unknown id alone, with the value sent: 0, else 0xB0031. Its verdict is
  // OE0087, on the calls of basis (the query that raised the list).
  uint32_t verifyInvalidProperties(const CF::Properties& request, const CF::Properties& unknown,
                                   CResultsString& results, const VerdictBasis& basis);
  // InvalidConfiguration for the unknown id and a configurable PRF property of a wrong type
  // (OE0094). Nothing is restored: a component that takes them keeps them. With judgeList the
  // exception must also name exactly the two properties sent, with their values, in any order
  // (RefusedProperties): otherwise OE0094 FAILED and 0xB0031.
  uint32_t configureInvalidConfiguration(const std::string& prfFileName, CResultsString& results,
                                         bool judgeList = false);
  // Whether a refusal's property list names exactly the ids sent as invalid, each as often as it
  // was sent, in any order; otherwise a line names both lists.
  static bool namesRefused(const CF::Properties& named, const std::vector<std::string>& refused,
                           const char* exception, CResultsString& results);
  // Fills list[index] with the first usable configurable element and a value of another type;
  // 0xB0023 when there is none.
  // Its line goes to the log through results of its own.
  uint32_t selectInvalidConfigValue(CF::Properties& list,
                                    const std::vector<SimpleElement>& configurable,
                                    CORBA::ULong index);

  // The ids of a PRF's queriable simples, structs or structsequences, appended to ids; a read
  // failure reports requirementId FAILED.
  uint32_t getSimpleElements(const std::string& prfFileName, const std::string& requirementId,
                             std::vector<std::string>& ids, CResultsString& results);
  uint32_t getStructElements(const std::string& prfFileName, const std::string& requirementId,
                             std::vector<std::string>& ids, CResultsString& results);
  uint32_t getStructSequenceElements(const std::string& prfFileName,
                                     const std::string& requirementId,
                                     std::vector<std::string>& ids, CResultsString& results);
  // Every structsequence's structrefid names a struct of the files; the ids found are appended to
  // referencedIds. Mismatches are warnings only.
  uint32_t verifyStructRefIds(const std::vector<std::string>& prfFileNames,
                              std::vector<std::string>& referencedIds,
                              const std::string& requirementId, CResultsString& results);
  void checkStructRefIds(const std::vector<std::string>& structIds,
                         const std::vector<StructSequenceElement>& structSequences,
                         std::vector<std::string>& referencedIds, CResultsString& results);
  // For each of ids, the first equal entry of list goes.
  static void removeMatchingIds(std::vector<std::string>& list,
                                const std::vector<std::string>& ids);
  // Pairs of equal entries go from both lists.
  static void removeMatchingProperties(std::vector<std::string>& first,
                                       std::vector<std::string>& second);
  // What is left of the queried ids after the PRF ids were removed: each is FAILED, on the calls
  // of basis (the query and the PRF reads compared).
  uint32_t verifyQueriedPropertiesInPrf(const std::vector<std::string>& ids,
                                        const std::string& requirementId, CResultsString& results,
                                        const VerdictBasis& basis = VerdictBasis());
  // What is left of the PRF ids after the queried ids were removed: each is FAILED, on the calls
  // of basis; ids is emptied.
  uint32_t verifyPrfPropertiesInQuery(std::vector<std::string>& ids, const std::string& prfFileName,
                                      const std::string& requirementId, CResultsString& results,
                                      const VerdictBasis& basis = VerdictBasis());

  // ---- PRODUCER_LOG_LEVEL procedures -----------------------------------------------------------
  static constexpr const char* kProducerLogLevelId = "PRODUCER_LOG_LEVEL";

  // The property with these levels, as configure takes it; the request query is asked with (an
  // unsigned long 0 for the value); the levels a query answered, false when they are no level
  // sequence.
  static CF::Properties producerLogLevelProperty(const CosLwLog::LogLevelSequence& levels);
  static CF::Properties producerLogLevelRequest();
  static bool extractProducerLogLevels(const CF::Properties& answer,
                                       CosLwLog::LogLevelSequence& levels);

  // configure takes the nine levels and query answers them (OE0091); the saved levels are put back
  // and looked at. A query that answers other properties than PRODUCER_LOG_LEVEL once fails OE0096
  // (secondary, 0xB002F).
  uint32_t configureTest(CResultsString& results);
  // A configure with an unknown id, the nine levels and a level list of the wrong type raises
  // PartialConfiguration and keeps the valid part (OE0093). A component whose query does not know
  // PRODUCER_LOG_LEVEL did not answer the property asked for: OE0096 (secondary) FAILED, 0xB001F.
  // With judgeList the exception must name exactly the unknown id and the PRODUCER_LOG_LEVEL of
  // the wrong type, with the values sent, in any order: otherwise OE0093 FAILED and 0xB0031 (the
  // levels are still put back); without it a list that differs is warned about. A query that
  // answers other properties than PRODUCER_LOG_LEVEL once fails OE0096 (secondary, 0xB002F).
  uint32_t verifyConfigurePartialConfiguration(CResultsString& results, bool judgeList = false);
  // The levels the component holds: 0, the query's code, or 0xB001A when the answer is no level
  // sequence. Levels other than those a switch before configured fail OE0091 (secondary) on that
  // configure and this query (0xB001B); other than those an earlier query answered with nothing
  // configured since, OE0096 (secondary) on both queries (0xB0033).
  uint32_t queryProducerLogLevels(CosLwLog::LogLevelSequence& levels, CResultsString& results);
  // Switch one level on or off; nothing is configured when it is already so.
  uint32_t addProducerLogLevel(CORBA::UShort level, CResultsString& results);
  uint32_t removeProducerLogLevel(CORBA::UShort level, CResultsString& results);
  // mode 0 adds, 1 removes. The query of a switch after another must answer the levels the one
  // before configured, or, where it configured nothing, those its query answered. Other levels fail
  // OE0091 (secondary) on that configure and the query, and the switch is made on the levels
  // configured, not on the answer (0xB001B); or OE0096 (secondary) on the two queries, and nothing
  // is configured (0xB0033). A query that answers other properties than PRODUCER_LOG_LEVEL once
  // fails OE0096 (0xB002F).
  uint32_t setProducerLogLevel(CORBA::UShort level, int mode, CResultsString& results);
  // The levels 1 to 9; the first argument is not read.
  static void buildAllLogLevels(const CosLwLog::LogLevelSequence& ignored,
                                CosLwLog::LogLevelSequence& levels);
  // Same length and every expected level present, in any order: 0, 0xB001C or 0xB001B.
  static uint32_t compareLogLevels(const CosLwLog::LogLevelSequence& received,
                                   const CosLwLog::LogLevelSequence& expected);

 private:
  // A call that must raise `expected` (its wrapper code): 0 and requirement PASSED when it did;
  // otherwise requirement FAILED and `accepted` for a normal return, `wrongException` for any
  // other answer. A call left unanswered since `watch` began gives no verdict and is returned as it
  // is.
  uint32_t judgeRefusal(uint32_t status, const CommunicationWatch& watch, uint32_t expected,
                        uint32_t accepted, uint32_t wrongException, const char* requirement,
                        CResultsString& results);
  // A switch's query answered other levels than the last switch left: a secondary FAILED on the
  // calls that showed those and this query, with a line naming both.
  void judgeOtherLevels(const CosLwLog::LogLevelSequence& answered,
                        const CommunicationWatch& queryWatch, CResultsString& results);
  WrappedObject<CF::PropertySet> propertySet_;
  // The levels the last switch left: those it configured, or those its query answered when it
  // configured nothing, with the calls that showed them. Forgotten by any other configure of
  // PRODUCER_LOG_LEVEL, after which the station no longer knows them.
  struct KnownLevels {
    bool known = false;
    bool configured = false;
    CosLwLog::LogLevelSequence levels;
    VerdictBasis shownBy;
  };
  KnownLevels knownLevels_;
};
