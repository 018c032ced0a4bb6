/*
 * Sends the settings and commands of a log administrator to the remote object held in log_, which
 * the base class initialises. Every operation is one chain: call opens it with the caller's
 * results, trace gives the line to write, run makes the remote call, and the chain's status code
 * is returned. The commands sent from here do not wait the log delay; that is left to the
 * inherited queries of size and availability.
 */
#include "wrappers/LogAdminInterface.h"

#include "wrappers/LogStatusTable.h"
#include "Utils/ResultsPrintUtils.h"

namespace {

const WrapperFamily kFamily =
    logWrapperFamily("Overwriting previous instance of the LogAdminInterface.\n",
                     "LogAdminInterface initialized successfully.\n");

}  // namespace

LogAdminInterface::LogAdminInterface() : LogStatusInterface(kFamily) {}

CosLwLog::LogAdministrator_ptr LogAdminInterface::getLogAdministrator() const {
  return log_.duplicate();
}

uint32_t LogAdminInterface::setMaxSize(CORBA::ULongLong size, CResultsString& results) {
  // The lambdas capture the parameters by reference, which holds because the chain has run them by
  // the time its code is returned. InvalidParam is the one exception this class maps itself.
  return log_.call(results)
      .trace([&](CResultsString& trace) { trace << "Calling set_max_size(" << size << ").\n"; })
      .run([&] { log_->set_max_size(size); },
           {on<CosLwLog::InvalidParam>(
               LogStatusTable::kInvalidParam,
               [](const CosLwLog::InvalidParam& raised, CResultsString& lines) {
                 // in() only lends the text; the exception goes on owning it.
                 lines << CLogMsg::DBG << "Caught InvalidParam exception.\n"
                       << "details: " << raised.details.in() << "\n";
               })});
}

uint32_t LogAdminInterface::setLogFullAction(CosLwLog::LogFullAction action,
                                             CResultsString& results) {
  return log_.call(results)
      .trace([&](CResultsString& trace) {
        trace << "Calling set_log_full_action(" << action << ").\n";
      })
      .run([&] { log_->set_log_full_action(action); });
}

uint32_t LogAdminInterface::setAdministrativeState(CosLwLog::AdministrativeState state,
                                                   CResultsString& results) {
  return log_.call(results)
      .trace([&](CResultsString& trace) {
        trace << "Calling set_administrative_state(" << state << ").\n";
      })
      .run([&] { log_->set_administrative_state(state); });
}

uint32_t LogAdminInterface::clearLog(CResultsString& results) {
  return log_.call(results).trace("Calling clear_log().\n").run([&] { log_->clear_log(); });
}

// Nothing here gives up log_ afterwards, so a later operation still goes out to the radio. If that
// raises OBJECT_NOT_EXIST, the answer is kObjectNotExist, not kNotInitialized, until uninitialize
// is called.
uint32_t LogAdminInterface::destroy(CResultsString& results) {
  return log_.call(results).trace("Calling destroy().\n").run([&] { log_->destroy(); });
}
