/*
 * Passes each operation on to one held WrappedObject, built from kFamily, which supplies the codes
 * and log lines it reports with. A reference has to go in through initializeAggregateDevice before
 * devices can read the sequence, and kFamily gives kNotInitialized for a call made without one.
 */
#include "wrappers/AggregateDeviceInterface.h"

#include "wrappers/AggregateDeviceStatusTable.h"
#include "Utils/ResultsPrintUtils.h"

namespace {

using Codes = AggregateDeviceStatusTable;

const WrapperFamily kFamily = {
    AggregateDeviceStatusTable::family,
    RegisterFamily::first,
    {CLogMsg::DBG, "Overwriting previous instance of the AggregateDeviceInterface.\n"},
    {{CLogMsg::DBG, "No AggregateDevice is passed to initializeAggregateDevice\n"},
     {CLogMsg::DBG, "Internal Test Error\n"}},
    Codes::kNilObject,
    {CLogMsg::DBG, "AggregateDeviceInterface initialized successfully\n"},
    Codes::kNotInitialized,
    {CLogMsg::DBG, "The AggregateDevice interface has not been initialized\n"},
    CLogMsg::DBG,
    {Codes::kObjectNotExist, nullptr},
    {Codes::kTransient, nullptr},
    OutParameters::keep,
};

}  // namespace

AggregateDeviceInterface::AggregateDeviceInterface() : aggregateDevice_(kFamily) {}

uint32_t AggregateDeviceInterface::initializeAggregateDevice(
    CF::AggregateDevice_var aggregateDevice, CResultsString& results) {
  // in() only lends the pointer: the by-value _var still releases its own reference on return, so
  // whatever is held past this point needs a reference of its own.
  return aggregateDevice_.initialize(aggregateDevice.in(), results);
}

void AggregateDeviceInterface::uninitialize(CResultsString results) {
  aggregateDevice_.uninitialize(results);
}

CF::AggregateDevice_ptr AggregateDeviceInterface::getAggregateDevice() const {
  return aggregateDevice_.duplicate();
}

uint32_t AggregateDeviceInterface::devices(CF::DeviceSequence_out devices,
                                           CResultsString& results) {
  return aggregateDevice_.call(results)
      .trace("Retrieving the AggregateDevice's device sequence.\n")
      .run([&] {
        // The _out parameter takes over the sequence the call returns, so freeing it falls to the
        // caller; ptr() below only looks at it for printing.
        devices = aggregateDevice_->devices();
        results << "The retrieved devices are \n" << *devices.ptr();
      });
}
