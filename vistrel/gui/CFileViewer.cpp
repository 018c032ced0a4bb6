/*
 * Shows a text in a read-only editor whose fixed-width font keeps columns aligned.
 */
#include "CFileViewer.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QPushButton>
#include <QVBoxLayout>

CFileViewer::CFileViewer(const QString& text, QWidget* parent)
    : QDialog(parent), text_(new QPlainTextEdit(this)) {
  setWindowTitle("File");
  text_->setReadOnly(true);
  text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  QString shown = text;
  // Only CRLF pairs change; a lone carriage return stays: a\r\nb\rc becomes a\nb\rc.
  shown.replace("\r\n", "\n");
  text_->setPlainText(shown);
  auto* buttons = new QDialogButtonBox(this);
  // The accept role makes this button emit accepted(); the standard Close button has the reject
  // role and would emit rejected().
  buttons->addButton("Close", QDialogButtonBox::AcceptRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text_);
  layout->addWidget(buttons);
  resize(760, 520);
}
