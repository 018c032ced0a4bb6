/*
 * Reads whole files through a CORBA file system and works out the paths profiles refer to. A read
 * asks for existence first, then opens, reads and closes, turning CORBA exceptions into Missing or
 * Unreadable. The path functions work on text alone and never ask the file system.
 */
#include "applications/ProfileFiles.h"

#include <vector>

#include "common/BestEffort.h"

#include "common/Faults.h"

namespace simradio {

ProfileFiles::ProfileFiles(CF::FileSystem_ptr fileSystem)
    : fileSystem_(CF::FileSystem::_duplicate(fileSystem)) {}

// An attempt that yields no value counts as false, so read() then reports the file as Missing.
bool ProfileFiles::exists(const std::string& path) const {
  const Faults::Suspended ownRead;
  return bestEffort("asking whether " + path + " exists",
                    [&] { return fileSystem_->exists(path.c_str()); })
      .value_or(false);
}

std::string ProfileFiles::read(const std::string& path) const {
  const Faults::Suspended ownRead;
  if (!exists(path)) throw Missing(path);
  CF::File_var file;
  try {
    // The second argument asks for read-only access. The specific CF exceptions are caught before
    // CORBA::Exception, their base, which would otherwise hide their messages.
    file = fileSystem_->open(path.c_str(), true);
  } catch (const CF::FileException& e) {
    throw Unreadable(path, std::string("open: ") + e.msg.in());
  } catch (const CF::InvalidFileName&) {
    throw Missing(path);
  } catch (const CORBA::Exception& e) {
    throw Unreadable(path, std::string("open: ") + e._name());
  }
  std::string text;
  // A failure is noted, not thrown at once, so that the close below is reached on both paths.
  std::string failure;
  try {
    const CORBA::ULong size = file->sizeOf();
    CF::OctetSequence_var data;
    file->read(data.out(), size);
    // Copies by the length received, which need not be the size asked for; the _var frees the
    // sequence afterwards.
    text.assign(reinterpret_cast<const char*>(data->get_buffer()), data->length());
  } catch (const CF::FileException& e) {
    failure = std::string("read: ") + e.msg.in();
  } catch (const CF::File::IOException& e) {
    failure = std::string("read: ") + e.msg.in();
  } catch (const CORBA::Exception& e) {
    failure = std::string("read: ") + e._name();
  }
  // A File we could read but not close leaks on its file system, not here.
  bestEffort("closing the profile " + path, [&] { file->close(); });
  if (!failure.empty()) throw Unreadable(path, failure);
  return text;
}

// "/a/b.xml" gives "/a", "/b.xml" gives "/", and a bare "b.xml" gives an empty string.
std::string ProfileFiles::directoryOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return "";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// "/a/b" with "../c/./d.xml" gives "/a/c/d.xml". The result is absolute even for an empty
// directory, doubled slashes collapse, and a ".." at the root is dropped.
std::string ProfileFiles::resolve(const std::string& directory, const std::string& name) {
  const std::string joined =
      !name.empty() && name[0] == '/' ? name : (directory == "/" ? "/" : directory + "/") + name;
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= joined.size()) {
    const auto end = joined.find('/', start);
    const std::string part =
        joined.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    if (end == std::string::npos) break;
    start = end + 1;
  }
  std::string out;
  for (const auto& part : parts) out += "/" + part;
  return out.empty() ? "/" : out;
}

}  // namespace simradio
