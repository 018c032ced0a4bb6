#pragma once
// What the browser's tests against the simulated radio share: one radio per test program (reset
// before every test, stopped with everything it holds at the end), the browser's own ORB on
// loopback started as an operator would start it (the radio's naming service as its NameService),
// and a tree over the radio's naming service answered by a scripted operator.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <CF.hh>

#include "CallTimeouts.h"
#include "NamingTree.h"
#include "OrbRuntime.h"
#include "ScriptedOperator.h"
#include "launcher/RadioLauncher.h"

class BrowserRadioTest : public ::testing::Test {
 public:
  static void TearDownTestSuite() {
    delete radio_;
    radio_ = nullptr;
    delete runtime_;
    runtime_ = nullptr;
  }

  static OrbRuntime& runtime() {
    if (!radio_) radio_ = new simradio::RadioLauncher();
    if (!runtime_) {
      std::string initRef = "NameService=" + radio_->namingAddress();
      char program[] = "vistrel-test", option[] = "-ORBendPoint",
           endpoint[] = "giop:tcp:127.0.0.1:", initOption[] = "-ORBInitRef";
      char* argv[] = {program, option, endpoint, initOption, &initRef[0], nullptr};
      runtime_ = new OrbRuntime(5, argv);
    }
    return *runtime_;
  }
  static CORBA::ORB_ptr orb() { return runtime().orb(); }

 protected:
  // Generous: the radio shares a loaded machine with other tests. The dead-radio tests set
  // their own.
  static CallTimeouts testTimeouts() { return CallTimeouts{20000, 5000, 5000}; }

  void SetUp() override {
    if (radio_) radio_->reset();
    runtime();
    testTimeouts().Apply();
    tree_ = std::make_unique<NamingTree>(op_);
    tree_->SetOrb(orb());
  }
  void TearDown() override { tree_.reset(); }

  static simradio::RadioLauncher& radio() { return *radio_; }

  static CosNaming::NamingContext_ptr rootContext() {
    CORBA::Object_var object = orb()->string_to_object(radio().namingAddress().c_str());
    return CosNaming::NamingContext::_narrow(object.in());
  }
  static CORBA::Object_ptr resolve(const std::string& path) {
    CosNaming::NamingContext_var root = rootContext();
    CosNaming::Name name;
    size_t start = 0;
    while (start <= path.size()) {
      const size_t slash = path.find('/', start);
      const std::string id = path.substr(start, slash == std::string::npos ? slash : slash - start);
      name.length(name.length() + 1);
      name[name.length() - 1].id = CORBA::string_dup(id.c_str());
      if (slash == std::string::npos) break;
      start = slash + 1;
    }
    return root->resolve(name);
  }

  // The radio's file system mounted at "/data", empty at the start of every test.
  static CF::FileSystem_ptr dataFileSystem(CF::FileManager_ptr files) {
    CF::FileManager::MountSequence_var mounts = files->getMounts();
    for (CORBA::ULong i = 0; i < mounts->length(); ++i)
      if (std::string(mounts[i].mountPoint.in()) == "/data")
        return CF::FileSystem::_duplicate(mounts[i].fs);
    return CF::FileSystem::_nil();
  }
  static CF::DomainManager_ptr domainManager() {
    CORBA::Object_var object = resolve("SimRadio/DomainManager");
    return CF::DomainManager::_narrow(object.in());
  }
  static CF::FileSystem_ptr dataFileSystem() {
    CF::DomainManager_var dm = domainManager();
    CF::FileManager_var files = dm->fileMgr();
    return dataFileSystem(files.in());
  }
  // Writes the bytes to a new file of the radio's file system.
  static void writeFile(CF::FileSystem_ptr fileSystem, const std::string& path,
                        const std::string& bytes) {
    CF::File_var file = fileSystem->create(path.c_str());
    CF::OctetSequence data(CORBA::ULong(bytes.size()), CORBA::ULong(bytes.size()),
                           reinterpret_cast<CORBA::Octet*>(const_cast<char*>(bytes.data())), false);
    file->write(data);
    file->close();
  }

  // Shows the radio's naming service as the tree's root.
  TreeItem* showRadio() {
    CosNaming::NamingContext_var root = rootContext();
    tree_->SetRootObject(root.in());
    return tree_->rootItem();
  }

  // The item reached from `from` through children with these texts; nullptr when one is missing.
  static TreeItem* find(TreeItem* from, const std::vector<std::string>& texts) {
    for (const auto& text : texts) {
      if (!from) return nullptr;
      from = from->childWithText(text);
    }
    return from;
  }
  // Expands each item along the path, as the operator would, and answers the last.
  TreeItem* expand(const std::vector<std::string>& texts) {
    TreeItem* item = tree_->rootItem();
    for (const auto& text : texts) {
      item = item ? item->childWithText(text) : nullptr;
      if (!item) return nullptr;
      tree_->Expanding(item);
    }
    return item;
  }
  static std::vector<std::string> texts(const TreeItem* item) {
    std::vector<std::string> result;
    if (item)
      for (const auto& child : item->children()) result.push_back(child->text());
    return result;
  }

  ScriptedOperator op_;
  std::unique_ptr<NamingTree> tree_;

 private:
  static inline simradio::RadioLauncher* radio_ = nullptr;
  static inline OrbRuntime* runtime_ = nullptr;
};
