#pragma once
// Finds the help pages the station ships. A test set may name help files, but they are
// looked up only in the station's help directory and only as .htm or .html pages, so that
// a test set cannot make the program open an arbitrary file.

#include <string>

class HelpLocator {
 public:
  explicit HelpLocator(std::string helpDirectory);

  // The station's help directory: KIVO_FS_DIRECTORY + "/help".
  static std::string stationHelpDirectory();

  // The operator's guide and its Problem Report topic, as "path#anchor" for the viewer.
  std::string guidePage() const;
  std::string problemReportPage() const;

  // The full path of a help file named by a test set; empty when it is refused or missing.
  std::string locate(const std::string& name) const;
  static std::string notFoundText(const std::string& name);

  const std::string& directory() const { return directory_; }

 private:
  std::string directory_;
};
