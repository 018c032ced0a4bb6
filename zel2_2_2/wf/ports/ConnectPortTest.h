#pragma once
// The frame of the connect-port tests: the reading of their seven parameters, the ports prepared
// (with the station's file system mounted, so the application's profiles can be read), the test's
// own connect steps, and the requirement reported UNTESTED when no check judged it.
#include <cstdint>
#include <string>

#include "CBaseTest.h"
#include "wf/ports/ConnectPortBase.h"

class CResultsString;

class ConnectPortTest : public CBaseTest {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override;

 protected:
  // requirementId: the one the test pairs; date as its banner gives it.
  ConnectPortTest(const char* requirementId, const char* date);

  // Keeps the test's own required seventh field.
  virtual void setSeventhParameter(std::string value) = 0;
  // The test's steps on the prepared ports.
  virtual uint32_t connectSteps(CResultsString& results) = 0;

  const char* const requirement;
  ConnectPortBase portBase;

 private:
  // The application name, the five optional port fields (blank ones counted in portBase) and the
  // seventh, stopping at the first failure: 0x10009 for a missing field, 0x80000402 for a required
  // one left blank. Fields after the seventh are ignored.
  uint32_t readParameters(char* params, CResultsString& results);
  // mode 0 required, 1 optional.
  uint32_t readParameter(char* params, std::string& value, int mode, bool& blank,
                         CResultsString& results);
  uint32_t prepareAndConnect(CResultsString& results);

  const char* const bannerDate;
};
