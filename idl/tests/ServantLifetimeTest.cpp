// The one servant lifetime: the POA owns the servant from activation on and deletes it once the
// object has ended and its last call has returned; the handle only ends the object.
#include "CF.hh"
#include "ServantLifetime.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace {

// Atomic because a servant can be deleted on a thread other than the one that reads the count.
std::atomic<int> liveServants{0};

// connectPort runs what the test gives it, inside the object's own call.
class CountedPort : public virtual POA_CF::Port {
 public:
  // Counts the servant before activation is tried, so a failed activation brings the count back to
  // zero only by deleting it.
  explicit CountedPort(std::function<void()> onConnect = nullptr)
      : onConnect_(std::move(onConnect)) {
    ++liveServants;
  }
  ~CountedPort() override { --liveServants; }

  // The callback runs first and the member is written last, so the write touches the servant after
  // its object may have ended.
  void connectPort(CORBA::Object_ptr, const char*) override {
    if (onConnect_) onConnect_();
    connected_ = true;  // the servant is still whole at the end of a call that ended its object
  }
  // Does nothing, which lets ended() call it as a probe without changing the servant.
  void disconnectPort(const char*) override {}

 private:
  std::function<void()> onConnect_;
  bool connected_ = false;
};

class ServantLifetimeTest : public ::testing::Test {
 protected:
  // One ORB and root POA serve the whole suite. The end point is on the loopback interface with
  // its port left blank, so the ORB takes a free one.
  static void SetUpTestSuite() {
    int argc = 3;
    const char* argv[] = {"ServantLifetimeTest", "-ORBendPoint", "giop:tcp:127.0.0.1:"};
    orb_ = CORBA::ORB_init(argc, const_cast<char**>(argv));
    CORBA::Object_var object = orb_->resolve_initial_references("RootPOA");
    root_ = PortableServer::POA::_narrow(object);
    PortableServer::POAManager_var manager = root_->the_POAManager();
    // A POA manager starts out holding requests; without this the first call would wait forever.
    // Child POAs share this manager and so are active too.
    manager->activate();
  }

  static void TearDownTestSuite() {
    // The static references are cleared here, the root POA before the ORB is destroyed, so that
    // none is left to be released at process exit.
    root_ = PortableServer::POA::_nil();
    orb_->destroy();
    orb_ = CORBA::ORB::_nil();
  }

  void SetUp() override { liveServants = 0; }
  // Runs after the test body's locals, handles included, have been destroyed.
  void TearDown() override { EXPECT_EQ(liveServants, 0) << "a servant outlived the test"; }

  // The caller owns the returned reference. Without userIds the policy list stays empty and the
  // POA picks object ids itself.
  static PortableServer::POA_ptr childPoa(const char* name, bool userIds) {
    CORBA::PolicyList policies;
    if (userIds) {
      policies.length(1);
      policies[0] = root_->create_id_assignment_policy(PortableServer::USER_ID);
    }
    PortableServer::POAManager_var manager = root_->the_POAManager();
    PortableServer::POA_ptr poa = root_->create_POA(name, manager, policies);
    // create_POA keeps its own copies of the policies, so these can go once it returns.
    for (CORBA::ULong i = 0; i < policies.length(); ++i) policies[i]->destroy();
    return poa;
  }

  // Asks by making a real call: OBJECT_NOT_EXIST means the object has ended, and any other
  // exception escapes and fails the test.
  static bool ended(CF::Port_ptr port) {
    try {
      port->disconnectPort("x");
      return false;
    } catch (const CORBA::OBJECT_NOT_EXIST&) {
      return true;
    }
  }

  static CORBA::ORB_var orb_;
  static PortableServer::POA_var root_;
};

CORBA::ORB_var ServantLifetimeTest::orb_;
PortableServer::POA_var ServantLifetimeTest::root_;

TEST_F(ServantLifetimeTest, TheServantLivesExactlyAsLongAsItsObject) {
  sca::ActiveServant<CountedPort> port = sca::activate(root_, new CountedPort);
  CF::Port_var reference = port.reference<CF::Port>();
  reference->connectPort(CORBA::Object::_nil(), "a");
  EXPECT_EQ(liveServants, 1);

  EXPECT_TRUE(port.deactivate());
  // No call is in progress, so the servant is already gone when deactivate returns.
  EXPECT_EQ(liveServants, 0);
  EXPECT_FALSE(port);
  EXPECT_TRUE(ended(reference));
  EXPECT_FALSE(port.deactivate()) << "a second end has nothing left to end";
}

TEST_F(ServantLifetimeTest, TheHandleEndsTheObjectWhenItGoesAndAMoveHandsThatOn) {
  CF::Port_var first;
  CF::Port_var second;
  {
    sca::ActiveServant<CountedPort> kept;
    {
      sca::ActiveServant<CountedPort> port = sca::activate(root_, new CountedPort);
      first = port.reference<CF::Port>();
      kept = std::move(port);
    }
    EXPECT_FALSE(ended(first)) << "the moved-from handle ended the object";
    sca::ActiveServant<CountedPort> other = sca::activate(root_, new CountedPort);
    second = other.reference<CF::Port>();
    // Assigning over a handle that still holds an object ends that object first, then takes over
    // the second one.
    kept = std::move(other);
    EXPECT_TRUE(ended(first)) << "the replaced object stays active";
    EXPECT_FALSE(ended(second));
  }
  EXPECT_TRUE(ended(second));
}

// Told where it is active, as a servant that ends its own object is.
class SelfEndingPort : public CountedPort {
 public:
  // The lambda stores only this; self_ is constructed later and is read when connectPort runs, not
  // here.
  SelfEndingPort() : CountedPort([this] { EXPECT_TRUE(self_.deactivate()); }) {}
  // Must have run before connectPort, which ends whatever activation is stored here.
  void activated(const sca::Activation& self) { self_ = self; }

