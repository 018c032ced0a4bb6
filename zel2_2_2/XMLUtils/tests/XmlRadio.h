#pragma once
// Profile files on the simulated radio: a radio per test, with Core's ORB started against it as
// the test manager starts it and the DomainManager resolved as the tests resolve it. A test puts
// the fixtures it reads below a directory of its own, which the fixture removes again.
#include <dirent.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <omniORB4/Naming.hh>

#include "CF.hh"
#include "wrappers/DomainManagerInterface.h"
#include "StationHarness.h"
#include "XmlTestData.h"

namespace xmltest {

// Core's ORB, not a test ORB of its own, for the tests of the file that includes this.
static const bool kCoreOrbWanted = wantCoreOrb(__BASE_FILE__);

class RadioProfiles : public ::testing::Test {
 protected:
  void SetUp() override {
    harness_ = std::make_unique<StationHarness>();
    ASSERT_EQ(0u, harness_->initializeOrb().status);
    DomainManagerInterface domainManager;
    ASSERT_EQ(0u, domainManager.buildNamingContext(harness_->radio().domain(), "DomainManager"));
    CResultsString results;
    ASSERT_EQ(0u, domainManager.initializeInterface(results));
    ASSERT_EQ(0u, domainManager.fileMgr(fileManager_, results));
    root_ = "/xmltest_" + std::to_string(::getpid());
    fileManager_->mkdir(root_.c_str());
  }

  void TearDown() override {
    if (!CORBA::is_nil(fileManager_.in())) removeTree(root_);
    fileManager_ = CF::FileManager::_nil();
    harness_.reset();
  }

  StationHarness& harness() { return *harness_; }
  CF::FileManager_ptr fileManager() { return fileManager_.in(); }
  // The file system to hand to the readers: the FileManager, duplicated for a _var holder.
  CF::FileSystem_ptr fileSystem() { return fileManager_.in(); }
  const std::string& root() const { return root_; }

  // Writes `text` to the radio at `path` (below root()), making its directories.
  void put(const std::string& path, const std::string& text) {
    std::string directory;
    for (auto slash = path.find('/', root_.size() + 1); slash != std::string::npos;
         slash = path.find('/', slash + 1)) {
      directory = path.substr(0, slash);
      if (!fileManager_->exists(directory.c_str())) fileManager_->mkdir(directory.c_str());
    }
    if (fileManager_->exists(path.c_str())) fileManager_->remove(path.c_str());
    CF::File_var file = fileManager_->create(path.c_str());
    CF::OctetSequence data(static_cast<CORBA::ULong>(text.size()),
                           static_cast<CORBA::ULong>(text.size()),
                           reinterpret_cast<CORBA::Octet*>(const_cast<char*>(text.data())), false);
    file->write(data);
    file->close();
  }

  // Every fixture file below tests/data/<set> to <root>/<set>/; returns that directory.
  std::string putFixtures(const std::string& set) {
    const std::string source = testsDirectory() + "/data/" + set;
    DIR* dir = ::opendir(source.c_str());
    if (dir == nullptr) throw std::runtime_error("no fixture set " + source);
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(dir)) names.push_back(entry->d_name);
    ::closedir(dir);
    for (const std::string& name : names) {
      if (name == "." || name == "..") continue;
      DIR* sub = ::opendir((source + "/" + name).c_str());
      if (sub != nullptr) {
        ::closedir(sub);
        putFixtures(set + "/" + name);
      } else {
        put(root_ + "/" + set + "/" + name, readFile(source + "/" + name));
      }
    }
    return root_ + "/" + set + "/";
  }

 private:
  void removeTree(const std::string& directory) {
    try {
      CF::FileSystem::FileInformationSequence_var entries =
          fileManager_->list((directory + "/*").c_str());
      for (CORBA::ULong i = 0; i < entries->length(); ++i) {
        const std::string path = directory + "/" + entries[i].name.in();
        if (entries[i].kind == CF::FileSystem::DIRECTORY)
          removeTree(path);
        else
          fileManager_->remove(path.c_str());
      }
      fileManager_->rmdir(directory.c_str());
    } catch (const CORBA::Exception& e) {
      ADD_FAILURE() << "could not remove " << directory << " from the radio: " << e._name();
    }
  }

  std::unique_ptr<StationHarness> harness_;
  CF::FileManager_var fileManager_;
  std::string root_;
};

}  // namespace xmltest
