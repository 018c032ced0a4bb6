/*
 * Asks a pseudo device, plain or composite, what startup parameters and configuration it received,
 * and turns the answer into verdicts on OE0478 to OE0483. RunTest reads the device manager's id
 * and hands it to executeParameters, which first has findAndQuery fetch seven properties and then
 * runs four checks over the same values. The checks read queried_, the record of the query's
 * calls, so findAndQuery must succeed before one of them runs. They share one status by reference
 * and write it on failure alone, so 0 survives a full pass and a later failure replaces the code
 * of an earlier one.
 */
#include "DeviceManager/DeviceMgrExecuteParameters.h"

#include "Core.h"
#include "wrappers/DeviceInterface.h"
#include "wrappers/DeviceManagerStatusTable.h"
#include "Utils/CallJudgement.h"
#include "Utils/TestTrace.h"

namespace {

using Codes = DeviceManagerStatusTable;

// Ids under which the device answers. They serve twice, as the request's ids and as the lookup
// keys in the checks, so one constant keeps both sides equal.
const char* const kStatusId = "PD_STARTUP_STATUS";
const char* const kInitializeCounterId = "PD_INITIALIZE_COUNTER";
const char* const kConfigureCounterId = "PD_CONFIGURE_COUNTER";
const char* const kCharId = "PD_KIVO_CHAR";
const char* const kStackSizeId = "PD_STARTUP_STACKSIZE";
const char* const kPriorityId = "PD_STARTUP_PRIORITY";
const char* const kOrbPriorityId = "PD_ORB_THREAD_PRIORITY";
// The request takes its length and its ids from this array, so an id added here is asked for
// without further change; an id left out would be missing from the values and fail the check that
// extracts it.
const char* const kQueried[] = {kStatusId,    kInitializeCounterId, kConfigureCounterId, kCharId,
                                kStackSizeId, kPriorityId,          kOrbPriorityId};

// Bits of the PD_STARTUP_STATUS value for the execparam: one for its arrival and one for each of
// the two requirements judged on it. They do not overlap the bits in the step table of
// checkExecuteParameters, so a single value carries all the answers.
constexpr CORBA::ULong kExecParamReceived = 0x20;
constexpr CORBA::ULong kExecParamOE0479 = 0x8000;
constexpr CORBA::ULong kExecParamOE0480 = 0x2000;
// Expected values for OE0481, compared for equality, so a larger stack fails as well as a smaller
// one. kPriority is used twice, for the entry point's priority and for that of the ORB thread.
constexpr CORBA::ULong kStackSize = 262144;
constexpr CORBA::ULong kPriority = 80;

// Maps a step number to its requirement name. The blank entry at 0 lets steps count from 1; the
// index is not checked, so number must stay within 0 to 6.
const char* stepName(int number) {
  static const char* const names[] = {"",
                                      "OE0478_Step_1_of_6",
                                      "OE0478_Step_2_of_6",
                                      "OE0478_Step_3_of_6",
                                      "OE0478_Step_4_of_6",
                                      "OE0478_Step_5_of_6",
                                      "OE0478_Step_6_of_6"};
  return names[number];
}

// What the pseudo device says the device manager gave it, as the query answered it.
void primary(CResultsString& results, const char* requirement, bool passed,
             const VerdictBasis& queried) {
  // Each verdict on the device's answer goes through here, so that it rests on the calls of the
  // query that produced the values and not on the calls that found the device.
  CallJudgement::report(results, requirement, CallJudgement::verdictOf(passed).restsOn(queried));
}

// A mask as the operator has always read it: in hexadecimal, the base put back after it.
void hex(CResultsString& results, CORBA::ULong mask) {
  results << CResultsString::HEX_BASE << mask << CResultsString::DECIMAL_BASE;
}

}  // namespace

// The composite flag picks the device id and the name used in messages together, so the device
// looked up and the one named in the log stay the same. The flag also decides later whether step 5
// is judged.
TestDeviceMgrExecuteParameters::TestDeviceMgrExecuteParameters(bool composite,
                                                               const char* sourceFile)
    : composite_(composite),
      sourceFile_(sourceFile),
      deviceId_(composite ? "DCE:12345678-0200-1000-8000-00A0C9E780D8"
                          : "DCE:12345678-0100-1000-8000-00A0C9E780D8"),
      name_(composite ? "PseudoCompositeDevice" : "PseudoDevice") {}

