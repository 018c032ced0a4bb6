/*
 * Spawns a program with its output piped or discarded, and reaps it exactly once. A positive m_pid
 * means a child not yet reaped; each successful waitpid resets it to -1, so later calls neither
 * wait again nor signal a process id that the system may have reused. A failed start leaves it at
 * -1 as well.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

ChildProcess::ChildProcess(const std::vector<std::string>& argv, bool captureOutput) {
  int out[2] = {-1, -1};
  if (argv.empty() || (captureOutput && pipe(out) != 0)) return;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (captureOutput) {
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
  } else {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  }
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  if (posix_spawn(&m_pid, args[0], &actions, nullptr, args.data(), environ) != 0) m_pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  if (captureOutput) {
    // The parent must drop its copy of the write end, or the read loop in finish would never see
    // end of file.
    close(out[1]);
    m_output = out[0];
  }
}

ChildProcess::~ChildProcess() {
  if (m_pid > 0) {
    kill(m_pid, SIGTERM);
    wait();
  }
  if (m_output >= 0) close(m_output);
}

int ChildProcess::finish(std::string& output) {
  char buffer[512];
  ssize_t n;
  // Reading comes before waiting because a child that fills the pipe blocks until someone drains
  // it. Without capture the loop is skipped.
  while (m_output >= 0 && (n = read(m_output, buffer, sizeof buffer)) > 0)
    output.append(buffer, static_cast<std::size_t>(n));
  return wait();
}

bool ChildProcess::exited() {
  if (m_pid <= 0) return true;
  int status = 0;
  // With WNOHANG, waitpid returns 0 while the child runs. The status collected here is not kept,
  // so a later finish returns -1.
  if (waitpid(m_pid, &status, WNOHANG) != m_pid) return false;
  m_pid = -1;
  return true;
}

int ChildProcess::wait() {
  int status = 0;
  if (m_pid <= 0 || waitpid(m_pid, &status, 0) != m_pid) return -1;
  m_pid = -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
