// File systems that show a removal a second after remove returned, against the station's own
// waits, unscaled: a removed file is looked for until it is gone, and a directory whose files were
// removed is asked to go until it does, up to the delay, before either is judged. Slow by nature:
// a few rows only, in a program of their own beside the slow log and event channels.
#include <gtest/gtest.h>

#include <cstdlib>

#include "AcceptanceTable.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;
using namespace acceptance;

namespace {

// Read once per process, before the harness would shorten the waits.
[[maybe_unused]] const bool kUnscaledWaits = ::setenv("KIVO_WAIT_SCALE", "1", 1) == 0;

const char* const kSizeOf = "File sizeOf";
const char* const kSizeOfFileException = "File sizeOf FileException";
const char* const kFileSystemCopy = "FileSystem copy";
const char* const kFileSystemCreateRemove = "FileSystem create remove";
const char* const kFileManagerCreateRemove = "FileManager create remove";
const char* const kFileManagerCopy = "FileManager copy";
const char* const kFileSystemExists = "FileSystem exists";

const char* const kOnData = "(Empty Param, /data)";
const char* const kDomain = "(Empty Param)";
// A device manager's FileManager: fewer mounts than the domain's, each a few late directories.
const char* const kDeviceManager = "(DCE:7c3e1a52-1d0b-4f6e-8a21-5b9d0c4e1000)";

const RequirementPairs kPairs = {
    {kSizeOf, {"OE0520"}},
    {kSizeOfFileException, {"OE0521", "OE0598"}},
    {kFileSystemCopy, {"OE0535", "OE0734", "OE0735"}},
    {kFileSystemCreateRemove, {"OE0002", "OE0532", "OE0547", "OE0548"}},
    {kFileManagerCreateRemove, {"OE0532", "OE0547", "OE0548", "OE0582", "OE0583"}},
    {kFileManagerCopy, {"OE0535", "OE0582", "OE0583", "OE0734", "OE0735"}},
    {kFileSystemExists, {"OE0538", "OE0539"}},
};

AcceptanceRow removedLate(const char* name, const char* test, const char* params) {
  return {name, test, params, {fault::kRemoveShownLate}, 0, allPaired(kPairs, test, PASSED)};
}

// Directories that go a second after rmdir returned: each is looked for until it is gone before
// its name is made again, or its parent is removed.
AcceptanceRow directoryRemovedLate(const char* name, const char* test, const char* params,
                                   std::vector<std::string> faults = {}) {
  faults.push_back(fault::kRmdirShownLate);
  return {name, test, params, faults, 0, allPaired(kPairs, test, PASSED)};
}

// clang-format off
const std::vector<AcceptanceRow> kRows = {
    // The working directory goes only once the test file is seen gone.
    withSecondary(removedLate("SizeOfRemovedLate", kSizeOf, kOnData), {{"OE0532", PASSED}, {"OE0564", PASSED}}),
    // sizeOf is asked of the removed file only once it is seen gone.
    removedLate("SizeOfFileExceptionRemovedLate", kSizeOfFileException, kOnData),
    removedLate("FileSystemCopyRemovedLate", kFileSystemCopy, kOnData),
    removedLate("FileSystemCreateRemoveRemovedLate", kFileSystemCreateRemove, kOnData),
    removedLate("FileManagerCreateRemoveRemovedLate", kFileManagerCreateRemove, kDomain),
    directoryRemovedLate("SizeOfAfterAbortedRunDirectoryRemovedLate", kSizeOf, kOnData, {fault::kLeftoverOfAbortedRun}),
    directoryRemovedLate("FileSystemExistsAfterAbortedRunDirectoryRemovedLate", kFileSystemExists, kOnData, {fault::kLeftoverOfAbortedRun}),
    directoryRemovedLate("FileManagerCopyDirectoryRemovedLate", kFileManagerCopy, kDeviceManager),
};
// clang-format on

const Group kGroup = splitOffGroup(
    kPairs, kRows,
    "FileAcceptance, FileSystemOperationsAcceptance and FileManagerOperationAcceptance");

KIVO_ACCEPTANCE_GROUP(SlowFilesAcceptance, kGroup);

}  // namespace
