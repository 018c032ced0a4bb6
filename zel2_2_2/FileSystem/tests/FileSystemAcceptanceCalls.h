#pragma once
// What the FileSystem group's acceptance tables share: the file system they test and the calls of
// a run of their tests.
#include <cctype>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "AcceptanceTable.h"
#include "common/FaultTable.h"

namespace filesystemacceptance {

// The simulated radio's file system mounted at /data in the domain's FileManager.
inline const char* const kOnData = "(Empty Param, /data)";
// A device manager whose fileSys is a plain FileSystem, and one whose fileSys is a FileManager
// with its file system mounted at /files.
inline const char* const kOnPlainFileSys =
    "(DCE:7c3e1a52-1d0b-4f6e-8a21-5b9d0c4e2000, Empty Param)";
inline const char* const kOnManagersFileManager =
    "(DCE:7c3e1a52-1d0b-4f6e-8a21-5b9d0c4e1000, /files)";

// A row's name: the test's operation ("FileSystem copy FileException": "Copy") and what the row
// shows.
inline std::string rowName(const std::string& test, const std::string& what) {
  std::string operation = test.substr(std::string("FileSystem ").size());
  operation = operation.substr(0, operation.find(' '));
  operation[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(operation[0])));
  return operation + what;
}

// Every test of the pairs in order, on /data; a test named in `others` with its own parameters.
inline std::vector<TestCall> callsOf(const acceptance::RequirementPairs& pairs,
                                     const std::map<std::string, std::string>& others = {}) {
  std::vector<TestCall> calls;
  for (const auto& [test, requirements] : pairs) {
    const auto other = others.find(test);
    calls.push_back({test, other != others.end() ? other->second : kOnData});
  }
  return calls;
}

// The fault leaves what the test made on the radio, out of its reach: the radio is reset after.
inline AcceptanceRow thenReset(AcceptanceRow row) {
  row.resetAfter = true;
  return row;
}

// What a radio that will not remove them keeps of the files and directories a test made: the
// radio is reset after the row.
inline AcceptanceRow keepingFiles(AcceptanceRow row) {
  return acceptance::keeping(std::move(row), {"directory=", "file="});
}

// The radio's file services stop answering in the middle of the test, at the first exception
// they would raise: the test ends with the code of the call that met the silence and judges
// nothing it could not see. What it made stays on the silent radio.
inline AcceptanceRow stopsAnswering(const std::string& name, const std::string& test,
                                    const std::string& params, uint32_t status,
                                    std::vector<ExpectedVerdict> verdicts) {
  return keepingFiles(
      {name, test, params, {simradio::fault::kFilesStopAnswering}, status, std::move(verdicts)});
}

// The rows of the calls on radios without a log service and without event channels, where each
// test passes as on ours.
inline void addRadiosUnlikeOurs(std::vector<AcceptanceRow>& rows,
                                const std::vector<TestCall>& calls,
                                const acceptance::RequirementPairs& pairs) {
  for (auto& row :
       acceptance::passingOn(calls, pairs, RadioKind::withoutLogService(), "NoLogService"))
    rows.push_back(row);
  for (auto& row :
       acceptance::passingOn(calls, pairs, RadioKind::withoutEventChannels(), "NoEventChannels"))
    rows.push_back(row);
}

}  // namespace filesystemacceptance
