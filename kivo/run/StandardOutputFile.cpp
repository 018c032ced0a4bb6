/*
 * Points descriptor 1 at the file for the object's lifetime and keeps a duplicate of the old one
 * in saved_, which also tells the destructor whether there is anything to put back.
 */
#include "StandardOutputFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>

StandardOutputFile::StandardOutputFile(const std::string& path) {
  const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (file < 0) return;
  // Text still buffered belongs to the old output, so it goes out before the descriptor changes.
  std::fflush(stdout);
  std::cout.flush();
  saved_ = ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
  if (saved_ < 0 || ::dup2(file, STDOUT_FILENO) < 0) {
    ::close(file);
    if (saved_ >= 0) ::close(saved_);
    saved_ = -1;
    return;
  }
  ::close(file);
  buffer_ = std::make_unique<__gnu_cxx::stdio_filebuf<char>>(::dup(saved_), std::ios::out);
  lines_ = std::make_unique<std::ostream>(buffer_.get());
}

StandardOutputFile::~StandardOutputFile() {
  if (saved_ < 0) return;
  lines_->flush();
  std::fflush(stdout);
  std::cout.flush();
  ::dup2(saved_, STDOUT_FILENO);
  ::close(saved_);
}
