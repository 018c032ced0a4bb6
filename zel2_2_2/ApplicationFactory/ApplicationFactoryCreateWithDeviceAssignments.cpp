// create places the assembly controller on a device that can run it, not on a DISABLED one, and
// on the device a device assignment names. The station's test device manager gives the radio the
// only two devices that can run the test application's assembly controller; the application is
// created freely, then with the device used disabled, then assigned to the other device.
#include "wrappers/ApplicationFactoryStatusTable.h"
#include "support/TestAppFac.h"
#include "Core.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "TestRegistrar.h"
#include "Utils/TestStatus.h"
#include "Utils/PutBack.h"
#include "Utils/RefusedStep.h"

namespace {

using Codes = ApplicationFactoryStatusTable;

const char* const kTestName = "ApplicationFactory create with deviceAssignments";
const char* const kSadFile = "/kivoValidApplicationWithDevice.sad.xml";
const char* const kDeviceManagerDcd = "/kivoValidDeviceManager.dcd.xml";
const char* const kAssemblyControllerId = "DCE:12345678-20D1-1000-8000-00A0C9E780D8:1";

class ApplicationFactoryCreateWithDeviceAssignments : public TestAppFac {
 public:
  uint32_t RunTest(char* params, CResultsString& results) override {
    return runWithoutParameters(
        "ApplicationFactoryCreateWithDeviceAssignments", kTestName, "June, 2008", params, results,
        [this](CResultsString& r) { return body(r); }, "Unexpected parameters in list.\n");
  }

 private:
  uint32_t body(CResultsString& results) {
    TestStatus main;
    TestStatus second;
    main.push(initializeDomainManager(results));
    planned_.length(1);
    results << CLogMsg::INF << "Setting up the Kivo DeviceManager with two specialized devices.\n";
    CF::DeviceManager_var deviceManager;
    if (0 == main)
      main.push(registerKivoTestDeviceManager(
          deviceManager, true, std::string(kSadDirectory) + kDeviceManagerDcd, results));
    if (0 == main) readDeviceIdentifiers(deviceManager.in());
    std::string sadName;
    std::string sadId;
    if (0 == main) {
      results << CLogMsg::INF << "Installing the application which can only be executed by the "
              << "specialized devices.\n";
      main.push(verifySADProfilePath(kSadFile, sadName, sadId, applicationFactory, results));
    }

    if (0 == main) createFreely(sadName, main, results);
    if (0 == main) createWithUsedDeviceDisabled(sadName, main, second, results);
    if (0 == main) createAssigned(sadName, main, second, results);

    main += second;
    usedDeviceEnabled_.now();
    const uint32_t uninstalled = uninstallAndVerify(sadId, results);
    const uint32_t unregistered = unregisterKivoTestDeviceManager(deviceManager, results);
    // What the test could not undo fails it when nothing else did.
    if (0 == main) main.push(uninstalled);
    if (0 == main) main.push(unregistered);
    return static_cast<uint32_t>(main.top());
  }

  void readDeviceIdentifiers(CF::DeviceManager_ptr deviceManager) {
    try {
      CF::DeviceSequence_var devices = deviceManager->registeredDevices();
      if (devices->length() != 2) return;
      CORBA::String_var first = devices[0]->identifier();
      CORBA::String_var second = devices[1]->identifier();
      firstDevice_ = first.in();
      secondDevice_ = second.in();
    } catch (const CORBA::Exception&) {
      // The identifiers stay empty: the assembly controller is then found on neither device.
    }
  }

  // The assembly controller's device in the application's componentDevices; 0, the read's code,
  // or 0x70038 when it is not listed. The read only leads to the placement a check judges:
  // refused, it fails its own requirement, and that check is left unmade.
  static uint32_t controllerDevice(ApplicationInterface& application, std::string& device,
                                   CResultsString& results) {
    CF::DeviceAssignmentSequence_var devices;
    const CommunicationWatch read;
    if (const uint32_t code = application.componentDevices(devices, results)) {
      CallJudgement::failRefusedStep(results, "OE0125", code, read);
      return code;
    }
    for (CORBA::ULong i = 0; i < devices->length(); ++i) {
      if (std::string(devices[i].componentId.in()) != kAssemblyControllerId) continue;
      device = devices[i].assignedDeviceId.in();
      return 0;
    }
    return Codes::kControllerNotPlaced;
  }

