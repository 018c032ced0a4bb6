// FileInterface against a scripted File in Core's root POA: every operation's success, its
// declared exceptions with their lines and copied-out data, the family's OBJECT_NOT_EXIST and
// TRANSIENT rows and the rest of the ladder, the not-initialised answer and the initialisation.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CoreStatusCodes.h"
#include "wrappers/FileInterface.h"
#include "wrappers/FileStatusTable.h"
#include "wrappers/tests/ScriptedFile.h"
#include "ServantLifetime.h"

namespace {

using wrappertest::Outcome;
using wrappertest::raising;
using wrappertest::textsAt;
using Codes = FileStatusTable;
using Line = MessageCapture::Line;
using Strings = std::vector<std::string>;

// Which user exceptions an operation is expected to map to codes of the File family; outcomesOf
// turns this into a list of outcomes.
enum class Declares { ioException, fileException, setFilePointer, nothing };

// One row per wrapper operation. The function gives all of them the same signature, so that one
// loop can call any of them and look at the error number and message afterwards.
struct Operation {
  const char* name;
  // The worker form where there is one, so that the copied-out data can be read.
  std::function<uint32_t(FileInterface&, CF::ErrorNumberType&, std::string&, CResultsString&)> call;
  Declares declares;
};

const Operation kOperations[] = {
    {"write",
     [](auto& file, auto& n, auto& m, auto& r) {
       CF::OctetSequence data;
       data.length(2);
       return file.write(data, n, m, r);
     },
     Declares::ioException},
    {"read",
     [](auto& file, auto& n, auto& m, auto& r) {
       // The _var owns the sequence that read hands out and releases it when the lambda returns.
       CF::OctetSequence_var data;
       return file.read(data.out(), 4, n, m, r);
     },
     Declares::ioException},
    {"close", [](auto& file, auto& n, auto& m, auto& r) { return file.close(n, m, r); },
     Declares::fileException},
    {"sizeOf",
     [](auto& file, auto& n, auto& m, auto& r) {
       CORBA::ULong size = 0;
       return file.sizeOf(size, n, m, r);
     },
     Declares::fileException},
    {"setFilePointer",
     [](auto& file, auto& n, auto& m, auto& r) { return file.setFilePointer(0, n, m, r); },
     Declares::setFilePointer},
    {"filePointer",
     [](auto& file, auto&, auto&, auto& r) {
       CORBA::ULong position = 0;
       return file.filePointer(position, r);
     },
     Declares::nothing},
    {"fileName",
     [](auto& file, auto&, auto&, auto& r) {
       std::string name;
       return file.fileName(name, r);
     },
     Declares::nothing},
};

// Starts from the outcomes common to every operation and adds those that follow from what the
// operation declares. An exception outside the declaration must come back as kCoreSystemException,
// not as the family's code for it.
std::vector<Outcome> outcomesOf(const Operation& operation) {
  // The out-parameters start as CFEPERM and "kept".
  std::vector<Outcome> outcomes =
      wrappertest::systemOutcomes(Codes::kObjectNotExist, Codes::kTransient, CF::CF_EPERM, "kept");
  // Taken by position, so it relies on the order in which systemOutcomes lists its entries. It is
  // a copy because the push_back calls below may move the vector's elements.
  const Strings undeclared = outcomes[1].infLines;
  const Outcome ioException = {
      "IOException",
      raising(CF::File::IOException(CF::CF_EIO, "io failed")),
      Codes::kIOException,
      {"Received File IOException Exception", "ErrorNumberType: CFEIO(17)", "Message is io failed"},
      CF::CF_EIO,
      "io failed"};
  // The number and message differ from those of ioException, so a mix-up of the two would show in
  // the copied-out data as well as in the code.
  const Outcome fileException = {"FileException",
                                 raising(CF::FileException(CF::CF_ENOENT, "gone")),
                                 Codes::kFileException,
                                 {"Received File FileException Exception",
                                  "ErrorNumberType: CFENONENT(25)", "Message is gone"},
                                 CF::CF_ENOENT,
                                 "gone"};
  switch (operation.declares) {
    case Declares::ioException:
      outcomes.push_back(ioException);
      // Raises the same exception as the declared case, but for write and read it must be reported
      // like a system exception, with nothing copied out.
      outcomes.push_back({"FileException, not declared", fileException.raise, kCoreSystemException,
                          undeclared, CF::CF_EPERM, "kept"});
      break;
    case Declares::fileException:
      outcomes.push_back(fileException);
      break;
    case Declares::setFilePointer:
      // setFilePointer is the one kind here with two declared exceptions: FileException, which
      // carries data, and InvalidFilePointer.
      outcomes.push_back(fileException);
      // It carries nothing, and the worker's out-parameters are left alone.
      outcomes.push_back({"InvalidFilePointer",
                          raising(CF::File::InvalidFilePointer()),
                          Codes::kInvalidFilePointer,
                          {"Received File InvalidFilePointer Exception"},
                          CF::CF_EPERM,
                          "kept"});
      break;
    case Declares::nothing:
      // IOException stands in for any user exception here, as filePointer and fileName are
      // expected to map none.
      outcomes.push_back({"IOException, not declared", ioException.raise, kCoreSystemException,
                          undeclared, CF::CF_EPERM, "kept"});
      break;
  }
  return outcomes;
}

// Connects a wrapper to a scripted File in the same process. The servant is activated in the ORB's
// root POA, so orb must stay declared before it.
class FileInterfaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(orb.started()) << orb.failure();
    CResultsString results;
    ASSERT_EQ(file.initializeInterface(servant.reference<CF::File>(), results), 0u);
    // Removes the initialisation's own lines, which would otherwise appear in the first comparison
    // of a test.
    capture.clear();
  }

  wrappertest::CoreOrb orb;
  sca::ActiveServant<wrappertest::ScriptedFile> servant =
      sca::activate(orb.rootPoa(), new wrappertest::ScriptedFile(0, "/dir/file"));
  FileInterface file;
  MessageCapture capture;
};

