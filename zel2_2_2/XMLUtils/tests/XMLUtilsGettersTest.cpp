// The named getters, the component file lookups and the waveform queries over one fixture of each
// profile type, as a table: getter, input, what it answers.
#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include "MessageCapture.h"
#include "XMLUtils/XMLUtilsInterface.h"
#include "XMLUtils/XMLUtilsStatusTable.h"
#include "XmlRender.h"
#include "XmlTestData.h"

namespace {
using xmltest::fixture;
using xmltest::render;

using Run = std::function<uint32_t(XMLUtilsInterface&, const std::string&, std::string&)>;

// One row is one test. AnswersFromItsFixture loads input, hands its text to run and compares the
// returned status and the rendered output with status and answer. The getter field is only a
// label: it names the test up to its first space, and anything after the space is a remark for the
// reader.
struct Row {
  const char* getter;
  const char* input;  // a fixture under tests/data
  uint32_t status;
  const char* answer;
  // Hides the differing output types of the getters. Each wrapper below prepares an output with
  // known old content, calls the getter and renders the output as a string, so that one test body
  // can serve the whole table.
  Run run;
};

// The getters need a CResultsString, but the lambdas made by GETTER capture nothing and could not
// reach a local one. All rows therefore share this single object, and its content is not checked.
CResultsString& sink() {
  static CResultsString results;
  return results;
}

// The answer of a getter that appends to a string sequence holding "pre".
template <typename Getter>
Run sequence(Getter getter) {
  // The old entry tells appending from replacing: pre,/mnt/a,/mnt/b means that the names were
  // added behind it. The getter is captured by value because the returned Run lives on in the
  // table after this function has ended.
  return [getter](XMLUtilsInterface& xml, const std::string& input, std::string& out) {
    // The _var owns the new sequence and frees it when the call is over, also when the getter
    // fails.
    CF::StringSequence_var names = new CF::StringSequence;
    names->length(1);
    names[0] = "pre";
    const uint32_t status = getter(xml, input, names);
    // Rendered whatever the status was, so a failing row can check that the output was left alone.
    out = render(names);
    return status;
  };
}

// A getter of a single string; its output starts as "untouched".
template <typename Getter>
Run single(Getter getter) {
  return [getter](XMLUtilsInterface& xml, const std::string& input, std::string& out) {
    // A failing getter must leave the string as it is, which the rows with kXmlZeroEntries check.
    // An empty answer with status 0 is something else: the getter succeeded and cleared the
    // string, as for an implementation that has no property file.
    out = "untouched";
    return getter(xml, input, out);
  };
}

// A getter of CF::Properties that held one stale entry before.
template <typename Getter>
Run properties(Getter getter) {
  return [getter](XMLUtilsInterface& xml, const std::string& input, std::string& out) {
    CF::Properties result;
    // The stale pair shows what happens to old content. Most answers do not contain it, so the
    // list was replaced, even by an empty one when a SAD is asked for DCD placements. After
    // queryFileValues finds nothing it is still there as {stale,x}.
    result.length(1);
    result[0].id = "stale";
    result[0].value <<= "x";
    const uint32_t status = getter(xml, input, result);
    out = render(result);
    return status;
  };
}

// The same check as sequence, for getters that append to a std::vector. On kXmlZeroEntries the
// answer is just pre: nothing was added and nothing was removed.
template <typename Getter>
Run list(Getter getter) {
  return [getter](XMLUtilsInterface& xml, const std::string& input, std::string& out) {
    std::vector<std::string> values{"pre"};
    const uint32_t status = getter(xml, input, values);
    out = render(values);
    return status;
  };
}

// The call is written with the names xml, in and out, which are the parameters of the lambda. As
// out is auto&, one macro serves strings, vectors, CF::Properties and sequences. Commas between
// the arguments do no harm, because the parentheses of the call keep the preprocessor from
// splitting there.
#define GETTER(call) [](XMLUtilsInterface& xml, const std::string& in, auto& out) { return call; }

const char* const kDcd = "node/node.dcd.xml";
const char* const kSpd = "node/gpp.spd.xml";
const char* const kScd = "node/gpp.scd.xml";
const char* const kPrf = "node/gpp.prf.xml";
const char* const kDpd = "node/gpp.dpd.xml";
const char* const kDmd = "domain/domain.dmd.xml";
const char* const kSad = "waveform/wf.sad.xml";

// The step to componentinstantiationref and back up acts as a filter: only a usesport that names
// its component by such a reference yields its identifier. kUsesRef selects by the same reference,
// so each identifier has a refid to go with it.
const char* const kUsesId =
    "/softwareassembly/connections/connectinterface/usesport/componentinstantiationref/../"
    "usesidentifier/text()";
const char* const kUsesRef =
    "/softwareassembly/connections/connectinterface/usesport/componentinstantiationref/@refid";
// Only two of the four connections name their provider by a component reference, so this path with
// kProvidesRef gives two pairs, dataIn and statusIn, where the uses side gives four.
const char* const kProvidesId =
    "/softwareassembly/connections/connectinterface/providesport/componentinstantiationref/../"
    "providesidentifier/text()";
const char* const kProvidesRef =
    "/softwareassembly/connections/connectinterface/providesport/componentinstantiationref/@refid";
// Climbs from the reference over usesport and connectinterface to connections and then takes the
// ids of its connectinterface elements. The second connection of the SAD has no id, so three ids
// meet four references. Pairing by position would give conn_log the resource-1 of that second
// connection; the row below expects DCE:controller-1, its own component.
const char* const kConnectionIds =
    "/softwareassembly/connections/connectinterface/usesport/componentinstantiationref/../../../"
    "connectinterface/@id";

// Many answers are flat lists in document order, in which a refid opens a group and the entries up
// to the next refid belong to it. The groups differ in size: gpp_file has the ids gpp-1 and gpp-2
// but only one usagename, so a reader must not count in fixed steps. Rows that give a getter a
// profile of another type fix what it does when nothing matches: some answer kXmlZeroEntries,
// others 0 with an empty or unchanged output.
const Row kRows[] = {
    // DCD
    {"getComponentInstantiationIds", kDcd, 0,
     "pre,DCE:gpp-1,DCE:gpp-2,DCE:log-1,DCE:bare-1,DCE:factory-1",
     sequence(GETTER(xml.getComponentInstantiationIds(in, out, sink())))},
    {"getComponentInstantiationIds", kSad, 0,
     "pre,DCE:controller-1,DCE:resource-1,DCE:resource-2,DCE:factory-1,DCE:factory-2",
     sequence(GETTER(xml.getComponentInstantiationIds(in, out, sink())))},
    {"getComponentInstantiationIdsandComponentFileRefs", kDcd, 0,
     "{refid,gpp_file}{id,DCE:gpp-1}{id,DCE:gpp-2}{refid,log_file}{id,DCE:log-1}{refid,bare_file}"
     "{id,DCE:bare-1}{refid,factory_file}{id,DCE:factory-1}",
     properties(GETTER(xml.getComponentInstantiationIdsandComponentFileRefs(in, out, sink())))},
    {"getComponentInstantiationUsageNamesandComponentFileRefs", kDcd, 0,
     "{refid,gpp_file}{usagename,GPP one}{refid,log_file}{usagename,Log}{refid,bare_file}"
     "{usagename,Bare}{refid,factory_file}{usagename,Factory}",
     properties(
         GETTER(xml.getComponentInstantiationUsageNamesandComponentFileRefs(in, out, sink())))},
    {"getComponentFileRefsAndDevicePkgFiles", kDcd, 0,
     "{refid,gpp_file}{name,gpp.dpd.xml}{refid,log_file}{refid,bare_file}{refid,factory_file}",
     properties(GETTER(xml.getComponentFileRefsAndDevicePkgFiles(in, out, nullptr, sink())))},
    {"getComponentInstantiationIdsUsageNamesandComponentFileRefs", kDcd, 0,
     "{refid,gpp_file}{id,DCE:gpp-1}{usagename,GPP one}{id,DCE:gpp-2}{refid,log_file}"
     "{id,DCE:log-1}{usagename,Log}{refid,bare_file}{id,DCE:bare-1}{usagename,Bare}"
     "{refid,factory_file}{id,DCE:factory-1}{usagename,Factory}",
     properties(GETTER(xml.getComponentInstantiationIdsUsageNamesandComponentFileRefs(
         in, out, nullptr, sink())))},
    {"getComponentInstantiationIdsandComponentFileRefs (no placement: emptied)", kSad, 0, "",
     properties(GETTER(xml.getComponentInstantiationIdsandComponentFileRefs(in, out, sink())))},
    {"getDevicePkgFileLocalfiles", kDcd, 0, "pre,gpp.dpd.xml",
     list(GETTER(xml.getDevicePkgFileLocalfiles(in, out, nullptr, sink())))},
    {"getDevicePkgFileLocalfiles", kSad, kXmlZeroEntries, "pre",
     list(GETTER(xml.getDevicePkgFileLocalfiles(in, out, nullptr, sink())))},
    {"getDeviceConfigurationComponentFiles", kDcd, 0,
     "{gpp_file,gpp.spd.xml}{log_file,log.spd.xml}{bare_file,bare.spd.xml}"
     "{factory_file,factory.spd.xml}",
     properties(GETTER(xml.getDeviceConfigurationComponentFiles(in, out, sink())))},
    {"getDeviceConfigurationId", kDcd, 0, "DCE:node-1",
     single(GETTER(xml.getDeviceConfigurationId(in, out, sink())))},
    {"getDeviceConfigurationId", kSad, kXmlZeroEntries, "untouched",
     single(GETTER(xml.getDeviceConfigurationId(in, out, sink())))},
    {"getDeviceConfigurationName", kDcd, 0, "TestNode",
     single(GETTER(xml.getDeviceConfigurationName(in, out, sink())))},
    {"getDeviceManagerSoftPkgName", kDcd, 0, "DeviceManager.spd.xml",
     single(GETTER(xml.getDeviceManagerSoftPkgName(in, out, sink())))},
    {"getFileSystemNames", kDcd, 0, "pre,/mnt/a,/mnt/b",
     sequence(GETTER(xml.getFileSystemNames(in, out, sink())))},
    // DMD
    {"getDomainManagerConfigurationId", kDmd, 0, "DCE:domain-1",
     single(GETTER(xml.getDomainManagerConfigurationId(in, out, sink())))},
    {"getDomainManagerConfigurationName", kDmd, 0, "TestDomain",
     single(GETTER(xml.getDomainManagerConfigurationName(in, out, sink())))},
    {"getDomainManagerSoftPkgName", kDmd, 0, "/domain/DomainManager.spd.xml",
     single(GETTER(xml.getDomainManagerSoftPkgName(in, out, sink())))},
    {"getLogTypeDomainFinders DOMAIN_MGR", kDmd, 0, "pre,DomainLog",
     sequence(GETTER(xml.getLogTypeDomainFinders("DOMAIN_MGR", in, out, sink())))},
    {"getLogTypeDomainFinders SW_ASMBLY_CTRLR", kSad, 0, "pre,WaveformLog",
     sequence(GETTER(xml.getLogTypeDomainFinders("SW_ASMBLY_CTRLR", in, out, sink())))},
    {"getLogTypeDomainFinders DOMAIN_MGR over a SAD", kSad, 0, "pre",
     sequence(GETTER(xml.getLogTypeDomainFinders("DOMAIN_MGR", in, out, sink())))},
    // DPD
    {"getDevicePkgPropertyfileLocalfile", kDpd, 0, "hw.prf.xml",
     single(GETTER(xml.getDevicePkgPropertyfileLocalfile(in, out, nullptr, sink())))},
    {"getDevicePkgPropertyfileLocalfile", "node/child.dpd.xml", kXmlZeroEntries, "untouched",
     single(GETTER(xml.getDevicePkgPropertyfileLocalfile(in, out, nullptr, sink())))},
    {"getChildDevicePkgRefLocalfiles", kDpd, 0, "pre,child.dpd.xml",
     list(GETTER(xml.getChildDevicePkgRefLocalfiles(in, out, nullptr, sink())))},
    // SPD
    {"getImplementationElements", kSpd, 0,
     "{DCE:gpp-linux,Linux,6.1}{DCE:gpp-linux,VxWorks,7}{DCE:gpp-rtems,RTEMS,}",
     [](XMLUtilsInterface& xml, const std::string& in, std::string& out) {
       // Starts with one blank element, which is missing from the answer, so the getter replaces
       // the list. An implementation gives one element for each of its operating systems:
       // DCE:gpp-linux appears twice, for Linux 6.1 and VxWorks 7, and an os without a version
       // leaves that field empty.
       std::vector<ImplementationElement> implementations(1);
       const uint32_t status = xml.getImplementationElements(in, implementations, sink());
       out = render(implementations);
       return status;
     }},
    {"getSoftPkgId", kSpd, 0, "DCE:gpp-spd", single(GETTER(xml.getSoftPkgId(in, out, sink())))},
    {"getSoftPkgId", kDcd, kXmlZeroEntries, "untouched",
     single(GETTER(xml.getSoftPkgId(in, out, sink())))},
    {"getSoftPkgDescriptorLocalfile", kSpd, 0, "gpp.scd.xml",
     single(GETTER(xml.getSoftPkgDescriptorLocalfile(in, out, sink())))},
    {"getSoftPkgDescriptorLocalfile", "node/bare.spd.xml", kXmlZeroEntries, "untouched",
     single(GETTER(xml.getSoftPkgDescriptorLocalfile(in, out, sink())))},
    {"getSoftPkgPropertyfileLocalfile", kSpd, 0, "gpp.prf.xml",
     single(GETTER(xml.getSoftPkgPropertyfileLocalfile(in, out, sink())))},
    {"getSoftPkgImplementationPropertyfileLocalfile", kSpd, 0, "pre,impl.prf.xml",
     list(GETTER(xml.getSoftPkgImplementationPropertyfileLocalfile(in, out, sink())))},
    {"getSoftPkgImplementationPropertyfileLocalfile", "node/bare.spd.xml", kXmlZeroEntries, "pre",
     list(GETTER(xml.getSoftPkgImplementationPropertyfileLocalfile(in, out, sink())))},
    {"getLocalFileNames", kSpd, 0, "pre,gpp.prf.xml,gpp.scd.xml,impl.prf.xml,gpp.exe,gpp.so",
     sequence(GETTER(xml.getLocalFileNames(in, out, sink())))},
    {"getSoftPkgCodeType", kSpd, 0, "pre,Executable,SharedLibrary",
     sequence(GETTER(xml.getSoftPkgCodeType(in, out, sink())))},
    // SCD
    {"getSoftwareComponentComponentType", kScd, 0, "device",
     single(GETTER(xml.getSoftwareComponentComponentType(in, out, sink())))},
    {"getSoftwareComponentPropertyfileLocalfile", kScd, 0, "gpp.prf.xml",
     single(GETTER(xml.getSoftwareComponentPropertyfileLocalfile(in, out, sink())))},
    {"getSoftwareComponentPropertyfileLocalfile", "node/log.scd.xml", kXmlZeroEntries, "untouched",
     single(GETTER(xml.getSoftwareComponentPropertyfileLocalfile(in, out, sink())))},
    {"getPortProvidesNames", kScd, 0, "pre,control,dataIn",
     sequence(GETTER(xml.getPortProvidesNames(in, out, sink())))},
    {"getPortUsesNames", kScd, 0, "pre,dataOut",
     sequence(GETTER(xml.getPortUsesNames(in, out, sink())))},
    {"getPortUsesNames", "node/log.scd.xml", 0, "pre",
     sequence(GETTER(xml.getPortUsesNames(in, out, sink())))},
    // PRF
    {"getRunTestIds", kPrf, 0, "pre,DCE:selftest,DCE:plain",
     sequence(GETTER(xml.getRunTestIds(in, out, sink())))},
    // SAD
    {"getSoftwareAssemblyId", kSad, 0, "DCE:wf-1",
     single(GETTER(xml.getSoftwareAssemblyId(in, out, sink())))},
    {"getSoftwareAssemblyName", kSad, 0, "TestWaveform",
     single(GETTER(xml.getSoftwareAssemblyName(in, out, sink())))},
    {"getSoftwareAssemblyComponentFiles", kSad, 0,
     "{controller_file,controller.spd.xml}{resource_file,components/resource.spd.xml}"
     "{factory_file,/shared/factory.spd.xml}",
     properties(GETTER(xml.getSoftwareAssemblyComponentFiles(in, out, sink())))},
    {"getSoftwareAssemblyConnectInterfaceIds", kSad, 0, "pre,conn_data,conn_log,conn_device",
     list(GETTER(xml.getSoftwareAssemblyConnectInterfaceIds(in, out, sink())))},
    {"getSadComponentInstantiationIds", kSad, 0,
     "pre,DCE:controller-1,DCE:resource-1,DCE:resource-2,DCE:factory-1,DCE:factory-2",
     sequence(GETTER(xml.getSadComponentInstantiationIds(in, out, sink())))},
    {"getConnectInterfacePortPairs", kSad, 0,
     "{old,,,,}{conn_data,dataOut,dataIn,DCE:controller-1,DCE:resource-1}"
     "{,status,statusIn,DCE:resource-1,DCE:controller-1}",
     [](XMLUtilsInterface& xml, const std::string& in, std::string& out) {
       std::vector<SadConnectionRecord> connections(1);
       // This record is still first in the answer, so the getter appends, unlike the one for
       // implementations. Only connections with a component reference on both sides are listed:
       // conn_log and conn_device are absent, while the connection without an id is kept with an
       // empty one.
       connections[0].connectionId = "old";
       const uint32_t status = xml.getConnectInterfacePortPairs(in, connections, sink());
       out = render(connections);
       return status;
     }},
    // Those placed in a hostcollocation among them, in document order.
    {"getComponentInstantiationFileRefs", kSad, 0,
     "{controller_file,DCE:controller-1}{resource_file,DCE:resource-1}{resource_file,DCE:resource-"
     "2}"
     "{factory_file,DCE:factory-1}{factory_file,DCE:factory-2}",
     properties(GETTER(xml.getComponentInstantiationFileRefs(in, out, sink())))},
    {"getUsesPortUsesIdentifierNameAndRefID uses", kSad, 0,
     "{dataOut,DCE:controller-1}{status,DCE:resource-1}{log,DCE:controller-1}"
     "{toDevice,DCE:resource-1}",
     properties(
         GETTER(xml.getUsesPortUsesIdentifierNameAndRefID(in, out, kUsesId, kUsesRef, sink())))},
    {"getUsesPortUsesIdentifierNameAndRefID provides", kSad, 0,
     "{dataIn,DCE:resource-1}{statusIn,DCE:controller-1}",
     properties(GETTER(
         xml.getUsesPortUsesIdentifierNameAndRefID(in, out, kProvidesId, kProvidesRef, sink())))},
    {"getUsesPortUsesIdentifierNameAndRefID connections", kSad, 0,
     "{conn_data,DCE:controller-1}{conn_log,DCE:controller-1}{conn_device,DCE:resource-1}",
     properties(GETTER(
         xml.getUsesPortUsesIdentifierNameAndRefID(in, out, kConnectionIds, kUsesRef, sink())))},
    {"getUsesAndProvidesPortsNameAndRefID", kSad, 0,
     "{dataOut,DCE:controller-1}{dataIn,DCE:resource-1}{status,DCE:resource-1}"
     "{statusIn,DCE:controller-1}{log,DCE:controller-1}{toDevice,DCE:resource-1}",
     properties(GETTER(xml.getUsesAndProvidesPortsNameAndRefID(in, out, sink())))},
    {"queryFileValues", kSad, 0, "{refid,DCE:controller-1}",
     properties(GETTER(xml.queryFileValues(
         in, out, "/softwareassembly/assemblycontroller/componentinstantiationref/@refid",
         sink())))},
    {"queryFileValues (nothing)", kSad, kXmlZeroEntries, "{stale,x}",
     properties(GETTER(xml.queryFileValues(in, out, "/softwareassembly/nothing", sink())))},
    {"queryFileIdValuePairs", kSad, 0, "{DCE:gain,3}",
     properties(GETTER(xml.queryFileIdValuePairs(
         in, out,
         "/softwareassembly/partitioning/componentplacement/componentinstantiation/"
         "componentproperties/simpleref/@refid|/softwareassembly/partitioning/componentplacement/"
         "componentinstantiation/componentproperties/simpleref/@value",
         sink())))},
    {"queryFileIdValuePairs (other names)", kSad, kXmlUnexpectedId, "{DCE:wf-1,}",
     properties(GETTER(xml.queryFileIdValuePairs(
         in, out, "/softwareassembly/@id|/softwareassembly/@name", sink())))},
    {"getComponentResourceFactoryRefId (only placements directly under partitioning)", kSad,
     kXmlZeroEntries, "untouched",
     single(GETTER(xml.getComponentResourceFactoryRefId(in, out, sink())))},
    // Component file lookups
    {"getSPDFileNameForComponentId in a hostcollocation", kSad, 0, "components/resource.spd.xml",
     single(GETTER(xml.getSPDFileNameForComponentId(in, "DCE:resource-2", out, sink())))},
    {"getSPDFileNameForComponentId unknown id", kSad, kXmlNoComponentId, "untouched",
     single(GETTER(xml.getSPDFileNameForComponentId(in, "DCE:\"it's\"", out, sink())))},
    {"getSoftPkgType (the DTD's default)", kSpd, 0, "sca_compliant",
     single(GETTER(xml.getSoftPkgType(in, out, sink())))},
    {"getSoftPkgImplementationPropertyfileById", kSpd, 0, "impl.prf.xml",
     single(
         GETTER(xml.getSoftPkgImplementationPropertyfileById(in, "DCE:gpp-linux", out, sink())))},
    {"getSoftPkgImplementationPropertyfileById without one", kSpd, 0, "",
     single(
         GETTER(xml.getSoftPkgImplementationPropertyfileById(in, "DCE:gpp-rtems", out, sink())))},
};
}  // namespace

