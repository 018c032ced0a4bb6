// What the device manager handed the PseudoDevice it started: SCA's execute parameters, the
// execparams, the stack size and priority, one initialize and then one configure with the
// instantiation's value.
#include "DeviceManager/DeviceMgrExecuteParameters.h"
#include "TestRegistrar.h"

namespace {

class TestDeviceMgrExecuteParametersDev : public TestDeviceMgrExecuteParameters {
 public:
  TestDeviceMgrExecuteParametersDev() : TestDeviceMgrExecuteParameters(false, __FILE__) {}
};

const TestRegistrar<TestDeviceMgrExecuteParametersDev> reg(
    "DeviceManager Execute Parameters For Device",
    {"OE0478_Step_1_of_6", "OE0478_Step_2_of_6", "OE0478_Step_3_of_6", "OE0478_Step_4_of_6",
     "OE0478_Step_6_of_6", "OE0478", "OE0479", "OE0480", "OE0481", "OE0482", "OE0483"});

}  // namespace
