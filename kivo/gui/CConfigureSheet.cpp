/*
 * Edits the run, prompting, requirements and colour settings and hands them over as one set of
 * values. setValues loads the controls and the private colour copy, values() gathers both again,
 * and applyNow passes the result to the callback from setApply. The colours live in colors_ and
 * the samples merely display them, so a change there has to be followed by drawSample. One row
 * index ties together kRows, samples and colour(). Nothing here restores earlier values when the
 * sheet is cancelled.
 */
#include "CConfigureSheet.h"

#include "DialogButtons.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include "Prompter.h"

namespace {

// The sample text is drawn in the row's colour, and the button text labels the button that changes
// it.
struct ColourRow {
  const char* sample;
  const char* button;
};
// In the page's order: default, file-system debug, debug, info, expected, warning, error,
// requirement.
const ColourRow kRows[8] = {
    {"Default Message Color", "Change Default Color"},
    {"Filesystem Debug Message Color", "Change FS Debug Color"},
    {"Debug Message Color", "Change Debug Color"},
    {"Info Message Color", "Change Info Color"},
    {"Expected Message Color", "Change Expected Color"},
    {"Warning Message Color", "Change Warning Color"},
    {"Error Message Color", "Change Error Color"},
    {"Requirement Message Color", "Change Req Color"},
};

// Stacks the widgets from top to bottom in the order given. The layout makes the new box their
// parent; the box itself has no owner until the caller adds it somewhere.
QGroupBox* group(const char* title, std::initializer_list<QWidget*> widgets) {
  auto* box = new QGroupBox(title);
  auto* layout = new QVBoxLayout(box);
  for (QWidget* w : widgets) layout->addWidget(w);
  return box;
}

}  // namespace

CConfigureSheet::CConfigureSheet(Prompter& prompter, QWidget* parent)
    : QDialog(parent), prompter_(prompter) {
  setWindowTitle("Configure");
  tabs = new QTabWidget;

  auto* general = new QWidget;
  skipPauseNodes = new QCheckBox("Skip Pause Nodes");
  pauseOnFailure = new QCheckBox("Pause on Failure");
  disableDependencies = new QCheckBox("Disable automatic selection of test dependencies");
  saveGixPrompt = new QCheckBox("Prompt to save General Information XML (.gix) files");
  saveTfxPrompt =
      new QCheckBox("Prompt to save Test Features XML (.tfx) files for test selection changes");
  setAllPrompts = new QCheckBox("Set all prompts to use system default behavior");
  requirementsSummary = new QCheckBox("Put Requirements Summary in Test Log");
  prompting = new QButtonGroup(this);
  // The numbers are button ids and are also what promptingChoice holds, so renumbering them would
  // change the meaning of values already held elsewhere.
  const std::pair<int, const char*> promptTexts[] = {
      {0, "Prompt for every test that uses the variable"},
      {1, "Prompt for each variable once per test set run"},
      {2, "Prompt for each variable only once for all runs"},
      {3, "Use Default place holder"},
      {4, "Disable prompting and use defaults"}};
  auto* promptBox = new QGroupBox("Default Prompting");
  auto* promptLayout = new QVBoxLayout(promptBox);
  for (const auto& [id, text] : promptTexts) {
    auto* radio = new QRadioButton(text);
    prompting->addButton(radio, id);
    promptLayout->addWidget(radio);
    // Choice 3 is hidden but stays in the group, so setValues can still select it and values()
    // gives 3 back. Without the button, a 3 would leave the previous choice checked and be
    // replaced by it on the next Apply.
    if (id == 3) radio->hide();
  }
  promptLayout->addWidget(setAllPrompts);
  sort = new QButtonGroup(this);
  auto* byStatus = new QRadioButton("Sort Requirements Tree by Test Status (slower)");
  auto* byName = new QRadioButton("Sort Requirements Tree by Requirement Name");
  // These ids are the values of sortChoice: 0 sorts by status and 1 by name.
  sort->addButton(byStatus, 0);
  sort->addButton(byName, 1);
  auto* generalLayout = new QVBoxLayout(general);
  generalLayout->addWidget(
      group("Test Settings", {skipPauseNodes, pauseOnFailure, disableDependencies}));
  generalLayout->addWidget(promptBox);
  generalLayout->addWidget(group("Requirements Settings", {byStatus, byName, requirementsSummary}));
  generalLayout->addWidget(group("On Exit Save Options", {saveGixPrompt, saveTfxPrompt}));
  tabs->addTab(general, "General");

  auto* colours = new QWidget;
  auto* grid = new QGridLayout(colours);
  for (int i = 0; i < 8; ++i) {
    samples[i] = new QTextEdit;
    samples[i]->setReadOnly(true);
    samples[i]->setFixedHeight(26);
    samples[i]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* button = new QPushButton(kRows[i].button);
    // The row number is captured by value, so each button keeps its own row after the loop has
    // moved on.
    connect(button, &QPushButton::clicked, this, [this, i] { changeColour(i); });
    grid->addWidget(samples[i], i, 0);
    grid->addWidget(button, i, 1);
  }
  auto* reset = new QPushButton("Reset Colors");
  connect(reset, &QPushButton::clicked, this, &CConfigureSheet::resetColours);
  // Rows 0 to 7 hold the colours, so the reset button goes into row 8, under the change buttons.
  grid->addWidget(reset, 8, 1);
  tabs->addTab(colours, "Message Color Selection");

  auto* buttons = DialogButtons(
      this, QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply);
  applyButton = buttons->button(QDialogButtonBox::Apply);
  // A button with the apply role triggers neither accepted nor rejected in the button box, so it
  // needs a connection of its own.
  connect(applyButton, &QPushButton::clicked, this, &CConfigureSheet::applyNow);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs);
  layout->addWidget(buttons);
  EnterConfirms(this, buttons->button(QDialogButtonBox::Ok));
}

