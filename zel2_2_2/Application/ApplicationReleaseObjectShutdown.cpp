// The shutdown reports of "Application releaseObject": the three components of the released
// PseudoWaveform send what they saw of their own shutdown through the assembly controller's port,
// on the ORB's thread; the test waits for them, checks them and judges the requirements their
// merged reports name.
#include "Application/ApplicationReleaseObject.h"
#include "wrappers/ApplicationStatusTable.h"
#include "support/PseudoWaveform.h"
#include "support/RequirementReports.h"
#include "Core.h"
#include "PiloCommon.h"
#include "wrappers/PropertySetStatusTable.h"
#include "Utils/ResultsPrintUtils.h"
#include "Utils/Wait.h"
#include "Utils/TestTrace.h"

namespace pw = pseudo_waveform;
using Codes = ApplicationStatusTable;

// Copies a component's options into one of three fields under shutdownMutex_, from where
// analyzeShutdownReports takes them on the test's thread. That method waits for all three, has
// readShutdownInformation check each status word and pull out each report, then merges the reports
// and turns the entries into verdicts. A component that sends twice leaves only its latest
// information, and an id that matches none of the three is dropped without being stored.
void ApplicationReleaseObject::receiveShutdownInformation(const CF::StringSequence& message,
                                                          const CF::Properties& options,
                                                          void* context) {
  // A static callback has no this, so the test object travels in context. The cast is unchecked:
  // the pointer must be an ApplicationReleaseObject that is still alive whenever a report arrives.
  auto* test = static_cast<ApplicationReleaseObject*>(context);
  // A local object, so the ORB's thread never writes into the results the test's thread is
  // filling.
  CResultsString results;
  ZelUtils::traceExit(__FILE__, __LINE__, results);
  results << CLogMsg::DBG << options;
  const char* componentId = nullptr;
  if (options.length() == 0) {
    results << CLogMsg::INF << "Received shutdown information with zero length options.\n";
  } else if (std::string(options[0].id.in()) == "PW_COMPONENT_ID") {
    // Only the first property is looked at, so the sender has to put PW_COMPONENT_ID at index 0.
    // The extracted text still belongs to the Any inside options, which is why it is copied into a
    // string before use.
    if (!(options[0].value >>= componentId)) {
      results << CLogMsg::ERR << "Failed to extract the componentinstatiation id from the "
              << "received options sequence.\n";
    } else {
      const std::string id = componentId;
      std::lock_guard<std::mutex> guard(test->shutdownMutex_);
      if (id == pw::kAssemblyControllerId) {
        results << CLogMsg::INF << "Received shutdown information from assemblycontroller.\n";
        test->assemblyControllerShutdownInfo = options;
      } else if (id == pw::kResourceFactoryId) {
        results << CLogMsg::INF << "Received shutdown information from ResourceFactory.\n";
        test->resourceFactoryShutdownInfo = options;
      } else if (id == pw::kResourceId) {
        results << CLogMsg::INF << "Received shutdown information from Resource.\n";
        test->resourceShutdownInfo = options;
      }
    }
  }
  for (CORBA::ULong i = 0; i < message.length(); ++i) results << CLogMsg::INF << message[i].in();
  ZelUtils::traceExit(__FILE__, __LINE__, results);
}

