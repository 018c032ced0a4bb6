// The browser's start-up: the ORB's arguments as ACE reads the command line, and an ORB that
// runs its loop on a thread of its own and is shut down, joined and destroyed at the end.
#include <gtest/gtest.h>

#include <cstdlib>

#include "OrbRuntime.h"

namespace {

std::vector<std::string> arguments(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(&a[0]);
  argv.push_back(nullptr);
  return OrbRuntime::OrbArguments(int(args.size()), argv.data());
}

TEST(OrbRuntimeTest, ArgumentsComeFromTheCommandLineWithEnvironmentReferencesReplaced) {
  setenv("VISTREL_TEST_NAMING", "corbaloc::127.0.0.1:2809/NameService", 1);
  EXPECT_TRUE(arguments({"Vistrel"}).empty());
  EXPECT_EQ(arguments({"Vistrel", "-ORBInitRef", "NameService=corbaloc::h:1/NameService"}),
            (std::vector<std::string>{"-ORBInitRef", "NameService=corbaloc::h:1/NameService"}));
  EXPECT_EQ(arguments({"Vistrel", "-ORBInitRef", "$VISTREL_TEST_NAMING"}),
            (std::vector<std::string>{"-ORBInitRef", "corbaloc::127.0.0.1:2809/NameService"}));
  EXPECT_EQ(arguments({"Vistrel", "an argument with blanks"}),
            (std::vector<std::string>{"an argument with blanks"}));
}

TEST(OrbRuntimeTest, RunsTheOrbUntilDestroyed) {
  char program[] = "Vistrel", option[] = "-ORBendPoint", endpoint[] = "giop:tcp:127.0.0.1:";
  char* argv[] = {program, option, endpoint, nullptr};
  auto runtime = std::make_unique<OrbRuntime>(3, argv);
  EXPECT_FALSE(CORBA::is_nil(runtime->poa()));
  PortableServer::POAManager_var manager = runtime->poa()->the_POAManager();
  EXPECT_EQ(manager->get_state(), PortableServer::POAManager::ACTIVE);
  runtime.reset();  // returns: the loop ended and the ORB is gone
}

TEST(OrbRuntimeTest, AnOrbThatCannotStartIsReportedNotIgnored) {
  char program[] = "Vistrel", option[] = "-ORBendPoint", endpoint[] = "giop:nonsense:";
  char* argv[] = {program, option, endpoint, nullptr};
  try {
    OrbRuntime runtime(3, argv);
    ADD_FAILURE() << "started";
  } catch (const OrbRuntime::StartError& e) {
    EXPECT_NE(std::string(e.what()).find("IDL:omg.org/CORBA/"), std::string::npos) << e.what();
  }
}

}  // namespace
