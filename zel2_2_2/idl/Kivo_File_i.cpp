/*
 * Reads, writes, measures and closes one host file through a stream shared with the registry of
 * open files. The stream's mutex guards both the stream and filePointer_; operations take it and
 * then let openStream() decide whether the stream can be used. The object keeps its own position
 * and seeks to it before each transfer. close() shuts the stream, then uses the registry and key
 * set by attach() to end the object.
 */
#include "Kivo_File_i.h"

#include <sys/stat.h>

#include <cerrno>
#include <algorithm>
#include <cstring>
#include <vector>

#include "CResultsString.h"
#include "CfErrorNumber.h"
#include "OpenFiles.h"

// Makes a file without a stream: reading fails with EBADF, writing is refused as read only, and
// the position is 0.
Kivo_File_i::Kivo_File_i()
    : readOnly_(true), trace_(std::make_shared<const std::atomic<bool>>(true)) {}

Kivo_File_i::Kivo_File_i(std::string fileName, std::string hostPath, bool readOnly,
                         std::shared_ptr<FileStream> stream,
                         std::shared_ptr<const std::atomic<bool>> trace)
    : fileName_(std::move(fileName)),
      hostPath_(std::move(hostPath)),
      readOnly_(readOnly),
      stream_(std::move(stream)),
      trace_(std::move(trace)) {}

// The registry is held weakly, so an open file does not keep it alive after the file system ends.
void Kivo_File_i::attach(std::weak_ptr<OpenFiles> registry, uint64_t key) {
  std::lock_guard<std::mutex> lock(attachMutex_);
  registry_ = std::move(registry);
  key_ = key;
}

void Kivo_File_i::trace(const std::string& line) const {
  if (!*trace_) return;
  const std::string text = line + "\n";
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}

// No stream at all gives EBADF, as the exception kind the caller asks for; a stream already closed
// gives OBJECT_NOT_EXIST. Call it with the stream's mutex held, and use the result only while
// holding it.
FILE* Kivo_File_i::openStream(bool forIO) const {
  if (!stream_) {
    if (forIO) throw hostIOException(EBADF);
    throw hostFileException(EBADF);
  }
  if (!stream_->get()) throw CORBA::OBJECT_NOT_EXIST();
  return stream_->get();
}

char* Kivo_File_i::fileName() {
  trace("Kivo_File: In fileName(): returning the fileName: " + fileName_);
  return CORBA::string_dup(fileName_.c_str());
}

CORBA::ULong Kivo_File_i::filePointer() {
  CORBA::ULong pointer = 0;
  if (stream_) {
    std::lock_guard<std::mutex> lock(stream_->mutex());
    pointer = filePointer_;
  }
  trace("Kivo_File: In filePointer(): returning the fileName: " + std::to_string(pointer));
  return pointer;
}

void Kivo_File_i::read(CF::OctetSequence_out data, CORBA::ULong length) {
  {
    CResultsString results;
    results << CLogMsg::FSD << "Kivo_File: In read(): length is " << length << "\n";
  }
  std::vector<CORBA::Octet> bytes;
  {
    // Without a stream there is no mutex to take; the empty lock lets openStream() report that
    // case.
    std::unique_lock<std::mutex> lock =
        stream_ ? std::unique_lock<std::mutex>(stream_->mutex()) : std::unique_lock<std::mutex>();
    FILE* stream = openStream(true);
    if (std::fseek(stream, static_cast<long>(filePointer_), SEEK_SET) != 0)
      throw hostIOException(errno);
    // Read in pieces: the length asked for may be far larger than the file.
    const size_t piece = 64 * 1024;
    // Asked for 100000 bytes of a 70000 byte file, the first round gets 65536, the second wants
    // 34464 and gets 4464, and the short count ends the loop.
    while (bytes.size() < length) {
      const size_t want = std::min<size_t>(piece, length - bytes.size());
      const size_t at = bytes.size();
      bytes.resize(at + want);
      errno = 0;
      const size_t got = std::fread(bytes.data() + at, 1, want, stream);
      bytes.resize(at + got);
      if (got < want) {
        if (std::ferror(stream)) {
          const int error = errno ? errno : EIO;
          std::clearerr(stream);
          throw hostIOException(error);
        }
        break;
      }
    }
    std::clearerr(stream);
    // Moved only after every piece has been read, so a failed read leaves the position where it
    // was.
    filePointer_ += static_cast<CORBA::ULong>(bytes.size());
    if (!bytes.empty()) {
      trace("Kivo_File: In read(): Number of items read = " + std::to_string(bytes.size()));
      trace("Kivo_File: In read(): data set to:  " + std::string(bytes.begin(), bytes.end()));
      trace("Kivo_File: In read(): Position after trying to read " + std::to_string(bytes.size()) +
            " bytes:  " + std::to_string(filePointer_));
    }
  }
  data = new CF::OctetSequence(static_cast<CORBA::ULong>(bytes.size()));
  data->length(static_cast<CORBA::ULong>(bytes.size()));
  if (!bytes.empty()) std::memcpy(data->get_buffer(), bytes.data(), bytes.size());
}

