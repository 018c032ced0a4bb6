/*
 * Locates, reads and compares DTDs, reporting by status code (0 for success) and by lines in the
 * results log. A DTD's text goes through parseDTD, whose declarations feed identifyDTD, which
 * picks the local file name, and compareDTDElements, which sets the two lists side by side. The
 * read methods append, so their callers decide what the text starts with. The only state an object
 * keeps is its found flags: identifyDTD raises one and lowers none, so they add up over several
 * DTDs.
 */
#include "XMLUtils/DTDUtils.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>

#include "wrappers/DomainManagerInterface.h"
#include "wrappers/FileSystemInterface.h"
#include "Utils/CommunicationWatch.h"
#include "XMLUtils/LocalDtdDirectory.h"
#include "XMLUtils/ProfilePath.h"
#include "XMLUtils/XMLUtilsInterface.h"
#include "XMLUtils/XMLUtilsStatusTable.h"
#include "Utils/TestTrace.h"

namespace {
// Shared by the key splitting, the normalising and the stray-text scan, so that all three agree on
// what counts as a gap.
const char* const kWhitespace = " \n\t\r\f";

// The first of the eight element-name prefixes a declaration key begins with decides the DTD.
const struct {
  // Matched against a key already stripped of white space, hence no gap after ELEMENT. No prefix
  // here begins another, so the order of the rows does not affect the result.
  const char* keyPrefix;
  const char* localDtd;
  // The setter for this row's flag, called on the object that identifies the DTD.
  void (DTDUtils::*set)(bool);
} kScaDtds[] = {
    {"ELEMENTsoftpkg", "softpkg.2.2.2.dtd", &DTDUtils::setSoftpkgFound},
    {"ELEMENTdevicepkg", "devicepkg.2.2.2.dtd", &DTDUtils::setDevicepkgFound},
    {"ELEMENTproperties", "properties.2.2.2.dtd", &DTDUtils::setPropertiesFound},
    {"ELEMENTsoftwarecomponent", "softwarecomponent.2.2.2.dtd",
     &DTDUtils::setSoftwarecomponentFound},
    {"ELEMENTsoftwareassembly", "softwareassembly.2.2.2.dtd", &DTDUtils::setSoftwareassemblyFound},
    {"ELEMENTdeviceconfiguration", "deviceconfiguration.2.2.2.dtd",
     &DTDUtils::setDeviceconfigurationFound},
    {"ELEMENTdomainmanagerconfiguration", "domainmanagerconfiguration.2.2.2.dtd",
     &DTDUtils::setDomainmanagerconfigurationFound},
    {"ELEMENTprofile", "profile.2.2.2.dtd", &DTDUtils::setProfileFound},
};
}  // namespace

uint32_t DTDUtils::getDTDPath(std::string xmlFile, std::string& dtdPath, CResultsString& results) {
  ZelUtils::traceEntry(__FILE__, __LINE__, results);
  std::string text;
  const uint32_t readStatus = readFileToString(xmlFile, text, results);
  if (readStatus != 0) {
    // A file that was not read names no DTD: its read's code, not a missing SYSTEM keyword.
    dtdPath.clear();
    ZelUtils::traceEntry(__FILE__, __LINE__, results);
    return readStatus;
  }
  uint32_t status = 0;
  const auto system = text.find("SYSTEM");
  // Each search runs only if the one before it succeeded, and npos is passed along otherwise. One
  // test of the last position therefore covers a missing quote and a missing end.
  const auto quote = system == std::string::npos ? system : text.find_first_of("\"'", system);
  // The id ends at the same kind of quote that opened it, so the other kind may stand inside. A
  // '>' ends it too, which keeps an unclosed quote from running on into the document. SYSTEM
  // "softpkg.2.2.2.dtd" gives softpkg.2.2.2.dtd.
  const auto end = quote == std::string::npos
                       ? quote
                       : text.find_first_of(std::string(1, text[quote]) + ">", quote + 1);
  // Tested before the end position, which is npos in this case as well; the log can then tell a
  // missing keyword from a missing id, though both return the same status.
  if (system == std::string::npos) {
    results << CLogMsg::ERR << "Can't find 'SYSTEM' keyword in the following xml file: " << xmlFile
            << "\n";
    dtdPath.clear();
    status = kXmlNoSystemKeyword;
  } else if (end == std::string::npos) {
    results << CLogMsg::ERR
            << "No quoted DTD system id after 'SYSTEM' in the following xml file: " << xmlFile
            << "\n";
    dtdPath.clear();
    status = kXmlNoSystemKeyword;
  } else {
    const std::string reference = text.substr(quote + 1, end - quote - 1);
    results << CLogMsg::INF << "Found DTD path and name: " << reference << "\n"
            << "Will get DTD absolute path\n";
    // XML text given in place of a file has no directory of its own.
    const bool isText = xmlFile.compare(0, 5, "<?xml") == 0;
    if (ProfilePath::resolveChecked(isText ? std::string() : xmlFile, reference, dtdPath,
                                    results) == 0) {
      results << CLogMsg::INF << "Absolute path to DTD file: " << dtdPath << "\n";
    } else {
      dtdPath.clear();
      if (status == 0) status = kXmlPathNotResolved;
    }
  }
  ZelUtils::traceEntry(__FILE__, __LINE__, results);
  return status;
}

