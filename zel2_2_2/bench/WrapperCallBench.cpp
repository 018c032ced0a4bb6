// The cost of a wrapper call against the same raw omniORB call, on the simulated radio over
// loopback: DomainManager::identifier and FileSystem::exists. Prints each pair's per-call times
// and their ratio (wrapper / raw); the wrappers aim at 1.2 or less.
//
//   build/zel2_2_2/zel_wrapper_bench [calls]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "Core.h"
#include "wrappers/DomainManagerInterface.h"
#include "wrappers/FileSystemInterface.h"
#include "StationHarness.h"

namespace {

using Clock = std::chrono::steady_clock;

double microseconds(Clock::duration spent) {
  return std::chrono::duration<double, std::micro>(spent).count();
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Each raw call is timed beside a wrapper call, in alternating order, and the medians compared:
// a slow spell of the machine or of the radio hits both alike and a stray slow call moves neither.
void compare(const char* name, int calls, const std::function<void()>& raw,
             const std::function<void()>& wrapper) {
  for (int i = 0; i < calls / 10 + 1; ++i) {  // warm both paths up
    raw();
    wrapper();
  }
  std::vector<double> rawTimes, wrapperTimes;
  for (int i = 0; i < calls; ++i) {
    const bool rawFirst = i % 2 == 0;
    const auto t0 = Clock::now();
    rawFirst ? raw() : wrapper();
    const auto t1 = Clock::now();
    rawFirst ? wrapper() : raw();
    const auto t2 = Clock::now();
    rawTimes.push_back(microseconds(rawFirst ? t1 - t0 : t2 - t1));
    wrapperTimes.push_back(microseconds(rawFirst ? t2 - t1 : t1 - t0));
  }
  const double rawMedian = median(rawTimes);
  const double wrapperMedian = median(wrapperTimes);
  std::printf("%-28s raw %8.2f us   wrapper %8.2f us   ratio %.3f\n", name, rawMedian,
              wrapperMedian, wrapperMedian / rawMedian);
}

}  // namespace

int main(int argc, char** argv) {
  const int calls = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20000;

  StationHarness harness;
  if (harness.initializeOrb().status != 0) {
    std::fprintf(stderr, "the ORB did not start against the simulated radio\n");
    return 1;
  }
  DomainManagerInterface domainManager;
  if (domainManager.buildNamingContext(harness.radio().domain(), "DomainManager") != 0) {
    std::fprintf(stderr, "the radio's DomainManager was not found\n");
    return 1;
  }
  CResultsString results;
  CF::FileManager_var fileManager;
  FileSystemInterface fileSystem;
  if (domainManager.fileMgr(fileManager, results) != 0 ||
      fileSystem.initializeInterface(CF::FileSystem::_duplicate(fileManager.in()), results) != 0) {
    std::fprintf(stderr, "the radio's FileManager was not reached\n");
    return 1;
  }
  CF::DomainManager_var rawDomainManager = domainManager.getDomainManager();
  const std::string path = "/domain";

  std::printf("%d calls of each kind, medians per call\n", calls);
  std::string identifier;
  compare(
      "DomainManager::identifier", calls,
      [&] {
        CORBA::String_var value = rawDomainManager->identifier();
        identifier = value.in();
      },
      [&] { domainManager.identifier(identifier, results); });
  bool found = false;
  compare(
      "FileSystem::exists", calls, [&] { found = fileManager->exists(path.c_str()); },
      [&] { fileSystem.exists(path, found, results); });
  return 0;
}
