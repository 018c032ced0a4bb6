/*
 * Copies one remote file into a string, turning every CORBA exception on the way into a line in
 * `results` and one common status. Existence, open, size, read and close follow in that order, and
 * the caller's string is swapped in only at the end.
 */
#include "XMLUtils/ProfileFileReader.h"

#include "XMLUtils/XMLUtilsStatusTable.h"

namespace {
// The repository id of a CORBA exception, for the failure line.
std::string nameOf(const CORBA::Exception& exception) {
  const char* id = exception._rep_id();
  return id ? id : "an exception";
}
}  // namespace

uint32_t ProfileFileReader::read(CF::FileSystem_ptr fileSystem, const std::string& name,
                                 std::string& contents, CResultsString& results) {
  CF::File_var file;
  try {
    if (!fileSystem->exists(name.c_str())) {
      results << CLogMsg::INF << name << " does not exist.\n";
      return kXmlReadError;
    }
    file = fileSystem->open(name.c_str(), true);
    const CORBA::ULong size = file->sizeOf();
    CF::OctetSequence_var data;
    file->read(data.out(), size);
    std::string text(reinterpret_cast<const char*>(data->get_buffer()), data->length());
    file->close();
    // Nil marks the file as closed. An exception before this point leaves the reference set, and
    // the code after the catch closes it; when open itself raised, the reference is still nil and
    // there is nothing to close.
    file = CF::File::_nil();
    if (data->length() != size) {
      results << CLogMsg::INF << "Read " << static_cast<unsigned>(data->length()) << " of "
              << static_cast<unsigned>(size) << " octets of " << name << ".\n";
      return kXmlReadError;
    }
    contents.swap(text);
    return 0;
  } catch (const CORBA::Exception& e) {
    results << CLogMsg::INF << "Reading " << name << " raised " << nameOf(e) << ".\n";
  }
  if (!CORBA::is_nil(file)) {
    try {
      file->close();
    } catch (const CORBA::Exception& e) {
      results << CLogMsg::INF << "Closing " << name << " raised " << nameOf(e) << ".\n";
    }
  }
  return kXmlReadError;
}
