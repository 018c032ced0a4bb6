#pragma once
// The radio's control protocol: one command a line on its standard input, one
// reply a line on its standard output. Tests and the launcher drive it.
//   reset                 -> "ok"            back to the start state
//   restart               -> "ok"            as a real radio restarts: installed applications stay
//   fault on|off <name>   -> "ok"            switch one fault
//   faults                -> "ok a b ..."    the faults switched on
//   holdings              -> "ok k=v ..."    what clients made the radio hold (Radio::holdings),
//                                            blanks and '%' in a value written %20 and %25
//   die after <n>         -> "ok"            the process ends when the DomainManager's call after
//                                            its next n calls arrives, unanswered: a Core
//                                            Framework that dies in the middle of a run
//   calls                 -> "ok <n>"        the DomainManager's calls since the radio started
//   waveform              -> "ok"            unless it runs, installs (unless installed) and
//                                            creates the radio's own ResourceWaveform
//   vary on|off <name>    -> "ok"            switch a compliant variation (common/Variations.h)
//   variations            -> "ok a b ..."    the variations switched on
//   rule <words>          -> "ok"            a call rule (common/CallRule.h) added to those in
//   force answer <words>        -> "ok"            an answer change, a call rule of its own kind,
//   likewise rules clear           -> "ok"            no call rule in force rules -> "ok r1 r2 ..."
//   the rules in force with the calls each matched,
//                                            blanks written %20
//   record                -> "ok c1 c2 ..."  every client call received since the record was
//                                            cleared: "time,interface,operation,object" each,
//                                            ",rule-N" or ",rule-N-not-acted" after it when the
//                                            N-th rule in force selected it
//   record clear          -> "ok"
//   quit                  -> "ok"            then the radio shuts down
// Anything else answers "error <reason>".
#include <functional>
#include <string>
#include <vector>

namespace simradio {

class RadioControl {
 public:
  // A command whose handler is missing is unknown.
  struct Handlers {
    std::function<void()> reset;
    std::function<void()> restart;
    std::function<std::vector<std::string>()> holdings;
    std::function<void(unsigned long calls)> dieAfter;
    std::function<unsigned long()> calls;
    std::function<void()> waveform;
    // Throws std::invalid_argument with why it refuses.
    std::function<void(const std::string& name, bool on)> vary;
  };

  explicit RadioControl(Handlers handlers);

  std::string handle(const std::string& line);
  bool quitRequested() const { return quit_; }

 private:
  static std::string run(const std::function<void()>& action, const char* what);

  Handlers handlers_;
  bool quit_ = false;
};

}  // namespace simradio
