// The test applications' profiles and the radio's own DTD check. Every profile of the data is
// valid against the SCA 2.2.2 DTDs except in the one thing it is meant to break, the files meant
// to be missing are missing, and the radio's DTD check agrees with a validating parser, both on
// every profile the project ships and on a table of content models.
#include <gtest/gtest.h>

#include "ProfileTestSupport.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include <xercesc/framework/LocalFileInputSource.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/sax/EntityResolver.hpp>
#include <xercesc/sax/HandlerBase.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLString.hpp>

#include "applications/DocumentType.h"
#include "applications/DtdRules.h"
#include "devices/ProfileXml.h"

namespace {

namespace fs = std::filesystem;
using namespace xercesc;
using namespace profiletest;

const fs::path kApplications = kRoot / "simradio/data/applications/Zel2_2_2/DomainManagerXML";

// A DTD by its file name from the station's DTD directory; "invalid.dtd", the one DTD meant to
// be missing, stands for the assembly's DTD so that the rest of its SAD is checked.
class DtdByName : public EntityResolver {
 public:
  InputSource* resolveEntity(const XMLCh*, const XMLCh* systemId) override {
    std::string name = fs::path(text(systemId)).filename().string();
    if (name == "invalid.dtd") name = "softwareassembly.2.2.2.dtd";
    XMLCh* path = XMLString::transcode((kDtdDir / name).string().c_str());
    auto* source = new LocalFileInputSource(path);
    XMLString::release(&path);
    return source;
  }
};

class ApplicationProfilesTest : public XercesSuite {
 protected:
  std::vector<std::string> xercesErrors(const fs::path& file) {
    return validationErrors(file, resolver_);
  }
  std::vector<std::string> xercesErrors(const std::string& document) {
    XercesDOMParser parser;
    parser.setValidationScheme(XercesDOMParser::Val_Always);
    CollectErrors handler;
    parser.setErrorHandler(&handler);
    MemBufInputSource source(reinterpret_cast<const XMLByte*>(document.data()), document.size(),
                             "case");
    parser.parse(source);
    return handler.messages;
  }

  // The radio's verdict on a profile file: the element at fault, or "" for a valid file.
  static std::string radioVerdict(const fs::path& file) {
    const std::string xml = read(file);
    auto doctype = simradio::DocumentType::of(xml);
    if (!doctype) return "no DOCTYPE";
    std::string dtd = fs::path(doctype->systemId).filename().string();
    if (dtd == "invalid.dtd") dtd = "softwareassembly.2.2.2.dtd";
    const auto rules = simradio::DtdRules::parse(read(kDtdDir / dtd));
    auto violation = rules.check(*simradio::ProfileXml::parse(xml));
    return violation ? violation->element : "";
  }

  DtdByName resolver_;
};

TEST_F(ApplicationProfilesTest, EachProfileIsValidExceptInTheElementItIsMeantToBreak) {
  int files = 0;
  for (const auto& entry : fs::directory_iterator(kApplications)) {
    const std::string name = entry.path().filename().string();
    if (entry.path().extension() != ".xml") continue;
    SCOPED_TRACE(name);
    ++files;
    const auto errors = xercesErrors(entry.path());
    // kivoInvalidApplication<CASE>Profile.<case>.xml holds Invalid<CASE>Element, and only that.
    const auto profile = name.find("Profile.");
    std::string broken;
    if (name.rfind("kivoInvalidApplication", 0) == 0 && profile != std::string::npos) {
      std::string kind = name.substr(22, profile - 22);
      std::string extension = kind;
      for (char& ch : extension)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
      if (name.compare(profile + 8, extension.size(), extension) == 0)
        broken = "Invalid" + kind + "Element";
    }
    if (!broken.empty()) {
      ASSERT_FALSE(errors.empty());
      for (const auto& error : errors) EXPECT_NE(error.find(broken), std::string::npos) << error;
    } else {
      EXPECT_EQ(errors, std::vector<std::string>{});
    }
  }
  EXPECT_EQ(files, 27);
  EXPECT_EQ(simradio::DocumentType::of(read(kApplications / "kivoInvalidApplicationDTD.sad.xml"))
                ->systemId,
            "invalid.dtd");
}

TEST_F(ApplicationProfilesTest,
       TheFilesTheBrokenApplicationsNameAreMissingAndTheDtdCopiesAreTheStations) {
  for (const char* missing :
       {"kivoInvalidApplicationSAD.sad.xml", "kivoInvalidApplicationSPD.spd.xml",
        "kivoInvalidApplicationPRF.prf.xml", "kivoInvalidApplicationSCD.scd.xml",
        "kivoInvalidApplicationCODE.out", "invalid.dtd"})
    EXPECT_FALSE(fs::exists(kApplications / missing)) << missing;
  for (const char* dtd : {"softwareassembly.2.2.2.dtd", "softpkg.2.2.2.dtd",
                          "softwarecomponent.2.2.2.dtd", "properties.2.2.2.dtd"})
    EXPECT_EQ(read(kApplications / dtd), read(kDtdDir / dtd)) << dtd;
}

// Every profile the project ships, valid or broken on purpose: the radio's check finds fault
// exactly where the validating parser does.
TEST_F(ApplicationProfilesTest, TheRadiosDtdCheckAgreesWithAValidatingParserOnEveryShippedProfile) {
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(kRoot / "simradio/data")) {
    if (entry.path().extension() != ".xml") continue;
    SCOPED_TRACE(entry.path().string());
    ++files;
    const bool xercesValid = xercesErrors(entry.path()).empty();
    EXPECT_EQ(radioVerdict(entry.path()).empty(), xercesValid);
  }
  EXPECT_GT(files, 60);
}

