/*
 * Declares the Operator that answers through Qt dialogs. It keeps a plain pointer to the window
 * that owns its boxes and a counted reference to the ORB, which is handed over separately through
 * SetOrb().
 */
#pragma once
#include <QWidget>

#include "Operator.h"

// The operator as the program meets them: message boxes owned by a window and the browser's
// modal dialogs.
class DialogOperator : public Operator {
 public:
  // owner may be null, which gives boxes without a parent. The ORB is still nil after this.
  explicit DialogOperator(QWidget* owner) : owner_(owner) {}
  // Takes its own count, so the caller keeps ownership of the reference it passes; a second call
  // releases the earlier one.
  void SetOrb(CORBA::ORB_ptr orb) { orb_ = CORBA::ORB::_duplicate(orb); }

  bool Ask(const std::string& text, const std::string& caption, Buttons buttons,
           Icon icon) override;
  void SetBusy(bool busy) override;
  bool BindObject(bool contextMode, CosNaming::Name& name, CORBA::Object_var& object) override;
  bool BindNewContext(CosNaming::Name& name) override;
  void ViewReference(CORBA::Object_ptr object) override;
  bool SelectObject(const CTreeNode* root, std::unique_ptr<CTreeNode>& chosen) override;
  bool GeneralDialog(const std::string& caption, const std::string& question,
                     std::string& answer) override;
  bool AdminState(int& choice) override;
  bool ConfigProperty(PropertyInput& input) override;
  bool CreateApplication(std::string& name) override;
  bool GetPort(std::string& portName) override;
  bool InstallApplication(std::string& path) override;
  bool Query(std::string& ids) override;
  bool RunTest(long& testId, long& parameterCount) override;
  void ViewFile(const std::string& text) override;

 private:
  // Not owned: the window must outlive the calls made here.
  QWidget* owner_;
  CORBA::ORB_var orb_;
};
