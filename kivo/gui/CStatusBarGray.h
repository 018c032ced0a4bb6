#pragma once
// The status bar: the message line, the run's progress, the run state, and four option panes whose
// text is drawn in grey while their option is off.

#include <QStatusBar>

#include "RunState.h"

class QLabel;

class CStatusBarGray : public QStatusBar {
  Q_OBJECT
 public:
  explicit CStatusBarGray(QWidget* parent = nullptr);
  void setRunState(RunState::Value runState);
  // The test under way, test k of n, the time since the run began and the estimate of the rest.
  void setProgress(const std::string& text);
  QString progressText() const;
  // pane: StatusPanes::PauseNodes .. StatusPanes::Dependencies.
  void setOption(int pane, bool on);
  QString paneText(int pane) const;
  bool paneGrey(int pane) const;

 private:
  QLabel* panes_[6] = {};
  int greyShown_[6] = {-1, -1, -1, -1, -1, -1};  // -1: not drawn yet
  QLabel* progress_ = nullptr;
};
