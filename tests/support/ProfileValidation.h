#pragma once
// What the profile checks share: where the project's files and the station's DTDs lie, Xerces
// text, a test suite that starts Xerces, a resolver that reads a document's DTDs from where the
// test says they lie, and a DTD-validating parse that collects what the parser refuses.
#include "SourceRoot.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <xercesc/framework/LocalFileInputSource.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/sax/EntityResolver.hpp>
#include <xercesc/sax/HandlerBase.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLString.hpp>

namespace profiletest {

namespace fs = std::filesystem;

inline const fs::path kRoot = fs::path(KIVO_SOURCE_ROOT);
inline const fs::path kDtdDir = kRoot / "zel2_2_2/XML/dtd/2_2_2";

inline std::string read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The file without the one line given: a profile broken on purpose, repaired; empty when the file
// does not hold that line.
inline std::string readWithout(const fs::path& file, const std::string& line) {
  std::string text = read(file);
  const std::size_t at = text.find(line);
  return at == std::string::npos ? std::string() : text.erase(at, line.size());
}

inline std::string text(const XMLCh* s) {
  char* c = xercesc::XMLString::transcode(s);
  std::string out = c;
  xercesc::XMLString::release(&c);
  return out;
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

// A DOCTYPE's DTD read from where `locate` puts its system id. A system id it answers with an
// empty path is refused: it is kept in `refused` and read as an empty DTD.
class DtdResolver : public xercesc::EntityResolver {
 public:
  using Locate = std::function<fs::path(const std::string& systemId)>;
  explicit DtdResolver(Locate locate) : locate_(std::move(locate)) {}

  xercesc::InputSource* resolveEntity(const XMLCh*, const XMLCh* systemId) override {
    const std::string id = text(systemId);
    const fs::path dtd = locate_(id);
    if (dtd.empty()) {
      refused.push_back(id);
      static const XMLByte nothing[] = "";
      return new xercesc::MemBufInputSource(nothing, 0, "refused");
    }
    XMLCh* path = xercesc::XMLString::transcode(dtd.string().c_str());
    auto* source = new xercesc::LocalFileInputSource(path);
    xercesc::XMLString::release(&path);
    return source;
  }

  std::vector<std::string> refused;

 private:
  Locate locate_;
};

// A DTD by its file name from the station's DTD directory, whatever path the document names.
inline fs::path stationDtd(const std::string& systemId) {
  return kDtdDir / fs::path(systemId).filename();
}

// What a DTD-validating parse made of a document: the parser holding it, each message it refused
// the document with, and their "line: message" report.
struct Validation {
  std::unique_ptr<xercesc::XercesDOMParser> parser;
  std::vector<std::string> messages;
  std::string report;
};

namespace detail {

template <class Source>
Validation validate(const Source& source, xercesc::EntityResolver* resolver, bool countWarnings) {
  Validation out{std::make_unique<xercesc::XercesDOMParser>(), {}, {}};
  out.parser->setValidationScheme(xercesc::XercesDOMParser::Val_Always);
  out.parser->setEntityResolver(resolver);
  CollectErrors handler(countWarnings);
  out.parser->setErrorHandler(&handler);
  out.parser->parse(source);
  out.parser->setErrorHandler(nullptr);
  out.parser->setEntityResolver(nullptr);
  out.messages = handler.messages;
  out.report = handler.report;
  return out;
}

}  // namespace detail

// Validates `file` against its DTDs, read through `resolver`, or where the DOCTYPE names them for
// none. Warnings count as refusals when `countWarnings`.
inline Validation validate(const fs::path& file, xercesc::EntityResolver* resolver,
                           bool countWarnings = false) {
  return detail::validate(file.c_str(), resolver, countWarnings);
}

// The same for a document held in memory; `name` stands for its file in the messages.
inline Validation validateText(const std::string& xml, xercesc::EntityResolver* resolver,
                               bool countWarnings = false, const char* name = "document") {
  const xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(xml.data()), xml.size(),
                                          name);
  return detail::validate(source, resolver, countWarnings);
}

}  // namespace profiletest
