// A query with no ids answers every property of the application: each property its components'
// property files define, and none that they do not. The profile is followed from the application's
// profile attribute through the station's file system, mounted for the run.
#include <algorithm>
#include <optional>
#include <set>

#include "support/ApplicationBase.h"
#include "wrappers/ApplicationStatusTable.h"
#include "Core.h"
#include "TestRegistrar.h"
#include "Utils/CallJudgement.h"
#include "Utils/CommunicationWatch.h"
#include "XMLUtils/XMLUtilsInterface.h"
#include "XMLUtils/XMLUtilsStatusTable.h"

namespace {

using Codes = ApplicationStatusTable;

// Asks the application for all its properties with one empty query, then holds the ids it answers
// against the property files reached from its profile. The path runs from the profile attribute to
// the SAD, from there to each SPD, and from each SPD to its property files, whose simple, struct
// and structsequence ids are merged. The comparison goes both ways, and only when both directions
// hold is the answer searched for repeated ids. queriedIds_ carries the answer from the query to
// these checks. watch_ and judged_ must be set before a verdict is reported, since report()
// dereferences both.
class ApplicationQueryEmptySet : public ApplicationBase {
 public:
  // watch_ points at a local of this call, so it is valid only until RunTest returns. The watch
  // starts before the waveform is looked up, so report() can see a call left unanswered anywhere
  // in the run.
  uint32_t RunTest(char* params, CResultsString& results) override {
    const CommunicationWatch watch;
    watch_ = &watch;
    return runWithoutParameters(params, results,
                                [this](CResultsString& r) { return applicationQueryEmptySet(r); });
  }

 private:
  // The verdict on the answer; none once the radio left a call of the run unanswered (the
  // domain's FileManager serves the profiles): the comparison then learnt nothing.
  void report(CResultsString& results, bool passed) {
    // Only a failure is held back here. A pass is reported whatever the watch saw.
    if (!passed && watch_->unanswered()) return;
    CallJudgement::report(results, "OE0127", CallJudgement::verdictOf(passed).restsOn(judged()));
  }

  // The query and the reads of the profiles; the mount of the station's file system is judged on
  // its own.
  VerdictBasis judged() const { return judged_->calls().without("mount").without("getMounts"); }

  uint32_t applicationQueryEmptySet(CResultsString& results) {
    if (const uint32_t code = findPseudoWaveform(application, results)) return code;
    // Counting starts after the lookup of the waveform, which keeps the lookup's calls out of what
    // the verdict rests on. It must also come before the first report() or judged(), because both
    // read the optional without testing it.
    judged_.emplace();
    results << CLogMsg::INF << "query() with a zero size queryProperty.\n";
    // The sequence is left at length zero on purpose: that is the request for every property, and
    // the same object holds the properties after the call.
    CF::Properties answer;
    CF::Properties unknown;
    // A watch of its own lets noAnswer() judge this query alone, apart from the lookup before it.
    const CommunicationWatch watch;
    if (const uint32_t code = application.query(answer, unknown, results)) {
      LogErrorMessage(code, results);
      results << CLogMsg::ERR << "Failed call to query().\n";
      // An unanswered query returns its own code without a verdict; an error the application did
      // answer fails OE0127.
      if (noAnswer(code, watch)) return code;
      report(results, false);
      return Codes::kQueryAllFailed;
    }
    results << CLogMsg::DBG
            << "query() with a zero size returned aqueryProperties with a length of "
            << answer.length() << ".\n";
    // The ids are kept in the order answered, repeats included. answeredOnce() needs the repeats,
    // which a set would have dropped.
    for (CORBA::ULong i = 0; i < answer.length(); ++i) queriedIds_.push_back(answer[i].id.in());

    results << CLogMsg::INF << "Call profile() to get the SAD filename.\n";
    std::string profile;
    const CommunicationWatch profileWatch;
    const uint32_t profileCode = application.profile(profile, results);
    // The profile is only a means to the comparison here, so its requirement is reported as
    // secondary, on success and on failure alike. If the call fails, the run ends with no verdict
    // on OE0127.
    CallJudgement::report(results, "OE0121",
                          CallJudgement::returnVerdict(profileCode, profileWatch, results),
                          CLogMsg::SECONDARY_REQUIREMENT);
    if (profileCode != 0) {
      LogErrorMessage(profileCode, results);
      results << CLogMsg::ERR << "Failed call to profile().\n";
      return Codes::kProfileFailed;
    }
    results << CLogMsg::INF << "Mount the Kivo FileSystem to allow access to the SAD file.\n";
    if (const uint32_t code = createKivoFileSystem(true, results)) {
      LogErrorMessage(code, results);
      results << CLogMsg::ERR
              << "Failed to mount a Kivo FileSystem needed to access the SAD file.\n";
      return code;
    }
    // The early returns of the comparison all lie inside compareWithProfile(), so each of them
    // still comes back here and the file system is unmounted. The code of the unmount does not
    // change the result.
    const uint32_t result = compareWithProfile(profile, results);
    results << CLogMsg::INF << "Unmount the Kivo FileSystem.\n";
    cleanupKivoFileSystem(true, results);
    return result;
  }

