// Every profile the station reads is validated against these DTDs, and their attribute defaults
// show up in the station's queries; both must hold for a small document of each kind.
#include <xercesc/dom/DOM.hpp>

#include <gtest/gtest.h>

#include <string>

#include "ProfileValidation.h"

namespace {

using namespace profiletest;
using namespace xercesc;

// parse() fills parsed_ and errors_, and while it runs the resolver adds to resolved_. attribute()
// reads the document of the latest parse, so it needs a parse() before it.
class ProfileDtdTest : public XercesSuite {
 protected:
  // Every DTD from the station's directory, whatever path the document names; warnings count.
  void parse(const std::string& xml) {
    // The resolver is handed over by address and called back during the parse, which is how
    // resolved_ grows as a side effect.
    parsed_ = validateText(xml, &resolver_, /*countWarnings=*/true, "profile");
    errors_ = parsed_.report;
  }

  // Reads the first element of that name in document order, nested ones included. A missing
  // element gives a marker text, because an empty string is already what an attribute without
  // value or default returns.
  std::string attribute(const char* element, const char* name) {
    // transcode allocates both names, and each needs its own XMLString::release. The list of nodes
    // belongs to the document and is not released here.
    XMLCh* tag = XMLString::transcode(element);
    XMLCh* attr = XMLString::transcode(name);
    DOMNodeList* nodes = parsed_.parser->getDocument()->getElementsByTagName(tag);
    // The value is copied into a std::string before the buffers go. The cast holds because
    // getElementsByTagName returns elements and no other kind of node.
    std::string value = nodes->getLength() == 0
                            ? std::string("<no element>")
                            : text(static_cast<DOMElement*>(nodes->item(0))->getAttribute(attr));
    XMLString::release(&tag);
    XMLString::release(&attr);
    return value;
  }

