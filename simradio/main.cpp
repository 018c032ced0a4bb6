// simradio: the simulated SCA 2.2.2 radio. Serves its naming service at
// corbaloc:iiop:127.0.0.1:<port>/NameService, prints one ready line naming it,
// then answers the control protocol (domain/RadioControl.h) on its standard
// input until SIGTERM, SIGINT or "quit".
#include <signal.h>

#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "common/CallInterceptor.h"
#include "common/ControlLines.h"
#include "common/Faults.h"
#include "common/OwnProcesses.h"
#include "common/StopSignals.h"
#include "common/Variations.h"
#include "domain/Radio.h"
#include "domain/RadioControl.h"
#include "PublishedPort.h"

#ifndef SIMRADIO_DATA_DIR
#define SIMRADIO_DATA_DIR ""
#endif
#ifndef SIMRADIO_DTD_DIR
#define SIMRADIO_DTD_DIR ""
#endif
#ifndef SIMRADIO_DEVICES_DIR
#define SIMRADIO_DEVICES_DIR ""
#endif
#ifndef SIMRADIO_WAVEFORM_DIR
#define SIMRADIO_WAVEFORM_DIR ""
#endif
#ifndef SIMRADIO_PROGRAM_DIR
#define SIMRADIO_PROGRAM_DIR ""
#endif

namespace {

const char* const kUsage =
    "usage: simradio --state DIR [--naming-port N] [--domain NAME] [--events CORBALOC]\n"
    "                [--events-pid PID]\n"
    "                [--data DIR] [--dtd DIR] [--devices DIR] [--programs DIR] [--waveforms DIR]\n"
    "                [--log yes|no] [--busy] [--vary NAME]... [--variation-scale FRACTION]\n"
    "                [--late-answer-ms N]\n"
    "                [--fault NAME]...\n";

bool parse(int argc, char** argv, simradio::Radio::Options& options, int& port) {
  options.dataDirectory = SIMRADIO_DATA_DIR;
  options.dtdDirectory = SIMRADIO_DTD_DIR;
  options.devicesDirectory = SIMRADIO_DEVICES_DIR;
  options.programDirectory = SIMRADIO_PROGRAM_DIR;
  options.waveformDirectory = SIMRADIO_WAVEFORM_DIR;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--busy") {
      options.busy = true;
      continue;
    }
    if (i + 1 >= argc) return false;
    const std::string value = argv[++i];
    if (arg == "--state")
      options.stateDirectory = value;
    else if (arg == "--naming-port")
      port = std::stoi(value);
    else if (arg == "--domain")
      options.domain = value;
    else if (arg == "--events")
      options.eventsAddress = value;
    else if (arg == "--events-pid")
      simradio::OwnProcesses::setEventService(std::stol(value));
    else if (arg == "--late-answer-ms")
      simradio::CallInterceptor::setLateAnswerMs(static_cast<unsigned>(std::stoul(value)));
    else if (arg == "--data")
      options.dataDirectory = value;
    else if (arg == "--dtd")
      options.dtdDirectory = value;
    else if (arg == "--devices")
      options.devicesDirectory = value;
    else if (arg == "--programs")
      options.programDirectory = value;
    else if (arg == "--waveforms")
      options.waveformDirectory = value;
    else if (arg == "--log" && (value == "yes" || value == "no"))
      options.withLog = value == "yes";
    else if (arg == "--fault") {
      if (!simradio::Faults::isKnown(value)) {
        std::cerr << "simradio: unknown fault " << value << "\n";
        return false;
      }
      options.faults.push_back(value);
    } else if (arg == "--vary") {
      if (!simradio::Variations::isKnown(value)) {
        std::cerr << "simradio: unknown variation " << value << "\n";
        return false;
      }
      options.variations.push_back(value);
    } else if (arg == "--variation-scale") {
      std::size_t used = 0;
      const double scale = std::stod(value, &used);
      if (used != value.size() || !(scale > 0 && scale <= 1)) return false;
      options.variationScale = scale;
    } else {
      return false;
    }
  }
  return !options.stateDirectory.empty() && !options.domain.empty();
}

}  // namespace

int main(int argc, char** argv) {
  simradio::Radio::Options options;
  int port = 0;
  try {
    if (!parse(argc, argv, options, port)) {
      std::cerr << kUsage;
      return 2;
    }
  } catch (const std::exception&) {
    std::cerr << kUsage;
    return 2;
  }
  // A controller that went away must not end the radio in the middle of a reply.
  signal(SIGPIPE, SIG_IGN);

  // Before the ORB starts its threads, so that they inherit the mask.
  simradio::StopSignals stops;
  if (!stops.ok()) return 1;

  // Without a port the ORB binds one the kernel chooses, which no other program can take first.
  const std::string endpoint = "giop:tcp:127.0.0.1:" + (port == 0 ? "" : std::to_string(port));
  std::vector<std::string> words = {
      "simradio", "-ORBendPoint", endpoint,
      // A client that stops answering must not hold a radio call forever.
      "-ORBclientCallTimeOutPeriod", "10000",
      // A client's calls on one connection are served in the order it sent them: a oneway log
      // write is stored before the client's next call is answered, as a client that waited for
      // nothing in between expects.
      "-ORBmaxServerThreadPerConnection", "1"};
  std::vector<char*> orbArgs;
  for (auto& word : words) orbArgs.push_back(&word[0]);
  int orbArgc = static_cast<int>(orbArgs.size());
  CORBA::ORB_var orb;
  try {
    orb = CORBA::ORB_init(orbArgc, orbArgs.data());
    simradio::CallInterceptor::install(orb);
    // The ORB binds its endpoint when its root POA is first asked for.
    CORBA::Object_var object = orb->resolve_initial_references("RootPOA");
    PortableServer::POA_var poa = PortableServer::POA::_narrow(object);
    port = sca::publishedPort(poa.in());
  } catch (const CORBA::Exception& e) {
    // A port given on the command line that another program holds.
    std::cerr << "simradio: cannot listen on " << endpoint << " (" << e._name() << ")\n";
    if (!CORBA::is_nil(orb)) orb->destroy();
    return 3;
  }

  int status = 0;
  try {
    simradio::Radio radio(orb, options);
    std::cout << "simradio ready corbaloc:iiop:127.0.0.1:" << port << "/NameService" << std::endl;

    simradio::RadioControl control({[&radio] { radio.reset(); }, [&radio] { radio.restart(); },
                                    [&radio] { return radio.holdings(); },
                                    [&radio](unsigned long calls) { radio.dieAfter(calls); },
                                    [&radio] { return radio.domainManagerCalls(); },
                                    [&radio] { radio.createResourceWaveform(); },
                                    [&radio](const std::string& name, bool on) {
                                      radio.vary(name, on);
                                    }});
    simradio::ControlLines input(stops.fd());
    std::vector<std::string> lines;
    while (!control.quitRequested() && input.next(lines)) {
      for (const std::string& line : lines) std::cout << control.handle(line) << std::endl;
    }
  } catch (const std::exception& e) {
    std::cerr << "simradio: " << e.what() << "\n";
    status = 1;
  } catch (const CORBA::Exception& e) {
    std::cerr << "simradio: CORBA exception " << e._name() << "\n";
    status = 1;
  }
  orb->shutdown(true);
  orb->destroy();
  return status;
}
