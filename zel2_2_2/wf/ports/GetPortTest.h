#pragma once
// The frame both getPort tests run: the application found, its SCA-compliant components' SAD ports
// listed, and each component asked about each of its ports by the test's own port step. Every
// component and port gets a judgement in the tally, from which the requirement's one verdict and
// its summary come at the end of the run.
#include <cstdint>
#include <string>
#include <vector>

#include "CBaseTest.h"
#include "wf/Utils/ReqResultsTally.h"
#include "wf/ports/GetPortBase.h"

class ApplicationInterface;
class CResultsString;
class ResourceInterface;

class GetPortTest : public CBaseTest {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override;

 protected:
  // requirementId: the one the test pairs; date as its banner gives it; untestedSuffix ends the
  // text recorded for a component that cannot be found or narrowed.
  GetPortTest(const char* requirementId, const char* date, const char* untestedSuffix);

  // Asks the component about one of its ports and records the outcome in the tally.
  virtual uint32_t testPort(const ComponentPortRecord& record, ResourceInterface resource,
                            CResultsString& results) = 0;

  const char* const requirement;
  ReqResultsTally tally;

 private:
  uint32_t readParameters(char* params, CResultsString& results);
  // The first failure is the status; every record is tried.
  uint32_t testComponents(ApplicationInterface application,
                          std::vector<ComponentPortRecord> records, CResultsString& results);
  void printStep(const char* step, CResultsString& results) const;

  const char* const bannerDate;
  const char* const untestedEnd;
  std::string applicationName;
  GetPortBase portBase;
};
