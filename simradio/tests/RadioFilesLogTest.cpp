// The radio's files through its FileManager and its log, reached the way the
// station reaches them: over IIOP from the DomainManager and the naming service.
#include "RadioTestSupport.h"

namespace radiotest {
namespace {

// Sends files and log records to the radio over CORBA and compares what comes back with what was
// sent. Files written through the FileManager are looked up both there and on the file system
// mounted beneath it, and a read above the GIOP limit is checked for leaving the file pointer
// alone. Log records are found again by a mark taken before the write. The file tests remove what
// they create before they end.
class RadioFilesLogTest : public RadioTest {};

CF::OctetSequence octets(const std::string& text) {
  CF::OctetSequence data;
  // A CORBA sequence does not grow when indexed, so its length is set before the octets are copied
  // in.
  data.length(static_cast<CORBA::ULong>(text.size()));
  for (CORBA::ULong i = 0; i < data.length(); ++i) data[i] = static_cast<CORBA::Octet>(text[i]);
  return data;
}

TEST_F(RadioFilesLogTest, FilesWrittenThroughTheFileManagerLandOnTheMountedFileSystem) {
  CF::DomainManager_var dm = domainManager();
  CF::FileManager_var fm = dm->fileMgr();
  CF::FileManager::MountSequence_var mounts = fm->getMounts();
  ASSERT_GE(mounts->length(), 2u);
  EXPECT_STRNE("/", mounts[0].mountPoint.in());

  fm->mkdir("/data/station/dir");
  CF::File_var file = fm->create("/data/station/dir/file");
  file->write(octets("0123456789"));
  file->close();

  // The mounted file system sees the path without its mount point.
  CF::FileSystem_var dataFs = dataFileSystem();
  EXPECT_TRUE(dataFs->exists("/station/dir/file"));
  CF::FileSystem::FileInformationSequence_var listing = fm->list("/data/station/dir/*");
  ASSERT_EQ(1u, listing->length());
  EXPECT_EQ(CF::FileSystem::PLAIN, listing[0].kind);
  EXPECT_EQ(10u, listing[0].size);

  // The directory still holds the file, so this removal is refused; the same call succeeds below
  // once the file is gone.
  EXPECT_THROW(fm->rmdir("/data/station/dir"), CF::FileException);
  fm->remove("/data/station/dir/file");
  fm->rmdir("/data/station/dir");
  EXPECT_FALSE(fm->exists("/data/station/dir"));
}

// A read whose reply would not fit one GIOP message is refused before it moves the pointer; the
// largest read that fits is served.
TEST_F(RadioFilesLogTest, AReadTooLargeForOneReplyLeavesThePointer) {
  CF::DomainManager_var dm = domainManager();
  CF::FileManager_var fm = dm->fileMgr();
  const CORBA::ULong limit = omniORB::giopMaxMsgSize();
  CF::File_var file = fm->create("/data/big");
  // Three chunks of half the limit make a file about one and a half times the limit, so the read
  // of limit + 1 fails for its size and not for want of data, while each write still fits a
  // message.
  const std::string chunk(limit / 2, 'x');
  for (int i = 0; i < 3; ++i) file->write(octets(chunk));
  file->setFilePointer(0);

  CF::OctetSequence_var data;
  EXPECT_THROW(file->read(data.out(), limit + 1), CORBA::SystemException);
  EXPECT_EQ(0u, file->filePointer());
  // The 1024 octets held back leave room in the message for what the reply carries besides the
  // data.
  file->read(data.out(), limit - 1024);
  EXPECT_EQ(limit - 1024, data->length());
  EXPECT_EQ(limit - 1024, file->filePointer());
  file->close();
  fm->remove("/data/big");
}

TEST_F(RadioFilesLogTest, TheProfileAndItsDtdsAreOnTheRadio) {
  CF::DomainManager_var dm = domainManager();
  CF::FileManager_var fm = dm->fileMgr();
  for (const char* path : {"/domain/DomainManager.dmd.xml", "/domain/DomainManager.spd.xml",
                           "/domain/DomainManager.prf.xml", "/domain/DomainManager.scd.xml",
                           "/dtd/domainmanagerconfiguration.2.2.2.dtd", "/dtd/softpkg.2.2.2.dtd",
                           "/dtd/properties.2.2.2.dtd", "/dtd/profile.2.2.2.dtd"})
    EXPECT_TRUE(fm->exists(path)) << path;
}

TEST_F(RadioFilesLogTest, RecordsWrittenByAClientAreReadBackInOrder) {
  CosLwLog::Log_var log = this->log();
  // Taken before the write, so that records logged earlier stay out of the two expected below.
  const CosLwLog::RecordId mark = nextRecordId();
  CosLwLog::ProducerLogRecordSequence records;
  records.length(2);
  for (CORBA::ULong i = 0; i < 2; ++i) {
    records[i].producerId = "Station";
    records[i].producerName = "StationProducer";
    records[i].level = static_cast<CosLwLog::LogLevel>(i + 1);
    records[i].logData = i == 0 ? "first" : "second";
  }
  log->write_records(records);

  const auto read = recordsSince(mark);
  ASSERT_EQ(2u, read.size());
  EXPECT_STREQ("first", read[0].logData.in());
  EXPECT_STREQ("second", read[1].logData.in());
  EXPECT_EQ(2, read[1].level);
}

}  // namespace
}  // namespace radiotest
