/*
 * Drives one CF::Device through device_ and adds two longer operations on top: changing the admin
 * state until the device shows it, and searching a sequence for a device by its identifier.
 * initializeInterface comes first, storing the reference and setting up the Resource base on the
 * same object. The calls end as a status code, 0 for success, with what was read written to
 * results. The capacity calls can also hand the data of a device exception back through their out
 * parameters.
 */
#include "wrappers/DeviceInterface.h"

#include <chrono>
#include <utility>

#include "Core.h"
#include "wrappers/DeviceStatusTable.h"
#include "Utils/CommunicationWatch.h"
#include "Utils/ExceptionOuts.h"
#include "Utils/LastRaised.h"
#include "Utils/OperationRaised.h"
#include "Utils/RefusedStep.h"
#include "Utils/ResultsPrintUtils.h"
#include "Utils/Wait.h"

namespace {

using Codes = DeviceStatusTable;

// Filled in by position, so the order must follow WrapperFamily; members after OutParameters::keep
// are left at their defaults. A nil device gives kNilObject, a call before initialisation
// kNotInitialized.
const WrapperFamily kFamily = {
    DeviceStatusTable::family,
    RegisterFamily::first,
    {CLogMsg::DBG, "Overwriting previous instance of the Device interface.\n"},
    {{CLogMsg::INF, "A nil CORBA object was passed to the Device initializeInterface.\n"},
     {CLogMsg::INF, nullptr}},
    Codes::kNilObject,
    {CLogMsg::DBG, "DeviceInterface initialized successfully.\n"},
    Codes::kNotInitialized,
    {CLogMsg::DBG, "The DeviceInterface has not been initialized\n"},
    CLogMsg::DBG,
    {0, nullptr},
    {0, nullptr},
    OutParameters::keep,
};

// The reads and the changes before a change is given up on; one second apart.
const int kMaxAdminStateWaits = 10;

ExceptionRow invalidState(const char* operation, const ExceptionOuts& outs) {
  return operationRaisedMessage<CF::Device::InvalidState>(Codes::kInvalidState, operation, outs);
}

// operation null: deallocateCapacity has never named itself here.
ExceptionRow invalidCapacity(const char* operation, const ExceptionOuts& outs) {
  // The handler copies outs because it runs after this function has returned. outs holds pointers,
  // so the copy still writes the refused capacities and the message text to the variables of
  // whoever called the capacity method.
  return operationRaised<CF::Device::InvalidCapacity>(
      Codes::kInvalidCapacity, operation,
      [outs](const CF::Device::InvalidCapacity& raised, CResultsString& results) {
        *outs.invalidProperties = raised.capacities;
        *outs.message = raised.msg.in();
        results << "msg: " << raised.msg.in() << "\n"
                << CLogMsg::DBG << "Returned InvalidCapacity:\n"
                << *outs.invalidProperties;
      });
}

}  // namespace

DeviceInterface::DeviceInterface() : device_(kFamily) {}

uint32_t DeviceInterface::initializeInterface(CF::Device_var device, CResultsString& results) {
  return device_.initialize(
      device.in(), results,
      {{"Failed to initialize the Device interface because the Resource interface "
        "initialization failed.\n",
        [&](CResultsString& r) {
          return ResourceInterface::initializeInterface(CF::Resource::_duplicate(device.in()), r);
        }}});
}

void DeviceInterface::uninitialize(CResultsString results) { device_.uninitialize(results); }

CF::Device_ptr DeviceInterface::getDevice() const { return device_.duplicate(); }

uint32_t DeviceInterface::usageState(CF::Device::UsageType& state, CResultsString& results) {
  return device_.call(results).trace("Calling Device's usageState\n").run([&] {
    // A read that raises skips this assignment and leaves state as the caller set it.
    state = device_->usageState();
    results << "The retrieved usageState is " << state << "\n";
  });
}

uint32_t DeviceInterface::adminState(CF::Device::AdminType& state, CResultsString& results) {
  return device_.call(results).trace("Calling Device's adminState\n").run([&] {
    state = device_->adminState();
    results << "The retrieved adminState is " << state << "\n";
  });
}

uint32_t DeviceInterface::setAdminState(CF::Device::AdminType state, CResultsString& results) {
  // A normal return says only that the device took the call, not that the state has been reached;
  // setAdminStateAndWait reads it back for that.
  return device_.call(results)
      .trace([&](CResultsString& trace) { trace << "Set the adminState to " << state << "\n"; })
      .run([&] { device_->adminState(state); });
}

uint32_t DeviceInterface::operationalState(CF::Device::OperationalType& state,
                                           CResultsString& results) {
  return device_.call(results).trace("Calling Device's operationalState\n").run([&] {
    state = device_->operationalState();
    results << "The retrieved operationalState is " << state << "\n";
  });
}

uint32_t DeviceInterface::softwareProfile(std::string& softwareProfile, CResultsString& results) {
  return device_.call(results).trace("Calling Device's softwareProfile\n").run([&] {
    CORBA::String_var value = device_->softwareProfile();
    softwareProfile = value.in();
    if (softwareProfile.empty())
      results << "No softwareProfile.\n";
    else
      results << "The retrieved softwareProfile is " << softwareProfile << "\n";
  });
}

uint32_t DeviceInterface::label(std::string& label, CResultsString& results) {
  return device_.call(results).trace("Calling Device's label\n").run([&] {
    CORBA::String_var value = device_->label();
    label = value.in();
    if (label.empty())
      results << "No label.\n";
    else
      results << "The retrieved label is " << label << "\n";
  });
}

