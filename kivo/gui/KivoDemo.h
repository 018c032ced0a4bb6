#pragma once
// A scripted run for pictures of the program: with KIVO_DEMO_TESTSET set, Kivo loads that test
// set, runs it to the end answering every box itself, and saves the main window as PNG files
// (KIVO_DEMO_SCREENSHOT, with the test tree shown in a second file ending "-tests.png"), and, with
// KIVO_DEMO_RUNNING_SCREENSHOT set, once more while its fourth test runs (the run's progress).
// Operators never see it: without the variable Kivo starts as usual.

class QApplication;

class KivoDemo {
 public:
  static bool requested();
  static int run(QApplication& app);
};
