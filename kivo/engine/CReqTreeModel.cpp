/*
 * Keeps the requirements tree and turns verdicts into images, counts and RTF.
 * FillRequirementsTree() loads the requirements with their tests; OnRequirementResult() then finds
 * the groups through reqList_, updates or adds a test, and UpdateParents() rolls the image up to
 * group and requirement. The summary and the report read those stored images and compute no
 * verdict themselves. root_ owns the items while reqList_ holds bare pointers to the groups, so
 * both have to be renewed together.
 */
#include "CReqTreeModel.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <sstream>

#include "AtomicFile.h"
#include "CLogReqMsg.h"
#include "CRtfText.h"
#include "Core.h"

namespace {
// These texts also identify the groups: AllChildrenSettled() and BuildSummary() compare against
// them.
const char* const kPrimary = "Primary";
const char* const kSecondary = "Secondary";

int sign(int v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }

// strcoll() follows the process locale, so the order of names can differ between locales. Its
// result may have any size, hence sign().
int collate(const std::string& a, const std::string& b) {
  return sign(std::strcoll(a.c_str(), b.c_str()));
}

size_t leadingRun(const std::string& s, bool (*member)(char)) {
  size_t n = 0;
  while (n < s.size() && member(s[n])) ++n;
  return n;
}

bool isCapital(char c) { return c >= 'A' && c <= 'Z'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Decimal values of two digit runs of any length, compared without overflow.
int compareNumbers(std::string a, std::string b) {
  // For a run of zeros find_first_not_of() gives npos, and min() cuts that to the length, so "000"
  // becomes "" and equals "0". Without leading zeros the longer run is the larger number: "007"
  // against "12" compares "7" with "12" and gives -1.
  a.erase(0, std::min(a.find_first_not_of('0'), a.size()));
  b.erase(0, std::min(b.find_first_not_of('0'), b.size()));
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  return sign(a.compare(b));
}

std::string upper(std::string s) {
  // toupper() is undefined for negative values, which a plain char can hold for non-ASCII bytes.
  for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::string rtfLines(const std::string& text) {
  // Escaping comes first; done after the replacement it would double the backslash of each "\par".
  // Escape() leaves '\n' as it is, so the loop still finds it.
  std::string escaped = CRtfText::Escape(text);
  std::string out;
  for (char c : escaped) {
    if (c == '\n')
      out += "\\par ";
    else
      out += c;
  }
  return out;
}
}  // namespace

CReqTreeModel::CReqTreeModel() = default;

int CReqTreeModel::StatusToImage(int status) {
  switch (status) {
    case CLogMsg::PASSED:
      return kTestPassed;
    case CLogMsg::FAILED:
      return kTestFailed;
    case CLogMsg::UNTESTED:
      return kTestUnableToTest;
    default:
      // A status other than the three verdicts is used as the image number itself.
      return status;
  }
}

CReqTreeItem* CReqTreeModel::Append(CReqTreeItem* parent, const std::string& text, int image) {
  auto item = std::make_unique<CReqTreeItem>();
  item->text = text;
  SetImage(item.get(), image);
  item->parent = parent;
  // The parent owns the item through a unique_ptr, so the returned pointer stays valid when the
  // vector grows or is sorted.
  parent->children.push_back(std::move(item));
  return parent->children.back().get();
}

void CReqTreeModel::InsertRoot() {
  // Replacing the root frees the whole former tree, and with it every item that reqList_ points
  // to.
  root_ = std::make_unique<CReqTreeItem>();
  root_->text = "Requirements";
  SetImage(root_.get(), kRoot);
}

void CReqTreeModel::ClearAll() { InsertRoot(); }

void CReqTreeModel::InsertRequirement(const std::string& name, CReqTreeItem*& primary,
                                      CReqTreeItem*& secondary, bool sortNow) {
  if (!root_) InsertRoot();
  // Only the shown text is in capitals. The callers file the name in reqList_ as received, so
  // lookups still depend on case.
  CReqTreeItem* requirement = Append(root_.get(), upper(name), kNoTestsRun);
  requirement->data = reinterpret_cast<std::uintptr_t>(requirement);
  // Sorting before the groups exist is fine: the comparators read only the requirement's text and
  // image, and the sort moves the owning pointers, not the items.
  if (sortNow) SortRequirements();
  // Primary has to be added before Secondary, because ResetStatuses() reaches them as children 0
  // and 1.
  primary = Append(requirement, kPrimary, kNoTestsRun);
  primary->data = reinterpret_cast<std::uintptr_t>(primary);
  secondary = Append(requirement, kSecondary, kNoTestsRun);
  secondary->data = reinterpret_cast<std::uintptr_t>(secondary);
}

CReqTreeItem* CReqTreeModel::InsertTest(const std::string& testName, int status,
                                        CReqTreeItem* group, bool hasStatus) {
  // Without a status the test starts as not run, the status argument is ignored, and
  // UpdateParents() changes nothing for that image.
  const int image = hasStatus ? StatusToImage(status) : kTestNotRun;
  CReqTreeItem* test = Append(group, testName, image);
  UpdateParents(test, image);
  if (sortByStatus_ && hasStatus) SortRequirements();
  return test;
}

void CReqTreeModel::SetTestStatus(CReqTreeItem* test, int status) {
  const int image = StatusToImage(status);
  SetImage(test, image);
  UpdateParents(test, image);
  if (sortByStatus_) SortRequirements();
}

bool CReqTreeModel::FindNotRunTest(CReqTreeItem* group, const std::string& testName,
                                   CReqTreeItem*& test) const {
  for (const auto& child : group->children) {
    // Only a test that is still waiting matches. A second verdict for the same test name therefore
    // finds nothing, and the caller adds another item.
    if (child->text == testName && child->image == kTestNotRun) {
      test = child.get();
      return true;
    }
  }
  return false;
}

// Serves both levels: the tests of a group and the groups of a requirement. Failed children count
// as settled too, and an item without children is settled.
bool CReqTreeModel::AllChildrenSettled(const CReqTreeItem* item) {
  for (const auto& child : item->children) {
    const int image = child->image;
    // A Secondary group without results must not hold its requirement back, as nothing is planned
    // in it.
    if (image == kNoTestsRun && child->text == kSecondary) continue;
    if (image != kPassed && image != kFailed && image != kTestPassed && image != kTestFailed)
      return false;
  }
  return true;
}

// Rolls one test's new image up two levels. With T1 and T2 in Primary, T1 passing makes group and
// requirement kNotAllTested; T2 passing then settles the group to kPassed, and the requirement
// follows because its empty Secondary is skipped. The test must already carry its new image, since
// the check reads the children.
void CReqTreeModel::UpdateParents(CReqTreeItem* test, int image) {
  CReqTreeItem* group = test->parent;
  CReqTreeItem* requirement = group ? group->parent : nullptr;
  if (!group || !requirement) return;
  const int groupImage = group->image;
  const int requirementImage = requirement->image;
  const auto settleOrPartial = [](CReqTreeItem* item) {
    if (AllChildrenSettled(item)) {
      SetImage(item, kPassed);
    } else {
      // Here the two images differ: partly tested when unselected, passed when selected.
      item->image = kNotAllTested;
      item->selectedImage = kPassed;
    }
  };
  switch (image) {
    case kTestUnableToTest:
      // The weakest result: it replaces only "no tests run" and never lowers a pass, a partial
      // pass or a failure.
      if (groupImage == kNoTestsRun) SetImage(group, kUnableToTest);
      if (requirementImage == kNoTestsRun) SetImage(requirement, kUnableToTest);
      break;
    case kTestPassed: {
      // A failed item is not open, so later passes can't clear a failure; ResetStatuses() does.
      const auto open = [](int i) {
        return i == kNoTestsRun || i == kUnableToTest || i == kNotAllTested;
      };
      // The group goes first, because the requirement's check reads the group's new image.
      if (open(groupImage)) settleOrPartial(group);
      if (open(requirementImage)) settleOrPartial(requirement);
      break;
    }
    case kTestFailed:
      SetImage(group, kFailed);
      SetImage(requirement, kFailed);
      break;
    default:
      break;
  }
}

// Prepares the tree for another run. Primary tests stay and become not run again, while Secondary
// tests are deleted, since they exist only through results. The group items survive, so the
// pointers in reqList_ remain valid.
void CReqTreeModel::ResetStatuses() {
  if (!root_) return;
  for (auto& requirement : root_->children) {
    SetImage(requirement.get(), kNoTestsRun);
    if (requirement->children.size() > 0) {
      CReqTreeItem* primary = requirement->children[0].get();
      SetImage(primary, kNoTestsRun);
      for (auto& test : primary->children) SetImage(test.get(), kTestNotRun);
    }
    if (requirement->children.size() > 1) {
      CReqTreeItem* secondary = requirement->children[1].get();
      SetImage(secondary, kNoTestsRun);
      secondary->children.clear();
    }
  }
  if (sortByStatus_) SortRequirements();
}

void CReqTreeModel::SortRequirements() {
  if (!root_) return;
  auto& items = root_->children;
  if (sortByStatus_) {
    // A stable sort keeps requirements that compare equal in their present order.
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
      return CompareByStatus(a.get(), b.get()) < 0;
    });
  } else {
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
      return CompareByName(a->text, b->text) < 0;
    });
  }
}

