#pragma once
// Whether the radio left a call unanswered while a check ran: COMM_FAILURE, TRANSIENT, TIMEOUT and
// NO_RESPONSE say that the call never reached the radio or its answer never came back, so a check
// that met one learnt nothing of the radio's behaviour. It gives no verdict; the code the call
// returned stays its status.
//
//   const CommunicationWatch watch;
//   const uint32_t code = domainManager.fileMgr(fileMgr, results);
//   if (watch.unanswered()) return code;  // no verdict
//
// The exception ladder counts every such exception a wrapper catches, on the thread that made the
// call; a watch compares the count of its own thread with the one it began with.
#include <omniORB4/CORBA.h>

class CommunicationWatch {
 public:
  CommunicationWatch();

  // A call made on this thread since the watch began was left unanswered.
  bool unanswered() const;

  // The four system exceptions that leave a call unanswered.
  static bool isUnanswered(const CORBA::Exception& raised);
  // Counts one unanswered call on this thread; the exception ladder's.
  static void noteUnanswered();
  // The same for code that handles a remote call's exception itself: call it inside the catch
  // block; the exception being handled is counted when it is one of the four.
  static void noteIfUnanswered();

 private:
  static unsigned long& count();

  unsigned long start_;
};