uint32_t TestDeviceMgrExecuteParameters::RunTest(char* params, CResultsString& results) {
  ZelUtils::traceExit(sourceFile_, __LINE__, results);
  // The composite variant differs in the text for surplus parameters alone; the text for a missing
  // id comes from kIdParameter in both variants.
  const IdParameterTexts texts = {
      kIdParameter.missing, false,
      composite_ ? "Unexpected parameters in list.\n" : kIdParameter.extra};
  std::string deviceManagerId;
  // A parameter list that yields no id ends the test with the reader's own code, before a device
  // manager is looked for and before a verdict is given.
  uint32_t status = readDeviceManagerId(params, deviceManagerId, texts, results);
  if (status == 0) status = executeParameters(deviceManagerId, results);
  ZelUtils::traceExit(sourceFile_, __LINE__, results);
  return status;
}

uint32_t TestDeviceMgrExecuteParameters::executeParameters(const std::string& deviceManagerId,
                                                           CResultsString& results) {
  ZelUtils::traceExit(sourceFile_, __LINE__, results);
  Values values;
  // The checks need both the values and queried_, which findAndQuery fills last. On a nonzero code
  // they are skipped, so a device that was not found or did not answer gives no verdict on OE0478
  // to OE0483.
  uint32_t status = findAndQuery(deviceManagerId, values, results);
  if (status == 0) {
    // The checks do not stop one another: each runs whatever the earlier ones found, so each
    // requirement gets its own verdict. If the execparam is missing and the stack size is wrong
    // too, both are reported, but the status returned is the later one, kStackSizeWrong.
    checkExecuteParameters(values, status, results);
    checkOptions(values, status, results);
    checkCounters(values, status, results);
    checkCharacter(values, status, results);
  }
  ZelUtils::traceExit(sourceFile_, __LINE__, results);
  return status;
}

// Opens the test, finds the device through the device manager and queries it, filling values by
// id. A failure of openTest returns its own code, while a failed find or query is logged and
// returned as kTestAborted, so the caller cannot tell those two apart by the code.
uint32_t TestDeviceMgrExecuteParameters::findAndQuery(const std::string& deviceManagerId,
                                                      Values& values, CResultsString& results) {
  if (const uint32_t code = openTest(deviceManagerId, results)) return code;
  DeviceInterface device;
  if (composite_)
    results << CLogMsg::INF << "Will Use the generic findDevice utility to obtain \n"
            << "the PseudoCompositeDevice object.\n";
  else
    results << CLogMsg::INF
            << "Use the generic findDevice utility to obtain the PseudoDevice object.\n";
  if (const uint32_t code = deviceManager.findDevice(deviceId_, device, results)) {
    if (composite_)
      results << CLogMsg::ERR << "The PseudoCompositeDevice was not found.\n"
              << "Could NOT locate the device ID: " << deviceId_
              << "\nOR FindDevice could not obtain the object.\n";
    else
      LogErrorMessage(code, results);
    return Codes::kTestAborted;
  }
  results << CLogMsg::INF << "Prepare a query properties sequence for the " << name_
          << " object.\n";
  // The sequence goes out with ids alone and is read back after the call, since query answers in
  // the same argument. Its length is set before the ids because elements may be written only
  // within the length.
  CF::Properties request;
  request.length(sizeof kQueried / sizeof kQueried[0]);
  for (CORBA::ULong i = 0; i < request.length(); ++i) request[i].id = kQueried[i];
  results << CLogMsg::INF << (composite_ ? "Calling query() on the " : "Call query() on the ")
          << name_ << " object.\n";
  // Started after the lookup and directly before the query, so that the calls it records are those
  // of the query. Started earlier, it would make the verdicts rest on the search for the device as
  // well.
  const CommunicationWatch watch;
  if (const uint32_t code = device.query(request, results)) {
    LogErrorMessage(code, results);
    results << CLogMsg::ERR << (composite_ ? "The PseudoChildDevice" : "The PseudoDevice")
            << " query failed."
            << "\n";
    // A failed query is a finding about the query itself, so it is reported against OE0096 as a
    // secondary requirement. The requirements on the execute parameters stay without a verdict
    // here, because nothing was learned about them.
    CallJudgement::report(results, "OE0096", CallJudgement::returnVerdict(code, watch, results),
                          CLogMsg::SECONDARY_REQUIREMENT);
    return Codes::kTestAborted;
  }
  // Kept in a member because the checks run after watch has gone out of scope. It is set on the
  // success path alone, so primary must not be called for a query that failed.
  queried_ = watch.calls();
  // Each value is taken by its id: an answer in another order or with one missing is still read
  // right.
  for (CORBA::ULong i = 0; i < request.length(); ++i) values[request[i].id.in()] = request[i].value;
  return 0;
}