// Compares piece by piece so that numbers order by value. For "SRS2.10" and "SRS2.9" the capitals
// match, 2 equals 2, the dots are dropped, and 10 against 9 gives 1, where a plain text comparison
// would put "2.10" first. Each pass that continues has shortened both strings, so the loop ends.
int CReqTreeModel::CompareByName(const std::string& first, const std::string& second) {
  std::string a = first;
  std::string b = second;
  for (;;) {
    // Both exhausted together are equal, which a sort needs.
    if (a.empty()) return b.empty() ? 0 : -1;
    if (b.empty()) return 1;
    if (a[0] == '.' && b[0] == '.') {
      a.erase(std::remove(a.begin(), a.end(), '.'), a.end());
      b.erase(std::remove(b.begin(), b.end(), '.'), b.end());
      continue;
    }
    const size_t capitalsA = leadingRun(a, isCapital);
    const size_t capitalsB = leadingRun(b, isCapital);
    if (capitalsA > 0 && capitalsB > 0) {
      const int result = collate(a.substr(0, capitalsA), b.substr(0, capitalsB));
      if (result != 0) return result;
      a.erase(0, capitalsA);
      b.erase(0, capitalsB);
      continue;
    }
    const size_t digitsA = leadingRun(a, isDigit);
    const size_t digitsB = leadingRun(b, isDigit);
    if (digitsA > 0 && digitsB > 0) {
      const int result = compareNumbers(a.substr(0, digitsA), b.substr(0, digitsB));
      if (result != 0) return result;
      a.erase(0, digitsA);
      b.erase(0, digitsB);
      continue;
    }
    // The rests share no leading kind of character, so they are collated whole, including any
    // digits further on.
    return collate(a, b);
  }
}

