/*
 * Fetches ports by name from one held CF::PortSupplier and reports the outcome as a status code
 * with lines in the results. The wrapped object keeps the reference and takes its codes and lines
 * for null and uninitialised use from the constant family description; getPort adds the row for
 * UnknownPort.
 */
#include "wrappers/PortSupplierInterface.h"

#include "wrappers/PortSupplierStatusTable.h"

namespace {

using Codes = PortSupplierStatusTable;

const WrapperFamily kFamily = {
    PortSupplierStatusTable::family,
    RegisterFamily::onSuccess,
    {CLogMsg::DBG, "Overwriting previous instance of the PortSupplier interface.\n"},
    {{CLogMsg::INF, "NULL parameter passed to PortSupplier Interface initialize.\n"},
     {CLogMsg::INF, "Internal Test Error\n"}},
    Codes::kNullParameter,
    {CLogMsg::DBG, "PortSupplierInterface initialized successfully.\n"},
    Codes::kNotInitialized,
    {CLogMsg::INF, "PortSupplier Interface has not been initialized\n"},
    CLogMsg::DBG,
    {0, nullptr},
    {0, nullptr},
    OutParameters::keep,
};

}  // namespace

PortSupplierInterface::PortSupplierInterface() : portSupplier_(kFamily) {}

uint32_t PortSupplierInterface::initializeInterface(CF::PortSupplier_var portSupplier,
                                                    CResultsString& results) {
  return portSupplier_.initialize(portSupplier.in(), results);
}

void PortSupplierInterface::uninitialize(CResultsString results) {
  portSupplier_.uninitialize(results);
}

CF::PortSupplier_ptr PortSupplierInterface::getPortSupplier() const {
  return portSupplier_.duplicate();
}

uint32_t PortSupplierInterface::getPort(CORBA::Object_var& port, const char* name,
                                        CResultsString& results) {
  // Stores the code in results as well as returning it; the call below still runs and yields the
  // returned code.
  if (!portSupplier_.initialized()) results.SetStatusCode(Codes::kNotInitialized);
  // The name must not be null, since it is appended to a std::string even when no supplier is
  // held.
  return portSupplier_.call(results)
      .trace(std::string("Calling getPort with port name ") + name + "\n")
      .run(
          [&] {
            // The var takes over the returned reference and releases the one it held. An exception
            // skips the assignment, so the caller's port is then unchanged.
            port = portSupplier_->getPort(name);
            if (CORBA::is_nil(port.in())) results << "The retrieved port is nil.\n";
          },
          {on<CF::PortSupplier::UnknownPort>(
              Codes::kUnknownPort,
              [](const CF::PortSupplier::UnknownPort& error, CResultsString& results) {
                results << "getPort operation raised UnknownPort exception.\n"
                        << "UnknownPort exception ID: " << error._rep_id() << ".\n";
              })});
}