  // Empty means that the latest parse reported neither errors nor warnings.
  std::string errors_;
  // File names of the DTDs asked for, each followed by a space. parse() does not clear it, so a
  // test that compares it must do so first.
  std::string resolved_;
  // The file name alone is recorded, so the expected text does not depend on the directory in the
  // system id. The lambda holds the fixture's address and writes to resolved_, which is declared
  // earlier and so outlives it.
  DtdResolver resolver_{[this](const std::string& systemId) {
    resolved_ += fs::path(systemId).filename().string() + " ";
    return stationDtd(systemId);
  }};
  // Holds the parser, and the parser owns the DOM document that attribute() walks. It is declared
  // after resolver_ and so is destroyed before it.
  Validation parsed_;
};

// An XML declaration is allowed only at the very start of a document, so document() puts this text
// first.
const char* const kHeader = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// The value of dtd serves twice, as the name of the root element in the DOCTYPE and as the stem of
// the DTD's file name. The body has to start with that same element, or the document is invalid.
struct ProfileCase {
  const char* dtd;
  const char* body;
};

// One document for each of the eight DTDs, using optional parts as well as required ones. Where a
// DTD prescribes a sequence, the order of the children counts, so moving an element can make a row
// invalid.
const ProfileCase kValidProfiles[] = {
    {"softpkg",
     "<softpkg id=\"DCE:5cfdd9f8-2e5e-4c5f-8a4d-000000000001\" name=\"KivoDevice\">"
     "<author><name>station</name></author>"
     "<propertyfile type=\"PRF\"><localfile name=\"KivoDevice.prf.xml\"/></propertyfile>"
     "<descriptor><localfile name=\"KivoDevice.scd.xml\"/></descriptor>"
     "<implementation id=\"DCE:5cfdd9f8-2e5e-4c5f-8a4d-000000000002\">"
     "<code type=\"Executable\"><localfile "
     "name=\"bin/KivoDevice\"/><entrypoint>KivoDevice</entrypoint></code>"
     "<os name=\"Linux\"/><processor name=\"x86_64\"/>"
     "<dependency type=\"runtime\"><propertyref refid=\"DCE:os\" value=\"Linux\"/></dependency>"
     "</implementation>"
     "<usesdevice id=\"uses1\" type=\"GPP\"><propertyref refid=\"DCE:cap\" "
     "value=\"1\"/></usesdevice>"
     "</softpkg>"},
    {"devicepkg",
     "<devicepkg id=\"DCE:dpd-1\" name=\"Board\"><author><company>station</company></author>"
     "<hwdeviceregistration id=\"DCE:hw-1\" name=\"Board\">"
     "<propertyfile><localfile name=\"Board.prf.xml\"/></propertyfile>"
     "<description>board</description><manufacturer>m</manufacturer><modelnumber>1</modelnumber>"
     "<deviceclass><class>Modem</class></deviceclass>"
     "<childhwdevice><devicepkgref><localfile "
     "name=\"Child.dpd.xml\"/></devicepkgref></childhwdevice>"
     "</hwdeviceregistration></devicepkg>"},
    {"properties",
     "<properties><description>all kinds</description>"
     "<simple id=\"DCE:p-1\" type=\"ulong\" name=\"count\"><value>3</value><range min=\"0\" "
     "max=\"9\"/>"
     "<enumerations><enumeration label=\"three\" value=\"3\"/></enumerations>"
     "<kind kindtype=\"allocation\"/><action type=\"le\"/></simple>"
     "<simplesequence id=\"PRODUCER_LOG_LEVEL\" "
     "type=\"ushort\"><values><value>2</value><value>8</value>"
     "</values><kind/></simplesequence>"
     "<test id=\"1\"><description>loop</description><inputvalue><simple id=\"DCE:in\" "
     "type=\"long\"/>"
     "</inputvalue><resultvalue><simple id=\"DCE:out\" type=\"long\"/></resultvalue></test>"
     "<struct id=\"DCE:s-1\"><simple id=\"DCE:s-1-a\" "
     "type=\"string\"/><configurationkind/></struct>"
     "<structsequence id=\"DCE:ss-1\" structrefid=\"DCE:s-1\"><structvalue>"
     "<simpleref refid=\"DCE:s-1-a\" value=\"x\"/></structvalue></structsequence>"
     "</properties>"},
    {"softwarecomponent",
     "<softwarecomponent><corbaversion>2.2</corbaversion>"
     "<componentrepid repid=\"IDL:CF/Device:1.0\"/><componenttype>device</componenttype>"
     "<componentfeatures><supportsinterface repid=\"IDL:CF/Device:1.0\" supportsname=\"Device\"/>"
     "<ports><provides repid=\"IDL:CF/Port:1.0\" providesname=\"in\"><porttype "
     "type=\"data\"/></provides>"
     "<uses repid=\"IDL:CF/Port:1.0\" usesname=\"out\"/></ports></componentfeatures>"
     "<interfaces><interface repid=\"IDL:CF/Device:1.0\" name=\"Device\">"
     "<inheritsinterface repid=\"IDL:CF/Resource:1.0\"/></interface></interfaces>"
     "<propertyfile><localfile name=\"Device.prf.xml\"/></propertyfile></softwarecomponent>"},
    {"softwareassembly",
     "<softwareassembly id=\"DCE:sad-1\" name=\"PseudoWaveform\">"
     "<componentfiles><componentfile id=\"cf-1\" type=\"SPD\"><localfile name=\"A.spd.xml\"/>"
     "</componentfile></componentfiles>"
     "<partitioning><componentplacement><componentfileref refid=\"cf-1\"/>"
     "<componentinstantiation id=\"DCE:ci-1\"><usagename>A</usagename>"
     "<componentproperties><simpleref refid=\"DCE:p-1\" value=\"1\"/></componentproperties>"
     "<findcomponent><namingservice name=\"A\"/></findcomponent></componentinstantiation>"
     "</componentplacement>"
     "<hostcollocation name=\"h\"><componentplacement><componentfileref refid=\"cf-1\"/>"
     "<componentinstantiation "
     "id=\"DCE:ci-2\"/></componentplacement></hostcollocation></partitioning>"
     "<assemblycontroller><componentinstantiationref refid=\"DCE:ci-1\"/></assemblycontroller>"
     "<connections><connectinterface id=\"c-1\"><usesport><usesidentifier>out</usesidentifier>"
     "<componentinstantiationref refid=\"DCE:ci-1\"/></usesport>"
     "<findby><domainfinder type=\"log\" name=\"Log\"/></findby></connectinterface></connections>"
     "<externalports><port><providesidentifier>in</providesidentifier>"
     "<componentinstantiationref refid=\"DCE:ci-2\"/></port></externalports>"
     "</softwareassembly>"},
    {"deviceconfiguration",
     "<deviceconfiguration id=\"DCE:dcd-1\" name=\"KivoNode\">"
     "<devicemanagersoftpkg><localfile name=\"DeviceManager.spd.xml\"/></devicemanagersoftpkg>"
     "<componentfiles><componentfile id=\"dev-file\" type=\"SPD\"><localfile name=\"Dev.spd.xml\"/>"
     "</componentfile></componentfiles>"
     "<partitioning><componentplacement><componentfileref refid=\"dev-file\"/>"
     "<devicepkgfile type=\"DPD\"><localfile name=\"Dev.dpd.xml\"/></devicepkgfile>"
     "<componentinstantiation id=\"DCE:dev-1\"><usagename>Dev</usagename></componentinstantiation>"
     "</componentplacement></partitioning>"
     "<domainmanager><namingservice name=\"Domain/DomainManager\"/></domainmanager>"
     "<filesystemnames><filesystemname mountname=\"/Domain/Dev\" "
     "deviceid=\"DCE:dev-1\"/></filesystemnames>"
     "</deviceconfiguration>"},
    {"domainmanagerconfiguration",
     "<domainmanagerconfiguration id=\"DCE:dmd-1\" name=\"DomainManager\">"
     "<domainmanagersoftpkg><localfile name=\"DomainManager.spd.xml\"/></domainmanagersoftpkg>"
     "<services><service><usesidentifier>Log</usesidentifier>"
     "<findby><domainfinder type=\"log\" name=\"Log\"/></findby></service></services>"
     "</domainmanagerconfiguration>"},
    {"profile", "<profile filename=\"/domain/DomainManager.dmd.xml\" type=\"DMD\"/>"},
};

// For "profile" the result is the XML declaration, then <!DOCTYPE profile SYSTEM
// "profile.2.2.2.dtd">, then the body. The relative system id is what the resolver later maps to
// the station's copy.
std::string document(const ProfileCase& c) {
  return std::string(kHeader) + "<!DOCTYPE " + c.dtd + " SYSTEM \"" + c.dtd + ".2.2.2.dtd\">\n" +
         c.body;
}

TEST_F(ProfileDtdTest, EveryKindOfProfileValidates) {
  for (const ProfileCase& c : kValidProfiles) {
    SCOPED_TRACE(c.dtd);
    // Without this the second row would compare against "softpkg.2.2.2.dtd devicepkg.2.2.2.dtd "
    // and fail.
    resolved_.clear();
    parse(document(c));
    EXPECT_EQ("", errors_);
    // Shows that the document's own DTD was requested, once, and that no other one was. An empty
    // error report alone would not prove which DTD was used.
    EXPECT_EQ(std::string(c.dtd) + ".2.2.2.dtd ", resolved_);
  }
}

// Without these the validation above could pass on a DTD that accepts anything.
TEST_F(ProfileDtdTest, DocumentsOutsideTheDtdAreRefused) {
  // A row must stay well formed, because a plain syntax error would also be reported and would
  // hide whether the DTD refuses anything. The second softpkg row equals the accepted spd text of
  // the defaults test apart from type="compliant", so that value is what gets it refused.
  const ProfileCase invalid[] = {
      {"softpkg", "<softpkg id=\"s\" name=\"n\"><author/></softpkg>"},  // no implementation
      {"softpkg",
       "<softpkg id=\"s\" name=\"n\" type=\"compliant\"><author/><implementation id=\"i\">"
       "<code><localfile name=\"x\"/></code><os name=\"Linux\"/></implementation></softpkg>"},
      {"properties", "<properties><simple id=\"p\" type=\"longlong\"/></properties>"},
      {"properties", "<properties><simple id=\"p\" type=\"long\" mode=\"write\"/></properties>"},
      {"softwareassembly",
       "<softwareassembly id=\"s\"><componentfiles><componentfile id=\"f\"><localfile name=\"x\"/>"
       "</componentfile></componentfiles><partitioning/></softwareassembly>"},  // no controller
      {"domainmanagerconfiguration",
       "<domainmanagerconfiguration id=\"d\"><domainmanagersoftpkg><localfile name=\"x\"/>"
       "</domainmanagersoftpkg><services><service><usesidentifier>Log</usesidentifier>"
       "<findby><namingservice name=\"Log\"/></findby></service></services>"
       "</domainmanagerconfiguration>"},  // no name
      {"profile", "<profile type=\"SAD\"/>"},
  };
  for (const ProfileCase& c : invalid) {
    // Several rows share a DTD, so the body is what identifies the failing one.
    SCOPED_TRACE(c.body);
    parse(document(c));
    // Asks for some report and not for its wording, which is the parser's own.
    EXPECT_NE("", errors_);
  }
}

// Names an attribute that the body leaves out, with the value the DTD should supply for it.
struct DefaultCase {
  const char* dtd;
  const char* body;
  const char* element;
  const char* attribute;
  const char* expected;
};

TEST_F(ProfileDtdTest, AttributeDefaultsAreFilledIn) {
  // Leaves out the attributes under test, so a value read back must come from the DTD: <kind/>
  // should read as kindtype "configure". The simple "p" stands before the nested "s-a", so it is
  // the one attribute() finds.
  const char* const prf =
      "<properties><simple id=\"p\" type=\"long\"><kind/><action/></simple>"
      "<simplesequence id=\"q\" type=\"long\"/>"
      "<struct id=\"s\"><simple id=\"s-a\" type=\"long\"/><configurationkind/></struct>"
      "<structsequence id=\"ss\" structrefid=\"s\"><structvalue><simpleref refid=\"s-a\" "
      "value=\"1\"/>"
      "</structvalue></structsequence></properties>";
  // A short package that still validates: an empty author and one implementation with its code and
  // operating system.
  const char* const spd =
      "<softpkg id=\"s\" name=\"n\"><author/><implementation id=\"i\">"
      "<code><localfile name=\"x\"/></code><os name=\"Linux\"/></implementation></softpkg>";
  // The last row is the opposite case. An empty expected value says that the DTD supplies no text
  // for version when a package omits it.
  const DefaultCase cases[] = {
      {"properties", prf, "simple", "mode", "readwrite"},
      {"properties", prf, "kind", "kindtype", "configure"},
      {"properties", prf, "action", "type", "external"},
      {"properties", prf, "simplesequence", "mode", "readwrite"},
      {"properties", prf, "struct", "mode", "readwrite"},
      {"properties", prf, "configurationkind", "kindtype", "configure"},
      {"properties", prf, "structsequence", "mode", "readwrite"},
      {"softpkg", spd, "softpkg", "type", "sca_compliant"},
      {"softpkg", spd, "implementation", "aepcompliance", "aep_compliant"},
      {"softpkg", spd, "softpkg", "version", ""},
  };
  for (const DefaultCase& c : cases) {
    SCOPED_TRACE(std::string(c.element) + "@" + c.attribute);
    // Each row parses its document again, although many rows share one, so that no row depends on
    // the one before it.
    parse(document({c.dtd, c.body}));
    // Ends the whole test at the first invalid document, because defaults read from such a
    // document would prove nothing.
    ASSERT_EQ("", errors_);
    EXPECT_EQ(c.expected, attribute(c.element, c.attribute));
  }
}

}  // namespace