// Orders failed, then passed, then unable to test, then the rest; equal ranks go by name. Partly
// tested ranks as passed, so such requirements mix with the passed ones by name.
int CReqTreeModel::CompareByStatus(const CReqTreeItem* a, const CReqTreeItem* b) {
  const int imageA = a->image == kNotAllTested ? kPassed : a->image;
  const int imageB = b->image == kNotAllTested ? kPassed : b->image;
  if (imageA != imageB) {
    if (imageA == kFailed) return -1;
    if (imageB == kFailed) return 1;
    if (imageA == kPassed) return -1;
    if (imageB == kPassed) return 1;
    if (imageA == kUnableToTest) return -1;
    if (imageB == kUnableToTest) return 1;
  }
  return CompareByName(a->text, b->text);
}

// Replaces the text. The primary counts come from the Primary group's image and not from the
// requirement's, which a secondary failure can also turn to failed.
void CReqTreeModel::BuildSummary(std::string& text, bool details) const {
  text.clear();
  int total = 0, passing = 0, partial = 0, failed = 0, untestable = 0, notRun = 0;
  int secondaryPassing = 0, secondaryFailed = 0;
  if (details) text += "REQUIREMENTS DETAILS\n\n";
  if (root_) {
    for (const auto& requirement : root_->children) {
      if (details) {
        const char* head = nullptr;
        switch (requirement->image) {
          case kUnableToTest:
            head = "UNTESTED    ";
            break;
          case kPassed:
            head = "PASSED      ";
            break;
          case kFailed:
            head = "FAILED      ";
            break;
          case kNotAllTested:
            head = "INCOMPLETE  ";
            break;
          // A requirement without any test run gets no details line, but still counts in the
          // total.
          default:
            break;
        }
        if (head) text += head + requirement->text + "\n";
      }
      ++total;
      for (const auto& group : requirement->children) {
        if (group->text == kPrimary) {
          switch (group->image) {
            case kPassed:
              ++passing;
              break;
            case kNotAllTested:
              ++partial;
              break;
            case kFailed:
              ++failed;
              break;
            case kUnableToTest:
              ++untestable;
              break;
            case kNoTestsRun:
              ++notRun;
              break;
            default:
              break;
          }
        } else if (group->text == kSecondary) {
          // Only full passes and failures are counted here; a partly tested or untestable
          // Secondary group appears in neither number.
          if (group->image == kPassed) ++secondaryPassing;
          if (group->image == kFailed) ++secondaryFailed;
        }
      }
    }
  }
  char buf[1024];
  // The arguments must stay in the order of the printed lines: the total, five primary counts, two
  // secondary ones.
  std::snprintf(buf, sizeof buf,
                "\nREQUIREMENTS SUMMARY\n\n"
                "Total Number of Requirements and Behaviors:               %d\n"
                "\nPRIMARY REQUIREMENTS\n"
                "Total Number of Completely Tested Passing Requirements:   %d\n"
                "Total Number of Partially Tested Passing Requirements:    %d\n"
                "Total Number of Failed Requirements:                      %d\n"
                "Total Number of Requirements That Could Not Be Tested:    %d\n"
                "Total Number of Requirements That Did Not Have Tests Run: %d\n"
                "\nSECONDARY REQUIREMENTS\n"
                "Total Number of Passing Requirements:                     %d\n"
                "Total Number of Failed Requirements:                      %d\n"
                "-----------------------------------------------------------------------\n\n\n\n",
                total, passing, partial, failed, untestable, notRun, secondaryPassing,
                secondaryFailed);
  text += buf;
}

