/*
 * Looks up the text of a status code in the CStatus singleton and either returns it or writes it
 * to the results as an ERR or WRN line.
 */
#include "Core.h"

void getStatusString(uint32_t code, std::string& text) {
  text = CStatus::instance()->getText(code);
}

std::string getStatusString(uint32_t code) { return CStatus::instance()->getText(code); }

void LogErrorMessage(uint32_t code, CResultsString& results) {
  results << CLogMsg::ERR << CStatus::instance()->getText(code) << "\n";
}

void LogWarningMessage(uint32_t code, CResultsString& results) {
  results << CLogMsg::WRN << CStatus::instance()->getText(code) << "\n";
}
