// Every uses and provides port the application's SAD connects for a component instantiation is
// declared as such in that component's SCD (the SAD, its SPDs and their SCDs read from the radio's
// file system). Nothing is asked of the components themselves.
#include <algorithm>
#include <vector>

#include "wrappers/ApplicationInterface.h"
#include "CBaseTest.h"
#include "CResultsString.h"
#include "Core.h"
#include "wrappers/DomainManagerInterface.h"
#include "TestRegistrar.h"
#include "Utils/CallJudgement.h"
#include "Utils/CommunicationWatch.h"
#include "Utils/RefusedStep.h"
#include "XMLUtils/XMLUtilsInterface.h"
#include "XMLUtils/XMLUtilsStatusTable.h"
#include "wf/Utils/FileHelper.h"
#include "wf/Utils/StationProfileMount.h"
#include "Utils/TraceScope.h"
#include "wf/Utils/ZelUtils.h"

namespace {

// The path goes down to componentinstantiationref and back up, so it takes the identifier only of
// a usesport that holds such a reference. Those are the ports whose refid the next path reads,
// which lets identifiers and instantiations be paired.
const char* const kUsesIdPath =
    "/softwareassembly/connections/connectinterface/usesport/componentinstantiationref/../"
    "usesidentifier/text()";
const char* const kUsesRefPath =
    "/softwareassembly/connections/connectinterface/usesport/componentinstantiationref/@refid";
// The same detour through the reference keeps provides identifiers in line with the refids of the
// path below.
const char* const kProvidesIdPath =
    "/softwareassembly/connections/connectinterface/providesport/componentinstantiationref/../"
    "providesidentifier/text()";
const char* const kProvidesRefPath =
    "/softwareassembly/connections/connectinterface/providesport/componentinstantiationref/@refid";

// An any that holds no string, or a null one, gives an empty string. The extracted pointer still
// belongs to the any, so the text is copied out before returning.
std::string stringValue(const CORBA::Any& value) {
  const char* text = nullptr;
  return (value >>= text) && text ? text : "";
}

// An empty list gives 0, which also means success. This works because codes are added only after a
// nonzero status, so a failure in a list cannot read as 0.
uint32_t firstOf(const std::vector<uint32_t>& codes) { return codes.empty() ? 0 : codes.front(); }

// Reads the SAD's connections into one record per component instantiation, adds the port names of
// each SCD, and compares the two. The failures are collected in the members and turned into
// verdicts at the end. The members are filled during a run and not reset at its start, so a run
// needs a fresh object.
class ApplicationUsesAndProvidesPort : public CBaseTest {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    ZelUtils::printTestBanner("Start", "AP0614 & 615", "1.1.0", "Aug, 2006", results);
    uint32_t status = 0;
    {
      // The inner block ends the mount and the watch before the closing banner is printed. The
      // watch starts after the mount, so it covers the reads of the test and not the mounting.
      StationProfileMount profiles;
      profiles.mountStation(results);
      const CommunicationWatch watch;
      status = readSadPath(params, results);
      if (status == 0) status = compareProfiles(results);
      // A profile the radio left unread is no mismatch: an SCD's names of one kind left unread
      // leave that kind alone unjudged.
      const bool kindUnread = usesUnanswered || providesUnanswered;
      // Nothing is judged if a shared read went unanswered, or if the unanswered call was not one
      // of the SCD name reads. If only the uses names went unanswered, reportVerdicts still runs
      // and judges AP0614 alone.
      if (sharedUnanswered || (watch.unanswered() && !kindUnread))
        status = unansweredStatus(status);
      else
        status = reportVerdicts(status, watch.calls(), results);
    }
    ZelUtils::printTestBanner("End", "AP0614 & 615", "1.1.0", "Aug, 2006", results);
    return status;
  }

 private:
  // `fileRefId` leads to the component file entry that names the SPD, and the SPD leads to the
  // SCD. An empty `scdFile` means that step was not reached, and the text "No SCD File" means the
  // SPD gave no descriptor; comparePorts skips both.
  struct ComponentPortRecord {
    std::string instantiationId;
    std::string fileRefId;
    std::vector<std::string> usesIdentifiers;
    std::vector<std::string> providesIdentifiers;
    std::string scdFile;
    std::vector<std::string> scdUsesNames;
    std::vector<std::string> scdProvidesNames;
    std::string spdFile;
  };

