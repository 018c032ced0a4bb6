#include "launcher/RadioLauncher.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <thread>

#include "common/LoopbackPort.h"
#include "common/TcpSockets.h"

#ifndef SIMRADIO_PROGRAM
#define SIMRADIO_PROGRAM "simradio"
#endif
#ifndef OMNIEVENTS_PROGRAM
#define OMNIEVENTS_PROGRAM "/usr/sbin/omniEvents"
#endif

namespace simradio {

namespace {

constexpr int kStartTimeoutMs = 30000;
constexpr int kReplyTimeoutMs = 60000;
constexpr int kStartAttempts = 5;  // omniEvents' ports

// Whether `pid` itself listens on `port`. Someone answering on the port is not enough: another
// radio's omniEvents may have taken it first, and this radio would then share that one's channels
// and lose them when that radio stops.
bool listensOn(pid_t pid, int port) {
  std::set<std::string> listening;
  for (const TcpSocket& socket : tcpSockets())
    if (socket.state == "0A" && socket.localPort == port) listening.insert(socket.inode);
  return holdsAnySocket(pid, listening);
}

// The argument vector is built before fork: the test process runs ORB threads,
// and between fork and exec only async-signal-safe calls are allowed.
std::vector<char*> argumentVector(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  return argv;
}

[[noreturn]] void execChild(char* const* argv, int in, int out, int err) {
  // A launcher that waits for its signals in one thread blocks them everywhere; a child keeps
  // that mask across exec and would sit out the SIGTERM that stops it.
  sigset_t none;
  sigemptyset(&none);
  ::pthread_sigmask(SIG_SETMASK, &none, nullptr);
  ::prctl(PR_SET_PDEATHSIG, SIGTERM);
  if (in >= 0) ::dup2(in, 0);
  if (out >= 0) ::dup2(out, 1);
  if (err >= 0) ::dup2(err, 2);
  ::execv(argv[0], argv);
  ::_exit(127);
}

// A process that ended by itself failed the tests that ran meanwhile: say so, with what `trace`
// holds of its last words. True when it had ended.
bool reapedByItself(pid_t& pid, const char* name, const std::string& trace) {
  int status = 0;
  if (pid <= 0 || ::waitpid(pid, &status, WNOHANG) != pid) return false;
  std::cerr << "simradio-launch: " << name << " had ended by itself ("
            << (WIFSIGNALED(status) ? "signal " + std::to_string(WTERMSIG(status))
                                    : "exit status " + std::to_string(WEXITSTATUS(status)))
            << ")\n";
  std::ifstream last(trace);
  std::deque<std::string> lines;
  for (std::string line; std::getline(last, line);) {
    lines.push_back(line);
    if (lines.size() > 5) lines.pop_front();
  }
  for (const auto& line : lines) std::cerr << "  " << line << "\n";
  pid = -1;
  return true;
}

// SIGTERM, then SIGKILL when the process does not end in time.
void endProcess(pid_t& pid, const char* name, const std::string& trace = std::string()) {
  if (pid <= 0 || reapedByItself(pid, name, trace)) return;
  ::kill(pid, SIGTERM);
  for (int i = 0; i < 1000; ++i) {
    if (::waitpid(pid, nullptr, WNOHANG) == pid) {
      pid = -1;
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
  pid = -1;
}

std::string makeStateDirectory() {
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/simradio-XXXXXX";
  if (!::mkdtemp(&pattern[0])) throw RadioLauncher::StartError("cannot create a state directory");
  return pattern;
}

}  // namespace

RadioLauncher::RadioLauncher() : RadioLauncher(Options()) {}

RadioLauncher::RadioLauncher(const Options& options) : options_(options) {
  try {
    start();
  } catch (...) {
    stop();
    throw;
  }
}

RadioLauncher::~RadioLauncher() { stop(); }

void RadioLauncher::start() {
  stateDirectory_ = makeStateDirectory();
  // omniEvents listens on the port it is given: one found free here can be taken by another
  // process before omniEvents binds it, and omniEvents then ends at once; it is tried again on
  // another port. The radio binds a port of its own choosing and names it in its ready line.
  int eventsPort = options_.eventsPort;
  for (int attempt = 1; options_.withEvents && !startEvents(eventsPort); ++attempt) {
    if (attempt == kStartAttempts) throw StartError("omniEvents did not start");
    eventsPort = 0;
  }
  startRadio();
}

bool RadioLauncher::startEvents(int port) {
  const std::string dataDir = stateDirectory_ + "/events";
  std::filesystem::remove_all(dataDir);
  std::filesystem::create_directories(dataDir);
  if (port == 0) port = freeLoopbackPort();
  // omniEvents always listens on its -p port (11169 when not given) on every
  // interface; what it publishes in its references is loopback only, so every
  // client, the radio included, reaches it on 127.0.0.1.
  const std::vector<std::string> args = {OMNIEVENTS_PROGRAM,
                                         "-f",
                                         "-l",
                                         dataDir,
                                         "-t",
                                         dataDir + "/trace",
                                         "-p",
                                         std::to_string(port),
                                         "-ORBendPointPublish",
                                         "giop:tcp:127.0.0.1:" + std::to_string(port)};
  const auto argv = argumentVector(args);
  const int devNull = ::open("/dev/null", O_RDWR | O_CLOEXEC);
  // Until it execs, the child holds copies of this process's sockets, a listening one on the
  // port perhaps: the listener is looked for only once the exec closed this pipe.
  int execed[2];
  if (::pipe2(execed, O_CLOEXEC) != 0) throw StartError("cannot create a pipe");
  eventsPid_ = ::fork();
  if (eventsPid_ == 0) execChild(argv.data(), devNull, devNull, devNull);
  ::close(devNull);
  ::close(execed[1]);
  char ignored;
  while (eventsPid_ > 0 && ::read(execed[0], &ignored, 1) < 0 && errno == EINTR) {
  }
  ::close(execed[0]);
  if (eventsPid_ < 0) throw StartError("cannot start omniEvents");
  for (int waited = 0; !listensOn(eventsPid_, port); waited += 10) {
    if (::waitpid(eventsPid_, nullptr, WNOHANG) == eventsPid_) {
      eventsPid_ = -1;
      return false;
    }
    if (waited > kStartTimeoutMs) throw StartError("omniEvents did not start");
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  eventsAddress_ = "corbaloc::127.0.0.1:" + std::to_string(port) + "/omniEvents";
  return true;
}

void RadioLauncher::startRadio() {
  std::vector<std::string> args = {SIMRADIO_PROGRAM, "--state", stateDirectory_ + "/radio",
                                   "--domain", options_.domain};
  if (!eventsAddress_.empty()) {
    args.push_back("--events");
    args.push_back(eventsAddress_);
    // Its calls to the radio's servants are the radio's own, which a client's call rules spare.
    args.push_back("--events-pid");
    args.push_back(std::to_string(eventsPid_));
  }
  if (!options_.withLog) {
    args.push_back("--log");
    args.push_back("no");
  }
  if (options_.busy) args.push_back("--busy");
  for (const auto& name : options_.variations) {
    args.push_back("--vary");
    args.push_back(name);
  }
  if (options_.lateAnswerMs != 0) {
    args.push_back("--late-answer-ms");
    args.push_back(std::to_string(options_.lateAnswerMs));
  }
  if (options_.variationScale != 1) {
    args.push_back("--variation-scale");
    args.push_back(std::to_string(options_.variationScale));
  }
  for (const auto& fault : options_.faults) {
    args.push_back("--fault");
    args.push_back(fault);
  }
  // Socket pairs rather than pipes: a write to a radio that died gives an
  // error (MSG_NOSIGNAL), not a SIGPIPE that would end the test program.
  int in[2], out[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, in) != 0)
    throw StartError("cannot create a socket pair");
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, out) != 0) {
    ::close(in[0]);
    ::close(in[1]);
    throw StartError("cannot create a socket pair");
  }
  const auto argv = argumentVector(args);
  radioPid_ = ::fork();
  if (radioPid_ == 0) execChild(argv.data(), in[0], out[1], -1);
  ::close(in[0]);
  ::close(out[1]);
  toRadio_ = in[1];
  fromRadio_ = out[0];
  pending_.clear();
  if (radioPid_ < 0) throw StartError("cannot start simradio");

