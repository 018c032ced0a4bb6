/*
 * Closes the host stream at most once, explicitly or on destruction.
 */
#include "FileStream.h"

#include <cerrno>

FileStream::~FileStream() { close(); }

int FileStream::close() {
  if (!stream_) return 0;
  const int result = std::fclose(stream_);
  stream_ = nullptr;
  return result == 0 ? 0 : errno;
}
