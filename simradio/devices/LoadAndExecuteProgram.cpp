/*
 * Runs the module as a process of its own, from its arguments to its exit status. run starts the
 * ORB, resolves the naming context and the device's listening sockets, activates a
 * LoadAndExecute_i, binds it and then waits for an ending signal. The object is given a function,
 * not a finished report, so requirements and startedByDevice are worked out anew at each query.
 * The ending signals must be blocked before the ORB creates threads, and the teardown runs
 * backwards from the binding to the ORB.
 */
#include "devices/LoadAndExecuteProgram.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <map>
#include <set>

#include <omniORB4/Naming.hh>

#include "PublishedPort.h"
#include "ServantLifetime.h"
#include "common/BestEffort.h"
#include "common/Sequences.h"
#include "common/TcpSockets.h"
#include "devices/LoadAndExecute_i.h"
#include "devices/ProcessTable.h"

namespace simradio {

namespace {

// A last argument without a partner is dropped, and a repeated id keeps its last value: A, 1, A,
// 2, B gives only A=2.
std::map<std::string, std::string> pairs(const std::vector<std::string>& arguments) {
  std::map<std::string, std::string> out;
  for (std::size_t i = 0; i + 1 < arguments.size(); i += 2) out[arguments[i]] = arguments[i + 1];
  return out;
}

// /proc's state of a listening TCP socket.
const char* const kListening = "0A";

void add(LoadAndExecute::ReqReportSeq& report, const char* requirement, bool passed) {
  LoadAndExecute::ReqReport& entry = appendNew(report);
  entry.req = requirement;
  entry.state = passed ? LoadAndExecute::PASSED_REQ : LoadAndExecute::FAILED_REQ;
}

// The sockets of this machine that listen where the device's reference says it is served.
std::set<std::string> deviceListeningSockets(CORBA::ORB_ptr orb, const std::string& ior) {
  // The set stays empty when the reference is nil or names no port, or when nothing listens there;
  // run turns that into Unknown. Inodes are kept because they identify a socket among a process's
  // open files.
  std::set<std::string> sockets;
  bestEffort("reading the device's reference", [&] {
    CORBA::Object_var device = orb->string_to_object(ior.c_str());
    const int port = CORBA::is_nil(device) ? 0 : sca::publishedPort(device.in());
    if (port <= 0) return;
    for (const TcpSocket& socket : tcpSockets())
      if (socket.localPort == port && socket.state == kListening) sockets.insert(socket.inode);
  });
  return sockets;
}

}  // namespace

// Evidence is taken in order: an announced process id, then the socket check, then the parent at
// the start. With "4000" announced, parent 4000 passes and parent 1 fails, whatever servesDevice
// says.
bool LoadAndExecuteProgram::startedByDevice(long startParent, long parent, const char* announced,
                                            ParentServesDevice servesDevice) {
  if (parent <= 0) return false;
  if (!announced && servesDevice != ParentServesDevice::Unknown)
    return servesDevice == ParentServesDevice::Yes;
  // Init is excluded here because an orphan may already have been handed to it before startParent
  // was read.
  if (!announced) return parent != 1 && parent == startParent;
  char* end = nullptr;
  // strtol leaves errno alone on success, so it is cleared to make an overflow recognisable. The
  // whole text must be a number: "4000x" and "" both fail.
  errno = 0;
  const long device = std::strtol(announced, &end, 10);
  return *announced && errno == 0 && *end == '\0' && device == parent;
}

// The report has the same five entries in the same order whatever fails; a failed check marks its
// entry and does not shorten the list.
LoadAndExecute::ReqReportSeq LoadAndExecuteProgram::requirements(
    const std::vector<std::string>& arguments, bool contextNarrows, bool bound,
    bool startedByDevice) {
  const auto parameters = pairs(arguments);
  auto binding = parameters.find(kNameBinding);
  LoadAndExecute::ReqReportSeq report;
  // Started as a process of its own, by a device that is still its parent.
  add(report, "OE0442", startedByDevice);
  // The execute parameters arrived as id, value pairs.
  add(report, "OE0443", arguments.size() % 2 == 0 && !arguments.empty());
  add(report, "OE0446", binding != parameters.end() && !binding->second.empty());
  add(report, "OE0447", contextNarrows);
  add(report, "OE0448", bound);
  return report;
}

int LoadAndExecuteProgram::run(int argc, char** argv) {
  // Block the ending signals before the ORB starts its threads, so that only
  // the wait below takes them.
  sigset_t ending;
  sigemptyset(&ending);
  sigaddset(&ending, SIGTERM);
  sigaddset(&ending, SIGINT);
  pthread_sigmask(SIG_BLOCK, &ending, nullptr);

  std::vector<std::string> arguments(argv + 1, argv + argc);
  const auto parameters = pairs(arguments);
  // The endpoint is on the loopback address with its port left open, so the ORB picks a free one
  // and several modules can run side by side.
  const char* orbArgs[] = {argv[0], "-ORBendPoint", "giop:tcp:127.0.0.1:"};
  int orbArgc = 3;
  CORBA::ORB_var orb = CORBA::ORB_init(orbArgc, const_cast<char**>(orbArgs));
  CORBA::Object_var object = orb->resolve_initial_references("RootPOA");
  PortableServer::POA_var poa = PortableServer::POA::_narrow(object);
  PortableServer::POAManager_var poaManager = poa->the_POAManager();
  // A POA manager starts out holding requests; without this call the module's object would never
  // answer.
  poaManager->activate();

  CosNaming::NamingContext_var context;
  // Without this argument, or when the object named is no NamingContext, context stays nil. The
  // module then serves unbound, and its report shows the failure.
  auto ior = parameters.find(kNamingContextIor);
  if (ior != parameters.end())
    bestEffort("reaching the naming context " + ior->second, [&] {
      CORBA::Object_var named = orb->string_to_object(ior->second.c_str());
      context = CosNaming::NamingContext::_narrow(named);
    });
  auto binding = parameters.find(kNameBinding);
  CosNaming::Name name;
  name.length(1);
  name[0].id = binding == parameters.end() ? "" : binding->second.c_str();
  name[0].kind = "";
  const bool canBind =
      !CORBA::is_nil(context) && binding != parameters.end() && !binding->second.empty();

  // Whose process the module is, it tells when asked: by then a device that let it go, or started
  // it detached, is no longer its parent.
  const long startParent = ::getppid();
  const char* announced = std::getenv(ProcessTable::kDeviceProcessVariable);
  const bool contextNarrows = !CORBA::is_nil(context);
  auto device = parameters.find(kDeviceIor);
  // The sockets are looked up once, at the start; a later query only asks whether the parent of
  // that moment holds one of them.
  const std::set<std::string> deviceSockets =
      device == parameters.end() ? std::set<std::string>()
                                 : deviceListeningSockets(orb.in(), device->second);
  const auto servesDevice = [deviceSockets](long parent) {
    if (deviceSockets.empty()) return ParentServesDevice::Unknown;
    return holdsAnySocket(parent, deviceSockets) ? ParentServesDevice::Yes
                                                 : ParentServesDevice::No;
  };
  sca::ActiveServant<LoadAndExecute_i> module = sca::activate(
      poa.in(), new LoadAndExecute_i(
                    poa,
                    [=] {
                      // The parent is read at each query, since it changes when the device ends or
                      // lets the process go.
                      const long parent = ::getppid();
                      return requirements(
                          arguments, contextNarrows, canBind,
                          startedByDevice(startParent, parent, announced, servesDevice(parent)));
                    },
                    static_cast<CORBA::ULong>(::getpid())));
  CORBA::Object_var reference = module.reference();
  // rebind replaces an entry that an earlier run left under the same name, where bind would raise
  // AlreadyBound.
  const bool bound = canBind && bestEffort("binding " + binding->second,
                                           [&] { context->rebind(name, reference); });

  int signal = 0;
  // The ORB's threads serve the object while this thread sleeps. Being blocked, the signal is
  // taken here and does not kill the process, so the steps below get to run.
  sigwait(&ending, &signal);
  // The name goes first, so that it does not lead clients to an object already deactivated, and
  // only if this run bound it.
  if (bound) bestEffort("unbinding " + binding->second, [&] { context->unbind(name); });
  module.deactivate();
  orb->destroy();
  // A module that could not bind itself still serves until it is ended; only its exit status, 1,
  // tells then.
  return bound ? 0 : 1;
}

}  // namespace simradio
