#pragma once
// Every message box, file dialog, colour dialog and modal dialog of the test manager goes
// through this interface, so that tests can answer them without a screen.

#include <cstdint>
#include <string>

class QDialog;

class Prompter {
 public:
  enum class Icon { None, Information, Warning, Error, Question };
  enum class Buttons { Ok, YesNo, YesNoCancel };
  enum class Answer { Ok, Yes, No, Cancel };

  // The file dialogs take the filter in the "Name (*.x)|*.x|All Files (*.*)|*.*||" form
  // of the texts the operator knows; the Qt side converts it.
  struct FileRequest {
    std::string initialName;
    std::string defaultExtension;
    std::string filter;
    bool overwritePrompt = false;
  };

  virtual ~Prompter() = default;

  virtual Answer ask(Icon icon, const std::string& caption, const std::string& text,
                     Buttons buttons) = 0;
  virtual bool openFile(const FileRequest& request, std::string& chosen) = 0;
  virtual bool saveFile(const FileRequest& request, std::string& chosen) = 0;
  // Colours are 0x00BBGGRR, red in the low byte, as the settings store them.
  virtual bool chooseColour(std::uint32_t initial, std::uint32_t& chosen) = 0;
  // Shows a modal dialog; true when the operator accepted it.
  virtual bool runDialog(QDialog& dialog) = 0;

  void tell(Icon icon, const std::string& caption, const std::string& text) {
    ask(icon, caption, text, Buttons::Ok);
  }
};
