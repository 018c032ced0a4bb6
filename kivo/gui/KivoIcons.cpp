/*
 * Draws the small pictures in code on transparent 16 by 16 pixmaps, so no image files are needed.
 * Three helpers do the drawing: a folder with a coloured dot, a disc with an optional mark, and a
 * check box with an optional tick. The public methods map an image number or state to one of these
 * with fixed colours, and a number outside their cases gives a null icon. Commands mostly take
 * their picture from the widget style instead.
 */
#include "KivoIcons.h"

#include <QStyle>

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

const QColor kGreen(0, 136, 0), kRed(220, 0, 0), kGrey(150, 150, 150), kBlue(0, 0, 220),
    kTeal(0, 128, 128), kOrange(255, 128, 64), kYellow(230, 190, 0);

// A new pixmap has undefined contents, so it must be filled before anything is drawn on it.
QPixmap canvas() {
  QPixmap p(16, 16);
  p.fill(Qt::transparent);
  return p;
}

// A folder for sections, filled with the colour of its status.
QIcon folder(const QColor& fill, bool half = false, bool empty = false) {
  // The status colour goes into a dot on the folder, whose own colours stay the same. With empty
  // set there is no dot, and fill and half have no effect.
  QPixmap p = canvas();
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(QColor(90, 70, 20));
  g.setBrush(QColor(240, 210, 120));
  g.drawRect(1, 4, 14, 10);
  g.drawRect(1, 2, 6, 2);
  if (!empty) {
    g.setPen(Qt::NoPen);
    g.setBrush(fill);
    g.drawEllipse(QRectF(5, 6, 7, 7));
    // The dot spans x 5 to 12, so its middle is 8.5; painting from there rightwards in the
    // folder's colour leaves only the left half of the dot.
    if (half) {
      g.setBrush(QColor(240, 210, 120));
      g.drawRect(QRectF(8.5, 6, 4, 7));
    }
  }
  return QIcon(p);
}

// The outline is a darker shade of the fill, so it follows whatever colour is passed.
QIcon disc(const QColor& fill, const QString& mark = QString()) {
  QPixmap p = canvas();
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(fill.darker(140));
  g.setBrush(fill);
  g.drawEllipse(QRectF(1.5, 1.5, 13, 13));
  if (!mark.isEmpty()) {
    g.setPen(Qt::white);
    QFont f = g.font();
    // Sized in pixels, not points, so the mark fits the 16-pixel canvas whatever the screen's
    // resolution.
    f.setPixelSize(10);
    f.setBold(true);
    g.setFont(f);
    g.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, mark);
  }
  return QIcon(p);
}

// An invalid tick colour, as QColor() gives, means a box without a tick.
QIcon box(const QColor& background, const QColor& tick) {
  QPixmap p = canvas();
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(QColor(60, 60, 60));
  g.setBrush(background);
  g.drawRect(2, 2, 12, 12);
  if (tick.isValid()) {
    QPen pen(tick, 2);
    g.setPen(pen);
    QPainterPath path;
    path.moveTo(4.5, 8);
    path.lineTo(7, 11);
    path.lineTo(12, 4.5);
    // Without this the path would also be filled with the background brush, as Qt closes an open
    // path when filling it.
    g.setBrush(Qt::NoBrush);
    g.drawPath(path);
  }
  return QIcon(p);
}

}  // namespace

// Numbers 0 to 3, 11 and 12 are folders and 4 to 10 are discs. The numbers come from the caller,
// so a case can't be renumbered here alone.
QIcon KivoIcons::node(int image) {
  switch (image) {
    case 0:
      return folder(kGrey);
    case 1:
      return folder(kGreen);
    case 2:
      return folder(kRed);
    case 3:
      return folder(kBlue);
    case 4:
      return disc(kGrey);
    case 5:
      return disc(kGreen, "\u2713");
    case 6:
      return disc(kRed, "\u2717");
    case 7:
      return disc(kBlue, "\u25B6");
    case 8:
      return disc(kYellow, "\u2192");
    case 9:
      return disc(kTeal, "?");
    case 10:
      return disc(kOrange, "\u2016");
    case 11:
      return folder(kGreen, true);
    case 12:
      return folder(kGrey, false, true);
    default:
      return QIcon();
  }
}