void Kivo_File_i::write(const CF::OctetSequence& data) {
  std::unique_lock<std::mutex> lock =
      stream_ ? std::unique_lock<std::mutex>(stream_->mutex()) : std::unique_lock<std::mutex>();
  // Tested before readOnly_, so a closed file answers OBJECT_NOT_EXIST even if it was read only.
  if (stream_ && !stream_->get()) throw CORBA::OBJECT_NOT_EXIST();
  if (readOnly_)
    throw CF::File::IOException(cfErrorNumber(EIO), "Cannot write to a read only File");
  FILE* stream = openStream(true);
  trace("Kivo_File: In write(): data is : " +
        std::string(reinterpret_cast<const char*>(data.get_buffer()), data.length()));
  // A file opened for appending writes at the end whatever the position.
  if (std::fseek(stream, static_cast<long>(filePointer_), SEEK_SET) != 0)
    throw hostIOException(errno);
  errno = 0;
  const size_t put = std::fwrite(data.get_buffer(), 1, data.length(), stream);
  // fwrite() may only fill the buffer; flushing here makes a host error such as a full disk
  // surface in this call.
  if (put < data.length() || std::fflush(stream) != 0) {
    const int error = errno ? errno : EIO;
    std::clearerr(stream);
    throw hostIOException(error);
  }
  filePointer_ += static_cast<CORBA::ULong>(put);
  trace("Kivo_File: Wrote " + std::to_string(put) + " items");
}

// Asks the host by path, which does not see bytes still buffered in the stream, so callers flush
// first.
CORBA::ULong Kivo_File_i::hostSize() const {
  struct stat info;
  if (::stat(hostPath_.c_str(), &info) != 0) throw hostFileException(errno);
  // The CF size is 32 bits: a larger file is refused rather than answered cut off.
  if (static_cast<unsigned long long>(info.st_size) > 0xFFFFFFFFull) throw hostFileException(EFBIG);
  return static_cast<CORBA::ULong>(info.st_size);
}

CORBA::ULong Kivo_File_i::sizeOf() {
  CORBA::ULong size;
  {
    std::unique_lock<std::mutex> lock =
        stream_ ? std::unique_lock<std::mutex>(stream_->mutex()) : std::unique_lock<std::mutex>();
    FILE* stream = openStream(false);
    std::fflush(stream);
    size = hostSize();
  }
  trace("Kivo_File: In sizeof(): File size:  " + std::to_string(size));
  return size;
}

void Kivo_File_i::close() {
  {
    CResultsString results;
    results << CLogMsg::FSD << "Kivo_File: In close()\n";
  }
  int error;
  {
    std::unique_lock<std::mutex> lock =
        stream_ ? std::unique_lock<std::mutex>(stream_->mutex()) : std::unique_lock<std::mutex>();
    openStream(false);
    // The error is kept until the object has been taken out of the registry and deactivated, and
    // only then thrown.
    error = stream_->close();
  }
  // The stream is gone even when its close failed, so the object ends either way.
  std::weak_ptr<OpenFiles> registry;
  uint64_t key;
  {
    std::lock_guard<std::mutex> lock(attachMutex_);
    registry = registry_;
    key = key_;
  }
  // Runs with neither mutex held. If the file system has already ended, lock() gives nothing and
  // this step is skipped.
  if (auto files = registry.lock()) files->remove(key).deactivate();
  if (error != 0) throw hostFileException(error);
}

void Kivo_File_i::setFilePointer(CORBA::ULong filePointer) {
  {
    CResultsString results;
    results << CLogMsg::FSD << "Kivo_File: In setFilePointer(): filePointer is " << filePointer
            << "\n";
  }
  std::unique_lock<std::mutex> lock =
      stream_ ? std::unique_lock<std::mutex>(stream_->mutex()) : std::unique_lock<std::mutex>();
  FILE* stream = openStream(false);
  std::fflush(stream);
  // The end itself is allowed: a 10 byte file accepts 10 and refuses 11. A refusal leaves
  // filePointer_ unchanged.
  if (filePointer > hostSize()) throw CF::File::InvalidFilePointer();
  if (std::fseek(stream, static_cast<long>(filePointer), SEEK_SET) != 0)
    throw hostFileException(errno);
  filePointer_ = filePointer;
}
