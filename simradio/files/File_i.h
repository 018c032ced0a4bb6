#pragma once
// One open file of a radio file system. The servant owns a host descriptor and
// its own pointer; close() has the file system's registry end it, so a later
// call on the reference finds no object. State shared with the ORB's threads
// sits behind one mutex.
#include <sys/types.h>

#include <memory>
#include <mutex>
#include <string>

#include "CF.hh"

namespace simradio {

class FileSpace;
class OpenFiles;

class File_i : public virtual POA_CF::File {
 public:
  struct Opened {
    std::string fileName;  // the path the caller gave the file system
    std::string hostPath;
    int descriptor;
    bool readOnly;
    CORBA::ULong pointer;
  };

  // The largest size a File's pointer can reach: CF counts in 32 bits.
  static constexpr off_t kMaxSize = 0xFFFFFFFF;

  // The servant owns `opened.descriptor`; its writes grow the file only within
  // `space`, and close() ends it through `openFiles`, which holds its activation.
  File_i(PortableServer::POA_ptr poa, const std::shared_ptr<OpenFiles>& openFiles,
         const std::shared_ptr<FileSpace>& space, const Opened& opened);

  // Closes the descriptor, without a caller: the file system is going.
  void closeDescriptor();

  char* fileName() override;
  CORBA::ULong filePointer() override;
  void read(CF::OctetSequence_out data, CORBA::ULong length) override;
  void write(const CF::OctetSequence& data) override;
  CORBA::ULong sizeOf() override;
  void close() override;
  void setFilePointer(CORBA::ULong filePointer) override;

  PortableServer::POA_ptr _default_POA() override;
  // Every call a client makes passes here first.
  CORBA::Boolean _dispatch(omniCallHandle& handle) override;

 private:
  ~File_i() override;

  [[noreturn]] void ioException(CF::ErrorNumberType number, const std::string& msg) const;
  off_t hostSize() const;  // caller holds mutex_
  // The most octets one read can return through the ORB.
  static CORBA::ULong replyRoom();

  PortableServer::POA_var poa_;
  std::shared_ptr<OpenFiles> openFiles_;
  std::shared_ptr<FileSpace> space_;
  const std::string fileName_;
  const std::string hostPath_;
  const bool readOnly_;
  dev_t device_ = 0;
  ino_t inode_ = 0;
  off_t openedSize_ = 0;

  // A call that reaches the servant after its close (one held in the ORB while the object went)
  // meets an object that no longer exists.
  void refuseIfGone() const;  // caller holds mutex_

  std::mutex mutex_;
  bool gone_ = false;
  int descriptor_;
  CORBA::ULong pointer_;
  bool pointerRead_ = false;
};

}  // namespace simradio
