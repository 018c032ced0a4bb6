#pragma once
#include <atomic>
#include <string>

#include "CLeafNode.h"

// A test of the tree: the test name, its library and its parameter text.
class CTestNode : public CLeafNode {
 public:
  CTestNode(const std::string& testName, const std::string& libraryName,
            const std::string& description, const std::string& parameters,
            const std::string& dependencies);
  ~CTestNode() override;

  CConfigNode* GetNextOnce() override;
  void ConnectNode(CConfigNode* node, CConfigNode* before) override;
  CConfigNode* GetNextRunNode() override;
  CConfigNode* FindNode(const std::string& name) override;
  CConfigNode* FindNodeReverse(const std::string& name, CConfigNode* from) override;
  void WriteXml(XmlElement& parent) const override;
  void SetStatus(int status) override;

  // Checks the tests named in the dependencies that stand before this test in the tree.
  void SelectDependencies();

  const std::string& GetLibraryName() const { return m_libraryName; }
  void SetLibraryName(const std::string& name) { m_libraryName = name; }
  const std::string& GetDescription() const { return m_description; }
  void SetDescription(const std::string& text) { m_description = text; }
  const std::string& GetParameters() const { return m_parameters; }
  void SetParameters(const std::string& text) { m_parameters = text; }
  const std::string& GetDependencies() const { return m_dependencies; }
  void SetDependencies(const std::string& text) { m_dependencies = text; }
  unsigned long GetErrorCode() const { return m_errorCode; }
  void SetErrorCode(unsigned long code) { m_errorCode = code; }

  // The number of test nodes that exist in the process; the document reads it as the tree's size.
  static int Count();

 private:
  std::string m_libraryName;
  std::string m_description;
  std::string m_parameters;
  std::string m_dependencies;
  unsigned long m_errorCode = 0;

  static std::atomic<int> s_count;
};
