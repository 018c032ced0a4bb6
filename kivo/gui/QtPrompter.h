#pragma once
// The prompter the operator answers: Qt message boxes and file, colour and modal dialogs.

#include <QString>

#include "Prompter.h"

class QWidget;

class QtPrompter : public Prompter {
 public:
  explicit QtPrompter(QWidget* parent = nullptr) : parent_(parent) {}
  void setParent(QWidget* parent) { parent_ = parent; }

  Answer ask(Icon icon, const std::string& caption, const std::string& text,
             Buttons buttons) override;
  bool openFile(const FileRequest& request, std::string& chosen) override;
  bool saveFile(const FileRequest& request, std::string& chosen) override;
  bool chooseColour(std::uint32_t initial, std::uint32_t& chosen) override;
  bool runDialog(QDialog& dialog) override;

  // "Name (*.x)|*.x|All Files (*.*)|*.*||" as a Qt filter list.
  static QString qtFilter(const std::string& filter);

 private:
  QWidget* parent_;
};