// Returns false both when the id is absent from the answer and when its value holds another type,
// so callers treat the two alike. An absent id leaves value untouched, and callers therefore start
// it at 0. The order of the condition matters: the end iterator must not be dereferenced.
bool TestDeviceMgrExecuteParameters::extract(const Values& values, const char* id,
                                             CORBA::ULong& value) {
  const auto found = values.find(id);
  return found != values.end() && (found->second >>= value);
}

// Judges OE0478 from the bits of one status value: each step gets its own verdict, then OE0478
// passes if none failed. For the plain device steps 1 to 4 and the execparam's arrival are needed,
// so 0xF2F is enough; the composite device needs step 5's bits 0x10 and 0x1000 as well, which
// makes 0x1F3F.
void TestDeviceMgrExecuteParameters::checkExecuteParameters(const Values& values, uint32_t& status,
                                                            CResultsString& results) {
  results << CLogMsg::INF << "Moving on to test OE0478_Step_1_of_6.\n"
          << (composite_ ? "Verifing the PseudoComposite Device Startup Status.\n"
                         : "Verifing the PseudoDevice Startup Status.\n");
  CORBA::ULong value = 0;
  bool allPassed = true;
  // Without the status value no bit can be read, yet the later steps still run so that each gets
  // its verdict. With value at 0 they fail in turn and overwrite the code set here;
  // checkExecParams comes last and leaves status at kExecParamMissing.
  if (!extract(values, kStatusId, value)) {
    // Nothing is known of step 1; the later steps read no bit set.
    value = 0;
    allPassed = false;
    status = Codes::kManagerIorInvalid;
    results << CLogMsg::ERR << "FAILED OE0478_Step_1_of_6.\n"
            << "Failed to extract " << kStatusId << " from the query results.\n"
            << (composite_ ? "Check the ported code of the PseudoCompositeDevice for correctness.\n"
                           : "Check the PORTED PseudoDevice for correctness.\n")
            << "Can NOT verify the Device Manager's stringified IOR" << endl;
  } else {
    results << CLogMsg::INF << "REQUESTING the DeviceManager IOR parameter.\n" << endl;
    // Step 1 is called apart from the table below because it belongs to the branch where the value
    // was extracted. The assignment may replace allPassed outright, as nothing has been judged
    // before it.
    allPassed = checkStep({1, 0x1, 0x100, Codes::kManagerIorInvalid, Codes::kManagerIorMissing},
                          value, status, results);
  }
  // Each row pairs a step with its two bits of the status value and the two codes for its
  // failures. The number also indexes the text tables in checkStep and the name table in stepName,
  // so a new row needs an entry in each of them.
  const Step steps[] = {
      {2, 0x2, 0x200, Codes::kProfileNameInvalid, Codes::kProfileNameMissing},
      {3, 0x4, 0x400, Codes::kDeviceIdInvalid, Codes::kDeviceIdMissing},
      {4, 0x8, 0x800, Codes::kDeviceLabelInvalid, Codes::kDeviceLabelMissing},
      {5, 0x10, 0x1000, Codes::kCompositeIorInvalid, Codes::kCompositeIorMissing},
  };
  for (const Step& step : steps) {
    // A plain device is not judged on the composite device's IOR, so step 5 is skipped without a
    // verdict and its missing bits do not count against OE0478.
    if (step.number == 5 && !composite_) continue;
    // The call is made whatever allPassed already holds. Joined to it with a short-circuiting and,
    // the steps after the first failure would lose their messages and verdicts.
    if (!checkStep(step, value, status, results)) allPassed = false;
  }
  if (!checkExecParams(value, status, results)) allPassed = false;
  primary(results, "OE0478", allPassed, queried_);
}