  // The SAD named by the parameters, or else the installed application's.
  uint32_t readSadPath(char* params, CResultsString& results) {
    // Parameters are read in order: the later reads of the directory and the file name pass
    // nullptr instead of `params`, so this one has to come first. A nonzero result means the read
    // failed.
    const uint32_t nameRead = getStringParameter(applicationName, params);
    ZelUtils::checkInputParameter(nameRead != 0, "Failed to get user input application name.",
                                  results);
    if (nameRead == 0) ZelUtils::checkParamNotEmpty(applicationName, results);
    // The domain manager also answers whether each SCD exists, whichever SAD is read.
    const uint32_t found = ZelUtils::findDomainManager(domainManager, results);
    // Both parts begin with a slash once read, so they can be joined as they are. The code of the
    // domain manager lookup matters only in the fallback, which needs it to find the application.
    if (readSadParameters(results)) {
      sadPath = sadDirectory + sadFileName;
    } else {
      results << CLogMsg::ERR << "NOT SUCCESS getting input SAD path "
              << " and filename from user,\n"
              << "but will get it from the application name.";
      // Without a SAD path there is nothing to read, so this failure ends the run before any
      // comparison.
      if (const uint32_t status = sadOfApplication(found, results)) {
        results << CLogMsg::ERR << "Failed to access SAD or DTD file from application's "
                << "profile.  SAD or DTD file may corrupted or missing\n";
        return status;
      }
    }
    results << CLogMsg::INF << " User input: SAD path and name: " << sadPath << "\n";
    return 0;
  }

  // The SAD the named application's profile names. A profile the radio refused fails its own
  // read (secondary): no SAD is compared.
  uint32_t sadOfApplication(uint32_t found, CResultsString& results) {
    // The application can only be looked up through a domain manager that was found, so the
    // earlier code is passed on.
    if (found != 0) return found;
    if (const uint32_t status =
            ZelUtils::findApplication(domainManager, applicationName, application, results))
      return status;
    // The watch starts right before the profile read, so failRefusedStep judges that read alone
    // and not the lookups before it.
    const CommunicationWatch profileRead;
    const uint32_t status = ZelUtils::getSADFileFromApplication(application, sadPath, results);
    CallJudgement::failRefusedStep(results, "OE0121", status, profileRead);
    return status;
  }

  // True when both the directory and the file name were given.
  bool readSadParameters(CResultsString& results) {
    // A false result is no failure of the test; it sends readSadPath to the application's profile
    // instead. The directory is read before the file name because the parameters come in that
    // order.
    if (getStringParameter(sadDirectory, nullptr) != 0) {
      results << CLogMsg::ERR << "Can't get the SAD input directory\n";
      return false;
    }
    if (sadDirectory == ZelUtils::kEmptyParam) {
      results << CLogMsg::ERR << "Cannot leave directory to where all xml and sad files are "
              << "blank. \n";
      LogErrorMessage(kXmlNoDirectoryGiven, results);
      return false;
    }
    // A missing leading slash is added, so "waveforms/XML" becomes "/waveforms/XML". The file name
    // gets the same treatment, which supplies the separator between the two.
    if (sadDirectory.compare(0, 1, "/") != 0) sadDirectory = "/" + sadDirectory;
    if (getStringParameter(sadFileName, nullptr) != 0) return false;
    if (sadFileName == ZelUtils::kEmptyParam) {
      results << CLogMsg::ERR << "Cannot leave sad file name blank. \n";
      LogErrorMessage(kXmlNoSadFileGiven, results);
      return false;
    }
    if (sadFileName.compare(0, 1, "/") != 0) sadFileName = "/" + sadFileName;
    return true;
  }

