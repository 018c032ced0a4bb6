// A waveform's log producers take the FAILURE_ALARM level. The test reads the names of the log
// finders of the waveform's SAD connections, then adds FAILURE_ALARM to the PRODUCER_LOG_LEVEL of
// the running application installed from that SAD, which forwards it to its assembly controller,
// and queries the levels again: a producer that takes the configure and keeps its old levels fails.
// A producer that holds FAILURE_ALARM already has it taken out and checked first.
// The levels it had are configured back, so that every run checks the configure, and the station's
// test application the test installs is uninstalled again.
#include <string>
#include <vector>

#include "wrappers/ApplicationInterface.h"
#include "wrappers/ApplicationStatusTable.h"
#include "support/TestAppFac.h"
#include "CF.hh"
#include "Core.h"
#include "wrappers/PropertySetStatusTable.h"
#include "TestRegistrar.h"
#include "Utils/CommunicationWatch.h"
#include "XMLUtils/XMLUtilsInterface.h"
#include "XMLUtils/XMLUtilsStatusTable.h"
#include "wf/OE/ProducerLogLevelTestBase.h"
#include "wf/Utils/FileHelper.h"
#include "Utils/TraceScope.h"
#include "wf/Utils/ZelUtils.h"

namespace {

const char* const kTestName = "ProducerLogLevel Tests";
const char* const kRequirement = "AP0747";
const char* const kTestApplication = "/kivoValidApplicationC5x.sad.xml";

bool holdsLevel(const CosLwLog::LogLevelSequence& levels, CosLwLog::LogLevel level) {
  for (CORBA::ULong i = 0; i < levels.length(); ++i)
    if (levels[i] == level) return true;
  return false;
}

class ProducerLogLevel : public ProducerLogLevelTestBase, public TestAppFac {
 public:
  ProducerLogLevel() { ApplicationStatusTable::family.registerRows(); }

  uint32_t RunTest(char* params, CResultsString& results) override {
    const TraceScope trace("ProducerLogLevel::RunTest", __FILE__, __LINE__, results,
                           TraceScope::Form::Marked);
    uint32_t status = initializeDomainManager(results);
    const bool domainFound = status == 0;
    uint32_t installed = status;
    if (domainFound) {
      std::string sadName;
      installed =
          verifySADProfilePath(kTestApplication, sadName, sadId, applicationFactory, results);
      status = findProducers(params, results);
    }
    bool judged = false;
    if (status == 0) {
      results << CLogMsg::DBG
              << "AP0747: DomainFinder types were retrieved successfully.from the SAD file\n";
      status = setFailureAlarmLevel(judged, results);
    } else {
      results << CLogMsg::DBG << "\n-----< AP0747 TEST Not Applicable >-----\n"
              << "\n\n"
              << "\n-----< AP0011, AP0012, & AP0013 MANUAL TEST Not Applicable >-----\n"
              << "Therefore, AP0011, AP0012 & AP0013 are MANUAL steps are \n"
              << "also NOT APPLICABLE.\n";
    }
    // A step that never reached the level, or a radio that left it unanswered, judges nothing.
    if (judged) ZelUtils::reportRequirement(status, kRequirement, results, levelCalls_);
    if (status == 0) printManualRequirements(results);

    const uint32_t restored = restoreLevels(results);
    uint32_t uninstalled = 0;
    // An installation whose factory was not found may still have installed the application;
    // the station's file system, mounted for it, goes in every case.
    if (installed == 0)
      uninstalled = uninstallAndVerify(sadId, results);
    else if (domainFound)
      putBackInstallation(sadId, results);
    for (const uint32_t step : {installed, restored, uninstalled})
      if (status == 0) status = step;

    results << CLogMsg::WRN << "\n----------------------------------\n"
            << "AP0747 Automatic"
            << "AP0011, AP0012 & AP0013 are MANUAL SCA tests. "
            << "Version 1.1.0 June 2007"
            << "\n-----------------------------------\n";
    return status;
  }

