#pragma once
#include <fstream>
#include <mutex>
#include <string>

// Err.txt in $KIVO_FS_DIRECTORY, emptied at the first write of the process. Nothing is written when
// the variable is unset.
class CErrLogger {
 public:
  static CErrLogger* instance();
  virtual ~CErrLogger();

  // "source: text", and a line feed unless the text ends with one.
  void write(const std::string& source, const std::string& text);
  // The text as it is, without a source.
  void writeRaw(const std::string& text);
  std::string path() const { return m_path; }

 private:
  CErrLogger();
  void openOnce();

  std::mutex m_mutex;
  std::ofstream m_out;
  std::string m_path;
  bool m_opened = false;
};
