/*
 * Both overloads lead to handle, which rethrows the exception its caller is handling so that it
 * can be sorted by type. A CORBA exception is counted by CommunicationWatch first, then offered to
 * the operation's rows, then to the built-in cases; whichever takes it writes the lines and
 * settles the status code.
 */
#include "Utils/ExceptionLadder.h"

#include <exception>

#include "CoreStatusCodes.h"
#include "Utils/CommunicationWatch.h"
#include "Utils/ResultsPrintUtils.h"

namespace {

uint32_t reportSystemException(const SystemExceptionCode& row, uint32_t generic,
                               const CORBA::SystemException& raised, CResultsString& results) {
  // Code 0 means the family has no code here: the overload without a family passes it, so
  // OBJECT_NOT_EXIST then returns kCoreSystemException.
  if (row.code == 0) {
    results << raised;
    return generic;
  }
  // The level goes back to INF so that only the row's line is DBG.
  if (row.line) results << CLogMsg::DBG << row.line << CLogMsg::INF;
  results << raised;
  return row.code;
}

}  // namespace

uint32_t ExceptionLadder::handleCurrentException(const WrapperFamily& family,
                                                 CResultsString& results,
                                                 std::initializer_list<ExceptionRow> rows) {
  return handle(family.objectNotExist, family.transient, results, rows);
}

uint32_t ExceptionLadder::handleCurrentException(CResultsString& results,
                                                 std::initializer_list<ExceptionRow> rows) {
  return handle({0, nullptr}, {0, nullptr}, results, rows);
}

uint32_t ExceptionLadder::handle(const SystemExceptionCode& objectNotExist,
                                 const SystemExceptionCode& transient, CResultsString& results,
                                 std::initializer_list<ExceptionRow> rows) {
  results << CLogMsg::INF;
  try {
    // With no exception being handled, a bare throw ends in std::terminate.
    throw;
  } catch (const CORBA::Exception& raised) {
    // Counted before a row runs, so the count stands even if the row's write throws.
    CommunicationWatch::note(raised);
    for (const ExceptionRow& row : rows) {
      // The first match wins, so a derived type's row must precede its base's.
      if (!row.matches(raised)) continue;
      row.write(raised, results);
      return row.code();
    }
    if (const CORBA::SystemException* system = CORBA::SystemException::_downcast(&raised)) {
      if (CORBA::OBJECT_NOT_EXIST::_downcast(&raised))
        return reportSystemException(objectNotExist, kCoreSystemException, *system, results);
      if (CORBA::TRANSIENT::_downcast(&raised))
        return reportSystemException(transient, kCoreSystemException, *system, results);
      results << *system;
      return kCoreSystemException;
    }
    if (CORBA::UserException::_downcast(&raised)) {
      results << "Caught CORBA UserException: " << raised._rep_id() << ".\n";
      return kCoreUserException;
    }
    results << "Caught CORBA exception: " << raised._rep_id() << ".\n";
    return kCoreCorbaException;
  } catch (const std::exception& raised) {
    results << "Unknown exception caught " << raised.what() << ".\n";
    return kCoreStdException;
  } catch (...) {
    results << "Unknown exception caught.\n";
    return kCoreUnknownException;
  }
}
