// Profiles read by name through the simulated radio's FileManager over IIOP: the reads, the
// validation walk and the DCD classification.
#include <algorithm>

#include <gtest/gtest.h>

#include "wrappers/DomainManagerInterface.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "wrappers/FileStatusTable.h"
#include "wrappers/FileSystemInterface.h"
#include "MessageCapture.h"
#include "XMLUtils/DTDUtils.h"
#include "XMLUtils/XMLUtilsInterface.h"
#include "XMLUtils/XMLUtilsStatusTable.h"
#include "XmlRadio.h"
#include "XmlRender.h"
#include "XmlTestData.h"
#include "common/FaultTable.h"

namespace fault = simradio::fault;

namespace {
using Line = MessageCapture::Line;
using Verdict = MessageCapture::Verdict;
using xmltest::fixture;
using xmltest::hasLine;
using xmltest::render;

// The summary lines validateXML ends with.
std::vector<std::string> summary(const std::vector<Line>& lines) {
  // Folds the log into one string per file, the name followed by its status, in the order logged.
  // A pair for a.xml becomes "a.xml XML PASSED VALIDATION".
  std::vector<std::string> files;
  // Lines before the heading are ignored. Without a heading the search yields end(), the loop does
  // not run and the result is empty, which fails the comparisons below.
  auto start =
      std::find(lines.begin(), lines.end(), Line{CLogMsg::INF, "Summary of validated XML files"});
  for (auto it = start; it != lines.end(); ++it) {
    // rfind with position 0 is a prefix test. The offsets are the prefix lengths, 10 for
    // "filename: " and 23 for the status prefix, and must change with them. A status is appended
    // to the latest file, so its filename line has to come first.
    if (it->text.rfind("filename: ", 0) == 0) files.push_back(it->text.substr(10));
    if (it->text.rfind("XML validation status: ", 0) == 0)
      files.back() += " " + it->text.substr(23);
  }
  return files;
}

// Builds a small SAD naming the given SPDs in order, so a test can choose which references the
// walk meets. The names go in unescaped and must not hold characters special to XML.
std::string sad(const std::vector<std::string>& spds) {
  std::string text =
      "<?xml version=\"1.0\"?>\n<!DOCTYPE softwareassembly SYSTEM \"softwareassembly.dtd\">\n"
      "<softwareassembly id=\"DCE:sad\"><componentfiles>";
  // The index makes the ids distinct even when a name repeats: two entries get f0 and f1.
  for (std::size_t i = 0; i < spds.size(); ++i)
    text += "<componentfile id=\"f" + std::to_string(i) + "\"><localfile name=\"" + spds[i] +
            "\"/></componentfile>";
  // The partitioning is empty, so the refid x matches no instantiation; the walks below still
  // expect such a SAD to pass validation.
  text +=
      "</componentfiles><partitioning/><assemblycontroller><componentinstantiationref "
      "refid=\"x\"/></assemblycontroller></softwareassembly>";
  return text;
}
}  // namespace

// Adds nothing to its base; it gives the tests their suite name and, through RadioProfiles, the
// helpers that put files on the radio and reach its file system.
class XMLUtilsRadio : public xmltest::RadioProfiles {};

TEST_F(XMLUtilsRadio, ReadsAProfileByNameThroughTheFileSystem) {
  const std::string node = putFixtures("node");
  XMLUtilsInterface xml;
  CResultsString results;
  std::string text;
  // The text must equal the local fixture exactly, which shows that the transfer neither cuts nor
  // alters it.
  ASSERT_EQ(0u, xml.readXML(node + "node.dcd.xml", text, fileSystem(), results));
  EXPECT_EQ(fixture("node/node.dcd.xml"), text);
  std::string id;
  EXPECT_EQ(0u, xml.getDeviceConfigurationId(node + "node.dcd.xml", id, fileSystem(), results));
  EXPECT_EQ("DCE:node-1", id);
}