  // The four SAD reads depend on one another's success, and the first failure is returned. From
  // there on failures are gathered per kind, so the return is 0 even when ports mismatch, and
  // reportVerdicts draws the conclusion.
  uint32_t compareProfiles(CResultsString& results) {
    uint32_t status = fileHelper.getComponentFiles(sadPath, componentFiles, results);
    if (status == 0)
      status = fileHelper.getComponentInstantiationIds(sadPath, componentInstantiations, results);
    if (status == 0)
      status = readSadPorts(sadProvidesPorts, kProvidesIdPath, kProvidesRefPath,
                            "providesidentifier", results);
    if (status == 0)
      status = readSadPorts(sadUsesPorts, kUsesIdPath, kUsesRefPath, "usesidentifier", results);
    if (status != 0) return status;
    // The order matters: the records must exist before files and identifiers are attached, and the
    // SCD names must be in place before they are compared.
    buildComponentRecords();
    matchComponentFiles(results);
    // A record whose SCD could not be read is kept among the failures and the run goes on.
    getSCDFileName(results);
    comparePorts(results);
    return 0;
  }

  // Fills `ports` with one entry per connected port: the id is the port identifier and the value
  // is the instantiation it refers to, as collectIdentifiers reads them.
  uint32_t readSadPorts(CF::Properties& ports, const char* idPath, const char* refPath,
                        const char* kind, CResultsString& results) {
    const TraceScope trace("ApplicationUsesAndProvidesPort::readSadPorts", __FILE__, __LINE__,
                           results);
    const uint32_t status =
        xmlUtils.getUsesPortUsesIdentifierNameAndRefID(sadPath, ports, idPath, refPath, results);
    if (status != 0) {
      results << CLogMsg::ERR << "Error retrieving all " << kind << " and "
              << "refid from the following SAD file: " << sadPath << "\n";
      return status;
    }
    results << CLogMsg::INF << "Successfully retrieved all " << kind
            << " and refid from the following SAD file: " << sadPath << "\n"
            << "size of SAD " << kind << " list: " << ports.length() << "\n";
    return 0;
  }

  // In this list the value holds the instantiation id and the id holds the file reference, so the
  // two are easily swapped. Two instantiations of one component file get a record each.
  void buildComponentRecords() {
    for (CORBA::ULong i = 0; i < componentInstantiations.length(); ++i) {
      ComponentPortRecord record;
      record.instantiationId = stringValue(componentInstantiations[i].value);
      record.fileRefId = componentInstantiations[i].id.in();
      components.push_back(record);
    }
  }

  // Duplicates are kept: a port named in two connections appears twice and is simply looked up
  // twice. With entries P1 for C1, P2 for C2 and P1 for C1, the list for C1 is P1, P1.
  static void collectIdentifiers(const CF::Properties& ports, const std::string& instantiationId,
                                 std::vector<std::string>& identifiers) {
    for (CORBA::ULong i = 0; i < ports.length(); ++i)
      if (stringValue(ports[i].value) == instantiationId) identifiers.push_back(ports[i].id.in());
  }

  void matchComponentFiles(CResultsString& results) {
    const TraceScope trace("ApplicationUsesAndProvidesPort::matchComponentFiles", __FILE__,
                           __LINE__, results);
    for (ComponentPortRecord& record : components) {
      CORBA::ULong i = 0;
      while (i < componentFiles.length() && record.fileRefId != componentFiles[i].id.in()) ++i;
      // Reaching the length means no component file has this id. The record stays in the list with
      // its SPD name and identifier lists empty. If ids repeat, the first entry is taken.
      if (i == componentFiles.length()) {
        results << CLogMsg::ERR << "This componentfileref: " << record.fileRefId
                << " does NOT have a matching componentfile id, "
                << "therefore, it will NOT have an accessible SPD file \n";
        continue;
      }
      record.spdFile = stringValue(componentFiles[i].value);
      collectIdentifiers(sadUsesPorts, record.instantiationId, record.usesIdentifiers);
      collectIdentifiers(sadProvidesPorts, record.instantiationId, record.providesIdentifiers);
    }
  }

