/*
 * Wraps one CORBA resource and initialises four base wrappers with the same object, so that its
 * inherited interfaces can be used through one instance. The resource's own operations run through
 * resource_, which supplies the uninitialised check and the exception handling. Each operation
 * adds rows for the exceptions that have their own codes. start and stop share one row builder,
 * which also hands the error number and message back.
 */
#include "wrappers/ResourceInterface.h"

#include "wrappers/ResourceStatusTable.h"
#include "Utils/ExceptionOuts.h"
#include "Utils/ResultsPrintUtils.h"

namespace {

using Codes = ResourceStatusTable;

// OBJECT_NOT_EXIST and TRANSIENT have codes of their own only where the identifier is read: that
// read is how tests learn that a released resource is gone. start and stop leave both to the
// generic rung.
const WrapperFamily kFamily = {
    ResourceStatusTable::family,
    RegisterFamily::first,
    {CLogMsg::DBG, "Overwriting previous instance of the Resource interface.\n"},
    {{CLogMsg::DBG, "A NULL parameter was passed to ResourceInterface intialize.\n"},
     {CLogMsg::DBG, nullptr}},
    Codes::kNilObject,
    {CLogMsg::DBG, "ResourceInterface initialized successfully.\n"},
    Codes::kNotInitialized,
    {CLogMsg::DBG, "ResourceInterface has not been initialized\n"},
    CLogMsg::DBG,
    {0, nullptr},
    {0, nullptr},
    OutParameters::reset,
};

// The system-exception report under a code of this family.
template <class E>
ExceptionRow reported(uint32_t code) {
  return on<E>(code, [](const E& raised, CResultsString& results) { results << raised; });
}

// "<operation> operation raised <Name> exception.", the id line, then the message and error
// number, both handed to the caller.
template <class E>
ExceptionRow raised(uint32_t code, const char* first, const char* idLead,
                    const ExceptionOuts& outs) {
  // The row is used after this function has returned, so the lambda captures by value; references
  // to these parameters would dangle. Copying outs is enough, because it holds pointers and the
  // copy still writes to the caller's variables.
  return on<E>(code, [first, idLead, outs](const E& error, CResultsString& results) {
    *outs.errorNumber = error.errorNumber;
    *outs.message = error.msg.in();
    // first brings its own line break and idLead does not, so the id follows idLead on the second
    // line. With error number 5 and message "busy", the report ends in "msg: busy" and
    // "errorNumber: 5".
    results << first << idLead << error._rep_id() << ".\n"
            << "msg: " << error.msg.in() << "\nerrorNumber: " << error.errorNumber << "\n";
  });
}

}  // namespace

ResourceInterface::ResourceInterface() : resource_(kFamily) {}

uint32_t ResourceInterface::initializeInterface(CF::Resource_var resource,
                                                CResultsString& results) {
  // Borrowed from the parameter, which keeps its reference until this method returns, so object is
  // valid while the steps run.
  CF::Resource_ptr object = resource.in();
  // On a second initialisation that fails at PropertySet, LifeCycle already has the new object
  // while TestableObject and PortSupplier still have the old one. Initialise again successfully
  // before using the parts together.
  return resource_.initialize(
      object, results,
      {{"Failed to initialize the Resource interface because the LifeCycle interface "
        "initialization failed.\n",
        [&](CResultsString& r) {
          // CF::Resource inherits this interface, so the pointer converts without a narrow and
          // without asking the remote object; the steps therefore need no guard like the one in
          // PwResourceFactoryInterface. The duplicate is needed because each part takes over the
          // reference it receives. The qualified name is needed because this class's own
          // initializeInterface hides those of the bases.
          return LifeCycleInterface::initializeInterface(CF::LifeCycle::_duplicate(object), r);
        }},
       {"Failed to initialize the Resource interface because the PropertySet interface "
        "initialization failed.\n",
        [&](CResultsString& r) {
          return PropertySetInterface::initializeInterface(CF::PropertySet::_duplicate(object), r);
        }},
       {"Failed to initialize the Resource interface because the TestableObject interface "
        "initialization failed.\n",
        [&](CResultsString& r) {
          return TestableObjectInterface::initializeInterface(
              CF::TestableObject::_duplicate(object), r);
        }},
       {"Failed to initialize the Resource interface because the PortSupplier interface "
        "initialization failed.\n",
        [&](CResultsString& r) {
          return PortSupplierInterface::initializeInterface(CF::PortSupplier::_duplicate(object),
                                                            r);
        }}});
}

void ResourceInterface::uninitialize(CResultsString results) { resource_.uninitialize(results); }

CF::Resource_ptr ResourceInterface::getResource() const { return resource_.duplicate(); }

uint32_t ResourceInterface::identifier(std::string& identifier, CResultsString& results) {
  return resource_.call(results)
      .notInitialized({CLogMsg::DBG, "Resource has not been initialized.\n"})
      .trace("Calling Resource identifier\n")
      .run(
          [&] {
            CORBA::String_var value = resource_->identifier();
            identifier = value.in();
            // An empty identifier only changes the log line. The call still counts as completed,
            // so a caller that requires a value must test the string itself.
            if (identifier.empty())
              results << "No identifier.\n";
            else
              results << identifier << "\n";
          },
          {reported<CORBA::OBJECT_NOT_EXIST>(Codes::kObjectNotExist),
           reported<CORBA::TRANSIENT>(Codes::kTransient)});
}

// For callers that need only the code: the error number and message go into locals that live until
// the full form has returned.
uint32_t ResourceInterface::start(CResultsString& results) {
  ScratchOuts scratch;
  return start(scratch.errorNumber, scratch.message, results);
}

uint32_t ResourceInterface::start(CF::ErrorNumberType& errorNumber, std::string& message,
                                  CResultsString& results) {
  // The same outs goes to the call and to the exception row. If they pointed to different
  // variables, the call would reset one pair while a StartError filled the other.
  const ExceptionOuts outs(errorNumber, message);
  return resource_.call(results)
      .trace("Calling Resource start\n")
      .outs(outs)
      .run([&] { resource_->start(); },
           {raised<CF::Resource::StartError>(Codes::kStartError,
                                             "start operation raised StartError exception.\n",
                                             "StartError exception: ", outs)});
}

uint32_t ResourceInterface::stop(CResultsString& results) {
  ScratchOuts scratch;
  return stop(scratch.errorNumber, scratch.message, results);
}

// Follows the same path as start, with its own code and a slightly different id line: "StopError
// exception ID: " here, "StartError exception: " there.
uint32_t ResourceInterface::stop(CF::ErrorNumberType& errorNumber, std::string& message,
                                 CResultsString& results) {
  const ExceptionOuts outs(errorNumber, message);
  return resource_.call(results)
      .trace("Calling Resource stop\n")
      .outs(outs)
      .run([&] { resource_->stop(); },
           {raised<CF::Resource::StopError>(Codes::kStopError,
                                            "stop operation raised StopError exception.\n",
                                            "StopError exception ID: ", outs)});
}