// Each row checks four things together: the status, the output text, the exact list of verdicts
// and the presence or absence of the error line.
TEST_F(XMLUtilsRadio, ReadsByNameReportWhatOpenFileReports) {
  const std::string node = putFixtures("node");
  const std::string file = node + "gpp.spd.xml";
  const std::string missing = root() + "/missing.spd.xml";
  const auto passed = [](const char* requirement) {
    return Verdict{CLogMsg::SECONDARY_REQUIREMENT, requirement, CLogMsg::PASSED};
  };
  // exists judged once the open bore it out, sizeOf and read each by the other; a close that
  // returned shows nothing.
  const std::vector<Verdict> wholeRead = {passed("OE0552"), passed("OE0538"), passed("OE0539"),
                                          passed("OE0520"), passed("OE0511")};
  // Order counts, because the lists are compared element by element and shortRead is cut from the
  // front of wholeRead. A read through the domain gives seven verdicts, OE0215 and OE0210 before
  // the five; a short read keeps OE0552, OE0538 and OE0539.
  std::vector<Verdict> throughTheDomain = {passed("OE0215"), passed("OE0210")};
  throughTheDomain.insert(throughTheDomain.end(), wholeRead.begin(), wholeRead.end());
  // A read short of what sizeOf promised: either may be wrong, neither is charged.
  const std::vector<Verdict> shortRead(wholeRead.begin(), wholeRead.begin() + 3);
  const struct {
    const char* name;
    const char* fault;
    std::string input;
    bool throughTheDomain;
    uint32_t status;
    std::vector<Verdict> verdicts;
  } rows[] = {
      {"a file of the given file system", nullptr, file, false, 0, wholeRead},
      {"a file of the domain", nullptr, file, true, 0, throughTheDomain},
      {"a missing file", nullptr, missing, false, DomainManagerStatusTable::kFileDoesNotExist, {}},
      {"a radio that reads short", fault::kReadShort, file, false, FileStatusTable::kReadWrongCount,
       shortRead},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // The fault is switched off again at the end of the row. The checks between are EXPECT, since
    // a failing ASSERT would leave the test with the fault still set.
    if (row.fault) harness().radio().setFault(row.fault, true);
    MessageCapture capture;
    XMLUtilsInterface xml;
    CResultsString results;
    std::string text = "untouched";
    // A nil file system sends the read through the domain's FileManager, which accounts for the
    // two extra verdicts of that row.
    EXPECT_EQ(row.status,
              xml.readXML(row.input, text,
                          row.throughTheDomain ? CF::FileSystem::_nil() : fileSystem(), results));
    EXPECT_EQ(row.status == 0 ? fixture("node/gpp.spd.xml") : "untouched", text);
    EXPECT_EQ(row.verdicts, capture.verdicts());
    // Compared as an equality, so the line must appear on failure and must be absent on success.
    EXPECT_EQ(row.status != 0, hasLine(capture, CLogMsg::INF,
                                       "An error occurred opening and reading " + row.input + "."));
    if (row.fault) harness().radio().setFault(row.fault, false);
  }
  // A getter hands the read's code on and leaves its output alone.
  XMLUtilsInterface xml;
  CResultsString results;
  std::string id = "untouched";
  EXPECT_EQ(DomainManagerStatusTable::kFileDoesNotExist,
            xml.getSoftPkgId(missing, id, fileSystem(), results));
  EXPECT_EQ("untouched", id);
}

TEST_F(XMLUtilsRadio, OnlyAReadThroughTheDomainNeedsTheDomainManager) {
  const std::string file = putFixtures("node") + "gpp.spd.xml";
  // The object is a temporary, yet the domain read below fails with kNotFound, so the name set
  // here outlives it and reaches the code under test.
  DomainManagerInterface().buildNamingContext("KivoNoSuchDomain", "DomainManager");
  MessageCapture capture;
  XMLUtilsInterface xml;
  CResultsString results;
  std::string text;
  // The given file system was obtained without this lookup of the new name, so the read still
  // succeeds.
  EXPECT_EQ(0u, xml.readXML(file, text, fileSystem(), results));
  EXPECT_EQ(fixture("node/gpp.spd.xml"), text);
  std::string untouched = "untouched";
  // The overload without a file system has to find the DomainManager first, and fails there before
  // any file is opened.
  EXPECT_EQ(DomainManagerStatusTable::kNotFound, xml.readXML(file, untouched, results));
  EXPECT_EQ("untouched", untouched);
  EXPECT_TRUE(hasLine(capture, CLogMsg::INF,
                      "The DomainManager interface class has not been initialized."));
  EXPECT_TRUE(hasLine(capture, CLogMsg::INF, "Unable to read in " + file + "."));
  // The last verdict is taken because the successful read above has already left its own in the
  // same capture.
  EXPECT_EQ(Verdict({CLogMsg::SECONDARY_REQUIREMENT, "OE0215", CLogMsg::FAILED}),
            capture.verdicts().back());
}

