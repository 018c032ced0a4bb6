// The station's file system mounted on the simulated radio's FileManager: the radio reads an
// application's profiles through it, its removals are only recorded in the install mode, and a
// file the radio left open when the file system ends is closed with it.
#include "idl/Kivo_FileSystem_i.h"
#include "ServantTestSupport.h"
#include "idl/StationServant.h"

namespace servanttest {
namespace {

const char* const kMountPoint = "/kivoFileSystem";
const char* const kSad = "/Zel2_2_2/DomainManagerXML/kivoValidApplicationVax.sad.xml";

class FileSystemOnRadioTest : public RadioSuite {
 protected:
  void SetUp() override {
    RadioSuite::SetUp();
    fileSystem_ = quietFileSystem(stationDirectory());
    domain_ = domainManager();
    fileManager_ = domain_->fileMgr();
    CF::FileSystem_var reference = fileSystem_.reference<CF::FileSystem>();
    fileManager_->mount(kMountPoint, reference);
    harness().messages().clear();
  }
  void TearDown() override {
    try {
      fileManager_->unmount(kMountPoint);
    } catch (const CF::FileManager::NonExistentMount&) {
      // The test unmounted it itself.
    }
    fileSystem_.deactivate();
    RadioSuite::TearDown();
  }

  void setMode(KivoFileSystem::EFSOperationMode mode) {
    CF::Properties properties;
    properties.length(1);
    properties[0].id = CORBA::string_dup("FS_OPERATION_MODE");
    properties[0].value <<= mode;
    fileSystem_->configure(properties);
  }

  bool logged(const std::string& start) {
    for (const auto& line : harness().messages().lines())
      if (line.level == CLogMsg::FSD && line.text.find(start) == 0) return true;
    return false;
  }

  station::Active<Kivo_FileSystem_i> fileSystem_;
  CF::DomainManager_var domain_;
  CF::FileManager_var fileManager_;
};

TEST_F(FileSystemOnRadioTest, TheRadioReadsAnApplicationsProfilesThroughIt) {
  domain_->installApplication((std::string(kMountPoint) + kSad).c_str());
  std::string identifier;
  CF::DomainManager::ApplicationFactorySequence_var factories = domain_->applicationFactories();
  for (CORBA::ULong i = 0; i < factories->length(); ++i)
    if (std::string(CORBA::String_var(factories[i]->name()).in()) == "kivoValidApplicationVax")
      identifier = CORBA::String_var(factories[i]->identifier()).in();
  ASSERT_FALSE(identifier.empty());
  domain_->uninstallApplication(identifier.c_str());

  EXPECT_TRUE(logged(std::string("Kivo_FileSystem: In open(): fileName is ") + kSad +
                     " read_only is TRUE"));
  EXPECT_TRUE(logged("Kivo_File: In read(): length is "));
  EXPECT_TRUE(logged("Kivo_File: In close()"));
  // The radio closed every file it opened.
  EXPECT_EQ(0u, fileSystem_->openFileCount());
}

TEST_F(FileSystemOnRadioTest, InTheInstallModeTheRadiosRemovalsAreOnlyRecorded) {
  setMode(KivoFileSystem::FS_INSTALL_APP_MODE);
  fileManager_->remove((std::string(kMountPoint) + kSad).c_str());
  CF::StringSequence_var deleted = fileSystem_->deletedFiles();
  ASSERT_EQ(1u, deleted->length());
  EXPECT_STREQ(kSad, deleted[0].in());
  EXPECT_TRUE(std::filesystem::exists(stationDirectory() + kSad));
}

// The radio holds a file of ours when the file system ends: its later close meets an ended
// object instead of freed memory (run under AddressSanitizer too).
TEST_F(FileSystemOnRadioTest, AFileLeftOpenEndsWithItsFileSystem) {
  CF::File_var file = fileManager_->open((std::string(kMountPoint) + kSad).c_str(), true);
  EXPECT_GT(file->sizeOf(), 0u);
  EXPECT_EQ(1u, fileSystem_->openFileCount());
  fileManager_->unmount(kMountPoint);
  const int withFileSystem = LiveServants::count();
  fileSystem_.deactivate();
  // The POA frees the file system once its last call returned; it ends the open file with it.
  ASSERT_TRUE(liveServantsBackTo(withFileSystem - 2));
  EXPECT_THROW(file->close(), CORBA::OBJECT_NOT_EXIST);
  EXPECT_THROW(file->sizeOf(), CORBA::OBJECT_NOT_EXIST);
}

}  // namespace
}  // namespace servanttest
