// The waveform's profiles: every file is valid against the SCA 2.2.2 DTDs, the DTD copies beside
// them are those DTDs, and each PRF declares exactly the properties its component answers.
#include <gtest/gtest.h>

#include "ProfileTestSupport.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <xercesc/dom/DOM.hpp>

#include "waveform/ComponentProperties.h"

namespace {

namespace fs = std::filesystem;
using namespace xercesc;
using namespace profiletest;

const fs::path kWaveformDir = kRoot / "simradio/data/station/Target2_2_2/PseudoWaveform/XML";
const fs::path kServiceDir = kRoot / "simradio/data/station/Zel2_2_2/DomainManagerXML";

class WaveformProfilesTest : public XercesSuite {
 protected:
  // Ids of the PRF's queriable simples and simplesequences: children of <properties> that are
  // not write-only configure properties.
  std::set<std::string> queriableIds(const fs::path& prf) {
    const Validation parsed = validate(prf, &resolver_);
    std::set<std::string> ids;
    DOMElement* root = parsed.parser->getDocument()->getDocumentElement();
    for (DOMNode* n = root->getFirstChild(); n != nullptr; n = n->getNextSibling()) {
      if (n->getNodeType() != DOMNode::ELEMENT_NODE) continue;
      auto* e = static_cast<DOMElement*>(n);
      const std::string tag = text(e->getTagName());
      if (tag != "simple" && tag != "simplesequence") continue;
      XMLCh* modeName = XMLString::transcode("mode");
      XMLCh* idName = XMLString::transcode("id");
      const std::string mode = text(e->getAttribute(modeName));
      if (mode != "writeonly") ids.insert(text(e->getAttribute(idName)));
      XMLString::release(&modeName);
      XMLString::release(&idName);
    }
    return ids;
  }

  DtdResolver resolver_{stationDtd};
};

TEST_F(WaveformProfilesTest, EveryProfileIsValidAgainstTheDtds) {
  int files = 0;
  for (const fs::path& dir : {kWaveformDir, kServiceDir}) {
    for (const auto& entry : fs::directory_iterator(dir)) {
      if (entry.path().extension() != ".xml") continue;
      SCOPED_TRACE(entry.path().filename().string());
      EXPECT_EQ(validate(entry.path(), &resolver_).report, "");
      ++files;
    }
  }
  EXPECT_EQ(files, 13);
}

TEST_F(WaveformProfilesTest, DtdCopiesAreTheStationsDtds) {
  auto bytes = [](const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  };
  for (const auto& entry : fs::directory_iterator(kWaveformDir)) {
    if (entry.path().extension() != ".dtd") continue;
    SCOPED_TRACE(entry.path().filename().string());
    EXPECT_EQ(bytes(entry.path()), bytes(kDtdDir / entry.path().filename()));
  }
}

TEST_F(WaveformProfilesTest, EachPrfDeclaresWhatItsComponentAnswers) {
  using namespace simradio::waveform;
  struct Case {
    const char* prf;
    std::vector<PropertyDefinition> definitions;
  };
  const Case cases[] = {
      {"PseudoWaveformAssemblyController.prf.xml", assemblyControllerProperties()},
      {"PseudoWaveformResource.prf.xml", resourceProperties()},
      {"PseudoWaveformResourceFactory.prf.xml", resourceFactoryProperties()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prf);
    std::set<std::string> answered;
    for (const PropertyDefinition& d : c.definitions)
      if (d.readable) answered.insert(d.id);
    EXPECT_EQ(queriableIds(kWaveformDir / c.prf), answered);
  }
  std::set<std::string> service;
  for (const PropertyDefinition& d : serviceNameComponentProperties()) service.insert(d.id);
  EXPECT_EQ(queriableIds(kServiceDir / "KivoServiceNameComponent.prf.xml"), service);
}

}  // namespace
