// A libFuzzer driver over what the station does with profile text a radio hands it: read it,
// identify and validate it, ask the fixed questions the tests ask of each profile type, run the
// property pipeline's steps on it, and cut it as a DTD. Built only with -DKIVO_FUZZ=ON (clang);
// the README says how to run it.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <omniORB4/CORBA.h>

#include "XMLUtils/DTDUtils.h"
#include "XMLUtils/XMLUtilsInterface.h"

namespace {
// Every getter that works on text alone, over the same input.
void askEverything(XMLUtilsInterface& xml, const std::string& text, CResultsString& results) {
  // The output variables are shared by the calls below and are not emptied between them, so a
  // getter can also meet a container that an earlier call has filled.
  std::string value;
  CF::StringSequence_var names = new CF::StringSequence;
  CF::Properties properties;
  std::vector<std::string> list;
  // Return values and messages go unread here: libFuzzer looks for crashes, sanitizer reports and
  // hangs, not for right answers.
  xml.validateAgainstDTD(text, results);
  xml.getComponentInstantiationIds(text, names, results);
  xml.getComponentInstantiationIdsUsageNamesandComponentFileRefs(text, properties, nullptr,
                                                                 results);
  xml.getDeviceConfigurationComponentFiles(text, properties, results);
  xml.getSoftwareAssemblyComponentFiles(text, properties, results);
  xml.getFileSystemNames(text, names, results);
  xml.getLogTypeDomainFinders("DOMAIN_MGR", text, names, results);
  xml.getChildDevicePkgRefLocalfiles(text, list, nullptr, results);
  std::vector<ImplementationElement> implementations;
  xml.getImplementationElements(text, implementations, results);
  xml.getSoftPkgId(text, value, results);
  xml.getSoftwareComponentComponentType(text, value, results);
  xml.getPortUsesNames(text, names, results);
  std::vector<SimpleElement> simples;
  xml.getQueriableSimpleElements(text, simples, results);
  // What the text declares is also used, not just read: each simple element is appended once as it
  // is and once through the out-of-range variant, to the same sequence.
  for (const SimpleElement& simple : simples) {
    simple.appendToPropertySeq(properties, results);
    simple.appendOutOfRangeToPropertySeq(properties, results);
  }
  std::vector<StructElement> structs;
  xml.getStructElements(text, structs, results);
  std::vector<StructSequenceElement> structSequences;
  xml.getStructSequenceElements(text, structSequences, results);
  std::vector<TestElement> tests;
  xml.getTestElements(text, tests, results);
  xml.getAllocateProperties(text, properties, results);
  std::vector<SadConnectionRecord> connections;
  xml.getConnectInterfacePortPairs(text, connections, results);
  xml.getComponentInstantiationFileRefs(text, properties, results);
  xml.getUsesAndProvidesPortsNameAndRefID(text, properties, results);
  // The id holds both kinds of quote. An XPath 1.0 literal has no escape and cannot hold both, so
  // a lookup that pasted the id into a query would meet its hardest case here.
  xml.getSPDFileNameForComponentId(text, "DCE:a'b\"c", value, results);
  // As XPath this selects every attribute in the document, so nearly any profile gives the query
  // something to return.
  xml.queryFileValues(text, properties, "//@*", results);
  xml.getFileNameFromProfile(text, value, results);
  xml.validateProfileAttribute(text, SAD_FILE, results);
}

// The pipeline's steps for every instantiation the text names.
void runPipelineSteps(XMLUtilsInterface& xml, const std::string& text, CResultsString& results) {
  // One record goes through all the steps below, each given what the earlier ones left in it, so
  // their order matters. The same text plays both the property file and the assembly file.
  SadResourceData record;
  xml.getPRFFileDataTypes(2, text, record.simples, record.simpleSeqs, record.structs,
                          record.structSeqs, nullptr, results);
  CF::StringSequence_var ids = new CF::StringSequence;
  xml.getSadComponentInstantiationIds(text, ids, results);
  // At most four instantiations are followed, which bounds the time one input can take: a text
  // naming 1000 ids still gives four rounds, and one naming none gives no round.
  for (CORBA::ULong i = 0; i < ids->length() && i < 4; ++i) {
    xml.getSADCompPropsDataTypes(ids[i].in(), 4, text, record.simpleRefs, record.simpleSeqRefs,
                                 record.structRefs, record.structSeqRefs, results);
    xml.getSADRsrcFctryDataValues(ids[i].in(), 4, text, record.simpleRefs, record.simpleSeqRefs,
                                  record.structRefs, record.structSeqRefs, results);
  }
  xml.getPRFFileDataValues(2, text, record.simples, record.simpleSeqs, record.structs,
                           record.structSeqs, nullptr, results);
  xml.removeBrokenSimpleRefs(record.simples, 2, record.simpleRefs, results);
  xml.copySimpleDatatypes(record.simples, record.simpleRefs, results);
  xml.removeBrokenStrSeqSimRefs(record.structs, 2, record.structSeqs, results);
  // The same struct definitions serve twice, first for the struct sequences and then for the
  // struct references.
  xml.copyStructDatatypes(record.structs, record.structSeqs, results);
  xml.copyStructDatatypes(record.structs, record.structRefs, results);
  xml.removeElementsWithoutValues(2, record.simples, record.simpleSeqs, record.structs,
                                  record.structSeqs, record.simpleRefs, record.simpleSeqRefs,
                                  record.structRefs, record.structSeqRefs, results);
  xml.addPropertiesToSequences(2, record.simples, record.simpleSeqs, record.structs,
                               record.structSeqs, record.simpleRefs, record.simpleSeqRefs,
                               record.structRefs, record.structSeqRefs, record.configurableProps,
                               record.queriableProps, record.allocateProps, record.execparamProps,
                               record.factoryparamProps, results);
}

// Takes any bytes as DTD text. The declarations parseDTD cuts from them feed the identification,
// and the name found there goes on into the comparison.
void cutAsDtd(const std::string& text, CResultsString& results) {
  DTDUtils utils;
  std::vector<DTDDeclaration> declarations;
  utils.parseDTD(text, declarations);
  std::string name;
  utils.identifyDTD(declarations, name, results);
  // The list is compared with itself, so no second DTD is needed and both sides hold the same
  // declarations.
  utils.compareDTDElements("fuzz.dtd", name, declarations, declarations, results);
  std::string path;
  utils.getDTDPath(text, path, results);
}
}  // namespace

