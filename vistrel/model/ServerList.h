#pragma once
#include <ace/Configuration.h>

#include <string>
#include <utility>
#include <vector>

// The operator's list of naming services: display name to reference string (a stringified IOR
// or a corbaloc URL). It is an ACE configuration heap kept in an INI file, one string value per
// service in the section "Software\TAO\Quorlane\Servers". Every change is written to the file
// at once; a write that fails leaves the list changed and says so on stderr.
class ServerList {
 public:
  static constexpr const char* kSection = "Software\\TAO\\Quorlane\\Servers";
  using Entry = std::pair<std::string, std::string>;

  // $XDG_CONFIG_HOME/Ostrana/Vistrel.ini, or ~/.config/Ostrana/Vistrel.ini without it.
  static std::string DefaultPath();

  explicit ServerList(std::string path = DefaultPath());

  // Reads the file and opens the section, creating both when missing. False when the section
  // cannot be had: the list is then empty and changes are dropped.
  bool Open();
  // The string values, in the order the configuration enumerates them.
  std::vector<Entry> Entries() const;
  // Both answer whether the change reached the file.
  bool Set(const std::string& name, const std::string& reference);
  bool Remove(const std::string& name);

  const std::string& path() const { return path_; }

 private:
  bool Save();

  std::string path_;
  // ACE reads values through non-const calls.
  mutable ACE_Configuration_Heap heap_;
  ACE_Configuration_Section_Key servers_;
  bool open_ = false;
};
