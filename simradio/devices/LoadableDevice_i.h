#pragma once
// A CF::LoadableDevice of the radio: `load` copies a file from the caller's
// file system into the device's own load directory (EXECUTABLE files only),
// `unload` takes one load back and removes the copy with the last. A loaded
// file is known by the name `load` was given, and by no other.
#include <cstdint>
#include <string>

#include "devices/Device_i.h"
#include "devices/LoadedFiles.h"

namespace simradio {

class LoadableDevice_i : public virtual POA_CF::LoadableDevice, public Device_i {
 public:
  // The largest file a client may load; larger ones fail with LoadFail.
  static constexpr std::uint64_t kMaxLoadSize = 64ull * 1024 * 1024;

  LoadableDevice_i(const DeviceSettings& settings, const DeviceContext& context,
                   const std::string& loadDirectory);

  void load(CF::FileSystem_ptr fs, const char* fileName,
            CF::LoadableDevice::LoadType loadKind) override;
  void unload(const char* fileName) override;

  // Every operation of the device: its user exceptions leave late under a fault.
  CORBA::Boolean _dispatch(omniCallHandle& handle) override;
  // Also the files loaded: "load=<label>:<name>x<loads>".
  std::vector<std::string> holdings() override;

 protected:
  LoadedFiles loaded_;
};

}  // namespace simradio
