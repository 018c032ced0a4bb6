/*
 * Runs two refusal scenarios against a device, with the Operation value choosing the call made,
 * the log wording and the requirement reported. Each scenario finds the device, changes its
 * adminState, builds property sequences and sends them through call(), whose status is then judged
 * together with a CommunicationWatch. Capacity granted along the way collects in granted_, and the
 * InvalidCapacity verdicts collect in two members until they are reported once at the end. Once
 * the adminState has been changed, every exit goes through restoreAndReturn, so a new return path
 * must do the same.
 */
#include "Device/DeviceCapacityTest.h"

#include <vector>

#include "Core.h"
#include "wrappers/DeviceStatusTable.h"
#include "wrappers/PropertySetStatusTable.h"
#include "PiloCommon.h"
#include "XMLUtils/SimpleElement.h"
#include "XMLUtils/XMLUtilsInterface.h"
#include "wrappers/RefusedProperties.h"

namespace {

using Codes = DeviceStatusTable;

const char* name(bool allocate) { return allocate ? "allocateCapacity" : "deallocateCapacity"; }

const char* const kRestoreLine = "Restore the adminState to it's original state.\n";

// The old length is saved before the sequence grows, because it is the index of the first new
// slot. With 2 entries in to and 1 in from, the length becomes 3 and from[0] lands in to[2]; the
// existing entries keep their places.
void appendAll(CF::Properties& to, const CF::Properties& from) {
  const CORBA::ULong start = to.length();
  to.length(start + from.length());
  for (CORBA::ULong i = 0; i < from.length(); ++i) to[start + i] = from[i];
}

}  // namespace

// Single path to the device for both operations, so a grant cannot slip past granted_. A
// deallocation returns early with allocated still false and leaves granted_ alone.
uint32_t DeviceCapacityTest::call(Operation operation, const CF::Properties& capacities,
                                  bool& allocated, CF::Properties& invalid, std::string& message,
                                  CResultsString& results) {
  allocated = false;
  if (operation == Operation::Deallocate)
    return device.deallocateCapacity(capacities, invalid, message, results);
  CORBA::Boolean granted = false;
  const uint32_t status = device.allocateCapacity(capacities, granted, invalid, message, results);
  // The call can succeed and still answer false, which reserves nothing; only status 0 together
  // with true leaves something to give back.
  allocated = status == 0 && granted;
  if (allocated) appendAll(granted_, capacities);
  return status;
}

uint32_t DeviceCapacityTest::invalidCapacityTest(Operation operation,
                                                 const std::string& deviceManagerId,
                                                 const std::string& deviceId,
                                                 CResultsString& results) {
  const bool allocate = operation == Operation::Allocate;
  if (allocate) results << CLogMsg::INF << "Finding Test Objects.\n";
  if (const uint32_t status = findEnabledDeviceOrAbort(deviceManagerId, deviceId, results))
    return status;
  results << CLogMsg::INF << "Set the device to the UNLOCKED state.\n";
  PutBack putBack;
  // Nothing has been granted yet, so a failed state change returns directly instead of through
  // restoreAndReturn.
  if (const uint32_t status =
          changeAdminState(CF::Device::UNLOCKED, putBack, kRestoreLine, results))
    return status;

  if (allocate)
    results << CLogMsg::INF << "Create a property sequence with an id/value pair of "
            << kInvalidPropertyId << " as the id and zero as the value.\n";
  else
    results << CLogMsg::INF << "Call deallocateCapacity with an invalid capacity id.\n";
  CF::Properties unknown;
  unknown.length(1);
  unknown[0].id = kInvalidPropertyId;
  // The cast fixes the type stored in the Any as an unsigned long; a bare 0 would be a signed int.
  unknown[0].value <<= CORBA::ULong(0);
  // Holds the first nonzero result of the capacity checks. A failure here does not stop the
  // wrong-type checks below, which still add their verdicts.
  uint32_t checks = checkInvalidCapacity(operation, unknown, results);

  // Trouble with the PRF is kept apart from checks so that it cannot hide a device failure: a
  // parse error is returned only when checks is 0.
  uint32_t prfStatus = 0;
  std::string prfPath;
  const uint32_t found = getPRFPathName(prfPath, results);
  // A device without a property file is not a failure: prfStatus stays 0 and the unknown id alone
  // decides the result.
  if (found == Codes::kNoPropertyFile) {
    results << CLogMsg::WRN << "No Properties Descriptor file defined for the device.\n"
            << "Unable to validate the InvalidCapacity exception is thrown for an invalid type.\n";
  } else if (found != 0) {
    prfStatus = found;
  } else {
    results << CLogMsg::INF << "Find the valid capacities in " << prfPath << ".\n";
    XMLUtilsInterface xml;
    std::vector<SimpleElement> allocations;
    if (const uint32_t read = xml.getAllocateSimpleElements(prfPath, allocations, results)) {
      LogErrorMessage(read, results);
      results << CLogMsg::ERR << "An error occurred parsing " << prfPath << ".\n";
      prfStatus = Codes::kXmlUtilityFailed;
    } else if (allocations.empty()) {
      if (allocate) results << CLogMsg::WRN << "No capacities defined in " << prfPath << ".\n";
      results << CLogMsg::WRN << "Unable to test if " << name(allocate)
              << " throws an exception if the capacity is an invalid type.\n";
    } else {
      results << CLogMsg::INF
              << "Test the InvalidCapacity exception for each valid capacity id defined in "
              << prfPath << " and an invalid type.\n";
      // One call per property, so that a refusal can be tied to a single id.
      for (const SimpleElement& element : allocations) {
        results << CLogMsg::INF << "Create a property sequence with the valid id of " << element.id
                << " and an invalid type.\n";
        CF::Properties wrongType;
        element.appendWrongTypeToPropertySeq(wrongType, results);
        if (!allocate)
          results << CLogMsg::INF << "Call deallocateCapacity for the valid capacity " << element.id
                  << " and an invalid type.\n";
        const uint32_t check = checkInvalidCapacity(operation, wrongType, results);
        // Keeps the earliest failure: results of 0, A and B in turn leave A.
        if (checks == 0) checks = check;
      }
    }
  }
  // Each capacity is one check; the requirement gets one verdict for them all.
  invalidCapacity_.report(results, allocate ? "OE0409" : "OE0415");
  // message_ is only fed for an allocation, so a deallocation has no verdict to report here.
  if (allocate) message_.report(results, "OE0409-C098");
  return restoreAndReturn(checks != 0 ? checks : prfStatus, putBack, results);
}

