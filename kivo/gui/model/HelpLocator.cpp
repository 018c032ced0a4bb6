/*
 * Builds the paths of help pages under the one directory given at construction, and checks a name
 * from a test set before using it. A refused name and a file that cannot be opened both give an
 * empty string, so a caller cannot tell them apart.
 */
#include "HelpLocator.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>

HelpLocator::HelpLocator(std::string helpDirectory) : directory_(std::move(helpDirectory)) {}

std::string HelpLocator::stationHelpDirectory() {
  const char* fs = std::getenv("KIVO_FS_DIRECTORY");
  // getenv gives null for an unset variable, and a string must not be built from null; the result
  // is then "/help".
  return std::string(fs ? fs : "") + "/help";
}

std::string HelpLocator::guidePage() const { return directory_ + "/kivo.htm"; }

std::string HelpLocator::problemReportPage() const { return guidePage() + "#PR"; }

std::string HelpLocator::locate(const std::string& name) const {
  if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
      name.find("..") != std::string::npos)
    return "";
  // Lower case serves only the test of the ending: "Guide.HTM" passes but is opened under its own
  // spelling.
  std::string lower = name;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  auto endsWith = [&](const std::string& tail) {
    // Strictly longer, so a bare ".htm" with no name before it is refused.
    return lower.size() > tail.size() &&
           lower.compare(lower.size() - tail.size(), tail.size(), tail) == 0;
  };
  if (!endsWith(".htm") && !endsWith(".html")) return "";
  std::string path = directory_ + "/" + name;
  std::ifstream probe(path);
  return probe ? path : "";
}

std::string HelpLocator::notFoundText(const std::string& name) {
  return "Unable to find the help file " + name + " in Kivo installation directory or system path";
}
