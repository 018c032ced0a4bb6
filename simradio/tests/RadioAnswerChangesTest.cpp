// The answer changes, as a client over IIOP meets them: each kind on real operations of the radio.
// Every case makes its calls twice on a radio reset each time, once plain and once under its answer
// line, and reads what the client saw in words: the line changes the answer of the call it names as
// it says, and nothing else; the call record marks that call alone, acted or not.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <sstream>

#include "RadioStationSupport.h"
#include "common/CallRule.h"
#include "common/MarshalledValues.h"
#include "common/OldAnswers.h"

namespace radiotest {
namespace {

using Answers = std::vector<std::string>;

class RadioAnswerChangesTest : public RadioTest {
 protected:
  static CF::DeviceManager_ptr manager(const std::string& label) {
    CF::DomainManager_var dm = domainManager();
    return registeredManager(dm, label);
  }
  // Found by its identifier, the DCD's id: a line on labels leaves finding by label to chance.
  static CF::DeviceManager_ptr managerWithId(const std::string& identifier) {
    CF::DomainManager_var dm = domainManager();
    CF::DomainManager::DeviceManagerSequence_var managers = dm->deviceManagers();
    for (CORBA::ULong i = 0; i < managers->length(); ++i)
      if (identifier == CORBA::String_var(managers[i]->identifier()).in())
        return CF::DeviceManager::_duplicate(managers[i]);
    return CF::DeviceManager::_nil();
  }
  static constexpr const char* kExecDevMgrId = "DCE:7c3e1a52-1d0b-4f6e-8a21-5b9d0c4e1000";
  static CF::Device_ptr antenna() {
    CF::DeviceManager_var basic = manager("BasicDevMgr");
    return registeredDevice(basic, "Antenna");
  }
  static void makeFile(CF::FileSystem_ptr fs, const char* name, const std::string& content = "") {
    CF::File_var file = fs->create(name);
    if (!content.empty()) {
      CF::OctetSequence octets(static_cast<CORBA::ULong>(content.size()),
                               static_cast<CORBA::ULong>(content.size()),
                               reinterpret_cast<CORBA::Octet*>(const_cast<char*>(content.data())));
      file->write(octets);
    }
    file->close();
  }
  // The names a list answers, blank-separated, in its order.
  static std::string listed(CF::FileSystem_ptr fs, const char* pattern) {
    CF::FileSystem::FileInformationSequence_var found = fs->list(pattern);
    std::string names;
    for (CORBA::ULong i = 0; i < found->length(); ++i)
      names += (i == 0 ? "" : " ") + std::string(found[i].name.in());
    return names;
  }
  static std::string labels(const CF::DomainManager::DeviceManagerSequence& managers) {
    std::string out;
    for (CORBA::ULong i = 0; i < managers.length(); ++i)
      out += (i == 0 ? "" : " ") + std::string(CORBA::String_var(managers[i]->label()).in());
    return out;
  }
  static std::string labels(const CF::DeviceSequence& devices) {
    std::string out;
    for (CORBA::ULong i = 0; i < devices.length(); ++i)
      out += (i == 0 ? "" : " ") + std::string(CORBA::String_var(devices[i]->label()).in());
    return out;
  }
  static std::string yesNo(bool value) { return value ? "true" : "false"; }
  static std::string adminState(CF::Device::AdminType state) {
    const char* const names[] = {"LOCKED", "SHUTTING_DOWN", "UNLOCKED"};
    return names[state];
  }
  // The exception a call raised, with what it names; "" when it returned.
  static std::string raisedBy(const std::function<void()>& call) {
    try {
      call();
      return "";
    } catch (const CF::FileException& e) {
      return "FileException " + std::to_string(static_cast<int>(e.errorNumber));
    } catch (const CF::FileSystem::UnknownFileSystemProperties& e) {
      std::string out = "UnknownFileSystemProperties";
      for (CORBA::ULong i = 0; i < e.invalidProperties.length(); ++i)
        out += " " + std::string(e.invalidProperties[i].id.in());
      return out;
    } catch (const CORBA::Exception& e) {
      return e._name();
    }
  }
  static CF::Properties queried(const char* id) {
    CF::Properties query;
    query.length(1);
    query[0].id = CORBA::string_dup(id);
    return query;
  }