// The expected list fixes the order as well as the set of files. The DCD comes first, the files an
// SPD leads to come before the next SPD, and the DPD files follow after the last SPD branch.
TEST_F(XMLUtilsRadio, ValidationWalkVisitsEveryReferencedFileOnce) {
  const std::string node = putFixtures("node");
  MessageCapture capture;
  XMLUtilsInterface xml;
  CResultsString results;
  EXPECT_EQ(0u, xml.validateXML(node + "node.dcd.xml", DCD_FILE, fileSystem(), results));
  const std::string passed = " XML PASSED VALIDATION";
  // The daughter board names its parent again, which is not walked twice.
  EXPECT_EQ((std::vector<std::string>{
                node + "node.dcd.xml" + passed,
                node + "DeviceManager.spd.xml" + passed,
                node + "DeviceManager.scd.xml" + passed,
                node + "gpp.spd.xml" + passed,
                node + "gpp.prf.xml" + passed,
                node + "gpp.scd.xml" + passed,
                node + "impl.prf.xml" + passed,
                node + "log.spd.xml" + passed,
                node + "log.scd.xml" + passed,
                node + "bare.spd.xml" + passed,
                node + "factory.spd.xml" + passed,
                node + "factory.scd.xml" + passed,
                node + "gpp.dpd.xml" + passed,
                node + "hw.prf.xml" + passed,
                node + "child.dpd.xml" + passed,
            }),
            summary(capture.lines()));
  EXPECT_TRUE(hasLine(capture, CLogMsg::INF, "------------------------------"));
}

// The SAD holds four references to three SPDs, with the broken one before a good one, so the walk
// must drop a duplicate and also carry on after a failure.
TEST_F(XMLUtilsRadio, ASharedSpdIsValidatedOnceAndAFailingOneStopsItsBranch) {
  const std::string node = putFixtures("node");
  std::string bad = fixture("node/gpp.spd.xml");
  // The 11 characters are the attribute with its leading space. If the fixture no longer held it,
  // find would give npos and replace would throw, so the test cannot go on with a valid file by
  // mistake.
  bad.replace(bad.find(" name=\"GPP\""), 11, "");  // name is required
  put(node + "bad.spd.xml", bad);
  // "./gpp.spd.xml" resolves to the same path as the first entry, so duplicates are recognised by
  // resolved path and not by the spelling in the SAD.
  put(node + "two.sad.xml", sad({"gpp.spd.xml", "./gpp.spd.xml", "bad.spd.xml", "log.spd.xml"}));
  MessageCapture capture;
  XMLUtilsInterface xml;
  CResultsString results;
  // The failure of one SPD is the result of the whole walk, although log.spd.xml and its SCD pass
  // after it.
  EXPECT_EQ(kXmlParseErrors,
            xml.validateXML(node + "two.sad.xml", SAD_FILE, fileSystem(), results));
  const std::string passed = " XML PASSED VALIDATION";
  EXPECT_EQ((std::vector<std::string>{
                node + "two.sad.xml" + passed,
                node + "gpp.spd.xml" + passed,
                node + "gpp.prf.xml" + passed,
                node + "gpp.scd.xml" + passed,
                node + "impl.prf.xml" + passed,
                node + "bad.spd.xml XML FAILED VALIDATION",
                node + "log.spd.xml" + passed,
                node + "log.scd.xml" + passed,
            }),
            summary(capture.lines()));
  EXPECT_TRUE(hasLine(capture, CLogMsg::ERR, node + "bad.spd.xml : XML FAILED VALIDATION"));
  EXPECT_TRUE(hasLine(capture, CLogMsg::ERR, "Error validating " + node + "bad.spd.xml"));
}