  // Finds each record's SCD through its SPD and then reads the port names. One record's failure is
  // noted and the loop moves on, so the remaining components are still examined.
  void getSCDFileName(CResultsString& results) {
    const TraceScope trace("ApplicationUsesAndProvidesPort::getSCDFileName", __FILE__, __LINE__,
                           results);
    int k = 0;
    for (ComponentPortRecord& record : components) {
      ++k;
      // A fresh watch per record covers the reads both kinds depend on: the SPD and the opening of
      // the SCD.
      const CommunicationWatch sharedRead;
      // The flag is only ever raised, so an answered read of a later record cannot clear an
      // earlier unanswered one.
      auto noteShared = [&] { sharedUnanswered = sharedUnanswered || sharedRead.unanswered(); };
      std::string spdPath;
      // The SPD name is resolved against the SAD's path. The SCD reference further down is
      // resolved against the SPD's, since that is the file that names it.
      fileHelper.getFinalPathAndName(sadPath, record.spdFile, spdPath, results);
      results << CLogMsg::DBG << "Will process the following SPD (#" << k << "): '" << spdPath
              << "'\n";
      std::string scdReference;
      if (const uint32_t status =
              xmlUtils.getSoftPkgDescriptorLocalfile(spdPath, scdReference, results)) {
        results << CLogMsg::ERR << "Failed to get SCD file name from the  SPD file: " << spdPath
                << "\n"
                << CLogMsg::WRN << "By the time we've gotten here, we expect that we "
                << "have a component with properties described in the\n"
                << "SAD file and a corresponding SCD file. If we don't "
                << "have an SCD file, there's a problem.\n";
        // comparePorts tests for this exact text, so the two places must change together.
        record.scdFile = "No SCD File";
        // Without a descriptor neither kind can be confirmed, so the code counts against both
        // requirements.
        usesFailures.push_back(status);
        providesFailures.push_back(status);
        noteShared();
        continue;
      }
      results << CLogMsg::INF << "Found the following SCD file reference: " << scdReference << "\n"
              << "Will get the absolute path to the above SCD file.\n";
      fileHelper.getFinalPathAndName(spdPath, scdReference, record.scdFile, results);
      results << CLogMsg::DBG << "SCD file absolute path retrieved.\n "
              << "will process the following SCD: " << record.scdFile << "\n";
      std::string contents;
      // Opening the file serves to show that it exists; `contents` is not used afterwards, and the
      // names are read separately below.
      if (const uint32_t status =
              domainManager.openFile(record.scdFile, contents, CF::FileSystem::_nil(), results)) {
        results << CLogMsg::INF << " This SCD file does not exist: " << record.scdFile << "\n";
        // One code in this list is enough for reportVerdicts to give no verdict, whatever the
        // comparisons have gathered.
        untestedCodes.push_back(status);
        noteShared();
        continue;
      }
      // The shared result has to be taken before the name reads. Taken later, an unanswered uses
      // read would count as shared and block the provides verdict too.
      noteShared();
      readSCDPortNames(record, results);
    }
  }

  // Each kind's names come from a read of their own: a verdict on one kind does not rest on the
  // other's reads.
  void readSCDPortNames(ComponentPortRecord& record, CResultsString& results) {
    // This watch sees only the uses read. Its calls are kept in `usesReads` so that the provides
    // verdict can leave them out of its basis.
    const CommunicationWatch usesRead;
    // The second argument selects the kind: 0 reads the uses names, 1 the provides names.
    const uint32_t uses =
        fileHelper.getSCDPortNames(record.scdFile, 0, record.scdUsesNames, results);
    usesReads.add(usesRead.calls());
    usesUnanswered = usesUnanswered || usesRead.unanswered();
    if (const uint32_t status = uses) {
      results << CLogMsg::ERR << "Error retrieving all usesnames "
              << "from the following SCD file: " << record.scdFile << "\n"
              << "Test will continue but will be incomplete\n";
      // The failure is recorded without returning, so the provides names are still read and judged
      // by themselves.
      usesFailures.push_back(status);
    }
    // The uses watch still exists at this point, but its calls and its unanswered state were
    // already taken, so this read does not reach them.
    const CommunicationWatch providesRead;
    const uint32_t provides =
        fileHelper.getSCDPortNames(record.scdFile, 1, record.scdProvidesNames, results);
    providesReads.add(providesRead.calls());
    providesUnanswered = providesUnanswered || providesRead.unanswered();
    if (const uint32_t status = provides) {
      results << CLogMsg::ERR << "Error retrieving all providesnames "
              << "from the following SCD file: " << record.scdFile << "\n"
              << "Test will continue but will be incomplete\n";
      providesFailures.push_back(status);
    }
  }

