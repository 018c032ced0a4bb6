/*
 * Pulls the id and name out of a DMD's text by regular expression, without an XML parser, and
 * throws std::runtime_error rather than return a profile lacking either.
 */
#include "domain/DomainProfile.h"

#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace simradio {

namespace {

// A missing attribute and an empty one both give an empty string.
std::string attribute(const std::string& element, const std::string& name) {
  // The leading whitespace keeps a search for id from matching inside uuid="x".
  const std::regex pattern("\\s" + name + "\\s*=\\s*(\"([^\"]*)\"|'([^']*)')");
  std::smatch match;
  if (!std::regex_search(element, match, pattern)) return {};
  // For id='a' group 2 is unmatched and group 3 holds a.
  return match[2].matched ? match[2].str() : match[3].str();
}

}  // namespace

DomainProfile DomainProfile::fromText(const std::string& xml) {
  const std::regex elementPattern("<domainmanagerconfiguration(\\s[^>]*)>");
  std::smatch match;
  if (!std::regex_search(xml, match, elementPattern))
    throw std::runtime_error("no domainmanagerconfiguration element in the DMD");
  DomainProfile profile;
  profile.identifier_ = attribute(match[1].str(), "id");
  profile.name_ = attribute(match[1].str(), "name");
  // Catches absent and empty values alike.
  if (profile.identifier_.empty() || profile.name_.empty())
    throw std::runtime_error("the DMD's domainmanagerconfiguration lacks its id or name");
  return profile;
}

DomainProfile DomainProfile::fromFile(const std::string& hostPath) {
  std::ifstream in(hostPath);
  if (!in) throw std::runtime_error("cannot read the DMD " + hostPath);
  std::ostringstream text;
  text << in.rdbuf();
  return fromText(text.str());
}

}  // namespace simradio