// Judges one step from two bits: received says the parameter arrived, verified says the device
// accepted its value. Step 2 passes when 0x2 and 0x200 are both set, as in 0x202, whatever the
// other bits hold. On failure status tells which of the two was lacking, and the result goes back
// to the caller for the overall verdict on OE0478.
bool TestDeviceMgrExecuteParameters::checkStep(const Step& step, CORBA::ULong value,
                                               uint32_t& status, CResultsString& results) {
  const char* const passes = composite_ ? "passes" : "passed";
  static const char* const introductions[] = {
      "",
      "",
      "Verifing the ID is 'Profile name' and the value.\n"
      "is a CORBA string that is the full mounted file system \nfile path name.\n",
      "Verifing the ID is 'DEVICE ID' and the value.\n"
      "is a string that corresponds to the DCD component \ninstantiation ID attribute. This is: ",
      "Verifing the ID is 'DEVICE LABEL' and the value.\n"
      "is a string that corresponds to the DCD component \ninstantiation usage element. This is: ",
      "Verifing the ID is 'COMPOSITE DEVICE IOR' and the value.\n"
      "is a string that is an Aggregate Device stringified IOR \nThis is: ",
  };
  // The introduction of step 1 is written by the caller before it extracts the value, so it is
  // left out here and its table entry is blank.
  if (step.number > 1)
    results << CLogMsg::INF << "Moving on to test " << stepName(step.number) << ".\n"
            << introductions[step.number] << stepName(step.number) << (composite_ ? "." : ".\n")
            << endl;
  static const char* const receivedLines[] = {
      "",
      "Received DeviceManager IOR parameter.\n",
      "Received profile name parameter.\n",
      "Received the Device Identifier parameter.\n",
      "Received the Device Label parameter.\n",
      "Received Composite Device IOR parameter. OE0478 Step 5 passes.\n",
  };
  static const char* const verifiedLines[] = {"",
                                              "Verified DeviceManager IOR parameter.",
                                              "Verified profile name parameter.",
                                              "Verified the Device Identifier parameter.",
                                              "Verified the Device Label parameter.",
                                              "Verified Composite Device IOR parameter.\n"};
  const bool received = (value & step.received) != 0;
  // A verified bit without the received bit counts for nothing: the step then fails as not
  // received, which keeps the failure to one of two cases.
  const bool verified = received && (value & step.verified) != 0;
  if (received) results << CLogMsg::INF << receivedLines[step.number];
  if (verified) {
    results << CLogMsg::INF << verifiedLines[step.number];
    // Steps 4 and 5 close their messages differently: step 4 has its own wording for each variant,
    // and step 5 adds nothing because its table texts are already complete.
    if (step.number == 4)
      results << (composite_ ? " OE0478 Step 4 passes.\nStep 4 passed \n"
                             : "\nOE0478 Step 4 passed \n");
    else if (step.number < 5)
      results << " OE0478 Step " << step.number << " " << passes << ".\n";
  } else {
    writeStepFailure(step, received, value, results);
    status = received ? step.notVerified : step.notReceived;
  }
  primary(results, stepName(step.number), verified, queried_);
  return verified;
}