std::string CReqTreeModel::FormatRequirementLine(const std::string& text, int image,
                                                 const std::string& indent) {
  const char* status;
  switch (image) {
    case kNoTestsRun:
      status = ": \\cf4No Tests Run\\par";
      break;
    case kUnableToTest:
      status = ": \\cf5Unable to Test\\par";
      break;
    case kPassed:
      status = ": \\cf3Passed\\par";
      break;
    case kFailed:
      status = ": \\cf2Failures\\par";
      break;
    case kNotAllTested:
      status = ": \\cf4Not All Tested\\par";
      break;
    default:
      status = ": \\cf2Unknown Status\\par";
      break;
  }
  // The first blank of the indent ends the control word "\cf1" and isn't shown, so an indent of
  // two blanks shows as one. With an empty indent the name would run into the control word.
  return "\\cf1" + indent + CRtfText::Escape(text) + status;
}

// Expects the test images; a group or requirement image ends as "Unknown Status".
std::string CReqTreeModel::FormatTestLine(const std::string& text, int image,
                                          const std::string& indent) {
  const char* status;
  switch (image) {
    case kTestNotRun:
      status = ": \\cf4Test Not Run\\par";
      break;
    case kTestUnableToTest:
      status = ": \\cf5Unable to Test\\par";
      break;
    case kTestFailed:
      status = ": \\cf2Failed\\par";
      break;
    case kTestPassed:
      status = ": \\cf3Passed\\par";
      break;
    default:
      status = ": \\cf2Unknown Status\\par";
      break;
  }
  return "\\cf1" + indent + CRtfText::Escape(text) + status;
}

