// Registration of device managers, devices and services with the running
// simradio's DomainManager over IIOP: the refusals with their exceptions and
// FAILURE_ALARM records, and the accepted registrations with their events on
// ODM_Channel, administrative records and file-system mounts.
#include <condition_variable>
#include <functional>
#include <mutex>
#include <set>
#include <thread>

#include "RadioTestSupport.h"

namespace radiotest {
namespace {

// The tests play the station's part with managers, devices and services of their own and compare
// what the DomainManager raises, records, lists, mounts and announces. SetUp notes the radio's own
// components before it connects consumer_, and nextEvent uses those notes to pass over their
// events. Events are read strictly in order, so one left unread turns up in the next expectation.
// Log records are searched from a mark taken just before the call. The later tests repeat the same
// steps under different faults to show which observation changes.
class DomainRegistrationTest : public RadioTest {
 protected:
  void SetUp() override {
    RadioTest::SetUp();
    dm_ = domainManager();
    CORBA::String_var id = dm_->identifier();
    identifier_ = id.in();
    // The radio's own device managers, devices and services are there from the start; their
    // announcements are not what these tests watch.
    CF::DomainManager::DeviceManagerSequence_var managers = dm_->deviceManagers();
    // The base for the length checks. It is also the index at which the first manager added by a
    // test appears in the list.
    radioManagers_ = managers->length();
    for (CORBA::ULong i = 0; i < managers->length(); ++i) {
      // The temporary String_var frees the identifier that came back from the call once insert has
      // made its own copy.
      radioOwn_.insert(CORBA::String_var(managers[i]->identifier()).in());
      CF::DeviceSequence_var devices = managers[i]->registeredDevices();
      for (CORBA::ULong d = 0; d < devices->length(); ++d)
        radioOwn_.insert(CORBA::String_var(devices[d]->identifier()).in());
      CF::DeviceManager::ServiceSequence_var services = managers[i]->registeredServices();
      for (CORBA::ULong v = 0; v < services->length(); ++v)
        radioOwnServices_.insert(services[v].serviceName.in());
    }
    dm_->registerWithEventChannel(consumer_.ref(), "DomainRegistrationTest", "ODM_Channel");
  }
  // Frees the id on the channel, since a further registration under the same id would be refused.
  // A CORBA failure here is swallowed, so cleaning up cannot change the result of the test.
  void TearDown() override {
    try {
      dm_->unregisterFromEventChannel("DomainRegistrationTest", "ODM_Channel");
    } catch (const CORBA::Exception&) {
    }
  }

  // The next event on ODM_Channel, as (kind, source id, source name, category).
  struct Seen {
    std::string kind, sourceId, sourceName, producerId;
    // Stays -1 when no event came or its type is another one. IDL enumerators count from 0, so no
    // real category equals it.
    int category = -1;
    CORBA::Object_var source;
  };
  // Reads on until an event from outside the radio turns up. An empty kind means that the consumer
  // had nothing more to give, and it is returned at once, as skipping it would keep the loop
  // running on a silent channel. The test then compares "" with the kind it expects and fails.
  Seen nextEvent() {
    for (;;) {
      Seen seen = anyEvent();
      if (seen.kind.empty() || !radioOwn(seen)) return seen;
    }
  }
  // A service's event names it by its name; its sourceId is no identifier the manager lists.
  bool radioOwn(const Seen& seen) const {
    if (seen.category == StandardEvent::SERVICE)
      return radioOwnServices_.count(seen.sourceName) > 0;
    return radioOwn_.count(seen.sourceId) > 0;
  }
  Seen anyEvent() {
    Seen seen;
    auto event = consumer_->next();
    if (!event) return seen;
    // Both pointers refer to data inside the event, which lives until this method returns. Seen
    // therefore takes copies of the strings.
    const StandardEvent::DomainManagementObjectAddedEventType* added = nullptr;
    const StandardEvent::DomainManagementObjectRemovedEventType* removed = nullptr;
    if (*event >>= added) {
      // The Any keeps its own hold on sourceIOR, so the reference is duplicated for the _var in
      // Seen. Without that, the same reference would be released twice.
      seen = {"added",
              added->sourceId.in(),
              added->sourceName.in(),
              added->producerId.in(),
              static_cast<int>(added->sourceCategory),
              CORBA::Object::_duplicate(added->sourceIOR)};
    } else if (*event >>= removed) {
      // A removal is stored with a nil source, so source may be used only after an "added" event.
      seen = {"removed",
              removed->sourceId.in(),
              removed->sourceName.in(),
              removed->producerId.in(),
              static_cast<int>(removed->sourceCategory),
              CORBA::Object::_nil()};
    } else {
      // An event of a third type has no id or name here, so radioOwn does not claim it and
      // nextEvent hands it to the test, where it breaks the expectation.
      seen.kind = "other";
    }
    return seen;
  }

