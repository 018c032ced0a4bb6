// The FileManager tests of the exceptions a mounted file system raises, FileException and
// InvalidFileName, through the acceptance harness: each passes on the compliant simulated radio
// with every paired requirement PASSED, and under each fault gives its failure code and the FAILED
// verdict of the requirement the fault breaks; the radio holds no mount a test made.
#include <gtest/gtest.h>

#include <cctype>

#include "AcceptanceTable.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;
using namespace acceptance;

namespace {

const char* const kDomain = "(Empty Param)";
const char* const kDeviceManager = "(DCE:7c3e1a52-1d0b-4f6e-8a21-5b9d0c4e1000)";

struct Operation {
  const char* name;
  const char* fileException;    // its requirement in the FileException test; null: none
  const char* invalidFileName;  // in the InvalidFileName test
  // The FileException test's status when the FileManager swallows the exception: remove and rmdir
  // are then seen to leave their target, which is no exception.
  uint32_t swallowed;
};

const Operation kOperations[] = {
    {"copy", "OE0536", "OE0537", 0x10011},   {"create", "OE0550", "OE0551", 0x10011},
    {"exists", nullptr, "OE0540", 0},        {"list", "OE0546", "OE0545", 0x10011},
    {"mkdir", "OE0562", "OE0563", 0x10011},  {"open", "OE0558", "OE0559", 0x10011},
    {"remove", "OE0534", "OE0533", 0x10013}, {"rmdir", "OE0565", "OE0566", 0x10013},
};

std::string fileExceptionTest(const Operation& operation) {
  return std::string("FileManager ") + operation.name + " FileException";
}
std::string invalidFileNameTest(const Operation& operation) {
  return std::string("FileManager ") + operation.name + " InvalidFileName";
}
// A row's name from the words given, each begun in capitals, with nothing but letters and digits.
std::string rowName(const std::string& words) {
  std::string name;
  bool wordStart = true;
  for (const char c : words) {
    if (!std::isalnum(static_cast<unsigned char>(c))) {
      wordStart = true;
      continue;
    }
    name += wordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
    wordStart = false;
  }
  return name;
}

RequirementPairs pairs() {
  RequirementPairs pairs;
  for (const Operation& operation : kOperations) {
    if (operation.fileException)
      pairs.push_back(
          {fileExceptionTest(operation), {operation.fileException, "OE0598", "OE0739"}});
    pairs.push_back(
        {invalidFileNameTest(operation), {operation.invalidFileName, "OE0599", "OE0739"}});
  }
  return pairs;
}

std::vector<TestCall> calls() {
  std::vector<TestCall> calls;
  for (const auto& [test, requirements] : pairs()) calls.push_back({test, kDomain});
  return calls;
}

// Every test of the family on the compliant radio and under each fault of the FileManager that
// breaks what it checks.
std::vector<AcceptanceRow> rows() {
  std::vector<AcceptanceRow> rows;
  for (const Operation& operation : kOperations) {
    if (const char* requirement = operation.fileException) {
      const std::string test = fileExceptionTest(operation);
      rows.emplace_back(rowName(std::string(operation.name) + " FileException Compliant"), test,
                        kDomain);
      rows.emplace_back(rowName(std::string(operation.name) + " FileException Swallowed"), test,
                        kDomain, std::vector<std::string>{fault::kSwallowFsException},
                        operation.swallowed,
                        std::vector<ExpectedVerdict>{
                            {requirement, FAILED}, {"OE0739", FAILED}, {"OE0598", UNTESTED}});
      rows.emplace_back(rowName(std::string(operation.name) + " FileException AsInvalidFileName"),
                        test, kDomain, std::vector<std::string>{fault::kMapToOtherException},
                        0x10012,
                        std::vector<ExpectedVerdict>{
                            {requirement, FAILED}, {"OE0739", FAILED}, {"OE0598", UNTESTED}});
      rows.emplace_back(rowName(std::string(operation.name) + " FileException ErrnoNotForwarded"),
                        test, kDomain, std::vector<std::string>{fault::kErrnoNotForwarded},
                        0x110035,
                        std::vector<ExpectedVerdict>{
                            {requirement, PASSED}, {"OE0739", PASSED}, {"OE0598", FAILED}});
    }
    const char* requirement = operation.invalidFileName;
    const std::string test = invalidFileNameTest(operation);
    rows.emplace_back(rowName(std::string(operation.name) + " InvalidFileName Compliant"), test,
                      kDomain);
    rows.emplace_back(rowName(std::string(operation.name) + " InvalidFileName Dropped"), test,
                      kDomain, std::vector<std::string>{fault::kDropInvalidName}, 0x11001A,
                      std::vector<ExpectedVerdict>{
                          {requirement, FAILED}, {"OE0739", FAILED}, {"OE0599", UNTESTED}});
    rows.emplace_back(rowName(std::string(operation.name) + " InvalidFileName Mixed"), test,
                      kDomain, std::vector<std::string>{fault::kMixedNameHandling}, 0x20132,
                      std::vector<ExpectedVerdict>{
                          {requirement, FAILED}, {"OE0739", PASSED}, {"OE0599", PASSED}});
    rows.emplace_back(rowName(std::string(operation.name) + " InvalidFileName ErrnoNotSet"), test,
                      kDomain, std::vector<std::string>{fault::kManagerInvalidNameErrnoNotSet},
                      0x110033,
                      std::vector<ExpectedVerdict>{
                          {requirement, PASSED}, {"OE0739", PASSED}, {"OE0599", FAILED}});
  }
  // A device manager's own FileManager, and radios unlike ours.
  for (const auto& [test, requirements] : pairs())
    rows.emplace_back(rowName(test + " OfDeviceManager"), test, kDeviceManager);
  for (const RadioKind& kind : {RadioKind::withoutLogService(), RadioKind::withoutEventChannels()})
    for (AcceptanceRow& row : passingOn(
             calls(), pairs(), kind, kind.withLog ? "WithoutEventChannels" : "WithoutLogService"))
      rows.push_back(std::move(row));
  return rows;
}

const Group kGroup = {pairs(), rows(), calls()};

KIVO_ACCEPTANCE_GROUP(FileManagerExceptionAcceptance, kGroup);

}  // namespace
