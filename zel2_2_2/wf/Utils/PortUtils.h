#pragma once
// What the connect-port tests do with the ports of an installed application: check the operator's
// port names and connection id against its profiles, look a component and its port up, narrow a
// port, and take a connection down while checking disconnectPort (disconnect, wait, disconnect
// again and expect InvalidPort). Free functions without state; each writes its entry and exit
// trace.
#include <cstdint>
#include <string>
#include <vector>

#include "CF.hh"
#include "VerdictBasis.h"

class ApplicationInterface;
class CResultsString;
class PortInterface;
class ResourceInterface;

namespace PortUtils {

// 0 when portName is one of scdPortNames (exact case), else 0x1C002F with the SCD's names listed.
uint32_t checkPortName(std::string scdFile, std::string portName,
                       const std::vector<std::string>& scdPortNames, CResultsString& results);
// 0 for an object that is not nil, else 0x10000A.
uint32_t checkPortObject(CORBA::Object_var object, std::string portName, CResultsString& results);
// port initialised on the object narrowed to CF::Port; 0x10000B when it is none.
uint32_t narrowToPort(PortInterface& port, CORBA::Object_var object, CResultsString& results);
// narrowToPort, reporting AP0089 (secondary) on its outcome, resting on the getPort that answered
// the object; 0x10000B on any failure.
uint32_t getPortInterface(CORBA::Object_var object, std::string requirementId, PortInterface& port,
                          const VerdictBasis& getPort, CResultsString& results);
// getPort of a port the component declares, with AP0089 (secondary) FAILED on any answer but a
// port that exists: 0x130004 for UnknownPort, the wrapper's code for another exception, 0x10000A
// for a nil port, 0x90010 for a port that no longer exists. A call or a question left unanswered
// gives its code and no verdict.
uint32_t getPortObject(std::string portName, CORBA::Object_var& portObject,
                       ResourceInterface component, CResultsString& results);
// The component's object through the application's naming contexts, and resource on it.
uint32_t findComponent(CORBA::Object_var& componentObject, std::string componentId,
                       ApplicationInterface application, ResourceInterface& resource,
                       CResultsString& results);
// disconnectPort of the id, a pause of waitSeconds, and a second disconnectPort that must raise
// InvalidPort: AP0072 and AP0073 (secondary) PASSED or FAILED on it. A first call the port answered
// with an exception fails them too, and gives its code; InvalidPort does so only for a connection
// the test made itself (madeBy: the connectPort calls that made it; nullptr for the SAD's, which
// may be one the port never had), and that verdict rests on the connectPort too: the port's two
// answers disagree, and either may be the wrong one. A call left unanswered gives its code and no
// verdict.
uint32_t disconnectAndVerify(PortInterface port, std::string connectionId, std::string waitSeconds,
                             const VerdictBasis* madeBy, CResultsString& results);
// After a connectPort left unanswered (or refused with an exception raised after it ran: how says
// which), which the port may have carried out all the same: a disconnectPort of the id that judges
// nothing. InvalidPort says no connection was made; any other failure leaves a WRN line naming the
// connection that may be left.
void disconnectLeftover(PortInterface port, const std::string& connectionId,
                        CResultsString& results, const char* how = "unanswered");
// Puts a connection of the SAD back after a check took it down: a clean-up that judges nothing, so
// a connectPort left unanswered or refused leaves a WRN line naming the connection that may stay
// down.
void restoreConnection(PortInterface port, CORBA::Object_var providesPort,
                       const std::string& connectionId, CResultsString& results);
// The pause a wait text asks for: its leading decimal number of seconds (blanks skipped, 0 when it
// has none), kept between 0 and 60 s, in milliseconds.
uint32_t waitMilliseconds(const std::string& waitSeconds);
// 0 when the id is a connectinterface id of the SAD, else 0x10000E.
uint32_t checkConnectionIdInSAD(std::string sadFile, std::string connectionId,
                                CResultsString& results);
// 0 when the id is no connectinterface id of the SAD, else 0x10000F.
uint32_t checkConnectionIdUnique(std::string sadFile, std::string connectionId,
                                 CResultsString& results);

}  // namespace PortUtils
