#pragma once
// The tests of a headless run named on its command line: of the tests the set selects, those whose
// names --tests matches (anywhere in the name, as `ctest -R` matches) and --exclude does not. The
// others are unselected in the loaded tree only; the test set's file is left as it is.
#include <string>
#include <vector>

class CSectionNode;
class CTestNode;

class TestSelection {
 public:
  // tests, exclude: ECMAScript regular expressions (RunArguments checked them); empty: no
  // condition. Returns the tests left selected, in tree order.
  static std::vector<const CTestNode*> Apply(CSectionNode& root, const std::string& tests,
                                             const std::string& exclude);
};