uint32_t ApplicationReleaseObject::analyzeShutdownReports(bool portsConnected,
                                                          uint32_t& verdictCode,
                                                          CResultsString& results) {
  CF::Properties controller;
  CF::Properties factory;
  CF::Properties resource;
  // Each look copies all three fields under the lock, so the checks below work on private copies
  // while a late report may still be arriving. After a timeout the copies hold whatever had come
  // by the last look.
  auto take = [&] {
    std::lock_guard<std::mutex> guard(shutdownMutex_);
    controller = assemblyControllerShutdownInfo;
    factory = resourceFactoryShutdownInfo;
    resource = resourceShutdownInfo;
    return controller.length() > 0 && factory.length() > 0 && resource.length() > 0;
  };
  // Waits at most 5.5 seconds and ignores the outcome, because the lengths tested next show which
  // component stayed silent.
  Wait::until(std::chrono::milliseconds(5500), take);

  uint32_t status = 0;
  if (controller.length() == 0) {
    status = Codes::kControllerShutdownMissing;
    LogErrorMessage(status, results);
    results << CLogMsg::ERR << "Did not receive any shutdown information from the PW "
            << "assemblycontroller.\n";
  }
  if (factory.length() == 0) {
    status = Codes::kResourceFactoryShutdownMissing;
    LogErrorMessage(status, results);
    results << CLogMsg::ERR << "Did not receive any shutdown information from the PW "
            << "ResourceFactory.\n";
  }
  if (resource.length() == 0) {
    status = Codes::kResourceShutdownMissing;
    LogErrorMessage(status, results);
    results << CLogMsg::ERR << "Did not receive any shutdown information from the PW Resource.\n";
  }
  // Every missing component has been logged by now, but status holds only the last one: with
  // controller and Resource both missing, kResourceShutdownMissing is returned.
  if (status != 0) return status;

  PseudoWaveform::ReqReportSeq controllerReport;
  PseudoWaveform::ReqReportSeq resourceReport;
  PseudoWaveform::ReqReportSeq factoryReport;
  // The chain stops at the first report that cannot be extracted. A wrong status word does not
  // stop it; that only sets verdictCode, so the remaining components are still read.
  if ((status = readShutdownInformation(controller, "assemblycontroller", 0x19, false,
                                        controllerReport, verdictCode, results)) != 0 ||
      (status = readShutdownInformation(resource, "Resource", 0x19, true, resourceReport,
                                        verdictCode, results)) != 0 ||
      (status = readShutdownInformation(factory, "ResourceFactory", 7, false, factoryReport,
                                        verdictCode, results)) != 0)
    return status;
  // Information without a PW_SHUTDOWN_REQUIREMENTS property is read with status 0 and leaves its
  // report empty, so that case is caught here, before the merge could hide which report was
  // lacking.
  if (controllerReport.length() == 0 || resourceReport.length() == 0 ||
      factoryReport.length() == 0) {
    results << CLogMsg::ERR
            << "Missing requirements report from PW.  Cannot analyze shutdown requirements."
            << endl;
    return Codes::kShutdownReportMissing;
  }

  requirement_reports::mergeInto(resourceReport, controllerReport);
  requirement_reports::mergeInto(resourceReport, factoryReport);
  for (const auto& entry : requirement_reports::sortedById(resourceReport)) {
    const std::string id = entry.req.in();
    PseudoWaveform::EReqState state = entry.state;
    // These two requirements cannot be judged without the ports, so even a reported failure is
    // overridden. OE0138 marked FAILED_REQ becomes untested, gets warnings only, and neither
    // reports a verdict nor touches verdictCode.
    if (!portsConnected && (id == "OE0138" || id == "OE0141")) {
      results << CLogMsg::WRN << "Unable to determine status of requirement " << id
              << " since ports were not properly connected.\n";
      state = PseudoWaveform::UNTESTED_REQ;
    }
    // Decides how severe a line is and whether an untested requirement counts. An untested id
    // containing "SCA" is logged as ERR and sets verdictCode, while an untested OE0141 is a WRN
    // and leaves it alone. A failed requirement sets it either way.
    const bool sca = id.find("SCA") != std::string::npos;
    if (state == PseudoWaveform::FAILED_REQ) {
      results << (sca ? CLogMsg::ERR : CLogMsg::WRN) << "Requirement " << id
              << " failed during shutdown.\n";
      verdictCode = Codes::kShutdownIncorrect;
      CallJudgement::report(results, id.c_str(), judged(false));
    } else if (state == PseudoWaveform::UNTESTED_REQ) {
      results << (sca ? CLogMsg::ERR : CLogMsg::WRN) << "Requirement " << id
              << " was not tested during shutdown.\n";
      if (sca) verdictCode = Codes::kShutdownIncorrect;
    } else {
      results << CLogMsg::INF << "Requirement " << id << " passed during shutdown.\n";
      CallJudgement::report(results, id.c_str(), judged(true));
    }
  }
  // Zero means the reports could be analysed, not that they were good: the caller has to look at
  // verdictCode for failed requirements and wrong status words.
  return 0;
}

uint32_t ApplicationReleaseObject::readShutdownInformation(
    const CF::Properties& information, const char* component, CORBA::ULong expectedStatus,
    bool resource, PseudoWaveform::ReqReportSeq& report, uint32_t& verdictCode,
    CResultsString& results) {
  // The properties are matched by id, so their order does not matter here, and ids not named below
  // are skipped.
  for (CORBA::ULong i = 0; i < information.length(); ++i) {
    const std::string id = information[i].id.in();
    const CORBA::Any& value = information[i].value;
    if (id == "PW_SHUTDOWN_STATUS_VALUE" &&
        isAnyValueDifferent(static_cast<int>(expectedStatus), value)) {
      // Starts at zero because a value that is not a ULong leaves it unchanged; the state is then
      // printed as 0.
      CORBA::ULong word = 0;
      value >>= word;
      results << CLogMsg::WRN << "The PW " << component
              << " was not shutdown properly.  See the details in this log.\n"
              << CLogMsg::INF << "The " << component << " shutdown state is "
              << CResultsString::HEX_BASE << word << CResultsString::DECIMAL_BASE
              << ".  See pwProperties for bit definitions." << endl;
      // A component that did not shut down properly fails the release, whatever its report says.
      verdictCode = Codes::kShutdownIncorrect;
    } else if (id == "PW_SHUTDOWN_REQUIREMENTS") {
      // Extraction hands out a pointer into memory the Any keeps owning, so the report is copied
      // below and must not be freed here.
      const PseudoWaveform::ReqReportSeq* received = nullptr;
      if (!(value >>= received) || received == nullptr) {
        results << CLogMsg::ERR << "Failed to extract the " << component << "'s requirements report"
                << endl;
        return PropertySetStatusTable::kExtractionFailed;
      }
      report = *received;
    } else if (id == "PW_CONNECTED_PORT_COUNTER" && resource) {
      // Ports still connected are only worth a warning, and only for the Resource; the count
      // changes neither the return value nor verdictCode.
      CORBA::ULong connected = 0;
      if ((value >>= connected) && connected != 0)
        results << CLogMsg::WRN << "There were " << connected
                << " ports still connected to the Resource when the CF Application released it.\n";
    }
  }
  return 0;
}
