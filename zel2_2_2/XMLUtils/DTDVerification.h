#pragma once
// The test "DTD Verification": the radio's domain directory of SCA 2.2.2 DTDs holds only ".dtd"
// files (OE0589), each SCA DTD among them matches, declaration by declaration, the station's own
// copy (OE0588), and all eight SCA DTDs are there.
#include <cstdint>
#include <string>

#include "CBaseTest.h"
#include "wrappers/DomainManagerInterface.h"
#include "wrappers/FileManagerInterface.h"
#include "XMLUtils/DTDUtils.h"
#include "Utils/CommunicationWatch.h"
#include "wf/Utils/ReqResultsTally.h"

class DTDVerification : public CBaseTest {
 public:
  DTDVerification();

  // One parameter: the domain directory of the radio's DTDs.
  uint32_t RunTest(char* params, CResultsString& results) override;

  uint32_t initializeFileManager(CResultsString& results);
  uint32_t verifyDTDs(const std::string& dtdDir, CResultsString& results);

 private:
  // One file of the directory: its extension (OE0589) and, for an SCA DTD, its contents (OE0588).
  uint32_t verifyFile(const std::string& dtdDir, const CF::FileSystem::FileInformationType& listed,
                      CResultsString& results);
  // The listing's own fault, shown by its answer or by what the file's open and read answered:
  // OE0528 FAILED on the listing and those calls.
  void listingContradicted(const std::string& what, const VerdictBasis& shownBy,
                           CResultsString& results);
  // The SCA DTDs no file of the directory was identified as; each fails OE0588.
  uint32_t reportMissingDTDs(CResultsString& results);

  std::string localDTDDir_;
  FileManagerInterface fileManager_;
  DTDUtils dtdUtils_;
  DomainManagerInterface domainManager_;
  ReqResultsTally tally_;
  // The run's calls: a DTD's check rests on the listing that named it and the reads of it.
  CommunicationWatch run_;
  // The listing that named the files: a name's extension rests on it alone.
  VerdictBasis listing_;
  // A file of the directory whose read went unanswered: the DTDs not found may be among them.
  bool unansweredRead_ = false;
};
