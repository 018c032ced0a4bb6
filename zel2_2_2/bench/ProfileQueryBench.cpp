// The cost of the profile reading a test typically does on a SAD (a validating parse and the SAD
// getters, each of which parses and validates the document again, as the station does) against
// xmllint doing the same work on the same files: `xmllint --noout --valid` once and
// `xmllint --xpath` per question. Prints the time of one round of each and their ratio
// (station / xmllint); the target is 2 or less. xmllint's time includes a program start per
// question, as a script asking it would pay. Needs xmllint (Debian package libxml2-utils).
//
//   build/zel2_2_2/zel_profile_bench [rounds]
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <omniORB4/CORBA.h>

#include "XMLUtils/XMLUtilsInterface.h"

extern char** environ;

namespace {
using Clock = std::chrono::steady_clock;

const char* const kXmllint = "/usr/bin/xmllint";

// The XPaths the getters below evaluate, asked of xmllint.
const char* const kQuestions[] = {
    "/softwareassembly/@id",
    "/softwareassembly/@name",
    "/softwareassembly/componentfiles/componentfile/@id|"
    "/softwareassembly/componentfiles/componentfile/localfile/@name",
    "/softwareassembly/partitioning/componentplacement/componentinstantiation/@id|"
    "/softwareassembly/partitioning/hostcollocation/componentplacement/componentinstantiation/@id",
    "/softwareassembly/partitioning/componentplacement/componentfileref/@refid|"
    "/softwareassembly/partitioning/componentplacement/componentinstantiation/@id",
    "/softwareassembly/connections/connectinterface/usesport/componentinstantiationref/../"
    "usesidentifier/text()|/softwareassembly/connections/connectinterface/usesport/"
    "componentinstantiationref/@refid",
};

std::string readFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// True when xmllint ran to its end: 0, or 10 for an XPath that selects nothing (the station's
// getters answer that with 0 too).
bool run(std::vector<std::string> arguments) {
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(&argument[0]);
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return false;
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && (WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == 10);
}

// What a test asks of a SAD: is it valid, and the getters of its ids, files, components and
// connections.
bool stationRound(const std::vector<std::string>& sads) {
  bool ok = true;
  for (const std::string& sad : sads) {
    XMLUtilsInterface xml;
    CResultsString results;
    std::string id, name;
    CF::Properties files, pairs, ports;
    CF::StringSequence_var ids = new CF::StringSequence;
    std::vector<SadConnectionRecord> connections;
    ok = xml.validateAgainstDTD(sad, results) == 0 && ok;
    ok = xml.getSoftwareAssemblyId(sad, id, results) == 0 && ok;
    ok = xml.getSoftwareAssemblyName(sad, name, results) == 0 && ok;
    ok = xml.getSoftwareAssemblyComponentFiles(sad, files, results) == 0 && ok;
    ok = xml.getSadComponentInstantiationIds(sad, ids, results) == 0 && ok;
    ok = xml.getComponentInstantiationFileRefs(sad, pairs, results) == 0 && ok;
    ok = xml.getUsesPortUsesIdentifierNameAndRefID(
             sad, ports,
             "/softwareassembly/connections/connectinterface/usesport/componentinstantiationref/"
             "../usesidentifier/text()",
             "/softwareassembly/connections/connectinterface/usesport/componentinstantiationref/"
             "@refid",
             results) == 0 &&
         ok;
  }
  return ok;
}

bool xmllintRound(const std::vector<std::string>& files) {
  bool ok = true;
  for (const std::string& file : files) {
    ok = run({kXmllint, "--noout", "--valid", file}) && ok;
    for (const char* question : kQuestions) ok = run({kXmllint, "--xpath", question, file}) && ok;
  }
  return ok;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

template <typename Round>
double timeRounds(int rounds, Round round, bool& ok) {
  std::vector<double> times;
  for (int i = 0; i < rounds; ++i) {
    const auto start = Clock::now();
    ok = round() && ok;
    times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  return median(times);
}
}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(3, std::atoi(argv[1])) : 21;
  if (access(kXmllint, X_OK) != 0) {
    std::fprintf(stderr, "%s is missing: apt-get install libxml2-utils\n", kXmllint);
    return 1;
  }
  setenv("KIVO_FS_DIRECTORY", KIVO_BENCH_STATION_DIRECTORY, 1);
  int orbArgc = 1;
  char name[] = "zel_profile_bench";
  char* orbArgv[] = {name, nullptr};
  CORBA::ORB_var orb = CORBA::ORB_init(orbArgc, orbArgv);

  // The two waveform SADs of the tests, beside the DTD their DOCTYPE names, for xmllint.
  char directory[] = "/tmp/zel_profile_bench.XXXXXX";
  if (mkdtemp(directory) == nullptr) return 1;
  const std::string dtd =
      std::string(KIVO_BENCH_STATION_DIRECTORY) + "/XML/dtd/2_2_2/softwareassembly.2.2.2.dtd";
  std::ofstream(std::string(directory) + "/softwareassembly.2.2.2.dtd") << readFile(dtd);
  std::vector<std::string> files, sads;
  for (const char* fixture : {"waveform/wf.sad.xml", "pipeline/pipeline.sad.xml"}) {
    const std::string text = readFile(std::string(KIVO_BENCH_FIXTURES) + "/" + fixture);
    const std::string file =
        std::string(directory) + "/" + std::to_string(files.size()) + ".sad.xml";
    std::ofstream(file) << text;
    files.push_back(file);
    sads.push_back(text);
  }

  bool ok = true;
  stationRound(sads);  // warm the platform up
  const double station = timeRounds(
      rounds, [&] { return stationRound(sads); }, ok);
  const double xmllint = timeRounds(
      rounds, [&] { return xmllintRound(files); }, ok);
  for (const std::string& file : files) unlink(file.c_str());
  unlink((std::string(directory) + "/softwareassembly.2.2.2.dtd").c_str());
  rmdir(directory);
  if (!ok) {
    std::fprintf(stderr, "a parse or a query failed: the figures would compare unequal work\n");
    return 1;
  }
  std::printf("profile reading of %zu SADs, one round (median of %d):\n", sads.size(), rounds);
  std::printf("  station (validating parse + 6 getters, each parsing again): %8.3f ms\n", station);
  std::printf("  xmllint (--noout --valid + 6 --xpath runs per file):        %8.3f ms\n", xmllint);
  std::printf("  ratio station/xmllint: %.3f (target <= 2)\n", station / xmllint);
  return 0;
}