void CReqTreeModel::WriteReport(std::ostream& out) const {
  if (root_) {
    for (const auto& requirement : root_->children) {
      out << FormatRequirementLine(requirement->text, requirement->image, "  ");
      for (const auto& group : requirement->children) {
        out << FormatRequirementLine(group->text, group->image, "    ");
        for (const auto& test : group->children)
          out << FormatTestLine(test->text, test->image, "      ");
      }
      out << "\\par";
    }
  }
  // Closes the group that ReportDocument() opens, so it is written even when there is no tree.
  out << "}";
}

void CReqTreeModel::FillRequirementsTree() {
  if (!root_) InsertRoot();
  // Core hands out requirements through a shared cursor, which must be rewound before the loop.
  reqTestResetCurrent();
  std::string requirement;
  while (reqTestGetNext(requirement)) {
    CReqTreeItem* primary = nullptr;
    CReqTreeItem* secondary = nullptr;
    InsertRequirement(requirement, primary, secondary, false);
    reqList_.Add(requirement, primary, secondary);
    const int count = reqTestGetNumTestNames(requirement);
    for (int i = 0; i < count; ++i) {
      std::string testName;
      if (reqTestGetTestName(requirement, i, testName)) InsertTest(testName, 0, primary, false);
    }
  }
}

// The list has to be cleared before the refill: Add() keeps an existing record, so old names would
// go on pointing to freed items.
void CReqTreeModel::RebuildRequirementsTree() {
  ClearAll();
  reqList_.Clear();
  FillRequirementsTree();
}

// A verdict for an unlisted requirement creates it first. A primary verdict fills the waiting test
// of that name, or adds one if none waits; any other type always adds a test under Secondary.
void CReqTreeModel::OnRequirementResult(const CLogReqMsg& message) {
  const std::string& requirement = message.m_reqText;
  const std::string& testName = message.m_testName;
  const int status = message.m_reqStatus;
  CReqTreeItem* primary = nullptr;
  CReqTreeItem* secondary = nullptr;
  const bool known = reqList_.Lookup(requirement, primary, secondary);
  if (!known) {
    InsertRequirement(requirement, primary, secondary, true);
    reqList_.Add(requirement, primary, secondary);
  }
  if (message.m_reqType == CLogMsg::PRIMARY_REQUIREMENT) {
    CReqTreeItem* test = nullptr;
    // A requirement created just above has no tests yet, so the search is skipped.
    if (known && FindNotRunTest(primary, testName, test))
      SetTestStatus(test, status);
    else
      InsertTest(testName, status, primary, true);
  } else {
    InsertTest(testName, status, secondary, true);
  }
}

void CReqTreeModel::SetRequirementSortOrder(int sortChoice) {
  sortByStatus_ = sortChoice == 0;
  SortRequirements();
}

std::string CReqTreeModel::ReportDocument(const std::string& testSetPath) const {
  std::string summary;
  BuildSummary(summary, false);
  std::ostringstream out;
  out << "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033{\\fonttbl{\\f0\\fnil\\fcharset0 Courier "
         "New;}}"
         "{\\colortbl ;\\red0\\green0\\blue0;\\red255\\green0\\blue0;\\red0\\green136\\blue0;"
         "\\red0\\green0\\blue255;\\red255\\green128\\blue64;}"
         "\\viewkind4\\uc1\\pard\\cf1\\f0\\fs17";
  // The blank ends the control word: "\\parInitially" would swallow the next line's first word.
  out << "Requirements Report\\par\\par ";
  out << "Initially Loaded Test Set: " << CRtfText::Escape(testSetPath) << "\\par\\par";
  // The summary starts with a newline, which becomes "\par ", so the "\par" before it is properly
  // ended.
  out << rtfLines(summary) << "\\par ";
  WriteReport(out);
  return out.str();
}

void CReqTreeModel::SaveReport(const std::string& path, const std::string& testSetPath) const {
  AtomicFile::Replace(path, ReportDocument(testSetPath));
}
