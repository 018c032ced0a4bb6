#pragma once
// The general information about a test campaign as a .gix file holds it. A text the file left
// out stays empty (std::nullopt), so that the reader can keep what an earlier read put there.
#include <optional>
#include <string>

struct GeneralInfoRecord {
  std::optional<std::string> organization;
  std::optional<std::string> operatorName;
  std::optional<std::string> scaVersion;
  std::optional<std::string> context;
  bool useEndpoint = false;
  std::optional<std::string> endpoint;
  std::optional<std::string> serialNumber;
  std::optional<std::string> operatingSystem;
  std::optional<std::string> processorType;
  std::optional<std::string> orb;
  bool selectParams = false;
  std::optional<std::string> orbParam;
  std::optional<std::string> testTreePath;
  std::optional<std::string> comment;
};