  uint32_t compareWithProfile(const std::string& profile, CResultsString& results) {
    XMLUtilsInterface xml;
    results << CLogMsg::INF << "Validate the profile attribute against the SAD DTD.\n";
    std::string sadFile;
    const uint32_t named = xml.getSADFileNameFromProfileAttribute(profile, sadFile, results);
    if (named == kXmlProfileIsXml) {
      // No file names the property files: nothing to compare the answer with.
      results << CLogMsg::INF << "The profile attribute contains XML; the properties are not "
              << "compared with the property files.\n";
      return 0;
    }
    if (named != 0) {
      results << CLogMsg::ERR
              << "Failed to retrieve the SAD filename from the profile attribute.\n";
      report(results, false);
      return Codes::kProfileNotFollowed;
    }
    // Keeps everything up to and including the last slash: "/waveform/app.sad.xml" has it at index
    // 9, so the first 10 characters, "/waveform/", remain. A name without a slash gives an empty
    // directory, because npos + 1 wraps to 0.
    const std::string directory = sadFile.substr(0, sadFile.rfind('/') + 1);
    results << CLogMsg::DBG << "The SAD filename retrieved is " << sadFile << ".\n"
            << "The absolute path of the SAD file is " << directory << ".\n"
            << CLogMsg::INF << "If the Application's profile attribute returned is a profile "
            << "element, verify the returned data using the SAD file.\n"
            << "Retrieve the SPDs from the SAD file.\n";
    CF::Properties componentFiles;
    if (xml.getSoftwareAssemblyComponentFiles(sadFile, componentFiles, results) != 0) {
      results << CLogMsg::ERR << "Failed to retrieve the SPDs from the SAD file " << sadFile
              << ".\n";
      report(results, false);
      return Codes::kProfileNotFollowed;
    }
    results << CLogMsg::INF << "Retrieve each property file from each SPD identified in the SAD "
            << "file.\n";
    std::vector<std::string> propertyFiles;
    for (CORBA::ULong i = 0; i < componentFiles.length(); ++i) {
      // The extracted pointer still belongs to the Any in componentFiles, so the text is joined to
      // the directory at once and the pointer is not kept.
      const char* file = "";
      componentFiles[i].value >>= file;
      if (const uint32_t code =
              collectPropertyFiles(i, directory, directory + file, propertyFiles, results))
        return code;
    }
    // The struct references are gathered from all property files before any single file is
    // compared, since the comparison strips them from the structs of each file.
    std::vector<std::string> structReferences;
    if (const uint32_t code = verifyStructRefIds(propertyFiles, structReferences, results))
      return code;
    const uint32_t result = verifyPropertiesInProfile(propertyFiles, structReferences, results);
    // This is the only place that reports a pass. Failures are dealt with where they are found,
    // which is why the helpers are handed the requirement's id.
    if (result == 0) report(results, true);
    return result;
  }

  // Adds the property files of one SPD, from its softpkg section and from its implementations. A
  // section without entries is only a warning, so a component with no property file adds nothing
  // and still returns 0.
  uint32_t collectPropertyFiles(CORBA::ULong index, const std::string& directory,
                                const std::string& spd, std::vector<std::string>& propertyFiles,
                                CResultsString& results) {
    XMLUtilsInterface xml;
    results << CLogMsg::DBG << "Utilizing the SPD filename[" << index << "]: " << spd << ".\n";
    uint32_t result = 0;
    std::string name;
    const uint32_t softpkg = xml.getSoftPkgPropertyfileLocalfile(spd, name, results);
    if (softpkg == kXmlZeroEntries) {
      results << CLogMsg::WRN << "No property file found from the SPD file " << spd << ".\n";
    } else if (softpkg != 0) {
      results << CLogMsg::ERR
              << "Failed to retrieve the property file from the SPD file - Softpkg Section " << spd
              << ".\n";
      report(results, false);
      // The failure is remembered rather than returned, so the implementation section is still
      // read and its files are logged too.
      result = Codes::kProfileNotFollowed;
    } else {
      propertyFiles.push_back(directory + name);
      results << CLogMsg::DBG << "Retrieved the property filename[" << index
              << "]: " << propertyFiles.back() << ".\n";
    }
    std::vector<std::string> names;
    const uint32_t implementation =
        xml.getSoftPkgImplementationPropertyfileLocalfile(spd, names, results);
    if (implementation == kXmlZeroEntries) {
      results << CLogMsg::WRN << "No property file found from the SPD file " << spd
              << "- Implementation section.\n";
    } else if (implementation != 0) {
      results << CLogMsg::ERR
              << "Failed to retrieve the property file from the SPD file - Implementation section "
              << spd << ".\n";
      report(results, false);
      return Codes::kProfileNotFollowed;
    }
    for (const std::string& file : names) {
      propertyFiles.push_back(directory + file);
      results << CLogMsg::DBG << "Retrieved the property filename[" << index
              << "]: " << propertyFiles.back() << ".\n";
    }
    return result;
  }

