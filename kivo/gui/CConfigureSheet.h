#pragma once
// "Configure": the General page (run, prompting, requirements and save options) and the
// Message Color Selection page (the eight log colours). The sheet lives as long as the main
// window, so that it shows what was last entered, also after Cancel.

#include <QDialog>
#include <functional>

#include "ConfigureValues.h"

class QButtonGroup;
class QCheckBox;
class QTextEdit;
class QTabWidget;
class Prompter;

class CConfigureSheet : public QDialog {
  Q_OBJECT
 public:
  using Values = ConfigureValues;
  using Apply = std::function<void(const Values&)>;

  CConfigureSheet(Prompter& prompter, QWidget* parent = nullptr);
  void setApply(Apply apply) { apply_ = std::move(apply); }

  void setValues(const Values& values);
  Values values() const;
  // Apply (and OK) hand the values over; the "set all prompts" box is cleared afterwards.
  void applyNow();
  void changeColour(int index);
  void resetColours();

  QTabWidget* tabs;
  QCheckBox* skipPauseNodes;
  QCheckBox* pauseOnFailure;
  QCheckBox* saveGixPrompt;
  QCheckBox* saveTfxPrompt;
  QButtonGroup* prompting;
  QCheckBox* setAllPrompts;
  QCheckBox* disableDependencies;
  QButtonGroup* sort;
  QCheckBox* requirementsSummary;
  QTextEdit* samples[8];
  QPushButton* applyButton;

 public slots:
  void accept() override;

 private:
  void drawSample(int index, bool changed);
  std::uint32_t& colour(int index);

  Prompter& prompter_;
  Apply apply_;
  CMessageColors colors_;
};
