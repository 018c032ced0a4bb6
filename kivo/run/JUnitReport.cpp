/*
 * Turns a finished run record into JUnit XML and writes it in one step. Document groups the tests
 * by section and builds one suite for each, with TestCase giving the XML of a single test and
 * Totals the counts of a suite and of the whole run. Text from the record passes through Attribute
 * or Escaped, which first let Carried replace bytes the XML cannot hold, so new output of such
 * text should take the same path.
 */
#include "JUnitReport.h"

#include <cstdio>
#include <map>
#include <vector>

#include "AtomicFile.h"
#include "Core.h"

namespace {

// XML 1.0 carries neither most control characters nor bytes that are not UTF-8: a radio's text
// is not trusted to be either, and each such byte becomes "?".
std::string Carried(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // The lead byte gives the length of the sequence, and 0 marks a byte that cannot start one.
    // The bytes C3 A9 give 2 and are kept together, because A9 has the top bits 10 of a
    // continuation byte. A C3 at the very end fails the size check.
    std::size_t length = c < 0x80           ? 1
                         : (c >> 5) == 0x6  ? 2
                         : (c >> 4) == 0xE  ? 3
                         : (c >> 3) == 0x1E ? 4
                                            : 0;
    bool valid = length != 0 && i + length <= text.size();
    for (std::size_t k = 1; valid && k < length; ++k)
      valid = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
    if (!valid || (c < 0x20 && c != '\t' && c != '\n' && c != '\r')) {
      out += '?';
      // Only one byte is skipped, so what follows is read afresh: C3 41 becomes "?A" and the
      // letter is not lost.
      ++i;
      continue;
    }
    out.append(text, i, length);
    i += length;
  }
  return out;
}