uint32_t DeviceInterface::compositeDevice(CF::AggregateDevice_var& compositeDevice,
                                          CResultsString& results) {
  return device_.call(results).trace("Calling Device's compositeDevice\n").run([&] {
    // The returned reference passes to the caller's _var, which releases it. Nil is no error here:
    // a line notes it, and the caller has to test before use.
    compositeDevice = device_->compositeDevice();
    if (CORBA::is_nil(compositeDevice.in())) results << "The compositeDevice is nil.\n";
  });
}

uint32_t DeviceInterface::allocateCapacity(const CF::Properties& capacities,
                                           CORBA::Boolean& allocated,
                                           CF::Properties& invalidCapacities, std::string& message,
                                           CResultsString& results) {
  const ExceptionOuts outs(invalidCapacities, message);
  return device_.call(results)
      .trace([&](CResultsString& trace) {
        trace << "Calling allocateCapacity with these properties:\n" << capacities;
      })
      .run(
          [&] {
            // FALSE is a normal return, so the code is 0 with allocated false, while an exception
            // gives a code and leaves allocated unchanged. A caller has to test both.
            allocated = device_->allocateCapacity(capacities);
            results << "AllocateCapacity returned " << (allocated ? "TRUE" : "FALSE") << "\n";
          },
          {invalidState("allocateCapacity", outs), invalidCapacity("allocateCapacity", outs)});
}

uint32_t DeviceInterface::deallocateCapacity(const CF::Properties& capacities,
                                             CF::Properties& invalidCapacities,
                                             std::string& message, CResultsString& results) {
  const ExceptionOuts outs(invalidCapacities, message);
  return device_.call(results)
      .trace([&](CResultsString& trace) {
        trace << "Calling deallocateCapacity with these properties:\n" << capacities;
      })
      .run([&] { device_->deallocateCapacity(capacities); },
           {invalidState("deallocateCapacity", outs), invalidCapacity(nullptr, outs)});
}

uint32_t DeviceInterface::setAdminStateAndWait(CF::Device::AdminType wanted,
                                               CF::Device::AdminType& previous,
                                               CResultsString& results) {
  // Writes the code to the log before handing it back, so that the failing steps below end alike.
  const auto failed = [&](uint32_t code) {
    LogErrorMessage(code, results);
    return code;
  };
  results << CLogMsg::INF << "Checking the Device's current adminState.\n";
  if (const uint32_t code = adminState(previous, results)) return failed(code);
  // No set call is sent in this case, and previous equals wanted.
  if (previous == wanted) {
    results << CLogMsg::INF << "The Device's adminState is already " << wanted << ".\n";
    return 0;
  }
  results << CLogMsg::INF << "Setting the Device's adminState to " << wanted << ".\n";
  if (const uint32_t code = setAdminState(wanted, results)) return failed(code);
  results << CLogMsg::DBG << "Waiting for the Device to become " << wanted << ".\n";
  // The first read follows the change at once, then one follows each wait. A device that needs 2.5
  // seconds is read at about 0, 1, 2 and 3 seconds and succeeds with waits at 3.
  for (int waits = 0;; ++waits) {
    CF::Device::AdminType now = previous;
    if (const uint32_t code = adminState(now, results)) return failed(code);
    if (now == wanted) {
      results << CLogMsg::DBG << "Device became " << wanted << " after " << waits << " seconds.\n";
      return 0;
    }
    // Tested after the read, so the state is looked at once more after the tenth wait: 11 reads
    // and 10 waits, about ten seconds plus the time of the calls, before kAdminStateTimeout.
    if (waits >= kMaxAdminStateWaits) return failed(Codes::kAdminStateTimeout);
    Wait::whole(std::chrono::milliseconds(1000));
  }
}

// Goes through the sequence in order and stops at the first match. An entry that cannot be wrapped
// or read is skipped, so that it does not hide a later match. device is written only on a match.
uint32_t findDeviceById(const CF::DeviceSequence& devices, const std::string& deviceId,
                        DeviceInterface& device, CResultsString& results) {
  results << CLogMsg::DBG << "Looking for the Device with ID of " << deviceId << ".\n"
          << "Number of Devices: " << devices.length() << ".\n";
  DeviceInterface candidate;
  for (CORBA::ULong i = 0; i < devices.length(); ++i) {
    if (candidate.initializeInterface(CF::Device::_duplicate(devices[i]), results) != 0) {
      results << CLogMsg::ERR << "Internal Error: Failed to initialize the Device interface\n";
      continue;
    }
    std::string identifier;
    const CommunicationWatch watch;
    // The watch is new for each device, and LastRaised is asked only if that watch saw something
    // raised, so an exception left from an earlier call cannot make this device count as gone.
    if (const uint32_t read = candidate.identifier(identifier, results)) {
      results << CLogMsg::ERR << "Failed while accessing the identifier\n";
      // A device that refuses its identifier fails it even when the search goes on past it; a
      // registered entry whose object is gone is the fault of the list that holds it.
      const bool gone = watch.raised() && LastRaised::objectNotExist();
      if (gone)
        results << CLogMsg::ERR << "The Device at zero-based position " << i
                << " of the registeredDevices searched does not exist.\n";
      CallJudgement::failRefusedStep(results, gone ? "OE0471" : "OE0101", read, watch);
      continue;
    }
    // Counts from one, unlike the position in the message above: the device at index 2 is listed
    // here as 3.
    results << CLogMsg::DBG << i + 1 << ") " << identifier << "\n";
    if (identifier == deviceId) {
      device = candidate;
      results << CLogMsg::DBG << "Found the Device that has the ID: " << deviceId << "\n";
      return 0;
    }
    // Empties the wrapper before it is used for the next device. The skipped entries do not come
    // here; for them the next initializeInterface replaces what is held.
    candidate.uninitialize(results);
  }
  // Also the result for an empty sequence, and when the wanted device was skipped because its
  // identifier could not be read.
  return DeviceStatusTable::kNotFound;
}
