// The default test set asks every prompt it holds before its first test: an operator who answers
// them at the start can leave the run to itself. The station run.sh prepares answers every prompt
// the set's selected tests need (the log service's names among them, so that the Log tests need
// not look in the DMD and say so), so that its run asks none. Tests added to the set later keep to
// this.
#include <gtest/gtest.h>

#include <QSettings>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "CConfigNode.h"
#include "CPromptNode.h"
#include "CSectionNode.h"
#include "CSettings.h"
#include "CTestDataXml.h"
#include "CTestNode.h"
#include "CTestSession.h"
#include "PromptsBeforeRun.h"
#include "TempDirectory.h"

namespace {

const std::string kDefaultTestSet = std::string(KIVO_SOURCE_DIR) + "/../zel2_2_2/XML/SCA_2_2_2.tfx";

// The default set as the station holds it; the caller deletes the tree.
CSectionNode* LoadDefaultTestSet() {
  // The set names the station's DTD, which the reader takes from the station's XML directory.
  TempDirectory station;
  std::filesystem::create_directories(station.file("XML"));
  std::filesystem::copy_file(std::string(KIVO_SOURCE_DIR) + "/XML/testtree.dtd",
                             station.file("XML/testtree.dtd"));
  setenv("KIVO_FS_DIRECTORY", station.path().c_str(), 1);
  CTestDataXml::GetInstance()->ParseTestSet(kDefaultTestSet);
  unsetenv("KIVO_FS_DIRECTORY");
  return CTestSession::GetInstance()->GetRoot();
}

// Every node of a tree, selected or not, in the order a run meets them.
void InRunOrder(const CConfigNode* node, std::vector<const CConfigNode*>& nodes) {
  nodes.push_back(node);
  if (node->GetNodeType() != CConfigNode::SECTION) return;
  for (const CConfigNode* child = static_cast<const CSectionNode*>(node)->GetFirstChild(); child;
       child = child->GetNext())
    InRunOrder(child, nodes);
}

TEST(DefaultTestSetPrompts, EveryPromptComesBeforeTheFirstTest) {
  std::vector<const CConfigNode*> nodes;
  InRunOrder(LoadDefaultTestSet(), nodes);
  const CConfigNode* firstTest = nullptr;
  int prompts = 0;
  for (const CConfigNode* node : nodes) {
    if (node->GetNodeType() == CConfigNode::TEST && !firstTest) firstTest = node;
    if (node->GetNodeType() != CConfigNode::PROMPT) continue;
    ++prompts;
    EXPECT_EQ(firstTest, nullptr) << node->GetName() << " is asked after the test "
                                  << firstTest->GetName();
  }
  EXPECT_GT(prompts, 0);
  EXPECT_NE(firstTest, nullptr);
  CTestSession::GetInstance()->DeleteRoot();
}

TEST(DefaultTestSetPrompts, TheSimulatedRadiosAnswersCoverEveryPromptTheSelectedTestsNeed) {
  TempDirectory config;
  const std::string ini = config.file("Kivo.ini");
  ASSERT_EQ(0, std::system(("bash '" KIVO_SOURCE_DIR "/../tools/set-prompt-answers.sh' '" + ini +
                            "' '" KIVO_SOURCE_DIR "/../simradio/prompt-answers.txt'")
                               .c_str()));
  QSettings store(QString::fromStdString(ini), QSettings::IniFormat);
  CSettings settings("/station");
  settings.ReadSettings(store);

  CSectionNode* root = LoadDefaultTestSet();
  PromptsBeforeRun::ApplyStationAnswers(root, settings.promptAnswers);
  const std::vector<PromptsBeforeRun::Use> uses = PromptsBeforeRun::UsedBySelectedTests(root);
  EXPECT_FALSE(uses.empty());
  for (const PromptsBeforeRun::Use& use : uses) {
    EXPECT_TRUE(use.prompt->GetAnswered())
        << use.prompt->GetName() << ", which " << use.firstTest->GetName() << " needs";
    EXPECT_EQ(use.prompt->GetShowMode(), CPromptNode::ONCE_FOR_ALL_RUNS) << use.prompt->GetName();
    if (use.prompt->GetEmptyRefused()) {
      EXPECT_FALSE(CPromptNode::IsEmptyValue(use.prompt->GetValue())) << use.prompt->GetName();
    }
  }
  CTestSession::GetInstance()->DeleteRoot();
}

}  // namespace
