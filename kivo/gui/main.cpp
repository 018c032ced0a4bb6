// Kivo, the test manager.
#include <QApplication>

#include "CMainFrame.h"
#include "KivoDemo.h"
#include "KivoIcons.h"
#include "KivoPaths.h"

int main(int argc, char** argv) {
  KivoPaths::PublishFsDirectory();
  QApplication app(argc, argv);
  app.setApplicationName("Kivo");
  app.setWindowIcon(KivoIcons::application());
  // The demo makes its own frame and runs its own event loop, so the frame below isn't made then.
  if (KivoDemo::requested()) return KivoDemo::run(app);
  CMainFrame frame;
  frame.Start();
  return app.exec();
}
