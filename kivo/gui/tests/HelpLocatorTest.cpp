/*
 * Checks, with real files in a temporary directory, that a help page is found only by its plain
 * name inside the help directory. Names with a path, another extension or no file behind them give
 * an empty result.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "HelpLocator.h"

namespace fs = std::filesystem;

TEST(HelpLocator, OnlyPagesInTheHelpDirectory) {
  // The process id keeps test processes running at the same time out of each other's directory.
  fs::path dir = fs::temp_directory_path() / ("kivo-help-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  for (const char* name : {"radio.htm", "Radio.HTML", "notes.txt"})
    std::ofstream(dir / name) << "x";
  // The file really exists, so an empty result for "../outside.htm" shows that the path was
  // refused and not that the page was missing.
  std::ofstream(dir.parent_path() / "outside.htm") << "x";
  HelpLocator locator(dir.string());

  struct Case {
    const char* name;
    bool found;
  };
  const Case cases[] = {
      {"radio.htm", true},       {"Radio.HTML", true},
      {"notes.txt", false},      {"missing.htm", false},
      {"../outside.htm", false}, {"/etc/passwd", false},
      {"sub\\radio.htm", false}, {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(!locator.locate(c.name).empty(), c.found) << c.name;
  EXPECT_EQ(locator.locate("radio.htm"), (dir / "radio.htm").string());
  // kivo.htm is not created here, so this location is given without the page having to exist.
  EXPECT_EQ(locator.problemReportPage(), (dir / "kivo.htm").string() + "#PR");
  EXPECT_EQ(HelpLocator::notFoundText("a.htm"),
            "Unable to find the help file a.htm in Kivo installation directory or system path");
  fs::remove_all(dir);
  fs::remove(dir.parent_path() / "outside.htm");
}
