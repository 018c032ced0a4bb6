/*
 * Keeps one process-wide table from status codes to readable texts. The constructor fills in the
 * built-in rows, add() lets other code contribute its own codes, and getText() turns a code back
 * into its text. Codes arrive unsigned but are keyed as signed 32-bit values, so storing and
 * looking up must apply the same cast. A mutex guards the table once it is built, and lookups hand
 * out copies rather than references into it.
 */
#include "CStatus.h"

#include <cstdio>

#include "CoreStatusCodes.h"

CStatus* CStatus::m_pInstance = nullptr;

CStatus* CStatus::instance() {
  // Families are added lazily from any thread; the table is made exactly once.
  static CStatus* const table = m_pInstance = new CStatus();
  return table;
}

CStatus::CStatus() {
  static const struct {
    uint32_t code;
    const char* text;
  } rows[] = {
      {kCoreSuccess, "SUCCESS"},
      {kCoreUnknownError, "UNKNOWN ERROR"},
      {kCoreStartMiscErrors, "Start Misc Errors"},
      {kCoreOrbInitFailed, "An exception was thrown by TAO's ORB_init."},
      {kCoreRootPoaFailed, "An exception was thrown while setting up TAO's Root POA."},
      {kCoreNamingServiceFailed, "An exception was thrown while resolving the Naming Service."},
      {kCoreNilNamingContext, "The Naming Service object could not be resolved."},
      {kCoreOrbAlreadyInitialized,
       "The ORB has already been initialize and will not be reinitialized."},
      {kCoreCorbaException, "Caught CORBA exception."},
      {kCoreSystemException, "Caught CORBA system exception."},
      {kCoreUserException, "Caught CORBA user exception."},
      {kCoreMissingParameter, "An expected test parameter was missing from the test tree."},
      {kCoreNullTestName, "Attempted to run a test with a NULL test name in the test tree."},
      {kCoreTooManyParameters,
       "More parameters than expected where passed to the test.  Verify the parameters are correct "
       "for the test."},
      {kCoreOutOfMemory, "Memory allocation failed. Free some system memory."},
      {kCoreUnknownTest,
       "The test name used in the test tree was not registered with the factory.  Verify test "
       "names are correct."},
      {kCoreTestThrew, "An exception that occured during test execution was not caught."},
      {kCoreStdException, "Caught an exception that contained an exception description."},
      {kCoreUnknownException, "Caught an exception of an unknown type."},
      {kCoreNoExceptionThrown, "Did not throw an exception when expecting one."},
      {kCoreWrongException, "Caught the wrong exception."},
      {kCoreNotAnException, "Status received is not an exception."},
      {kCoreTestDeleteThrew, "An exception occurred while deleting the test."},
      {kCoreKindsNotMatched, "The kinds of the two values are not matched."},
      {kCoreAnyExtractionFailed, "Unable to extract data from CORBA::Any."},
      {kCoreValuesNotEqual, "The two values are not equal."},
      {kCoreInvalidKind, "Found a invalid kind, unable to compare."},
      {kCoreProfileFileMissing, "The filename identified in the profile attribute does not exist."},
  };
  // No lock is needed here: instance() runs the constructor while initialising a function-local
  // static, and other callers of instance() wait for that to finish. If two rows shared a code,
  // emplace would keep the first without reporting it.
  for (const auto& row : rows) m_texts.emplace(static_cast<int32_t>(row.code), row.text);
}

void CStatus::add(uint32_t code, const char* text) {
  bool added;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    // A code that is already present keeps its first text. Null becomes an empty string, because a
    // std::string must not be built from a null pointer.
    added = m_texts.emplace(static_cast<int32_t>(code), text ? text : "").second;
  }
  // Reported after the lock is released, so console output does not hold up lookups.
  if (!added) {
    std::printf("Invalid number 0x%08x\n", code);
    std::fflush(stdout);
  }
}

std::string CStatus::getText(uint32_t code) {
  const int32_t key = static_cast<int32_t>(code);
  std::lock_guard<std::mutex> lock(m_mutex);
  const auto found = m_texts.find(key);
  if (found != m_texts.end()) return found->second;
  // The number is written signed: an unknown 0xFFFFFFFF ends this text with -1, while add() prints
  // the same code as 0xffffffff.
  return "Invalid Error Number: " + std::to_string(key);
}
