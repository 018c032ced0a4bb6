/*
 * Keeps both trees alive in one stack; testTreeShown and ToggleTree rely on the test tree being
 * added first, as page 0.
 */
#include "CDoubleTreeView.h"

#include "CReqTreeCtrl.h"
#include "CTestTreeCtrl.h"

CDoubleTreeView::CDoubleTreeView(Prompter& prompter, QWidget* parent) : QStackedWidget(parent) {
  testTree = new CTestTreeCtrl(prompter);
  requirementsTree = new CReqTreeCtrl;
  addWidget(testTree);
  addWidget(requirementsTree);
  setCurrentIndex(0);
}

void CDoubleTreeView::ToggleTree() { setCurrentIndex(testTreeShown() ? 1 : 0); }
