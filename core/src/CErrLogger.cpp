#include "CErrLogger.h"

#include <cstdlib>

CErrLogger* CErrLogger::instance() {
  static CErrLogger* const logger = new CErrLogger();
  return logger;
}

CErrLogger::CErrLogger() {
  if (const char* directory = std::getenv("KIVO_FS_DIRECTORY")) {
    m_path = directory;
    if (!m_path.empty() && m_path.back() != '/') m_path += '/';
    m_path += "Err.txt";
  }
}

CErrLogger::~CErrLogger() = default;

void CErrLogger::openOnce() {
  // Emptied at the first write, not at load: a process that writes nothing keeps the old file.
  if (m_opened) return;
  m_opened = true;
  if (!m_path.empty()) m_out.open(m_path, std::ios::out | std::ios::trunc);
}

void CErrLogger::write(const std::string& source, const std::string& text) {
  std::string line = source + ": " + text;
  if (line.empty() || line.back() != '\n') line += '\n';
  writeRaw(line);
}

void CErrLogger::writeRaw(const std::string& text) {
  std::lock_guard<std::mutex> lock(m_mutex);
  openOnce();
  if (!m_out.is_open()) return;
  // Flushed at once so that the file tells the truth even if the process dies.
  m_out << text << std::flush;
}
