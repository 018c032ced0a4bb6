#pragma once
// Profile files on the simulated radio: one radio per test program, started by the first test
// that needs it, reached over IIOP through its naming service and FileManager. A test puts the
// fixtures it reads below a directory of its own, which the fixture removes again.
#include <dirent.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <omniORB4/Naming.hh>

#include "CF.hh"
#include "LoopbackOrb.h"
#include "XmlTestData.h"
#include "launcher/RadioLauncher.h"

namespace xmltest {

class RadioProfiles : public ::testing::Test {
 public:
  static void TearDownTestSuite() { radio_.reset(); }

 protected:
  void SetUp() override {
    if (!radio_) radio_ = std::make_unique<simradio::RadioLauncher>();
    CORBA::ORB_ptr orb = LoopbackOrb::instance().orb();
    CORBA::Object_var object = orb->string_to_object(radio_->namingAddress().c_str());
    CosNaming::NamingContext_var naming = CosNaming::NamingContext::_narrow(object);
    CosNaming::Name name;
    name.length(2);
    name[0].id = radio_->domain().c_str();
    name[1].id = "DomainManager";
    object = naming->resolve(name);
    CF::DomainManager_var domain = CF::DomainManager::_narrow(object);
    fileManager_ = domain->fileMgr();
    root_ = "/xmltest_" + std::to_string(::getpid());
    fileManager_->mkdir(root_.c_str());
  }

  void TearDown() override { removeTree(root_); }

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

  static std::unique_ptr<simradio::RadioLauncher> radio_;
  CF::FileManager_var fileManager_;
  std::string root_;
};

inline std::unique_ptr<simradio::RadioLauncher> RadioProfiles::radio_;

}  // namespace xmltest
