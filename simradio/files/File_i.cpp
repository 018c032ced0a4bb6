/*
 * Serves one open file to a client over a host descriptor. The position is pointer_, not the
 * descriptor's own offset: read and write use pread and pwrite at it and move it once they have
 * succeeded. Two states end a File: descriptor_ at -1 means the host file is closed, and gone_
 * means the object answers as if it no longer existed. mutex_ guards both along with the pointer,
 * so calls on one File run one after another. Opening, growing and closing go through the shared
 * FileSpace.
 */
#include "files/File_i.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "common/Faults.h"
#include "files/FileErrors.h"
#include "files/FileSpace.h"
#include "files/OpenFiles.h"

namespace simradio {

File_i::File_i(PortableServer::POA_ptr poa, const std::shared_ptr<OpenFiles>& openFiles,
               const std::shared_ptr<FileSpace>& space, const Opened& opened)
    : poa_(PortableServer::POA::_duplicate(poa)),
      openFiles_(openFiles),
      space_(space),
      fileName_(opened.fileName),
      hostPath_(opened.hostPath),
      readOnly_(opened.readOnly),
      descriptor_(opened.descriptor),
      pointer_(opened.pointer) {
  // Notes which host file was opened, so sizeOf can later tell whether the name still leads to it,
  // and the size that the stale answer repeats.
  struct stat info {};
  if (::fstat(descriptor_, &info) == 0) {
    device_ = info.st_dev;
    inode_ = info.st_ino;
    openedSize_ = info.st_size;
  }
  space_->opened(descriptor_);
}

// Closes only what close, sizeOf or closeDescriptor has not closed already; each leaves -1, so the
// number is not closed twice after the host may have given it to another file.
File_i::~File_i() {
  if (descriptor_ >= 0) space_->close(descriptor_);
}

PortableServer::POA_ptr File_i::_default_POA() {
  return PortableServer::POA::_duplicate(poa_.in());
}

CORBA::Boolean File_i::_dispatch(omniCallHandle& handle) {
  return FileErrors::dispatch([&] { return POA_CF::File::_dispatch(handle); });
}

// Does not return, and callers rely on that: the code after a call assumes the check passed. When
// both number faults are on, the later assignment wins.
void File_i::ioException(CF::ErrorNumberType number, const std::string& msg) const {
  FileErrors::failing();
  if (Faults::on(fault::kIoErrnoNotSet)) number = CF::CF_NOTSET;
  if (Faults::on(fault::kFileErrorNumberOutOfRange)) number = static_cast<CF::ErrorNumberType>(44);
  throw CF::File::IOException(number, Faults::on(fault::kIoEmptyMsg) ? "" : msg.c_str());
}

CORBA::ULong File_i::replyRoom() {
  // What a reply holds besides the octets: GIOP and reply headers, service contexts, lengths.
  constexpr CORBA::ULong kReplyOverhead = 1024;
  const CORBA::ULong limit = omniORB::giopMaxMsgSize();
  // For a limit of 2097152 the room is 2096128 octets. A limit of 1024 or less gives 0, where the
  // subtraction would wrap to a huge value.
  return limit > kReplyOverhead ? limit - kReplyOverhead : 0;
}

// A failed fstat counts as size 0, so read then finds the end of the file and setFilePointer
// accepts nothing past 0.
off_t File_i::hostSize() const {
  struct stat info {};
  if (::fstat(descriptor_, &info) != 0) return 0;
  return info.st_size;
}

char* File_i::fileName() {
  {
    std::lock_guard<std::mutex> guard(mutex_);
    refuseIfGone();
  }
  // The lock is needed for gone_ alone. For \"/a/b.txt\" the answer is \"b.txt\"; a name without a
  // slash is given whole, because npos + 1 is 0.
  if (Faults::on(fault::kFileNameBasename))
    return CORBA::string_dup(fileName_.substr(fileName_.find_last_of('/') + 1).c_str());
  return CORBA::string_dup(fileName_.c_str());
}

CORBA::ULong File_i::filePointer() {
  std::lock_guard<std::mutex> guard(mutex_);
  // A closed File whose deactivation waits on a call still held answers nothing more either.
  if (!Faults::on(fault::kClosedFileAnswersFilePointer)) refuseIfGone();
  const bool first = !pointerRead_;
  pointerRead_ = true;
  if (first && Faults::on(fault::kPointerFirstReadOneMore)) return pointer_ + 1;
  return pointer_;
}

void File_i::read(CF::OctetSequence_out data, CORBA::ULong length) {
  std::lock_guard<std::mutex> guard(mutex_);
  if (descriptor_ < 0 && Faults::on(fault::kClosedFileReadsTransient))
    throw CORBA::TRANSIENT(0, CORBA::COMPLETED_NO);
  refuseIfGone();
  if (descriptor_ < 0) ioException(CF::CF_EBADF, "the file " + fileName_ + " is closed");
  // With 100 octets in the file, the pointer at 90 and a length of 50, the count below becomes 10;
  // at 100 or beyond it is 0, which is an empty answer and not an error.
  const off_t offset = Faults::on(fault::kReadIgnoresPointer) ? 0 : static_cast<off_t>(pointer_);
  const off_t size = hostSize();
  // Bounded by what the file holds, so a huge length allocates nothing extra.
  CORBA::ULong count =
      offset >= size ? 0 : static_cast<CORBA::ULong>(std::min<off_t>(length, size - offset));
  if (count > 0 && Faults::on(fault::kReadShort)) --count;
  if (offset + static_cast<off_t>(count) < size && Faults::on(fault::kReadOneOctetMore)) ++count;
  // A reply past the ORB's message limit fails after this call has returned, too late to keep the
  // pointer: refuse the read here instead, with nothing done.
  if (count > replyRoom()) throw CORBA::IMP_LIMIT(0, CORBA::COMPLETED_NO);

  CF::OctetSequence_var buffer = new CF::OctetSequence(count);
  buffer->length(count);
  CORBA::ULong got = 0;
  while (got < count) {
    const ssize_t n = ::pread(descriptor_, buffer->get_buffer() + got, count - got, offset + got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0)
      ioException(FileErrors::fromErrno(errno),
                  "cannot read " + fileName_ + ": " + std::strerror(errno));
    if (n == 0) break;
    got += static_cast<CORBA::ULong>(n);
  }
  buffer->length(got);
  // Asked for 100 octets with 40 read, the answer gets 60 zeros and got becomes 100, so the
  // pointer moves past the padding too.
  if (got > 0 && got < length && length - got <= 4096 && Faults::on(fault::kReadPadsToLengthAsked)) {
    buffer->length(length);
    for (CORBA::ULong k = got; k < length; ++k) buffer[k] = 0;
    got = length;
  }
  if (got > 0 && Faults::on(fault::kReadCorrupts))
    buffer[0] = static_cast<CORBA::Octet>(~buffer[0]);
  if (got > 0 && Faults::on(fault::kReadChangesLastOctet))
    buffer[got - 1] = static_cast<CORBA::Octet>(~buffer[got - 1]);
  if (got > 0 && offset == 0 && Faults::on(fault::kReadChangesFileFirstOctet))
    buffer[0] = static_cast<CORBA::Octet>(~buffer[0]);
  // got stays 0, so the extra octet does not move the pointer.
  if (got == 0 && Faults::on(fault::kEofNonEmpty)) {
    buffer->length(1);
    buffer[0] = 0;
  }
  CORBA::ULongLong moved = got;
  if (got < length && Faults::on(fault::kShortReadPointerByLength)) moved = length;
  // Added in 64 bits and capped, because the pointer has 32. Offset 10 plus a length of 4294967295
  // stops at 4294967295; a bare cast would give 9. Any exception above leaves the pointer where it
  // was.
  if (!Faults::on(fault::kPointerNoAdvance))
    pointer_ = static_cast<CORBA::ULong>(
        std::min<CORBA::ULongLong>(static_cast<CORBA::ULongLong>(offset) + moved, 0xFFFFFFFFu));
  data = buffer._retn();
}

void File_i::write(const CF::OctetSequence& data) {
  FileErrors::stopAt(fault::kFilesStopAnsweringAtWrite);
  std::lock_guard<std::mutex> guard(mutex_);
  refuseIfGone();
  if (descriptor_ < 0) ioException(CF::CF_EBADF, "the file " + fileName_ + " is closed");
  if (readOnly_ && !Faults::on(fault::kWriteReadOnlyAllowed)) {
    if (Faults::on(fault::kPointerMovesOnFailedWrite)) pointer_ += data.length();
    ioException(CF::CF_EBADF, "the file " + fileName_ + " was opened read-only");
  }
  if (Faults::on(fault::kWriteRefused))
    ioException(CF::CF_EIO, "cannot write " + fileName_ + ": the file system refuses every write");
  const off_t offset = Faults::on(fault::kWriteAppends) ? hostSize() : static_cast<off_t>(pointer_);
  // The end is reckoned from all the octets sent, even when the fault stores one fewer. Writing 10
  // octets at 90 then stores up to 99 but moves the pointer to 100.
  const off_t end = offset + static_cast<off_t>(data.length());
  CORBA::ULong stored = data.length();
  if (stored > 0 && Faults::on(fault::kWriteDropsLastOctet)) --stored;
  if (end > kMaxSize)
    ioException(CF::CF_EFBIG,
                "cannot write " + std::to_string(data.length()) + " octets at " +
                    std::to_string(offset) + " of " + fileName_ +
                    ": a file ends at 4 GiB - 1, the farthest a file pointer reaches");
  const off_t storedEnd = offset + static_cast<off_t>(stored);
  // An ioException raised inside leaves through grow and skips the pointer update, so a write that
  // fails halfway may have changed the file but not the pointer.
  const bool fits = space_->grow(descriptor_, storedEnd, [&] {
    for (CORBA::ULong done = 0; done < stored;) {
      const ssize_t n =
          ::pwrite(descriptor_, data.get_buffer() + done, stored - done, offset + done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0)
        ioException(FileErrors::fromErrno(errno),
                    "cannot write " + fileName_ + ": " + std::strerror(errno));
      done += static_cast<CORBA::ULong>(n);
    }
    // Writes the last octet a second time with its bits inverted, inside the same grow call and
    // without making the file longer.
    if (stored > 0 && Faults::on(fault::kWriteChangesLastOctet)) {
      const CORBA::Octet changed = static_cast<CORBA::Octet>(~data[stored - 1]);
      ssize_t n = -1;
      do n = ::pwrite(descriptor_, &changed, 1, storedEnd - 1);
      while (n < 0 && errno == EINTR);
      if (n != 1)
        ioException(FileErrors::fromErrno(errno),
                    "cannot write " + fileName_ + ": " + std::strerror(errno));
    }
  });
  if (!fits)
    ioException(CF::CF_ENOSPC, "cannot write " + std::to_string(data.length()) + " octets to " +
                                   fileName_ + ": the file system has no room for them");
  // The cast loses nothing, since an end beyond kMaxSize was refused above.
  if (!Faults::on(fault::kPointerNoAdvance)) pointer_ = static_cast<CORBA::ULong>(end);
}

CORBA::ULong File_i::sizeOf() {
  std::lock_guard<std::mutex> guard(mutex_);
  refuseIfGone();
  if (descriptor_ < 0)
    FileErrors::fileException(CF::CF_EBADF, "the file " + fileName_ + " is closed");
  // An open descriptor outlives its name, so ask the name whether it still
  // leads to this file.
  struct stat info {};
  // A new file made under the old name has another inode, so it counts as removed and its size is
  // not mistaken for this one's.
  const bool removed =
      ::lstat(hostPath_.c_str(), &info) != 0 || info.st_dev != device_ || info.st_ino != inode_;
  if (removed && !Faults::on(fault::kSizeOfAfterRemoveWorks)) {
    // The File goes with its file: it answers nothing more, its close included.
    if (Faults::on(fault::kSizeOfAfterRemoveObjectNotExist)) {
      space_->close(descriptor_);
      descriptor_ = -1;
      gone_ = true;
      throw CORBA::OBJECT_NOT_EXIST(0, CORBA::COMPLETED_NO);
    }
    if (Faults::on(fault::kSizeOfAfterRemoveNotImplemented))
      throw CORBA::NO_IMPLEMENT(0, CORBA::COMPLETED_NO);
    FileErrors::fileException(CF::CF_ENOENT, "the file " + fileName_ + " has been removed");
  }
  if (Faults::on(fault::kSizeOfStale)) return static_cast<CORBA::ULong>(openedSize_);
  // A file placed on the host may be larger than a CF size can say; a truncated size would send
  // a reader to the wrong end of it.
  const off_t size = hostSize();
  if (size > kMaxSize)
    FileErrors::fileException(CF::CF_EFBIG,
                              "the file " + fileName_ + " holds " + std::to_string(size) +
                                  " octets, more than a file size can say (4 GiB - 1)");
  if (Faults::on(fault::kSizeOfOneOctetMore)) return static_cast<CORBA::ULong>(size) + 1;
  if (Faults::on(fault::kSizeOfOneOctetLess) && size > 0)
    return static_cast<CORBA::ULong>(size) - 1;
  return static_cast<CORBA::ULong>(size);
}

void File_i::close() {
  {
    std::lock_guard<std::mutex> guard(mutex_);
    refuseIfGone();
    if (descriptor_ < 0)
      FileErrors::fileException(CF::CF_EBADF, "the file " + fileName_ + " is already closed");
    space_->close(descriptor_);
    descriptor_ = -1;
  }
  // gone_ stays false under these faults, so later calls pass refuseIfGone and meet the closed
  // descriptor instead: read raises TRANSIENT or EBADF rather than OBJECT_NOT_EXIST.
  if (Faults::on(fault::kClosedFileStillUsable) || Faults::on(fault::kClosedFileReadsTransient))
    return;
  {
    std::lock_guard<std::mutex> guard(mutex_);
    gone_ = true;
  }
  // The servant kept active answers filePointer alone (see filePointer).
  if (Faults::on(fault::kClosedFileAnswersFilePointer)) return;
  // Comes last and with mutex_ released, since closeDescriptor takes the same mutex and nothing of
  // this object may be used once openFiles_ has let it go.
  openFiles_->remove(this);
}

// The caller must hold mutex_. It comes before the descriptor check, so a File that is gone does
// not answer with a file error.
void File_i::refuseIfGone() const {
  if (gone_) throw CORBA::OBJECT_NOT_EXIST(0, CORBA::COMPLETED_NO);
}

void File_i::setFilePointer(CORBA::ULong filePointer) {
  std::lock_guard<std::mutex> guard(mutex_);
  refuseIfGone();
  if (descriptor_ < 0)
    FileErrors::fileException(CF::CF_EBADF, "the file " + fileName_ + " is closed");
  // The end itself is allowed: in a file of 100 octets 100 is accepted, for appending, and 101 is
  // refused.
  if (static_cast<off_t>(filePointer) > hostSize() && !Faults::on(fault::kSeekPastEndAllowed))
    throw CF::File::InvalidFilePointer();
  pointer_ = filePointer;
}

// Unlike close it raises nothing on a File already closed and leaves gone_ alone.
void File_i::closeDescriptor() {
  std::lock_guard<std::mutex> guard(mutex_);
  if (descriptor_ >= 0) space_->close(descriptor_);
  descriptor_ = -1;
}

}  // namespace simradio
