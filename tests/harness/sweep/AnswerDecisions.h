#pragma once
// The answer changes decided compliant where they are made, read from a file of tab-separated
// lines: the test, the interface and the operation of the changed call, each a name or a shell
// pattern with bash's extended forms (`*` for every test, `File* InvalidFileName` for a family of
// tests, `@(mkdir|rmdir)` for two operations), the change in the sweep's words ("value
// plus-one"), and why the changed answer is as compliant as the radio's own there. The change may
// end in the call's number as the table gives it ("value plus-one #1"): the line then names that
// call of the test alone, where a later call of the operation answers what the station itself made
// the radio hold. '#' begins a comment line. The answer sweep passes over the runs they name:
// their verdicts are not judged.
#include <string>
#include <vector>

class AnswerDecisions {
 public:
  AnswerDecisions() = default;
  // Throws std::runtime_error when the file cannot be read, or a line lacks a field or its reason.
  explicit AnswerDecisions(const std::string& path);

  // Why the change of the test's nth call of the operation is compliant; empty when no line names
  // it. A line naming the call's number is taken before a plain one.
  std::string reason(const std::string& test, const std::string& interface,
                     const std::string& operation, const std::string& change,
                     unsigned long nth = 0) const;
  std::size_t size() const { return decisions_.size(); }

 private:
  struct Decision {
    std::string test, interface, operation, change, reason;
  };
  std::vector<Decision> decisions_;
};
