#pragma once
// What the widget tests share: one QApplication, a station directory of their own holding the
// fixture test set, and a bounded wait that lets queued messages arrive.

#include <QApplication>
#include <QCoreApplication>
#include <QSettings>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>

#include "TempDirectory.h"

inline QApplication& guiApp() {
  // Tests wait the shortest time and need no screen, however they are started.
  ::setenv("KIVO_WAIT_SCALE", "0", 0);
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static int argc = 1;
  static char name[] = "kivo_gui_test";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

// A station directory with the fixture test set and DTDs; settings and log files go there too.
class TestStation {
 public:
  TestStation() : temporary_("kivo-gui"), dir(temporary_.path()) {
    namespace fs = std::filesystem;
    fs::create_directories(dir / "XML");
    fs::create_directories(dir / "config");
    fs::create_directories(dir / "help");
    for (const char* name : {"Fixture.tfx", "Fixture.gix", "testtree.dtd", "geninfo.dtd"})
      fs::copy_file(fs::path(KIVO_SOURCE_DIR) / "XML" / name, dir / "XML" / name);
    ::setenv("KIVO_FS_DIRECTORY", dir.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
    guiApp();
  }
  std::string path(const std::string& relative) const { return (dir / relative).string(); }
  std::unique_ptr<QSettings> store() const {
    return std::make_unique<QSettings>(QString::fromStdString(path("config/Kivo.ini")),
                                       QSettings::IniFormat);
  }

 private:
  TempDirectory temporary_;

 public:
  std::filesystem::path dir;
};

// Lets queued messages arrive until the condition holds; bounded by a number of rounds.
inline bool processUntil(const std::function<bool()>& done, int rounds = 3000) {
  for (int i = 0; i < rounds; ++i) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return done();
}
