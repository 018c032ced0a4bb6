// How the radio reads a profile: Xerces checks it against the DTD its DOCTYPE names, and that DTD,
// from the caller's supplier, is the only thing read besides the text.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "xml/ProfileXml.h"

namespace simradio {
namespace {

const char* const kDtd =
    "<!ELEMENT softpkg (title?, code+)>"
    "<!ATTLIST softpkg id ID #REQUIRED type (sca_compliant | sca_non_compliant) 'sca_compliant'>"
    "<!ELEMENT title (#PCDATA)>"
    "<!ELEMENT code EMPTY>"
    "<!ATTLIST code file CDATA #REQUIRED>";

std::string profile(const std::string& body, const std::string& doctype = "softpkg.dtd") {
  return "<?xml version=\"1.0\"?>\n<!DOCTYPE softpkg SYSTEM \"" + doctype + "\">\n" + body;
}

// Hands out kDtd and notes every system id it was asked for.
struct Supplier {
  std::vector<std::string> asked;
  ProfileXml::DtdSupplier supply() {
    return [this](const std::string& systemId) {
      asked.push_back(systemId);
      return std::string(kDtd);
    };
  }
};

TEST(ProfileXmlTest, AValidProfileReadsAsTheFileGivesIt) {
  Supplier dtd;
  const auto read = ProfileXml::parseValidating(
      profile("<softpkg id='p1'><title>Pkg &amp; co</title><code file='a.out'/></softpkg>"),
      "/p.spd.xml", dtd.supply());
  EXPECT_EQ("", read.notWellFormed);
  EXPECT_EQ("", read.invalid);
  EXPECT_EQ("", read.foreignEntity);
  EXPECT_EQ(std::vector<std::string>{"softpkg.dtd"}, dtd.asked);
  EXPECT_EQ("softpkg", read.doctypeRoot);
  EXPECT_EQ("softpkg.dtd", read.dtdSystemId);
  ASSERT_TRUE(read.root);
  EXPECT_EQ("p1", read.root->attribute("id"));
  EXPECT_EQ(0u, read.root->attributes.count("type")) << "a DTD default is not the file's";
  EXPECT_EQ("Pkg & co", read.root->child("title")->text);
  EXPECT_EQ("a.out", read.root->at("code")->attribute("file"));
}

TEST(ProfileXmlTest, WhatBreaksTheDtdIsNamedWithItsLine) {
  const struct {
    const char* what;
    const char* body;
    const char* named;
  } cases[] = {
      {"undeclared element", "<softpkg id='p'><code file='a'/><kivoUndeclared/></softpkg>",
       "kivoUndeclared"},
      {"children out of order", "<softpkg id='p'><code file='a'/><title>t</title></softpkg>",
       "'title' is not allowed"},
      {"required child missing", "<softpkg id='p'><title>t</title></softpkg>", "missing elements"},
      {"required attribute missing", "<softpkg id='p'><code/></softpkg>", "file"},
      {"value outside its list", "<softpkg id='p' type='other'><code file='a'/></softpkg>",
       "other"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Supplier dtd;
    const auto read = ProfileXml::parseValidating(profile(c.body), "/p.spd.xml", dtd.supply());
    EXPECT_EQ(0u, read.invalid.rfind("line 3: ", 0)) << read.invalid;
    EXPECT_NE(std::string::npos, read.invalid.find(c.named)) << read.invalid;
    // Without the check the DTD is still read, and nothing is held against the document.
    const auto unchecked =
        ProfileXml::parseValidating(profile(c.body), "/p.spd.xml", dtd.supply(), false);
    EXPECT_EQ("", unchecked.invalid);
    EXPECT_EQ(2u, dtd.asked.size());
  }
}

TEST(ProfileXmlTest, NothingButTheDtdTheDoctypeNamesIsRead) {
  const struct {
    const char* what;
    std::string text;
    const char* foreign;
  } cases[] = {
      {"external entity in the content",
       "<!DOCTYPE softpkg SYSTEM 'softpkg.dtd' [<!ENTITY secret SYSTEM 'file:///etc/passwd'>]>"
       "<softpkg id='p'><title>&secret;</title><code file='a'/></softpkg>",
       "file:///etc/passwd"},
      {"external parameter entity ahead of the DTD",
       "<!DOCTYPE softpkg SYSTEM 'softpkg.dtd' [<!ENTITY % more SYSTEM 'http://127.0.0.1:9/x'>"
       "%more;]><softpkg id='p'><code file='a'/></softpkg>",
       "http://127.0.0.1:9/x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Supplier dtd;
    const auto read = ProfileXml::parseValidating(c.text, "/p.spd.xml", dtd.supply());
    EXPECT_EQ(c.foreign, read.foreignEntity);
    EXPECT_EQ(std::vector<std::string>{"softpkg.dtd"}, dtd.asked);
    EXPECT_THROW(ProfileXml::parse(c.text), std::runtime_error);
  }
  // A DTD named by URL is still asked of the supplier, never fetched.
  Supplier dtd;
  ProfileXml::parseValidating(
      profile("<softpkg id='p'><code file='a'/></softpkg>", "http://127.0.0.1:9/softpkg.dtd"),
      "/p.spd.xml", dtd.supply());
  EXPECT_EQ(std::vector<std::string>{"http://127.0.0.1:9/softpkg.dtd"}, dtd.asked);
}

TEST(ProfileXmlTest, AMissingDtdComesAheadOfWhatIsWrongInside) {
  struct Missing : std::runtime_error {
    using std::runtime_error::runtime_error;
  };
  const ProfileXml::DtdSupplier missing = [](const std::string& id) -> std::string {
    throw Missing(id);
  };
  EXPECT_THROW(ProfileXml::parseValidating(profile("<softpkg><undeclared/></softpkg>"),
                                           "/p.spd.xml", missing),
               Missing);
}

// Small enough to expand in a moment without the bound (a million characters), large enough to
// pass it many times over.
TEST(ProfileXmlTest, EntityExpansionIsBounded) {
  std::string bomb = "<!DOCTYPE softpkg SYSTEM 'softpkg.dtd' [<!ENTITY a0 'xxxxxxxxxx'>";
  for (int level = 1; level <= 5; ++level)
    bomb += "<!ENTITY a" + std::to_string(level) + " '" + [&] {
      std::string ten;
      for (int i = 0; i < 10; ++i) ten += "&a" + std::to_string(level - 1) + ";";
      return ten;
    }() + "'>";
  bomb += "]><softpkg id='p'><title>&a5;</title><code file='a'/></softpkg>";
  Supplier dtd;
  const auto read = ProfileXml::parseValidating(bomb, "/bomb.spd.xml", dtd.supply());
  EXPECT_NE(std::string::npos, read.notWellFormed.find("entity")) << read.notWellFormed;
}

TEST(ProfileXmlTest, APlainParseReadsTheTextAlone) {
  // The DOCTYPE names a DTD that exists nowhere: a plain parse does not look for it.
  const auto root = ProfileXml::parse(
      profile("<softpkg id='p'><code file='a'/></softpkg>", "/nowhere/softpkg.dtd"));
  EXPECT_EQ("softpkg", root->name);
  EXPECT_THROW(ProfileXml::parse("<softpkg><code></softpkg>"), std::runtime_error);
}

}  // namespace
}  // namespace simradio
