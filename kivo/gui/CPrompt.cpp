/*
 * Asks the operator for the value of one test parameter. The dialog works on form_: the widgets'
 * signals write into it, and show() fills the widgets from it again. accept() and reject() let the
 * form decide whether the dialog may close.
 */
#include "CPrompt.h"

#include "DialogButtons.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// Changes only what is displayed; the text in the form keeps its line ends.
QString display(const std::string& text) {
  return QString::fromStdString(text).replace("\r\n", "\n");
}
}  // namespace

CPrompt::CPrompt(Prompter& prompter, const RunTimePromptForm& form, QWidget* parent)
    : QDialog(parent), prompter_(prompter), form_(form) {
  setWindowTitle("Test Parameters");
  promptNameLabel = new QLabel;
  promptNameLabel->setAlignment(Qt::AlignCenter);
  QFont nameFont = promptNameLabel->font();
  nameFont.setBold(true);
  promptNameLabel->setFont(nameFont);
  statementView = new QPlainTextEdit;
  statementView->setReadOnly(true);
  answerEdit = new QPlainTextEdit;
  answerEdit->setFixedHeight(48);
  saveAsDefaultBox = new QCheckBox("Save as Default Value");
  useLastValue = new QRadioButton("Use Last Value:");
  useDefaultValue = new QRadioButton("Use Default Value:");
  auto* sources = new QButtonGroup(this);
  // The ids 0 and 1 match the form's valueSource, which show() compares with the same numbers.
  sources->addButton(useLastValue, 0);
  sources->addButton(useDefaultValue, 1);
  auto* lastValue = new QLineEdit(QString::fromStdString(form_.lastValue));
  lastValue->setReadOnly(true);
  auto* defaultShown = new QLineEdit(QString::fromStdString(form_.defaultShown));
  defaultShown->setReadOnly(true);

  showPromptBox = new QGroupBox;
  auto* modes = new QVBoxLayout(showPromptBox);
  showPromptGroup = new QButtonGroup(this);
  // The position in this list is the button id and is stored as showPromptMode, so reordering the
  // texts would change the meaning of stored modes.
  const char* texts[] = {"Prompt for every test that uses this variable",
                         "Prompt for this variable once per test set run",
                         "Prompt for this variable only once for all runs",
                         "Use the system default setting for when to show this prompt"};
  for (int i = 0; i < 4; ++i) {
    auto* radio = new QRadioButton(texts[i]);
    showPromptGroup->addButton(radio, i);
    modes->addWidget(radio);
  }

  auto* buttons = DialogButtons(this, QDialogButtonBox::Ok | QDialogButtonBox::Cancel);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(promptNameLabel);
  layout->addWidget(statementView);
  layout->addWidget(answerEdit);
  layout->addWidget(saveAsDefaultBox);
  layout->addWidget(useLastValue);
  layout->addWidget(lastValue);
  layout->addWidget(useDefaultValue);
  layout->addWidget(defaultShown);
  layout->addWidget(showPromptBox);
  layout->addWidget(buttons);
  EnterConfirms(this, buttons->button(QDialogButtonBox::Ok));
  resize(520, 560);

  // clicked comes from the operator and not from setChecked, so the refresh in show() cannot
  // trigger this choice again.
  connect(useLastValue, &QRadioButton::clicked, this, [this] {
    form_.useLastValue();
    show();
  });
  connect(useDefaultValue, &QRadioButton::clicked, this, [this] {
    form_.useDefaultValue();
    show();
  });
  connect(answerEdit, &QPlainTextEdit::textChanged, this, [this] {
    // Filling the edit in show() emits textChanged too; without this check it would be taken for
    // typing.
    if (showing_) return;
    form_.typed(answerEdit->toPlainText().toStdString());
    // Keeps the edit's content, because setting the text again would throw the cursor back to the
    // start at each keystroke.
    show(true);
  });
  connect(showPromptGroup, &QButtonGroup::idClicked, this,
          [this](int id) { form_.showPromptMode = id; });
  connect(saveAsDefaultBox, &QCheckBox::toggled, this,
          [this](bool on) { form_.saveAsDefault = on; });

  useDefaultValue->setEnabled(form_.defaultChoosable());
  showPromptBox->setTitle(QString::fromStdString(form_.showPromptGroupText()));
  for (QAbstractButton* b : showPromptGroup->buttons()) b->setEnabled(!form_.promptingDisabled);
  show();
  answerEdit->setFocus();
}

// Refreshes the widgets from form_. It hides QWidget::show, so the calls to show() in this class
// do not open the window.
void CPrompt::show(bool keepAnswer) {
  showing_ = true;
  promptNameLabel->setText(QString::fromStdString(form_.promptName));
  statementView->setPlainText(display(form_.statementText));
  if (!keepAnswer) answerEdit->setPlainText(QString::fromStdString(form_.answer));
  saveAsDefaultBox->setChecked(form_.saveAsDefault);
  auto* sources = useLastValue->group();
  // An exclusive group refuses to uncheck its checked button. Lifting that for a moment lets both
  // go blank when valueSource is neither 0 nor 1.
  sources->setExclusive(false);
  useLastValue->setChecked(form_.valueSource == 0);
  useDefaultValue->setChecked(form_.valueSource == 1);
  sources->setExclusive(true);
  // button() returns null for a mode outside 0 to 3, and the selection then stays as it is.
  if (QAbstractButton* b = showPromptGroup->button(form_.showPromptMode)) b->setChecked(true);
  showing_ = false;
}

void CPrompt::accept() {
  form_.answer = answerEdit->toPlainText().toStdString();
  // A refused answer keeps the dialog open and puts the focus back in the edit.
  if (!form_.answerAllowed(prompter_)) {
    answerEdit->setFocus();
    return;
  }
  QDialog::accept();
}

// Esc and the window's close button arrive here as well, so they need the same confirmation as
// Cancel.
void CPrompt::reject() {
  if (form_.cancelConfirmed(prompter_)) QDialog::reject();
}
