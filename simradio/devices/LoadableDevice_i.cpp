/*
 * Copies files from a client's file system into loaded_, where ExecutableDevice_i finds them, and
 * takes them out again. load checks the state, the kind and the name before it contacts the file
 * system, then reads the file in pieces into memory and stores it in one go. A name that is
 * already loaded is only counted once more. Failures are logged first and then raised, as LoadFail
 * or InvalidFileName depending on what went wrong.
 */
#include "devices/LoadableDevice_i.h"

#include <stdexcept>
#include <vector>

#include "common/BestEffort.h"
#include "common/Faults.h"
#include "common/LateAnswer.h"
#include "devices/DeviceErrorNumber.h"

namespace simradio {

namespace {

const uint16_t kFailureAlarm = 2;
const uint16_t kAdministrativeEvent = 8;
constexpr CORBA::ULong kChunk = 1024 * 1024;

}  // namespace

LoadableDevice_i::LoadableDevice_i(const DeviceSettings& settings, const DeviceContext& context,
                                   const std::string& loadDirectory)
    : Device_i(settings, context), loaded_(loadDirectory) {}

// User exceptions of the operations pass through here on their way to the client, so one place can
// delay them. The bare throw keeps the exception's own type and members.
CORBA::Boolean LoadableDevice_i::_dispatch(omniCallHandle& handle) {
  try {
    return POA_CF::LoadableDevice::_dispatch(handle);
  } catch (const CORBA::UserException&) {
    if (Faults::on(fault::kDeviceRefusalsLate)) answerLate();
    throw;
  }
}

std::vector<std::string> LoadableDevice_i::holdings() {
  std::vector<std::string> out = Device_i::holdings();
  // After a release only the base's entries are reported, not the files.
  if (released()) return out;
  for (const auto& name : loaded_.names()) out.push_back("load=" + settings_.label + ":" + name);
  return out;
}

void LoadableDevice_i::load(CF::FileSystem_ptr fs, const char* fileName,
                            CF::LoadableDevice::LoadType kind) {
  refuseUnlessUnlocked("load");
  const std::string name = fileName ? fileName : "";
  // Does not return: it logs and raises LoadFail. The code after each call relies on that, for
  // instance in using fs without another nil check.
  auto fail = [&](CF::ErrorNumberType error, const std::string& why) {
    const std::string text = "load of " + name + ": " + why;
    log_.write(kFailureAlarm, text);
    throw CF::LoadableDevice::LoadFail(deviceErrorNumber(error),
                                       Faults::on(fault::kLoadFailNoMessage) ? "" : text.c_str());
  };
  if (kind != CF::LoadableDevice::EXECUTABLE && !Faults::on(fault::kLoadAnyKind)) {
    log_.write(kFailureAlarm, "load of " + name + ": load kind " +
                                  std::to_string(static_cast<CORBA::ULong>(kind)) +
                                  " is not supported");
    throw CF::LoadableDevice::InvalidLoadKind();
  }
  if (CORBA::is_nil(fs)) fail(CF::CF_EINVAL, "the file system is a nil reference");
  if (name.empty() || name[0] != '/') {
    log_.write(kFailureAlarm, "load: " + name + " is not an absolute file name");
    throw CF::InvalidFileName(deviceErrorNumber(CF::CF_EINVAL),
                              ("load: " + name + " is not an absolute file name").c_str());
  }
  // The file is not read again, so a change on the file system since the first load goes unnoticed
  // until the name has been unloaded and loaded anew.
  if (loaded_.addLoad(name)) {
    log_.write(kAdministrativeEvent, "load of " + name + ": loaded once more");
    return;
  }
  // A file system that fails to answer counts as one without the file.
  const bool exists = bestEffort("load: asking whether " + name + " exists", [&] {
                        return fs->exists(name.c_str());
                      }).value_or(false);
  if (!exists) {
    if (Faults::on(fault::kLoadMissingFileLoadFail))
      fail(CF::CF_ENOENT, "it does not exist on the file system");
    const std::string text = "load: " + name + " does not exist on the file system";
    log_.write(kFailureAlarm, text);
    throw CF::InvalidFileName(deviceErrorNumber(CF::CF_ENOENT), text.c_str());
  }
  // The fault reports a file it could not read as if it were not there.
  auto unreadable = [&](const char* raised) {
    const std::string why = std::string("reading the file failed with ") + raised;
    if (!Faults::on(fault::kLoadReadFailureInvalidFileName)) fail(CF::CF_EIO, why);
    log_.write(kFailureAlarm, "load of " + name + ": " + why);
    throw CF::InvalidFileName(deviceErrorNumber(CF::CF_EIO),
                              ("load of " + name + ": " + why).c_str());
  };
  std::vector<std::uint8_t> content;
  try {
    CF::File_var file = fs->open(name.c_str(), true);
    if (CORBA::is_nil(file)) fail(CF::CF_EIO, "the file system returned a nil File");
    // Closes the file on every way out, a failed read included. It is declared after file, so it
    // is destroyed first, while the reference it borrows is still held. bestEffort is there
    // because an exception leaving a destructor would end the process.
    struct Closer {
      CF::File_ptr f;
      ~Closer() {
        bestEffort("load: closing the loaded file", [this] { f->close(); });
      }
    } closer{file.in()};
    const CORBA::ULong size = file->sizeOf();
    // Checked before the first read, since the whole content is held in memory.
    if (size > kMaxLoadSize) fail(CF::CF_EFBIG, "the file is larger than this device loads");
    while (content.size() < size) {
      CF::OctetSequence_var data;
      // The last request covers only what remains: a file of 2.5 MiB is read as 1, 1 and 0.5 MiB.
      file->read(data.out(),
                 std::min<CORBA::ULong>(kChunk, size - static_cast<CORBA::ULong>(content.size())));
      // A file that yields less than its stated size would otherwise keep the loop going forever.
      if (data->length() == 0) break;
      content.insert(content.end(), data->get_buffer(), data->get_buffer() + data->length());
    }
  } catch (const CF::LoadableDevice::LoadFail&) {
    // LoadFail is itself a UserException. Without this clause the handler below would catch what
    // fail raised above and report it as a read error.
    throw;
  } catch (const CORBA::UserException& e) {
    unreadable(e._name());
  } catch (const CORBA::SystemException& e) {
    unreadable(e._name());
  }
  // Nothing is stored until the content has been read, so a failed read leaves loaded_ without the
  // name.
  try {
    loaded_.store(name, content);
  } catch (const std::runtime_error& e) {
    fail(CF::CF_EIO, e.what());
  }
  log_.write(kAdministrativeEvent, "load of " + name + ": loaded");
}

void LoadableDevice_i::unload(const char* fileName) {
  refuseWhenLocked("unload");
  const std::string name = fileName ? fileName : "";
  // The unload is carried out before the second fault is looked at; that fault suppresses only the
  // refusal of a name that was not loaded.
  if (loaded_.unload(name, Faults::on(fault::kUnloadedFileExecutes)) ==
          LoadedFiles::Unload::NotLoaded &&
      !Faults::on(fault::kDeviceUnloadBeyondLoads)) {
    const std::string text = "unload: " + name + " is not loaded on this device";
    log_.write(kFailureAlarm, text);
    throw CF::InvalidFileName(deviceErrorNumber(CF::CF_ENOENT), text.c_str());
  }
}

}  // namespace simradio
