#pragma once
// The station's registration test data as the station serves it: a copy of its profiles under
// /Zel2_2_2/DomainManagerXML on a file system of the test's own, which a registering fake device
// manager hands the radio as its fileSys. The copy goes with the object.
#include "SourceRoot.h"
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "CF.hh"
#include "files/FileSystem_i.h"

namespace radiotest {

class StationRegistrationData {
 public:
  static inline const std::string kProfileDir = "/Zel2_2_2/DomainManagerXML/";

  StationRegistrationData(PortableServer::POA_ptr poa, const std::string& prefix)
      : root_(std::filesystem::temp_directory_path() / (prefix + std::to_string(::getpid()))) {
    std::filesystem::create_directories(root_ / "Zel2_2_2");
    std::filesystem::copy(kSource, root_ / "Zel2_2_2/DomainManagerXML",
                          std::filesystem::copy_options::recursive);
    servant_ = sca::activate(poa, new simradio::FileSystem_i(poa, root_.string(), 16ull << 20));
    reference_ = servant_.reference<CF::FileSystem>();
  }
  ~StationRegistrationData() {
    servant_.deactivate();
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  StationRegistrationData(const StationRegistrationData&) = delete;
  StationRegistrationData& operator=(const StationRegistrationData&) = delete;

  CF::FileSystem_ptr fileSystem() const { return reference_.in(); }
  // A profile of the test's own beside the station's.
  void add(const std::string& name, const std::string& content) const {
    std::ofstream(root_ / "Zel2_2_2/DomainManagerXML" / name) << content;
  }

 private:
  static inline const std::filesystem::path kSource =
      (std::filesystem::path(KIVO_SOURCE_ROOT) / "simradio") /
      "data/registration/Zel2_2_2/DomainManagerXML";

  std::filesystem::path root_;
  sca::ActiveServant<simradio::FileSystem_i> servant_;
  CF::FileSystem_var reference_;
};

}  // namespace radiotest
