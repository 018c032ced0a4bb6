#include "CStatusBarGray.h"

#include <QLabel>

#include "StatusPanes.h"

CStatusBarGray::CStatusBarGray(QWidget* parent) : QStatusBar(parent) {
  // A widget of its own rather than the message line, which menu hints overwrite.
  progress_ = new QLabel;
  addWidget(progress_, 1);
  for (int pane = StatusPanes::RunState; pane < StatusPanes::Count; ++pane) {
    auto* label = new QLabel(
        QString::fromStdString(StatusPanes::paneText(static_cast<StatusPanes::Pane>(pane))));
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setMinimumWidth(label->sizeHint().width() + 8);
    label->setProperty("grey", false);
    panes_[pane] = label;
    addPermanentWidget(label);
  }
  setRunState(RunState::NO_TEST_SET);
}

void CStatusBarGray::setRunState(RunState::Value runState) {
  panes_[StatusPanes::RunState]->setText(
      QString::fromStdString(StatusPanes::runStateText(runState)));
}

void CStatusBarGray::setOption(int pane, bool on) {
  QLabel* label = panes_[pane];
  bool grey = StatusPanes::drawnGrey(on);
  // The frame sets every pane after each message the worker posts, log lines included: only a
  // change may cost a redraw, or the log falls behind the tests.
  if (greyShown_[pane] == static_cast<int>(grey)) return;
  greyShown_[pane] = grey;
  label->setProperty("grey", grey);
  QPalette palette = label->palette();
  palette.setColor(
      QPalette::WindowText,
      grey ? palette.color(QPalette::Disabled, QPalette::WindowText) : QColor(Qt::black));
  label->setPalette(palette);
  label->update();
}

void CStatusBarGray::setProgress(const std::string& text) {
  progress_->setText(QString::fromStdString(text));
}

QString CStatusBarGray::progressText() const { return progress_->text(); }

QString CStatusBarGray::paneText(int pane) const {
  return pane == StatusPanes::Message ? currentMessage() : panes_[pane]->text();
}

bool CStatusBarGray::paneGrey(int pane) const { return panes_[pane]->property("grey").toBool(); }
