#include "ServerEntryCheck.h"

std::optional<ServerEntryCheck::Refusal> ServerEntryCheck::Check(const std::string& name,
                                                                 const std::string& reference) {
  if (name.empty()) return Refusal{"Please enter a name for this connection", "Name Missing"};
  if (reference.empty())
    return Refusal{"Please enter connection information for this Name Service",
                   "Connection Missing"};
  // The INI file splits a line at its first '=', takes '[' and '\' for section syntax, reads a
  // line starting with ';' or '#' as a comment and trims blanks: such a name would come back
  // changed, or not at all.
  const bool storable = name.find_first_of("=[]\\\n\r") == std::string::npos &&
                        name.front() != ';' && name.front() != '#' && name.front() != ' ' &&
                        name.front() != '\t' && name.back() != ' ' && name.back() != '\t';
  if (!storable)
    return Refusal{
        "A name cannot contain '=', '[', ']' or '\\', begin with ';' or '#', or begin or end "
        "with a blank",
        "Name Invalid"};
  return std::nullopt;
}
