/*
 * Starts Qt, then the ORB, applies the call timeouts and runs either the demo or the main window.
 * The window's scope ends before the runtime is reset, so its ORB references are released while
 * the runtime still exists.
 */
#include "CQuorlaneApp.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "CQuorlaneDlg.h"
#include "CallTimeouts.h"
#include "OrbRuntime.h"
#include "VistrelDemo.h"

int CQuorlaneApp::InitInstance() {
  // The ORB gets the command line as given; Qt takes out its own options from its copy.
  std::vector<std::string> arguments(argv_, argv_ + argc_);
  int qtArgc = argc_;
  QApplication app(qtArgc, argv_);

  std::vector<char*> orbArgv;
  for (auto& argument : arguments) orbArgv.push_back(&argument[0]);
  // The closing null follows the argv convention and is not counted in the size passed on: two
  // arguments give three pointers and a count of 2.
  orbArgv.push_back(nullptr);
  std::unique_ptr<OrbRuntime> runtime;
  try {
    runtime = std::make_unique<OrbRuntime>(int(arguments.size()), orbArgv.data());
  } catch (const OrbRuntime::StartError& e) {
    std::fprintf(stderr, "Vistrel: %s\n", e.what());
    QMessageBox::critical(nullptr, "Vistrel", e.what());
    return 1;
  }
  const CallTimeouts timeouts;
  timeouts.Apply();

  int status = 0;
  {
    CQuorlaneDlg dialog(runtime->orb(), {std::string(), timeouts.namingMs});
    dialog.OnInitDialog();
    if (VistrelDemo::requested())
      status = VistrelDemo::run(dialog);
    else
      dialog.exec();
  }
  runtime.reset();
  return status;
}