 private:
  sca::Activation self_;
};

TEST_F(ServantLifetimeTest, AnObjectThatEndsItselfFinishesTheCallThatEndedIt) {
  sca::ActiveServant<SelfEndingPort> port = sca::activate(root_, new SelfEndingPort);
  CF::Port_var reference = port.reference<CF::Port>();

  reference->connectPort(CORBA::Object::_nil(), "end");
  EXPECT_EQ(liveServants, 0);
  EXPECT_TRUE(ended(reference));
  EXPECT_FALSE(port.deactivate());
}

TEST_F(ServantLifetimeTest, AKeptServantOutlivesItsObjectUntilTheHandleGoes) {
  // Declared outside the block because the servant's callback refers to it, and it can be filled
  // only once the activation exists.
  sca::Activation self;
  {
    sca::ActiveServant<CountedPort> port =
        sca::activate(root_, new CountedPort([&self] { self.deactivate(); }));
    self = port.activation();
    CountedPort* kept = port.keep();
    CF::Port_var reference = port.reference<CF::Port>();
    reference->connectPort(CORBA::Object::_nil(), "end");
    EXPECT_TRUE(ended(reference));
    EXPECT_EQ(liveServants, 1) << "the handle keeps the servant";
    EXPECT_EQ(kept, port.get());
    EXPECT_FALSE(port.deactivate());
    EXPECT_EQ(kept, port.get());
    // The move carries the kept servant along; moved then deletes it at the end of the block, and
    // port has nothing left to delete.
    sca::ActiveServant<CountedPort> moved = std::move(port);
    EXPECT_EQ(liveServants, 1);
  }
  EXPECT_EQ(liveServants, 0);
}

TEST_F(ServantLifetimeTest, EndingTheObjectWaitsForItsCallInProgress) {
  // The lock, condition and flags are declared before the handle, so they outlive the servant
  // whose callback uses them.
  std::mutex lock;
  std::condition_variable changed;
  bool inCall = false;
  bool release = false;
  sca::ActiveServant<CountedPort> port =
      sca::activate(root_, new CountedPort([&] {
                      std::unique_lock<std::mutex> guard(lock);
                      inCall = true;
                      changed.notify_all();
                      // Waiting gives up the lock, which lets the test see inCall and later set
                      // release.
                      changed.wait(guard, [&] { return release; });
                    }));
  CF::Port_var reference = port.reference<CF::Port>();
  std::thread caller([&] { reference->connectPort(CORBA::Object::_nil(), "slow"); });
  {
    std::unique_lock<std::mutex> guard(lock);
    changed.wait(guard, [&] { return inCall; });
  }
  // Has to return while the call is still blocked: release is set only further down, so a
  // deactivate that waited for the call would hang the test.
  EXPECT_TRUE(port.deactivate());
  EXPECT_EQ(liveServants, 1) << "the servant went while its call was running";
  {
    std::lock_guard<std::mutex> guard(lock);
    release = true;
  }
  changed.notify_all();
  // The join guarantees that the call has returned, so the count can be read as final.
  caller.join();
  EXPECT_EQ(liveServants, 0);
}

TEST_F(ServantLifetimeTest, AnIdEndedInsideItsOwnCallTakesANewServantOnceTheCallReturns) {
  // User-chosen ids let both activations use "Log", which is why the old reference can reach the
  // second servant.
  PortableServer::POA_var poa = childPoa("UserIds", true);
  PortableServer::ObjectId_var id = PortableServer::string_to_ObjectId("Log");
  std::atomic<bool> endedInCall{false};
  sca::Activation self;
  sca::ActiveServant<CountedPort> first =
      sca::activate(poa, id.in(), new CountedPort([&] {
                      self.deactivate();
                      endedInCall = true;
                      // Holds the call open for 50 ms after the end, so the restart thread asks
                      // for the id while the old servant is still busy.
                      std::this_thread::sleep_for(std::chrono::milliseconds(50));
                    }));
  self = first.activation();
  CF::Port_var reference = first.reference<CF::Port>();

  sca::ActiveServant<CountedPort> second;
  std::thread restart([&] {
    while (!endedInCall) std::this_thread::yield();
    second = sca::activate(poa, id.in(), new CountedPort);
  });
  reference->connectPort(CORBA::Object::_nil(), "destroy");
  // Joined before second is read, since the other thread assigns it.
  restart.join();
  EXPECT_EQ(liveServants, 1);
  EXPECT_FALSE(ended(reference)) << "the same reference reaches the new servant";

  first = std::move(second);  // the old handle must not end the object now under its id
  EXPECT_FALSE(ended(reference));
  first.deactivate();
  poa->destroy(true, true);
}

TEST_F(ServantLifetimeTest, AFailedActivationDeletesTheServant) {
  PortableServer::POA_var poa = childPoa("UserIdsOnly", true);
  // A POA with user-chosen ids refuses an activation that names none. No handle ever receives this
  // servant, so activate itself has to delete it.
  EXPECT_THROW(sca::activate(poa, new CountedPort), PortableServer::POA::WrongPolicy);
  EXPECT_EQ(liveServants, 0);
  poa->destroy(true, true);
}

TEST_F(ServantLifetimeTest, ADestroyedPoaHasEndedItsObjectsAlready) {
  PortableServer::POA_var poa = childPoa("Destroyed", false);
  sca::ActiveServant<CountedPort> port = sca::activate(poa, new CountedPort);
  // The second true waits until the servants have been let go, so the count is settled on the next
  // line.
  poa->destroy(true, true);
  EXPECT_EQ(liveServants, 0);
  EXPECT_FALSE(port.deactivate());
}

}  // namespace
