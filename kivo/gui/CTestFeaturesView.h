#pragma once
// The right pane: the log window, and the receiver of every message the worker posts.

#include <QWidget>
#include <memory>

#include "QtViewSink.h"

class CLogWindow;
class Prompter;

class CTestFeaturesView : public QWidget {
  Q_OBJECT
 public:
  CTestFeaturesView(Prompter& prompter, QtViewSink::Handler handler, QWidget* parent = nullptr);
  CLogWindow* logWindow;
  QtViewSink* sink;
};