  const std::string ready = readLine(kStartTimeoutMs);
  const std::string prefix = "simradio ready ";
  if (ready.compare(0, prefix.size(), prefix) == 0) {
    namingAddress_ = ready.substr(prefix.size());
    return;
  }
  int status = 0;
  bool ended = false;
  for (int i = 0; i < 500 && !ended; ++i) {
    ended = ::waitpid(radioPid_, &status, WNOHANG) == radioPid_;
    if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (!ended) {
    ::kill(radioPid_, SIGKILL);
    ::waitpid(radioPid_, nullptr, 0);
  }
  radioPid_ = -1;
  ::close(toRadio_);
  ::close(fromRadio_);
  toRadio_ = fromRadio_ = -1;
  throw StartError("simradio did not start: " + ready + " (" +
                   (!ended              ? std::string("killed")
                    : WIFEXITED(status) ? "exit status " + std::to_string(WEXITSTATUS(status))
                                        : "signal " + std::to_string(WTERMSIG(status))) +
                   ")");
}

std::string RadioLauncher::readLine(int timeoutMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    const auto end = pending_.find('\n');
    if (end != std::string::npos) {
      std::string line = pending_.substr(0, end);
      pending_.erase(0, end + 1);
      return line;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                          deadline - std::chrono::steady_clock::now())
                          .count();
    if (left <= 0) return "error no answer from simradio";
    pollfd fd = {fromRadio_, POLLIN, 0};
    if (::poll(&fd, 1, static_cast<int>(left)) <= 0) continue;
    char buffer[512];
    const ssize_t n = ::read(fromRadio_, buffer, sizeof buffer);
    if (n <= 0) return "error simradio ended";
    pending_.append(buffer, static_cast<size_t>(n));
  }
}

std::string RadioLauncher::command(const std::string& line) {
  std::lock_guard<std::mutex> guard(lock_);
  if (toRadio_ < 0) return "error simradio is not running";
  const std::string text = line + "\n";
  if (::send(toRadio_, text.data(), text.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(text.size()))
    return "error simradio ended";
  return readLine(kReplyTimeoutMs);
}

void RadioLauncher::reset() {
  const std::string reply = command("reset");
  if (reply != "ok") throw std::runtime_error("simradio reset: " + reply);
}

void RadioLauncher::setFault(const std::string& name, bool on) {
  const std::string reply = command("fault " + std::string(on ? "on " : "off ") + name);
  if (reply != "ok") throw std::runtime_error("simradio fault " + name + ": " + reply);
}

void RadioLauncher::vary(const std::string& name, bool on) {
  const std::string reply = command("vary " + std::string(on ? "on " : "off ") + name);
  if (reply != "ok") throw std::runtime_error("simradio vary " + name + ": " + reply);
}

std::vector<std::string> RadioLauncher::holdings() {
  const std::string reply = command("holdings");
  if (reply.compare(0, 2, "ok") != 0) throw std::runtime_error("simradio holdings: " + reply);
  std::vector<std::string> items;
  std::istringstream words(reply.substr(2));
  for (std::string word; words >> word;) {
    std::string item;
    for (std::size_t i = 0; i < word.size(); ++i) {
      if (word[i] == '%' && i + 2 < word.size()) {
        item += static_cast<char>(std::stoi(word.substr(i + 1, 2), nullptr, 16));
        i += 2;
      } else {
        item += word[i];
      }
    }
    items.push_back(item);
  }
  return items;
}

unsigned long RadioLauncher::domainManagerCalls() {
  const std::string reply = command("calls");
  if (reply.compare(0, 3, "ok ") != 0) throw std::runtime_error("simradio calls: " + reply);
  return std::stoul(reply.substr(3));
}

void RadioLauncher::dieAfter(unsigned long calls) {
  const std::string reply = command("die after " + std::to_string(calls));
  if (reply != "ok") throw std::runtime_error("simradio die after: " + reply);
}

void RadioLauncher::addRule(const std::string& rule) {
  const std::string reply = command("rule " + rule);
  if (reply != "ok") throw std::runtime_error("simradio rule " + rule + ": " + reply);
}

void RadioLauncher::addAnswer(const std::string& change) {
  const std::string reply = command("answer " + change);
  if (reply != "ok") throw std::runtime_error("simradio answer " + change + ": " + reply);
}

void RadioLauncher::clearRules() {
  const std::string reply = command("rules clear");
  if (reply != "ok") throw std::runtime_error("simradio rules clear: " + reply);
}

std::vector<RadioLauncher::ReceivedCall> RadioLauncher::received() {
  const std::string reply = command("record");
  if (reply.compare(0, 2, "ok") != 0) throw std::runtime_error("simradio record: " + reply);
  std::vector<ReceivedCall> calls;
  std::istringstream words(reply.substr(2));
  for (std::string word; words >> word;) {
    std::vector<std::string> fields;
    std::istringstream parts(word);
    for (std::string field; std::getline(parts, field, ',');) fields.push_back(field);
    if (fields.size() != 4 && fields.size() != 5)
      throw std::runtime_error("simradio record: " + word);
    ReceivedCall call{std::stod(fields[0]), fields[1], fields[2], fields[3]};
    if (fields.size() == 5) {
      // "rule-N", or "rule-N-not-acted"
      const std::string mark = "rule-";
      const std::string notActed = "-not-acted";
      std::string place = fields[4];
      if (place.compare(0, mark.size(), mark) != 0)
        throw std::runtime_error("simradio record: " + word);
      place.erase(0, mark.size());
      if (place.size() > notActed.size() &&
          place.compare(place.size() - notActed.size(), notActed.size(), notActed) == 0) {
        call.notActed = true;
        place.erase(place.size() - notActed.size());
      }
      call.rule = std::stoul(place);
    }
    calls.push_back(call);
  }
  return calls;
}

void RadioLauncher::clearRecord() {
  const std::string reply = command("record clear");
  if (reply != "ok") throw std::runtime_error("simradio record clear: " + reply);
}

bool RadioLauncher::eventServiceEnded() {
  std::lock_guard<std::mutex> guard(lock_);
  return reapedByItself(eventsPid_, "omniEvents", stateDirectory_ + "/events/trace");
}

void RadioLauncher::stop() {
  std::lock_guard<std::mutex> guard(lock_);
  endProcess(radioPid_, "simradio");
  endProcess(eventsPid_, "omniEvents", stateDirectory_ + "/events/trace");
  if (toRadio_ >= 0) ::close(toRadio_);
  if (fromRadio_ >= 0) ::close(fromRadio_);
  toRadio_ = fromRadio_ = -1;
  if (!stateDirectory_.empty()) {
    // A file still being closed by the kernel for a process just reaped can make one pass
    // meet a directory that is not yet empty; a few more passes clear it.
    std::error_code ignored;
    for (int pass = 0; pass < 50 && std::filesystem::exists(stateDirectory_, ignored); ++pass) {
      std::filesystem::remove_all(stateDirectory_, ignored);
      if (ignored) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    stateDirectory_.clear();
  }
}

}  // namespace simradio
