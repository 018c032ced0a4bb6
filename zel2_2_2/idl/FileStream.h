#pragma once
// The host stream of one open file of the station's file system, shared by the file's servant and
// its file system, which closes what is still open when it ends. Every use takes the lock.
#include <cstdio>
#include <mutex>

class FileStream {
 public:
  explicit FileStream(FILE* stream) : stream_(stream) {}
  ~FileStream();
  FileStream(const FileStream&) = delete;
  FileStream& operator=(const FileStream&) = delete;

  std::mutex& mutex() { return mutex_; }
  // Null once closed. Call with the lock held.
  FILE* get() const { return stream_; }
  // 0, or the host's error number of a failed close (the stream is gone either way). Call with
  // the lock held; a closed stream answers 0.
  int close();

 private:
  std::mutex mutex_;
  FILE* stream_;
};
