#pragma once
// A prompter that answers from a script and records what it was asked, in order.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "Prompter.h"

class ScriptedPrompter : public Prompter {
 public:
  struct Asked {
    Icon icon;
    std::string caption;
    std::string text;
  };

  std::vector<Asked> asked;
  std::deque<Answer> answers;     // for ask(); Ok/Yes when empty
  std::deque<std::string> files;  // for openFile/saveFile; cancel when empty
  std::vector<FileRequest> fileRequests;
  std::deque<std::uint32_t> colours;                  // for chooseColour; cancel when empty
  std::deque<std::function<bool(QDialog&)>> dialogs;  // for runDialog, in order
  std::function<bool(QDialog&)> otherDialogs;         // when the queue is empty; else reject

  Answer ask(Icon icon, const std::string& caption, const std::string& text,
             Buttons buttons) override {
    asked.push_back({icon, caption, text});
    if (answers.empty()) return buttons == Buttons::Ok ? Answer::Ok : Answer::Yes;
    Answer a = answers.front();
    answers.pop_front();
    return a;
  }
  bool openFile(const FileRequest& request, std::string& chosen) override {
    return nextFile(request, chosen);
  }
  bool saveFile(const FileRequest& request, std::string& chosen) override {
    return nextFile(request, chosen);
  }
  bool chooseColour(std::uint32_t, std::uint32_t& chosen) override {
    if (colours.empty()) return false;
    chosen = colours.front();
    colours.pop_front();
    return true;
  }
  bool runDialog(QDialog& dialog) override {
    if (dialogs.empty()) return otherDialogs ? otherDialogs(dialog) : false;
    auto script = std::move(dialogs.front());
    dialogs.pop_front();
    return script(dialog);
  }

  std::vector<std::string> captions() const {
    std::vector<std::string> out;
    for (const auto& a : asked) out.push_back(a.caption);
    return out;
  }

 private:
  bool nextFile(const FileRequest& request, std::string& chosen) {
    fileRequests.push_back(request);
    if (files.empty()) return false;
    chosen = files.front();
    files.pop_front();
    return !chosen.empty();
  }
};