 private:
  // The SAD's log producers read, and the running application installed from the SAD bound as the
  // property set whose levels the test changes.
  uint32_t findProducers(char* params, CResultsString& results) {
    if (const uint32_t status = getStringParameter(sadDirectory, params)) {
      results << CLogMsg::ERR
              << "AP0747 RunTest() : Error : User provided SAD Directory NOT found.\n";
      return status;
    }
    results << CLogMsg::DBG << "Input Directory: " << sadDirectory << ".\n";
    if (const uint32_t status = getStringParameter(sadFileName, nullptr)) {
      results << CLogMsg::ERR << "AP0747 RunTest() : Error SAD file is NOT found.\n";
      return status;
    }
    if (const uint32_t status = fileHelper.getFileList(sadDirectory, fileList.out(), results)) {
      results << CLogMsg::ERR << "AP0747 RunTest() : Error SAD file DIRECTORY is NOT found.\n";
      return status;
    }
    if (const uint32_t status = VerifyAndParseSADFile(results)) {
      results << CLogMsg::ERR
              << "AP0747 RunTest() Line#250: Error in PARSING the SAD file for TYPE=LOG. \n";
      LogErrorMessage(status, results);
      return status;
    }
    ApplicationInterface application;
    if (const uint32_t status =
            domainManagerInterface().findApplicationByProfile(sadPath, application, results)) {
      results << CLogMsg::ERR << "AP0747 RunTest() : No running application was installed from "
              << sadPath << ".\n";
      LogErrorMessage(status, results);
      return status;
    }
    return logLevelProperties.initializeInterface(application.getApplication(), results);
  }

  uint32_t VerifyAndParseSADFile(CResultsString& results) {
    const TraceScope trace("ProducerLogLevel::VerifyAndParseSADFile", __FILE__, __LINE__, results,
                           TraceScope::Form::Marked);
    if (const uint32_t status =
            fileHelper.findSADFile(sadDirectory, sadFileName, fileList.in(), results)) {
      results << CLogMsg::WRN
              << "AP0747 : Can NOT locate the Software Appplication Descriptor (SAD) file.\n";
      return status;
    }
    sadPath = sadDirectory + "/" + sadFileName;
    XMLUtilsInterface xml;
    CF::StringSequence_var names = new CF::StringSequence;
    if (const uint32_t status =
            xml.getLogTypeDomainFinders("SW_ASMBLY_CTRLR", sadPath, names, results)) {
      results << CLogMsg::DBG << "AP0747 VerifyAndParseSADFile() : Unable to PARSE SAD file. \n";
      return status;
    }
    if (names->length() == 0) {
      results << CLogMsg::ERR
              << "AP0747 VerifyAndParseSADFile() Line #401: There are no TYPE=LOG. \n";
      return ApplicationStatusTable::kProfileFailed;
    }
    results << CLogMsg::INF << "AP0747 VerifyAndParseSADFile() Line #408: Found "
            << static_cast<unsigned int>(names->length()) << " TYPE=LOG.\n";
    for (CORBA::ULong i = 0; i < names->length(); ++i) {
      producerLogNames.emplace_back(names[i].in());
      results << CLogMsg::INF << "AP0747 VerifyAndParseSADFile() Line #412: ProducerLogName "
              << producerLogNames.back() << " TYPE=LOG.\n";
    }
    return 0;
  }

