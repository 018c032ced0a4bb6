// The test applications the station installs from its own file system: placed on the station's
// devices when only they grant the component's capacity (loaded, executed, terminated and
// unloaded there), refused when no device can run them, and connected by name to a service
// whenever it is registered.
#include <gtest/gtest.h>

#include "ApplicationTestSupport.h"

namespace simradio::test {
namespace {

const char* const kWithDeviceId = "DCE:12345678-20D2-1000-8000-00A0C9E780D8";
const char* const kWithDeviceController = "DCE:12345678-20D1-1000-8000-00A0C9E780D8:1";
const char* const kFirstDevice = "DCE:12345678-22FA-1000-8000-00A0C9E780D8:1";
const char* const kSecondDevice = "DCE:12345678-22FA-1000-8000-00A0C9E780D8:2";

std::string controllerDevice(CF::Application_ptr app, const char* controller) {
  CF::DeviceAssignmentSequence_var devices = app->componentDevices();
  for (CORBA::ULong i = 0; i < devices->length(); ++i)
    if (std::string(devices[i].componentId.in()) == controller)
      return devices[i].assignedDeviceId.in();
  return {};
}

class ApplicationStationDeviceTest : public ::testing::Test {
 protected:
  CF::ApplicationFactory_ptr install(const char* sad, const char* id) {
    world.registry().install(std::string(kSadDir) + sad);
    return world.installedFactory(id)._retn();
  }

  ApplicationWorld world;
};

// The station's three creates on its two devices.
TEST_F(ApplicationStationDeviceTest,
       OnlyEnabledStationDevicesRunTheComponentAndAnAssignmentIsHonoured) {
  CountedCapacityDevice& first = world.addStationDevice(kFirstDevice, "KivoValidDevice1");
  CountedCapacityDevice& second = world.addStationDevice(kSecondDevice, "KivoValidDevice2");
  CF::ApplicationFactory_var factory =
      install("kivoValidApplicationWithDevice.sad.xml", kWithDeviceId);

  CF::Application_var app = factory->create("kivoValidApplicationWithDevice", {}, {});
  EXPECT_EQ(controllerDevice(app, kWithDeviceController), kFirstDevice);
  const std::string code = std::string(kSadDir) + "kivoValidDeviceComponent.exe";
  EXPECT_EQ(first.loads(), std::vector<std::string>{code});
  ASSERT_EQ(first.running().size(), 1u);
  CF::Application::ComponentProcessIdSequence_var pids = app->componentProcessIds();
  ASSERT_EQ(pids->length(), 1u);
  EXPECT_EQ(pids[0].processId, first.running().front());
  app->releaseObject();
  EXPECT_TRUE(first.running().empty());
  EXPECT_TRUE(first.loads().empty());

  first.setOperational(CF::Device::DISABLED);
  app = factory->create("kivoValidApplicationWithDevice", {}, {});
  EXPECT_EQ(controllerDevice(app, kWithDeviceController), kSecondDevice);
  app->releaseObject();
  first.setOperational(CF::Device::ENABLED);

  CF::DeviceAssignmentSequence assignment;
  assignment.length(1);
  assignment[0].componentId = kWithDeviceController;
  assignment[0].assignedDeviceId = kSecondDevice;
  app = factory->create("kivoValidApplicationWithDevice", {}, assignment);
  EXPECT_EQ(controllerDevice(app, kWithDeviceController), kSecondDevice);
  EXPECT_TRUE(first.loads().empty());
  app->releaseObject();
  EXPECT_TRUE(second.running().empty());
}

// The radio's own devices lack the capacity the station's devices grant: with those gone, or for
// a DSP application no device runs, create fails with CreateApplicationError.
TEST_F(ApplicationStationDeviceTest, WithoutADeviceThatCanRunItCreateFails) {
  struct Case {
    const char* sad;
    const char* id;
    bool stationDevice;
  };
  const Case cases[] = {
      {"kivoValidApplicationWithDevice.sad.xml", kWithDeviceId, false},
      {"kivoValidApplicationC5x.sad.xml", "DCE:12345678-2300-1000-8000-00A0C9E780D8", false},
      // The station's device grants the DSP's capacity too, but cannot load a shared library.
      {"kivoValidApplicationC5x.sad.xml", "DCE:12345678-2300-1000-8000-00A0C9E780D8", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.sad) + (c.stationDevice ? " with a station device" : ""));
    ApplicationWorld fresh;
    CountedCapacityDevice* station =
        c.stationDevice ? &fresh.addStationDevice(kFirstDevice, "KivoValidDevice1") : nullptr;
    fresh.registry().install(std::string(kSadDir) + c.sad);
    CF::ApplicationFactory_var factory = fresh.installedFactory(c.id);
    try {
      CF::Application_var app = factory->create("application", {}, {});
      ADD_FAILURE() << "created";
      app->releaseObject();
    } catch (const CF::ApplicationFactory::CreateApplicationError& e) {
      EXPECT_GT(e.errorNumber, CF::CF_NOTSET);
      EXPECT_LE(e.errorNumber, CF::CF_EXDEV);
    }
    EXPECT_EQ(fresh.applicationCount(), 0u);
    if (station) {
      EXPECT_TRUE(station->loads().empty());
    }
  }
}

// The connection to a service follows its registrations.
TEST_F(ApplicationStationDeviceTest, AServiceConnectionIsMadeWheneverTheServiceIsRegistered) {
  CF::ApplicationFactory_var factory = install("kivoValidApplicationWithService.sad.xml",
                                               "DCE:12345678-2400-1000-8000-00A0C9E780D8");
  auto serviceName = [](CF::Application_ptr app) {
    CF::Properties p = props({{"KIVO_SERVICE_NAME", CORBA::Any()}});
    app->query(p);
    const char* name = nullptr;
    EXPECT_TRUE(p[0].value >>= name);
    return std::string(name ? name : "?");
  };
  CF::Application_var pending = factory->create("kivoValidApplicationWithService", {}, {});
  EXPECT_EQ(serviceName(pending), "");

  // Any object serves as the service.
  CF::Device_var serviceObject = world.deviceReference(ApplicationWorld::kGppId);
  world.registerService("KIVO_SERVICE_1", serviceObject);
  EXPECT_EQ(serviceName(pending), "KIVO_SERVICE_1");
  CF::Application_var connectedAtCreate =
      factory->create("kivoValidApplicationWithService", {}, {});
  EXPECT_EQ(serviceName(connectedAtCreate), "KIVO_SERVICE_1");

  world.unregisterService("KIVO_SERVICE_1");
  EXPECT_EQ(serviceName(pending), "");
  EXPECT_EQ(serviceName(connectedAtCreate), "");
  world.registerService("KIVO_SERVICE_1", serviceObject);
  EXPECT_EQ(serviceName(pending), "KIVO_SERVICE_1");

  pending->releaseObject();
  connectedAtCreate->releaseObject();
}

}  // namespace
}  // namespace simradio::test
