/*
 * Runs one test by name and turns whatever happens into a status code, a result flag and log
 * lines. runTest stores the test name, opens a verdict run, creates the test through the factory,
 * executes it, sweeps up the requirements left without a verdict and deletes the test.
 * endTestWithoutVerdict writes the same kind of log for a test that is not executed. The stored
 * test name is shared under a mutex, and the sweep needs the verdict run to be still open, because
 * closing it empties the record.
 */
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <set>

#include "Core.h"
#include "RunVerdicts.h"
#include "TestWithoutVerdict.h"

const char* const kNoVerdictLine = "Requirements with no verdict: ";

namespace {
std::mutex g_testNameMutex;
std::string g_currentTestName;

// Every requirement the test left without a verdict ends UNTESTED, and one warning names them all
// with the reasons the test gave, so that a reader of the log never has to guess why. A requirement
// that got a PASSED or FAILED in the run has its verdict, however the map counted it.
void sweepUntested(const std::string& testName, CResultsString& results) {
  const int count = testReqGetNumReqNames(testName);
  std::string unjudged;
  std::set<std::string> swept;
  for (int i = 0; i < count; ++i) {
    std::string requirement;
    int usage = 0;
    testReqGetUsageByIndex(testName, i, requirement, usage);
    // A requirement can be listed under several indexes of one test; only its first entry is
    // handled, so it is reported once.
    if (!swept.insert(requirement).second) continue;
    // The map's count alone is not enough: a verdict for a list such as "OE0431, OE0432" is split
    // into single names by RunVerdicts, so both sources have to show nothing.
    if (usage == 0 && !RunVerdicts::judged(requirement)) {
      CoreSendMsg(CoreCreateReqMsg(CLogMsg::PRIMARY_REQUIREMENT, requirement, CLogMsg::UNTESTED));
      const std::string reason = RunVerdicts::untestedReason(requirement);
      // Two requirements, the first with a reason, give "OE0431 (no signal); OE0432".
      unjudged += (unjudged.empty() ? "" : "; ") + requirement;
      if (!reason.empty()) unjudged += " (" + reason + ")";
    } else if (usage > 1) {
      results << CLogMsg::DBG << requirement << " usage: " << usage << "\n";
    }
  }
  if (!unjudged.empty()) results << CLogMsg::WRN << kNoVerdictLine << unjudged << "\n";
}
}  // namespace

bool RegisterTest(const std::string& testName, TestCreator creator) {
  return CTestFactory::instance()->registerTest(testName, creator);
}

void setLibraryName(const std::string& libraryName) {
  CTestFactory::instance()->setLibraryName(libraryName);
}

void setTestName(const std::string& testName) {
  std::lock_guard<std::mutex> lock(g_testNameMutex);
  g_currentTestName = testName;
}

// Returns a copy made under the lock, so the caller's text does not change when another thread
// sets the next name.
std::string currentTestName() {
  std::lock_guard<std::mutex> lock(g_testNameMutex);
  return g_currentTestName;
}

bool factoryTestNameCheck(const std::string& testKey) {
  return CTestFactory::instance()->testNameCheck(testKey);
}

void clearAllTests() { CTestFactory::instance()->clear(); }

void endTestWithoutVerdict(const char* testName, const char* params, const std::string& reason,
                           CResultsString& results, uint32_t& status) {
  try {
    status = kCoreMissingParameter;
    results = "";
    results.SetStatusCode(status);
    const std::string name = testName ? testName : "";
    setTestName(name);
    results << CLogMsg::INF << name << " (" << (params ? params : "") << ")\n";
    results << CLogMsg::ERR << reason << "\n";
    {
      // noteUntested stores reasons only while a run is open. The sweep that reads them has to
      // stay inside this block too, since leaving it empties the record.
      const RunVerdicts::Scope run;
      for (int i = 0, count = testReqGetNumReqNames(name); i < count; ++i) {
        std::string requirement;
        int usage = 0;
        testReqGetUsageByIndex(name, i, requirement, usage);
        RunVerdicts::noteUntested(requirement, "the test was not run");
      }
      sweepUntested(name, results);
    }
    results << CLogMsg::INF << "Test Failed with status: " << CResultsString::HEX_BASE << status
            << "\n";
    // The hexadecimal base was meant for the status alone; numbers written after this are decimal
    // again.
    results.SetIntegerBase(CResultsString::DECIMAL_BASE);
  } catch (...) {
    // Only a log callback that throws gets here; like runTest, this never lets an exception out.
  }
}