TEST_F(FileInterfaceTest, EveryOperationMapsEveryOutcome) {
  for (const Operation& operation : kOperations) {
    for (const Outcome& outcome : outcomesOf(operation)) {
      SCOPED_TRACE(std::string(operation.name) + ": " + outcome.name);
      // An outcome without a raise function is the success case: nothing is armed and the call
      // runs normally.
      if (outcome.raise) servant->script.raiseNext(outcome.raise);
      // These start values must agree with the ones given to systemOutcomes, or every outcome that
      // leaves them alone would fail.
      CF::ErrorNumberType errorNumber = CF::CF_EPERM;
      std::string message = "kept";
      CResultsString results;
      const uint32_t code = operation.call(file, errorNumber, message, results);
      // Taking the lines in every pass keeps those of one outcome out of the next comparison.
      const auto lines = capture.take().lines;
      wrappertest::expectOutcome(outcome, code, errorNumber, message, lines);
      // Only an exception is written at INF.
      EXPECT_EQ(textsAt(lines, CLogMsg::INF).empty(), outcome.raise == nullptr);
    }
  }
}

// Follows one File through a sequence in which each answer depends on the calls before it, so the
// steps cannot be reordered freely.
TEST_F(FileInterfaceTest, SuccessLinesAndAnswers) {
  CResultsString results;
  CF::OctetSequence data;
  data.length(3);
  for (CORBA::ULong i = 0; i < 3; ++i) data[i] = static_cast<CORBA::Octet>('a' + i);
  EXPECT_EQ(file.write(data, results), 0u);
  // Starts at 9 so that the expected 3, the position after writing three bytes, can only have come
  // from the call.
  CORBA::ULong position = 9;
  EXPECT_EQ(file.filePointer(position, results), 0u);
  EXPECT_EQ(position, 3u);
  EXPECT_EQ(file.setFilePointer(1, results), 0u);
  CF::OctetSequence_var read;
  // From position 1 of "abc" only two bytes are left, so asking for 10 gives "bc" and no error.
  EXPECT_EQ(file.read(read.out(), 10, results), 0u);
  ASSERT_EQ(read->length(), 2u);
  EXPECT_EQ(read[0], 'b');
  EXPECT_EQ(read[1], 'c');
  CORBA::ULong size = 0;
  EXPECT_EQ(file.sizeOf(size, results), 0u);
  EXPECT_EQ(size, 3u);
  std::string name;
  EXPECT_EQ(file.fileName(name, results), 0u);
  EXPECT_EQ(name, "/dir/file");
  // An empty sequence is not refused: it succeeds and is logged with length 0.
  EXPECT_EQ(file.write(CF::OctetSequence(), results), 0u);
  EXPECT_EQ(file.close(results), 0u);
  // The comparison is exact, so it also shows that read, sizeOf and close write no line when they
  // succeed.
  EXPECT_EQ(capture.take().lines,
            (std::vector<Line>{{CLogMsg::DBG, "write: Data length to write is 3"},
                               {CLogMsg::DBG, "filePointer: "},
                               {CLogMsg::DBG, "filePosition is 3"},
                               {CLogMsg::DBG, "setFilePointer: seekPosition is 1"},
                               {CLogMsg::DBG, "fileName: "},
                               {CLogMsg::DBG, "fileName is /dir/file"},
                               {CLogMsg::DBG, "write: Data length to write is 0"}}));
  // After a close the wrapper still holds the File and still calls it.
  EXPECT_EQ(file.sizeOf(size, results), 0u);
  EXPECT_EQ(servant->operations().back(), "sizeOf");
}

