// Loads test sets of N and 8N nodes and prints the time per node of each and their ratio, for a
// section of N tests and for N sections side by side: about 1 is linear, about 8 quadratic. Each
// set is loaded into an empty session and then again over its own tree, as an operator reopens a
// file: the reload pays for tearing the old tree down too.
// Usage: kivo_TestSetLoadBench [N]   (N defaults to 5000)
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "CTestDataXml.h"
#include "CTestSession.h"
#include "KivoError.h"

namespace {

const char* const kHead =
    "<?xml version=\"1.0\"?>\n<!DOCTYPE root SYSTEM \"testtree.dtd\">\n"
    "<root rootname=\"R\"><Pilo libname=\"lib\"/>";

std::string OneSection(int n) {
  std::string text = std::string(kHead) + "<section sectionname=\"S\">";
  for (int i = 0; i < n; ++i) text += "<test testname=\"T" + std::to_string(i) + "\"/>";
  return text + "</section></root>";
}

std::string SideBySide(int n) {
  std::string text = kHead;
  for (int i = 0; i < n; ++i)
    text += "<section sectionname=\"S" + std::to_string(i) + "\"><test testname=\"T\"/></section>";
  return text + "</root>";
}

struct PerNode {
  double load;    // into an empty session
  double reload;  // over the tree of the same file
};

double SecondsToParse(const std::string& path) {
  const auto start = std::chrono::steady_clock::now();
  CTestDataXml::GetInstance()->ParseTestSet(path);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  return took.count();
}

// Best of three of each, in seconds per node.
PerNode SecondsPerNode(const std::string& path, const std::string& text, int nodes) {
  std::ofstream(path, std::ios::binary) << text;
  PerNode best{1e9, 1e9};
  for (int round = 0; round < 3; ++round) {
    CTestSession::GetInstance()->DeleteRoot();
    best.load = std::min(best.load, SecondsToParse(path));
    best.reload = std::min(best.reload, SecondsToParse(path));
  }
  CTestSession::GetInstance()->DeleteRoot();
  return {best.load / nodes, best.reload / nodes};
}

}  // namespace

int main(int argc, char** argv) {
  const int n = argc > 1 ? std::atoi(argv[1]) : 5000;
  namespace fs = std::filesystem;
  const fs::path directory = fs::temp_directory_path() / ("kivo-bench-" + std::to_string(getpid()));
  fs::create_directories(directory);
  fs::copy_file(fs::path(KIVO_SOURCE_DIR) / "XML" / "testtree.dtd", directory / "testtree.dtd");
  const std::string path = (directory / "bench.tfx").string();
  int status = 0;
  try {
    const std::pair<const char*, std::function<std::string(int)>> shapes[] = {
        {"tests in one section", OneSection}, {"sections side by side", SideBySide}};
    for (const auto& [name, make] : shapes) {
      const PerNode small = SecondsPerNode(path, make(n), n);
      const PerNode large = SecondsPerNode(path, make(8 * n), 8 * n);
      const std::pair<const char*, double PerNode::*> kinds[] = {{"load", &PerNode::load},
                                                                 {"reload", &PerNode::reload}};
      for (const auto& [kind, field] : kinds)
        std::printf(
            "%-22s %-6s %7d: %8.2f us/node  %7d: %8.2f us/node  ratio %.2f (1 linear, 8 "
            "quadratic)\n",
            name, kind, n, small.*field * 1e6, 8 * n, large.*field * 1e6,
            large.*field / small.*field);
      std::printf("%-22s reload of %d costs %.3f s more than its load\n", name, 8 * n,
                  (large.reload - large.load) * 8 * n);
    }
  } catch (const KivoError& error) {
    std::fprintf(stderr, "%s\n", error.what());
    status = 1;
  }
  fs::remove_all(directory);
  return status;
}
