#pragma once
// What the radio did with the calls a check made, as the calls' exceptions tell it:
//  - unanswered: COMM_FAILURE, TRANSIENT, TIMEOUT or NO_RESPONSE: the call never reached the radio
//    or its answer never came back, so the check learnt nothing of the radio's behaviour;
//  - refused on receipt: MARSHAL raised by our ORB while it read the reply (completed YES): the
//    radio answered, but with a value the IDL does not allow (an enum out of range, an exception
//    whose errorNumber is out of range);
//  - raised: any other exception the radio answered with, user or system.
//
//   const CommunicationWatch watch;
//   const uint32_t code = domainManager.fileMgr(fileMgr, results);
//   if (watch.unanswered()) return code;  // no verdict
//
// The exception ladder notes every exception a wrapper catches, on the thread that made the call;
// a watch compares the counts of its own thread with the ones it began with. How a check turns this
// into a verdict is CallJudgement's.
#include <omniORB4/CORBA.h>

#include <atomic>
#include <cstddef>

#include "VerdictBasis.h"

class CommunicationWatch {
 public:
  CommunicationWatch();

  // A call made on this thread since the watch began was left unanswered.
  bool unanswered() const;
  // Our ORB refused a value of an answer received on this thread since the watch began.
  bool refusedOnReceipt() const;
  // The radio answered a call made since the watch began with an exception (neither of the above).
  bool raised() const;
  // Every exception the radio answered with since the watch began says the operation was refused
  // before it ran: a user exception (the operation's own refusal) or a system exception completed
  // NO; false when it raised none.
  bool raisedBeforeRunning() const;
  // Of the exceptions the radio answered with since the watch began, one was a system exception: a
  // refusal of the call, not the operation's own answer.
  bool raisedSystemException() const;
  // A call one of the station's servants made to the radio while serving it (a device of the
  // station's fetching the file it is to load) went unanswered since the watch began, on whatever
  // thread: what the radio answered the test's call may then be the servant's failure.
  bool servantCallUnanswered() const;

  // The calls this thread sent to the radio since the watch began, and those a station servant
  // sent meanwhile while serving the radio (Serving): what a verdict judged from them rests on.
  VerdictBasis calls() const;
  // Whether this thread sent a call to the radio since the watch began, as far as is known: a call
  // of an object of the station's own never leaves it. Taken for true when the calls are not kept.
  bool reachedRadio() const;

  // The four system exceptions that leave a call unanswered.
  static bool isUnanswered(const CORBA::Exception& raised);
  // MARSHAL raised while reading a reply: a value the radio sent that the IDL does not allow.
  static bool isRefusedOnReceipt(const CORBA::Exception& raised);
  // Counts the exception on this thread under its kind; the exception ladder's.
  static void note(const CORBA::Exception& raised);
  // The same for code that handles a remote call's exception itself: call it inside the catch
  // block; the exception being handled is counted when it is a CORBA exception.
  static void noteRaised();
  // The same for a call a station servant makes to the radio; counted for every thread.
  static void noteServantRaised();
  // Counts, on this thread, a call of the test's whose refusal tells nothing of the radio: the
  // radio refused it because a call a station servant made to the radio while serving it went
  // unanswered. Watches then take the call for one left unanswered.
  static void noteUnansweredThroughServant();

  // Kept by a station servant around a call of the radio's that may outlast the radio's own
  // patience (a device loading a file it fetches from the radio). The calls the servant sends
  // meanwhile are the test's call's too: calls() names them.
  class Serving {
   public:
    Serving();
    ~Serving();
    Serving(const Serving&) = delete;
    Serving& operator=(const Serving&) = delete;

   private:
    unsigned long number_;
  };
  // A call a station servant began serving since the watch began is still being served: a refusal
  // the radio answers the test's call with meanwhile may be the radio giving up on the station.
  bool servantStillServing() const;

 private:
  struct Counts {
    unsigned long unanswered = 0;
    unsigned long refused = 0;
    unsigned long raised = 0;
    // Of those raised, the ones that say the operation did not run.
    unsigned long raisedUnrun = 0;
    // Of those raised, the system exceptions.
    unsigned long raisedSystem = 0;
  };
  static Counts& counts();
  static std::atomic<unsigned long>& servantUnanswered();
  // The numbers of the calls being served, and the number the next one takes.
  struct ServingCalls;
  static ServingCalls& serving();

  Counts start_;
  unsigned long servantUnansweredStart_;
  unsigned long servingStart_;
  std::size_t sentStart_;
};