// Runs the whole table against a wrapper without a File, then checks a wrapper that had one and
// was uninitialised.
TEST_F(FileInterfaceTest, NotInitialisedAnswersWithoutACall) {
  FileInterface never;
  for (const Operation& operation : kOperations) {
    CF::ErrorNumberType errorNumber = CF::CF_EPERM;
    std::string message = "kept";
    CResultsString results;
    EXPECT_EQ(operation.call(never, errorNumber, message, results), Codes::kNotInitialized)
        << operation.name;
    EXPECT_EQ(errorNumber, CF::CF_EPERM);
  }
  // One identical line for each row of the table, seven in all; the count follows the table when
  // rows are added.
  EXPECT_EQ(capture.take().lines,
            std::vector<Line>(std::size(kOperations),
                              {CLogMsg::DBG, "FileInterface is not initialized."}));

  CResultsString results;
  file.uninitialize(results);
  CORBA::ULong position = 0;
  EXPECT_EQ(file.filePointer(position, results), Codes::kNotInitialized);
  // uninitialize stops the operations but does not drop the reference: getFile still returns a
  // File that is not nil.
  CF::File_var held = file.getFile();
  EXPECT_FALSE(CORBA::is_nil(held.in()));
  // Neither the refused calls nor uninitialize and getFile may reach the servant.
  EXPECT_TRUE(servant->operations().empty());
}

TEST_F(FileInterfaceTest, InitialisationLinesAndTheFamilyTexts) {
  EXPECT_EQ(getStatusString(Codes::kObjectNotExist),
            "File received a CORBA Object Not Exist exception.");
  EXPECT_EQ(getStatusString(0x12001E), "Invalid file name ");
  CResultsString results;
  FileInterface other;
  // The first nil object meets an empty wrapper, so there is no overwriting line, unlike the nil
  // object passed after a good one below.
  EXPECT_EQ(other.initializeInterface(CF::File::_nil(), results), Codes::kInvalidParameters);
  EXPECT_EQ(other.initializeInterface(servant.reference<CF::File>(), results), 0u);
  // Unlike a refusal that keeps the old state, this leaves the wrapper uninitialised, as the
  // fileName call after it shows.
  EXPECT_EQ(other.initializeInterface(CF::File::_nil(), results), Codes::kInvalidParameters);
  std::string name;
  EXPECT_EQ(other.fileName(name, results), Codes::kNotInitialized);
  EXPECT_EQ(
      capture.take().lines,
      (std::vector<Line>{{CLogMsg::DBG, "No File object was provided for initializeInterface()."},
                         {CLogMsg::DBG, "FileInterface initialized successfully."},
                         {CLogMsg::DBG, "Overwriting previous instance of the FileInterface."},
                         {CLogMsg::DBG, "No File object was provided for initializeInterface()."},
                         {CLogMsg::DBG, "FileInterface is not initialized."}}));
  // Initialising with a good File makes no recorded call on it either.
  EXPECT_TRUE(servant->operations().empty());
}

}  // namespace