TEST_F(XMLUtilsRadio, EveryReferenceOfTheWalkFollowsTheOneRule) {
  // A SAD one directory down names its SPDs by an absolute name, by "..", and above the root.
  const std::string node = putFixtures("node");
  std::string above;
  // The steps up must outnumber the directory levels above the SAD; with too few the name would
  // resolve to some path and the case would test a missing file instead.
  for (int i = 0; i < 20; ++i) above += "../";
  above += "x.spd.xml";
  // From node/sub, "..//./log.spd.xml" becomes node/log.spd.xml: one step up, with the doubled
  // slash and the single dot dropped. The absolute name is used as it stands, without the
  // directory of the SAD in front.
  put(node + "sub/refs.sad.xml", sad({node + "gpp.spd.xml", "..//./log.spd.xml", above}));
  MessageCapture capture;
  XMLUtilsInterface xml;
  CResultsString results;
  EXPECT_EQ(kXmlPathNotResolved,
            xml.validateXML(node + "sub/refs.sad.xml", SAD_FILE, fileSystem(), results));
  const std::string passed = " XML PASSED VALIDATION";
  // All seven files listed pass. The reference that could not be resolved has no entry, so it
  // shows only in the returned status and in the error line below.
  EXPECT_EQ((std::vector<std::string>{
                node + "sub/refs.sad.xml" + passed,
                node + "gpp.spd.xml" + passed,
                node + "gpp.prf.xml" + passed,
                node + "gpp.scd.xml" + passed,
                node + "impl.prf.xml" + passed,
                node + "log.spd.xml" + passed,
                node + "log.scd.xml" + passed,
            }),
            summary(capture.lines()));
  // The message quotes the reference as the SAD wrote it, with all twenty steps, since there is no
  // resolved path to give.
  EXPECT_TRUE(hasLine(
      capture, CLogMsg::ERR,
      above + " named by " + node + "sub/refs.sad.xml lies above the root of the file system."));
}

TEST_F(XMLUtilsRadio, OnlyTheFourStartingTypesAreWalked) {
  const std::string node = putFixtures("node");
  MessageCapture capture;
  XMLUtilsInterface xml;
  CResultsString results;
  EXPECT_EQ(kXmlInvalidTargetType,
            xml.validateXML(node + "gpp.prf.xml", PRF_FILE, fileSystem(), results));
  EXPECT_TRUE(hasLine(capture, CLogMsg::ERR,
                      "Invalid target file type (2) referenced from a profile attribute"));
  // The refused file still gets a summary entry, marked UNTESTED, so a caller reading the summary
  // sees that it was neither passed nor failed.
  EXPECT_EQ((std::vector<std::string>{node + "gpp.prf.xml XML UNTESTED"}),
            summary(capture.lines()));
}

TEST_F(XMLUtilsRadio, DevicesAndServicesOfADcd) {
  const std::string dcd = putFixtures("node") + "node.dcd.xml";
  XMLUtilsInterface xml;
  CResultsString results;
  CF::Properties files;
  files.length(1);  // appended after what the caller holds
  files[0].id = "pre";
  files[0].value <<= "x";
  EXPECT_EQ(0u, xml.getDeviceComponentFileIdsAndNames(dcd, files, fileSystem(), results));
  EXPECT_EQ("{pre,x}{gpp_file,gpp.spd.xml}", render(files));
  // The getters append, so without this reset the entries of the device call would stand before
  // the services.
  files.length(0);
  // A component without SCD is a service; a resource factory is neither.
  EXPECT_EQ(0u, xml.getServiceComponentFileIdsAndNames(dcd, files, fileSystem(), results));
  EXPECT_EQ("{log_file,log.spd.xml}{bare_file,bare.spd.xml}", render(files));
  // The _var owns the sequence and frees it at the end of the test.
  CF::StringSequence_var names = new CF::StringSequence;
  EXPECT_EQ(0u, xml.getServiceComponentInstantiationUsageNames(dcd, names, fileSystem(), results));
  EXPECT_EQ("Log,Bare", render(names));
  CF::Properties devices;
  EXPECT_EQ(0u,
            xml.getDCDDeviceUsageNamesWithComponentFileName(dcd, devices, fileSystem(), results));
  // Two instantiations use gpp.spd.xml, but DCE:gpp-2 has no usage name and is left out here. The
  // records below do include it, with an empty usagename.
  EXPECT_EQ("{GPP one,gpp.spd.xml}", render(devices));
  // One vector takes both calls and is not cleared between them, so the expected text also proves
  // that the services are added after the devices.
  std::vector<ComponentInstantiationInfo> records;
  EXPECT_EQ(0u, xml.getDCDDeviceComponentInstantiationInfo(dcd, records, fileSystem(), results));
  EXPECT_EQ(0u, xml.getDCDServiceComponentInstantiationInfo(dcd, records, fileSystem(), results));
  std::string text;
  for (const auto& r : records)
    text += "{" + r.id + "," + r.componentFileName + "," + r.usagename + "}";
  EXPECT_EQ(
      "{DCE:gpp-1,gpp.spd.xml,GPP one}{DCE:gpp-2,gpp.spd.xml,}{DCE:log-1,log.spd.xml,Log}"
      "{DCE:bare-1,bare.spd.xml,Bare}",
      text);
}

