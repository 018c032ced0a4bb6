// FileInterface over IIOP against files of the simulated radio's file system: the success paths of
// every operation, the refusals it hands over, and the family's OBJECT_NOT_EXIST row shown both
// ways under the faults that keep a File alive or answer for a removed one. Nothing is left on the
// radio.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "wrappers/DomainManagerInterface.h"
#include "wrappers/FileInterface.h"
#include "wrappers/FileStatusTable.h"
#include "wrappers/FileManagerInterface.h"
#include "StationHarness.h"
#include "Utils/tests/FaultChecks.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;

namespace {

using Codes = FileStatusTable;

const std::string kDirectory = "/data/kivo_w4_file";
const std::string kFile = kDirectory + "/f";

CF::OctetSequence octets(const std::string& text) {
  CF::OctetSequence data;
  data.length(static_cast<CORBA::ULong>(text.size()));
  for (CORBA::ULong i = 0; i < data.length(); ++i) data[i] = static_cast<CORBA::Octet>(text[i]);
  return data;
}

class FileInterfaceRadioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(harness.initializeOrb().status, 0u);
    ASSERT_EQ(
        DomainManagerInterface().buildNamingContext(harness.radio().domain(), "DomainManager"), 0u);
    ASSERT_EQ(fileManager.initializeInterface(results), 0u);
    ASSERT_EQ(fileManager.mkdir(kDirectory, results), 0u);
  }
  void TearDown() override {
    EXPECT_EQ(fileManager.removeRecursive(kDirectory, true, results), 0u);
  }

  // A fresh file holding "abc", opened for writing and wrapped.
  uint32_t create(FileInterface& file) {
    CF::File_var made;
    uint32_t code = fileManager.create(made, kFile, results);
    if (code == 0) code = file.initializeInterface(made._retn(), results);
    return code != 0 ? code : file.write(octets("abc"), results);
  }

  StationHarness harness;
  FileManagerInterface fileManager;
  CResultsString results;
};

TEST_F(FileInterfaceRadioTest, EveryOperationSucceedsOnTheCompliantRadio) {
  FileInterface file;
  ASSERT_EQ(create(file), 0u);
  CORBA::ULong position = 0;
  EXPECT_EQ(file.filePointer(position, results), 0u);
  EXPECT_EQ(position, 3u);
  CORBA::ULong size = 0;
  EXPECT_EQ(file.sizeOf(size, results), 0u);
  EXPECT_EQ(size, 3u);
  EXPECT_EQ(file.setFilePointer(1, results), 0u);
  CF::OctetSequence_var data;
  EXPECT_EQ(file.read(data.out(), 10, results), 0u);
  ASSERT_EQ(data->length(), 2u);
  EXPECT_EQ(data[0], 'b');
  std::string name;
  EXPECT_EQ(file.fileName(name, results), 0u);
  // The name within the file system that made the file, below the FileManager's mount point.
  EXPECT_EQ(name, kFile.substr(std::string("/data").size()));

  // What the radio refuses comes back as the family's codes, with its data.
  EXPECT_EQ(file.setFilePointer(4, results), Codes::kInvalidFilePointer);
  EXPECT_EQ(file.close(results), 0u);
  CF::File_var opened;
  ASSERT_EQ(fileManager.open(opened, kFile, true, results), 0u);
  FileInterface readOnly;
  ASSERT_EQ(readOnly.initializeInterface(opened._retn(), results), 0u);
  CF::ErrorNumberType errorNumber = CF::CF_NOTSET;
  std::string message;
  EXPECT_EQ(readOnly.write(octets("x"), errorNumber, message, results), Codes::kIOException);
  EXPECT_NE(errorNumber, CF::CF_NOTSET);
  EXPECT_FALSE(message.empty());
  EXPECT_EQ(readOnly.close(results), 0u);
}

TEST_F(FileInterfaceRadioTest, AFileThatIsGoneBothWays) {
  const std::vector<wrappertest::FaultCheck> checks = {
      // A closed File is gone; one that stays refuses the call as a closed file.
      {fault::kClosedFileStillUsable,
       [&] {
         FileInterface file;
         uint32_t code = create(file);
         if (code == 0) code = file.close(results);
         CORBA::ULong size = 0;
         return code != 0 ? code : file.sizeOf(size, results);
       },
       Codes::kObjectNotExist, Codes::kFileException},
      // A File whose file was removed answers FileException, not as an object that is gone.
      {fault::kSizeOfAfterRemoveObjectNotExist,
       [&] {
         FileInterface file;
         uint32_t code = create(file);
         if (code == 0) code = fileManager.remove(kFile, results);
         CORBA::ULong size = 0;
         if (code == 0) code = file.sizeOf(size, results);
         file.close(results);
         return code;
       },
       Codes::kFileException, Codes::kObjectNotExist},
  };
  wrappertest::expectBothWays(harness, checks, [&] { fileManager.remove(kFile, results); });
}

}  // namespace
