#pragma once
// A test the test manager ends without running it, as Core would end a run of it that gave no
// verdict: for a test whose parameters lack a value it needs (a name answered empty).
#include <cstdint>
#include <string>

#include "CResultsString.h"

// The lines a run gives (its first line, the reason at ERR, every requirement of the test UNTESTED
// as not run, the closing line) and status kCoreMissingParameter. Never throws.
void endTestWithoutVerdict(const char* testName, const char* params, const std::string& reason,
                           CResultsString& results, uint32_t& status);