TEST_F(XMLUtilsRadio, ComponentTypesAreComparedExactly) {
  const std::string node = putFixtures("node");
  // "Device" is no device (but a service); an unreadable SCD stops or skips, as each operation
  // does.
  std::string scd = fixture("node/gpp.scd.xml");
  // The newline in the search picks the "device" that ends a line, and only its 6 letters are
  // replaced, so the newline stays.
  scd.replace(scd.find("device\n"), 6, "Device");
  put(node + "gpp.scd.xml", scd);
  MessageCapture capture;
  XMLUtilsInterface xml;
  CResultsString results;
  CF::Properties files;
  // Finding no device is a success with an empty list, not an error.
  EXPECT_EQ(0u, xml.getDeviceComponentFileIdsAndNames(node + "node.dcd.xml", files, fileSystem(),
                                                      results));
  EXPECT_EQ("", render(files));
  EXPECT_EQ(0u, xml.getServiceComponentFileIdsAndNames(node + "node.dcd.xml", files, fileSystem(),
                                                       results));
  // With its changed type, gpp_file moves over to the services and takes its place in front, ahead
  // of log_file and bare_file.
  EXPECT_EQ("{gpp_file,gpp.spd.xml}{log_file,log.spd.xml}{bare_file,bare.spd.xml}", render(files));
  EXPECT_TRUE(
      hasLine(capture, CLogMsg::DBG, "Per SCA626, since bare_file does not define an SCD,"));

  // From here on the SPD still names an SCD that can no longer be read, which is a different case
  // from bare_file, whose SPD names none.
  fileManager()->remove((node + "gpp.scd.xml").c_str());
  files.length(0);
  EXPECT_EQ(
      DomainManagerStatusTable::kFileDoesNotExist,
      xml.getDeviceComponentFileIdsAndNames(node + "node.dcd.xml", files, fileSystem(), results));
  EXPECT_TRUE(hasLine(capture, CLogMsg::INF, "Failed parsing scd " + node + "gpp.scd.xml."));
  // The device getter stops at the unreadable SCD. The service getter skips that component,
  // completes the list and still returns the code, so a nonzero status does not mean that the list
  // is empty.
  EXPECT_EQ(
      DomainManagerStatusTable::kFileDoesNotExist,
      xml.getServiceComponentFileIdsAndNames(node + "node.dcd.xml", files, fileSystem(), results));
  EXPECT_EQ("{log_file,log.spd.xml}{bare_file,bare.spd.xml}", render(files));
}

TEST_F(XMLUtilsRadio, WithoutAFileSystemTheDomainsFileManagerIsRead) {
  const std::string node = putFixtures("node");
  const std::string waveform = putFixtures("waveform");
  XMLUtilsInterface xml;
  CResultsString results;
  std::string text;
  // This overload takes no file system, and the file put on the radio is found through the domain
  // under the same absolute name.
  ASSERT_EQ(0u, xml.readXML(node + "gpp.spd.xml", text, results));
  EXPECT_EQ(fixture("node/gpp.spd.xml"), text);

  // The component lookups always read through the domain.
  std::string spd, type, prf;
  EXPECT_EQ(0u, xml.getSPDFileNameForComponentId(waveform + "wf.sad.xml", "DCE:resource-1", spd,
                                                 results));
  // The name comes back as the SAD writes it, relative to the SAD; a caller must resolve it
  // against that directory before reading the file. The property file name further down is
  // returned in the same unresolved form.
  EXPECT_EQ("components/resource.spd.xml", spd);
  EXPECT_EQ(0u, xml.getSoftPkgType(node + "gpp.spd.xml", type, results));
  EXPECT_EQ("sca_compliant", type);
  EXPECT_EQ(0u, xml.getSoftPkgImplementationPropertyfileById(node + "gpp.spd.xml", "DCE:gpp-linux",
                                                             prf, results));
  EXPECT_EQ("impl.prf.xml", prf);

  // Created only now, so the debug lines checked below belong to the instantiation lookup and not
  // to the reads above.
  MessageCapture capture;
  CF::StringSequence_var ids = new CF::StringSequence;
  EXPECT_EQ(0u, xml.getDeviceComponentInstantiationIds(node + "node.dcd.xml", ids, results));
  // Both instantiations of the one device file are listed, and those of the service files are
  // filtered out.
  EXPECT_EQ("DCE:gpp-1,DCE:gpp-2", render(ids));
  EXPECT_TRUE(hasLine(capture, CLogMsg::DBG, "gpp_file defines a device"));
  EXPECT_TRUE(hasLine(capture, CLogMsg::DBG, "log_file does not define a device"));

  std::string missing = "untouched";
  EXPECT_EQ(DomainManagerStatusTable::kFileDoesNotExist,
            xml.readXML(root() + "/none.prf.xml", missing, results));
  EXPECT_EQ("untouched", missing);
}

