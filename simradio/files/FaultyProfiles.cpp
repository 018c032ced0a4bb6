/*
 * Opens a changed copy of a host file when the path ends as a table row says and that row's fault
 * is on; otherwise the descriptor is -1. The first matching row decides. Each copy's path goes
 * into a process-wide set, whose destructor unlinks the files at exit.
 */
#include "files/FaultyProfiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <mutex>
#include <set>

#include "common/Faults.h"

namespace simradio {

namespace {

struct ProfileChange {
  const char* fault;
  const char* fileName;  // the end of the host path
  const char* text;
  const char* replacement;
};

constexpr ProfileChange kChanges[] = {
    {fault::kWfRunTestResourceNonCompliant, "/PseudoWaveformResource.spd.xml",
     "type=\"sca_compliant\"", "type=\"sca_non_compliant\""},
};

bool endsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The copies made, removed at the end of the process.
class Copies {
 public:
  ~Copies() {
    for (const std::string& path : paths_) ::unlink(path.c_str());
  }
  void add(const std::string& path) {
    std::lock_guard<std::mutex> guard(mutex_);
    paths_.insert(path);
  }

 private:
  std::mutex mutex_;
  std::set<std::string> paths_;
};

Copies& copies() {
  static Copies made;
  return made;
}

FaultyProfile openChangedCopy(const std::string& hostPath, const ProfileChange& change) {
  std::ifstream in(hostPath, std::ios::binary);
  if (!in) return {};
  std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Just the first occurrence is replaced; a file without the text gives the empty result.
  const auto at = content.find(change.text);
  if (at == std::string::npos) return {};
  content.replace(at, std::string(change.text).size(), change.replacement);
  const char* tmp = std::getenv("TMPDIR");
  // The name depends on process and fault alone, so a repeated open rewrites the same copy.
  const std::string copy = std::string(tmp && *tmp ? tmp : "/tmp") + "/simradio-" +
                           std::to_string(::getpid()) + "-" + change.fault + ".xml";
  // Registered before the write, so that a copy left incomplete by a failure is removed too.
  copies().add(copy);
  {
    std::ofstream out(copy, std::ios::binary | std::ios::trunc);
    out << content;
    if (!out) return {};
  }
  const int descriptor = ::open(copy.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return {};
  return {descriptor, copy};
}

}  // namespace

FaultyProfile openFaultyProfile(const std::string& hostPath) {
  for (const ProfileChange& change : kChanges)
    if (endsWith(hostPath, change.fileName) && Faults::on(change.fault))
      return openChangedCopy(hostPath, change);
  return {};
}

}  // namespace simradio
