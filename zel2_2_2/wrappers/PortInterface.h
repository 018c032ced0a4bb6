#pragma once
// Wrapper of one CF::Port obtained from getPort: connectPort and disconnectPort. Unlike the other
// wrappers it stays as it is when a second initialisation fails: it keeps working with its port.
#include <cstdint>
#include <string>

#include "CF.hh"
#include "CResultsString.h"
#include "Utils/WrappedObject.h"

class PortInterface {
 public:
  PortInterface();

  // Takes the reference over.
  uint32_t initializeInterface(CF::Port_var port, CResultsString& results);
  void uninitialize(CResultsString results);
  // A duplicate of the held reference; the caller releases it.
  CF::Port_ptr getPort() const;

  // The connection is taken over. The worker forms hand back the error code and message of an
  // InvalidPort; after any other completed call they are 0 and "".
  uint32_t connectPort(CORBA::Object_var connection, const std::string& connectionId,
                       CResultsString& results);
  uint32_t connectPort(CORBA::Object_var connection, const std::string& connectionId,
                       CORBA::UShort& errorCode, std::string& message, CResultsString& results);
  uint32_t disconnectPort(const std::string& connectionId, CResultsString& results);
  uint32_t disconnectPort(const std::string& connectionId, CORBA::UShort& errorCode,
                          std::string& message, CResultsString& results);

 private:
  WrappedObject<CF::Port> port_;
};
