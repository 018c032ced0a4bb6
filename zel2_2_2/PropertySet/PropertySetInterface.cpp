/*
 * Keeps one CF::PropertySet reference in a WrappedObject and forwards set-up, tear-down and
 * duplication to it; kFamily gives that wrapper the status codes, log texts and log levels it is
 * built with.
 */
#include "PropertySet/PropertySetInterface.h"

#include "PropertySet/PropertySetStatusTable.h"

namespace {

const WrapperFamily kFamily = {
    PropertySetStatusTable::family,
    RegisterFamily::onSuccess,
    {CLogMsg::DBG, "Overwriting previous instance of the PropertySetInterface.\n"},
    {{CLogMsg::INF, "NULL parameter passed to PropertySetInterface initialize.\n"},
     {CLogMsg::INF, "Internal Test Error\n"}},
    PropertySetStatusTable::kNullParameter,
    {CLogMsg::DBG, "PropertySetInterface initialized successfully.\n"},
    PropertySetStatusTable::kNotInitialized,
    {CLogMsg::INF, "Property Set Interface has not been initialized!\n"},
    CLogMsg::DBG,
    {0, nullptr},
    {0, nullptr},
    OutParameters::keep,
};

}  // namespace

PropertySetInterface::PropertySetInterface() : propertySet_(kFamily) {}

uint32_t PropertySetInterface::initializeInterface(CF::PropertySet_var propertySet,
                                                   CResultsString& results) {
  // in() only lends the reference: propertySet is a by-value _var, so it still releases its own
  // count when this method returns.
  return propertySet_.initialize(propertySet.in(), results);
}

void PropertySetInterface::uninitialize(CResultsString results) {
  propertySet_.uninitialize(results);
}

CF::PropertySet_ptr PropertySetInterface::getPropertySet() const {
  return propertySet_.duplicate();
}