// Has no state of its own; it exists so that TEST_P can receive a Row through GetParam.
class XMLUtilsGetters : public testing::TestWithParam<Row> {};

TEST_P(XMLUtilsGetters, AnswersFromItsFixture) {
  const Row& row = GetParam();
  // A new object for each row, so no DTD choice or handler setting carries over from the row
  // before.
  XMLUtilsInterface xml;
  std::string answer;
  // Fills answer as well as returning the status, so it has to come before the comparison of the
  // answer. Both are checked even if the first one fails, which shows a wrong status together with
  // what was returned.
  EXPECT_EQ(row.status, row.run(xml, fixture(row.input), answer));
  EXPECT_EQ(row.answer, answer);
}

INSTANTIATE_TEST_SUITE_P(Table, XMLUtilsGetters, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row>& info) {
                           // GoogleTest wants unique names made of letters, digits and
                           // underscores. The index separates rows that test the same getter, and
                           // cutting at the first space drops remarks with brackets: the first row
                           // becomes 0_getComponentInstantiationIds. A row inserted in the middle
                           // renumbers the names after it, which matters to anyone who filters by
                           // them.
                           return std::to_string(info.index) + "_" +
                                  std::string(info.param.getter)
                                      .substr(0, std::string(info.param.getter).find_first_of(" "));
                         });