  // What a placement check rests on: the create and the componentDevices read, not the
  // identifier the create's wrapper reads only to write it.
  static VerdictBasis placed(const CommunicationWatch& createWatch) {
    return createWatch.calls().without("_get_identifier");
  }

  void createFreely(const std::string& sadName, TestStatus& main, CResultsString& results) {
    results << CLogMsg::INF << "Creating the application to see which device is normally used.\n";
    ApplicationInterface application;
    const CommunicationWatch createWatch;
    const uint32_t createCode = applicationFactory.create(
        sadName, CF::Properties(), CF::DeviceAssignmentSequence(), application, results);
    if (main.push(createCode) != 0) {
      judgeRefusal(createCode, createWatch, "OE0157", sadName, results);
      return;
    }
    CF::Application_var created = application.getApplication();
    if (CORBA::is_nil(created)) {
      results << CLogMsg::ERR
              << "Application object returned by create is not a valid CF:: Application.\n";
      main.push(Codes::kCreateIncomplete);
    } else {
      results << CLogMsg::INF << "Verifying that the AssemblyController is running on one of the "
              << "specialized devices.\n";
      std::string device;
      const uint32_t code = controllerDevice(application, device, results);
      if (code == 0 || code == Codes::kControllerNotPlaced) {
        if (code == 0 && !device.empty() && device == firstDevice_) {
          usedDevice_ = firstDevice_;
          planned_[0].assignedDeviceId = secondDevice_.c_str();
        } else if (code == 0 && !device.empty() && device == secondDevice_) {
          usedDevice_ = secondDevice_;
          planned_[0].assignedDeviceId = firstDevice_.c_str();
        } else {
          main.push(code != 0 ? code : Codes::kOtherDevice);
        }
        planned_[0].componentId = kAssemblyControllerId;
        CallJudgement::report(results, "OE0157",
                              CallJudgement::verdictOf(0 == main).restsOn(placed(createWatch)));
      } else {
        main.push(code);
      }
    }
    results << CLogMsg::INF << "Calling releaseObject on the created Application.\n";
    releaseMade(application, results);
  }

  // A valid create that did not return: refused, it fails the requirement it decides; left
  // unanswered (or refused because the station's device could not fetch its file), it judges
  // nothing. Either may have made the application all the same.
  void judgeRefusal(uint32_t code, const CommunicationWatch& watch, const char* requirement,
                    const std::string& sadName, CResultsString& results) {
    const CallJudgement::Answer answer = CallJudgement::answerOf(code, watch);
    if (answer == CallJudgement::Answer::Raised || answer == CallJudgement::Answer::ValueRefused)
      CallJudgement::report(results, requirement, CallJudgement::Verdict::Failed.restsOn(watch));
    if (answer != CallJudgement::Answer::NotMade) releaseLeftOver(sadName, results);
  }

  // A create that did not return may have made the application all the same, under the name the
  // create gave it.
  void releaseLeftOver(const std::string& sadName, CResultsString& results) {
    ApplicationInterface leftOver;
    const uint32_t found = domainManager.findApplication(sadName, leftOver, results);
    if (found == DomainManagerStatusTable::kApplicationNotFound) return;
    if (found == 0) {
      results << CLogMsg::INF << "The refused create made the application; releasing it.\n";
      if (leftOver.releaseObject(results) == 0) return;
    }
    results << CLogMsg::WRN << "An application of " << sadName
            << " may stay on the radio: the create that did not return may have made it, and it "
               "could not be released.\n";
  }

