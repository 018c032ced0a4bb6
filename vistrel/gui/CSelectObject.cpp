/*
 * Lets the operator pick a node in a select-mode tree: a double-click the model takes as a choice
 * accepts the dialog, and Cancel rejects it.
 */
#include "CSelectObject.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

// The dialog keeps its own copy of the root node; a null root stays null and reaches the model as
// such.
CSelectObject::CSelectObject(const CTreeNode* root, CORBA::ORB_ptr orb, QWidget* parent)
    : QDialog(parent),
      op_(this),
      tree_(new CNamingTreeCtrl(op_, true, this)),
      root_(root ? std::make_unique<CTreeNode>(*root) : nullptr) {
  setWindowTitle("Select Object");
  op_.SetOrb(orb);
  tree_->model().SetOrb(orb);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(tree_, &CNamingTreeCtrl::nodeChosen, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tree_);
  layout->addWidget(buttons);
  resize(420, 480);
}

void CSelectObject::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (listed_) return;
  // Set before the listing, so that a further show event does not list the root again.
  listed_ = true;
  tree_->RunAction([this] { tree_->model().SetRootNode(root_.get()); });
}
