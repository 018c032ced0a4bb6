#pragma once
// The frame of the two listings of an application's components: the application's name as the
// only parameter, the component list, the listing, and the pseudo requirement PASSED once the
// listing is complete.
#include <vector>

#include "wf/ComponentRunTest/ComponentRunTestBase.h"
#include "wf/Utils/ComponentInfo.h"

class ApplicationDump : public ComponentRunTestBase {
 public:
  uint32_t RunTest(char* params, CResultsString& results) final;

 protected:
  virtual const char* requirement() const = 0;
  virtual void printListing(std::vector<ComponentInfo>& components, CResultsString& results) = 0;
};
