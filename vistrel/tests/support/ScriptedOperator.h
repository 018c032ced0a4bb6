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

  // The boxes shown so far with that caption.
  std::vector<Box> withCaption(const std::string& caption) const {
    std::vector<Box> found;
    for (const auto& box : boxes)
      if (box.caption == caption) found.push_back(box);
    return found;
  }
  std::string lastCaption() const { return boxes.empty() ? "" : boxes.back().caption; }
  std::string lastText() const { return boxes.empty() ? "" : boxes.back().text; }
};
