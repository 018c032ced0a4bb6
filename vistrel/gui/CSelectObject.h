#pragma once
#include <QDialog>

#include <memory>

#include "CNamingTreeCtrl.h"
#include "DialogOperator.h"

// Select Object: a select-mode tree over a copy of the given node; a double-click on any item
// closes the dialog with that item's node, which the caller takes as a copy of its own.
class CSelectObject : public QDialog {
  Q_OBJECT

 public:
  CSelectObject(const CTreeNode* root, CORBA::ORB_ptr orb, QWidget* parent = nullptr);

  CNamingTreeCtrl* tree() const { return tree_; }
  std::unique_ptr<CTreeNode> TakeChosenNode() { return tree_->model().TakeChosenNode(); }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  DialogOperator op_;
  CNamingTreeCtrl* tree_;
  std::unique_ptr<CTreeNode> root_;
  bool listed_ = false;
};
