/*
 * Calls connectPort and disconnectPort on one held CF::Port and turns the outcome into a status
 * code and lines in the results. The short form of each operation passes local variables to the
 * worker form, which makes the call. The worker forms hand the port call to the wrapped object as
 * a lambda, together with rows that map the CORBA exceptions they expect to codes. The codes and
 * lines for a nil or not yet initialised port come from the constant family description given to
 * the constructor.
 */
#include "wrappers/PortInterface.h"

#include <utility>

#include "wrappers/PortStatusTable.h"

namespace {

using Codes = PortStatusTable;

// The entries are matched by position, so their order must follow the members of WrapperFamily. A
// pair with nullptr carries no text.
const WrapperFamily kFamily = {
    PortStatusTable::family,
    RegisterFamily::first,
    {CLogMsg::DBG, nullptr},
    {{CLogMsg::INF, "PortInterface CF::Port pointer is nil.\n"}, {CLogMsg::INF, nullptr}},
    Codes::kNilObject,
    {CLogMsg::DBG, "PortInterface initialized successfully.\n"},
    Codes::kNotInitialized,
    {CLogMsg::INF, "PortInterface Interface has not been initialized.\n"},
    CLogMsg::DBG,
    {0, nullptr},
    {0, nullptr},
    OutParameters::keep,
    Reinitialization::keepsFlag,
};

// The first line names the operation; the error code and message are handed to the caller.
ExceptionRow invalidPort(const char* line, CORBA::UShort& errorCode, std::string& message) {
  // The handler keeps references to the caller's errorCode and message, so the row must not
  // outlive them; both callers here build it inside the run call itself.
  return on<CF::Port::InvalidPort>(
      Codes::kInvalidPort,
      [line, &errorCode, &message](const CF::Port::InvalidPort& error, CResultsString& results) {
        errorCode = error.errorCode;
        message = error.msg.in();
        // With errorCode 3 and msg "busy" the operation's line is followed by "error code: 3." and
        // "message: busy".
        results << line << "error code: " << error.errorCode << ".\n"
                << "message: " << error.msg.in() << "\n";
      });
}

}  // namespace

PortInterface::PortInterface() : port_(kFamily) {}

uint32_t PortInterface::initializeInterface(CF::Port_var port, CResultsString& results) {
  // The var parameter releases its reference when this method returns, so the wrapped object needs
  // a reference count of its own to go on using the port.
  return port_.initialize(port.in(), results);
}

void PortInterface::uninitialize(CResultsString results) { port_.uninitialize(results); }

CF::Port_ptr PortInterface::getPort() const { return port_.duplicate(); }

uint32_t PortInterface::connectPort(CORBA::Object_var connection, const std::string& connectionId,
                                    CResultsString& results) {
  // These locals end with the call: the caller of this form learns the code and message of an
  // InvalidPort only from the lines in results.
  CORBA::UShort errorCode = 0;
  std::string message;
  return connectPort(std::move(connection), connectionId, errorCode, message, results);
}

uint32_t PortInterface::connectPort(CORBA::Object_var connection, const std::string& connectionId,
                                    CORBA::UShort& errorCode, std::string& message,
                                    CResultsString& results) {
  // Written even when there is no port to call.
  results << CLogMsg::DBG << "Performing connectPort on connectionID: " << connectionId << "\n";
  return port_.call(results).run(
      [&] {
        // Cleared just before the remote call, so a value left from an earlier call, say 7, reads
        // 0 after a success or an OccupiedPort. If the lambda is not run, the caller's values
        // stay.
        errorCode = 0;
        message.clear();
        port_->connectPort(connection.in(), connectionId.c_str());
      },
      {invalidPort("PortInterface connectPort InvalidPort exception\n", errorCode, message),
       on<CF::Port::OccupiedPort>(Codes::kOccupiedPort,
                                  "PortInterface connectPort OccupiedPort exception.\n")});
}

uint32_t PortInterface::disconnectPort(const std::string& connectionId, CResultsString& results) {
  CORBA::UShort errorCode = 0;
  std::string message;
  return disconnectPort(connectionId, errorCode, message, results);
}

uint32_t PortInterface::disconnectPort(const std::string& connectionId, CORBA::UShort& errorCode,
                                       std::string& message, CResultsString& results) {
  results << CLogMsg::DBG << "Performing disconnectPort on connectionID: " << connectionId << "\n";
  // Only InvalidPort has a row here; OccupiedPort belongs to connecting.
  return port_.call(results).run(
      [&] {
        errorCode = 0;
        message.clear();
        port_->disconnectPort(connectionId.c_str());
      },
      {invalidPort("PortInterface disconnectPort InvalidPort exception.\n", errorCode, message)});
}