namespace {
using Line = MessageCapture::Line;

// A small SPD that is valid against the local DTD although its DOCTYPE names only x. What it lacks
// is what the tests use: it has no descriptor, and its root has no type attribute.
const std::string kTwoPropertyFiles =
    "<?xml version=\"1.0\"?><!DOCTYPE softpkg SYSTEM \"x\"><softpkg id=\"s\" name=\"s\">"
    "<author/><propertyfile><localfile name=\"a\"/></propertyfile>"
    "<implementation id=\"i\"><code><localfile name=\"c\"/></code><os name=\"L\"/>"
    "</implementation></softpkg>";
}  // namespace

TEST(XMLUtilsGetterTexts, NothingAndTooMuchFound) {
  MessageCapture capture;
  XMLUtilsInterface xml;
  CResultsString results;
  std::string out = "untouched";
  // The document parses, so the status speaks of the missing element alone, and the log line says
  // which element was looked for.
  EXPECT_EQ(kXmlZeroEntries, xml.getSoftPkgDescriptorLocalfile(kTwoPropertyFiles, out, results));
  EXPECT_TRUE(xmltest::hasLine(capture, CLogMsg::INF, "No descriptor file found"));
  // The componenttype element is present here but empty. The getter treats that like a missing
  // one, with the same status and message.
  EXPECT_EQ(kXmlZeroEntries, xml.getSoftwareComponentComponentType(
                                 "<?xml version=\"1.0\"?><!DOCTYPE softwarecomponent SYSTEM \"x\">"
                                 "<softwarecomponent><corbaversion/><componentrepid repid=\"r\"/>"
                                 "<componenttype></componenttype><componentfeatures><ports/>"
                                 "</componentfeatures><interfaces><interface repid=\"r\" "
                                 "name=\"n\"/></interfaces></softwarecomponent>",
                                 out, results));
  EXPECT_TRUE(xmltest::hasLine(capture, CLogMsg::INF, "No componenttype element"));
  std::vector<std::string> ids;
  // A DCD is valid input but has no softwareassembly root, so the path selects nothing and the
  // getter reports zero entries, not a wrong type of file.
  EXPECT_EQ(kXmlZeroEntries,
            xml.getSoftwareAssemblyConnectInterfaceIds(fixture(kDcd), ids, results));
  EXPECT_TRUE(xmltest::hasLine(capture, CLogMsg::INF, "No connectioninterface found"));
  // Checked once at the end for both string getters above, since neither may write to the output
  // when it finds nothing.
  EXPECT_EQ("untouched", out);
}

