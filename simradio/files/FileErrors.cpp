/*
 * Turns host errors into CF error numbers and raises the CF exceptions, which faults may bend or
 * replace. A refusal passes through failing, which under its fault sets one process-wide flag and
 * throws TRANSIENT instead. Later calls meet that flag in answering, until answerAgain clears it.
 */
#include "files/FileErrors.h"

#include <atomic>
#include <cerrno>
#include <cstring>

#include "common/Faults.h"

namespace simradio {

namespace {

// Atomic, because calls on different threads set and read it without a lock.
std::atomic<bool> stopped{false};

}  // namespace

CF::ErrorNumberType FileErrors::fromErrno(int error) {
  switch (error) {
    case E2BIG:
      return CF::CF_E2BIG;
    case EACCES:
      return CF::CF_EACCES;
    case EAGAIN:
      return CF::CF_EAGAIN;
    case EBADF:
      return CF::CF_EBADF;
    case EBUSY:
      return CF::CF_EBUSY;
    case EEXIST:
      return CF::CF_EEXIST;
    case EFBIG:
      return CF::CF_EFBIG;
    case EINTR:
      return CF::CF_EINTR;
    case EINVAL:
      return CF::CF_EINVAL;
    case EIO:
      return CF::CF_EIO;
    case EISDIR:
      return CF::CF_EISDIR;
    case EMFILE:
      return CF::CF_EMFILE;
    case EMLINK:
      return CF::CF_EMLINK;
    case ENAMETOOLONG:
      return CF::CF_ENAMETOOLONG;
    case ENFILE:
      return CF::CF_ENFILE;
    case ENOENT:
      return CF::CF_ENOENT;
    case ENOMEM:
      return CF::CF_ENOMEM;
    case ENOSPC:
      return CF::CF_ENOSPC;
    case ENOTDIR:
      return CF::CF_ENOTDIR;
    case ENOTEMPTY:
      return CF::CF_ENOTEMPTY;
    case EPERM:
      return CF::CF_EPERM;
    case EROFS:
      return CF::CF_EROFS;
    case EXDEV:
      return CF::CF_EXDEV;
    // An errno without a case of its own, such as ENXIO, leaves as CF_EIO.
    default:
      return CF::CF_EIO;
  }
}

void FileErrors::fileException(CF::ErrorNumberType number, const std::string& msg) {
  failing();
  if (Faults::on(fault::kFileErrnoNotSet)) number = CF::CF_NOTSET;
  // Tested last, so the out-of-range number wins when both faults are on.
  if (errorNumberOutOfRange()) number = kOutOfRange;
  throw CF::FileException(number, msg.c_str());
}

void FileErrors::hostFailure(int error, const std::string& what, const std::string& name) {
  // ENOENT while doing "open" on "/a" gives CF_ENOENT and a text that begins: cannot open "/a".
  fileException(fromErrno(error), "cannot " + what + " \"" + name + "\": " + std::strerror(error));
}

void FileErrors::invalidFileName(CF::ErrorNumberType number, const std::string& msg) {
  failing();
  if (errorNumberOutOfRange()) number = kOutOfRange;
  throw CF::InvalidFileName(number, msg.c_str());
}

void FileErrors::failing() {
  if (!Faults::on(fault::kFilesStopAnswering)) return;
  stopped = true;
  throw CORBA::TRANSIENT(0, CORBA::COMPLETED_MAYBE);
}

void FileErrors::stopAt(const char* fault) {
  if (!Faults::on(fault)) return;
  stopped = true;
  throw CORBA::TRANSIENT(0, CORBA::COMPLETED_NO);
}

void FileErrors::answering() {
  // The flag counts only while one of these faults is on: switching them off lets calls through
  // even before answerAgain.
  if (stopped &&
      (Faults::on(fault::kFilesStopAnswering) || Faults::on(fault::kFilesStopAnsweringAtWrite) ||
       Faults::on(fault::kFilesStopAnsweringAtRmdir)))
    throw CORBA::TRANSIENT(0, CORBA::COMPLETED_NO);
}

void FileErrors::answerAgain() { stopped = false; }

bool FileErrors::errorNumberOutOfRange() { return Faults::on(fault::kFileErrorNumberOutOfRange); }

}  // namespace simradio
