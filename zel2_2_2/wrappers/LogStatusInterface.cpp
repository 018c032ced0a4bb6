/*
 * Implements what the log wrappers have in common: the family constant with their codes and lines,
 * the set-up of the held object, and the status queries. A query runs as one chain on log_, which
 * writes the trace line, makes the remote call and turns the outcome into a status code. Queries
 * whose answer depends on stored records first wait on delay_, inside that chain. The templates
 * are compiled here for the three log interfaces only.
 */
#include "wrappers/LogStatusInterface.h"

#include "wrappers/LogStatusTable.h"

WrapperFamily logWrapperFamily(const char* overwriting, const char* initialized) {
  // The values are matched to the fields of WrapperFamily by position, so their order must follow
  // its declaration. Only the two lines passed in differ between the wrappers; codes and CORBA
  // exception texts are the same for all of them.
  return {
      LogStatusTable::family,
      RegisterFamily::first,
      {CLogMsg::DBG, overwriting},
      {{CLogMsg::DBG,
        "The Log Service parameter provided to the interface class was a nil "
        "object.\n"},
       {CLogMsg::DBG, "Internal Test Error.\n"}},
      LogStatusTable::kNilObject,
      {CLogMsg::DBG, initialized},
      LogStatusTable::kNotInitialized,
      // Callers that need a line write their own.
      {CLogMsg::DBG, nullptr},
      CLogMsg::DBG,
      {LogStatusTable::kObjectNotExist,
       "While trying to access Log Service received a CORBA Object Not Exist exception.\n"},
      {LogStatusTable::kTransient,
       "While trying to access Log Service received a CORBA Transient exception.\n"},
      OutParameters::keep,
  };
}

// Only log_ needs the family. delay_ starts at its default of 10000 milliseconds, so a wrapper
// whose setDelay is never called still waits.
template <class Interface>
LogStatusInterface<Interface>::LogStatusInterface(const WrapperFamily& family) : log_(family) {}

template <class Interface>
uint32_t LogStatusInterface<Interface>::initializeInterface(Var log, CResultsString& results) {
  // in() lends the reference to log_, while the parameter, taken by value, still owns it and
  // releases it when this method returns.
  return log_.initialize(log.in(), results);
}

template <class Interface>
void LogStatusInterface<Interface>::uninitialize(CResultsString results) {
  log_.uninitialize(results);
}

template <class Interface>
void LogStatusInterface<Interface>::setDelay(unsigned long seconds, TestStatus& status) {
  // The delay belongs to this one wrapper; setting it here leaves the other log wrappers at
  // theirs.
  delay_.set(seconds, status);
}

template <class Interface>
uint32_t LogStatusInterface<Interface>::getMaxSize(CORBA::ULongLong& size,
                                                   CResultsString& results) {
  return log_.call(results).trace("Calling get_max_size().\n").run([&] {
    // The assignment follows the remote call, so a call that throws leaves the caller's value
    // alone. The other queries work the same way.
    size = log_->get_max_size();
  });
}

template <class Interface>
uint32_t LogStatusInterface<Interface>::getCurrentSize(CORBA::ULongLong& size,
                                                       CResultsString& results) {
  return log_.call(results).trace("Calling get_current_size().\n").run([&] {
    // The wait stands between the trace line and the query, so the size is read after records
    // still on their way have had their time.
    delay_.wait(results);
    size = log_->get_current_size();
  });
}

template <class Interface>
uint32_t LogStatusInterface<Interface>::getNumRecords(CORBA::ULongLong& count,
                                                      CResultsString& results) {
  return log_.call(results).trace("Calling get_n_records().\n").run([&] {
    // Without the wait, a record just written could be missing from the count.
    delay_.wait(results);
    count = log_->get_n_records();
  });
}

template <class Interface>
uint32_t LogStatusInterface<Interface>::getLogFullAction(CosLwLog::LogFullAction& action,
                                                         CResultsString& results) {
  return log_.call(results).trace("Calling get_log_full_action().\n").run([&] {
    action = log_->get_log_full_action();
  });
}

template <class Interface>
uint32_t LogStatusInterface<Interface>::getAvailabilityStatus(CosLwLog::AvailabilityStatus& status,
                                                              CResultsString& results) {
  return log_.call(results).trace("Calling get_availability_status().\n").run([&] {
    // Availability includes whether the log is full, which a record still being stored can change;
    // hence the wait here and none for the administrative state.
    delay_.wait(results);
    status = log_->get_availability_status();
  });
}

template <class Interface>
uint32_t LogStatusInterface<Interface>::getAdministrativeState(CosLwLog::AdministrativeState& state,
                                                               CResultsString& results) {
  return log_.call(results).trace("Calling get_administrative_state( ).\n").run([&] {
    state = log_->get_administrative_state();
  });
}

template <class Interface>
uint32_t LogStatusInterface<Interface>::getOperationalState(CosLwLog::OperationalState& state,
                                                            CResultsString& results) {
  return log_.call(results).trace("Calling get_operational_state().\n").run([&] {
    state = log_->get_operational_state();
  });
}

// The header declares these instances extern, so a wrapper for a further log interface needs a
// line both there and here, or its link fails. Each line compiles every member, so the interface
// must offer all the queries above, even those its wrapper does not make public.
template class LogStatusInterface<CosLwLog::LogAdministrator>;
template class LogStatusInterface<CosLwLog::LogConsumer>;
template class LogStatusInterface<CosLwLog::LogProducer>;