// Mount points are optional: a DCD without them gives status 0 and only warnings, where other
// getters would answer kXmlZeroEntries.
TEST(XMLUtilsGetterTexts, FileSystemNamesWithAndWithoutMounts) {
  XMLUtilsInterface xml;
  CResultsString results;
  CF::StringSequence_var names = new CF::StringSequence;
  {
    MessageCapture capture;
    EXPECT_EQ(0u, xml.getFileSystemNames(fixture(kDcd), names, results));
    EXPECT_TRUE(
        xmltest::hasLine(capture, CLogMsg::INF,
                         "Kivo successfully opened and parsed the DeviceManager's DCD file."));
    // This block has its own capture, which ends before the second call, so the warnings expected
    // further down cannot be mixed up with this check.
    for (const auto& line : capture.lines()) EXPECT_NE(CLogMsg::WRN, line.level);
  }
  // Cuts from the start of filesystemnames up to the closing tag of the root. That works while
  // filesystemnames is the last child in the fixture; an element placed after it would be removed
  // as well.
  std::string dcd = fixture(kDcd);
  dcd.erase(dcd.find("  <filesystemnames>"),
            dcd.find("</deviceconfiguration>") - dcd.find("  <filesystemnames>"));
  MessageCapture capture;
  EXPECT_EQ(0u, xml.getFileSystemNames(dcd, names, results));
  // The sequence still holds the two names from the first call, so the second one neither added to
  // it nor cleared it.
  EXPECT_EQ("/mnt/a,/mnt/b", render(names));
  EXPECT_TRUE(
      xmltest::hasLine(capture, CLogMsg::WRN, "DCD MountPoint Name Configuration information "));
  EXPECT_TRUE(
      xmltest::hasLine(capture, CLogMsg::WRN,
                       " /deviceconfiguration/filesystemnames/filesystemname/mountname does NOT "
                       "exist."));
}

