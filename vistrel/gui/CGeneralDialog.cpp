/*
 * Puts one question with an editable answer under the caller's caption. The answer field keeps its
 * text after OK and Cancel alike, so the dialog's result is what tells whether the answer counts.
 */
#include "CGeneralDialog.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

CGeneralDialog::CGeneralDialog(const QString& caption, const QString& question,
                               const QString& answer, QWidget* parent)
    : QDialog(parent), question_(new QLabel(question, this)), answer_(new QLineEdit(answer, this)) {
  setWindowTitle(caption);
  question_->setWordWrap(true);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(question_);
  layout->addWidget(answer_);
  layout->addWidget(buttons);
  resize(440, sizeHint().height());
}
