/*
 * Holds one pseudo waveform factory and offers the same object through two base wrappers, one for
 * creating resources and one for properties. Initialisation passes the object to the held wrapper
 * together with two steps, each of which narrows it and initialises one base. An exception from a
 * narrow becomes a status code instead of leaving the method. The codes come from the
 * ResourceFactory family.
 */
#include "wrappers/PwResourceFactoryInterface.h"

#include "wrappers/ResourceFactoryStatusTable.h"
#include "Utils/ExceptionLadder.h"

namespace {

using Codes = ResourceFactoryStatusTable;

// Entries are matched by position, so keep their order. The last two are spelled out here, while
// ResourceFactoryInterface's table leaves them to their defaults.
const WrapperFamily kFamily = {
    ResourceFactoryStatusTable::family,
    RegisterFamily::first,
    {CLogMsg::DBG, "Overwriting previous instance of the PW ResourceFactory interface.\n"},
    {{CLogMsg::INF, "No PwResourceFactory object was provided for initializeInterface\n"},
     {CLogMsg::INF, nullptr}},
    Codes::kInvalidParameters,
    {CLogMsg::DBG, "PwResourceFactoryInterface initialized successfully.\n"},
    Codes::kNotInitialized,
    {CLogMsg::INF, "ResourceFactory Interface is not initialized.\n"},
    CLogMsg::DBG,
    {0, nullptr},
    {0, nullptr},
    OutParameters::keep,
    Reinitialization::clearsFlag,
    HoldReference::beforeParts,
};

// A part's own initialisation, with the narrow that may ask the factory guarded by the ladder.
template <class Narrow>
uint32_t guarded(CResultsString& results, Narrow narrowAndInitialize) {
  try {
    // The narrow has to happen inside this call. Passed in as a ready-made argument, it would run
    // before the try and its exception would escape.
    return narrowAndInitialize();
  } catch (...) {
    return ExceptionLadder::handleCurrentException(kFamily, results);
  }
}

}  // namespace

// Bases are constructed before members, so ResourceFactoryInterface has already registered the
// family's rows when factory_ is built.
PwResourceFactoryInterface::PwResourceFactoryInterface() : factory_(kFamily) {}

uint32_t PwResourceFactoryInterface::initializeInterface(
    PseudoWaveform::ResourceFactory_var factory, CResultsString& results) {
  // Borrowed pointer: the parameter still owns its reference and releases it on return, so the
  // steps below may use object only during this call.
  PseudoWaveform::ResourceFactory_ptr object = factory.in();
  return factory_.initialize(object, results,
                             {{nullptr,
                               [&](CResultsString& r) {
                                 return guarded(r, [&] {
                                   return ResourceFactoryInterface::initializeInterface(
                                       CF::ResourceFactory::_narrow(object), r);
                                 });
                               }},
                              {nullptr, [&](CResultsString& r) {
                                 return guarded(r, [&] {
                                   return PropertySetInterface::initializeInterface(
                                       CF::PropertySet::_narrow(object), r);
                                 });
                               }}});
}

// Reaches only this class's own wrapper. The two bases keep their state, and their uninitialize
// methods are hidden by this one, so call them by qualified name.
void PwResourceFactoryInterface::uninitialize(CResultsString results) {
  factory_.uninitialize(results);
}

PseudoWaveform::ResourceFactory_ptr PwResourceFactoryInterface::getPwResourceFactory() const {
  return factory_.duplicate();
}
