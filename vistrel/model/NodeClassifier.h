#pragma once
#include <omniORB4/CORBA.h>

#include "Operator.h"

// Finds an object's node kind by narrowing it to the Core Framework interfaces, most derived
// first. Each narrow may ask the object (_is_a), so one object can cost fifteen calls.
class NodeClassifier {
 public:
  // A CORBA failure during the Core Framework narrows is shown ("Narrow Exception") and ends
  // them without a match; the naming-context narrow that follows fails silently (kind 0).
  static int Classify(CORBA::Object_ptr object, Operator& op);
};
