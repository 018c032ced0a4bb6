/*
 * Works out a node kind by narrowing an object reference to one interface after another. Classify
 * walks a table that pairs each test with its kind, and the first test that succeeds decides. The
 * naming context is tried last, outside the table, and a reference that matches nothing becomes a
 * plain line.
 */
#include "NodeClassifier.h"

#include <CF.hh>
#include <LogService.hh>
#include <omniORB4/Naming.hh>

#include "NodeKind.h"
#include "Tolerated.h"

namespace {

template <class Interface>
bool is(CORBA::Object_ptr object) {
  // _narrow gives nil, not an exception, for an object of another type; the _var releases the
  // reference that a successful narrow returns.
  typename Interface::_var_type narrowed = Interface::_narrow(object);
  return !CORBA::is_nil(narrowed.in());
}

using Check = bool (*)(CORBA::Object_ptr);
struct Candidate {
  Check check;
  int kind;
};

// The order matters: a derived interface is tried before its bases.
const Candidate kCandidates[] = {
    {is<CF::DomainManager>, NodeKind::kDomainManager},
    {is<CF::DeviceManager>, NodeKind::kDeviceManager},
    {is<CF::Application>, NodeKind::kApplication},
    {is<CF::ApplicationFactory>, NodeKind::kApplicationFactory},
    {is<CF::ExecutableDevice>, NodeKind::kExecutableDevice},
    {is<CF::LoadableDevice>, NodeKind::kLoadableDevice},
    {is<CF::Device>, NodeKind::kDevice},
    {is<CF::AggregateDevice>, NodeKind::kAggregateDevice},
    {is<CF::Resource>, NodeKind::kResource},
    {is<CF::ResourceFactory>, NodeKind::kResourceFactory},
    {is<CF::FileManager>, NodeKind::kFileManager},
    {is<CF::FileSystem>, NodeKind::kFileSystem},
    {is<LogService::Log>, NodeKind::kLogService},
    {is<CF::Port>, NodeKind::kPort},
};

}  // namespace

int NodeClassifier::Classify(CORBA::Object_ptr object, Operator& op) {
  if (CORBA::is_nil(object)) return NodeKind::kLine;
  try {
    // An ExecutableDevice also narrows to Device and Resource, so only the row order gives it kind
    // 4 and not 6 or 11.
    for (const auto& candidate : kCandidates)
      if (candidate.check(object)) return candidate.kind;
  } catch (const CORBA::Exception& e) {
    op.Message(e._rep_id(), "Narrow Exception");
  } catch (...) {
    LogTolerated("classifying an object", "an exception that is not a CORBA exception");
  }
  // A try block of its own, so that this narrow still runs after one above has thrown.
  try {
    if (is<CosNaming::NamingContext>(object)) return NodeKind::kNamingContext;
  } catch (const CORBA::Exception& e) {
    LogTolerated("narrowing to a naming context", e);
  } catch (...) {
    LogTolerated("narrowing to a naming context", "an exception that is not a CORBA exception");
  }
  return NodeKind::kLine;
}
