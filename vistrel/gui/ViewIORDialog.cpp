/*
 * Shows an object reference as text, repository id and a tree of profiles with their endpoints.
 * The constructor hands the reference to view_, lays out the widgets and calls Fill(); OnApply()
 * has view_ take the typed text and calls Fill() again if that worked.
 */
#include "ViewIORDialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

ViewIORDialog::ViewIORDialog(CORBA::ORB_ptr orb, CORBA::Object_ptr object, Operator& op,
                             QWidget* parent)
    : QDialog(parent),
      op_(op),
      view_(orb, object),
      reference_(new QLineEdit(this)),
      repositoryId_(new QLineEdit(this)),
      profiles_(new QTreeWidget(this)) {
  setWindowTitle("View IOR");
  repositoryId_->setReadOnly(true);
  profiles_->setHeaderHidden(true);
  reference_->setText(QString::fromStdString(view_.referenceText()));
  auto* form = new QFormLayout;
  form->addRow("IOR:", reference_);
  form->addRow("Repository ID:", repositoryId_);
  auto* apply = new QPushButton("Apply", this);
  auto* ok = new QPushButton("OK", this);
  // Enter in the IOR field then applies the typed reference instead of closing the dialog; OK
  // gives up auto-default so that it doesn't take over that role.
  apply->setDefault(true);
  ok->setAutoDefault(false);
  connect(apply, &QPushButton::clicked, this, &ViewIORDialog::OnApply);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(apply);
  buttons->addWidget(ok);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(profiles_);
  layout->addLayout(buttons);
  resize(620, 360);
  Fill();
}

// Clears the tree first, so a repeated call replaces the old profiles. The IOR field is left
// alone, which keeps the text as the operator typed it.
void ViewIORDialog::Fill() {
  profiles_->clear();
  repositoryId_->setText(QString::fromStdString(view_.repositoryId()));
  for (const IorDecoder::Profile& profile : view_.profiles()) {
    auto* item = new QTreeWidgetItem(profiles_, QStringList(QString::fromStdString(profile.text)));
    for (const std::string& endpoint : profile.endpoints) {
      auto* child = new QTreeWidgetItem(item, QStringList(QString::fromStdString(endpoint)));
      profiles_->scrollToItem(child);
    }
    item->setExpanded(true);
  }
  if (!view_.problem().empty()) op_.Message(view_.problem(), "View IOR");
}

void ViewIORDialog::OnApply() {
  // On failure the previous profiles and repository id stay on show beside the rejected text.
  if (view_.Apply(reference_->text().toStdString(), op_)) Fill();
}
