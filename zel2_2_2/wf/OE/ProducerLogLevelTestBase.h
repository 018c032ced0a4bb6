#pragma once
// The property set whose PRODUCER_LOG_LEVEL the ProducerLogLevel test changes: the running
// application installed from the operator's SAD, which forwards the property to its assembly
// controller.
#include "wrappers/PropertySetInterface.h"

class ProducerLogLevelTestBase {
 protected:
  PropertySetInterface logLevelProperties;
};
