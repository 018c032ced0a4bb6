/*
 * Runs calls on one application factory through a WrappedObject that gets its codes and log lines
 * from kFamily. The attribute reads copy one string out. create goes further: it hands the new
 * application to the caller's ApplicationInterface, remembers it in CreatedApplications, reads its
 * identifier and reports OE0101. A factory exception instead fills the caller's out-parameters and
 * gives that exception's code. A watch started before the call then tells whether a nonzero code
 * can be held against the factory or came from trouble around the station's device.
 */
#include "wrappers/ApplicationFactoryInterface.h"

#include "wrappers/CreatedApplications.h"
#include "wrappers/ApplicationFactoryStatusTable.h"
#include "Utils/CallJudgement.h"
#include "Utils/CommunicationWatch.h"
#include "Utils/ExceptionOuts.h"
#include "Utils/ResultsPrintUtils.h"

namespace {

using Codes = ApplicationFactoryStatusTable;

// The two zero codes stand where the AggregateDevice wrapper has its own codes for
// OBJECT_NOT_EXIST and TRANSIENT; this family sets none for either.
const WrapperFamily kFamily = {
    ApplicationFactoryStatusTable::family,
    RegisterFamily::first,
    {CLogMsg::DBG, "Overwriting previous instance of the ApplicationFactoryInterface.\n"},
    {{CLogMsg::INF, "NULL parameter passed to initializeInterface\n"},
     {CLogMsg::INF, "Internal Test Error!\n"}},
    Codes::kNilObject,
    {CLogMsg::DBG, "ApplicationFactoryInterface initialized successfully.\n"},
    Codes::kNotInitialized,
    {CLogMsg::INF, "ApplicationFactoryInterface has not been initialized!\n"},
    CLogMsg::DBG,
    {0, nullptr},
    {0, nullptr},
    OutParameters::keep,
};

}  // namespace

ApplicationFactoryInterface::ApplicationFactoryInterface() : factory_(kFamily) {}

uint32_t ApplicationFactoryInterface::initializeInterface(CF::ApplicationFactory_var factory,
                                                          CResultsString& results) {
  return factory_.initialize(factory.in(), results);
}

void ApplicationFactoryInterface::uninitialize(CResultsString results) {
  factory_.uninitialize(results);
}

CF::ApplicationFactory_ptr ApplicationFactoryInterface::getApplicationFactory() const {
  return factory_.duplicate();
}

uint32_t ApplicationFactoryInterface::create(const std::string& name,
                                             const CF::Properties& initConfiguration,
                                             const CF::DeviceAssignmentSequence& deviceAssignments,
                                             ApplicationInterface& application,
                                             CResultsString& results) {
  // The exception details land in these locals and go with them, so callers of this form are left
  // with the code and the log lines.
  ScratchOuts scratch;
  CF::DeviceAssignmentSequence_var invalidAssignments;
  return create(name, initConfiguration, deviceAssignments, application, scratch.invalidProperties,
                invalidAssignments, scratch.errorNumber, scratch.message, results);
}