// The wanted lines are traces that users of the log see, so their wording is part of the test, the
// missing full stop or trailing space included.
TEST(XMLUtilsGetterTexts, DomainManagerNameTracesAndLogFinderLines) {
  MessageCapture capture;
  XMLUtilsInterface xml;
  CResultsString results;
  std::string name;
  EXPECT_EQ(0u, xml.getDomainManagerConfigurationName(fixture(kDmd), name, results));
  EXPECT_TRUE(xmltest::hasLine(capture, CLogMsg::DBG,
                               "Enter XMLUtilsInterface::getDomainManagerConfigurationName."));
  EXPECT_TRUE(xmltest::hasLine(capture, CLogMsg::DBG,
                               "Exit XMLUtilsInterface::getDomainManagerConfigurationName."));
  CF::StringSequence_var names = new CF::StringSequence;
  // The name does not end in .xml, so the input is refused without a parse. The path built from
  // DOMAIN_MGR is logged all the same, so it can be checked here without any document.
  EXPECT_EQ(kXmlNotXmlExtension,
            xml.getLogTypeDomainFinders("DOMAIN_MGR", "/dom/x.dmd", names, results));
  EXPECT_TRUE(xmltest::hasLine(
      capture, CLogMsg::DBG,
      "getLogTypeDomainFinders : The evaluation string = "
      "/domainmanagerconfiguration/services/service/findby/domainfinder[@type=\"log\"]/"
      "@name"));
  EXPECT_TRUE(xmltest::hasLine(capture, CLogMsg::DBG,
                               "getLogTypeDomainFinders : The inputString string = "));
}

