#pragma once
#include <string>

#include "CLeafNode.h"

// A prompt: the value of a "VAR_" variable that the tests after it use in their parameters.
class CPromptNode : public CLeafNode {
 public:
  // Show-prompt modes.
  enum ShowMode {
    EVERY_TEST = 0,
    ONCE_PER_RUN = 1,
    ONCE_FOR_ALL_RUNS = 2,
    SYSTEM_DEFAULT = 3,
    KEEP_MODE = 4
  };

  CPromptNode(const std::string& variable, const std::string& statement,
              const std::string& defaultValue);

  void ResetNode() override;
  void ConnectNode(CConfigNode* node, CConfigNode* before) override;
  CConfigNode* GetNextRunNode() override;
  CConfigNode* FindNode(const std::string& name) override;
  CConfigNode* FindNodeReverse(const std::string& name, CConfigNode* from) override;
  void WriteXml(XmlElement& parent) const override;

  const std::string& GetStatement() const { return m_statement; }
  void SetStatement(const std::string& text) { m_statement = text; }
  const std::string& GetDefault() const { return m_default; }
  void SetDefault(const std::string& text) { m_default = text; }
  const std::string& GetValue() const { return m_value; }
  void SetValue(const std::string& text) { m_value = text; }
  int GetShowMode() const { return m_showMode; }
  void SetShowMode(int mode) { m_showMode = mode; }
  bool GetMustAsk() const { return m_mustAsk; }
  void SetMustAsk(bool flag) { m_mustAsk = flag; }
  bool GetAnswered() const { return m_answered; }
  void SetAnswered(bool flag) { m_answered = flag; }
  // The variable names an object the tests need (a name, a directory, a mount point): an empty
  // answer gives them nothing to look up, so a test that takes it ends without a verdict, and a
  // headless run does not start. The test set's attribute empty="refused".
  bool GetEmptyRefused() const { return m_emptyRefused; }
  void SetEmptyRefused(bool refused) { m_emptyRefused = refused; }
  // Whether a value is what an empty answer becomes ("", or the "Empty Param" of an empty default).
  static bool IsEmptyValue(const std::string& value);

 private:
  std::string m_statement;
  std::string m_default;
  std::string m_value;
  int m_showMode = SYSTEM_DEFAULT;
  bool m_mustAsk = true;
  bool m_answered = false;
  bool m_emptyRefused = false;
};
