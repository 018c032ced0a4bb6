#pragma once
// The tests that hand the domain manager a nil reference where it must refuse one with
// InvalidObjectReference: the refusal must come, carry a message of its own and, on a radio with a
// log service, be logged as a FAILURE_ALARM. The members differ only in the call, their texts and
// codes, which each test gives as its Member.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "DomainManager/TestDomainManager.h"

class NilReferenceTest : public TestDomainManager {
 public:
  struct Member {
    const char* presentMissing;  // the ERR line when the first parameter is missing
    const char* announcement;
    // The wrapper's worker form with the nil reference.
    std::function<uint32_t(DomainManagerInterface&, CF::ErrorNumberType&, std::string&,
                           CResultsString&)>
        call;
    const char* exceptionRequirement;
    uint32_t notRaised;
    uint32_t otherException;
    // What the test takes back when the nil reference was accepted; may be empty.
    std::function<void(DomainManagerInterface&, CResultsString&)> undoAccepted;
    const char* messageAnnouncement;
    const char* emptyMessageWarning;  // nullptr: the text of 0x40094
    const char* logAnnouncement;
    std::vector<std::string> logKeywords;
    const char* logRequirement;
  };

  explicit NilReferenceTest(Member member) : member_(std::move(member)) {}

  uint32_t RunTest(char* params, CResultsString& results) override;

 private:
  uint32_t body(const LogServiceParameters& log, CResultsString& results);

  const Member member_;
};