// Gives 0 once the application is made and handed over, even when its identifier cannot be read.
// Otherwise the code comes from the hand-over, from the exception handler that matched, or from
// the wrapper itself.
uint32_t ApplicationFactoryInterface::create(
    const std::string& name, const CF::Properties& initConfiguration,
    const CF::DeviceAssignmentSequence& deviceAssignments, ApplicationInterface& application,
    CF::Properties& invalidProperties, CF::DeviceAssignmentSequence_var& invalidAssignments,
    CF::ErrorNumberType& errorNumber, std::string& message, CResultsString& results) {
  // Has to start before the call: both the basis of the OE0101 verdict and the servant checks at
  // the end are taken from what it saw.
  const CommunicationWatch watch;
  const uint32_t code = factory_.call(results)
      .trace([&](CResultsString& trace) {
        trace << "ApplicationFactory create of " << name << "\n"
              << "Number of initConfiguration items: " << initConfiguration.length() << "\n"
              << initConfiguration << "Number of deviceAssignments: " << deviceAssignments.length()
              << "\n";
        for (CORBA::ULong i = 0; i < deviceAssignments.length(); ++i)
          trace << "Component " << deviceAssignments[i].componentId.in() << " assigned Device "
                << deviceAssignments[i].assignedDeviceId.in() << ".\n";
      })
      .run(
          [&]() -> uint32_t {
            // Cleared before the call so that text from an earlier create does not survive a
            // success or an exception without a handler below. errorNumber is written only in the
            // handlers, so a success leaves it as the caller passed it.
            message.clear();
            CF::Application_var created =
                factory_->create(name.c_str(), initConfiguration, deviceAssignments);
            // Taken before the application is initialised and its identifier read, so that the
            // verdict rests on the create and not on those later calls.
            const VerdictBasis made = watch.calls();
            results << CLogMsg::DBG
                    << "Initializing ApplicationInterface class with Application created\n";
            // _retn() gives up the reference and leaves created nil, which is why the application
            // is fetched again from the wrapper below. A nonzero code leaves at once, with nothing
            // remembered and no OE0101 verdict.
            const uint32_t code = application.initializeInterface(created._retn(), results);
            if (code != 0) return code;
            const CF::Application_var createdApplication = application.getApplication();
            CreatedApplications::remember(createdApplication.in(), name);
            // An identifier that cannot be read is written as empty: the creation stands, and a
            // line names the read.
            std::string identifier;
            // A watch of its own, started after the create, so that answerOf judges this read by
            // its own calls alone.
            const CommunicationWatch reading;
            // The qualified name picks ResourceInterface's version whatever ApplicationInterface
            // declares under the same name. The code is used only to choose the warning and is not
            // returned.
            const uint32_t read = application.ResourceInterface::identifier(identifier, results);
            const CallJudgement::Answer answer = CallJudgement::answerOf(read, reading);
            // Raised and ValueRefused share the wording about an exception, while Unanswered says
            // that no answer came back. Any other answer adds no warning.
            if (answer == CallJudgement::Answer::Unanswered ||
                answer == CallJudgement::Answer::Raised ||
                answer == CallJudgement::Answer::ValueRefused)
              results << CLogMsg::WRN << "The identifier of the application created could not "
                      << "be read ("
                      << (answer == CallJudgement::Answer::Unanswered
                              ? "the read did not come back with an answer"
                              : "the radio answered the read with an exception")
                      << "); it is written as empty.\n";
            results << CLogMsg::DBG << "Created Application ID is " << identifier << "\n";
            // The create that made it.
            CallJudgement::report(results, "OE0101", CallJudgement::Verdict::Passed.restsOn(made),
                                  CLogMsg::SECONDARY_REQUIREMENT);
            return 0;
          },
          {on<CF::ApplicationFactory::CreateApplicationRequestError>(
               Codes::kCreateApplicationRequestError,
               [&](const CF::ApplicationFactory::CreateApplicationRequestError& error,
                   CResultsString& r) {
                 // A copy on the heap, since the caller reads it after the exception is gone; the
                 // _var frees the sequence it held before and owns the new one.
                 invalidAssignments = new CF::DeviceAssignmentSequence(error.invalidAssignments);
                 message.clear();
                 // This exception brings neither number nor message, so both are reset rather than
                 // left from an earlier create.
                 errorNumber = CF::CF_NOTSET;
                 r << "CreateApplicationRequestError exception\n"
                   << CLogMsg::DBG << invalidAssignments->length()
                   << " Invalid assignments listed:\n";
                 for (CORBA::ULong i = 0; i < invalidAssignments->length(); ++i)
                   r << i + 1 << ") Component ID: " << invalidAssignments[i].componentId.in()
                     << " Device ID: " << invalidAssignments[i].assignedDeviceId.in() << "\n";
               }),
           on<CF::ApplicationFactory::CreateApplicationError>(
               Codes::kCreateApplicationError,
               [&](const CF::ApplicationFactory::CreateApplicationError& error, CResultsString& r) {
                 message = error.msg.in();
                 errorNumber = error.errorNumber;
                 r << "CreateApplicationError exception\n"
                   << CLogMsg::DBG << "Messages: " << error.msg.in() << ".\n";
               }),
           on<CF::ApplicationFactory::InvalidInitConfiguration>(
               Codes::kInvalidInitConfiguration,
               [&](const CF::ApplicationFactory::InvalidInitConfiguration& error,
                   CResultsString& r) {
                 invalidProperties = error.invalidProperties;
                 message.clear();
                 errorNumber = CF::CF_NOTSET;
                 r << "InvalidInitConfiguration exception\n"
                   << CLogMsg::DBG << invalidProperties.length() << " Invalid Properties listed:\n";
                 // Only the ids are printed, counted from 1 (index 0 reads "1) "); the values go
                 // back to the caller in the copied sequence.
                 for (CORBA::ULong i = 0; i < invalidProperties.length(); ++i)
                   r << i + 1 << ") " << invalidProperties[i].id.in() << "\n";
               })});
  // The station's device fetches the file the radio loads on it from the radio's file manager: a
  // fetch the radio left without an answer fails the load, and the create's refusal is then the
  // device's failure, not the factory's.
  if (code != 0 && watch.servantCallUnanswered()) {
    // The unanswered fetch is tested first, so at most one of the two explanations is written for
    // a create.
    results << CLogMsg::INF << "No verdict on the create: the station's device could not fetch "
            << "the file to load, the radio's file manager having left its call unanswered.\n";
    // The code still goes back nonzero and unchanged; this note and the line above are what set
    // the refusal apart from one of the factory's own.
    CommunicationWatch::noteUnansweredThroughServant();
  } else if (code != 0 && watch.servantStillServing()) {
    // The radio gave up on the station's device before the device answered it.
    results << CLogMsg::INF << "No verdict on the create: the radio answered while the station's "
            << "device was still serving its call.\n";
    CommunicationWatch::noteUnansweredThroughServant();
  }
  return code;
}

uint32_t ApplicationFactoryInterface::name(std::string& name, CResultsString& results) {
  return factory_.call(results).trace("Calling ApplicationFactory's name\n").run([&] {
    // The String_var frees the string the call returned, and name keeps its own copy.
    CORBA::String_var value = factory_->name();
    name = value.in();
    results << "ApplicationFactory name retrieved: " << name << "\n";
  });
}

uint32_t ApplicationFactoryInterface::identifier(std::string& identifier, CResultsString& results) {
  // notInitialized gives this read its own line in place of the one in kFamily; no code is passed
  // with it.
  return factory_.call(results)
      .notInitialized({CLogMsg::INF, "ApplicationFactory Interface has not initialized!\n"})
      .trace("Calling ApplicationFactory's identifier\n")
      .run([&] {
        // Unlike name and softwareProfile, this read does not print the value, so a caller that
        // wants it in the results has to write it.
        CORBA::String_var value = factory_->identifier();
        identifier = value.in();
      });
}

uint32_t ApplicationFactoryInterface::softwareProfile(std::string& profile,
                                                      CResultsString& results) {
  return factory_.call(results).trace("Calling ApplicationFactory's softwareProfile\n").run([&] {
    CORBA::String_var value = factory_->softwareProfile();
    profile = value.in();
    results << "ApplicationFactory softwareProfile retrieved: " << profile << "\n";
  });
}
