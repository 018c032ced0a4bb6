#pragma once
// What the tests of the station's servants stand on: the simulated radio with Core's ORB started
// against it (the servants live in Core's root POA), a station directory holding the station's
// share of the test data, and the live-servant count that shows a test leaves nothing active.
#include "SourceRoot.h"
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "CF.hh"
#include "Core.h"
#include "idl/Kivo_FileSystem_i.h"
#include "idl/LiveServants.h"
#include "idl/StationServant.h"
#include "StationHarness.h"
#include "TempDirectory.h"

namespace servanttest {

inline const std::filesystem::path kSourceRoot = KIVO_SOURCE_ROOT;

inline CF::DataType property(const char* id) {
  CF::DataType p;
  p.id = CORBA::string_dup(id);
  return p;
}

// Waits up to ten seconds for what another thread or process does.
inline bool waitFor(const std::function<bool()>& done) {
  for (int i = 0; i < 2000; ++i) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return done();
}

// A file system of the station over the root, in its normal mode and quiet on standard output.
inline station::Active<Kivo_FileSystem_i> quietFileSystem(const std::string& root) {
  station::Active<Kivo_FileSystem_i> fileSystem =
      station::activate(new Kivo_FileSystem_i(root.c_str()));
  CF::Properties debugOff;
  debugOff.length(1);
  debugOff[0] = property("FS_DEBUG");
  debugOff[0].value <<= CORBA::Any::from_boolean(false);
  fileSystem->configure(debugOff);
  return fileSystem;
}

// The component program the station ships, as the build made it, and where the station keeps it.
inline std::string shippedProgram() {
  return std::string(KIVO_STATION_PROGRAMS_DIR) + "/KivoTestComponent";
}
inline const char* const kShippedComponent =
    "Zel2_2_2/DomainManagerXML/kivoValidDeviceComponent.exe";

// A station directory as run.sh prepares it: the DTDs, an XML folder, the station's share of the
// radio's test data and its shipped component program.
class StationDirectory {
 public:
  StationDirectory() : directory_("kivo-station") {
    namespace fs = std::filesystem;
    const fs::path root = directory_.path();
    fs::create_directories(root / "XML" / "dtd");
    fs::copy(kSourceRoot / "zel2_2_2/XML/dtd/2_2_2", root / "XML/dtd/2_2_2",
             fs::copy_options::recursive);
    directory_.write("XML/SCA_2_2_2.tfx", "<testtree/>\n");
    directory_.write("log.txt", "");
    for (const char* share : {"station", "applications", "registration"})
      fs::copy(kSourceRoot / "simradio/data" / share, root,
               fs::copy_options::recursive | fs::copy_options::skip_existing);
    fs::copy_file(shippedProgram(), root / kShippedComponent, fs::copy_options::overwrite_existing);
    if (const char* before = std::getenv("KIVO_FS_DIRECTORY")) before_ = before;
    ::setenv("KIVO_FS_DIRECTORY", root.c_str(), 1);
  }
  // The tests after it in the same program must not look in a directory that is gone.
  ~StationDirectory() {
    if (before_) {
      ::setenv("KIVO_FS_DIRECTORY", before_->c_str(), 1);
    } else {
      ::unsetenv("KIVO_FS_DIRECTORY");
    }
  }
  StationDirectory(const StationDirectory&) = delete;
  StationDirectory& operator=(const StationDirectory&) = delete;
  const std::string& path() const { return directory_.path(); }

 private:
  TempDirectory directory_;
  std::optional<std::string> before_;
};

// One radio and Core's ORB for each test suite; the station directory for the whole program.
class RadioSuite : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!station_) station_ = std::make_unique<StationDirectory>();
    harness_ = new StationHarness();
    ASSERT_EQ(0u, harness_->initializeOrb().status);
  }
  static void TearDownTestSuite() {
    delete harness_;
    harness_ = nullptr;
  }

  void SetUp() override { liveAtStart_ = LiveServants::count(); }
  // Servants end once their last call has returned, which may be a moment after the test let go.
  void TearDown() override { EXPECT_TRUE(liveServantsBackTo(liveAtStart_)); }

  static bool liveServantsBackTo(int expected) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (LiveServants::count() != expected) {
      if (std::chrono::steady_clock::now() > giveUp) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }

  static StationHarness& harness() { return *harness_; }
  static const std::string& stationDirectory() { return station_->path(); }

  static CF::DomainManager_ptr domainManager() {
    CosNaming::Name name;
    name.length(2);
    name[0].id = CORBA::string_dup(harness_->radio().domain().c_str());
    name[1].id = CORBA::string_dup("DomainManager");
    CORBA::Object_var object = NameServiceResolve(name);
    return CF::DomainManager::_narrow(object);
  }

 private:
  // Removed when the program ends, after the last suite stopped the ORB.
  static inline std::unique_ptr<StationDirectory> station_;
  static inline StationHarness* harness_ = nullptr;
  int liveAtStart_ = 0;
};

}  // namespace servanttest
