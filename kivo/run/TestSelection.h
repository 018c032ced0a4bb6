#pragma once
// The tests of a headless run named on its command line: of the tests the set selects, those whose
// names --tests matches (anywhere in the name, as `ctest -R` matches) and --exclude does not, with
// the tests they depend on (the set's dependencies, as Kivo ticks them with a test), unless
// --exclude names those too. The others are unselected in the loaded tree only; the test set's
// file is left as it is.
#include <string>
#include <vector>

class CSectionNode;
class CTestNode;

class TestSelection {
 public:
  struct Kept {
    const CTestNode* test;
    // False for a test kept only because a named one depends on it.
    bool named;
  };

  // tests, exclude: ECMAScript regular expressions (RunArguments checked them); empty: no
  // condition. withDependencies: Kivo's setting that ticks a test's dependencies with it. Returns
  // the tests left selected, in tree order; none when no test is named.
  static std::vector<Kept> Apply(CSectionNode& root, const std::string& tests,
                                 const std::string& exclude, bool withDependencies);
};