  CF::DomainManager_var dm_;
  std::string identifier_;
  // Holds the identifiers of managers and devices together, as events of both kinds are judged by
  // sourceId.
  std::set<std::string> radioOwn_;
  std::set<std::string> radioOwnServices_;
  CORBA::ULong radioManagers_ = 0;
  Consumer consumer_;
};

// What a call raised, by the exception's name; "" when it returned.
std::string raised(const std::function<void()>& call) {
  // An InvalidObjectReference without a text gets a name that no table expects, so a missing msg
  // fails the comparison. Its handler has to stand before the one for CORBA::Exception, the common
  // base, or it would never be reached.
  try {
    call();
    return "";
  } catch (const CF::InvalidObjectReference& e) {
    return std::string(e.msg.in()).empty() ? "InvalidObjectReference without msg"
                                           : "InvalidObjectReference";
  } catch (const CORBA::Exception& e) {
    return e._name();
  }
}

TEST_F(DomainRegistrationTest, RefusedCallsRaiseAndRaiseAFailureAlarm) {
  // Only this manager gets registered. The stranger and the device stay unknown to the domain
  // through the whole table, because no row succeeds, so the order of the rows does not matter.
  DeviceManager registered("DCE:dm-registered", "Registered");
  DeviceManager stranger("DCE:dm-stranger", "Stranger");
  Device device("DCE:device-1", "Device1");
  dm_->registerDeviceManager(registered.ref());
  CF::DeviceManager_ptr nilManager = CF::DeviceManager::_nil();

  const struct Case {
    const char* what;
    std::function<void()> call;
    const char* exception;
    std::vector<std::string> words;
  } cases[] = {
      {"registerDeviceManager(nil)",
       [&] { dm_->registerDeviceManager(nilManager); },
       "InvalidObjectReference",
       {"register", "DeviceManager|Device Manager"}},
      {"unregisterDeviceManager(nil)",
       [&] { dm_->unregisterDeviceManager(nilManager); },
       "InvalidObjectReference",
       {"unregister", "DeviceManager|Device Manager"}},
      {"unregisterDeviceManager(unknown)",
       [&] { dm_->unregisterDeviceManager(stranger.ref()); },
       "UnregisterError",
       {"unregister", "DeviceManager|Device Manager"}},
      {"registerDevice(nil, dm)",
       [&] { dm_->registerDevice(CF::Device::_nil(), registered.ref()); },
       "InvalidObjectReference",
       {"register", "Device"}},
      {"registerDevice(device, nil)",
       [&] { dm_->registerDevice(device.ref(), nilManager); },
       "InvalidObjectReference",
       {"register", "Device"}},
      {"registerDevice(device, unregistered dm)",
       [&] { dm_->registerDevice(device.ref(), stranger.ref()); },
       "DeviceManagerNotRegistered",
       {"register", "Device"}},
      {"unregisterDevice(nil)",
       [&] { dm_->unregisterDevice(CF::Device::_nil()); },
       "InvalidObjectReference",
       {"unregister", "Device"}},
      {"unregisterDevice(unknown)",
       [&] { dm_->unregisterDevice(device.ref()); },
       "UnregisterError",
       {"unregister", "Device"}},
      {"registerService(nil, dm)",
       [&] { dm_->registerService(CORBA::Object::_nil(), registered.ref(), "S"); },
       "InvalidObjectReference",
       {"register", "Service"}},
      {"registerService(object, nil)",
       [&] { dm_->registerService(device.ref(), nilManager, "S"); },
       "InvalidObjectReference",
       {"register", "Service"}},
      {"registerService(object, unregistered dm)",
       [&] { dm_->registerService(device.ref(), stranger.ref(), "S"); },
       "DeviceManagerNotRegistered",
       {"register", "Service"}},
      {"unregisterService(nil)",
       [&] { dm_->unregisterService(CORBA::Object::_nil(), "S"); },
       "InvalidObjectReference",
       {"unregister", "Service"}},
      {"unregisterService(unknown)",
       [&] { dm_->unregisterService(device.ref(), "S"); },
       "UnregisterError",
       {"unregister", "Service"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Several rows look for the same words, so a new mark for each row keeps the alarm of an
    // earlier one from satisfying this search.
    const CosLwLog::RecordId mark = nextRecordId();
    EXPECT_EQ(c.exception, raised(c.call));
    EXPECT_TRUE(domainRecord(mark, kFailureAlarm, c.words));
  }

  // With the fault on, the nil device that the table saw refused is accepted without an exception.
  radio().setFault(simradio::fault::kNilDeviceUnregisterAccepted, true);
  EXPECT_EQ("", raised([&] { dm_->unregisterDevice(CF::Device::_nil()); }));
}

TEST_F(DomainRegistrationTest, AManagerWithItsComponentsComesAndGoes) {
  CF::FileSystem_var fs = dataFileSystem();
  // The label becomes the last part of the mount point: the file system appears under a slash, the
  // domain's name and then /Node1.
  DeviceManager manager("DCE:dm-1", "Node1", fs);
  Device device("DCE:device-1", "Device1");
  // A device object stands in as the service, since registerService accepts a plain object
  // reference. Its label is never expected in an event, because the service goes by the name given
  // in the call.
  Device service("DCE:service-object", "unused");
  CF::FileManager_var fm = dm_->fileMgr();
  // Returns a reference that the caller has to release, which is why both uses put it into a
  // FileSystem_var. The duplicate is needed because the sequence releases its own references when
  // the lambda ends. Nil means that the mount is not there.
  auto mountedFs = [&]() -> CF::FileSystem_ptr {
    CF::FileManager::MountSequence_var mounts = fm->getMounts();
    for (CORBA::ULong i = 0; i < mounts->length(); ++i)
      if (std::string(mounts[i].mountPoint.in()) == "/" + radio().domain() + "/Node1")
        return CF::FileSystem::_duplicate(mounts[i].fs);
    return CF::FileSystem::_nil();
  };

  CosLwLog::RecordId mark = nextRecordId();
  dm_->registerDeviceManager(manager.ref());
  Seen seen = nextEvent();
  EXPECT_EQ("added", seen.kind);
  EXPECT_EQ(identifier_, seen.producerId);
  EXPECT_EQ("DCE:dm-1", seen.sourceId);
  EXPECT_EQ("Node1", seen.sourceName);
  EXPECT_EQ(int(StandardEvent::DEVICE_MANAGER), seen.category);
  // The event brought a reference of its own, so the two are compared with _is_equivalent and not
  // as pointers.
  EXPECT_TRUE(seen.source->_is_equivalent(manager.ref()));
  EXPECT_TRUE(domainRecord(mark, kAdministrativeEvent, {"register", "Device Manager"}));
  CF::FileSystem_var mounted = mountedFs();
  ASSERT_FALSE(CORBA::is_nil(mounted));
  EXPECT_TRUE(mounted->_is_equivalent(fs));

  // Registering the same manager again is accepted and changes nothing.
  dm_->registerDeviceManager(manager.ref());
  CF::DomainManager::DeviceManagerSequence_var managers = dm_->deviceManagers();
  // If the radio had 2 managers of its own, the length must be 3 and the new one sits at index 2.
  // A second entry from the repeated registration would make it 4.
  ASSERT_EQ(radioManagers_ + 1, managers->length());
  EXPECT_TRUE(managers[radioManagers_]->_is_equivalent(manager.ref()));

  mark = nextRecordId();
  dm_->registerDevice(device.ref(), manager.ref());
  seen = nextEvent();
  EXPECT_EQ("added", seen.kind);
  EXPECT_EQ(int(StandardEvent::DEVICE), seen.category);
  EXPECT_EQ("DCE:device-1", seen.sourceId);
  EXPECT_EQ("Device1", seen.sourceName);
  EXPECT_TRUE(domainRecord(mark, kAdministrativeEvent, {"register", "Device"}));

  mark = nextRecordId();
  dm_->registerService(service.ref(), manager.ref(), "Service1");
  seen = nextEvent();
  EXPECT_EQ("added", seen.kind);
  EXPECT_EQ(int(StandardEvent::SERVICE), seen.category);
  EXPECT_EQ("Service1", seen.sourceName);
  EXPECT_TRUE(seen.source->_is_equivalent(service.ref()));
  EXPECT_TRUE(domainRecord(mark, kAdministrativeEvent, {"register", "Service"}));

  // Unregistering the manager takes its device and service with it.
  mark = nextRecordId();
  dm_->unregisterDeviceManager(manager.ref());
  std::vector<std::pair<std::string, int>> removed;
  // Three components were registered, so three removals are read. The comparison below also fixes
  // their order: the device and the service leave first, and the manager that held them goes last.
  for (int i = 0; i < 3; ++i) {
    seen = nextEvent();
    EXPECT_EQ("removed", seen.kind);
    EXPECT_EQ(identifier_, seen.producerId);
    removed.emplace_back(seen.sourceName, seen.category);
  }
  EXPECT_EQ((std::vector<std::pair<std::string, int>>{{"Device1", StandardEvent::DEVICE},
                                                      {"Service1", StandardEvent::SERVICE},
                                                      {"Node1", StandardEvent::DEVICE_MANAGER}}),
            removed);
  EXPECT_TRUE(domainRecord(mark, kAdministrativeEvent, {"unregister", "Device Manager"}));
  EXPECT_TRUE(CORBA::is_nil(CF::FileSystem_var(mountedFs())));
  managers = dm_->deviceManagers();
  EXPECT_EQ(radioManagers_, managers->length());
  // The device went away with its manager, so unregistering it by hand now fails like that of an
  // unknown one.
  EXPECT_EQ("UnregisterError", raised([&] { dm_->unregisterDevice(device.ref()); }));
}

TEST_F(DomainRegistrationTest, ADeviceRegisteredAgainIsAnnouncedOnlyWhenItsObjectWasReplaced) {
  DeviceManager manager("DCE:dm-1", "Node1");
  dm_->registerDeviceManager(manager.ref());
  // The manager's own event has to be taken off first, or it would be read in place of the
  // device's. An ASSERT is used since every later expectation depends on this position.
  ASSERT_EQ("added", nextEvent().kind);

  Device first("DCE:device-1", "Device1");
  dm_->registerDevice(first.ref(), manager.ref());
  ASSERT_EQ("added", nextEvent().kind);

  // The same object again: accepted, not announced (the next event is the marker's).
  dm_->registerDevice(first.ref(), manager.ref());
  Device marker("DCE:marker", "Marker");
  dm_->registerDevice(marker.ref(), manager.ref());
  EXPECT_EQ("Marker", nextEvent().sourceName);

  // Another live object under the same identifier is refused.
  Device impostor("DCE:device-1", "Device1");
  // The first object still answers at this point. The same call succeeds further down, after first
  // has been deactivated, so the outcome depends on whether the registered object is alive.
  EXPECT_EQ("RegisterError", raised([&] { dm_->registerDevice(impostor.ref(), manager.ref()); }));

  // Once the registered object is gone, a new one takes its place and is announced.
  first.deactivate();
  const CosLwLog::RecordId mark = nextRecordId();
  dm_->registerDevice(impostor.ref(), manager.ref());
  Seen seen = nextEvent();
  EXPECT_EQ("added", seen.kind);
  EXPECT_TRUE(seen.source->_is_equivalent(impostor.ref()));
  EXPECT_TRUE(domainRecord(mark, kAdministrativeEvent, {"register", "Device"}));

  // The marker step above showed that a repeated registration is silent. With this fault on, the
  // same kind of call is announced.
  radio().setFault(simradio::fault::kRepeatDeviceAnnounced, true);
  dm_->registerDevice(impostor.ref(), manager.ref());
  EXPECT_EQ("added", nextEvent().kind);
}

TEST_F(DomainRegistrationTest, ManagersAndServicesUnderATakenIdentifierOrName) {
  DeviceManager manager("DCE:dm-1", "Basic");
  dm_->registerDeviceManager(manager.ref());

  // A second live manager with the same identifier: refused, recorded, the list keeps one.
  DeviceManager twin("DCE:dm-1", "Basic");
  CosLwLog::RecordId mark = nextRecordId();
  EXPECT_EQ("RegisterError", raised([&] { dm_->registerDeviceManager(twin.ref()); }));
  // This refusal is looked for among the administrative records, whereas the refused calls of the
  // table above leave a failure alarm.
  EXPECT_TRUE(domainRecord(mark, kAdministrativeEvent, {"DeviceManagers|Device Manager"}));
  CF::DomainManager::DeviceManagerSequence_var managers = dm_->deviceManagers();
  EXPECT_EQ(radioManagers_ + 1, managers->length());

  // A service whose object is gone is replaced, and the replacement is recorded.
  Device oldService("DCE:s-old", "unused");
  Device newService("DCE:s-new", "unused");
  dm_->registerService(oldService.ref(), manager.ref(), "LogService1");
  // Only the object goes away. The name LogService1 stays taken until the next registration finds
  // that its object no longer exists.
  oldService.deactivate();
  mark = nextRecordId();
  dm_->registerService(newService.ref(), manager.ref(), "LogService1");
  // One call has to leave two records: one about the service found nonexistent and one about the
  // new registration.
  EXPECT_TRUE(domainRecord(mark, kAdministrativeEvent, {"nonexistent", "Service"}));
  EXPECT_TRUE(domainRecord(mark, kAdministrativeEvent, {"register", "Service"}));
  // Naming the new object here shows that the entry under LogService1 now belongs to it.
  EXPECT_EQ("", raised([&] { dm_->unregisterService(newService.ref(), "LogService1"); }));
}

// Two managers under one identifier (each with a file system of its own to mount) registering at
// the same moment: one is registered, the other refused, and once both are unregistered no mount
// of either is left behind.
TEST_F(DomainRegistrationTest, ManagersRacingUnderOneIdentifierRegisterOnce) {
  CF::FileSystem_var fs = dataFileSystem();
  CF::FileManager_var fm = dm_->fileMgr();
  // Searches for /Race, the part that the labels RaceA and RaceB share, so a leftover of either
  // manager is found. The names are returned and not just a count, so a failure shows which one
  // remained.
  auto mountsLeft = [&] {
    std::vector<std::string> left;
    CF::FileManager::MountSequence_var mounts = fm->getMounts();
    for (CORBA::ULong i = 0; i < mounts->length(); ++i)
      if (std::string(mounts[i].mountPoint.in()).find("/Race") != std::string::npos)
        left.push_back(mounts[i].mountPoint.in());
    return left;
  };

  // The two calls may miss each other in a single round, so the race is repeated. A round has to
  // end with neither manager registered, because the next one uses the same identifier again.
  for (int round = 0; round < 200; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    DeviceManager first("DCE:dm-race", "RaceA", fs);
    DeviceManager second("DCE:dm-race", "RaceB", fs);
    // The two threads write different elements, and these are read only after the join, so the
    // array needs no lock.
    std::string outcome[2];
    std::mutex lock;
    std::condition_variable go;
    int ready = 0;
    auto registerAtOnce = [&](int which, CF::DeviceManager_ptr manager) {
      {
        // Both threads meet here before they call. The guard ends with this block, so the lock is
        // free again during the registration; holding it would make the two calls run one after
        // the other and there would be no race.
        std::unique_lock<std::mutex> guard(lock);
        ++ready;
        go.notify_all();
        // The first to arrive sleeps until ready is 2. The second finds the predicate true already
        // and does not wait, so it cannot miss a notification.
        go.wait(guard, [&] { return ready == 2; });
      }
      outcome[which] = raised([&] { dm_->registerDeviceManager(manager); });
    };
    // The thread borrows the pointer and refers to this round's locals, all of which outlive it
    // because of the join below.
    std::thread racer(registerAtOnce, 1, second.ref());
    registerAtOnce(0, first.ref());
    racer.join();

    // An empty outcome is a success. "" and "RegisterError" add up to 1 + 0 = 1, two successes
    // give 2 and two refusals give 0. Anything but 1 ends the test, since the steps below need one
    // winner and one loser.
    ASSERT_EQ(1, (outcome[0].empty() ? 1 : 0) + (outcome[1].empty() ? 1 : 0))
        << "first: " << outcome[0] << ", second: " << outcome[1];
    EXPECT_EQ("RegisterError", outcome[0].empty() ? outcome[1] : outcome[0]);
    CF::DomainManager::DeviceManagerSequence_var managers = dm_->deviceManagers();
    EXPECT_EQ(radioManagers_ + 1, managers->length());

    CF::DeviceManager_ptr winner = outcome[0].empty() ? first.ref() : second.ref();
    CF::DeviceManager_ptr loser = outcome[0].empty() ? second.ref() : first.ref();
    // The loser goes first, while the winner still holds the identifier. It has to be refused
    // although that identifier is known, so the object counts here and not the identifier alone.
    EXPECT_EQ("UnregisterError", raised([&] { dm_->unregisterDeviceManager(loser); }));
    EXPECT_EQ("", raised([&] { dm_->unregisterDeviceManager(winner); }));
    // With the winner gone, a mount found here was left by the refused attempt or by an incomplete
    // removal. It ends the test, as it would still be there in the next round.
    ASSERT_EQ(std::vector<std::string>(), mountsLeft());
  }
}

TEST_F(DomainRegistrationTest, FaultsSilenceTheAnnouncements) {
  DeviceManager manager("DCE:dm-1", "Node1");
  dm_->registerDeviceManager(manager.ref());
  ASSERT_EQ("added", nextEvent().kind);
  Device device("DCE:device-1", "Device1");

  // The device comes and goes under this fault. An "added" event would be read before the removal,
  // so finding "removed" first proves the silence.
  radio().setFault(simradio::fault::kNoObjectAddedEvent, true);
  dm_->registerDevice(device.ref(), manager.ref());
  dm_->unregisterDevice(device.ref());
  EXPECT_EQ("removed", nextEvent().kind);

  radio().setFault(simradio::fault::kNoObjectAddedEvent, false);
  radio().setFault(simradio::fault::kNoObjectRemovedEvent, true);
  // Registered, unregistered and registered again: the removal would be read between the two
  // additions, so two "added" events in a row show that it was not announced.
  dm_->registerDevice(device.ref(), manager.ref());
  dm_->unregisterDevice(device.ref());
  dm_->registerDevice(device.ref(), manager.ref());
  EXPECT_EQ("added", nextEvent().kind);
  EXPECT_EQ("added", nextEvent().kind);
}

// The faults of a second manager under a taken identifier, and the silent refusal SCA allows.
TEST_F(DomainRegistrationTest, ASecondManagerUnderATakenIdentifierUnderEachSwitch) {
  struct Row {
    const char* fault;
    const char* raised;
    // Entries expected on top of the radio's own while both managers are alive.
    CORBA::ULong listed;
  };
  // Without a fault the second manager is refused with RegisterError and the list grows by 1. The
  // silent refusal raises nothing but still keeps one entry. The last fault really adds it, so the
  // list grows by 2.
  const Row rows[] = {{"", "RegisterError", 1},
                      {simradio::fault::kSameIdRefusedSilently, "", 1},
                      {simradio::fault::kSameIdDeviceManagerAdded, "", 2}};
  for (const Row& row : rows) {
    SCOPED_TRACE(*row.fault ? row.fault : "compliant");
    // The row without a fault has an empty name. Its first character is the terminating zero,
    // which reads as false, so nothing is switched on.
    if (*row.fault) radio().setFault(row.fault, true);
    DeviceManager first("DCE:dm-same", "Basic");
    DeviceManager second("DCE:dm-same", "Basic");
    dm_->registerDeviceManager(first.ref());
    EXPECT_EQ(row.raised, raised([&] { dm_->registerDeviceManager(second.ref()); }));
    CF::DomainManager::DeviceManagerSequence_var managers = dm_->deviceManagers();
    EXPECT_EQ(radioManagers_ + row.listed, managers->length());
    // Unregistering both, the first first, leaves no entry of either.
    dm_->unregisterDeviceManager(first.ref());
    // The second manager has an entry only in the last row, so this call may raise in the others.
    // The result is dropped on purpose, and the length of the list below decides.
    raised([&] { dm_->unregisterDeviceManager(second.ref()); });
    managers = dm_->deviceManagers();
    EXPECT_EQ(radioManagers_, managers->length());
    // Switched off again, so the next row runs under its own fault alone.
    if (*row.fault) radio().setFault(row.fault, false);
  }
}

TEST_F(DomainRegistrationTest, UnregistrationFaultsKeepTheManagerListedOrItsFileSystemMounted) {
  CF::FileSystem_var fs = dataFileSystem();
  CF::FileManager_var fm = dm_->fileMgr();
  auto mounted = [&] {
    CF::FileManager::MountSequence_var mounts = fm->getMounts();
    for (CORBA::ULong i = 0; i < mounts->length(); ++i)
      if (std::string(mounts[i].mountPoint.in()) == "/" + radio().domain() + "/Leaving")
        return true;
    return false;
  };
  // The length is enough here, since this test has a single manager of its own at a time.
  auto listed = [&] {
    CF::DomainManager::DeviceManagerSequence_var managers = dm_->deviceManagers();
    return managers->length() > radioManagers_;
  };
  for (const char* fault : {"", simradio::fault::kUnregisteredManagerListed,
                            simradio::fault::kUnregisteredManagerMountKept}) {
    SCOPED_TRACE(*fault ? fault : "compliant");
    // A faulted round leaves the manager listed or its file system mounted, so the next one begins
    // with a reset. Nothing else in the loop switches the previous fault off. The count in
    // radioManagers_ is not read anew, so it has to hold after the reset as well.
    radio().reset();
    if (*fault) radio().setFault(fault, true);
    DeviceManager manager("DCE:dm-leaving", "Leaving", fs);
    dm_->registerDeviceManager(manager.ref());
    ASSERT_TRUE(listed());
    ASSERT_TRUE(mounted());
    dm_->unregisterDeviceManager(manager.ref());
    // Both sides are true or false. The manager may still be listed only in the round of its own
    // fault; in the round without a fault and in the one with the kept mount it has to be gone.
    // The next line checks the mount in the same way.
    EXPECT_EQ(std::string(fault) == simradio::fault::kUnregisteredManagerListed, listed());
    EXPECT_EQ(std::string(fault) == simradio::fault::kUnregisteredManagerMountKept, mounted());
  }
  radio().reset();
}

TEST_F(DomainRegistrationTest, RecordFaultsSilenceOneLevelOfTheDomainManagersRecords) {
  // One object serves all three rounds, as each of them unregisters it at its end.
  DeviceManager manager("DCE:dm-records", "Records");
  for (const char* fault : {"", simradio::fault::kDmNoAdministrativeEventRecords,
                            simradio::fault::kDmNoFailureAlarmRecords}) {
    SCOPED_TRACE(*fault ? fault : "compliant");
    if (*fault) radio().setFault(fault, true);
    const CosLwLog::RecordId mark = nextRecordId();
    dm_->registerDeviceManager(manager.ref());
    // Provokes the failure alarm. raised is used only to swallow the exception, whose name does
    // not matter here.
    raised([&] { dm_->unregisterDevice(CF::Device::_nil()); });
    dm_->unregisterDeviceManager(manager.ref());
    // Every round provokes records of both levels. Only the level named by the fault may be
    // missing, so the pair of checks also shows that the other level is still written. Without a
    // fault both must be found.
    EXPECT_EQ(std::string(fault) != simradio::fault::kDmNoAdministrativeEventRecords,
              domainRecord(mark, kAdministrativeEvent, {"registerDeviceManager"}));
    EXPECT_EQ(std::string(fault) != simradio::fault::kDmNoFailureAlarmRecords,
              domainRecord(mark, kFailureAlarm, {"unregisterDevice"}));
    if (*fault) radio().setFault(fault, false);
  }
}

}  // namespace
}  // namespace radiotest