  // What the client saw of each call of the case, in words.
  struct Case {
    const char* line;  // the answer line's words, after "answer"
    std::function<Answers()> calls;
    // The answers the line makes of the plain ones.
    std::function<void(const Answers& plain, const Answers& changed)> expect;
    bool acted = true;
  };

  // Makes `path` a file holding "ab".
  static void writeTwoOctetFile(CF::FileSystem_ptr fs, const char* path) {
    CF::File_var written = fs->create(path);
    CF::OctetSequence ab;
    ab.length(2);
    ab[0] = 'a';
    ab[1] = 'b';
    written->write(ab);
    written->close();
  }

  // Reads `length` octets of a file holding "ab", then the pointer, then one octet more.
  static Answers readTwoOctetFile(CORBA::ULong length) {
    CF::FileSystem_var fs = dataFileSystem();
    writeTwoOctetFile(fs.in(), "/r");
    CF::File_var file = fs->open("/r", true);
    Answers answers;
    for (CORBA::ULong n : {length, CORBA::ULong(1)}) {
      CF::OctetSequence_var data;
      file->read(data.out(), n);
      answers.emplace_back(reinterpret_cast<const char*>(data->get_buffer()), data->length());
      if (answers.size() == 1) answers.push_back(std::to_string(file->filePointer()));
    }
    file->close();
    return answers;
  }

  // Opens a file holding "ab" twice, reads `length` octets of the first, and answers the second's
  // pointer.
  static Answers pointersOfTwoFiles(CORBA::ULong length) {
    CF::FileSystem_var fs = dataFileSystem();
    writeTwoOctetFile(fs.in(), "/p");
    CF::File_var first = fs->open("/p", true);
    CF::File_var second = fs->open("/p", true);
    CF::OctetSequence_var data;
    if (length > 0) first->read(data.out(), length);
    Answers answers{std::to_string(second->filePointer())};
    first->close();
    second->close();
    return answers;
  }

  static Answers replaced(Answers answers, std::size_t at, const std::string& value) {
    answers.at(at) = value;
    return answers;
  }

