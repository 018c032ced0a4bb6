// Each SCA-compliant component of the application, asked through getPort for each port its SAD
// names for it, answers an object that is not nil.
#include "CResultsString.h"
#include "Port/PortSupplierStatusTable.h"
#include "Resource/ResourceInterface.h"
#include "Resource/ResourceStatusTable.h"
#include "TestRegistrar.h"
#include "Utils/ExceptionLadder.h"
#include "wf/Utils/TraceScope.h"
#include "wf/ports/GetPortTest.h"

namespace {

class TestGetPort : public GetPortTest {
 public:
  TestGetPort() : GetPortTest("AP0089", "Feb 2007", " UNTESTED") {}

 private:
  uint32_t testPort(const ComponentPortRecord& record, ResourceInterface resource,
                    CResultsString& results) override {
    const TraceScope trace("TestGetPort::testValidPort", __FILE__, __LINE__, results);
    results << CLogMsg::INF << "----------------------------------------\n"
            << requirement << ": Step 2a-iii\n"
            << "----------------------------------------\n"
            << "Calling getPort() on port name: "
            << "'" << record.portName << "'\n";
    CORBA::Object_var port;
    const uint32_t status = resource.getPort(port, record.portName.c_str(), results);
    std::string text = "'" + record.portName + "'";
    if (status != 0) {
      results << CLogMsg::ERR << "An error occurred while calling "
              << "getPort() with port name: "
              << "'" << record.portName << "'"
              << ".\n";
      // The SAD declares the port: refusing it as unknown is the component's own failure.
      if (status == PortSupplierStatusTable::kUnknownPort)
        tally.recordFailed(requirement, text + requirement + " FAILED");
      else
        tally.recordUntested(requirement, text + requirement + " UNTESTED");
      return status;
    }
    results << CLogMsg::INF << "Verify object returned is a CORBA object...\n";
    const uint32_t check = checkPortObject(port, record.portName, results);
    if (check == 0)
      tally.recordPassed(requirement, text + requirement + " PASSED");
    else
      tally.recordFailed(requirement, text + requirement + " FAILED");
    return check;
  }

  static uint32_t checkPortObject(const CORBA::Object_var& port, const std::string& portName,
                                  CResultsString& results) {
    const TraceScope trace("TestGetPort::checkPortObject", __FILE__, __LINE__, results);
    std::string text = "The returned object for port: '" + portName + "'";
    try {
      if (!CORBA::is_nil(port.in())) {
        results << CLogMsg::INF << text << " is a CORBA object.\n";
        return 0;
      }
      results << CLogMsg::ERR << text << " is CORBA::Object::_nil().\n";
      return ResourceStatusTable::kGetPortNil;
    } catch (...) {
      return ExceptionLadder::handleCurrentException(results);
    }
  }
};

const TestRegistrar<TestGetPort> reg("getPort Valid CORBA Object", {"AP0089"});

}  // namespace