TEST(XMLUtilsGetterTexts, ReadFailuresOfTheQueriesWithCodesOfTheirOwn) {
  MessageCapture capture;
  XMLUtilsInterface xml;
  CResultsString results;
  CF::Properties pairs;
  // The calls run while this array is being filled, in the order written, so the capture has to
  // exist before it. The same unreadable name a.sad gives two codes: the port queries pass on
  // kXmlNotXmlExtension, while the queryFile forms turn it into kXmlReadError. A document that can
  // be read but does not validate gives kXmlParseErrors, so the two kinds of failure stay apart.
  const struct {
    const char* name;
    uint32_t status;
    uint32_t got;
  } rows[] = {
      {"getUsesPortUsesIdentifierNameAndRefID", kXmlNotXmlExtension,
       xml.getUsesPortUsesIdentifierNameAndRefID("a.sad", pairs, kUsesId, kUsesRef, results)},
      {"getUsesAndProvidesPortsNameAndRefID", kXmlNotXmlExtension,
       xml.getUsesAndProvidesPortsNameAndRefID("a.sad", pairs, results)},
      {"queryFileValues", kXmlReadError, xml.queryFileValues("a.sad", pairs, "/x", results)},
      {"queryFileIdValuePairs", kXmlReadError,
       xml.queryFileIdValuePairs("a.sad", pairs, "/x", results)},
      {"queryFileValues of a bad document", kXmlParseErrors,
       xml.queryFileValues("<?xml version=\"1.0\"?><softwareassembly/>", pairs, "/x", results)},
  };
  for (const auto& row : rows) EXPECT_EQ(row.status, row.got) << row.name;
  EXPECT_TRUE(xmltest::hasLine(capture, CLogMsg::DBG,
                               "Failed at getProvidesPortProvidesIdentifierNameAndRefID()."));
  EXPECT_TRUE(xmltest::hasLine(capture, CLogMsg::INF, "Could NOT read file to string "));
  EXPECT_TRUE(xmltest::hasLine(capture, CLogMsg::INF, "Could NOT PARSE or store the string "));
  EXPECT_TRUE(xmltest::hasLine(capture, CLogMsg::INF, "Searching for : /x"));
}