uint32_t DTDUtils::fileExists(FileSystemInterface fileSystem, std::string fileName, int fileKind,
                              CResultsString& results) {
  ZelUtils::traceEntry(__FILE__, __LINE__, results);
  results << CLogMsg::INF << "Will check if the following file: " << fileName
          << " exists in the FileSystem.\n";
  bool found = false;
  // Made before the call so that it can tell afterwards whether that call went unanswered.
  const CommunicationWatch watch;
  uint32_t status = fileSystem.exists(fileName, found, results);
  if (found) {
    results << CLogMsg::INF << "The following file: " << fileName << " exists in the FileSystem.\n";
  } else if (watch.unanswered()) {
    // The radio never said whether the file is there: the call's code.
    results << CLogMsg::ERR << "Whether the following file: " << fileName
            << " exists is not known.\n";
  } else {
    results << CLogMsg::ERR << "The following file: " << fileName
            << " does Not Exist or cannot be properly accessed.\n";
    // A file reported absent gets the code of its kind in place of the call's own status; a kind
    // not listed keeps the call's status.
    switch (fileKind) {
      case SPD_FILE:
        status = kXmlSpdFileMissing;
        break;
      case PRF_FILE:
        status = kXmlPrfFileMissing;
        break;
      case SCD_FILE:
        status = kXmlScdFileMissing;
        break;
      case SAD_FILE:
        status = kXmlSadFileMissing;
        break;
      case 10:
        status = kXmlDtdFileMissing;
        break;
      default:
        break;
    }
  }
  ZelUtils::traceEntry(__FILE__, __LINE__, results);
  return status;
}

uint32_t DTDUtils::hasDTDExtension(std::string fileName, bool& hasExtension,
                                   CResultsString& results) {
  ZelUtils::traceEntry(__FILE__, __LINE__, results);
  results << CLogMsg::INF << "Will verify the following file: " << fileName
          << " has a '.dtd' extension\n";
  // Only what follows the last dot counts: "softpkg.2.2.2.dtd" gives ".dtd", while "softpkg.2.2.2"
  // gives ".2" and is refused. The comparison knows two spellings, so ".Dtd" is refused as well.
  const auto dot = fileName.rfind('.');
  const std::string extension = dot == std::string::npos ? std::string() : fileName.substr(dot);
  uint32_t status = 0;
  hasExtension = extension == ".dtd" || extension == ".DTD";
  if (hasExtension) {
    results << CLogMsg::INF << fileName << " has a '.dtd' extension \n";
  } else {
    results << CLogMsg::ERR << fileName << " does NOT have a '.dtd' extension!\n";
    status = kXmlWrongExtension;
  }
  ZelUtils::traceEntry(__FILE__, __LINE__, results);
  return status;
}

