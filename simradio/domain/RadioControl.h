#pragma once
// The radio's control protocol: one command a line on its standard input, one
// reply a line on its standard output. Tests and the launcher drive it.
//   reset                 -> "ok"            back to the start state
//   restart               -> "ok"            as a real radio restarts: installed applications stay
//   fault on|off <name>   -> "ok"            switch one fault
//   faults                -> "ok a b ..."    the faults switched on
//   quit                  -> "ok"            then the radio shuts down
// Anything else answers "error <reason>".
#include <functional>
#include <string>

namespace simradio {

class RadioControl {
 public:
  explicit RadioControl(std::function<void()> reset, std::function<void()> restart = nullptr);

  std::string handle(const std::string& line);
  bool quitRequested() const { return quit_; }

 private:
  static std::string run(const std::function<void()>& action, const char* what);

  std::function<void()> reset_;
  std::function<void()> restart_;
  bool quit_ = false;
};

}  // namespace simradio