// libFuzzer calls this once, before the first input, so the set-up is not paid for on each run.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // The project's DTDs, as a station holds them; anys need an ORB.
  setenv("KIVO_FS_DIRECTORY", KIVO_FUZZ_STATION_DIRECTORY, 1);
  // The ORB gets a command line of its own, because ORB_init reads and may remove options. The
  // name is a writable array since the vector takes char*, and the null ends the vector as it does
  // in main.
  int orbArgc = 1;
  char name[] = "xmlutils_fuzzer";
  char* orbArgv[] = {name, nullptr};
  // The returned reference is dropped and the ORB is not destroyed, so it lasts as long as the
  // process.
  CORBA::ORB_init(orbArgc, orbArgv);
  (void)argc;
  (void)argv;
  return 0;
}

// libFuzzer calls this for each input in the same process. The interface and the results are made
// anew every time, so what they hold does not carry over to the next input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The length is passed because the bytes have no ending null and may contain zeros; size 0 gives
  // an empty string.
  const std::string input(reinterpret_cast<const char*>(data), size);
  XMLUtilsInterface xml;
  CResultsString results;
  std::string text;
  // The getters and the pipeline see the text only when readXML answers 0.
  if (xml.readXML(input, text, results) == 0) {
    xml.identifyRoot(text, results);
    askEverything(xml, text, results);
    runPipelineSteps(xml, text, results);
  }
  // The raw input is cut, not the text, and also when readXML refused it, so inputs that are not
  // XML still exercise the DTD code.
  cutAsDtd(input, results);
  // libFuzzer expects 0 here; -1 would keep the input out of its corpus.
  return 0;
}
