#include "devices/LoadableDevice_i.h"

#include <omniORB4/IOP_S.h>
#include <omniORB4/callDescriptor.h>
#include <omniORB4/callHandle.h>

#include <stdexcept>
#include <vector>

#include "common/BestEffort.h"

#include "common/Faults.h"

namespace simradio {

namespace {

const uint16_t kFailureAlarm = 2;
const uint16_t kAdministrativeEvent = 8;
constexpr CORBA::ULong kChunk = 1024 * 1024;

// `load`'s request as it is on the wire: the kind is an unsigned long.
class LoadCall : public omniCallDescriptor {
 public:
  LoadCall(LocalCallFn fn, const char* op, size_t length)
      : omniCallDescriptor(fn, op, length, 0, kUserExceptions, 4, 1) {}

  void unmarshalArguments(cdrStream& stream) override {
    fileSystem_ = CF::FileSystem::_unmarshalObjRef(stream);
    fileName_ = stream.unmarshalString(0);
    kind <<= stream;
  }

  CF::FileSystem_ptr fileSystem() const { return fileSystem_.in(); }
  const char* fileName() const { return fileName_.in(); }
  CORBA::ULong kind = 0;

  static const char* const kUserExceptions[];

 private:
  CF::FileSystem_var fileSystem_;
  CORBA::String_var fileName_;
};

const char* const LoadCall::kUserExceptions[] = {
    CF::Device::InvalidState::_PD_repoId, CF::InvalidFileName::_PD_repoId,
    CF::LoadableDevice::InvalidLoadKind::_PD_repoId, CF::LoadableDevice::LoadFail::_PD_repoId};

void callLoad(omniCallDescriptor* descriptor, omniServant* servant) {
  auto* call = static_cast<LoadCall*>(descriptor);
  auto* impl = static_cast<CF::_impl_LoadableDevice*>(
      servant->_ptrToInterface(CF::LoadableDevice::_PD_repoId));
  auto* device = dynamic_cast<LoadableDevice_i*>(impl);
  if (!device) throw CORBA::BAD_OPERATION();
  // The ORB catches user exceptions by their base class on this platform.
  device->loadKind(call->fileSystem(), call->fileName(), call->kind);
}

}  // namespace

LoadableDevice_i::LoadableDevice_i(const DeviceSettings& settings, const DeviceContext& context,
                                   const std::string& loadDirectory)
    : Device_i(settings, context), loaded_(loadDirectory) {}

CORBA::Boolean LoadableDevice_i::_dispatch(omniCallHandle& handle) {
  if (omni::strMatch(handle.operation_name(), "load")) {
    LoadCall call(callLoad, "load", 5);
    handle.upcall(this, call);
    return true;
  }
  return POA_CF::LoadableDevice::_dispatch(handle);
}

std::vector<std::string> LoadableDevice_i::holdings() {
  std::vector<std::string> out = Device_i::holdings();
  if (released()) return out;
  for (const auto& name : loaded_.names()) out.push_back("load=" + settings_.label + ":" + name);
  return out;
}

void LoadableDevice_i::load(CF::FileSystem_ptr fs, const char* fileName,
                            CF::LoadableDevice::LoadType loadKind) {
  this->loadKind(fs, fileName, static_cast<CORBA::ULong>(loadKind));
}

void LoadableDevice_i::loadKind(CF::FileSystem_ptr fs, const char* fileName, CORBA::ULong kind) {
  refuseUnlessUnlocked("load");
  const std::string name = fileName ? fileName : "";
  auto fail = [&](CF::ErrorNumberType error, const std::string& why) {
    const std::string text = "load of " + name + ": " + why;
    log_.write(kFailureAlarm, text);
    throw CF::LoadableDevice::LoadFail(error,
                                       Faults::on(fault::kLoadFailNoMessage) ? "" : text.c_str());
  };
  if (kind != CF::LoadableDevice::EXECUTABLE && !Faults::on(fault::kLoadAnyKind)) {
    log_.write(kFailureAlarm,
               "load of " + name + ": load kind " + std::to_string(kind) + " is not supported");
    throw CF::LoadableDevice::InvalidLoadKind();
  }
  if (CORBA::is_nil(fs)) fail(CF::CF_EINVAL, "the file system is a nil reference");
  if (name.empty() || name[0] != '/') {
    log_.write(kFailureAlarm, "load: " + name + " is not an absolute file name");
    throw CF::InvalidFileName(CF::CF_EINVAL,
                              ("load: " + name + " is not an absolute file name").c_str());
  }
  if (loaded_.addLoad(name)) {
    log_.write(kAdministrativeEvent, "load of " + name + ": loaded once more");
    return;
  }
  const bool exists = bestEffort("load: asking whether " + name + " exists", [&] {
                        return fs->exists(name.c_str());
                      }).value_or(false);
  if (!exists) {
    if (Faults::on(fault::kLoadMissingFileLoadFail))
      fail(CF::CF_ENOENT, "it does not exist on the file system");
    const std::string text = "load: " + name + " does not exist on the file system";
    log_.write(kFailureAlarm, text);
    throw CF::InvalidFileName(CF::CF_ENOENT, text.c_str());
  }
  // The fault reports a file it could not read as if it were not there.
  auto unreadable = [&](const char* raised) {
    const std::string why = std::string("reading the file failed with ") + raised;
    if (!Faults::on(fault::kLoadReadFailureInvalidFileName)) fail(CF::CF_EIO, why);
    log_.write(kFailureAlarm, "load of " + name + ": " + why);
    throw CF::InvalidFileName(CF::CF_EIO, ("load of " + name + ": " + why).c_str());
  };
  std::vector<std::uint8_t> content;
  try {
    CF::File_var file = fs->open(name.c_str(), true);
    if (CORBA::is_nil(file)) fail(CF::CF_EIO, "the file system returned a nil File");
    struct Closer {
      CF::File_ptr f;
      ~Closer() {
        bestEffort("load: closing the loaded file", [this] { f->close(); });
      }
    } closer{file.in()};
    const CORBA::ULong size = file->sizeOf();
    if (size > kMaxLoadSize) fail(CF::CF_EFBIG, "the file is larger than this device loads");
    while (content.size() < size) {
      CF::OctetSequence_var data;
      file->read(data.out(),
                 std::min<CORBA::ULong>(kChunk, size - static_cast<CORBA::ULong>(content.size())));
      if (data->length() == 0) break;
      content.insert(content.end(), data->get_buffer(), data->get_buffer() + data->length());
    }
  } catch (const CF::LoadableDevice::LoadFail&) {
    throw;
  } catch (const CORBA::UserException& e) {
    unreadable(e._name());
  } catch (const CORBA::SystemException& e) {
    unreadable(e._name());
  }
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
  if (loaded_.unload(name, Faults::on(fault::kUnloadedFileExecutes)) ==
          LoadedFiles::Unload::NotLoaded &&
      !Faults::on(fault::kDeviceUnloadBeyondLoads)) {
    const std::string text = "unload: " + name + " is not loaded on this device";
    log_.write(kFailureAlarm, text);
    throw CF::InvalidFileName(CF::CF_ENOENT, text.c_str());
  }
}

}  // namespace simradio
