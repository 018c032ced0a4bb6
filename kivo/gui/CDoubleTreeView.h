#pragma once
// The left pane: the test tree or the requirements tree, one shown at a time in the same place.

#include <QStackedWidget>

class CReqTreeCtrl;
class CTestTreeCtrl;
class Prompter;

class CDoubleTreeView : public QStackedWidget {
  Q_OBJECT
 public:
  CDoubleTreeView(Prompter& prompter, QWidget* parent = nullptr);
  void ToggleTree();
  bool testTreeShown() const { return currentIndex() == 0; }

  CTestTreeCtrl* testTree;
  CReqTreeCtrl* requirementsTree;
};