  void comparePorts(CResultsString& results) {
    const TraceScope trace("ApplicationUsesAndProvidesPort::comparePorts", __FILE__, __LINE__,
                           results);
    for (const ComponentPortRecord& record : components) {
      // A record whose SCD was never read has nothing to compare.
      if (record.scdFile.empty() || record.scdFile == "No SCD File") continue;
      // Each kind adds to its own list, so a uses mismatch leaves the provides verdict untouched.
      if (const uint32_t status = comparePortKind(record, true, results))
        usesFailures.push_back(status);
      if (const uint32_t status = comparePortKind(record, false, results))
        providesFailures.push_back(status);
    }
  }

  // The comparison goes one way: each identifier in the SAD must be among the SCD's names, while
  // extra SCD names are ignored. With identifiers A and B and names B and C, A is missing and the
  // result is the mismatch code; C plays no part.
  uint32_t comparePortKind(const ComponentPortRecord& record, bool uses, CResultsString& results) {
    const TraceScope trace(uses ? "ApplicationUsesAndProvidesPort::compareUsesPorts"
                                : "ApplicationUsesAndProvidesPort::compareProvidesPorts",
                           __FILE__, __LINE__, results);
    const char* const kind = uses ? "uses" : "provides";
    const uint32_t mismatch = uses ? kXmlUsesNamesMismatch : kXmlProvidesNamesMismatch;
    const std::vector<std::string>& identifiers =
        uses ? record.usesIdentifiers : record.providesIdentifiers;
    const std::vector<std::string>& names = uses ? record.scdUsesNames : record.scdProvidesNames;
    if (uses)
      results << CLogMsg::DBG
              << "Compare all usesidentifiers in the following SAD file: " << sadPath
              << "\nto all usesport names in the following SCD file: " << record.scdFile
              << "\nfor the following Component Instantiation ID: " << record.instantiationId
              << "\n";
    // This return comes before `noComparisonMade` is cleared, so a record with no names to compare
    // against does not count as a comparison. The mismatch code still reaches the caller's failure
    // list.
    if (!identifiers.empty() && names.empty()) {
      results << CLogMsg::ERR << "The following component: " << record.instantiationId << " has "
              << kind << "identifiers in "
              << "the SAD file: " << sadPath << " but no " << kind
              << "names in its corresponding SCD file: " << record.scdFile << "\n";
      return mismatch;
    }
    results << CLogMsg::DBG << "Total number of " << kind << "identifier with "
            << "componentinstantiationid attribute found in the "
            << "following SAD file :\n"
            << sadPath << ": " << static_cast<unsigned int>(identifiers.size()) << "\n"
            << "Total number of " << kind << " names with "
            << "componentinstantiationid attribute found in the "
            << "following SCD file :\n"
            << record.scdFile << ": " << static_cast<unsigned int>(names.size()) << "\n";
    // Cleared even when the SAD has no identifiers of this kind. Such a record passes, as there is
    // nothing the SCD would have to declare.
    noComparisonMade = false;
    bool missing = false;
    for (const std::string& identifier : identifiers) {
      // The match is exact, including case. The loop carries on after a miss so that the log names
      // each missing port, not just the first.
      if (std::find(names.begin(), names.end(), identifier) != names.end()) continue;
      missing = true;
      results << CLogMsg::ERR << "The following port: " << identifier
              << "\nfrom the following SAD file: " << sadPath
              << "\nis not found in the following SCD file: " << record.scdFile << "\n";
    }
    if (uses)
      results << CLogMsg::INF << "Uses port info for the following "
              << "componentinstantiation ID: " << record.instantiationId << "\n";
    const std::string kindText(kind);
    // Both lists are printed whether or not a port is missing, so a passing run also shows what
    // was compared.
    fileHelper.printNameList("All port " + kindText + "identifiers found in: ", sadPath,
                             identifiers, results);
    fileHelper.printNameList("All port " + kindText + "names found in: ", record.scdFile, names,
                             results);
    return missing ? mismatch : 0;
  }

