#pragma once
// The radio's control protocol: one command a line on its standard input, one
// reply a line on its standard output. Tests and the launcher drive it.
//   reset                 -> "ok"            back to the start state
//   fault on|off <name>   -> "ok"            switch one fault
//   faults                -> "ok a b ..."    the faults switched on
//   quit                  -> "ok"            then the radio shuts down
// Anything else answers "error <reason>".
#include <functional>
#include <string>

namespace simradio {

class RadioControl {
public:
  explicit RadioControl(std::function<void()> reset);

  std::string handle(const std::string& line);
  bool quitRequested() const { return quit_; }

private:
  std::function<void()> reset_;
  bool quit_ = false;
};

}  // namespace simradio
