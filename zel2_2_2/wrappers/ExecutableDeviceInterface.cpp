/*
 * Turns calls on one held CF::ExecutableDevice into status codes and result lines, so that a test
 * reads a code where the device raised an exception. Both operations go through
 * executableDevice_.call, which is given a trace, the remote call and a list of rows pairing each
 * expected exception with its code. The shorter overloads supply scratch variables and forward
 * until the longest one makes the call, so the rows of an operation stand in one place. kFamily
 * holds the codes and texts for initialisation and for a wrapper that was not initialised.
 */
#include "wrappers/ExecutableDeviceInterface.h"

#include "wrappers/ExecutableDeviceStatusTable.h"
#include "Utils/ExceptionOuts.h"
#include "Utils/OperationRaised.h"
#include "Utils/ResultsPrintUtils.h"

namespace {

using Codes = ExecutableDeviceStatusTable;

// The entries are positional, so their order has to follow WrapperFamily. A nil device has two
// lines to write here. The two {0, nullptr} entries stand where the File wrapper's family puts its
// OBJECT_NOT_EXIST and TRANSIENT codes; this family names none of its own.
const WrapperFamily kFamily = {
    ExecutableDeviceStatusTable::family,
    RegisterFamily::first,
    {CLogMsg::DBG, "Overwriting previous instance of the ExecutableDeviceInterface.\n"},
    {{CLogMsg::DBG, "No ExecutableDevice is passed to initializeExecutableDevice.\n"},
     {CLogMsg::DBG, "Internal Test Error.\n"}},
    Codes::kNilObject,
    {CLogMsg::DBG, "ExecutableDeviceInterface initialized successfully.\n"},
    Codes::kNotInitialized,
    {CLogMsg::DBG, "The ExecutableDevice interface has not initialized.\n"},
    CLogMsg::DBG,
    {0, nullptr},
    {0, nullptr},
    OutParameters::keep,
};

ExceptionRow invalidState(const char* operation, const ExceptionOuts& outs) {
  return operationRaisedMessage<CF::Device::InvalidState>(Codes::kInvalidState, operation, outs);
}

// For exceptions that carry an error number besides their message. No argument reveals E, so each
// use has to name it, as in messageAndNumber<CF::InvalidFileName>(...).
template <class E>
ExceptionRow messageAndNumber(uint32_t code, const char* operation, const ExceptionOuts& outs) {
  return operationRaisedMessageAndNumber<E>(code, operation, ", ", outs);
}

// InvalidParameters and InvalidOptions hand their list back through the same out-parameter.
template <class E, CF::Properties E::*list>
ExceptionRow returnedProperties(uint32_t code, const char* returned, const ExceptionOuts& outs) {
  // The member pointer picks the list at compile time, invalidParms or invalidOpts, so one body
  // serves both exceptions. The lambda runs after this function has returned, so it holds outs by
  // value; the copy still points to the caller's variables. outs.invalidProperties must already
  // point to a list when the row is built, which the full execute sees to.
  return operationRaised<E>(code, "execute",
                            [returned, outs](const E& raised, CResultsString& results) {
                              *outs.invalidProperties = raised.*list;
                              // Prints the copy just made, so the lines show what the caller gets
                              // back.
                              results << returned << CLogMsg::DBG << *outs.invalidProperties;
                            });
}

}  // namespace

ExecutableDeviceInterface::ExecutableDeviceInterface() : executableDevice_(kFamily) {}

uint32_t ExecutableDeviceInterface::initializeInterface(CF::ExecutableDevice_var executableDevice,
                                                        CResultsString& results) {
  // The base class is initialised as a step of this initialisation, with its own failure text and
  // level, so a caller makes one call and gets one code for both parts.
  return executableDevice_.initialize(
      executableDevice.in(), results,
      {{"An error occurred while initializing a ExecutableDevice.\n",
        [&](CResultsString& r) {
          // _duplicate gives the base a reference of its own to release. Passing the bare pointer
          // would leave two owners releasing the same reference.
          return LoadableDeviceInterface::initializeInterface(
              CF::LoadableDevice::_duplicate(executableDevice.in()), r);
        },
        CLogMsg::DBG}});
}

void ExecutableDeviceInterface::uninitialize(CResultsString results) {
  executableDevice_.uninitialize(results);
}