  // Picks the code for a run cut short by an unanswered call: the status already set, then the
  // first untested, uses or provides code, and kXmlReadError if none was recorded. No verdict is
  // reported on this path.
  uint32_t unansweredStatus(uint32_t status) const {
    for (const auto* codes : {&untestedCodes, &usesFailures, &providesFailures})
      if (status == 0) status = firstOf(*codes);
    return status != 0 ? status : kXmlReadError;
  }

  // No verdict without a comparison made, or with an SCD that could not be opened; each
  // requirement FAILED on its first failure, which is also the status.
  // The comparisons rest on the reads of the profiles they compared: the SAD's and SPDs', and
  // the SCDs' names of their own kind.
  uint32_t reportVerdicts(uint32_t status, const VerdictBasis& reads, CResultsString& results) {
    // A nonzero status comes from the SAD steps, before any comparison, so it is returned without
    // a verdict.
    if (status != 0) return status;
    if (!untestedCodes.empty()) return untestedCodes.front();
    if (noComparisonMade) {
      results << CLogMsg::ERR << "No port of the SAD could be compared with an SCD.\n";
      // With no comparison made, a recorded failure explains why better than the general code
      // does. The uses failure is preferred, and kXmlZeroEntries remains for a run that recorded
      // none.
      for (const uint32_t failure : {firstOf(usesFailures), firstOf(providesFailures)})
        if (failure != 0) return failure;
      return kXmlZeroEntries;
    }
    // A kind whose names went unanswered gets no report at all, while the other is still judged.
    // Its basis leaves out the opposite kind's reads, so trouble there does not weigh on it.
    if (!usesUnanswered)
      CallJudgement::report(
          results, "AP0615",
          CallJudgement::verdictOf(usesFailures.empty()).restsOn(reads.without(providesReads)));
    if (!providesUnanswered)
      CallJudgement::report(
          results, "AP0614",
          CallJudgement::verdictOf(providesFailures.empty()).restsOn(reads.without(usesReads)));
    // Uses failures take precedence over provides failures, and 0 is returned when both lists are
    // empty. All SCD reads run before the comparisons, so a read's code stands ahead of the
    // mismatches in its list.
    return usesFailures.empty() ? firstOf(providesFailures) : usesFailures.front();
  }

  std::string applicationName;
  std::string sadPath;
  std::string sadDirectory;
  std::string sadFileName;
  CF::Properties componentFiles;
  CF::Properties componentInstantiations;
  CF::Properties sadProvidesPorts;
  CF::Properties sadUsesPorts;
  std::vector<ComponentPortRecord> components;
  XMLUtilsInterface xmlUtils;
  DomainManagerInterface domainManager;
  ApplicationInterface application;
  // Starts true and is cleared only by comparePortKind, so a run that never gets that far ends
  // without a verdict.
  bool noComparisonMade = true;
  // The order of entries matters here and in the next two lists, because the first one becomes the
  // status.
  std::vector<uint32_t> usesFailures;
  std::vector<uint32_t> providesFailures;
  std::vector<uint32_t> untestedCodes;
  // The calls made for one kind's names, summed over all records and subtracted from the other
  // kind's basis.
  VerdictBasis usesReads;
  VerdictBasis providesReads;
  bool usesUnanswered = false;
  bool providesUnanswered = false;
  // Raised by an unanswered SPD read or SCD opening. Both kinds rest on those, so it withholds
  // both verdicts.
  bool sharedUnanswered = false;
  FileHelper fileHelper;
};

// Constructing this object at program start registers the test under its name with the two
// requirements it reports, so no other code here has to refer to it.
const TestRegistrar<ApplicationUsesAndProvidesPort> reg("Application Uses and Provides Port Tests",
                                                        {"AP0614", "AP0615"});

}  // namespace
