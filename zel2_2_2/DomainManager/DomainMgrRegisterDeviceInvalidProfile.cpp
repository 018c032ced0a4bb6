// "DomainManager registerDevice InvalidProfile": the domain manager refuses with InvalidProfile a
// device whose profile is broken in any of nine ways (a missing SPD, SCD, PRF, DTD or code file,
// invalid XML in its SPD, SCD or PRF, no allocation property), and logs a FAILURE_ALARM for each.
// The devices are registered under the station's test device manager, whose file system holds the
// broken profiles.
#include <string>
#include <vector>

#include "wrappers/DomainManagerStatusTable.h"
#include "DomainManager/TestDomainManager.h"
#include "Kivo.hh"
#include "TestRegistrar.h"
#include "Utils/RequirementVerdict.h"
#include "Utils/TestStatus.h"
#include "idl/Kivo_Device_i.h"
#include "idl/StationServant.h"

namespace {

using Codes = DomainManagerStatusTable;

struct ProfileKind {
  const char* kind;
  const char* description;
  uint32_t notRaised;
  uint32_t otherException;
};

const ProfileKind kKinds[] = {
    {"SPD", "Registering a Device that references a missing SPD file.\n",
     Codes::kMissingSpdAccepted, Codes::kMissingSpdOtherException},
    {"SCD", "Registering a Device that references a missing SCD file.\n",
     Codes::kMissingScdAccepted, Codes::kMissingScdOtherException},
    {"PRF", "Registering a Device that references a missing PRF file.\n",
     Codes::kMissingPrfAccepted, Codes::kMissingPrfOtherException},
    {"DTD", "Registering a Device that references a missing DTD file.\n",
     Codes::kMissingDtdAccepted, Codes::kMissingDtdOtherException},
    {"CODE", "Registering a Device that references a missing Code file.\n",
     Codes::kMissingCodeAccepted, Codes::kMissingCodeOtherException},
    {"SPDProfile", "Registering a Device that references a SPD file that contains invalid XML.\n",
     Codes::kInvalidSpdAccepted, Codes::kInvalidSpdOtherException},
    {"SCDProfile", "Registering a Device that references a SCD file that contains invalid XML.\n",
     Codes::kInvalidScdAccepted, Codes::kInvalidScdOtherException},
    {"PRFProfile", "Registering a Device that references a PRF file that contains invalid XML.\n",
     Codes::kInvalidPrfAccepted, Codes::kInvalidPrfOtherException},
    {"SPDNoAlloc", "Registering a Device that contains no allocation properties.\n",
     Codes::kNoAllocationAccepted, Codes::kNoAllocationOtherException},
};

class DomainMgrRegisterDeviceInvalidProfile : public TestDomainManager {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    LogServiceParameters log;
    if (const uint32_t code = readLogTestParameters(params, log, results)) return code;
    return domainMgrRegisterDeviceInvalidProfile(log, results);
  }

  uint32_t domainMgrRegisterDeviceInvalidProfile(const LogServiceParameters& log,
                                                 CResultsString& results) {
    TestStatus status;
    TestStatus logStatus;
    status.push(initializeDomainManager(results));
    CF::DeviceManager_var parent;
    if (0 == status) {
      results << CLogMsg::INF
              << "Create a parent DeviceManager that will mount the fileSystem that contains all "
                 "referenced profiles.\n";
      status.push(registerKivoTestDeviceManager(parent, true, "", results));
    }
    if (0 == status && log.present) logStatus.push(prepareLogService(log, results));
    // A kind accepted or refused with another exception fails OE0255; a registration that got
    // no answer before any failure leaves it without a verdict. OE0245 is judged on the records
    // looked for, and a log that could not be searched judges nothing.
    RequirementVerdict refusals;
    RequirementVerdict logged;
    if (0 == status) {
      for (const ProfileKind& kind : kKinds) {
        CosLwLog::RecordId nextRecord = 0;
        if (log.present && 0 == logStatus) logStatus.push(findNextLogRecord(nextRecord, results));
        const Refusal refusal = registerInvalidDevice(kind, parent.in(), results);
        refusals.judged(refusal.verdict);
        if (refusal.verdict == CallJudgement::Verdict::Passed && log.present && 0 == logStatus) {
          results << CLogMsg::INF << "Verify a FAILURE_ALARM was logged.\n";
          const uint32_t searched = logStatus.push(
              keptLogSearch(validateDomainManagerLogRecord(nextRecord, logKeywords, kFailureAlarm)));
          if (searchMade(searched)) {
            logged.add(CallJudgement::verdictOf(searched == 0)
                           .restsOn(refusal.verdict.basis())
                           .restsOn(lastLogSearch_));
          } else {
            reportOtherProducerId(results, searched, refusal.verdict.basis());
            logged.unanswered();
          }
        } else if (refusal.verdict == CallJudgement::Verdict::None) {
          // The alarm of a registration the radio did not answer is not looked for: whether
          // every refusal was logged is then unknown.
          logged.unanswered();
        }
        status.push(refusal.code);
      }
      refusals.report(results, "OE0255");
      logged.report(results, "OE0245");
    }
    status += logStatus;
    unregisterKivoTestDeviceManager(parent, results);
    return static_cast<uint32_t>(status.top());
  }

 private:
  // One registration of a device whose profile is broken as `kind` says, judged: the code is 0 when
  // it was refused with InvalidProfile, else the kind's code (or the code of what failed on the
  // way, without a verdict).
  Refusal registerInvalidDevice(const ProfileKind& kind, CF::DeviceManager_ptr parent,
                                CResultsString& results) {
    const std::string spdPath =
        std::string("/Zel2_2_2/DomainManagerXML/kivoInvalidDevice") + kind.kind + ".spd.xml";
    station::Active<Kivo_Device_i> device;
    try {
      device = station::activate(
          new Kivo_Device_i(std::string("Invalid") + kind.kind + "TestDevice", spdPath,
                            kDeviceIdentifier, CF::DeviceManager::_nil()));
    } catch (const CORBA::Exception&) {
      return {CallJudgement::Verdict::None, Codes::kNoTestDevice};
    }
    CF::Device_var reference = device.reference<Kivo::Device>();
    if (CORBA::is_nil(reference.in())) return {CallJudgement::Verdict::None, Codes::kNoCorbaObject};
    results << CLogMsg::INF << kind.description;
    results << CLogMsg::DBG << "Registering Profile " << spdPath << "\n";
    const CommunicationWatch watch;
    const uint32_t received = domainManager.registerDevice(
        CF::Device::_duplicate(reference.in()), CF::DeviceManager::_duplicate(parent), results);
    const Refusal result = refusalOf(Codes::kInvalidProfile, received, watch, kind.notRaised,
                                     kind.otherException, results);
    if (received == 0) {
      results << CLogMsg::DBG << "Trying to cleanup by unregistering Device.\n";
      if (domainManager.unregisterDevice(CF::Device::_duplicate(reference.in()), results) != 0)
        results << CLogMsg::DBG << "Failed to cleanup by unregistering Device.\n";
    }
    return result;
  }

  static constexpr const char* kDeviceIdentifier = "DCE:12345678-22FA-1000-8000-00A0C9E780D8:1";
  const std::vector<std::string> logKeywords = {"register", "Device"};
};

const TestRegistrar<DomainMgrRegisterDeviceInvalidProfile> reg(
    "DomainManager registerDevice InvalidProfile", {"OE0245", "OE0255"});

}  // namespace
