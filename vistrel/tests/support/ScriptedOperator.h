#pragma once
// An operator for tests: records every box the browser shows, answers questions from a queue
// (then with `defaultAnswer`) and fills dialogs through the test's functions (a dialog without
// one is cancelled).
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Operator.h"

class ScriptedOperator : public Operator {
 public:
  struct Box {
    std::string text;
    std::string caption;
    Buttons buttons;
  };

  std::vector<Box> boxes;
  std::deque<bool> answers;
  bool defaultAnswer = true;
  int busyDepth = 0;
  std::vector<CORBA::Object_var> viewed;  // the references of every View IOR dialog

  std::function<bool(bool contextMode, CosNaming::Name&, CORBA::Object_var&)> bindObject;
  std::function<bool(CosNaming::Name&)> bindNewContext;
  std::function<bool(const CTreeNode* root, std::unique_ptr<CTreeNode>& chosen)> selectObject;
  std::function<void(CORBA::Object_ptr)> viewReference;
  // The one-question dialog: answers in turn (each replacing the preset answer); cancelled when
  // none is left. The questions asked are kept.
  std::deque<std::string> generalAnswers;
  std::vector<std::string> questions;
  std::deque<int> adminStates;           // cancelled when none is left
  std::deque<PropertyInput> properties;  // cancelled when none is left
  std::deque<std::string> textAnswers;   // create, getPort, installApplication, query
  std::deque<std::pair<long, long>> runTests;
  std::vector<std::string> files;  // the texts of every file viewer

  bool Ask(const std::string& text, const std::string& caption, Buttons buttons,
           Icon = Icon::None) override {
    boxes.push_back({text, caption, buttons});
    if (buttons == Buttons::Ok) return true;
    if (answers.empty()) return defaultAnswer;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
  }
  void SetBusy(bool busy) override { busyDepth += busy ? 1 : -1; }
  bool BindObject(bool contextMode, CosNaming::Name& name, CORBA::Object_var& object) override {
    return bindObject && bindObject(contextMode, name, object);
  }
  bool BindNewContext(CosNaming::Name& name) override {
    return bindNewContext && bindNewContext(name);
  }
  void ViewReference(CORBA::Object_ptr object) override {
    viewed.push_back(CORBA::Object::_duplicate(object));
    if (viewReference) viewReference(object);
  }
  bool SelectObject(const CTreeNode* root, std::unique_ptr<CTreeNode>& chosen) override {
    return selectObject && selectObject(root, chosen);
  }

  bool GeneralDialog(const std::string& caption, const std::string& question,
                     std::string& answer) override {
    questions.push_back(caption + ": " + question);
    return next(generalAnswers, answer);
  }
  bool AdminState(int& choice) override { return next(adminStates, choice); }
  bool ConfigProperty(PropertyInput& input) override { return next(properties, input); }
  bool CreateApplication(std::string& name) override { return next(textAnswers, name); }
  bool GetPort(std::string& name) override { return next(textAnswers, name); }
  bool InstallApplication(std::string& path) override { return next(textAnswers, path); }
  bool Query(std::string& ids) override { return next(textAnswers, ids); }
  bool RunTest(long& testId, long& count) override {
    std::pair<long, long> answer;
    if (!next(runTests, answer)) return false;
    testId = answer.first;
    count = answer.second;
    return true;
  }
  void ViewFile(const std::string& text) override { files.push_back(text); }

  // The boxes shown so far with that caption.
  std::vector<Box> withCaption(const std::string& caption) const {
    std::vector<Box> found;
    for (const auto& box : boxes)
      if (box.caption == caption) found.push_back(box);
    return found;
  }
  template <class T>
  static bool next(std::deque<T>& queue, T& value) {
    if (queue.empty()) return false;
    value = queue.front();
    queue.pop_front();
    return true;
  }
  std::string lastCaption() const { return boxes.empty() ? "" : boxes.back().caption; }
  std::string lastText() const { return boxes.empty() ? "" : boxes.back().text; }
};
