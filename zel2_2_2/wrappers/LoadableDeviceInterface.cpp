/*
 * Forwards load and unload to one held CF::LoadableDevice and maps each exception it expects to a
 * status code. initializeInterface sets up two things from the same reference: the wrapper held
 * here and the DeviceInterface part. Each operation has a short form that discards the error
 * details and a worker form that passes them to the caller through ExceptionOuts. The exception
 * rows listed with each call decide which code comes back.
 */
#include "wrappers/LoadableDeviceInterface.h"

#include <utility>

#include "wrappers/LoadableDeviceStatusTable.h"
#include "Utils/ExceptionOuts.h"
#include "Utils/OperationRaised.h"
#include "Utils/ResultsPrintUtils.h"

namespace {

using Codes = LoadableDeviceStatusTable;

// The entries are matched to WrapperFamily's members by position, so a changed order can still
// compile while swapping texts or codes of the same type.
const WrapperFamily kFamily = {
    LoadableDeviceStatusTable::family,
    RegisterFamily::first,
    {CLogMsg::DBG, "Overwriting previous instance of the LoadableDeviceInterface.\n"},
    {{CLogMsg::DBG, "No LoadableDevice is passed to the initializeInterface method.\n"},
     {CLogMsg::DBG, "Internal Test Error\n"}},
    Codes::kNilObject,
    {CLogMsg::DBG, "LoadableDeviceInterface initialized successfully\n"},
    Codes::kNotInitialized,
    {CLogMsg::DBG, "The LoadableDevice interface has not been initialized.\n"},
    CLogMsg::DBG,
    {0, nullptr},
    {0, nullptr},
    OutParameters::keep,
};

// For InvalidState just a message is passed on, unlike messageAndNumber below, so a caller should
// not expect an error number with kInvalidState.
ExceptionRow invalidState(const char* operation, const ExceptionOuts& outs) {
  return operationRaisedMessage<CF::Device::InvalidState>(Codes::kInvalidState, operation, outs);
}

template <class E>
ExceptionRow messageAndNumber(uint32_t code, const char* operation, const ExceptionOuts& outs) {
  return operationRaisedMessageAndNumber<E>(code, operation, "\n", outs);
}

}  // namespace

LoadableDeviceInterface::LoadableDeviceInterface() : loadableDevice_(kFamily) {}

uint32_t LoadableDeviceInterface::initializeInterface(CF::LoadableDevice_var loadableDevice,
                                                      CResultsString& results) {
  // The braced entry is a further step of the initialization: the text for its failure, the
  // function to run and the log level.
  return loadableDevice_.initialize(loadableDevice.in(), results,
                                    {{"An error occurred while initializing a Device.\n",
                                      [&](CResultsString& r) {
                                        // DeviceInterface takes a _var by value, which releases
                                        // its reference when it ends, so it needs a duplicate of
                                        // its own; passing in() directly would release the
                                        // caller's reference a second time. The qualified name
                                        // selects DeviceInterface's method instead of this class's
                                        // method of the same name.
                                        return DeviceInterface::initializeInterface(
                                            CF::Device::_duplicate(loadableDevice.in()), r);
                                      },
                                      CLogMsg::DBG}});
}

void LoadableDeviceInterface::uninitialize(CResultsString results) {
  loadableDevice_.uninitialize(results);
}

CF::LoadableDevice_ptr LoadableDeviceInterface::getLoadableDevice() const {
  return loadableDevice_.duplicate();
}

uint32_t LoadableDeviceInterface::load(CF::FileSystem_var fileSystem, const std::string& fileName,
                                       CF::LoadableDevice::LoadType loadKind,
                                       CResultsString& results) {
  // fileSystem is not used again after the call below, so it can be moved on to the worker form.
  ScratchOuts scratch;
  return load(std::move(fileSystem), fileName, loadKind, scratch.errorNumber, scratch.message,
              results);
}

uint32_t LoadableDeviceInterface::load(CF::FileSystem_var fileSystem, const std::string& fileName,
                                       CF::LoadableDevice::LoadType loadKind,
                                       CF::ErrorNumberType& errorNumber, std::string& message,
                                       CResultsString& results) {
  // Bundles the caller's two variables for the exception rows. It is a named local so that it
  // outlives the whole run call below, whose rows refer to it.
  const ExceptionOuts outs(errorNumber, message);
  // The row for InvalidLoadKind gets no outs, so errorNumber and message tell nothing new after
  // kInvalidLoadKind. With InvalidFileName, for example, the result is kInvalidFileName and both
  // variables are filled from the exception. fileSystem.in() just lends the reference, which the
  // parameter keeps alive until load has returned.
  return loadableDevice_.call(results)
      .trace([&](CResultsString& trace) {
        trace << "Calling load with\n"
              << "  fileName: " << fileName << "\n"
              << "  loadKind: " << loadKind << "\n";
      })
      .run([&] { loadableDevice_->load(fileSystem.in(), fileName.c_str(), loadKind); },
           {invalidState("load", outs),
            operationRaised<CF::LoadableDevice::InvalidLoadKind>(Codes::kInvalidLoadKind, "load"),
            messageAndNumber<CF::InvalidFileName>(Codes::kInvalidFileName, "load", outs),
            messageAndNumber<CF::LoadableDevice::LoadFail>(Codes::kLoadFail, "load", outs)});
}

uint32_t LoadableDeviceInterface::unload(const std::string& fileName, CResultsString& results) {
  ScratchOuts scratch;
  return unload(fileName, scratch.errorNumber, scratch.message, results);
}

uint32_t LoadableDeviceInterface::unload(const std::string& fileName,
                                         CF::ErrorNumberType& errorNumber, std::string& message,
                                         CResultsString& results) {
  const ExceptionOuts outs(errorNumber, message);
  // kInvalidState and kInvalidFileName are the same codes that load returns; the operation name
  // given to each row is what tells the two apart in the printed text.
  return loadableDevice_.call(results)
      .trace("Calling unload with:\n  fileName: " + fileName + "\n")
      .run([&] { loadableDevice_->unload(fileName.c_str()); },
           {invalidState("unload", outs),
            messageAndNumber<CF::InvalidFileName>(Codes::kInvalidFileName, "unload", outs)});
}
