/*
 * Brings a simulated radio to the point where one application is running, and hands tests the
 * harness, the application and the domain manager. SetUp mostly calls the CORBA interfaces
 * directly, so a refusal arrives as an exception rather than a status. The members it fills on the
 * way record how far it came, and TearDown reads them to undo just those steps, in reverse order.
 * The station directory outlives the single test; the radio does not.
 */
#pragma once
// The pseudo waveform running on the simulated radio, as the Application tests have it: the
// station's file system mounted at /kivoFileSystem, the waveform installed from it and created as
// an application. Each test gets its own radio; tear-down releases, uninstalls and unmounts, so a
// test leaves nothing behind on it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "CF.hh"
#include "DomainManager/DomainManagerInterface.h"
#include "KivoFileSystem.hh"
#include "StationHarness.h"
#include "idl/Kivo_FileSystem_i.h"
#include "idl/StationServant.h"
#include "idl/tests/ServantTestSupport.h"

namespace wftest {

inline const char* const kMountPoint = "/kivoFileSystem";
inline const char* const kWaveformSad =
    "/kivoFileSystem/Target2_2_2/PseudoWaveform/XML/PseudoWaveform.sad.xml";
inline const char* const kApplicationName = "PseudoWaveform";
inline const char* const kAssemblyControllerId = "DCE:12345678-1001-1000-8000-00A0C9E780D8";
inline const char* const kResourceId = "DCE:12345678-1002-1000-8000-00A0C9E780D8";
inline const char* const kResourceFactoryId = "DCE:12345678-1003-1000-8000-00A0C9E780D8";

class PseudoWaveformRadio : public ::testing::Test {
 protected:
  void SetUp() override {
    // Made by the first SetUp and kept until the program ends, so later tests work on the same
    // directory.
    static servanttest::StationDirectory station;  // sets KIVO_FS_DIRECTORY
    harness_ = std::make_unique<StationHarness>();
    ASSERT_EQ(harness_->initializeOrb().status, 0u);
    DomainManagerInterface domainManager;
    ASSERT_EQ(domainManager.buildNamingContext(harness_->radio().domain(), "DomainManager"), 0u);
    domainManager_ = domainManager.getDomainManager();
    fileManager_ = domainManager_->fileMgr();
    fileSystem_ = station::activate(new Kivo_FileSystem_i(station.path().c_str()));
    CF::Properties quiet;
    quiet.length(1);
    quiet[0].id = "FS_DEBUG";
    // The boolean is wrapped because a plain one is ambiguous to an Any in the C++ mapping.
    quiet[0].value <<= CORBA::Any::from_boolean(false);
    fileSystem_->configure(quiet);
    CF::FileSystem_var reference = fileSystem_.reference<CF::FileSystem>();
    fileManager_->mount(kMountPoint, reference);
    // Set after mount has returned. If mount throws, the flag stays false and TearDown does not
    // try to unmount.
    mounted_ = true;
    domainManager_->installApplication(kWaveformSad);
    CF::DomainManager::ApplicationFactorySequence_var factories =
        domainManager_->applicationFactories();
    // The factory is recognised by its software profile containing the SAD's path, not by
    // identifier. The search runs through to the end, so the last match would be kept.
    for (CORBA::ULong i = 0; i < factories->length(); ++i)
      if (std::string(CORBA::String_var(factories[i]->softwareProfile()).in()).find(kWaveformSad) !=
          std::string::npos)
        factory_ = CF::ApplicationFactory::_duplicate(factories[i]);
    ASSERT_FALSE(CORBA::is_nil(factory_.in()));
    // Copied into a string because it is needed after the application is gone. A non-empty value
    // also tells TearDown that there is something to uninstall.
    factoryId_ = CORBA::String_var(factory_->identifier()).in();
    CF::Properties none;
    CF::DeviceAssignmentSequence assignments;
    application_ = factory_->create(kApplicationName, none, assignments);
    ASSERT_FALSE(CORBA::is_nil(application_.in()));
  }

  // GoogleTest calls this even when SetUp stopped half-way, hence the checks on nil, empty and
  // mounted_ before the steps that depend on them.
  void TearDown() override {
    // Every step is tried, whatever an earlier one met; what fails is worth a line.
    const auto attempt = [](const char* step, const std::function<void()>& work) {
      // An exception let through here would skip the remaining steps. It is turned into a
      // non-fatal failure with the step's name, and the next attempt goes on.
      try {
        work();
      } catch (const CORBA::Exception& e) {
        ADD_FAILURE() << step << ": " << e._name();
      }
    };
    if (!CORBA::is_nil(application_.in()))
      attempt("releaseObject", [&] { application_->releaseObject(); });
    if (!factoryId_.empty())
      attempt("uninstallApplication",
              [&] { domainManager_->uninstallApplication(factoryId_.c_str()); });
    if (mounted_) attempt("unmount", [&] { fileManager_->unmount(kMountPoint); });
    // The servant is taken down while the harness that set up the ORB still exists; the harness
    // goes last.
    fileSystem_.deactivate();
    harness_.reset();
  }

  // Valid from SetUp until TearDown resets the harness.
  StationHarness& harness() { return *harness_; }
  // A borrowed reference: in() does not duplicate, so the caller must not release it and needs
  // _duplicate to keep it beyond the test. The same goes for domainManager().
  CF::Application_ptr application() { return application_.in(); }
  CF::DomainManager_ptr domainManager() { return domainManager_.in(); }

 private:
  std::unique_ptr<StationHarness> harness_;
  CF::DomainManager_var domainManager_;
  CF::FileManager_var fileManager_;
  station::Active<Kivo_FileSystem_i> fileSystem_;
  bool mounted_ = false;
  CF::ApplicationFactory_var factory_;
  std::string factoryId_;
  CF::Application_var application_;
};

}  // namespace wftest
