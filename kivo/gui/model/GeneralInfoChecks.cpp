/*
 * Decides whether the general-information dialog may close, correcting its values on the way. OK
 * and Cancel share one path check, which informs the operator and writes the default path into the
 * caller's info, so a refused press can still change the values. OK puts a check of the texts
 * before it and up to two questions after it, and the first refusal ends the sequence.
 */
#include "GeneralInfoChecks.h"

#include "NodeForms.h"

std::string GeneralInfoChecks::defaultTestSetPath(const std::string& fsDirectory) {
  return fsDirectory + "/XML/SCA_2_2_2.tfx";
}

std::string GeneralInfoChecks::missingTestSetText(const std::string& fsDirectory) {
  // The station's own default path stands where a fixed Windows path used to be.
  return "You have not specified an XML Test Set File.   \nPlease select the 'Browse' button and \n"
         "select a valid TFX file. \n\n\nKivo's Default TFX file is in : \n'" +
         defaultTestSetPath(fsDirectory) + "'         \n\n";
}

bool GeneralInfoChecks::testSetPathUsable(const std::string& path) {
  return !path.empty() && path.find('*') == std::string::npos;
}

// False means the path has just been replaced, so the dialog has a new value to show. A second
// call with the same info passes, unless fsDirectory itself holds a '*'.
bool GeneralInfoChecks::checkPath(CDocGeneralInfo& info, const std::string& fsDirectory,
                                  Prompter& prompter) {
  if (testSetPathUsable(info.testSetFilename)) return true;
  prompter.tell(Prompter::Icon::Information, "Kivo", missingTestSetText(fsDirectory));
  info.testSetFilename = defaultTestSetPath(fsDirectory);
  return false;
}

bool GeneralInfoChecks::okAllowed(CDocGeneralInfo& info, const std::string& fsDirectory,
                                  Prompter& prompter) {
  using A = Prompter::Answer;
  if (!xmlTextsOk({{"Organization", &info.organization},
                   {"Operator", &info.operatorName},
                   {"SCA Version", &info.scaVersion},
                   {"UUT Context", &info.context},
                   {"Naming Service Endpoint", &info.endpoint},
                   {"Serial Number", &info.serialNo},
                   {"Operating System", &info.operSystem},
                   {"Processor", &info.processor},
                   {"ORB", &info.orb},
                   {"Additional ORB Parameters", &info.additionalParam},
                   {"Test Set File", &info.testSetFilename},
                   {"Comments", &info.comments}},
                  prompter))
    return false;
  if (!checkPath(info, fsDirectory, prompter)) return false;
  // Asked only when the context is empty; any answer but Yes refuses.
  bool yes =
      !info.context.empty() ||
      prompter.ask(
          Prompter::Icon::Error, "UUT Context Not Specified",
          "You have not specified a UUT Context which is  \nrequired to connect to the orb.\n\n"
          " Do you want to continue?",
          Prompter::Buttons::YesNo) == A::Yes;
  // A filled-in endpoint does not make up for additional parameters that are switched on but left
  // empty: that still counts as missing, and so does having both switches off.
  bool orbParametersMissing = (info.useEndPoint && info.endpoint.empty()) ||
                              (!info.useEndPoint && !info.useAdditionalParam) ||
                              (info.useAdditionalParam && info.additionalParam.empty());
  // After a No to the context question this one is skipped, since the dialog stays open anyway.
  if (orbParametersMissing && yes)
    yes =
        prompter.ask(
            Prompter::Icon::Error, "ORB Parameters Not Specified",
            "You have not specified the orb parameters      \nwhich are required to connect to the "
            "orb.\n\nDo you want to continue?",
            Prompter::Buttons::YesNo) == A::Yes;
  return yes;
}

bool GeneralInfoChecks::cancelAllowed(CDocGeneralInfo& info, const std::string& fsDirectory,
                                      Prompter& prompter) {
  return checkPath(info, fsDirectory, prompter);
}