// Writes the explanation of a failed step and judges nothing; checkStep sets the status and
// reports the verdict after it returns. The received flag selects between the text for a value
// that arrived but did not verify and the text for one that did not arrive.
void TestDeviceMgrExecuteParameters::writeStepFailure(const Step& step, bool received,
                                                      CORBA::ULong value, CResultsString& results) {
  const char* const name = stepName(step.number);
  const char* const shouldBe = composite_ ? " should result is a 0." : " and should result in a 0.";
  const char* const failedEnd = composite_ ? " failed." : " failed.\n";
  // Step 5 has a message layout of its own and returns before the switch. Let through, its keys 10
  // and 11 would fall into the default branch and be logged with the text of step 4.
  if (step.number == 5) {
    results << CLogMsg::DBG << "The PD_STARTUP_STATUS flag (" << value << ")"
            << ", when masked with "
            << (received ? "PD_COMDEV_IOR_VAL_MASK (" : "PD_COMDEV_IOR_MASK (")
            << (received ? step.verified : step.received) << ")"
            << " result in a 0 (ie, false).\n"
            << " When ANDed together, they should result in non-zero, "
            << (received
                    ? " if the Composite Device IOR parameter was properly supplied and parsed."
                    : " if the Composite Device IOR parameter was properly supplied and received.")
            << endl;
    results << CLogMsg::ERR << "FAILED " << name << ".\n"
            << (received ? "Composite Device IOR parameter was invalid.\n"
                         : "The COMPOSITE DEVICE IOR was not received.\n"
                           " If step 1 failed, this step 5 would likely fail.")
            << name << " failed." << endl;
    return;
  }
  results << CLogMsg::ERR << "FAILED " << name << ".\n";
  // Folds step and outcome into one key: twice the step number, plus 1 if the parameter was
  // received. Step 3 gives 6 when its identifier did not arrive and 7 when it arrived but was not
  // verified; steps 1 to 4 cover the keys 2 to 9, and 8 is left to the default.
  switch (step.number * 2 + (received ? 1 : 0)) {
    case 3:  // step 1, not verified
      results << "DeviceManager IOR parameter was invalid.\n";
      break;
    case 2:  // step 1, not received
      results << "The REQUESTED DeviceManager IOR parameter was the incorrect value.\n"
              << "The value received was " << value
              << (composite_ ? ". Consequently OE0478_Step_1_of_6 FAILED \n"
                             : ". Consequently this FAILED OE0478_Step_1_of_6.\n");
      break;
    case 5:
      results << "Profile name is incorrect.\n"
              << "The Profile value received: " << value << " which is masked with ";
      hex(results, step.verified);
      results << " and should result in a 0.\n" << name << (composite_ ? "failed." : failedEnd);
      results << endl;
      break;
    case 4:
      results << "REQUESTED Profile name was not received.\n"
              << "The Profile name received was: " << value << " & masked with ";
      hex(results, step.received);
      results << " and should result in a 0."
              << " If step 1 failed, this would likely fail." << name
              << (composite_ ? "failed." : failedEnd) << endl;
      break;
    case 7:
      results << "REQUESTED Device Identifier was not correct.\n"
              << "The Device Identifier value received was: " << value << " which is masked with ";
      hex(results, step.verified);
      results << shouldBe << name << failedEnd << endl;
      break;
    case 6:
      results << "The Device Identifier was NOT received.\n" << value << " & masked with ";
      hex(results, step.received);
      results << shouldBe << " If step 1 failed, this step would likely fail." << name << failedEnd
              << endl;
      break;
    case 9:
      results << "The Device Label ID is not correct.\n"
              << value << " which is masked with " << step.verified << shouldBe << name << failedEnd
              << endl;
      break;
    default:  // step 4, not received
      results << "The Device Label ID was not received.\n"
              << value << " & masked with " << step.received << shouldBe << "\n"
              << "If step 1 failed, this step 4 would likely fail." << name << failedEnd << endl;
      if (composite_) results << CLogMsg::ERR << "The Device Label was not received.\n";
      break;
  }
}

// Judges the execparam three times: its arrival for step 6, then one bit each for OE0479 and
// OE0480. The return value speaks for step 6 alone, while status also carries the failures of the
// other two, so the method can return true with a nonzero status. A value of 0x8020 does that:
// OE0479 passes and OE0480 fails.
bool TestDeviceMgrExecuteParameters::checkExecParams(CORBA::ULong value, uint32_t& status,
                                                     CResultsString& results) {
  results << CLogMsg::INF
          << (composite_ ? "Verifing the execute (\xE2\x80\x9C"
                           "execparam\xE2\x80\x9D) properties as specified \n"
                         : "Verifing the execute (\xE2\x80\x9C"
                           "execparam\xE2\x80\x9D) properties as specified in \nthe ")
          << "componentinstantiation element. \n"
          << "This step is testing : OE0479 and OE0480.\n";
  // If the parameter did not arrive, its contents cannot be judged, so all three requirements fail
  // here at once. The early return keeps the loop below from reporting OE0479 and OE0480 a second
  // time.
  if ((value & kExecParamReceived) == 0) {
    results << CLogMsg::ERR << "The execparam test parameter was not received.\n";
    if (composite_)
      results << value << " when masked with " << kExecParamReceived << " should be 0.\n"
              << "If step 1 failed, this step would likely fail."
              << "OE0478_Step_6_of_6.\n";
    else
      results << "Value received was " << value << " when masked with " << kExecParamReceived
              << " should be 0.\n"
              << "If step 1 of OE0479 and OE0480 failed, this step would likely fail."
              << "OE0478_Step_6_of_6 failed.\n";
    for (const char* requirement : {"OE0478_Step_6_of_6", "OE0479", "OE0480"})
      primary(results, requirement, false, queried_);
    status = Codes::kExecParamMissing;
    return false;
  }
  results << CLogMsg::INF << "Received the execparam test parameter.\n"
          << "THEREFORE, satisfies OE0478_Step_6_of_6.\n"
          << (composite_ ? " OE0478 Step 6 passes.\n" : "Received the execparam test parameter.\n");
  primary(results, "OE0478_Step_6_of_6", true, queried_);
  const struct {
    const char* requirement;
    CORBA::ULong bit;
    const char* property;
    uint32_t code;
  } execParams[] = {
      {"OE0479", kExecParamOE0479,
       "The execparam property received was: ", Codes::kExecParamValueMissing},
      {"OE0480", kExecParamOE0480,
       "The execparam property parameter received was: ", Codes::kExecParamValueWrong},
  };
  // Both rows are judged even if the first fails. When both bits are missing, status ends as
  // kExecParamValueWrong, the code of the second row.
  for (const auto& execParam : execParams) {
    results << CLogMsg::INF << "Testing the merits of : " << execParam.requirement << "\n";
    const bool arrived = (value & execParam.bit) != 0;
    results << (arrived ? CLogMsg::INF : CLogMsg::ERR) << execParam.property << value
            << " when AND'd with: \n"
            << execParam.bit
            << (arrived ? " returns true. THEREFORE, this satisfies "
                        : " returned FALSE. THEREFORE, this FAILS to satisfy ")
            << execParam.requirement << ".\n";
    primary(results, execParam.requirement, arrived, queried_);
    if (!arrived) status = execParam.code;
  }
  // OE0479 and OE0480 are judged on their own: step 6 is the execparam's arrival.
  return true;
}

