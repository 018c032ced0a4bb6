/*
 * Translates error numbers to names, builds names that carry one forbidden character, and logs
 * which of those characters were refused. The three public builders differ only in the character
 * set, prefix and failure text they hand to buildName, and the summary prints both of its lists
 * through printCharacters. Instances hold no data of their own: the tables and strings are
 * constants shared by all of them, and the constructor is there to register the status rows.
 */
#include "Utils/PosixErrorUtils.h"

#include "Core.h"
#include "Utils/StatusFamily.h"

namespace {

constexpr StatusRow kRows[] = {
    {0x1D0000, "Start POSIX Errors"},
    {PosixErrorUtils::kNotAnErrorNumber, "The given value was not a POSIX Error Number."},
    {PosixErrorUtils::kIndexOutOfRange, "The given index was out of range."},
};
const StatusFamily kFamily(kRows);

// Indexed by the CF::ErrorNumberType value.
const char* const kErrorNames[] = {
    "CFNOTSET",    "CFE2BIG",     "CFEACCES",      "CFEAGAIN",   "CFEBADF",        "CFEBADMSG",
    "CFEBUSY",     "CFECANCELED", "CFECHILD",      "CFEDEADLK",  "CFEDOM",         "CFEEXIST",
    "CFEFAULT",    "CFEFBIG",     "CFEINPROGRESS", "CFEINTR",    "CFEINVAL",       "CFEIO",
    "CFEISDIR",    "CFEMFILE",    "CFEMLINK",      "CFEMSGSIZE", "CFENAMETOOLONG", "CFENFILE",
    "CFENODEV",    "CFENONENT",   "CFENOEXEC",     "CFENOLCK",   "CFENOMEM",       "CFENOSPC",
    "CFENOSYS",    "CFENOTDIR",   "CFENOTEMPTY",   "CFENOTSUP",  "CFENOTTY",       "CFENXIO",
    "CFEPERM",     "CFEPIPE",     "CFERANGE",      "CFEROFS",    "CFESPIPE",       "CFESRCH",
    "CFETIMEDOUT", "CFEXDEV",
};

}  // namespace

// A character's position is the index the builders take, so inserting or removing one shifts those
// after it. The two sets agree up to index 8 and part at 9, which is '*' here and '(' in the set
// without wildcards; an index from one must not be used with the other.
const std::string PosixErrorUtils::kInvalidCharacters = "`~!@#$%^&*()=+[{]}\\|;:',<>? \"\t";
const std::string PosixErrorUtils::kInvalidCharactersNoWildcards =
    "`~!@#$%^&()=+[{]}\\|;:',<> \"\t";

// Runs for every instance, so registerRows has to cope with repeated calls.
PosixErrorUtils::PosixErrorUtils() { kFamily.registerRows(); }

uint32_t PosixErrorUtils::getErrorName(CF::ErrorNumberType value, std::string& name) const {
  // The conversion to an unsigned type turns a negative value into a huge index, so the single
  // comparison below covers both ends of the range. With 44 names, 43 gives "CFEXDEV" and 44 is
  // refused.
  const auto index = static_cast<std::size_t>(value);
  if (index >= sizeof kErrorNames / sizeof kErrorNames[0]) {
    name.clear();
    return kNotAnErrorNumber;
  }
  name = kErrorNames[index];
  return 0;
}

uint32_t PosixErrorUtils::buildInvalidFileName(std::size_t index, std::string& name,
                                               CResultsString& results) const {
  return buildName(kInvalidCharacters, "/kivo_fileName_",
                   "Failed to build an invalidFileName because the index was out of range.\n",
                   index, name, results);
}

uint32_t PosixErrorUtils::buildInvalidFileNameNoWildcards(std::size_t index, std::string& name,
                                                          CResultsString& results) const {
  return buildName(kInvalidCharactersNoWildcards, "/kivo_fileName_",
                   "Failed to build an invalidFileName because the index was out of range.\n",
                   index, name, results);
}

uint32_t PosixErrorUtils::buildInvalidDirectoryName(std::size_t index, std::string& name,
                                                    CResultsString& results) const {
  return buildName(kInvalidCharacters, "/kivo_directoryName_",
                   "Failed to build an invalidDirectoryName because the index was out of range.\n",
                   index, name, results);
}

uint32_t PosixErrorUtils::buildName(const std::string& characters, const char* prefix,
                                    const char* failure, std::size_t index, std::string& name,
                                    CResultsString& results) const {
  // Tested before name is assigned, so a failure leaves the caller's text alone. With
  // kInvalidCharacters, index 29 appends the tab and index 30 fails.
  if (index >= characters.size()) {
    results << CLogMsg::ERR << failure;
    results << CLogMsg::DBG << "Index:  " << static_cast<unsigned long>(index)
            << "\nNumber of invalid characters to test:  "
            << static_cast<unsigned long>(characters.size()) << ".\n";
    return kIndexOutOfRange;
  }
  name = prefix;
  name += characters[index];
  return 0;
}

void PosixErrorUtils::printInvalidFileNameSummary(const std::string& rejected,
                                                  const std::string& accepted,
                                                  CResultsString& results) const {
  results << CLogMsg::INF << "InvalidFileName Character Test Summary:\n";
  if (!rejected.empty()) {
    // "ALL" rests on accepted being empty, not on a comparison with the full character set, so the
    // caller has to pass every character it tried in one string or the other.
    results << (accepted.empty() ? "  ALL characters threw an InvalidFileName exception: \n"
                                 : "  Characters that threw an InvalidFileName exception: \n");
    printCharacters(rejected, results);
  } else {
    results << "  Characters that threw an InvalidFileName exception: NONE\n";
  }
  if (!accepted.empty()) {
    // ERR covers this heading alone, because printCharacters sets INF again before its first
    // character.
    results << CLogMsg::ERR << "  Characters that did NOT throw an InvalidFileName exception: \n";
    printCharacters(accepted, results);
  } else {
    // INF is set explicitly here, so this line does not depend on the level the branch above left
    // behind.
    results << CLogMsg::INF
            << "  Characters that did NOT throw an InvalidFileName exception: NONE\n";
  }
}

void PosixErrorUtils::printCharacters(const std::string& characters,
                                      CResultsString& results) const {
  // Each pass returns the number base to decimal after the code, so numbers written later to the
  // same results do not come out in hex.
  for (const char character : characters) {
    results << CLogMsg::INF;
    if (character == '\t')
      results << "     <tab> ";
    else
      results << "     \"" << std::string(1, character) << "\"   ";
    // The character as a signed int: eight hex digits, as the file tests' logs have always shown.
    results << CResultsString::HEX_BASE << static_cast<int>(character)
            << CResultsString::DECIMAL_BASE << "\n";
  }
}
