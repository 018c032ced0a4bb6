#pragma once

#include <iosfwd>
#include <string>

#include "CReqList.h"
#include "CReqTreeItem.h"

class CLogReqMsg;

// The requirements tree without a widget: root, requirements, their "Primary" and "Secondary"
// groups and the tests under them, with their state images, the roll-up of test verdicts, the two
// sorts, the summary texts and the RTF report. A tree widget draws Root() and its descendants.
class CReqTreeModel {
 public:
  // State images.
  enum Image {
    kRoot = 0,
    kNoTestsRun = 1,
    kUnableToTest = 2,
    kPassed = 3,
    kFailed = 4,
    kTestUnableToTest = 5,
    kTestNotRun = 6,
    kTestPassed = 7,
    kTestFailed = 8,
    kNotAllTested = 9,
  };

  CReqTreeModel();

  CReqTreeItem* Root() const { return root_.get(); }
  bool SortByStatus() const { return sortByStatus_; }

  // Operations of the tree itself.
  static int StatusToImage(int status);
  void InsertRoot();
  void ClearAll();
  void InsertRequirement(const std::string& name, CReqTreeItem*& primary, CReqTreeItem*& secondary,
                         bool sortNow);
  CReqTreeItem* InsertTest(const std::string& testName, int status, CReqTreeItem* group,
                           bool hasStatus);
  void SetTestStatus(CReqTreeItem* test, int status);
  bool FindNotRunTest(CReqTreeItem* group, const std::string& testName, CReqTreeItem*& test) const;
  void UpdateParents(CReqTreeItem* test, int image);
  static bool AllChildrenSettled(const CReqTreeItem* item);
  void ResetStatuses();
  void SortRequirements();
  // Sort comparators: negative, 0 or positive. Equal texts give 0.
  static int CompareByName(const std::string& a, const std::string& b);
  static int CompareByStatus(const CReqTreeItem* a, const CReqTreeItem* b);
  void BuildSummary(std::string& text, bool details) const;
  // The per-requirement lines of the report and its closing brace.
  void WriteReport(std::ostream& out) const;
  static std::string FormatRequirementLine(const std::string& text, int image,
                                           const std::string& indent);
  static std::string FormatTestLine(const std::string& text, int image, const std::string& indent);

  // Requirement operations the document calls.
  // Requirements in Core's natural order with their paired tests, all not run; no sorting.
  void FillRequirementsTree();
  void RebuildRequirementsTree();
  // One verdict for one requirement, stamped with the running test's name. The caller keeps the
  // message and adds its printable text to the log.
  void OnRequirementResult(const CLogReqMsg& message);
  void ResetRequirementStatuses() { ResetStatuses(); }
  // 0 sorts by test status, anything else by requirement name.
  void SetRequirementSortOrder(int sortChoice);
  void GetRequirementsSummary(std::string& text, bool details) const {
    BuildSummary(text, details);
  }
  void WriteRequirementsReport(std::ostream& out) const { WriteReport(out); }

  // The whole requirements report: header, title, the test-set path, the summary, the report lines.
  std::string ReportDocument(const std::string& testSetPath) const;
  // Writes ReportDocument() through AtomicFile; throws KivoError when it cannot be written.
  void SaveReport(const std::string& path, const std::string& testSetPath) const;

 private:
  static void SetImage(CReqTreeItem* item, int image) { item->image = item->selectedImage = image; }
  static CReqTreeItem* Append(CReqTreeItem* parent, const std::string& text, int image);

  std::unique_ptr<CReqTreeItem> root_;
  CReqList reqList_;
  bool sortByStatus_ = false;
};