  void check(const Case& c) {
    SCOPED_TRACE(c.line);
    radio().reset();
    radio().clearRecord();
    const Answers plain = c.calls();
    const std::size_t plainCalls = radio().received().size();
    radio().reset();
    radio().addAnswer(c.line);
    radio().clearRecord();
    const Answers changed = c.calls();
    const auto received = radio().received();
    c.expect(plain, changed);
    // A neighbour's read is the radio's own doing, no client's call. (Other changes may make the
    // client call more or less: a list with an entry more holds one more device to ask.)
    if (std::string(c.line).find("neighbour-string") != std::string::npos) {
      EXPECT_EQ(plainCalls, received.size());
    }

    // The record marks the selected call of the line's operation, and only it. The cases call
    // objects whose most derived interface is the line's, and no others of a derived one.
    std::istringstream words(c.line);
    std::string interface, operation, which;
    words >> interface >> operation >> which;
    unsigned long count = 0;
    for (const auto& call : received) {
      if (call.operation != operation || call.interface != interface) continue;
      ++count;
      const bool selected =
          which == "every" || (which == "first" ? count == 1 : count == std::stoul(which));
      EXPECT_EQ(selected ? 1u : 0u, call.rule) << operation << " call " << count;
      EXPECT_EQ(selected && !c.acted, call.notActed) << operation << " call " << count;
    }
    EXPECT_GT(count, 0u) << "no call of " << operation;
  }
};

TEST_F(RadioAnswerChangesTest, AnotherObjectCarriesTheCallOutInPlaceOfTheCalledOne) {
  const Case cases[] = {
      // The other file system, the radio's root, holds no /x.
      {"CF::FileSystem exists 2 another-object",
       [] {
         CF::FileSystem_var fs = dataFileSystem();
         makeFile(fs, "/x");
         return Answers{yesNo(fs->exists("/x")), yesNo(fs->exists("/x")), yesNo(fs->exists("/x"))};
       },
       [](const Answers& plain, const Answers& changed) {
         EXPECT_EQ((Answers{"true", "true", "true"}), plain);
         EXPECT_EQ(replaced(plain, 1, "false"), changed);
       }},
      // Both file systems refuse a name that is not absolute alike: one answer, no change.
      {"CF::FileSystem exists first another-object",
       [] {
         CF::FileSystem_var fs = dataFileSystem();
         return Answers{raisedBy([&] { fs->exists("relative"); })};
       },
       [](const Answers& plain, const Answers& changed) {
         EXPECT_EQ(0u, plain[0].find("InvalidFileName")) << plain[0];
         EXPECT_EQ(plain, changed);
       },
       false},
      // The directory is made on the other file system, not on the one called.
      {"CF::FileSystem mkdir first another-object",
       [] {
         CF::FileSystem_var fs = dataFileSystem();
         fs->mkdir("/made");
         CF::DomainManager_var dm = domainManager();
         CF::FileManager_var fm = dm->fileMgr();
         return Answers{yesNo(fs->exists("/made")), yesNo(fm->exists("/made"))};
       },
       [](const Answers& plain, const Answers& changed) {
         EXPECT_EQ((Answers{"true", "false"}), plain);
         EXPECT_EQ((Answers{"false", "true"}), changed);
       }},
      // Another device manager's identifier, as the domain lists its managers.
      {"CF::DeviceManager _get_identifier 2 another-object",
       [] {
         CF::DeviceManager_var exec = manager("ExecDevMgr");
         Answers answers;
         for (int i = 0; i < 3; ++i) answers.push_back(CORBA::String_var(exec->identifier()).in());
         CF::DomainManager_var dm = domainManager();
         CF::DomainManager::DeviceManagerSequence_var managers = dm->deviceManagers();
         for (CORBA::ULong i = 0; i < managers->length(); ++i)
           answers.push_back(CORBA::String_var(managers[i]->identifier()).in());
         return answers;
       },
       [](const Answers& plain, const Answers& changed) {
         EXPECT_EQ(plain[0], changed[0]);
         EXPECT_EQ(plain[2], changed[2]);
         EXPECT_NE(plain[1], changed[1]);
         const std::set<std::string> managers(plain.begin() + 3, plain.end());
         EXPECT_EQ(1u, managers.count(changed[1])) << changed[1];
       }},
      // Two Files of one name: the other's pointer answers for the one asked, a read apart or
      // the same, and the same is no change.
      {"CF::File _get_filePointer first another-object",
       [] { return pointersOfTwoFiles(1); },
       [](const Answers& plain, const Answers& changed) {
         EXPECT_EQ((Answers{"0"}), plain);
         EXPECT_EQ((Answers{"1"}), changed);
       }},
      {"CF::File _get_filePointer first another-object",
       [] { return pointersOfTwoFiles(0); },
       [](const Answers& plain, const Answers& changed) { EXPECT_EQ(plain, changed); }, false},
      // There is one DomainManager: nothing else can carry the call out.
      {"CF::DomainManager _get_identifier first another-object",
       [] {
         CF::DomainManager_var dm = domainManager();
         return Answers{CORBA::String_var(dm->identifier()).in()};
       },
       [](const Answers& plain, const Answers& changed) { EXPECT_EQ(plain, changed); }, false},
  };
  for (const Case& c : cases) check(c);
}

TEST_F(RadioAnswerChangesTest, AnOldAnswerIsWhatTheObjectAnsweredBeforeTheClientChangedIt) {
  const Case cases[] = {
      {"CF::FileSystem list 2 old-answer",
       [] {
         CF::FileSystem_var fs = dataFileSystem();
         fs->mkdir("/d");
         const std::string before = listed(fs, "/d/*");
         makeFile(fs, "/d/n");
         return Answers{before, listed(fs, "/d/*"), listed(fs, "/d/*")};
       },
       [](const Answers& plain, const Answers& changed) {
         EXPECT_EQ((Answers{"", "n", "n"}), plain);
         EXPECT_EQ(replaced(plain, 1, ""), changed);
       }},
      {"CF::Device _get_adminState 2 old-answer",
       [] {
         CF::Device_var device = antenna();
         Answers answers{adminState(device->adminState())};
         device->adminState(CF::Device::LOCKED);
         answers.push_back(adminState(device->adminState()));
         answers.push_back(adminState(device->adminState()));
         device->adminState(CF::Device::UNLOCKED);
         return answers;
       },
       [](const Answers& plain, const Answers& changed) {
         EXPECT_EQ((Answers{"UNLOCKED", "LOCKED", "LOCKED"}), plain);
         EXPECT_EQ(replaced(plain, 1, "UNLOCKED"), changed);
       }},
      // The first call has no answer before it.
      {"CF::FileSystem list first old-answer",
       [] {
         CF::FileSystem_var fs = dataFileSystem();
         makeFile(fs, "/n");
         return Answers{listed(fs, "/*")};
       },
       [](const Answers& plain, const Answers& changed) { EXPECT_EQ(plain, changed); }, false},
  };
  for (const Case& c : cases) check(c);
}

TEST_F(RadioAnswerChangesTest, ACallNotCarriedOutReturnsAndLeavesTheRadioAsItWas) {
  const Case cases[] = {
      {"CF::FileSystem mkdir first not-carried-out",
       [] {
         CF::FileSystem_var fs = dataFileSystem();
         return Answers{raisedBy([&] { fs->mkdir("/made"); }), yesNo(fs->exists("/made"))};
       },
       [](const Answers& plain, const Answers& changed) {
         EXPECT_EQ((Answers{"", "true"}), plain);
         EXPECT_EQ(replaced(plain, 1, "false"), changed);
       }},
      {"CF::Device _set_adminState first not-carried-out",
       [] {
         CF::Device_var device = antenna();
         device->adminState(CF::Device::LOCKED);
         const std::string state = adminState(device->adminState());
         device->adminState(CF::Device::UNLOCKED);
         return Answers{state};
       },
       [](const Answers& plain, const Answers& changed) {
         EXPECT_EQ((Answers{"LOCKED"}), plain);
         EXPECT_EQ((Answers{"UNLOCKED"}), changed);
       }},
  };
  for (const Case& c : cases) check(c);
}

TEST_F(RadioAnswerChangesTest, ACallCarriedOutTwiceAnswersTheFirstRun) {
  const Case cases[] = {
      // Written twice from where the file pointer stood: the client is told of one write.
      {"CF::File write first twice",
       [] {
         CF::FileSystem_var fs = dataFileSystem();
         CF::File_var file = fs->create("/w");
         CF::OctetSequence octets;
         octets.length(2);
         octets[0] = 'a';
         octets[1] = 'b';
         const std::string raised = raisedBy([&] { file->write(octets); });
         Answers answers{raised, std::to_string(file->sizeOf()),
                         std::to_string(file->filePointer())};
         file->close();
         return answers;
       },
       [](const Answers& plain, const Answers& changed) {
         EXPECT_EQ((Answers{"", "2", "2"}), plain);
         EXPECT_EQ((Answers{"", "4", "4"}), changed);
       }},
      // Read again from where the first read left the pointer: the client's next read misses it.
      {"CF::File read first twice",
       [] { return readTwoOctetFile(1); },
       [](const Answers& plain, const Answers& changed) {
         EXPECT_EQ((Answers{"a", "1", "b"}), plain);
         EXPECT_EQ((Answers{"a", "2", ""}), changed);
       }},
      // A read to the end, run again, reads nothing and moves nothing: no change at all.
      {"CF::File read first twice",
       [] { return readTwoOctetFile(3); },
       [](const Answers& plain, const Answers& changed) {
         EXPECT_EQ((Answers{"ab", "2", ""}), plain);
         EXPECT_EQ(plain, changed);
       },
       false},
      // A refusal changed nothing: it is the answer, and the change has nothing to act on.
      {"CF::FileSystem remove first twice",
       [] {
         CF::FileSystem_var fs = dataFileSystem();
         return Answers{raisedBy([&] { fs->remove("/missing"); })};
       },
       [](const Answers& plain, const Answers& changed) {
         EXPECT_EQ(0u, plain[0].find("FileException"));
         EXPECT_EQ(plain, changed);
       },
       false},
      // A second run the radio refuses (the directory is there now) changed nothing either.
      {"CF::FileSystem mkdir first twice",
       [] {
         CF::FileSystem_var fs = dataFileSystem();
         const std::string raised = raisedBy([&] { fs->mkdir("/twiceDir"); });
         const bool made = fs->exists("/twiceDir");
         fs->rmdir("/twiceDir");
         return Answers{raised, made ? "made" : "missing"};
       },
       [](const Answers& plain, const Answers& changed) {
         EXPECT_EQ((Answers{"", "made"}), plain);
         EXPECT_EQ(plain, changed);
       },
       false},
  };
  for (const Case& c : cases) check(c);
}

TEST_F(RadioAnswerChangesTest, AValueChangeChangesTheFirstValueOfItsKindInTheAnswer) {
  const Case cases[] = {
      {"CF::FileSystem list 2 value drop-entry",
       [] {
         CF::FileSystem_var fs = dataFileSystem();
         fs->mkdir("/d");
         makeFile(fs, "/d/a");
         makeFile(fs, "/d/b");
         return Answers{listed(fs, "/d/*"), listed(fs, "/d/*"), listed(fs, "/d/*")};
       },
       [](const Answers& plain, const Answers& changed) {
         const auto lastBlank = plain[1].rfind(' ');
         ASSERT_NE(std::string::npos, lastBlank) << plain[1];
         EXPECT_EQ(replaced(plain, 1, plain[1].substr(0, lastBlank)), changed);
       }},
      // An empty list has no entry to drop.
      {"CF::FileSystem list first value drop-entry",
       [] {
         CF::FileSystem_var fs = dataFileSystem();
         fs->mkdir("/empty");
         return Answers{listed(fs, "/empty/*")};
       },
       [](const Answers& plain, const Answers& changed) {
         EXPECT_EQ(Answers{""}, plain);
         EXPECT_EQ(plain, changed);
       },
       false},
      {"CF::DomainManager _get_deviceManagers first value repeat-entry",
       [] {
         CF::DomainManager_var dm = domainManager();
         CF::DomainManager::DeviceManagerSequence_var managers = dm->deviceManagers();
         return Answers{labels(managers.in())};
       },
       [](const Answers& plain, const Answers& changed) {
         EXPECT_EQ(plain[0] + " " + plain[0].substr(0, plain[0].find(' ')), changed[0]);
       }},
      // One of another device manager's devices joins the manager's own.
      {"CF::DeviceManager _get_registeredDevices first value add-other-entry",
       [] {
         CF::DeviceManager_var exec = manager("ExecDevMgr");
         CF::DeviceSequence_var devices = exec->registeredDevices();
         return Answers{labels(devices.in())};
       },
       [](const Answers& plain, const Answers& changed) {
         ASSERT_EQ(0u, changed[0].find(plain[0] + " ")) << changed[0];
         const std::string added = changed[0].substr(plain[0].size() + 1);
         EXPECT_EQ(std::string::npos, added.find(' ')) << "one entry added: " << added;
         EXPECT_EQ(std::string::npos, (" " + plain[0] + " ").find(" " + added + " ")) << added;
       }},
      {"CF::File sizeOf first value plus-one",
       [] {
         CF::FileSystem_var fs = dataFileSystem();
         makeFile(fs, "/s", "abc");
         CF::File_var file = fs->open("/s", true);
         const CORBA::ULong size = file->sizeOf();
         file->close();
         return Answers{std::to_string(size)};
       },
       [](const Answers& plain, const Answers& changed) {
         EXPECT_EQ(Answers{"3"}, plain);
         EXPECT_EQ(Answers{"4"}, changed);
       }},
      // A number an any holds: the file system's SIZE.
      {"CF::FileSystem query first value minus-one",
       [] {
         CF::FileSystem_var fs = dataFileSystem();
         CF::Properties query = queried("SIZE");
         fs->query(query);
         CORBA::ULongLong size = 0;
         query[0].value >>= size;
         return Answers{std::to_string(size)};
       },
       [](const Answers& plain, const Answers& changed) {
         EXPECT_EQ(std::to_string(std::stoull(plain[0]) - 1), changed[0]);
       }},
      // UNLOCKED is the last member: the next is the first.
      {"CF::Device _get_adminState first value next-member",
       [] {
         CF::Device_var device = antenna();
         return Answers{adminState(device->adminState())};
       },
       [](const Answers& plain, const Answers& changed) {
         EXPECT_EQ(Answers{"UNLOCKED"}, plain);
         EXPECT_EQ(Answers{"LOCKED"}, changed);
       }},
      // A member of the user exception the operation raised.
      {"CF::FileSystem remove first value next-member",
       [] {
         CF::FileSystem_var fs = dataFileSystem();
         return Answers{raisedBy([&] { fs->remove("/missing"); })};
       },
       [](const Answers& plain, const Answers& changed) {
         const int errorNumber = std::stoi(plain[0].substr(plain[0].find(' ') + 1));
         EXPECT_EQ("FileException " + std::to_string(errorNumber + 1), changed[0]);
       }},
      {"CF::FileSystem exists every value negated",
       [] {
         CF::FileSystem_var fs = dataFileSystem();
         makeFile(fs, "/x");
         return Answers{yesNo(fs->exists("/x")), yesNo(fs->exists("/y"))};
       },
       [](const Answers& plain, const Answers& changed) {
         EXPECT_EQ((Answers{"true", "false"}), plain);
         EXPECT_EQ((Answers{"false", "true"}), changed);
       }},
      // What every object answers is changed alike.
      {"CF::Device _non_existent first value negated",
       [] {
         CF::Device_var device = antenna();
         return Answers{yesNo(device->_non_existent())};
       },
       [](const Answers& plain, const Answers& changed) {
         EXPECT_EQ(Answers{"false"}, plain);
         EXPECT_EQ(Answers{"true"}, changed);
       }},
      // A reference read from the naming service's address names no interface: narrowing it asks.
      {"CosNaming::NamingContextExt _is_a first value negated",
       [] {
         CosNaming::NamingContext_var root = naming();
         return Answers{yesNo(!CORBA::is_nil(root))};
       },
       [](const Answers& plain, const Answers& changed) {
         EXPECT_EQ(Answers{"true"}, plain);
         EXPECT_EQ(Answers{"false"}, changed);
       }},
      {"CF::DeviceManager _get_label first value other-string",
       [] {
         CF::DeviceManager_var exec = managerWithId(kExecDevMgrId);
         return Answers{CORBA::String_var(exec->label()).in()};
       },
       [](const Answers& plain, const Answers& changed) {
         EXPECT_EQ(Answers{"ExecDevMgr"}, plain);
         CF::DeviceManager_var other = manager(changed[0]);
         EXPECT_FALSE(CORBA::is_nil(other)) << changed[0] << " is no device manager's label";
         EXPECT_NE(plain, changed);
       }},
      // Another device manager's file system.
      {"CF::DeviceManager _get_fileSys first value other-reference",
       [] {
         CF::DeviceManager_var exec = manager("ExecDevMgr");
         CF::DeviceManager_var basic = manager("BasicDevMgr");
         CF::FileSystem_var answered = exec->fileSys();
         CF::FileSystem_var basics = basic->fileSys();
         return Answers{yesNo(answered->_is_equivalent(basics))};
       },
       [](const Answers& plain, const Answers& changed) {
         EXPECT_EQ(Answers{"false"}, plain);
         EXPECT_EQ(Answers{"true"}, changed);
       }},
      {"CF::FileSystem open first value nil",
       [] {
         CF::FileSystem_var fs = dataFileSystem();
         makeFile(fs, "/o");
         CF::File_var file = fs->open("/o", true);
         const bool nil = CORBA::is_nil(file);
         if (!nil) file->close();
         return Answers{yesNo(nil)};
       },
       [](const Answers& plain, const Answers& changed) {
         EXPECT_EQ(Answers{"false"}, plain);
         EXPECT_EQ(Answers{"true"}, changed);
       }},
      // A fellow device's identifier: the one served next to it in the same list.
      {"CF::Device _get_identifier every value neighbour-string",
       [] {
         CF::DeviceManager_var basic = manager("BasicDevMgr");
         CF::DeviceSequence_var devices = basic->registeredDevices();
         Answers identifiers;
         for (CORBA::ULong i = 0; i < devices->length(); ++i)
           identifiers.push_back(CORBA::String_var(devices[i]->identifier()).in());
         return identifiers;
       },
       [](const Answers& plain, const Answers& changed) {
         ASSERT_EQ(2u, plain.size());
         ASSERT_EQ(2u, changed.size());
         EXPECT_NE(plain[0], changed[0]);
         EXPECT_EQ(plain[0], changed[1]);
       }},
      // No other DomainManager: an object of another interface answers an identifier.
      {"CF::DomainManager _get_identifier first value neighbour-string",
       [] {
         CF::DomainManager_var dm = domainManager();
         CF::DomainManager::DeviceManagerSequence_var managers = dm->deviceManagers();
         Answers answers{CORBA::String_var(dm->identifier()).in()};
         for (CORBA::ULong i = 0; i < managers->length(); ++i)
           answers.push_back(CORBA::String_var(managers[i]->identifier()).in());
         return answers;
       },
       [](const Answers& plain, const Answers& changed) {
         EXPECT_NE(plain[0], changed[0]);
         EXPECT_FALSE(changed[0].empty());
         EXPECT_EQ(Answers(plain.begin() + 1, plain.end()),
                   Answers(changed.begin() + 1, changed.end()));
       }},
      {"CF::DeviceManager _get_registeredDevices first value neighbour-entry",
       [] {
         CF::DeviceManager_var basic = manager("BasicDevMgr");
         CF::DeviceSequence_var devices = basic->registeredDevices();
         return Answers{labels(devices.in())};
       },
       [](const Answers& plain, const Answers& changed) {
         EXPECT_EQ(Answers{"Antenna FPGA"}, plain);
         EXPECT_EQ(Answers{"FPGA FPGA"}, changed);
       }},
      {"CF::FileSystem query first value exception-other-id",
       [] {
         CF::FileSystem_var fs = dataFileSystem();
         CF::Properties query = queried("NO_SUCH_PROPERTY");
         return Answers{raisedBy([&] { fs->query(query); })};
       },
       [](const Answers& plain, const Answers& changed) {
         EXPECT_EQ(Answers{"UnknownFileSystemProperties NO_SUCH_PROPERTY"}, plain);
         EXPECT_EQ(Answers{"UnknownFileSystemProperties NO_SUCH_PROPERTY_other"}, changed);
       }},
      // The answer is no exception: no member names an id.
      {"CF::FileSystem query first value exception-other-id",
       [] {
         CF::FileSystem_var fs = dataFileSystem();
         CF::Properties query = queried("SIZE");
         return Answers{raisedBy([&] { fs->query(query); })};
       },
       [](const Answers& plain, const Answers& changed) { EXPECT_EQ(plain, changed); }, false},
  };
  for (const Case& c : cases) check(c);
}

TEST(AnswerLineTest, ALineIsReadIntoItsChangeOrRefusedWithWhy) {
  struct Case {
    const char* words;
    std::optional<std::string> text;  // as the rule says itself; nothing: refused
  };
  const Case cases[] = {
      {"CF::Device _get_label first another-object", "CF::Device _get_label first another-object"},
      {"CF::FileSystem list 2 old-answer", "CF::FileSystem list 2 old-answer"},
      {"CF::FileSystem mkdir every not-carried-out", "CF::FileSystem mkdir every not-carried-out"},
      {"CF::File write 1 twice", "CF::File write first twice"},
      {"CF::FileSystem query first value plus-one", "CF::FileSystem query first value plus-one"},
      // Inherited operations and what every object answers.
      {"CF::ExecutableDevice _get_adminState first value next-member",
       "CF::ExecutableDevice _get_adminState first value next-member"},
      {"CosNaming::NamingContextExt resolve first value nil",
       "CosNaming::NamingContextExt resolve first value nil"},
      {"CF::Device _is_a first value negated", "CF::Device _is_a first value negated"},
      {"CF::Device _get_label first", std::nullopt},
      {"CF::Device _get_label last another-object", std::nullopt},
      {"CF::NoSuchInterface _get_label first another-object", std::nullopt},
      {"CF::Device no_such_operation first another-object", std::nullopt},
      {"CF::Device _get_label first elsewhere", std::nullopt},
      {"CF::Device _get_label first twice again", std::nullopt},
      {"CF::Device _get_label first value", std::nullopt},
      {"CF::Device _get_label first value upside-down", std::nullopt},
      // Changes the operation's types leave nothing to act on.
      {"CF::DomainManager _get_identifier first value neighbour-string",
       "CF::DomainManager _get_identifier first value neighbour-string"},
      // A neighbour is asked reads alone; octets are no identities.
      {"CF::FileSystem list first value neighbour-string", std::nullopt},
      {"CF::File read first value neighbour-entry", std::nullopt},
      {"CF::Device _get_label first value next-member", std::nullopt},
      {"CF::File sizeOf first value drop-entry", std::nullopt},
      {"CF::Device _get_label first value exception-other-id", std::nullopt},
      {"CF::File read first not-carried-out", std::nullopt},
      {"CF::FileSystem mkdir first old-answer", std::nullopt},
  };
  for (const Case& c : cases) {
    std::istringstream in(c.words);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    std::string why;
    const auto rule = simradio::CallRule::parseAnswer(words, why);
    ASSERT_EQ(c.text.has_value(), rule.has_value()) << c.words << ": " << why;
    if (rule) {
      EXPECT_EQ(*c.text, rule->text());
    } else {
      EXPECT_FALSE(why.empty()) << c.words;
    }
  }
}

TEST(OldAnswersTest, WhatIsKeptStaysBounded) {
  using simradio::OldAnswers;
  const auto answer = [](std::size_t size) {
    simradio::MarshalledValues values;
    for (std::size_t i = 0; i < size; ++i) values.writer().marshalOctet(CORBA::Octet(i));
    return values;
  };
  OldAnswers::clear();
  OldAnswers::keep("object", "read", answer(16));
  ASSERT_TRUE(OldAnswers::latest("object", "read"));
  // Too large to keep: the answer before it is no longer the latest either.
  OldAnswers::keep("object", "read", answer(OldAnswers::kLargest + 1));
  EXPECT_FALSE(OldAnswers::latest("object", "read"));
  // Past the total, those kept longest ago go first.
  const std::size_t count = OldAnswers::kTotal / OldAnswers::kLargest + 1;
  for (std::size_t i = 0; i < count; ++i)
    OldAnswers::keep("object" + std::to_string(i), "read", answer(OldAnswers::kLargest));
  EXPECT_FALSE(OldAnswers::latest("object0", "read"));
  EXPECT_TRUE(OldAnswers::latest("object" + std::to_string(count - 1), "read"));
  OldAnswers::clear();
}

// A value aligned after an odd length (a string, an octet) leaves octets between them unwritten;
// whatever the heap held there before must not make two equal answers differ (an old answer would
// act by chance).
TEST(OldAnswersTest, EqualValuesCompareEqualWhateverTheMemoryHeldBefore) {
  const auto values = [](CORBA::Octet before) {
    {
      simradio::MarshalledValues scrap;
      for (int i = 0; i < 4096; ++i) scrap.writer().marshalOctet(before);
    }
    simradio::MarshalledValues values;
    for (int i = 0; i < 200; ++i) {
      values.writer().marshalOctet(CORBA::Octet(1));
      CORBA::ULong(7) >>= values.writer();
    }
    return values;
  };
  EXPECT_TRUE(values(0x11) == values(0x22));
}

}  // namespace
}  // namespace radiotest
