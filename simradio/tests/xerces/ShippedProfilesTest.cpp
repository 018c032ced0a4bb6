// Every profile the project ships validates where it lies: the station's folders as the station
// serves them, each DTD beside the profiles that name it; the radio's own profiles where the radio
// puts them, one level below a file system's root with the DTDs in /dtd. A DTD is read from there
// or from nowhere. The kivoInvalid* files break one thing each on purpose; their own tests check
// that they break only that.
#include <gtest/gtest.h>

#include "ProfileTestSupport.h"

#include <filesystem>
#include <string>
#include <vector>

#include <xercesc/framework/LocalFileInputSource.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>

namespace {

namespace fs = std::filesystem;
using namespace xercesc;
using namespace profiletest;

const fs::path kData = kRoot / "simradio/data";

// The radio copies data/domain and each data/devices/<manager> onto a file system beside /dtd.
bool radioLaysOut(const fs::path& profile) {
  const fs::path relative = fs::relative(profile, kData);
  const std::string top = relative.begin()->string();
  return top == "domain" || top == "devices";
}

class DtdWhereItLies : public EntityResolver {
 public:
  explicit DtdWhereItLies(const fs::path& profile) : profile_(profile) {}

  InputSource* resolveEntity(const XMLCh*, const XMLCh* systemId) override {
    const std::string id = text(systemId);
    fs::path dtd;
    if (radioLaysOut(profile_)) {
      if (id.rfind("../dtd/", 0) == 0 && id.find('/', 7) == std::string::npos)
        dtd = kDtdDir / id.substr(7);
    } else if (fs::path(id).filename() == id) {
      dtd = profile_.parent_path() / id;
    }
    if (dtd.empty()) {
      refused.push_back(id);
      static const XMLByte nothing[] = "";
      return new MemBufInputSource(nothing, 0, "refused");
    }
    XMLCh* path = XMLString::transcode(dtd.string().c_str());
    auto* source = new LocalFileInputSource(path);
    XMLString::release(&path);
    return source;
  }

  std::vector<std::string> refused;

 private:
  fs::path profile_;
};

class ShippedProfilesTest : public XercesSuite {};

TEST_F(ShippedProfilesTest, EveryProfileValidatesWhereItLies) {
  int profiles = 0;
  for (const auto& entry : fs::recursive_directory_iterator(kData)) {
    const fs::path& file = entry.path();
    if (file.extension() != ".xml" || file.filename().string().rfind("kivoInvalid", 0) == 0)
      continue;
    if (read(file).find("<!DOCTYPE") == std::string::npos) continue;
    SCOPED_TRACE(fs::relative(file, kData).string());
    DtdWhereItLies resolver(file);
    XercesDOMParser parser;
    parser.setValidationScheme(XercesDOMParser::Val_Always);
    parser.setEntityResolver(&resolver);
    CollectErrors errors(/*countWarnings=*/true);
    parser.setErrorHandler(&errors);
    parser.parse(file.c_str());
    EXPECT_EQ("", errors.report);
    EXPECT_EQ(std::vector<std::string>(), resolver.refused) << "a DTD named from elsewhere";
    ++profiles;
  }
  EXPECT_GT(profiles, 50);
}

}  // namespace
