#pragma once
// The domain profile test: from the SAD of a running application it walks every SPD the SAD
// names, each SPD's SCD, property file and implementation property files, and the SCD's property
// file, and checks each file (it exists, has the extension of its kind, holds an XML and a DOCTYPE
// declaration) and the DTD each names (it exists as a ".dtd" and matches the station's SCA 2.2.2
// DTD of the same name). Every judgement is tallied under the path of the file it concerns.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "wrappers/ApplicationInterface.h"
#include "CBaseTest.h"
#include "wrappers/DomainManagerInterface.h"
#include "wrappers/FileSystemInterface.h"
#include "Utils/CommunicationWatch.h"
#include "XMLUtils/DTDUtils.h"
#include "XMLUtils/IdValuePair.h"
#include "XMLUtils/XMLUtilsInterface.h"
#include "wf/Utils/FileHelper.h"
#include "wf/Utils/ReqResultsTally.h"
#include "wf/Utils/StationProfileMount.h"

class DomainProfile : public CBaseTest {
 public:
  DomainProfile();
  uint32_t RunTest(char* params, CResultsString& results) override;

  // File kinds, as the profile reader numbers them.
  static constexpr int kSpd = 0;
  static constexpr int kPrf = 2;
  static constexpr int kScd = 3;
  static constexpr int kSad = 4;
  static constexpr int kDtd = 10;

  // Why a file could not be examined further: the row of the untested report.
  enum FailurePoint {
    kWrongExtension = 1,
    kMissingDeclaration = 2,
    kDtdDiffers = 3,
    kFileMissing = 4,
    kNoSpdReferences = 5,
    kNoScdReference = 6,
  };
  // The requirements a failure at the point leaves untested, for a file of the kind.
  static std::vector<std::string> untestedBy(int kind, int point);

 private:
  uint32_t getInputParameters(char* params, CResultsString& results);
  uint32_t initFileSystem(CResultsString& results);
  uint32_t doTest(CResultsString& results, bool& sadExists);
  uint32_t testSAD(CResultsString& results, bool& sadExists);
  uint32_t testSPDs(CResultsString& results);
  // `named`: the SAD's read that named the SPDs.
  uint32_t testSPDFiles(CF::Properties& componentFiles, std::string sadFile,
                        const VerdictBasis& named, CResultsString& results);
  uint32_t testSCD(std::string spdFile, CResultsString& results);
  uint32_t testSPDPropertyFiles(std::string spdFile, CResultsString& results);
  uint32_t testPRF(std::string prfFile, CResultsString& results);
  uint32_t testImplementationPRFs(std::vector<std::string> prfFiles, CResultsString& results);
  uint32_t getSCDReference(std::string spdFile, std::string& scdFile, CResultsString& results);
  uint32_t getSPDPropertyFileReference(std::string spdFile, std::string& prfFile,
                                       CResultsString& results);
  uint32_t getImplementationPropertyFileReferences(std::string spdFile,
                                                   std::vector<std::string>& prfFiles,
                                                   CResultsString& results);
  uint32_t getSCDPropertyFileReference(std::string scdFile, std::string& prfFile,
                                       CResultsString& results);
  // The reference a reader found, resolved beside the file that names it and entered in the
  // validation list; `read` is the read that found it.
  std::string enterReference(const std::string& referencingFile, const std::string& name,
                             const VerdictBasis& read, CResultsString& results);
  // A reader's failure: the file that could not be read fails validation, unless the read went
  // unanswered (its code kept); a read the radio refused fails the requirement of the files it
  // was to name.
  void referenceUnreadable(const std::string& file, const std::string& requirement,
                           const std::string& untestedId, uint32_t status,
                           const CommunicationWatch& watch, CResultsString& results);
  // A reference read the radio answered, since the watch began: the requirement of the files it
  // names rests on it, when it found none too. Its calls.
  VerdictBasis referenceRead(const std::string& requirement, const CommunicationWatch& watch);
  // A read of the profile that failed since the watch began. Left unanswered, the requirement
  // gets no verdict for the file and the read's code is kept; refused by the radio, the
  // requirement fails for the file, resting on the read and on `basis`. False when the radio did
  // neither (the station's own failure, or an answer it could not use): the caller's to judge.
  bool readFailed(const std::string& requirement, const std::string& file, uint32_t status,
                  const CommunicationWatch& watch, const VerdictBasis& basis);
  void writeSummary(CResultsString& results);

  // The checks of one file.
  uint32_t checkFile(int kind, std::string file, std::string requirement, bool& exists,
                     CResultsString& results);
  // `named`: the reads the check of the file's name rests on (see namedBy_).
  uint32_t validateXMLFile(std::string file, int kind, std::string requirement,
                           const VerdictBasis& named, CResultsString& results);
  uint32_t checkXMLExtension(std::string file, int kind, std::string requirement,
                             const VerdictBasis& named, CResultsString& results);
  // `read`: the read of the file's text.
  uint32_t checkDeclarations(int kind, std::string file, std::string text, const VerdictBasis& read,
                             CResultsString& results);
  uint32_t findDeclaration(std::string file, std::string text, std::string token, uint32_t code,
                           CResultsString& results);
  uint32_t verifyDTD(std::string file, int kind, CResultsString& results);
  uint32_t verifyDTDFile(std::string file, std::string& dtdPath, CResultsString& results);
  uint32_t validateDTDContents(int kind, std::string dtdPath, CResultsString& results);
  // The station's DTD of that name: only a regular ".dtd" file directly in the DTD directory.
  uint32_t localDTDPath(const std::string& localDir, const std::string& dtdPath,
                        std::string& localPath, CResultsString& results);
  void reportUntested(int kind, int point, std::string message, CResultsString& results);
  void banner(const char* step, CResultsString& results);
  // The file's validation status: passed, failed, or untested when a call since the watch began
  // went unanswered.
  void setStatus(const std::string& file, uint32_t status, const CommunicationWatch& watch,
                 CResultsString& results);
  // A file's check, resting on the reads of that file's profile it judged: the read that named the
  // file and its existence for its name, the read of its text for its declarations, the DTD's
  // reads for the DTD. A read of another file, whatever became of it, tells nothing of this one.
  void recordFailed(const std::string& requirement, const std::string& file, uint32_t code,
                    const VerdictBasis& basis);
  void recordPassed(const std::string& requirement, const std::string& file,
                    const VerdictBasis& basis);
  // Whether the read whose code this is, made since the watch began, went unanswered: the checks
  // resting on it are left unmade, and the first such code is kept for the run.
  bool keptUnanswered(uint32_t status, const CommunicationWatch& watch);

  std::string sadPath;
  std::string applicationName;
  FileHelper fileHelper;
  XMLUtilsInterface xmlUtils;
  DTDUtils dtdUtils;
  FileSystemInterface fileSystem;
  DomainManagerInterface domainManager;
  CF::FileManager_var fileManager;
  ReqResultsTally tally;
  // The read of the profile that named each file (the SAD's is the operator's or the station's
  // own, on no read of the radio's).
  std::map<std::string, VerdictBasis> namedBy_;
  bool dtdFailure = false;
  // The code of the first check that failed: the walk's own status may be a later file's.
  uint32_t firstFailure = 0;
  // The code of the first read the radio left unanswered: the walk goes on past it.
  uint32_t firstUnanswered = 0;
  std::vector<IdValuePair> validationList;
  StationProfileMount mount;
};
