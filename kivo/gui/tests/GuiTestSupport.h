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
  TestStation() {
    namespace fs = std::filesystem;
    dir = fs::temp_directory_path() /
          ("kivo-gui-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
    fs::create_directories(dir / "XML");
    fs::create_directories(dir / "config");
    fs::create_directories(dir / "help");
    for (const char* name : {"Fixture.tfx", "Fixture.gix", "testtree.dtd", "geninfo.dtd"})
      fs::copy_file(fs::path(KIVO_SOURCE_DIR) / "XML" / name, dir / "XML" / name);
    ::setenv("KIVO_FS_DIRECTORY", dir.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
    guiApp();
  }
  ~TestStation() {
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }
  std::string path(const std::string& relative) const { return (dir / relative).string(); }
  std::unique_ptr<QSettings> store() const {
    return std::make_unique<QSettings>(QString::fromStdString(path("config/Kivo.ini")),
                                       QSettings::IniFormat);
  }

  std::filesystem::path dir;

 private:
  static int& counter() {
    static int n = 0;
    return n;
  }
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