// The lookup takes two steps: from the instantiation id to the refid of its componentfileref, then
// from that refid to the localfile of the componentfile. The edited SAD passes the first step and
// fails in the second, which gives kXmlNoSpdForComponent; an unknown id gives kXmlNoComponentId
// instead.
TEST(XMLUtilsGetterTexts, ComponentLookupDiagnosis) {
  MessageCapture capture;
  XMLUtilsInterface xml;
  CResultsString results;
  std::string sad = fixture(kSad);
  // The controller's file reference names no componentfile any more.
  sad.replace(sad.find("<componentfileref refid=\"controller_file\"/>"),
              std::string("<componentfileref refid=\"controller_file\"/>").size(),
              "<componentfileref refid=\"gone_file\"/>");
  std::string spd = "untouched";
  EXPECT_EQ(kXmlNoSpdForComponent,
            xml.getSPDFileNameForComponentId(sad, "DCE:controller-1", spd, results));
  EXPECT_EQ("untouched", spd);
  const auto lines = capture.lines();
  // The message quotes the input where a file name would stand. Here the input is the document
  // itself, so the quotation begins with its declaration, and only the start of the line is
  // compared.
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const Line& line) {
    return line.level == CLogMsg::ERR &&
           line.text.rfind(
               "Could not find filename for component id 'DCE:controller-1' in file "
               "'<?xml",
               0) == 0;
  }));
  EXPECT_TRUE(xmltest::hasLine(
      capture, CLogMsg::DBG,
      "Eval String: 'softwareassembly/componentfiles/componentfile[@id='gone_file']/"
      "localfile/@name'"));
  std::string type;
  // This root writes no type attribute, so sca_compliant comes from the default in the DTD and
  // would be missing without the validating parse.
  EXPECT_EQ(0u, xml.getSoftPkgType(kTwoPropertyFiles, type, results));
  EXPECT_EQ("sca_compliant", type);
}

TEST(XMLUtilsGetterTexts, ADcdComponentFileWithoutAFileNameStaysInTheList) {
  std::string dcd = fixture(kDcd);
  // 32 is the length of the element searched for: 17 characters up to the opening quote, 12 for
  // bare.spd.xml and 3 to close. It must change together with the file name.
  dcd.replace(dcd.find("<localfile name=\"bare.spd.xml\"/>"), 32, "<localfile name=\"\"/>");
  XMLUtilsInterface xml;
  CResultsString results;
  CF::Properties files;
  EXPECT_EQ(0u, xml.getDeviceConfigurationComponentFiles(dcd, files, results));
  // bare_file keeps its place with an empty value. If the empty name were dropped, the pairing
  // would lose an entry or give bare_file the name that belongs to factory_file.
  EXPECT_EQ(
      "{gpp_file,gpp.spd.xml}{log_file,log.spd.xml}{bare_file,}{factory_file,factory.spd.xml}",
      render(files));
}
