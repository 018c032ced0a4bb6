#pragma once
// The station's small images, drawn in code: node images of the test tree (by image number),
// its check-box images (by check state), and the requirements tree's state images.

#include <QIcon>

#include "MenuEnabling.h"

class QStyle;

class KivoIcons {
 public:
  static QIcon node(int image);         // 0..12
  static QIcon checkBox(int state);     // 0..5
  static QIcon requirement(int image);  // 0..9
  static QIcon application();
  // The tool bar's picture of a command: the style's standard pictures, so the bar stays narrow.
  static QIcon command(Command command, const QStyle& style);
};