// Judges one call in stages: was InvalidCapacity raised, does its list match what was sent, and,
// for an allocation, did a message come with it. Verdicts are only added to the members here;
// invalidCapacityTest reports them after the last capacity.
uint32_t DeviceCapacityTest::checkInvalidCapacity(Operation operation,
                                                  const CF::Properties& capacities,
                                                  CResultsString& results) {
  const bool allocate = operation == Operation::Allocate;
  results << CLogMsg::INF << "Call " << name(allocate)
          << " with the created properties sequence.\n";
  bool allocated = false;
  CF::Properties invalid;
  std::string message;
  // Constructed before the call because the verdicts below rest on what it observed during that
  // call.
  const CommunicationWatch watch;
  const uint32_t status = call(operation, capacities, allocated, invalid, message, results);
  if (!allocate) results << CLogMsg::INF << "Verify the InvalidCapacity exception was raised.\n";
  const CallJudgement::Verdict verdict =
      CallJudgement::refusalVerdict(Codes::kInvalidCapacity, status, watch, results);
  if (verdict != CallJudgement::Verdict::Passed) {
    invalidCapacity_.judged(verdict);
    // No verdict means the device did not answer, so the raw status goes back without an error
    // line about a missing exception.
    if (verdict == CallJudgement::Verdict::None) {
      // The message comes with the exception: a call left unanswered shows neither.
      if (allocate) message_.unanswered();
      return status;
    }
    const uint32_t received =
        PiloCommon::instance()->checkExpectedStatus(Codes::kInvalidCapacity, status, results);
    LogErrorMessage(received, results);
    results << CLogMsg::ERR << "The call to " << name(allocate)
            << "() failed to raise the InvalidCapacity exception.\n";
    return received;
  }
  // Every capacity sent is refused: the exception names them all, as sent, and nothing else.
  const bool named =
      RefusedProperties::namedAsSent(invalid, capacities, "InvalidCapacity", results);
  invalidCapacity_.add(CallJudgement::verdictOf(named).restsOn(watch));
  // Raising the right exception is not enough: a list that does not match gives a failed verdict
  // and its own code.
  const uint32_t listStatus = named ? 0 : PropertySetStatusTable::kInvalidPropertiesWrong;
  if (!allocate) return listStatus;
  results << CLogMsg::INF << "Verify there is data in the msg returned from the call.\n";
  const bool hasMessage = !message.empty();
  if (hasMessage)
    results << CLogMsg::DBG << "msg received: " << message << "\n";
  else
    results << CLogMsg::WRN
            << "The allocateCapacity call threw the correct exception, but the "
               "call failed to return a message with the exception.\n";
  // An empty message fails only this verdict; the one already added to invalidCapacity_ stands.
  message_.add(CallJudgement::verdictOf(hasMessage).restsOn(watch));
  // A wrong list outranks a missing message in the returned code, though both verdicts have been
  // recorded by now.
  if (listStatus != 0) return listStatus;
  return hasMessage ? 0 : Codes::kInvalidCapacityWithoutMessage;
}