// Takes a DTD along the whole path: find the one an SPD names, check that it exists, read it from
// the radio, then parse and compare it with the local copy.
TEST_F(XMLUtilsRadio, TheRadiosDtdsAgainstTheStations) {
  const std::string node = putFixtures("node");
  std::string local;
  CResultsString results;
  DTDUtils utils;
  std::string directory;
  ASSERT_EQ(0u, utils.getLocalDTDDir(directory, results));
  ASSERT_EQ(0u, utils.readLocalDTD(directory + "softpkg.2.2.2.dtd", local, results));
  // The radio receives an exact copy of the local DTD, which is why the comparison near the end
  // must find no difference.
  put(root() + "/dtd/softpkg.2.2.2.dtd", local);

  // The DTD the SPD names lies beside it, in ../../dtd as the fixtures name it.
  std::string spd = xmltest::fixture("node/gpp.spd.xml");
  // The 19 characters are the 17 of the file name plus its two quotes. The new name is in single
  // quotes, so the lookup has to accept either quote style.
  spd.replace(spd.find("\"softpkg.2.2.2.dtd\""), 19, "'../dtd/softpkg.2.2.2.dtd'");
  put(node + "named.spd.xml", spd);
  std::string path;
  EXPECT_EQ(0u, utils.getDTDPath(node + "named.spd.xml", path, results));
  // The reference is taken from the directory of the SPD, one level below root(), so "../dtd"
  // leads to root()/dtd.
  EXPECT_EQ(root() + "/dtd/softpkg.2.2.2.dtd", path);

  FileSystemInterface fileSystem;
  // _duplicate raises the reference count, so the reference handed on can be released apart from
  // the one held by the test.
  ASSERT_EQ(0u, fileSystem.initializeInterface(CF::FileSystem::_duplicate(fileManager()), results));
  EXPECT_EQ(0u, DTDUtils::fileExists(fileSystem, path, 10, results));
  // The status for a missing file depends on what was asked for: the DTD call, given 10, reports
  // kXmlDtdFileMissing, and the SAD call, given 4, reports kXmlSadFileMissing.
  EXPECT_EQ(kXmlDtdFileMissing,
            DTDUtils::fileExists(fileSystem, root() + "/dtd/none.dtd", 10, results));
  EXPECT_EQ(kXmlSadFileMissing,
            DTDUtils::fileExists(fileSystem, root() + "/a.sad.xml", 4, results));

  DomainManagerInterface domainManager;
  // Initialized before the capture below starts, so finding the domain leaves no verdict there.
  ASSERT_EQ(0u, domainManager.initializeInterface(results));
  std::string radio;
  {
    // Through the domain manager given, as openFile reads.
    MessageCapture reads;
    ASSERT_EQ(0u, utils.readDTDToString(domainManager, path, radio, results));
    const auto verdicts = reads.verdicts();
    // Six verdicts are OE0210 and the five of a whole read; OE0215 is absent because the manager
    // was already found. This must be an ASSERT, since front() and back() need a list that is not
    // empty.
    ASSERT_EQ(6u, verdicts.size());
    EXPECT_EQ("OE0210", verdicts.front().requirement);
    EXPECT_EQ("OE0511", verdicts.back().requirement);
  }
  std::vector<DTDDeclaration> radioDeclarations, localDeclarations;
  utils.parseDTD(radio, radioDeclarations);
  utils.parseDTD(local, localDeclarations);
  // The declarations are compared, not the raw text, and the two names passed identify the files
  // on either side.
  EXPECT_EQ(0u, utils.compareDTDElements(path, "softpkg.2.2.2.dtd", radioDeclarations,
                                         localDeclarations, results));
  MessageCapture capture;
  // A missing file is reported here as kXmlReadError, whereas readXML hands on kFileDoesNotExist,
  // so callers of the two must check for different codes.
  EXPECT_EQ(kXmlReadError,
            utils.readDTDToString(domainManager, root() + "/dtd/none.dtd", radio, results));
  EXPECT_TRUE(
      hasLine(capture, CLogMsg::ERR, "Failure opening and reading " + root() + "/dtd/none.dtd"));
}
