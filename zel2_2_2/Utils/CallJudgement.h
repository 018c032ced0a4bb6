#pragma once
// The one rule by which every check tells the radio's answer from its silence, and turns what the
// radio did with a call into a verdict:
//  - the radio answered: it returned, or raised an exception (a user exception, or any system
//    exception but the four below), or sent a value our ORB refused on receipt; every answer is
//    judged;
//  - the call went unanswered: COMM_FAILURE, TRANSIENT, TIMEOUT or NO_RESPONSE. The requirement
//    the call decides gets no verdict and the test keeps the call's non-zero code;
//  - the call was never made: the station failed before reaching the radio (no reference, a wrapper
//    not ready). Neither an answer nor a verdict.
// The kind comes from what the call raised on the test's thread (CommunicationWatch), never from a
// status code, which several exceptions share, and never from a later _non_existent: a radio slower
// than the call time-out still answers that.
//
// A verdict names the calls it rests on: those the watch of the judged call saw this thread send.
//
//   const CommunicationWatch watch;
//   const uint32_t code = fileSystem.remove(name, results);
//   report(results, "OE0544", refusalVerdict(kInvalidFileName, code, watch, results));
#include <cstdint>
#include <string>
#include <utility>

#include "CLogMsg.h"
#include "CResultsString.h"
#include "Utils/CommunicationWatch.h"
#include "VerdictBasis.h"

namespace CallJudgement {

enum class Answer {
  Returned,      // the call came back normally
  Raised,        // the radio answered with an exception
  ValueRefused,  // the radio answered with a value our ORB refused on receipt
  Unanswered,    // the radio said nothing
  NotMade,       // the station failed before the call reached the radio
};

// What the radio did with the call whose wrapper returned code, since watch began.
Answer answerOf(uint32_t code, const CommunicationWatch& watch);
// What the radio did with a call that raised this exception.
Answer answerOf(const CORBA::Exception& raised);
inline bool answered(Answer answer) {
  return answer == Answer::Returned || answer == Answer::Raised || answer == Answer::ValueRefused;
}
// Whether the radio answered the call whose wrapper returned code: anything but silence or a call
// never made.
inline bool answered(uint32_t code, const CommunicationWatch& watch) {
  return answered(answerOf(code, watch));
}

// Whether the radio may have carried out the operation of the call whose wrapper returned code:
// it returned, went unanswered, sent an answer our ORB refused, or raised a system exception
// completed YES or MAYBE. A refusal before it ran (a user exception, a system exception completed
// NO) and a call never made did nothing.
bool mayHaveRun(uint32_t code, const CommunicationWatch& watch);

// PASSED, FAILED or no verdict, with the calls it rests on. Verdicts compare by their kind alone.
class Verdict {
 public:
  enum class Kind { None, Passed, Failed };
  static const Verdict None;
  static const Verdict Passed;
  static const Verdict Failed;

  Verdict() = default;
  explicit Verdict(Kind kind, VerdictBasis basis = VerdictBasis())
      : kind_(kind), basis_(std::move(basis)) {}

  Kind kind() const { return kind_; }
  const VerdictBasis& basis() const { return basis_; }
  // The same verdict, resting also on the calls this thread sent since the watch began.
  Verdict restsOn(const CommunicationWatch& watch) const { return restsOn(watch.calls()); }
  Verdict restsOn(const VerdictBasis& more) const {
    Verdict out = *this;
    out.basis_.add(more);
    return out;
  }
  // The same verdict, on a requirement about something the station works out itself.
  Verdict restsOnNoCall(std::string why) const {
    return restsOn(VerdictBasis::onNoCall(std::move(why)));
  }

  bool operator==(const Verdict& other) const { return kind_ == other.kind_; }
  bool operator!=(const Verdict& other) const { return kind_ != other.kind_; }

 private:
  Kind kind_ = Kind::None;
  VerdictBasis basis_;
};
inline const Verdict Verdict::None{Verdict::Kind::None};
inline const Verdict Verdict::Passed{Verdict::Kind::Passed};
inline const Verdict Verdict::Failed{Verdict::Kind::Failed};

// A check that the call raises the exception coded `expected`: PASSED when it came; FAILED on a
// normal return or any other exception the radio answered with; no verdict when the call went
// unanswered or was never made, nor when our ORB refused the answer, whose kind is then unknown
// (the requirement on the refused value is the caller's, see valueRefused). Writes "No verdict:
// the call did not come back with an answer." when the radio said nothing.
Verdict refusalVerdict(uint32_t expected, uint32_t received, const CommunicationWatch& watch,
                       CResultsString& results);
// A check that the call returns normally: PASSED when it did, FAILED on any exception the radio
// answered with (a refused value included), no verdict otherwise.
Verdict returnVerdict(uint32_t received, const CommunicationWatch& watch, CResultsString& results);
// A check of a value the radio answered with, which held or not: FAILED when our ORB refused the
// value on receipt (the radio sent a value out of its type's range), the comparison's verdict when
// the call returned, no verdict otherwise.
Verdict valueVerdict(uint32_t received, const CommunicationWatch& watch, bool held);
// Whether our ORB refused a value of the radio's answer: the requirement on that value fails.
inline bool valueRefused(const CommunicationWatch& watch) { return watch.refusedOnReceipt(); }

// Sends the verdict with the calls it rests on; None sends nothing, so Core reports a primary
// requirement UNTESTED.
void report(CResultsString& results, const char* requirement, const Verdict& verdict,
            CLogMsg::EReqType type = CLogMsg::PRIMARY_REQUIREMENT);
// A comparison of the station's own that held or not; it rests on no call until told which.
inline Verdict verdictOf(bool held) { return held ? Verdict::Passed : Verdict::Failed; }

// A lookup that passes over an element whose identity it could not read: when the radio refused
// the read or left it unanswered, one warning says so, as no verdict rests on that read and the
// operator should still learn what the radio did. Nothing when the read returned or was never
// made. The level in force before comes back.
void warnPassedOver(CResultsString& results, const std::string& element, const char* read,
                    uint32_t code, const CommunicationWatch& watch);
// The same, for a read whose answer is known.
void warnPassedOver(CResultsString& results, const std::string& element, const char* read,
                    Answer answer);

// A call of a test's set-up or clean-up, on which no verdict rests: when the radio refused it or
// left it unanswered, one warning names the call (its operation and what it was made on), as the
// radio may still hold what the call was to undo. Nothing when it returned or was never made.
void warnCleanUpFailed(CResultsString& results, const std::string& call, uint32_t code,
                       const CommunicationWatch& watch);

}  // namespace CallJudgement
