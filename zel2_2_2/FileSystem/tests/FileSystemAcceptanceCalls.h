#pragma once
// What the FileSystem group's acceptance tables share: the file system they test and the calls of
// a run of their tests.
#include <map>
#include <string>
#include <vector>

#include "AcceptanceTable.h"

namespace filesystemacceptance {

// The simulated radio's file system mounted at /data in the domain's FileManager.
inline const char* const kOnData = "(Empty Param, /data)";
// A device manager whose fileSys is a plain FileSystem, and one whose fileSys is a FileManager
// with its file system mounted at /files.
inline const char* const kOnPlainFileSys =
    "(DCE:7c3e1a52-1d0b-4f6e-8a21-5b9d0c4e2000, Empty Param)";
inline const char* const kOnManagersFileManager =
    "(DCE:7c3e1a52-1d0b-4f6e-8a21-5b9d0c4e1000, /files)";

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
