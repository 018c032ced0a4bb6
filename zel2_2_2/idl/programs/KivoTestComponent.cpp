// The component program the station ships for its pseudo devices to run, and the only one they
// run. Started with the execute parameters as "ID VALUE" pairs, it proves it ran: it writes
// <NAME_BINDING>.ran into its working directory, holding its arguments and every descriptor it
// inherited besides the standard three. It then waits; told to terminate, it removes the proof
// and ends, so a terminated component leaves nothing behind.
#include <dirent.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <string>

namespace {

char proof[512];

void removeProofAndEnd(int) {
  if (proof[0]) ::unlink(proof);
  ::_exit(0);
}

// A name the component may give a file of its own in its working directory.
bool plainName(const std::string& name) {
  if (name.empty() || name[0] == '.' || name.size() > 200) return false;
  for (char c : name)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
          c == '-' || c == '_'))
      return false;
  return true;
}

std::string inheritedDescriptors() {
  std::string found;
  DIR* directory = ::opendir("/proc/self/fd");
  if (!directory) return "unknown\n";
  const int own = ::dirfd(directory);
  while (dirent* entry = ::readdir(directory)) {
    const int fd = ::atoi(entry->d_name);
    if (entry->d_name[0] == '.' || fd <= 2 || fd == own) continue;
    found += "fd " + std::to_string(fd) + "\n";
  }
  ::closedir(directory);
  return found;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string descriptors = inheritedDescriptors();
  std::string nameBinding;
  for (int i = 1; i + 1 < argc; i += 2)
    if (std::string(argv[i]) == "NAME_BINDING") nameBinding = argv[i + 1];

  struct sigaction action {};
  action.sa_handler = removeProofAndEnd;
  ::sigaction(SIGTERM, &action, nullptr);

  if (plainName(nameBinding)) {
    const std::string path = nameBinding + ".ran";
    const std::string partial = path + ".partial";
    std::snprintf(proof, sizeof proof, "%s", path.c_str());
    if (FILE* out = std::fopen(partial.c_str(), "w")) {
      std::fprintf(out, "pid %d\n", static_cast<int>(::getpid()));
      for (int i = 0; i < argc; ++i) std::fprintf(out, "arg %d %s\n", i, argv[i]);
      std::fputs(descriptors.c_str(), out);
      if (std::fclose(out) == 0) ::rename(partial.c_str(), path.c_str());
    }
  }
  for (;;) ::pause();
}
