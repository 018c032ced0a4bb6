#pragma once

// The program's whole life: the ORB from the command line, the main window until it closes,
// then the window and the ORB taken down in that order. A failed ORB start is reported and
// ends the program with a non-zero status.
class CQuorlaneApp {
 public:
  CQuorlaneApp(int argc, char** argv) : argc_(argc), argv_(argv) {}
  int InitInstance();

 private:
  int argc_;
  char** argv_;
};
