/*
 * Plays a second client that keeps mounting and unmounting a file system it serves itself. The
 * constructor activates that file system, then hands step() to a periodic worker. Steps alternate
 * by the parity of their number: an even one mounts and writes a note through the FileManager, an
 * odd one unmounts.
 */
#include "files/OtherFileClient.h"

#include <filesystem>

#include "common/BestEffort.h"
#include "common/Faults.h"
#include "common/ServedObjects.h"

namespace simradio {

namespace {

constexpr CORBA::ULongLong kCapacity = 1024 * 1024;

// Called from the initializer list, so that the directory exists before the FileSystem_i is
// constructed on it.
std::string prepared(const std::string& directory) {
  std::filesystem::create_directories(directory);
  return directory;
}

}  // namespace

OtherFileClient::OtherFileClient(PortableServer::POA_ptr poa, CF::FileManager_ptr fileManager,
                                 const std::string& directory, std::chrono::milliseconds period)
    : fileManager_(CF::FileManager::_duplicate(fileManager)),
      fileSystem_(serve(poa, new FileSystem_i(poa, prepared(directory), kCapacity))),
      fileSystemRef_(fileSystem_.reference<CF::FileSystem>()),
      worker_(period, [this](unsigned long n) { step(n); }) {}

OtherFileClient::~OtherFileClient() {
  const Faults::Suspended ownDoing;
  unmount();
  fileSystem_->closeAllFiles();
  fileSystem_.deactivate();
}

void OtherFileClient::unmount() {
  try {
    fileManager_->unmount(kMountPoint);
  } catch (const CF::FileManager::NonExistentMount&) {
    // Not mounted: a restart of the radio took it away, or this step had nothing to undo.
  } catch (const CORBA::Exception& e) {
    reportTolerated(std::string("the other client unmounting ") + kMountPoint, describe(e));
  }
}

void OtherFileClient::step(unsigned long n) {
  const Faults::Suspended ownDoing;
  if (n % 2 == 1) {
    unmount();
    return;
  }
  bestEffort(std::string("the other client mounting and writing at ") + kMountPoint, [&] {
    fileManager_->mount(kMountPoint, fileSystemRef_);
    const std::string name = std::string(kMountPoint) + "/note.txt";
    // Unmounting does not delete files, so the note of an earlier round can still be there, and
    // create() refuses a name that exists.
    if (fileManager_->exists(name.c_str())) fileManager_->remove(name.c_str());
    CF::File_var file = fileManager_->create(name.c_str());
    const std::string text = "written by another client, step " + std::to_string(n);
    CF::OctetSequence data(static_cast<CORBA::ULong>(text.size()));
    // The constructor's argument sets only the maximum; the length starts at zero and must be set
    // before elements are assigned.
    data.length(static_cast<CORBA::ULong>(text.size()));
    for (CORBA::ULong i = 0; i < data.length(); ++i) data[i] = static_cast<CORBA::Octet>(text[i]);
    file->write(data);
    file->close();
  });
}

}  // namespace simradio
