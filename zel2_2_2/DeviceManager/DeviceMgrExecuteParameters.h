#pragma once
// What a device manager hands to a pseudo device it starts from its DCD, as the pseudo device
// recorded it: SCA's execute parameters (OE0478 in six steps), the execparam properties of its
// instantiation (OE0479, OE0480), its implementation's stack size and priority (OE0481), an
// initialize and then a configure after it registered (OE0482) with the instantiation's configure
// value (OE0483). The PseudoDevice and PseudoCompositeDevice tests run it; only the composite has
// a composite device IOR (step 5), and the two word some lines apart.
#include <cstdint>
#include <map>
#include <string>

#include "DeviceManager/DeviceManagerTestBase.h"

class TestDeviceMgrExecuteParameters : public DeviceManagerTestBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override;

 protected:
  // composite: the PseudoCompositeDevice test, else the PseudoDevice test.
  TestDeviceMgrExecuteParameters(bool composite, const char* sourceFile);

  uint32_t executeParameters(const std::string& deviceManagerId, CResultsString& results);

 private:
  using Values = std::map<std::string, CORBA::Any>;

  struct Step {
    int number;
    CORBA::ULong received;
    CORBA::ULong verified;
    uint32_t notVerified;
    uint32_t notReceived;
  };

  uint32_t findAndQuery(const std::string& deviceManagerId, Values& values,
                        CResultsString& results);
  // Steps 1 to 6 of OE0478 (with OE0479 and OE0480) and OE0478 itself; the status is set by each
  // failing check.
  void checkExecuteParameters(const Values& values, uint32_t& status, CResultsString& results);
  bool checkStep(const Step& step, CORBA::ULong value, uint32_t& status, CResultsString& results);
  void writeStepFailure(const Step& step, bool received, CORBA::ULong value,
                        CResultsString& results);
  bool checkExecParams(CORBA::ULong value, uint32_t& status, CResultsString& results);
  void checkOptions(const Values& values, uint32_t& status, CResultsString& results);
  void checkCounters(const Values& values, uint32_t& status, CResultsString& results);
  void checkCharacter(const Values& values, uint32_t& status, CResultsString& results);
  // One unsigned long of the answer, found by id; false when it is missing or of another type.
  static bool extract(const Values& values, const char* id, CORBA::ULong& value);

  const bool composite_;
  const char* const sourceFile_;
  const char* const deviceId_;
  const char* const name_;  // "PseudoCompositeDevice" or "PseudoDevice"
  // The query whose answer every check judges.
  VerdictBasis queried_;
};
