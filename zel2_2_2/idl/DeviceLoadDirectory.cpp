/*
 * Makes, names files in and removes the host directory a test device loads files into. The
 * constructor settles on a directory name, creates the directory and stores its path last, so a
 * path is held only once the directory exists. File names then come from a counter kept with the
 * path. Failures to create are logged and raised, while failures to remove are only logged.
 */
#include "DeviceLoadDirectory.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "CResultsString.h"

namespace {

const char* const kDefaultLabel = "UNLABELED_TEST_DEVICE";

}  // namespace

DeviceLoadDirectory::DeviceLoadDirectory(const std::string& label, CResultsString& results) {
  const char* root = std::getenv("KIVO_FS_DIRECTORY");
  // An empty variable counts as unset; otherwise the path would begin at the host's root
  // directory.
  if (!root || !*root) {
    const char* text =
        "Could not create the load directory for the Kivo test device because the "
        "KIVO_FS_DIRECTORY environment variable is not set.";
    results << CLogMsg::ERR << text;
    throw CreateError{text};
  }
  // The label names a directory of the installation directory: never another place, never the
  // installation directory itself.
  const std::string name = label.empty() ? kDefaultLabel : label;
  // Without a slash the label stays a single path component. The test for ".." is broad: "a..b" is
  // refused too.
  if (name.find('/') != std::string::npos || name.find("..") != std::string::npos || name == ".") {
    results << CLogMsg::ERR << "KivoDevice: the label " << label
            << " cannot name a load directory.\n";
    throw CreateError{"Could not create the Device's load directory."};
  }
  std::string path = std::string(root) + "/" + name;
  struct stat info;
  // lstat does not follow links, so even a dangling link of that name counts as taken.
  if (::lstat(path.c_str(), &info) == 0) {
    // Another device, or an earlier run, has it: this device takes a directory of its own beside
    // it, so that neither deletes the other's files.
    results << CLogMsg::WRN
            << "KivoDevice:  Kivo Device's Load Directory already exists.  This may cause other "
               "test problems.  If this test fails remove "
            << path << " and try again.\n";
    // mkdtemp replaces the six X in place and creates the directory with mode 0700, so a label
    // "radio" may become "radio.k3Zp9a". The pattern must be a writable string.
    std::string pattern = path + ".XXXXXX";
    if (!::mkdtemp(pattern.data())) {
      results << CLogMsg::ERR << "KivoDevice: Problem creating load directory " << pattern << "\n";
      throw CreateError{"Could not create the Device's load directory."};
    }
    path = pattern;
  } else if (::mkdir(path.c_str(), 0700) != 0) {
    results << CLogMsg::ERR << "KivoDevice: Problem creating load directory " << path << "\n";
    throw CreateError{"Could not create the Device's load directory."};
  }
  path_ = path;
}

// The counter keeps repeated names apart: loading "app.bin" twice gives "1_app.bin" and then
// "2_app.bin". Nothing is created here.
std::string DeviceLoadDirectory::newFilePath(const std::string& lastComponent) {
  return path_ + "/" + std::to_string(nextFile_++) + "_" + lastComponent;
}

void DeviceLoadDirectory::remove(CResultsString& results) const {
  // A default-constructed object has no directory, so there is nothing to remove or report.
  if (path_.empty()) return;
  struct stat info;
  if (::stat(path_.c_str(), &info) != 0) {
    results << CLogMsg::INF << "KivoDevice: the load directory " << path_ << " does not exist.\n"
            << "The test case may have been set up this way, so that the load directory was "
               "removed before.\n";
    return;
  }
  results << CLogMsg::INF << "KivoDevice: Removing " << path_ << " and its contents.\n";
  if (::rmdir(path_.c_str()) == 0) return;
  // Saved at once, because the logging below may change errno.
  const int error = errno;
  results << CLogMsg::WRN << "KivoDevice:  Couldn't removed Kivo Device's load directory." << path_
          << " " << error << "\n";
  // POSIX lets rmdir report a directory that is not empty with either number.
  if (error == ENOTEMPTY || error == EEXIST)
    results << CLogMsg::WRN << "KivoDevice:  Directory not empty.\n";
  else if (error == ENOENT)
    results << CLogMsg::WRN << "KivoDevice:  Directory path invalid.\n";
  else if (error == EACCES || error == EBUSY)
    results << CLogMsg::WRN << "KivoDevice:  Access denied.  Directory may be in use.\n";
}