  void createWithUsedDeviceDisabled(const std::string& sadName, TestStatus& main,
                                    TestStatus& second, CResultsString& results) {
    const std::string planned = planned_[0].assignedDeviceId.in();
    results << CLogMsg::INF << "Setting Device ID " << usedDevice_
            << " to OperationalState DISABLED.\n";
    testDeviceManager()->setDeviceOperationalState(usedDevice_, CF::Device::DISABLED);
    usedDeviceEnabled_.add([this] {
      testDeviceManager()->setDeviceOperationalState(usedDevice_, CF::Device::ENABLED);
      return 0u;
    });
    results << CLogMsg::INF << "Creating the new application.  It should not start on Device ID "
            << usedDevice_ << ".\n";
    ApplicationInterface application;
    const CommunicationWatch createWatch;
    const uint32_t created = applicationFactory.create(
        sadName, CF::Properties(), CF::DeviceAssignmentSequence(), application, results);
    if (created == 0) {
      results << CLogMsg::INF << "Verify that the application was started on the Device Id "
              << planned << ", the only currently available Device of this type.\n";
      std::string device;
      const uint32_t code = controllerDevice(application, device, results);
      if (code == Codes::kControllerNotPlaced) {
        second.push(code);
      } else if (main.push(code) == 0) {
        CallJudgement::report(
            results, "OE0749",
            CallJudgement::verdictOf(device == planned).restsOn(placed(createWatch)));
        if (device == usedDevice_)
          second.push(Codes::kDisabledDeviceUsed);
        else if (device != planned)
          second.push(Codes::kOtherDevice);
      }
    } else if (created == Codes::kCreateApplicationError && !createWatch.unanswered()) {
      CallJudgement::report(results, "SCA159", CallJudgement::Verdict::Failed.restsOn(createWatch));
      second.push(Codes::kDisabledDeviceUsed);
    } else {
      // A free device was there: a refusal fails the create, silence leaves it unjudged. The
      // create that did not return may have made the application all the same. The assigned
      // create is still made.
      second.push(created);
      judgeRefusal(created, createWatch, "OE0749", sadName, results);
      return;
    }
    results << CLogMsg::INF << "Calling releaseObject on the created Application.\n";
    releaseMade(application, results);
  }

  void createAssigned(const std::string& sadName, TestStatus& main, TestStatus& second,
                      CResultsString& results) {
    const std::string planned = planned_[0].assignedDeviceId.in();
    results << CLogMsg::INF << "Setting Device ID " << usedDevice_
            << " to OperationalState ENABLED.\n";
    usedDeviceEnabled_.now();
    results << CLogMsg::INF
            << "ApplicationFactory create with the AssemblyController specified to be on Device Id "
            << planned << ".\n";
    ApplicationInterface application;
    const CommunicationWatch createWatch;
    const uint32_t created =
        applicationFactory.create(sadName, CF::Properties(), planned_, application, results);
    if (main.push(created) != 0) {
      judgeRefusal(created, createWatch, "OE0157-C024", sadName, results);
      return;
    }
    std::string device;
    const uint32_t code = controllerDevice(application, device, results);
    if (code == 0) {
      results << CLogMsg::INF << "Verifying the AssemblyController is on Device id " << planned
              << ".\n";
      CallJudgement::report(
          results, "OE0157-C024",
          CallJudgement::verdictOf(device == planned).restsOn(placed(createWatch)));
      if (device != planned) {
        LogWarningMessage(Codes::kAssignmentIgnored, results);
        second.push(Codes::kAssignmentIgnored);
      }
    } else {
      main.push(code);
    }
    // Released whatever its devices showed: the test made it.
    results << CLogMsg::INF << "Calling releaseObject on the created Application.\n";
    releaseMade(application, results);
  }

  std::string firstDevice_;
  std::string secondDevice_;
  std::string usedDevice_;
  CF::DeviceAssignmentSequence planned_;
  // The used device enabled again, whichever step ends the run.
  PutBack usedDeviceEnabled_;
};

const TestRegistrar<ApplicationFactoryCreateWithDeviceAssignments> reg(
    kTestName, {"OE0157", "OE0157-C024", "OE0259", "OE0259-C052", "OE0299", "OE0749"});

}  // namespace
