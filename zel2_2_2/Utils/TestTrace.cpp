/*
 * Formats traces, banners and the manual-test notice into the caller's CResultsString, sending the
 * level ahead of the text it applies to. The Entering and Exiting traces go through one helper and
 * differ only in the arrow text they hand it; the plain entry and exit traces write their single
 * line themselves.
 */
#include "Utils/TestTrace.h"

#include "CResultsString.h"

namespace {

const char* const kBannerRule = "------------------------------------------\n";
const char* const kNoticeRule = "------------------------------------------------------------\n";

// The arrow text brings its own trailing space, and the location goes on an indented second line:
// "-> Entering A::b", then "   x.cpp @ 12 ----".
void traceOperation(const char* arrow, const std::string& operation, const std::string& sourceFile,
                    int line, CResultsString& results) {
  results << CLogMsg::DBG << arrow << operation << "\n   " << sourceFile << " @ " << line
          << " ----\n";
}

}  // namespace

namespace ZelUtils {

void traceEntry(std::string sourceFile, int line, CResultsString& results) {
  results << CLogMsg::DBG << ">>> " << sourceFile << " @ " << line << "----\n";
}

void traceExit(std::string sourceFile, int line, CResultsString& results) {
  results << CLogMsg::DBG << "<<< " << sourceFile << " @ " << line << "----\n";
}

void traceEntering(std::string operation, std::string sourceFile, int line,
                   CResultsString& results) {
  traceOperation("-> Entering ", operation, sourceFile, line, results);
}

void traceExiting(std::string operation, std::string sourceFile, int line,
                  CResultsString& results) {
  traceOperation("<- Exiting ", operation, sourceFile, line, results);
}

// Each rule ends in its own newline, so only the title line needs one added; the leading newline
// starts the first rule on a fresh line.
void printTestBanner(std::string phase, std::string testName, std::string version, std::string date,
                     CResultsString& results) {
  results << CLogMsg::INF << "\n"
          << kBannerRule << phase << " SCA " << testName << " Version " << version << " " << date
          << "\n"
          << kBannerRule;
}

void printManualTestNotice(std::string testName, CResultsString& results) {
  results << CLogMsg::WRN << kNoticeRule << "Manual test steps must be performed for " << testName
          << "\n"
          << kNoticeRule;
}

}  // namespace ZelUtils
