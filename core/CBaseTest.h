#pragma once
// The base of every test. The getters read the test's parameter text, e.g. "(3, true,
// /data/f.txt)", field by field: the first getter call of a run passes the text, later calls pass
// null; the text is split in place.
#include <cstdint>
#include <string>

class CResultsString;

class CBaseTest {
 public:
  CBaseTest();
  CBaseTest(const CBaseTest& other);
  CBaseTest& operator=(const CBaseTest& other);
  // May throw: runTest reports a throwing destructor as kCoreTestDeleteThrew instead of ending the
  // process.
  virtual ~CBaseTest() noexcept(false);

  // 0 on success, otherwise a status code known to CStatus.
  virtual uint32_t RunTest(char* params, CResultsString& results) = 0;

 protected:
  // Each returns 0, or kCoreMissingParameter when no field is left.
  uint32_t getIntegerParameter(uint32_t* value, char* params);
  uint32_t getIntegerParameter(unsigned long* value, char* params);
  uint32_t getStringParameter(char** value, char* params);
  uint32_t getStringParameter(std::string& value, char* params);
  uint32_t getBoolParameter(bool& value, char* params);
  // True when no field follows, or the next holds only blanks and ")"; tests answer false with
  // kCoreTooManyParameters.
  bool checkParameterEnd(char* params);

 private:
  char* nextField(char* params);

  // Kept per test object rather than in strtok's hidden state, so servants on other threads that
  // parse text of their own cannot move it.
  char* m_parsePosition = nullptr;
};

typedef CBaseTest* (*TestCreator)();