// Maps a row to its field in colors_ and returns a reference, so the same call serves for reading
// and assigning; index 5, for example, is warningColor. The index must be 0 to 7, and the order
// here must match kRows, or a button would change a colour other than the one it names.
std::uint32_t& CConfigureSheet::colour(int index) {
  std::uint32_t* order[8] = {&colors_.defaultColor,  &colors_.fileSystemDebugColor,
                             &colors_.debugColor,    &colors_.infoColor,
                             &colors_.expectedColor, &colors_.warningColor,
                             &colors_.errorColor,    &colors_.reqColor};
  return *order[index];
}

void CConfigureSheet::drawSample(int index, bool changed) {
  std::uint32_t v = colour(index);
  QColor c(CMessageColors::Red(v), CMessageColors::Green(v), CMessageColors::Blue(v));
  // The order matters: clear puts the cursor at the start, where setPlainText keeps the current
  // text format, so the colour set in between applies to the new text.
  samples[index]->clear();
  samples[index]->setTextColor(c);
  // The file-system debug sample reads differently once it was changed or reset.
  samples[index]->setPlainText(index == 1 && changed ? "FileSystem Debug Message Color"
                                                     : kRows[index].sample);
}

// Loads the sheet without calling the apply callback.
void CConfigureSheet::setValues(const Values& v) {
  skipPauseNodes->setChecked(v.skipPauseNodes);
  pauseOnFailure->setChecked(v.pauseOnFailure);
  saveGixPrompt->setChecked(v.saveGixPrompt);
  saveTfxPrompt->setChecked(v.saveTfxPrompt);
  // An id that no button has yields null, and the choice checked before then stays.
  if (auto* b = prompting->button(v.promptingChoice)) b->setChecked(true);
  setAllPrompts->setChecked(v.setAllPromptsToDefault);
  disableDependencies->setChecked(v.disableDependencies);
  if (auto* b = sort->button(v.sortChoice)) b->setChecked(true);
  requirementsSummary->setChecked(v.requirementsSummary);
  colors_ = v.colors;
  for (int i = 0; i < 8; ++i) drawSample(i, false);
}

// Takes a snapshot of the controls as they stand, whether or not they have been applied.
CConfigureSheet::Values CConfigureSheet::values() const {
  Values v;
  v.skipPauseNodes = skipPauseNodes->isChecked();
  v.pauseOnFailure = pauseOnFailure->isChecked();
  v.saveGixPrompt = saveGixPrompt->isChecked();
  v.saveTfxPrompt = saveTfxPrompt->isChecked();
  // checkedId is -1 while no button is checked. The fallback is 0 here, prompting for every test,
  // and 1 for sorting below, which is by name.
  v.promptingChoice = prompting->checkedId() < 0 ? 0 : prompting->checkedId();
  v.setAllPromptsToDefault = setAllPrompts->isChecked();
  v.disableDependencies = disableDependencies->isChecked();
  v.sortChoice = sort->checkedId() < 0 ? 1 : sort->checkedId();
  v.requirementsSummary = requirementsSummary->isChecked();
  v.colors = colors_;
  return v;
}

void CConfigureSheet::changeColour(int index) {
  std::uint32_t chosen = 0;
  // The result goes into a separate variable, so a chooser that returns false leaves colors_ and
  // the sample as they were.
  if (prompter_.chooseColour(colour(index), chosen)) {
    colour(index) = chosen;
    drawSample(index, true);
  }
}

void CConfigureSheet::resetColours() {
  // A freshly constructed CMessageColors supplies the default colours. They reach the callback
  // only with the next Apply or OK.
  colors_ = CMessageColors();
  for (int i = 0; i < 8; ++i) drawSample(i, true);
}

void CConfigureSheet::applyNow() {
  if (apply_) apply_(values());
  // Cleared after the callback has received the values, so that the request to set all prompts
  // works once and is not repeated by the next Apply. Clearing it first would lose the request.
  setAllPrompts->setChecked(false);
}

// OK is Apply followed by closing. Pressing Apply and then OK therefore runs the callback twice,
// the second time with the "set all prompts" box cleared unless it was ticked again.
void CConfigureSheet::accept() {
  applyNow();
  QDialog::accept();
}
