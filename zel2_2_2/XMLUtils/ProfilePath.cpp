/*
 * Joins a file name to the directory of the file that names it, then rebuilds the path part by
 * part on a stack. `resolve` does the work; `resolveChecked` only turns its refusal into a status
 * and a message.
 */
#include "XMLUtils/ProfilePath.h"

#include <vector>

#include "XMLUtils/XMLUtilsStatusTable.h"

std::string ProfilePath::directoryOf(const std::string& path) {
  const auto last = path.find_last_of("\\/");
  return last == std::string::npos ? std::string() : path.substr(0, last + 1);
}

bool ProfilePath::resolve(const std::string& referringFile, const std::string& name,
                          std::string& path) {
  // For "/sca/wave/app.sad.xml" naming "../dev/./x.spd.xml", the joined text is
  // "/sca/wave/../dev/./x.spd.xml"; "wave" is pushed and popped again, "." is dropped, and the
  // result is "/sca/dev/x.spd.xml".
  const bool nameAbsolute = !name.empty() && (name[0] == '/' || name[0] == '\\');
  const std::string joined = nameAbsolute ? name : directoryOf(referringFile) + name;
  // A name in the other platform's form is the radio's to interpret.
  if (joined.empty() || joined[0] == '\\') {
    path = joined;
    return true;
  }
  const bool absolute = joined[0] == '/';
  std::vector<std::string> parts;
  bool directory = false;  // the path ends at a directory: keep its trailing separator
  std::string::size_type start = absolute ? 1 : 0;
  // The test is <= so that a trailing '/' yields one last empty part, which sets `directory`; with
  // < the path "/a/" would come out as "/a".
  while (start <= joined.size()) {
    auto end = joined.find('/', start);
    if (end == std::string::npos) end = joined.size();
    const std::string part = joined.substr(start, end - start);
    directory = part.empty() || part == "." || part == "..";
    if (part == "..") {
      if (parts.empty()) return false;
      parts.pop_back();
    } else if (!directory) {
      parts.push_back(part);
    }
    start = end + 1;
  }
  std::string result = absolute ? "/" : "";
  for (std::size_t i = 0; i < parts.size(); ++i) result += (i ? "/" : "") + parts[i];
  if (directory && !parts.empty()) result += '/';
  path = result;
  return true;
}

uint32_t ProfilePath::resolveChecked(const std::string& referringFile, const std::string& name,
                                     std::string& path, CResultsString& results) {
  if (resolve(referringFile, name, path)) return 0;
  XMLUtilsStatusTable::registerOnce();
  results << CLogMsg::ERR << name << " named by " << referringFile
          << " lies above the root of the file system.\n";
  return kXmlPathNotResolved;
}
