#pragma once

class CQuorlaneDlg;

// A scripted look at the program for pictures: with VISTREL_DEMO_SCREENSHOT set, Vistrel
// expands the items named in VISTREL_DEMO_EXPAND (paths of item texts from the root, "/" between
// texts, ";" between paths; a path "wait:MS" pauses that long), saves the window as that PNG
// and ends. Operators never see it: without the variable Vistrel starts as usual.
class VistrelDemo {
 public:
  static bool requested();
  static int run(CQuorlaneDlg& dialog);
};