// Judges OE0481 in three parts, stack size, priority and ORB thread priority, with a single
// verdict at the end that needs all three. The parts run on after a failure, so the log shows each
// wrong value. A failure in part 2 or part 3 sets the same code, kPriorityWrong, which also
// replaces kStackSizeWrong from part 1.
void TestDeviceMgrExecuteParameters::checkOptions(const Values& values, uint32_t& status,
                                                  CResultsString& results) {
  bool passed = true;
  results << CLogMsg::INF << "Moving on to test OE0481 Part 1 of 3.\n"
          << "Verifing the "
          << (composite_ ? "" : "Verifing the Component Instantiation element's \n")
          << "Implementation code's stack size and priority elements \n"
          << "for the execute operations option parameters.\n";
  CORBA::ULong stackSize = 0;
  if (!extract(values, kStackSizeId, stackSize)) {
    results << CLogMsg::ERR << "FAILED OE0481 Part 1 of 3 \n"
            << "Failed to RETRIEVE the Stack size " << kStackSizeId << " from the query results,\n"
            << (composite_ ? "the STACKSIZE  value." : "the STACKSIZE value") << "\n";
    if (!composite_)
      results << CLogMsg::ERR << "Check the ported code of the PseudoDevice for correctness.\n";
    passed = false;
    status = Codes::kStackSizeWrong;
  } else if (stackSize != kStackSize) {
    results << CLogMsg::ERR << "FAILED OE0481 Part 1 of 3 \n"
            << "The " << name_ << " stack size is " << stackSize << "\nThe "
            << (composite_ ? "PseudoComposite Device" : "PseudoDevice")
            << " expected stack size was " << kStackSize << "\n";
    passed = false;
    status = Codes::kStackSizeWrong;
  } else {
    results << CLogMsg::INF << "The " << name_ << " stack size is " << stackSize << "\nThe "
            << (composite_ ? "PseudoComposite Device" : "PseudoDevice")
            << " expected stack size was " << kStackSize
            << "Consequently, the Stack size is OK. OE0481 Step 1 PASSES.\n";
  }

  results << CLogMsg::INF << "Moving on to Part 2 of OE0481 part 2 of 3\n"
          << "Retrieving and Verifing the Priority Value " << endl;
  CORBA::ULong priority = 0;
  // Remembered beyond this part because part 3 compares the ORB thread's priority with this one.
  // Without the flag, an absent priority would stand as 0 and an ORB thread running at 0 would be
  // described as matching it.
  const bool priorityRead = extract(values, kPriorityId, priority);
  if (!priorityRead) {
    results << CLogMsg::ERR << "FAILED OE0481 Part 2 of 3 \n"
            << "Failed to extract the " << kPriorityId
            << " from the query results, the PRIORITY value. \n";
    results << CLogMsg::ERR << "Check the ported code of the " << name_ << " for correctness."
            << endl;
  } else if (priority != kPriority) {
    results << CLogMsg::ERR << "FAILED OE0481 Part 2 of 3 \n"
            << "The " << name_ << " priority is " << priority << "\nThe "
            << (composite_ ? "PseudoComposite Device expected priority is "
                           : "PseudoDevice expected priority was ")
            << kPriority << "\n";
    if (composite_) results << "Consequently, the Priority Value has FAILED." << endl;
  } else {
    results << CLogMsg::INF << "The " << name_ << " PR is " << priority << "\nThe "
            << (composite_ ? "PseudoComposite Device expected priority is "
                           : "PseudoDevice expected priority was ")
            << kPriority << "Consequently, the priority is OK. OE0481 Step 2 PASSES." << endl;
  }
  // One place sets the failure for both branches above, the value that could not be read and the
  // one that was read but differs from kPriority.
  if (!priorityRead || priority != kPriority) {
    passed = false;
    status = Codes::kPriorityWrong;
  }

  results << CLogMsg::INF << "Moving on to Part 3 of OE0481 part 3 of 3\n"
          << "Retrieving and Verifing the ORB Thread Priority Value " << endl;
  CORBA::ULong orbPriority = 0;
  // Part 3 is judged against kPriority and not against the priority read in part 2, so two equal
  // but wrong values still fail. Part 2's value serves only to choose the explanation.
  if (!extract(values, kOrbPriorityId, orbPriority)) {
    results << CLogMsg::ERR << "FAILED OE0481 Part 3 of 3 \n"
            << "FAILED to retrieve or extract the ORB's Thread Priority " << kOrbPriorityId
            << " from the query results.\n";
    results << CLogMsg::ERR << "CHECK the ported code of the " << name_ << " for correctness."
            << endl;
    passed = false;
    status = Codes::kPriorityWrong;
  } else if (orbPriority == kPriority) {
    results << CLogMsg::INF << "The " << name_ << " ORB thread that handles \n"
            << "CORBA calls is running at priority: " << orbPriority
            << ".\nThis means a system designed around components \nrunning at various "
               "priorities will work properly. OE0481 Step 3 PASSES."
            << endl;
  } else {
    results << CLogMsg::INF << "The " << name_ << " ORB thread that handles \n"
            << "CORBA calls is running at priority: " << orbPriority << endl;
    results << CLogMsg::ERR << "The " << name_;
    // Picks the explanation for an ORB priority already known to differ from 80. Entry point 50
    // and ORB 50 gives the first text, entry point 80 and ORB 50 the second, entry point 60 and
    // ORB 50 the third. An entry point priority that could not be read also takes the third.
    if (priorityRead && orbPriority == priority)
      results << " entry point was started with \nan incorrect priority, AND the ORB thread "
                 "that \nhandles CORBA calls runs at that same incorrect \npriority. This means "
                 "a system designed around components \nrunning at various priorities will NOT "
                 "work properly.";
    else if (priorityRead && priority == kPriority)
      results << " entry point was started with \nthe CORRECT priority BUT, the ORB thread that "
                 "\nhandles CORBA calls is not at that same priority!\n\nThis means that the "
                 "Device's processing would not \nbe performed at the specified priority.\n\n"
                 "This effectively negates the purpose of \nspecifying a thread priority in the "
                 "first place,\nand a system designed around components running \nat various "
                 "priorities will not work properly.";
    else
      results << " entry point was started with an \nincorrect priority, AND the ORB thread "
                 "that \nhandles CORBA calls runs at a different incorrect \npriority. This "
                 "means a system designed around components \nrunning at various priorities "
                 "will NOT work properly.";
    results << endl;
    passed = false;
    status = Codes::kPriorityWrong;
  }
  primary(results, "OE0481", passed, queried_);
}