// Needs just one well-formed capacity, since the refusal should come from the LOCKED state and not
// from the property sent. Having none to send ends the test with warnings and status 0.
uint32_t DeviceCapacityTest::invalidStateTest(Operation operation,
                                              const std::string& deviceManagerId,
                                              const std::string& deviceId,
                                              CResultsString& results) {
  const bool allocate = operation == Operation::Allocate;
  if (const uint32_t status = findDeviceOrAbort(deviceManagerId, deviceId, results)) return status;
  results << CLogMsg::INF << "Set the device to the LOCKED state.\n";
  PutBack putBack;
  // The device is locked before the PRF is read, which is why even the early exits below have to
  // restore it.
  if (const uint32_t status = changeAdminState(CF::Device::LOCKED, putBack, kRestoreLine, results))
    return status;

  std::string prfPath;
  const uint32_t found = getPRFPathName(prfPath, results);
  if (found == Codes::kNoPropertyFile) {
    results << CLogMsg::WRN << "No Properties Descriptor file defined for the device.\n"
            << "Unable to validate the InvalidState exception is thrown for an invalid type.\n";
    return restoreAndReturn(0, putBack, results);
  }
  if (found != 0) return restoreAndReturn(found, putBack, results);
  results << CLogMsg::INF << "Find a allocation properties from the Properties Descriptor file ("
          << prfPath << ").\n";
  XMLUtilsInterface xml;
  std::vector<SimpleElement> allocations;
  if (const uint32_t read = xml.getAllocateSimpleElements(prfPath, allocations, results)) {
    LogErrorMessage(read, results);
    results << CLogMsg::ERR << "An error occurred parsing " << prfPath << ".\n";
    return restoreAndReturn(Codes::kXmlUtilityFailed, putBack, results);
  }
  if (allocations.empty()) {
    results << CLogMsg::WRN
            << "Unable to find a valid allocation property in the Properties Descriptor file.\n"
            << "Unable to test if " << name(allocate)
            << " throws an exception if the Device's adminState is LOCKED.\n";
    return restoreAndReturn(0, putBack, results);
  }
  // Stays 0 if no property's value can be built, as no call is made then.
  uint32_t status = 0;
  for (const SimpleElement& element : allocations) {
    results << CLogMsg::INF << "Create a property sequence with a valid allocation id from the\n"
            << "allocatable properties found in the Property Descriptor file.\n";
    CF::Properties valid;
    // A property whose value cannot be built is left out: the device would be judged on an
    // entry the test could not fill.
    if (element.appendToPropertySeq(valid, results) != 0) {
      results << CLogMsg::WRN << "No value of " << element.id
              << " could be built; it is left out.\n";
      continue;
    }
    status = checkInvalidState(operation, valid, results);
    // The first property that can be built is the only one sent: if the first of three is left
    // out, the second is tried and the third is not.
    break;
  }
  return restoreAndReturn(status, putBack, results);
}

// Only the exception itself is judged; invalid and message are passed because call() requires them
// and are not examined.
uint32_t DeviceCapacityTest::checkInvalidState(Operation operation,
                                               const CF::Properties& capacities,
                                               CResultsString& results) {
  const bool allocate = operation == Operation::Allocate;
  results << CLogMsg::INF << "Call " << name(allocate)
          << "() using the created property sequence.\n";
  bool allocated = false;
  CF::Properties invalid;
  std::string message;
  const CommunicationWatch watch;
  const uint32_t status = call(operation, capacities, allocated, invalid, message, results);
  results << CLogMsg::INF << "Verify the InvalidState exception was raised.\n";
  const Refusal refusal =
      judgeRefusal(Codes::kInvalidState, status, watch, allocate ? "OE0410" : "OE0417", results);
  // Error lines are for a device that answered with something else; refusal.status is returned in
  // either case.
  if (refusal.answeredOtherwise()) {
    LogErrorMessage(refusal.status, results);
    results << CLogMsg::ERR << "The call to " << name(allocate)
            << "() failed to raise the InvalidState exception.\n";
  }
  return refusal.status;
}

// Giving back is tried before the adminState is restored, because an UNLOCKED device may be about
// to return to LOCKED. If the device is LOCKED now and answers InvalidState, granted_ is kept and
// the attempt is repeated after putBack.now().
uint32_t DeviceCapacityTest::restoreAndReturn(uint32_t status, PutBack& putBack,
                                              CResultsString& results) {
  // A LOCKED device takes no capacity back: what it granted goes back once it is unlocked.
  const bool givenBack = granted_.length() == 0 || giveBack(results) != Codes::kInvalidState;
  const uint32_t restored = putBack.now();
  if (!givenBack) giveBack(results);
  // The test's own failure takes precedence; a failed restore shows only when status is 0.
  return status != 0 ? status : restored;
}

// Sends everything in granted_ in one deallocateCapacity call. The caller compares the returned
// status with InvalidState to decide whether a second attempt is due.
uint32_t DeviceCapacityTest::giveBack(CResultsString& results) {
  results << CLogMsg::INF << "Give back the capacity the Device granted.\n";
  CF::Properties invalid;
  std::string message;
  const uint32_t status = device.deallocateCapacity(granted_, invalid, message, results);
  // Any other outcome empties the list, even a failure, so the same capacity is not sent again;
  // InvalidState keeps it for the retry.
  if (status != Codes::kInvalidState) granted_.length(0);
  return status;
}
