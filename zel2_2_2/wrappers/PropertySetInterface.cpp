/*
 * Sends configure and query to one held CF::PropertySet and turns the exceptions it raises into
 * status codes, printed details and output lists. The shorter overloads supply throwaway outputs
 * and end in the fullest form, where the remote call is made. The class also remembers which
 * PRODUCER_LOG_LEVEL levels were last seen, and that memory is dropped here whenever it may no
 * longer match the component: on initialisation and before a configure that names the property.
 */
#include "wrappers/PropertySetInterface.h"

#include "wrappers/PropertySetStatusTable.h"
#include "Utils/ExceptionOuts.h"
#include "Utils/ResultsPrintUtils.h"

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

// "<lead><number><tail>" at INF, then the list itself at DBG.
void printInvalid(const char* lead, const CF::Properties& properties, const char* tail,
                  CResultsString& results) {
  // For two properties and the texts of InvalidConfiguration this gives "There are 2 invalid
  // properties." and then the list. The switch to DBG comes last, so callers write their own lines
  // before calling this.
  results << lead << properties.length() << tail << CLogMsg::DBG << properties;
}

}  // namespace

PropertySetInterface::PropertySetInterface() : propertySet_(kFamily) {}

uint32_t PropertySetInterface::initializeInterface(CF::PropertySet_var propertySet,
                                                   CResultsString& results) {
  // The remembered levels belong to the component held until now. They are dropped before the new
  // reference is tried, so they are gone even if the initialisation fails.
  knownLevels_ = KnownLevels();
  return propertySet_.initialize(propertySet.in(), results);
}

void PropertySetInterface::uninitialize(CResultsString results) {
  propertySet_.uninitialize(results);
}

CF::PropertySet_ptr PropertySetInterface::getPropertySet() const {
  return propertySet_.duplicate();
}

uint32_t PropertySetInterface::configure(const CF::Properties& configProperties,
                                         CResultsString& results) {
  // The scratch outputs are lost on return, but the handlers still print the invalid properties
  // and the message to results.
  ScratchOuts scratch;
  return configure(configProperties, scratch.invalidProperties, scratch.message, results);
}

uint32_t PropertySetInterface::configure(const CF::Properties& configProperties,
                                         CF::Properties& invalidProperties,
                                         CResultsString& results) {
  std::string message;
  return configure(configProperties, invalidProperties, message, results);
}

uint32_t PropertySetInterface::configure(const CF::Properties& configProperties,
                                         CF::Properties& invalidProperties, std::string& message,
                                         CResultsString& results) {
  // Forgetting happens before the call and whatever its outcome, because a configure that ends in
  // PartialConfiguration may still have changed the levels. Code that wants to remember the levels
  // it configures must therefore store them after this method returns. The id is wrapped in a
  // std::string so that == compares the text and not two pointers.
  for (CORBA::ULong i = 0; i < configProperties.length(); ++i)
    if (std::string(configProperties[i].id.in()) == kProducerLogLevelId)
      knownLevels_ = KnownLevels();
  return propertySet_.call(results)
      .trace([&](CResultsString& trace) {
        trace << "Calling configure with these properties:\n" << configProperties;
      })
      .run([&] { propertySet_->configure(configProperties); },
           {on<CF::PropertySet::PartialConfiguration>(
                PropertySetStatusTable::kPartialConfiguration,
                [&](const CF::PropertySet::PartialConfiguration& error, CResultsString& r) {
                  // Copied out because the exception object ends with its handler.
                  // PartialConfiguration carries no message, so the caller's message is left as it
                  // was.
                  invalidProperties = error.invalidProperties;
                  r << "PartialConfiguration exception ID: " << error._rep_id() << ".\n";
                  printInvalid("Number of invalid properties:  ", invalidProperties, "\n", r);
                }),
            on<CF::PropertySet::InvalidConfiguration>(
                PropertySetStatusTable::kInvalidConfiguration,
                [&](const CF::PropertySet::InvalidConfiguration& error, CResultsString& r) {
                  // Both outputs are filled from the exception before the list is printed from the
                  // caller's copy.
                  invalidProperties = error.invalidProperties;
                  message = error.msg.in();
                  r << "InvalidConfiguration exception ID: " << error._rep_id() << ".\n"
                    << "InvalidConfiguration exception message: " << error.msg.in() << ".\n";
                  printInvalid("There are ", invalidProperties, " invalid properties.\n", r);
                })});
}

uint32_t PropertySetInterface::query(CF::Properties& configProperties, CResultsString& results) {
  // The list of unknown ids is dropped on return; the UnknownProperties handler still prints it.
  CF::Properties unknown;
  return query(configProperties, unknown, results);
}

uint32_t PropertySetInterface::query(CF::Properties& configProperties,
                                     CF::Properties& unknownProperties, CResultsString& results) {
  return propertySet_.call(results)
      .trace([&](CResultsString& trace) { trace << "Calling query.\n"
                                                << configProperties; })
      .run(
          [&] {
            // A servant in this process works on the very sequence it is handed: the request
            // must survive an exception raised after the servant wrote into it.
            CF::Properties answer(configProperties);
            propertySet_->query(answer);
            // Reached only after a normal return. If the request held one id and the call raised
            // UnknownProperties, configProperties still holds that one id, and the line below is
            // not written either.
            configProperties = answer;
            results << "Properties after calling query:\n" << configProperties;
          },
          {on<CF::UnknownProperties>(PropertySetStatusTable::kUnknownProperties,
                                     [&](const CF::UnknownProperties& error, CResultsString& r) {
                                       // The exception's member is called invalidProperties, but
                                       // here it lists the ids the component does not know. It
                                       // goes to the separate output, so request and refusal can
                                       // be compared afterwards.
                                       unknownProperties = error.invalidProperties;
                                       r << "UnknownProperties exception ID: " << error._rep_id()
                                         << ".\n";
                                       printInvalid("There are ", unknownProperties,
                                                    " unknown properties.\n", r);
                                     })});
}