// Judges OE0482 from two counters kept by the device: it passes when initialize and configure were
// each counted exactly once. The counters show how often each was called, so 0 for a call that was
// not made and 2 for a repeated one both fail.
void TestDeviceMgrExecuteParameters::checkCounters(const Values& values, uint32_t& status,
                                                   CResultsString& results) {
  results << CLogMsg::INF << "Moving on to test OE0482 Part 1 of 2 \n";
  results << CLogMsg::INF << "Verifing the Device Manager initializes then \n"
          << "configures logical devices that were started \n"
          << "by the Device Manager, AFTER then have successfully \n"
          << "registered with the Device Manager." << endl;
  bool passed = true;
  CORBA::ULong initialized = 0;
  if (!extract(values, kInitializeCounterId, initialized)) {
    results << CLogMsg::ERR << "FAILED OE0482 Part 1 of 2 \n"
            << "Failed to extract " << kInitializeCounterId << " from the query results.\n\n"
            << "CHECK the ported code of the " << name_ << " for correctness." << endl;
  } else if (initialized != 1) {
    results << CLogMsg::ERR << "FAILED OE0482 Part 1 of 2 \n"
            << "The " << name_ << " Initialize counter value is " << initialized << " The " << name_
            << " expected Initialize counter value is " << 1 << endl;
  } else {
    results << CLogMsg::INF << "SUCCESS: The " << name_ << " Initialize counter value, " << 1
            << ", \nMATCHES the " << name_ << " Counter value. \n"
            << "The expected Initialize counter value is : " << 1 << ".\n OE0482 Step 1 PASSES."
            << endl;
  }
  // An absent counter is still at its starting 0 and so fails this same test, which spares the
  // extraction branch from setting the failure itself. Starting the variable at 1 would let a
  // missing answer pass.
  if (initialized != 1) {
    passed = false;
    status = Codes::kInitializeCounterWrong;
  }

  results << CLogMsg::INF << "Moving on to test OE0482 Part 2 of 2 \n";
  CORBA::ULong configured = 0;
  if (!extract(values, kConfigureCounterId, configured)) {
    results << CLogMsg::ERR << "FAILED OE0482 Part 2 of 2 \n"
            << "Failed to extract " << kConfigureCounterId << " from the query results.\n\n"
            << "Check the ported code of the " << name_ << " for correctness.\n"
            << endl;
  } else if (configured != 1) {
    results << CLogMsg::ERR << "FAILED OE0482 Part 2 of 2 \n"
            << "The " << name_ << " configure counter value is " << configured
            << "\nThe expected value is " << 1 << endl;
  } else {
    results << CLogMsg::INF << "SUCCESS: The " << name_ << " configure counter value is " << 1
            << "\nThe expected value is " << 1 << ".\n OE0482 Step 2 PASSES." << endl;
  }
  // Follows the same rule as the initialize counter. When both counters are wrong, the verdict is
  // one failure of OE0482 and the code returned is this one.
  if (configured != 1) {
    passed = false;
    status = Codes::kConfigureCounterWrong;
  }
  primary(results, "OE0482", passed, queried_);
}