TEST_F(ApplicationProfilesTest, TheRadiosDtdCheckAgreesWithAValidatingParserOnContentModels) {
  struct Case {
    const char* what;
    const char* dtd;
    const char* document;
    const char* fault;  // the element the radio names, "" for a valid document
  };
  const Case cases[] = {
      {"sequence in order", "<!ELEMENT r (a, b)> <!ELEMENT a EMPTY> <!ELEMENT b EMPTY>",
       "<r><a/><b/></r>", ""},
      {"sequence out of order", "<!ELEMENT r (a, b)> <!ELEMENT a EMPTY> <!ELEMENT b EMPTY>",
       "<r><b/><a/></r>", "r"},
      {"optional left out", "<!ELEMENT r (a?, b)> <!ELEMENT a EMPTY> <!ELEMENT b EMPTY>",
       "<r><b/></r>", ""},
      {"one or more, none", "<!ELEMENT r (a+)> <!ELEMENT a EMPTY>", "<r></r>", "r"},
      {"repeated choice", "<!ELEMENT r (a | b)*> <!ELEMENT a EMPTY> <!ELEMENT b EMPTY>",
       "<r><a/><b/><a/></r>", ""},
      {"repeated group complete",
       "<!ELEMENT r ((a, b)+, c?)> <!ELEMENT a EMPTY> <!ELEMENT b EMPTY> <!ELEMENT c EMPTY>",
       "<r><a/><b/><a/><b/><c/></r>", ""},
      {"repeated group cut short",
       "<!ELEMENT r ((a, b)+, c?)> <!ELEMENT a EMPTY> <!ELEMENT b EMPTY> <!ELEMENT c EMPTY>",
       "<r><a/><b/><a/></r>", "r"},
      {"undeclared child", "<!ELEMENT r (a*)> <!ELEMENT a EMPTY> <!ELEMENT x EMPTY>",
       "<r><a/><x/></r>", "x"},
      {"child of an empty element", "<!ELEMENT r EMPTY> <!ELEMENT a EMPTY>", "<r><a/></r>", "a"},
      {"text in element content", "<!ELEMENT r (a)> <!ELEMENT a EMPTY>", "<r>text<a/></r>", "r"},
      {"mixed content", "<!ELEMENT r (#PCDATA | a)*> <!ELEMENT a EMPTY>", "<r>text<a/>more</r>",
       ""},
      {"undeclared attribute", "<!ELEMENT r EMPTY> <!ATTLIST r id CDATA #IMPLIED>",
       "<r other=\"1\"/>", "r"},
      {"required attribute missing", "<!ELEMENT r EMPTY> <!ATTLIST r id CDATA #REQUIRED>", "<r/>",
       "r"},
      {"enumerated value outside its list",
       "<!ELEMENT r EMPTY> <!ATTLIST r type (sca_compliant | sca_non_compliant) \"sca_compliant\">",
       "<r type=\"other\"/>", "r"},
      {"enumerated value from its list",
       "<!ELEMENT r EMPTY> <!ATTLIST r type (sca_compliant | sca_non_compliant) \"sca_compliant\">",
       "<r type=\"sca_non_compliant\"/>", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string document = std::string("<!DOCTYPE r [") + c.dtd + "]>" + c.document;
    EXPECT_EQ(xercesErrors(document).empty(), std::string(c.fault).empty());
    auto violation =
        simradio::DtdRules::parse(c.dtd).check(*simradio::ProfileXml::parse(c.document));
    EXPECT_EQ(violation ? violation->element : "", c.fault);
  }
}

}  // namespace
