/*
 * Gives a test a simulated radio with the waveform installed and leaves the creating of
 * applications to the test, which calls create. SetUp builds a chain in which each link needs the
 * one before: ORB, domain manager, file system servant, mount, installation, factory. TearDown
 * takes it apart from the other end. The station directory is shared by the tests of a suite,
 * while the harness, the wrappers and the servant belong to a single test. The wrapper calls
 * report by status, with 0 for success, and put their messages into the shared results.
 */
#pragma once
// The pseudo waveform installed on the simulated radio from the station's own file system mounted
// in the domain, its factory at hand; the applications a test creates are released, the waveform
// uninstalled and the file system unmounted when the test ends.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "wrappers/ApplicationInterface.h"
#include "wrappers/ApplicationFactoryInterface.h"
#include "wrappers/DomainManagerInterface.h"
#include "StationHarness.h"
#include "idl/Kivo_FileSystem_i.h"
#include "idl/StationServant.h"
#include "idl/tests/ServantTestSupport.h"

namespace waveformtest {

inline const char* const kMountPoint = "/kivoFileSystem";
inline const char* const kWaveformDirectory = "/kivoFileSystem/Target2_2_2/PseudoWaveform/XML/";
inline const char* const kSad =
    "/kivoFileSystem/Target2_2_2/PseudoWaveform/XML/PseudoWaveform.sad.xml";
inline const char* const kAssemblyId = "DCE:12345678-1000-1000-8000-00A0C9E780D8";
inline const char* const kControllerId = "DCE:12345678-1001-1000-8000-00A0C9E780D8";
inline const char* const kApplicationName = "PseudoWaveform";

class InstalledWaveform : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { station_ = std::make_unique<servanttest::StationDirectory>(); }
  static void TearDownTestSuite() { station_.reset(); }

  void SetUp() override {
    ASSERT_EQ(harness.initializeOrb().status, 0u);
    ASSERT_EQ(domainManager.buildNamingContext(harness.radio().domain(), "DomainManager"), 0u);
    stationFiles = station::activate(new Kivo_FileSystem_i(station_->path().c_str()));
    CF::Properties quiet;
    quiet.length(1);
    // The boolean goes through from_boolean because the C++ mapping does not let an Any tell a
    // plain Boolean from other small types.
    quiet[0].id = "FS_DEBUG";
    quiet[0].value <<= CORBA::Any::from_boolean(false);
    stationFiles->configure(quiet);
    ASSERT_EQ(domainManager.fileMgr(fileManager, results), 0u);
    CF::FileSystem_var reference = stationFiles.reference<CF::FileSystem>();
    // Mounting has to come before the installation, as kSad is a path below the mount point.
    fileManager->mount(kMountPoint, reference.in());
    ASSERT_EQ(domainManager.installApplication(kSad, results), 0u);
    CF::DomainManager::ApplicationFactorySequence_var factories;
    ASSERT_EQ(domainManager.applicationFactories(factories.out(), results), 0u);
    for (CORBA::ULong i = 0; i < factories->length(); ++i) {
      // Other factories in the domain are passed over by identifier. The String_var frees the
      // string that the call returns.
      if (std::string(CORBA::String_var(factories[i]->identifier()).in()) != kAssemblyId) continue;
      // The sequence releases its references when SetUp ends, so the wrapper is handed a duplicate
      // of its own.
      ASSERT_EQ(
          factory.initializeInterface(CF::ApplicationFactory::_duplicate(factories[i]), results),
          0u);
    }
    CF::ApplicationFactory_var installed = factory.getApplicationFactory();
    // Without a match the loop ends quietly and leaves the factory unset. This check is what stops
    // the test then.
    ASSERT_FALSE(CORBA::is_nil(installed.in()));
  }

  // Applications go first, then the installation they came from, then the mount that holds its
  // files, and last the servant behind the mount. The checks are EXPECTs, so a failed one does not
  // keep the later steps from running.
  void TearDown() override {
    releaseAll();
    CF::DomainManager::ApplicationSequence_var running;
    EXPECT_EQ(domainManager.applications(running.out(), results), 0u);
    EXPECT_EQ(running->length(), 0u);
    EXPECT_EQ(domainManager.uninstallApplication(kAssemblyId, results), 0u);
    fileManager->unmount(kMountPoint);
    stationFiles.deactivate();
  }

  // Asks the domain for what is running instead of keeping a list, so applications that a test
  // created without the create helper are released as well. If the domain cannot be read it
  // returns without a word; TearDown asks again and reports it.
  void releaseAll() {
    CF::DomainManager::ApplicationSequence_var running;
    if (domainManager.applications(running.out(), results) != 0) return;
    for (CORBA::ULong i = 0; i < running->length(); ++i) running[i]->releaseObject();
  }

  // Passes neither configuration properties nor device assignments. The status is returned
  // unchecked, so the caller has to look at it before using created.
  uint32_t create(ApplicationInterface& created) {
    return factory.create(kApplicationName, CF::Properties(), CF::DeviceAssignmentSequence(),
                          created, results);
  }

  static inline std::unique_ptr<servanttest::StationDirectory> station_;
  StationHarness harness;
  CResultsString results;
  DomainManagerInterface domainManager;
  station::Active<Kivo_FileSystem_i> stationFiles;
  CF::FileManager_var fileManager;
  ApplicationFactoryInterface factory;
};

}  // namespace waveformtest