// Judges OE0483 by a single character that the device should hold after being configured. The
// success branch reports and returns; a value that is missing, of another type or different from
// 'A' falls through to the shared failure at the end.
void TestDeviceMgrExecuteParameters::checkCharacter(const Values& values, uint32_t& status,
                                                    CResultsString& results) {
  results << CLogMsg::INF << "Moving on to test OE0483"
          << "\nVerifing the Device Manager can configure a DCD's\n"
          << "component Instantiation element provided the \n"
          << "component Instantiation element has 'configure'\n"
          << "READWRITE or WRITEONLY properties with values.\n";
  const auto found = values.find(kCharId);
  CORBA::Char character = 0;
  // The to_char wrapper is required because CORBA maps char, octet and boolean to C++ types that
  // need not be distinct, so a plain extraction operator could not tell which of them is meant.
  // The test for a missing id comes first, before the iterator is used.
  if (found == values.end() || !(found->second >>= CORBA::Any::to_char(character))) {
    results << CLogMsg::ERR << "Failed to extract " << kCharId << " from the query results.\n\n"
            << "Check the ported code of the " << name_ << " for correctness." << endl;
  } else if (character == 'A') {
    results << CLogMsg::INF << "SUCCESS: The " << name_ << " received configure character is :'"
            << CResultsString::CHAR_BASE << static_cast<int>(character)
            << CResultsString::DECIMAL_BASE << "'\nThe " << name_
            << " expected configure character is 'A'" << endl;
    primary(results, "OE0483", true, queried_);
    return;
  } else {
    results << CLogMsg::ERR << "The " << name_ << " received configure character is :'"
            << CResultsString::CHAR_BASE << static_cast<int>(character)
            << CResultsString::DECIMAL_BASE << "'\nThe " << name_
            << " expected configure character is 'A'" << endl;
  }
  // Reached on failure alone. As this is the last check, its code replaces those of all earlier
  // checks and becomes the result of the test.
  primary(results, "OE0483", false, queried_);
  status = Codes::kConfigureCharWrong;
}
