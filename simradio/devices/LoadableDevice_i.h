#pragma once
// A CF::LoadableDevice of the radio: `load` copies a file from the caller's
// file system into the device's own load directory (EXECUTABLE files only),
// `unload` takes one load back and removes the copy with the last.
//
// The load kind travels as an enum, and omniORB refuses an enum value outside
// LoadType with MARSHAL before any servant sees it; a client that sends an
// unknown kind must get InvalidLoadKind instead. So `load` arriving over the
// wire is read here with the kind as the unsigned long it is on the wire
// (same operation, same repository ids); in-process callers reach `load` as
// usual.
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
  // `load` with the kind as received.
  void loadKind(CF::FileSystem_ptr fs, const char* fileName, CORBA::ULong loadKind);

  CORBA::Boolean _dispatch(omniCallHandle& handle) override;
  // Also the files loaded: "load=<label>:<name>x<loads>".
  std::vector<std::string> holdings() override;

 protected:
  LoadedFiles loaded_;
};

}  // namespace simradio