// Works from the same station setting as BaseHandler::localDtdDirectory, but reports an unset one
// by status instead of an exception. The closing '/' lets a caller append a file name directly.
uint32_t DTDUtils::getLocalDTDDir(std::string& directory, CResultsString& results) {
  ZelUtils::traceEntry(__FILE__, __LINE__, results);
  std::string station;
  const bool set = LocalDtdDirectory::station(station);
  if (set) results << CLogMsg::DBG << "Kivo FS Directory: '" << station << "'\n";
  results << CLogMsg::DBG << "Will get local Kivo DTD directory\n";
  uint32_t status = 0;
  if (set) {
    results << CLogMsg::DBG << "Will append the following DTD dir: '"
            << LocalDtdDirectory::kBelowStation << "'\n";
    directory = station + LocalDtdDirectory::kBelowStation + "/";
  } else {
    results << CLogMsg::ERR << "Unable to locate Kivo DTD files. "
            << "Kivo File System environment variable not set.\n";
    status = kXmlNoDtdDirectory;
  }
  results << CLogMsg::INF << "Kivo DTD Dir: " << directory << endl;
  ZelUtils::traceEntry(__FILE__, __LINE__, results);
  return status;
}

// Whatever the text already holds stays in front of the DTD, so pass an empty string to get this
// file alone.
uint32_t DTDUtils::readDTDToString(DomainManagerInterface domainManager, std::string fileName,
                                   std::string& text, CResultsString& results) {
  ZelUtils::traceEntry(__FILE__, __LINE__, results);
  XMLUtilsInterface registersTheTexts;
  results << CLogMsg::INF << "Will read the following DTD file into a string: " << fileName << "\n";
  // Read whole before it is appended: a failed read leaves the text as it was.
  std::string contents;
  const CommunicationWatch watch;
  uint32_t status = domainManager.openFile(fileName, contents, CF::FileSystem::_nil(), results);
  if (status != 0) {
    results << CLogMsg::ERR << "Failure opening and reading " << fileName << "\n";
    // A read the radio left unanswered keeps its call's code: no verdict rests on it.
    if (!watch.unanswered()) status = kXmlReadError;
  } else {
    text += contents;
  }
  ZelUtils::traceEntry(__FILE__, __LINE__, results);
  return status;
}

// The reader lives for this one call and its status is passed on unchanged; getDTDPath relies on 0
// meaning that the text was read.
uint32_t DTDUtils::readFileToString(std::string fileName, std::string& text,
                                    CResultsString& results) {
  ZelUtils::traceEntry(__FILE__, __LINE__, results);
  XMLUtilsInterface xml;
  results << CLogMsg::DBG << "Will read file: " << fileName << " into one big string\n";
  const uint32_t status = xml.readXML(fileName, text, results);
  ZelUtils::traceEntry(__FILE__, __LINE__, results);
  return status;
}

// Only a failed open is an error. An empty file appends nothing and returns 0, unlike in
// BaseHandler::resolveEntity, which throws for one.
uint32_t DTDUtils::readLocalDTD(const std::string& path, std::string& text,
                                CResultsString& results) {
  results << CLogMsg::INF << "Read in " << path << ".\n";
  std::ifstream file(path);
  if (!file) {
    results << CLogMsg::ERR << "Error opening " << path << ".\n"
            << "Core Framework DTD may not be a 2.2.2 DTD.\n";
    return kXmlNoLocalDtd;
  }
  std::ostringstream contents;
  contents << file.rdbuf();
  text += contents.str();
  return 0;
}

// remove_if moves the kept characters forward and erase cuts off the rest. The '\0' test is needed
// because strchr also finds the terminator of its own string, so a null byte would otherwise count
// as white space.
void DTDUtils::removeWhitespace(std::string& text) {
  text.erase(
      std::remove_if(text.begin(), text.end(),
                     [](char c) { return c != '\0' && std::strchr(kWhitespace, c) != nullptr; }),
      text.end());
}

