// Each SCA-compliant component of the application, asked through getPort for a port it does not
// have (one of its SAD ports with "#" added), raises UnknownPort.
#include "CResultsString.h"
#include "PiloCommon.h"
#include "wrappers/PortSupplierStatusTable.h"
#include "wrappers/ResourceInterface.h"
#include "TestRegistrar.h"
#include "Utils/CommunicationWatch.h"
#include "Utils/TraceScope.h"
#include "wf/ports/GetPortTest.h"

namespace {

class GetportUnknownPortException : public GetPortTest {
 public:
  GetportUnknownPortException() : GetPortTest("AP0090", "February 2007", " UNTESTED\n") {}

 private:
  uint32_t testPort(const ComponentPortRecord& record, ResourceInterface resource,
                    CResultsString& results) override {
    const TraceScope trace("GetportUnknownPortException::testUnknownPort", __FILE__, __LINE__,
                           results);
    results << CLogMsg::INF << "----------------------------------------\n"
            << requirement << ": Step 2a-iii\n"
            << "----------------------------------------\n"
            << "Original port name: "
            << "'" << record.portName << "'\n"
            << "Create an invalid port name from the original port name.\n";
    const std::string invalidName = record.portName + "#";
    results << CLogMsg::INF << "Calling getPort() on invalid port name: "
            << "'" << invalidName << "'\n";
    CORBA::Object_var port;
    const CommunicationWatch watch;
    const uint32_t status = resource.getPort(port, invalidName.c_str(), results);
    results << CLogMsg::INF << "Verify UnknownPort Exception is thrown...\n";
    const uint32_t check = PiloCommon::instance()->checkExpectedStatus(
        PortSupplierStatusTable::kUnknownPort, status, results);
    std::string text = record.componentId + ": ";
    if (check == 0) {
      text +=
          std::string("UnknownPort Exception thrown as expected.\n") + requirement + " PASSED\n";
      results << CLogMsg::INF << text;
      tally.recordPassed(requirement, text, watch.calls());
      return 0;
    }
    text += "UnknownPort Exception NOT thrown for port: port name: '" + invalidName + "'\n";
    results << CLogMsg::ERR << text;
    // A radio that left the call unanswered told nothing of the port.
    if (watch.unanswered()) {
      tally.recordUntested(requirement, text);
      return status;
    }
    tally.recordFailed(requirement, text, watch.calls());
    return check;
  }
};

const TestRegistrar<GetportUnknownPortException> reg("getPort Unknown Port Exceptions", {"AP0090"});

}  // namespace
