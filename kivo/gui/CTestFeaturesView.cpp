/*
 * Fills the pane with a log window, edge to edge, and creates the sink that takes over the message
 * handler passed in.
 */
#include "CTestFeaturesView.h"

#include <QVBoxLayout>

#include "CLogWindow.h"

CTestFeaturesView::CTestFeaturesView(Prompter& prompter, QtViewSink::Handler handler,
                                     QWidget* parent)
    : QWidget(parent) {
  logWindow = new CLogWindow;
  sink = new QtViewSink(prompter, std::move(handler), this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(logWindow);
}
