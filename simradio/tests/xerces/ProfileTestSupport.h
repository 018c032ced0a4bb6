#pragma once
// What the profile checks share: where the project's files lie, Xerces text, a test suite that
// starts Xerces, and a validating parse that collects what the parser refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/sax/EntityResolver.hpp>
#include <xercesc/sax/HandlerBase.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLString.hpp>

namespace profiletest {

namespace fs = std::filesystem;

inline const fs::path kRoot =
    fs::path(__FILE__).parent_path().parent_path().parent_path().parent_path();
inline const fs::path kDtdDir = kRoot / "zel2_2_2/XML/dtd/2_2_2";

inline std::string text(const XMLCh* s) {
  char* c = xercesc::XMLString::transcode(s);
  std::string out = c;
  xercesc::XMLString::release(&c);
  return out;
}

inline std::string read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// What a parse refused: each message, and a report of "line: message" lines for a failure text.
class CollectErrors : public xercesc::HandlerBase {
 public:
  explicit CollectErrors(bool countWarnings = false) : countWarnings_(countWarnings) {}
  void warning(const xercesc::SAXParseException& e) override {
    if (countWarnings_) add(e);
  }
  void error(const xercesc::SAXParseException& e) override { add(e); }
  void fatalError(const xercesc::SAXParseException& e) override { add(e); }

  std::vector<std::string> messages;
  std::string report;

 private:
  void add(const xercesc::SAXParseException& e) {
    messages.push_back(text(e.getMessage()));
    report += std::to_string(e.getLineNumber()) + ": " + messages.back() + "\n";
  }
  bool countWarnings_;
};

class XercesSuite : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { xercesc::XMLPlatformUtils::Initialize(); }
  static void TearDownTestSuite() { xercesc::XMLPlatformUtils::Terminate(); }
};

// The messages of a DTD-validating parse of a file whose DTDs the resolver finds.
inline std::vector<std::string> validationErrors(const fs::path& file,
                                                 xercesc::EntityResolver& resolver) {
  xercesc::XercesDOMParser parser;
  parser.setValidationScheme(xercesc::XercesDOMParser::Val_Always);
  parser.setEntityResolver(&resolver);
  CollectErrors handler;
  parser.setErrorHandler(&handler);
  parser.parse(file.c_str());
  return handler.messages;
}

}  // namespace profiletest
