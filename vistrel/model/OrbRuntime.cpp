/*
 * Brings the ORB up step by step and takes it down in reverse. The constructor initialises ACE,
 * expands the arguments, starts the ORB, activates the root POA and last of all starts the event
 * loop's thread. The destructor ends that loop before it destroys the ORB, and ACE is finished
 * last.
 */
#include "OrbRuntime.h"

#include <ace/ARGV.h>
#include <ace/Init_ACE.h>

#include <cstdio>

#include "Tolerated.h"

std::vector<std::string> OrbRuntime::OrbArguments(int argc, char** argv) {
  std::vector<std::string> arguments;
  if (argc <= 1) return arguments;
  std::vector<char*> given(argv + 1, argv + argc);
  given.push_back(nullptr);
  // Quoted, so that an argument holding a blank stays one argument.
  ACE_ARGV vector(given.data(), true, true);
  for (int i = 0; i < vector.argc(); ++i) arguments.emplace_back(vector.argv()[i]);
  return arguments;
}

OrbRuntime::OrbRuntime(int argc, char** argv) {
  ACE::init();
  std::vector<std::string> arguments = OrbArguments(argc, argv);
  arguments.insert(arguments.begin(), argc > 0 && argv[0] ? argv[0] : "Vistrel");
  std::vector<char*> pointers;
  // These point into the strings of `arguments`, which must stay alive and unchanged until
  // ORB_init returns.
  for (auto& argument : arguments) pointers.push_back(&argument[0]);
  pointers.push_back(nullptr);
  int count = int(arguments.size());
  try {
    orb_ = CORBA::ORB_init(count, pointers.data());
  } catch (const CORBA::Exception& e) {
    ACE::fini();
    throw StartError(std::string("The ORB cannot be started: ") + e._rep_id());
  }
  try {
    CORBA::Object_var object = orb_->resolve_initial_references("RootPOA");
    poa_ = PortableServer::POA::_narrow(object.in());
    if (CORBA::is_nil(poa_.in())) throw CORBA::OBJECT_NOT_EXIST();
  } catch (const CORBA::Exception& e) {
    // The destructor does not run when the constructor throws, so each failed step undoes the
    // earlier ones itself.
    orb_->destroy();
    ACE::fini();
    throw StartError(std::string("The ORB has no root POA: ") + e._rep_id());
  }
  try {
    PortableServer::POAManager_var manager = poa_->the_POAManager();
    manager->activate();
  } catch (const CORBA::Exception& e) {
    orb_->destroy();
    ACE::fini();
    throw StartError(std::string("The root POA cannot be activated: ") + e._rep_id());
  }
  // The thread borrows the ORB without holding a reference; the destructor's join keeps orb_ alive
  // until the loop has ended.
  CORBA::ORB_ptr orb = orb_.in();
  loop_ = std::thread([orb] {
    try {
      orb->run();
    } catch (const CORBA::Exception& e) {
      LogTolerated("the ORB's event loop", e);
    }
  });
}

OrbRuntime::~OrbRuntime() {
  try {
    // Makes run() return, without which the join below would not end; `true` also waits for
    // requests in progress.
    orb_->shutdown(true);
  } catch (const CORBA::Exception& e) {
    LogTolerated("shutting the ORB down", e);
  }
  if (loop_.joinable()) loop_.join();
  try {
    orb_->destroy();
  } catch (const CORBA::Exception& e) {
    LogTolerated("destroying the ORB", e);
  }
  ACE::fini();
}