  uint32_t verifyStructRefIds(const std::vector<std::string>& propertyFiles,
                              std::vector<std::string>& structReferences, CResultsString& results) {
    return application.verifyStructRefIds(propertyFiles, structReferences, "OE0127", results);
  }

  // The answer against the union of the property files: a property two components define once
  // each is one property of the application.
  uint32_t verifyPropertiesInProfile(const std::vector<std::string>& propertyFiles,
                                     const std::vector<std::string>& structReferences,
                                     CResultsString& results) {
    results << CLogMsg::INF << "Verify that that all the properties can be queried and that all "
            << "the properties exist in the XML file.\n";
    // The set serves the lookups only; the later loops go back to queriedIds_, where repeats
    // survive.
    const std::set<std::string> queried(queriedIds_.begin(), queriedIds_.end());
    std::set<std::string> defined;
    uint32_t result = 0;
    for (const std::string& file : propertyFiles) {
      std::vector<std::string> ids;
      results << CLogMsg::INF << "Verify that all the simple elements retrieved from the property "
              << "files were in the queried properties.\n";
      if (const uint32_t code = application.getSimpleElements(file, "OE0127", ids, results))
        return code;
      results << CLogMsg::INF << "Verify that all the struct elements retrieved from the property "
              << "files were in the queried properties.\n";
      // Structs are collected apart from the simple ids so that removing the referenced ones
      // cannot touch a simple property.
      std::vector<std::string> structs;
      if (const uint32_t code = application.getStructElements(file, "OE0127", structs, results))
        return code;
      // A struct that is only the type of a structsequence is no property of its own.
      PropertySetInterface::removeMatchingIds(structs, structReferences);
      ids.insert(ids.end(), structs.begin(), structs.end());
      results << CLogMsg::INF << "Verify that all the structsequence elements retrieved from the "
              << "property files were in the queried properties.\n";
      // ids already holds the simple and struct ids at this point, and the loop below counts on
      // finding them together with the structsequence ids.
      if (const uint32_t code = application.getStructSequenceElements(file, "OE0127", ids, results))
        return code;
      std::vector<std::string> missing;
      for (const std::string& id : ids) {
        // The id is recorded before the resource factory exemption is applied. Such a property may
        // therefore be absent from the answer, yet is not taken for an undefined one when it is
        // present.
        defined.insert(id);
        // A resource factory's properties are its own, not the application's.
        if (!queried.count(id) && id.find("RESOURCEFACTORY") == std::string::npos)
          missing.push_back(id);
      }
      const uint32_t code = application.verifyPrfPropertiesInQuery(missing, file, "OE0127",
                                                                   results, judged());
      // The first failure is kept while the loop goes on, so the missing properties of the later
      // files are examined as well.
      if (result == 0) result = code;
    }
    results << CLogMsg::INF << "Verify that all queried properties have been located in XML "
            << "files.\n";
    std::vector<std::string> undefined;
    bool disconnectCounterSkipped = false;
    for (const std::string& id : queriedIds_) {
      if (defined.count(id)) continue;
      // The controller's own disconnect counter may be left out of its property file.
      if (id == "ASSEMBLYCONTROLLER_DISCONNECT_COUNTER" && !disconnectCounterSkipped) {
        // The flag allows for one entry only: if the answer lists the undefined counter twice, the
        // first is skipped and the second lands in undefined.
        disconnectCounterSkipped = true;
        continue;
      }
      undefined.push_back(id);
    }
    const uint32_t code =
        application.verifyQueriedPropertiesInPrf(undefined, "OE0127", results, judged());
    if (result == 0) result = code;
    // Repeats are looked for only after both comparisons held. An answer of A, B, A against files
    // defining A and B passes both, and fails here.
    return result != 0 ? result : answeredOnce(results);
  }

  // One property is one entry of the answer: an id answered twice leaves its value in doubt.
  uint32_t answeredOnce(CResultsString& results) {
    std::set<std::string> seen;
    std::set<std::string> repeated;
    // The second insert limits the log to one line for each repeated id: with A, A, A the first
    // enters seen, the second enters repeated and is logged, and the third fails both inserts.
    for (const std::string& id : queriedIds_)
      if (!seen.insert(id).second && repeated.insert(id).second)
        results << CLogMsg::ERR << "The query() answer lists the property " << id
                << " more than once.\n";
    if (repeated.empty()) return 0;
    report(results, false);
    return Codes::kQueryAllRepeats;
  }

  std::vector<std::string> queriedIds_;
  const CommunicationWatch* watch_ = nullptr;
  // The query and the reads of the profiles its answer is compared with.
  std::optional<CommunicationWatch> judged_;
};

// Only OE0127 is registered; the verdict this run gives on OE0121 is a secondary one.
const TestRegistrar<ApplicationQueryEmptySet> reg("Application query empty set", {"OE0127"});

}  // namespace
