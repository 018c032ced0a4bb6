#pragma once
// The shapes every test's log shares: entry and exit traces, the start and end banner of a test,
// and the notice that the operator has to act by hand. The file and line of a trace are those of
// the statement that writes it (__FILE__, __LINE__).
#include <string>

class CResultsString;

namespace ZelUtils {

// ">>> file @ line----" at DBG.
void traceEntry(std::string sourceFile, int line, CResultsString& results);
// "<<< file @ line----" at DBG.
void traceExit(std::string sourceFile, int line, CResultsString& results);
// "-> Entering Class::operation" and "   file @ line ----" at DBG.
void traceEntering(std::string operation, std::string sourceFile, int line,
                   CResultsString& results);
// "<- Exiting Class::operation" and "   file @ line ----" at DBG.
void traceExiting(std::string operation, std::string sourceFile, int line, CResultsString& results);
// phase: "Start" or "End".
void printTestBanner(std::string phase, std::string testName, std::string version, std::string date,
                     CResultsString& results);
void printManualTestNotice(std::string testName, CResultsString& results);

}  // namespace ZelUtils
