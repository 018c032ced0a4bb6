#include "Utils/CommunicationWatch.h"

CommunicationWatch::CommunicationWatch() : start_(count()) {}

bool CommunicationWatch::unanswered() const { return count() != start_; }

bool CommunicationWatch::isUnanswered(const CORBA::Exception& raised) {
  return CORBA::COMM_FAILURE::_downcast(&raised) != nullptr ||
         CORBA::TRANSIENT::_downcast(&raised) != nullptr ||
         CORBA::TIMEOUT::_downcast(&raised) != nullptr ||
         CORBA::NO_RESPONSE::_downcast(&raised) != nullptr;
}

void CommunicationWatch::noteUnanswered() { ++count(); }

void CommunicationWatch::noteIfUnanswered() {
  try {
    throw;
  } catch (const CORBA::Exception& raised) {
    if (isUnanswered(raised)) noteUnanswered();
  } catch (...) {
  }
}

unsigned long& CommunicationWatch::count() {
  // Each test runs on one thread; a call the ORB thread makes meanwhile is no call of the test's.
  thread_local unsigned long unansweredCalls = 0;
  return unansweredCalls;
}
