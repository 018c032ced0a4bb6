#include "SweepOptions.h"

#include <iostream>

namespace {

const char* const kUsage =
    "usage: call_sweep [--workers N] [--table FILE] [--work DIR] [--slice] [--no-variations]\n"
    "                  [--variation-scale F] [--known-breaks FILE] [TEST...]\n"
    "       call_sweep --report DIR [--table FILE] [--known-breaks FILE] [--decisions FILE]\n"
    "       call_sweep --census LIST [--workers N] [--table FILE] [--work DIR] [TEST...]\n"
    "       call_sweep --answers [--slice] [--decisions FILE] [--workers N] [--table FILE]\n"
    "                  [--work DIR] [--known-breaks FILE] [TEST...]\n"
    "       call_sweep --recheck DIR [--workers N] [--table FILE] [--known-breaks FILE]\n"
    "                  [--decisions FILE]\n";

}  // namespace

std::optional<SweepOptions> SweepOptions::parse(int argc, char** argv) {
  SweepOptions options;
  try {
    for (int i = 1; i < argc; ++i) {
      const std::string arg = argv[i];
      const bool hasValue = i + 1 < argc;
      if (arg == "--worker" && i + 2 < argc) {
        options.workerDirectory = argv[++i];
        options.workerIndex = static_cast<unsigned>(std::stoul(argv[++i]));
      } else if (arg == "--waiting") {
        options.workerWaiting = true;
      } else if (arg == "--workers" && hasValue) {
        options.workers = static_cast<unsigned>(std::stoul(argv[++i]));
      } else if (arg == "--table" && hasValue) {
        options.table = argv[++i];
      } else if (arg == "--work" && hasValue) {
        options.work = argv[++i];
      } else if (arg == "--known-breaks" && hasValue) {
        options.knownBreaks = argv[++i];
      } else if (arg == "--report" && hasValue) {
        options.report = argv[++i];
      } else if (arg == "--recheck" && hasValue) {
        options.recheck = argv[++i];
      } else if (arg == "--census" && hasValue) {
        options.census = argv[++i];
      } else if (arg == "--answers") {
        options.answers = true;
      } else if (arg == "--decisions" && hasValue) {
        options.decisions = argv[++i];
      } else if (arg == "--slice") {
        options.slice = true;
      } else if (arg == "--variation-scale" && hasValue) {
        options.variationScale = std::stod(argv[++i]);
      } else if (arg == "--no-variations") {
        options.variations = false;
      } else if (arg.compare(0, 2, "--") == 0) {
        std::cerr << kUsage;
        return std::nullopt;
      } else {
        options.tests.push_back(arg);
      }
    }
  } catch (const std::exception&) {
    std::cerr << kUsage;
    return std::nullopt;
  }
  if (options.workers == 0 || !(options.variationScale > 0 && options.variationScale <= 1)) {
    std::cerr << kUsage;
    return std::nullopt;
  }
  return options;
}
