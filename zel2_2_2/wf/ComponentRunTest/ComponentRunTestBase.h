#pragma once
// The parameters every component runTest test and application dump reads, in the texts they
// share: the application's name first, the component selection, and no field after the last. And
// the station's file system, mounted for the run: a waveform the station installed and created
// names profiles that lie there.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "CBaseTest.h"
#include "CResultsString.h"
#include "wf/Utils/StationProfileMount.h"
#include "wf/Utils/ComponentInfo.h"

class ComponentRunTestBase : public CBaseTest {
 public:
  // Registers the component-runTest status family.
  ComponentRunTestBase();

 protected:
  // The first field; "Failed to get Application Name." at ERR when there is none.
  uint32_t readApplicationName(char* params, std::string& name, CResultsString& results);
  // The next field; "Failed to get Id selection list." at ERR when there is none.
  uint32_t readSelection(std::string& selection, CResultsString& results);
  // kUnexpectedParameters, with the text at ERR, when a field follows.
  uint32_t checkNoMoreParameters(const char* text, CResultsString& results);

  // While status is 0: the station's files mounted and the named application's components found;
  // then, whatever the status, narrowed to the selection. The status afterwards.
  uint32_t findSelectedComponents(uint32_t status, const std::string& applicationName,
                                  const std::string& selection,
                                  std::vector<ComponentInfo>& components, CResultsString& results);
  // The loop's status, or status unchanged when the loop ended in an exception, which is reported.
  static uint32_t guarded(uint32_t status, const std::function<uint32_t()>& loop,
                          CResultsString& results);

  // Mounts the station's file system in the domain's FileManager; 0 or the first failure.
  uint32_t mountStationFiles(CResultsString& results);
  // Undoes mountStationFiles when it mounted: 0, or the unmount's code, written at ERR.
  uint32_t unmountStationFiles(CResultsString& results);

 private:
  StationProfileMount stationFiles_;
};