const char* CoreVersion() { return "Core Version 2.3.1"; }

const char* TaoVersion() { return omniORB::versionString(); }

// Failures are reported through status and results, not by exception. The inner handlers separate
// a throw while the test runs from one while it is deleted, each with its own code, and the outer
// ones take what is left.
bool runTest(const char* testName, const char* libraryName, const char* params,
             CResultsString& results, uint32_t& status) {
  bool result = false;
  auto fail = [&](uint32_t code) {
    status = code;
    results.SetStatusCode(code);
  };
  try {
    status = 0;
    results = "";
    results.SetStatusCode(0);

    if (!testName) {
      fail(kCoreNullTestName);
      results << CLogMsg::ERR << "No test name provided to runTest\n";
    } else {
      results << CLogMsg::INF << testName << " (" << (params ? params : "") << ")\n";
      const std::size_t length = params ? std::strlen(params) : 0;
      // The nothrow form yields null when memory is short, which the next check turns into a
      // status. The extra char holds the terminating zero.
      std::unique_ptr<char[]> copy(new (std::nothrow) char[length + 1]);
      if (!copy) {
        fail(kCoreOutOfMemory);
        results << CLogMsg::ERR << "Error allocating memory for local copy of parameters\n";
      } else {
        // The test works on its own writable copy, so the caller's const text stays untouched.
        // Null params arrive as an empty string, where length is 0 and only the terminator is
        // copied.
        std::memcpy(copy.get(), params ? params : "", length + 1);
        CBaseTest* test = nullptr;
        // Opened before the test is created and closed after it is deleted, so verdicts given in
        // its constructor or destructor belong to the run too.
        const RunVerdicts::Scope run;
        try {
          setTestName(testName);
          // The factory key is the library name, " - " and the test name; a null library name
          // leaves the first part empty.
          const std::string key = std::string(libraryName ? libraryName : "") + " - " + testName;
          test = CTestFactory::instance()->createTest(key);
          try {
            status = test->RunTest(copy.get(), results);
            if (status == 0) result = true;
            sweepUntested(testName, results);
          } catch (...) {
            fail(kCoreTestThrew);
            results << CLogMsg::ERR
                    << "An exception that occured during test execution was not caught\n";
          }
          CBaseTest* doomed = test;
          // Cleared before the delete, so that the outer handler, which deletes a test that is
          // still set, cannot delete the same object twice.
          test = nullptr;
          try {
            delete doomed;
          } catch (...) {
            fail(kCoreTestDeleteThrew);
            results << CLogMsg::ERR << "An exception that occured during test delete\n";
          }
        } catch (...) {
          // Reached also when a handler above throws; the test object is not left behind.
          if (test) {
            try {
              delete test;
            } catch (...) {
            }
          }
          fail(kCoreUnknownTest);
          result = false;
          results << CLogMsg::ERR << "Can not find test \"" << testName
                  << "\" in the test factory\n";
        }
      }
    }

    results << CLogMsg::INF;
    if (status == 0) {
      results << "Test Successful\n";
    } else {
      results << "Test Failed with status: " << CResultsString::HEX_BASE << status << "\n";
      results.SetIntegerBase(CResultsString::DECIMAL_BASE);
    }
  } catch (...) {
    // Only a log callback that throws gets here; runTest still never lets an exception out.
    if (status == 0) fail(kCoreTestThrew);
  }
  return result;
}