  // The level taken out when the producer holds it already, then added, each change looked for in
  // what the producer holds afterwards: a configure that changes nothing never passes. judged: the
  // radio answered every call, so that a failure is its own.
  uint32_t setFailureAlarmLevel(bool& judged, CResultsString& results) {
    const TraceScope trace("ProducerLogLevel::setFailureAlarmLevel", __FILE__, __LINE__, results,
                           TraceScope::Form::Marked);
    results << CLogMsg::INF << "Enable the FAILURE_ALARM for the DeviceManager.\n";
    const CommunicationWatch watch;
    uint32_t status = logLevelProperties.queryProducerLogLevels(originalLevels, results);
    if (status == 0 && holdsLevel(originalLevels, kFailureAlarm)) {
      results << CLogMsg::INF << "PRODUCER_LOG_LEVEL holds FAILURE_ALARM: taking it out first.\n";
      levelsToRestore = true;
      status = changeAndCheck(false, results);
    }
    if (status == 0) {
      levelsToRestore = true;
      status = changeAndCheck(true, results);
    }
    if (status != 0)
      results << CLogMsg::ERR
              << "\nAP0747 testProducerLogLeve() : Unable to set LOG LEVEL to FAILURE ALARM .\n";
    judged = !watch.unanswered();
    levelCalls_ = watch.calls();
    return status;
  }

  // FAILURE_ALARM added (or taken out), then the levels read again to see it held (or not).
  uint32_t changeAndCheck(bool add, CResultsString& results) {
    uint32_t status = add ? logLevelProperties.addProducerLogLevel(kFailureAlarm, results)
                          : logLevelProperties.removeProducerLogLevel(kFailureAlarm, results);
    CosLwLog::LogLevelSequence levels;
    if (status == 0) status = logLevelProperties.queryProducerLogLevels(levels, results);
    if (status == 0 && holdsLevel(levels, kFailureAlarm) != add) {
      results << CLogMsg::ERR << "PRODUCER_LOG_LEVEL " << (add ? "does not hold" : "still holds")
              << " FAILURE_ALARM after the configure.\n";
      status = PropertySetStatusTable::kLogLevelsNotSet;
    }
    return status;
  }

  uint32_t restoreLevels(CResultsString& results) {
    if (!levelsToRestore) return 0;
    results << CLogMsg::INF << "Restoring the PRODUCER_LOG_LEVEL the application had.\n";
    const uint32_t status = logLevelProperties.configure(
        PropertySetInterface::producerLogLevelProperty(originalLevels), results);
    if (status != 0) {
      LogErrorMessage(status, results);
      results << CLogMsg::WRN << "The application's components may keep the PRODUCER_LOG_LEVEL "
              << "this test set: the levels they had could not be given back.\n";
    }
    return status;
  }

  static void printManualRequirements(CResultsString& results) {
    results << CLogMsg::INF << "-------------------------------------------\n"
            << "AP0011, AP0012 & AP0013 : MUST be manually verified.\n"
            << "\n."
            << "-------------------------------------------\n"
            << "AP0011 :\n"
            << "     A log producer shall only output log records \n"
            << "     that contain an enabled CosLwLog::LogLevel value.\n"
            << "-------------------------------------------\n"
            << "-------------------------------------------\n"
            << "AP0012 : Log producers shall use their component \n"
            << "     identifier attribute in the producerId field of the \n"
            << "     CosLwLog::ProducerLogRecord.\n"
            << "-------------------------------------------\n"
            << "-------------------------------------------\n"
            << "AP0013 : Log producers and CF components that are \n"
            << "     Log producers and CF components that are required \n"
            << "     by this specification to write log records shall operate \n"
            << "     normally in the absence of a log service or in the case \n"
            << "     where the connections to a log are nil or an invalid reference.\n"
            << "-------------------------------------------\n";
  }

  std::string sadDirectory;
  std::string sadFileName;
  std::string sadPath;
  FileHelper fileHelper;
  CF::FileSystem::FileInformationSequence_var fileList;
  std::string sadId;
  std::vector<std::string> producerLogNames;
  CosLwLog::LogLevelSequence originalLevels;
  bool levelsToRestore = false;
  // The reads and configures of the levels, which the requirement rests on.
  VerdictBasis levelCalls_;
};

const TestRegistrar<ProducerLogLevel> reg(kTestName, {kRequirement});

}  // namespace