CF::ExecutableDevice_ptr ExecutableDeviceInterface::getExecutableDevice() const {
  return executableDevice_.duplicate();
}

uint32_t ExecutableDeviceInterface::execute(const std::string& functionName,
                                            const CF::Properties& options,
                                            const CF::Properties& parameters,
                                            CF::ExecutableDevice::ProcessID_Type& processId,
                                            CResultsString& results) {
  // The rows write exception details whether or not the caller asked for them; here they land in
  // locals that end with the call.
  ScratchOuts scratch;
  return execute(functionName, options, parameters, scratch.invalidProperties, processId,
                 scratch.errorNumber, scratch.message, results);
}

uint32_t ExecutableDeviceInterface::execute(const std::string& functionName,
                                            const CF::Properties& options,
                                            const CF::Properties& parameters,
                                            CF::ExecutableDevice::ProcessID_Type& processId,
                                            CF::ErrorNumberType& errorNumber, std::string& message,
                                            CResultsString& results) {
  // Only the returned property list is dropped in this form; the error number and message go
  // straight to the caller's variables.
  ScratchOuts scratch;
  return execute(functionName, options, parameters, scratch.invalidProperties, processId,
                 errorNumber, message, results);
}

uint32_t ExecutableDeviceInterface::execute(const std::string& functionName,
                                            const CF::Properties& options,
                                            const CF::Properties& parameters,
                                            CF::Properties& invalidProperties,
                                            CF::ExecutableDevice::ProcessID_Type& processId,
                                            CF::ErrorNumberType& errorNumber, std::string& message,
                                            CResultsString& results) {
  // Not const, unlike in terminate: the constructor takes just the number and the message, and the
  // place for a returned list is set afterwards. That has to happen before the rows below are
  // built, because they copy outs.
  ExceptionOuts outs(errorNumber, message);
  outs.invalidProperties = &invalidProperties;
  using Device = CF::ExecutableDevice;
  return executableDevice_.call(results)
      .trace([&](CResultsString& trace) {
        trace << "Calling execute with\n"
              << "functionName: " << functionName << "\n"
              << "options: \n"
              << options << "parameters: \n"
              << parameters;
      })
      .run(
          [&] {
            // If the device raises an exception, neither the assignment nor the line after it
            // takes place, so processId keeps the value the caller passed in.
            processId = executableDevice_->execute(functionName.c_str(), options, parameters);
            results << "returned processID: " << CResultsString::HEX_BASE << processId << "\n";
          },
          {invalidState("execute", outs),
           operationRaised<Device::InvalidFunction>(Codes::kInvalidFunction, "execute"),
           returnedProperties<Device::InvalidParameters, &Device::InvalidParameters::invalidParms>(
               Codes::kInvalidParameters, "Returned InvalidParameters:\n", outs),
           returnedProperties<Device::InvalidOptions, &Device::InvalidOptions::invalidOpts>(
               Codes::kInvalidOptions, "Returned InvalidOptions:\n", outs),
           messageAndNumber<CF::InvalidFileName>(Codes::kInvalidFileName, "execute", outs),
           messageAndNumber<Device::ExecuteFail>(Codes::kExecuteFail, "execute", outs)});
}

uint32_t ExecutableDeviceInterface::terminate(CF::ExecutableDevice::ProcessID_Type processId,
                                              CResultsString& results) {
  ScratchOuts scratch;
  return terminate(processId, scratch.errorNumber, scratch.message, results);
}

// The code tells how the device answered the call. Whether the process has really ended is not
// looked at here, so a test has to check that itself.
uint32_t ExecutableDeviceInterface::terminate(CF::ExecutableDevice::ProcessID_Type processId,
                                              CF::ErrorNumberType& errorNumber,
                                              std::string& message, CResultsString& results) {
  const ExceptionOuts outs(errorNumber, message);
  return executableDevice_.call(results)
      .trace([&](CResultsString& trace) {
        trace << "Calling terminate with processId:  " << processId << "\n";
      })
      .run([&] { executableDevice_->terminate(processId); },
           {invalidState("terminate", outs), messageAndNumber<CF::ExecutableDevice::InvalidProcess>(
                                                 Codes::kInvalidProcess, "terminate", outs)});
}