// States 1 and 2 look the same, an empty box. States 3 and 4 have a grey background and differ in
// the tick's colour, and state 5 has the tick of 4 on white. State 0 falls to the default and has
// no picture.
QIcon KivoIcons::checkBox(int state) {
  switch (state) {
    case 1:
    case 2:
      return box(Qt::white, QColor());
    case 3:
      return box(QColor(200, 200, 200), kRed);
    case 4:
      return box(QColor(200, 200, 200), kTeal);
    case 5:
      return box(Qt::white, kTeal);
    default:
      return QIcon();
  }
}

// Some states share a picture: 2 with 5, 3 with 7, and 4 with 8. Telling them apart on screen
// needs a change here.
QIcon KivoIcons::requirement(int image) {
  switch (image) {
    case 0:
      return folder(kBlue);
    case 1:
      return disc(kGrey);
    case 2:
      return disc(kOrange, "?");
    case 3:
      return disc(kGreen, "\u2713");
    case 4:
      return disc(kRed, "\u2717");
    case 5:
      return disc(kOrange, "?");
    case 6:
      return disc(QColor(200, 200, 200));
    case 7:
      return disc(kGreen, "\u2713");
    case 8:
      return disc(kRed, "\u2717");
    case 9:
      return disc(QColor(100, 180, 100), "~");
    default:
      return QIcon();
  }
}

QIcon KivoIcons::application() { return disc(kTeal, "K"); }

namespace {

// The style has no printer among its standard pictures.
QIcon printer() {
  // The three parts overlap, so their order matters: the body is drawn over the lower edge of the
  // upper sheet, and the lower sheet over the body.
  QPixmap p(16, 16);
  p.fill(Qt::transparent);
  QPainter painter(&p);
  painter.setPen(QColor(60, 60, 60));
  painter.setBrush(Qt::white);
  painter.drawRect(4, 1, 8, 5);  // paper going in
  painter.setBrush(QColor(150, 150, 150));
  painter.drawRect(1, 6, 14, 6);  // body
  painter.setBrush(Qt::white);
  painter.drawRect(4, 10, 8, 5);  // paper coming out
  return QIcon(p);
}

}  // namespace

// Each case must either set pixmap or return by itself, since pixmap has no starting value and is
// used after the switch.
QIcon KivoIcons::command(Command command, const QStyle& style) {
  QStyle::StandardPixmap pixmap;
  switch (command) {
    case Command::NewTestSet:
      pixmap = QStyle::SP_FileIcon;
      break;
    case Command::LoadTestSet:
      pixmap = QStyle::SP_DialogOpenButton;
      break;
    case Command::SaveTestSetAs:
      pixmap = QStyle::SP_DialogSaveButton;
      break;
    case Command::SaveRequirementsResults:
      pixmap = QStyle::SP_FileDialogInfoView;
      break;
    case Command::SaveLogResults:
      pixmap = QStyle::SP_FileDialogDetailedView;
      break;
    case Command::ClearLog:
      pixmap = QStyle::SP_DialogResetButton;
      break;
    case Command::Print:
      // The desktop's icon theme is tried first, and the drawn printer is used when the theme has
      // none.
      return QIcon::fromTheme("document-print", printer());
    case Command::Run:
      pixmap = QStyle::SP_MediaPlay;
      break;
    case Command::Pause:
      pixmap = QStyle::SP_MediaPause;
      break;
    case Command::SingleStep:
      pixmap = QStyle::SP_MediaSkipForward;
      break;
    case Command::Abort:
      pixmap = QStyle::SP_MediaStop;
      break;
    case Command::TestTree:
      pixmap = QStyle::SP_DirOpenIcon;
      break;
    case Command::RequirementsTree:
      pixmap = QStyle::SP_FileDialogListView;
      break;
    case Command::HelpTopics:
      pixmap = QStyle::SP_DialogHelpButton;
      break;
    case Command::ProblemReport:
      pixmap = QStyle::SP_MessageBoxWarning;
      break;
    case Command::About:
      pixmap = QStyle::SP_MessageBoxInformation;
      break;
    case Command::AskPrompts:
      return node(9);  // a prompt, as the test tree shows it
    // A command without a picture gets a null icon.
    default:
      return QIcon();
  }
  return style.standardIcon(pixmap);
}