// Cuts the text at each bar, sorts the parts by byte value and joins them again: "c|a|b" becomes
// "a|b|c". Parts are neither dropped nor merged, so the length stays the same, which
// sortChoiceGroups depends on.
void DTDUtils::sortAlternatives(std::string& text) {
  std::vector<std::string> parts;
  std::string::size_type start = 0;
  for (;;) {
    const auto bar = text.find('|', start);
    // For the last part bar is npos, and the huge count that results is clamped by substr to the
    // end of the text.
    parts.push_back(text.substr(start, bar - start));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  std::sort(parts.begin(), parts.end());
  std::string joined;
  for (std::size_t i = 0; i < parts.size(); ++i) joined += (i ? "|" : "") + parts[i];
  text = joined;
}

// Finds a bar, then the ')' after it and the '(' before it, and sorts what lies between. In
// "<!ELEMENTx(b|a)*>" the bar is at 12 and the brackets at 10 and 14, so "b|a" becomes "a|b".
// Enumerated attribute values such as "(yes|no)" are sorted the same way.
void DTDUtils::sortChoiceGroups(std::string& text) {
  std::string::size_type from = 0;
  for (;;) {
    const auto bar = text.find('|', from);
    if (bar == std::string::npos) return;
    const auto close = text.find(')', bar);
    if (close == std::string::npos) return;
    const auto open = text.rfind('(', bar);
    // A bar with no bracket before it is left alone.
    if (open != std::string::npos) {
      std::string group = text.substr(open + 1, close - open - 1);
      sortAlternatives(group);
      text.replace(open + 1, close - open - 1, group);
    }
    // Still the position of the ')', since sorting kept the group's length. Going on from there
    // skips the group's other bars, which are already in order.
    from = close;
  }
}

// Works on a copy and removes the comments first: a comment also begins with "<!" and may hold a
// '>' or a whole declaration, which the second loop would take for real ones. The raw texts are
// therefore free of comments too. New declarations are added after those already in the list.
void DTDUtils::parseDTD(const std::string& dtdText, std::vector<DTDDeclaration>& declarations) {
  std::string text = dtdText;
  for (std::string::size_type from = 0;;) {
    const auto open = text.find("<!--", from);
    if (open == std::string::npos) break;
    const auto close = text.find("-->", open);
    if (close == std::string::npos) break;
    text.erase(open, close + 3 - open);
    // The erase moved the following text to this position, so the search goes on from here and not
    // from the old end.
    from = open;
  }
  for (std::string::size_type from = 0;;) {
    const auto open = text.find("<!", from);
    if (open == std::string::npos) break;
    const auto close = text.find('>', open);
    if (close == std::string::npos) break;
    DTDDeclaration declaration;
    const auto firstGap = text.find_first_of(kWhitespace, open + 2);
    const auto name = firstGap == std::string::npos ? std::string::npos
                                                    : text.find_first_not_of(kWhitespace, firstGap);
    const auto nameEnd =
        name == std::string::npos ? std::string::npos : text.find_first_of(kWhitespace, name);
    // For "<!ELEMENT softpkg (title?)>" the gap is at 9, the name starts at 10 and ends at 17, so
    // 15 characters from position 2 give "ELEMENT softpkg". Without a gap after the name, the key
    // takes the rest of the text.
    declaration.rawKey = text.substr(
        open + 2, nameEnd == std::string::npos ? std::string::npos : nameEnd - open - 2);
    declaration.key = declaration.rawKey;
    removeWhitespace(declaration.key);
    declaration.rawText = text.substr(open, close + 1 - open);
    declaration.text = declaration.rawText;
    // White space has to go before the sorting, or the blanks around an alternative would take
    // part in the order and "( b |a)" would sort differently from "(b|a)".
    removeWhitespace(declaration.text);
    sortChoiceGroups(declaration.text);
    declarations.push_back(declaration);
    from = close;
  }
}

std::string DTDUtils::strayText(const std::string& text) {
  // The end of the markup that begins at `at` ("<!--", "<?", "<![", "<!"), past its closing
  // delimiter; npos when it never closes. A declaration's '>' may stand inside a quoted literal.
  const auto markupEnd = [&text](std::string::size_type at) -> std::string::size_type {
    // Keeps npos as it is: adding the delimiter's length to it would wrap round to a small
    // position and the scan would start over.
    const auto past = [&text](std::string::size_type from, const char* close) {
      const auto found = text.find(close, from);
      return found == std::string::npos ? found : found + std::strlen(close);
    };
    // The longer openings are tested first because "<!--" and "<![" also begin with "<!". Each
    // search starts behind its opening, so the dashes of "<!--" cannot serve as part of "-->".
    if (text.compare(at, 4, "<!--") == 0) return past(at + 4, "-->");
    if (text.compare(at, 2, "<?") == 0) return past(at + 2, "?>");
    if (text.compare(at, 3, "<![") == 0) return past(at + 3, "]]>");
    char quote = 0;
    // Holds the quote that is open, or 0 outside a literal. In <!ENTITY gt ">"> the '>' at 13 lies
    // inside the literal and is passed over; the one at 15 ends the declaration and 16 is
    // returned.
    for (auto i = at + 2; i < text.size(); ++i) {
      if (quote != 0) {
        if (text[i] == quote) quote = 0;
      } else if (text[i] == '"' || text[i] == '\'') {
        quote = text[i];
      } else if (text[i] == '>') {
        return i + 1;
      }
    }
    return std::string::npos;
  };
  // Each round either moves past something allowed or returns the stray text. Markup that never
  // closes sets the position to npos, which ends the loop with an empty result.
  for (std::string::size_type at = 0; at < text.size();) {
    if (text[at] != '\0' && std::strchr(kWhitespace, text[at]) != nullptr) {
      ++at;
    } else if (text.compare(at, 2, "<!") == 0 || text.compare(at, 2, "<?") == 0) {
      at = markupEnd(at);
    } else if (text[at] == '%' && text.find(';', at) != std::string::npos &&
               text.find_first_of(kWhitespace, at) > text.find(';', at)) {
      // Reached only when the ';' comes before the next white space, as in "%common;", where the
      // scan moves from 0 to 8. With no white space left the search gives npos, greater than any
      // position, so a reference at the very end is accepted too.
      at = text.find(';', at) + 1;
    } else {
      // On a last line without a newline the count is again clamped to the end of the text.
      return text.substr(at, text.find('\n', at) - at);
    }
  }
  return std::string();
}

// The declarations form the outer loop, so the earliest one that matches a row decides, wherever
// that row stands in the table. Later declarations are not looked at, and with no match the
// fallback name stays and no flag is set.
void DTDUtils::identifyDTD(const std::vector<DTDDeclaration>& declarations,
                           std::string& localDtdName, CResultsString& results) {
  localDtdName = "not an SCA dtd";
  for (const DTDDeclaration& declaration : declarations) {
    results << CLogMsg::DBG << "cfElementName=" << declaration.key << ".\n";
    for (const auto& dtd : kScaDtds) {
      // Compares only as many characters as the prefix has; a key shorter than the prefix never
      // matches.
      if (declaration.key.compare(0, std::string(dtd.keyPrefix).size(), dtd.keyPrefix) != 0)
        continue;
      localDtdName = dtd.localDtd;
      (this->*dtd.set)(true);
      return;
    }
  }
}

// Walks the local declarations only, so one that the radio's DTD has in addition is not reported,
// and an empty local list gives 0. The walk goes on after a difference, so the log names every
// local declaration that is missing or differs.
uint32_t DTDUtils::compareDTDElements(std::string radioDtdName, std::string localDtdName,
                                      const std::vector<DTDDeclaration>& radioDeclarations,
                                      const std::vector<DTDDeclaration>& localDeclarations,
                                      CResultsString& results) {
  uint32_t status = 0;
  for (const DTDDeclaration& local : localDeclarations) {
    // Declarations are paired by key and not by position, so their order in the two DTDs does not
    // matter.
    const auto radio = std::find_if(
        radioDeclarations.begin(), radioDeclarations.end(),
        [&](const DTDDeclaration& declaration) { return declaration.key == local.key; });
    if (radio == radioDeclarations.end()) {
      results << CLogMsg::WRN << local.rawKey << " is defined in " << localDtdName << " but not in "
              << radioDtdName << ".\n";
      results << CLogMsg::DBG << "Element contents should be:\n" << local.rawText << "\n";
      status = kXmlDtdDiffers;
    } else if (radio->text != local.text) {
      // The normalised texts decide, but the log shows the raw ones, which keep their spacing and
      // are easier to read.
      results << CLogMsg::WRN << local.rawKey << " contents defined in " << radioDtdName
              << " do not match contents of " << localDtdName << ".\n";
      results << CLogMsg::DBG << "Kivo DTD contents:\n"
              << local.rawText << "\n"
              << "\nCF DTD contents:\n"
              << radio->rawText << "\n";
      status = kXmlDtdDiffers;
    }
  }
  return status;
}
