#pragma once
#include <omniORB4/CORBA.h>
#include <omniORB4/Naming.hh>

#include <memory>
#include <string>

#include "CTreeNode.h"

// What the property dialog gives back: the id and value as typed, and the chosen type's index
// (-1 when no type was chosen).
struct PropertyInput {
  std::string id;
  std::string value;
  int type = -1;
};

// Everything the browser asks of the operator or shows to them: message boxes, questions and
// the input dialogs of its commands. The widgets answer with real dialogs; tests with a script.
class Operator {
 public:
  enum class Buttons { Ok, OkCancel, YesNo };
  enum class Icon { None, Warning };

  virtual ~Operator() = default;

  // A modal box; true when it was answered with OK or Yes.
  virtual bool Ask(const std::string& text, const std::string& caption, Buttons buttons,
                   Icon icon = Icon::None) = 0;
  void Message(const std::string& text, const std::string& caption) {
    Ask(text, caption, Buttons::Ok);
  }

  // The wait cursor, shown while a listing or a file read runs.
  virtual void SetBusy(bool busy) = 0;

  // Each dialog returns false when the operator cancelled it.
  // Bind Context (contextMode) or Bind Object: the name as typed and the converted reference.
  virtual bool BindObject(bool contextMode, CosNaming::Name& name, CORBA::Object_var& object) = 0;
  virtual bool BindNewContext(CosNaming::Name& name) = 0;
  virtual void ViewReference(CORBA::Object_ptr object) = 0;
  // The Select Object dialog over a tree rooted at a copy of root (none: an empty tree); the
  // caller gets a copy of the node the operator double-clicked.
  virtual bool SelectObject(const CTreeNode* root, std::unique_ptr<CTreeNode>& chosen) = 0;
  // The one-question dialog; `answer` holds the preset answer and gets the typed one.
  virtual bool GeneralDialog(const std::string& caption, const std::string& question,
                             std::string& answer) = 0;
  // Locked (0), Unlocked (1) or no choice (-1).
  virtual bool AdminState(int& choice) = 0;
  virtual bool ConfigProperty(PropertyInput& input) = 0;
  // The name for a created application.
  virtual bool CreateApplication(std::string& name) = 0;
  virtual bool GetPort(std::string& portName) = 0;
  // A profile path relative to the DomainManager's FileManager.
  virtual bool InstallApplication(std::string& path) = 0;
  // The property ids to query, as typed.
  virtual bool Query(std::string& ids) = 0;
  virtual bool RunTest(long& testId, long& parameterCount) = 0;
  virtual void ViewFile(const std::string& text) = 0;
};

// Shows the wait cursor for its lifetime.
class BusyScope {
 public:
  explicit BusyScope(Operator& op) : op_(op) { op_.SetBusy(true); }
  ~BusyScope() { op_.SetBusy(false); }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  Operator& op_;
};