std::string Escaped(const std::string& text, bool attribute) {
  std::string out;
  // Carried works on whole sequences and so runs first; after it the bytes of a multi-byte
  // character all reach the default case unchanged.
  for (const char c : Carried(text)) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += attribute ? "&quot;" : "\"";
        break;
      case '\n':
        // XML parsers turn a literal line break or tab in an attribute into a space, so there they
        // are written as character references. A carriage return needs one in element text too,
        // where a parser would read it as a line feed.
        out += attribute ? "&#10;" : "\n";
        break;
      case '\r':
        out += "&#13;";
        break;
      case '\t':
        out += attribute ? "&#9;" : "\t";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string Attribute(const std::string& text) { return "\"" + Escaped(text, true) + "\""; }

std::string Seconds(RunRecord::Clock::duration took) {
  char text[32];
  // Seconds with three decimals: 1500 ms gives "1.500".
  std::snprintf(text, sizeof text, "%.3f", std::chrono::duration<double>(took).count());
  return text;
}

std::string Joined(const std::vector<std::string>& items, const char* between) {
  std::string out;
  for (const auto& item : items) out += (out.empty() ? "" : between) + item;
  return out;
}

std::string StatusText(uint32_t status) {
  char code[16];
  // Eight hexadecimal digits with leading zeros: status 42 gives "status 0x0000002A", followed by
  // its name in brackets.
  std::snprintf(code, sizeof code, "0x%08X", status);
  return std::string("status ") + code + " (" + getStatusString(status) + ")";
}

// "FAILED: R1, R2; " for the test's own requirements, then "secondary FAILED: R9; " for those it
// failed on the way.
std::string FailedText(const RunRecord::Test& test) {
  // Each part ends in "; " so that the caller can append the status text directly; without failed
  // requirements the result is empty.
  std::string text;
  const std::vector<std::string> primary = test.requirementsAt(CLogMsg::FAILED);
  if (!primary.empty()) text += "FAILED: " + Joined(primary, ", ") + "; ";
  if (!test.secondaryFailed.empty()) text += "secondary FAILED: " + Joined(test.secondaryFailed, ", ") + "; ";
  return text;
}

std::string TestCase(const RunRecord::Test& test) {
  // A test without parameters is named alone, with no trailing blank.
  const std::string name = test.parameters.empty() ? test.name : test.name + " " + test.parameters;
  std::string xml = "    <testcase name=" + Attribute(name) +
                    " classname=" + Attribute(test.section) +
                    " time=" + Attribute(Seconds(test.took)) + ">\n";
  if (!test.verdicts.empty()) {
    xml += "      <properties>\n";
    for (const auto& [requirement, status] : test.verdicts)
      xml += "        <property name=" + Attribute(requirement) +
             " value=" + Attribute(CLogMsg::reqStatusName(status)) + "/>\n";
    xml += "      </properties>\n";
  }
  // The body starts with the ERR lines and the reason for a missing verdict, if there is one.
  // Failed and NoVerdict both use it; a passed test writes neither element.
  std::vector<std::string> details = test.errors;
  if (!test.noVerdictLine.empty()) details.push_back(test.noVerdictLine);
  switch (test.outcome()) {
    case RunRecord::Outcome::Passed:
      break;
    case RunRecord::Outcome::Failed:
      // What explains the failure first, then every line of the test: the values that did not
      // hold are often logged below the ERR level.
      if (!test.lines.empty())
        details.push_back("\nThe test's lines, every level:\n" + Joined(test.lines, "\n"));
      xml += "      <failure type=\"FAILED\" message=" + Attribute(FailedText(test) + StatusText(test.status)) +
             ">" + Escaped(Joined(details, "\n"), false) + "</failure>\n";
      break;
    case RunRecord::Outcome::NoVerdict:
      xml += "      <skipped message=" + Attribute("no verdict: " + StatusText(test.status)) + ">" +
             Escaped(Joined(details, "\n"), false) + "</skipped>\n";
      break;
    case RunRecord::Outcome::NotRun:
      xml += "      <skipped message=\"not run: the run ended before this test\"/>\n";
      break;
  }
  // Does not depend on the outcome, so the reason is also kept for a test whose outcome writes no
  // body.
  if (!test.noVerdictLine.empty())
    xml += "      <system-out>" + Escaped(test.noVerdictLine, false) + "</system-out>\n";
  return xml + "    </testcase>\n";
}

// Sums for one suite or for the whole run. Each comparison adds 0 or 1, and passed tests are what
// remains after failures and skipped. The errors attribute is fixed at 0, since a test that ended
// without a verdict counts as skipped.
struct Totals {
  int tests = 0, failures = 0, skipped = 0;
  RunRecord::Clock::duration time{};
  void Add(const RunRecord::Test& test) {
    ++tests;
    failures += test.outcome() == RunRecord::Outcome::Failed;
    skipped += test.outcome() == RunRecord::Outcome::NoVerdict ||
               test.outcome() == RunRecord::Outcome::NotRun;
    time += test.took;
  }
  std::string Attributes() const {
    return " tests=\"" + std::to_string(tests) + "\" failures=\"" + std::to_string(failures) +
           "\" errors=\"0\" skipped=\"" + std::to_string(skipped) + "\" time=\"" + Seconds(time) +
           "\"";
  }
};

}  // namespace

std::string JUnitReport::Document(const RunRecord& record, const std::string& runName) {
  // The map sorts its keys, so order keeps the sections as they first appear: tests in B, A, B
  // give suite B with two tests and then suite A. The pointers stay valid because the record is
  // not changed while the document is built.
  std::vector<std::string> order;
  std::map<std::string, std::vector<const RunRecord::Test*>> bySection;
  Totals all;
  for (const RunRecord::Test& test : record.Tests()) {
    if (!bySection.count(test.section)) order.push_back(test.section);
    bySection[test.section].push_back(&test);
    all.Add(test);
  }
  std::string xml =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<testsuites name=" + Attribute(runName) +
      all.Attributes() + ">\n";
  for (const std::string& section : order) {
    Totals totals;
    std::string cases;
    for (const RunRecord::Test* test : bySection[section]) {
      totals.Add(*test);
      cases += TestCase(*test);
    }
    xml += "  <testsuite name=" + Attribute(section) + totals.Attributes() + ">\n" + cases +
           "  </testsuite>\n";
  }
  return xml + "</testsuites>\n";
}

void JUnitReport::Write(const std::string& path, const RunRecord& record,
                        const std::string& runName) {
  // The whole text is built before the file is touched, so a failure while building leaves an old
  // report alone.
  AtomicFile::Replace(path, Document(record, runName));
}
