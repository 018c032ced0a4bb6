// CF::File as the radio's file systems hand it out.
#include "FilesTestSupport.h"

namespace simradio::test {
namespace {

// Drives CF::File references against a sandboxed file system: a test creates or opens a file,
// moves its pointer by reads, writes and setFilePointer, then compares pointer, size and contents.
// The fixture makes one directory and a path in it for its tests, while the limit tests build
// their own sandbox so they can choose a capacity and resize the host file directly. Test data
// from octets() counts up from zero, so an octet read back tells which offset it came from.
class FilesFile : public ::testing::Test {
 protected:
  // Members are built in declaration order, so scratch has to stay ahead of fs, which takes its
  // root from it. The directory has to exist before a test creates kName inside it.
  FilesFile() : fs(scratch.path() + "/fs") { fs.ref()->mkdir("/kivo_testDirectory"); }
  TempDirectory scratch{"simradio-files"};
  SandboxFileSystem fs;
  CF::FileSystem_ptr ref() { return fs.ref(); }
  static constexpr const char* kName = "/kivo_testDirectory/kivo_fileName";
};

// Reads from the current pointer and moves it, so the result may be shorter than length. The _var
// owns the sequence the call returns, and bytes() copies it out before it is freed.
std::vector<unsigned char> readBack(CF::File_ptr file, CORBA::ULong length) {
  CF::OctetSequence_var data;
  file->read(data.out(), length);
  return bytes(data.in());
}

TEST_F(FilesFile, NameIsThePathGivenAndThePointerStartsAtZero) {
  CF::File_var created = ref()->create(kName);
  // fileName() returns a string the caller must free; the temporary String_var does that.
  EXPECT_STREQ(CORBA::String_var(created->fileName()).in(), kName);
  EXPECT_EQ(created->filePointer(), 0u);
  // This leaves the first object's pointer at 256, so the zero expected after each open below
  // belongs to the newly opened object.
  created->write(octets(256));
  created->close();
  for (bool readOnly : {true, false}) {
    CF::File_var opened = ref()->open(kName, readOnly);
    EXPECT_STREQ(CORBA::String_var(opened->fileName()).in(), kName);
    EXPECT_EQ(opened->filePointer(), 0u) << "readOnly=" << readOnly;
    opened->close();
  }
}

TEST_F(FilesFile, ReadAndWriteMoveThePointerOverwriteAndExtend) {
  CF::File_var file = ref()->create(kName);
  file->write(octets(256));
  EXPECT_EQ(file->filePointer(), 256u);
  file->setFilePointer(250);
  file->write(octets(10, 100));  // 6 octets overwritten, 4 added
  EXPECT_EQ(file->filePointer(), 260u);
  EXPECT_EQ(file->sizeOf(), 260u);

  // From 248 to the end at 260 there are 12 octets: 248 and 249 from the first write, then 100 to
  // 109 from the second.
  file->setFilePointer(248);
  const auto tail = readBack(file, 100);  // asks past the end: gets what there is
  EXPECT_EQ(tail, (std::vector<unsigned char>{248, 249, 100, 101, 102, 103, 104, 105, 106, 107, 108,
                                              109}));
  EXPECT_EQ(file->filePointer(), 260u);
  EXPECT_TRUE(readBack(file, 10).empty());  // end of file: empty, no exception
  EXPECT_EQ(file->filePointer(), 260u);
  file->close();
}

TEST_F(FilesFile, SetFilePointerStopsAtTheEnd) {
  CF::File_var file = ref()->create(kName);
  file->write(octets(256));
  file->setFilePointer(256);
  EXPECT_EQ(file->filePointer(), 256u);
  file->setFilePointer(0);
  // The size, 256, is still a valid position because appending starts there; 257 is the first
  // invalid one. The pointer is put at 0 beforehand so that a clamp to the end would show.
  EXPECT_THROW(file->setFilePointer(257), CF::File::InvalidFilePointer);
  EXPECT_EQ(file->filePointer(), 0u);
  EXPECT_EQ(readBack(file, 3), (std::vector<unsigned char>{0, 1, 2}));
  file->close();
}

TEST_F(FilesFile, AReadOnlyFileRefusesWritesAndKeepsItsPointer) {
  writeFile(ref(), kName, octets(256));
  CF::File_var file = ref()->open(kName, true);
  file->setFilePointer(5);
  try {
    file->write(octets(4));
    FAIL() << "write on a read-only file succeeded";
  } catch (const CF::File::IOException& e) {
    EXPECT_EQ(e.errorNumber, CF::CF_EBADF);
    EXPECT_STRNE(e.msg.in(), "");
  }
  EXPECT_EQ(file->filePointer(), 5u);
  EXPECT_EQ(file->sizeOf(), 256u);
  EXPECT_EQ(readBack(file, 2), (std::vector<unsigned char>{5, 6}));
  file->close();
}

TEST_F(FilesFile, AClosedFileIsGone) {
  CF::File_var file = ref()->create(kName);
  file->close();
  // close() ends the CORBA object, so later calls through the kept reference fail, but the file
  // stays in the file system.
  EXPECT_THROW(file->filePointer(), CORBA::OBJECT_NOT_EXIST);
  EXPECT_THROW(file->close(), CORBA::OBJECT_NOT_EXIST);
  EXPECT_TRUE(ref()->exists(kName));
}

// CF sizes and pointers are 32-bit: a write that would end past the farthest pointer is refused
// instead of wrapping the pointer onto the start of the file.
TEST(FilesFileLimits, AWriteThatWouldPass4GiBIsRefused) {
  constexpr CORBA::ULong kLast = 0xFFFFFFFFu;
  TempDirectory scratch{"simradio-files"};
  // The default capacity of 64 MiB is far below the sizes used here, so 8 GiB keeps the 32-bit
  // limit the one under test.
  SandboxFileSystem fs(scratch.path() + "/fs", 8ULL << 30);
  writeFile(fs.ref(), "/kivo_fileName", octets(0));
  std::filesystem::resize_file(fs.host("/kivo_fileName"), kLast - 9);  // sparse on the host
  CF::File_var file = fs.ref()->open("/kivo_fileName", false);
  // The pointer starts at 4294967286. Ten more octets would end at 4294967296, which wraps to 0 in
  // 32 bits; nine end exactly at 4294967295, the farthest pointer.
  file->setFilePointer(kLast - 9);
  try {
    file->write(octets(10));
    // Unlike FAIL(), this does not leave the test, so the pointer and size checks below still run.
    ADD_FAILURE() << "a write ending at 4 GiB was taken";
  } catch (const CF::File::IOException& e) {
    EXPECT_EQ(e.errorNumber, CF::CF_EFBIG);
  }
  EXPECT_EQ(file->filePointer(), kLast - 9);
  EXPECT_EQ(file->sizeOf(), kLast - 9);
  file->write(octets(9));
  EXPECT_EQ(file->filePointer(), kLast);
  EXPECT_EQ(file->sizeOf(), kLast);
  file->close();
}

// A file placed on the host past what a 32-bit size says is refused, never answered modulo 4 GiB.
TEST(FilesFileLimits, TheSizeOfAFilePast4GiBIsRefused) {
  // The 64-bit type keeps kLast + 1 from wrapping to 0. The last size, 4294967301, would read as 5
  // if it were cut to 32 bits.
  constexpr std::uintmax_t kLast = 0xFFFFFFFFu;
  TempDirectory scratch{"simradio-files"};
  SandboxFileSystem fs(scratch.path() + "/fs");
  writeFile(fs.ref(), "/kivo_fileName", octets(0));
  for (const std::uintmax_t hostSize : {kLast, kLast + 1, kLast + 1 + 5}) {
    std::filesystem::resize_file(fs.host("/kivo_fileName"), hostSize);  // sparse on the host
    CF::File_var file = fs.ref()->open("/kivo_fileName", true);
    try {
      const CORBA::ULong size = file->sizeOf();
      EXPECT_EQ(size, hostSize) << "a size answered for " << hostSize << " octets";
    } catch (const CF::FileException& e) {
      // A refusal is right just for sizes above the limit; kLast itself must be answered.
      EXPECT_GT(hostSize, kLast);
      EXPECT_EQ(e.errorNumber, CF::CF_EFBIG) << hostSize;
      EXPECT_STRNE(e.msg.in(), "");
    }
    file->close();
  }
}

TEST_F(FilesFile, AHugeReadLengthIsBoundedByTheFile) {
  CF::File_var file = ref()->create(kName);
  file->write(octets(3));
  file->setFilePointer(0);
  EXPECT_EQ(readBack(file, 0xFFFFFFFFu).size(), 3u);
  file->close();
}

}  // namespace
}  // namespace simradio::test
