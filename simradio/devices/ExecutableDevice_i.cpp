/*
 * Starts the project's own programs for a device's clients and ends them again. execute needs a
 * file that an earlier load put into loaded_; it checks the options, then the parameters, then the
 * copy's first line, and passes the program named there to processes_, whose process id becomes
 * the answer. terminate takes such an id back and refuses one that processes_ does not know. A
 * release ends the processes and empties loaded_.
 */
#include "devices/ExecutableDevice_i.h"

#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>

#include "common/Faults.h"
#include "common/LateAnswer.h"
#include "common/Sequences.h"
#include "devices/DeviceErrorNumber.h"

namespace simradio {

namespace {

const uint16_t kFailureAlarm = 2;
const uint16_t kAdministrativeEvent = 8;

bool isULong(const CORBA::Any& value) {
  CORBA::ULong v;
  return value >>= v;
}

}  // namespace

ExecutableDevice_i::ExecutableDevice_i(const DeviceSettings& settings, const DeviceContext& context,
                                       const std::string& loadDirectory,
                                       std::string programDirectory)
    : LoadableDevice_i(settings, context, loadDirectory),
      programDirectory_(std::move(programDirectory)) {}

CORBA::Boolean ExecutableDevice_i::_dispatch(omniCallHandle& handle) {
  // The operations of a LoadableDevice, a Device and a Resource are LoadableDevice_i's.
  if (LoadableDevice_i::_dispatch(handle)) return true;
  // The base's dispatch stays outside this try. A refusal raised there has already been delayed by
  // LoadableDevice_i and would be delayed twice if it were caught here as well.
  try {
    return POA_CF::ExecutableDevice::_dispatch(handle);
  } catch (const CORBA::UserException&) {
    if (Faults::on(fault::kDeviceRefusalsLate)) answerLate();
    throw;
  }
}

// Reads the first line only, so "simradio-program: KivoLoadAndExecute" gives "KivoLoadAndExecute".
// A file that cannot be opened, is empty, lacks the marker or names something unacceptable gives
// "", which execute refuses.
std::string ExecutableDevice_i::programOf(const std::string& localPath) {
  std::ifstream in(localPath, std::ios::binary);
  std::string line;
  if (!in || !std::getline(in, line)) return "";
  // getline removes the line feed but keeps a carriage return, which would fail the character
  // check below in a file with CRLF line ends.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  const std::string marker = kMarker;
  if (line.compare(0, marker.size(), marker) != 0) return "";
  const std::string name = line.substr(marker.size());
  if (name.empty() || name.size() > 64) return "";
  // Neither '/' nor '.' passes, so the name stays a single path component when execute appends it
  // to programDirectory_.
  for (char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return "";
  return name;
}

CF::ExecutableDevice::ProcessID_Type ExecutableDevice_i::execute(const char* name,
                                                                 const CF::Properties& options,
                                                                 const CF::Properties& parameters) {
  refuseWhenLocked("execute");
  const std::string file = name ? name : "";
  // The answer is the path of the device's own copy, or empty when the file is not loaded. The
  // client's file system is not asked again.
  auto localPath = loaded_.localPath(file);
  if (!localPath) {
    const std::string text = "execute: " + file + " is not loaded on this device";
    log_.write(kFailureAlarm, text);
    if (Faults::on(fault::kExecuteUnloadedExecuteFail))
      throw CF::ExecutableDevice::ExecuteFail(deviceErrorNumber(CF::CF_ENOENT), text.c_str());
    throw CF::InvalidFileName(deviceErrorNumber(CF::CF_ENOENT), text.c_str());
  }
  // All offending options are collected before anything is raised, so that the client learns of
  // them in one exception. A known id is not enough: PRIORITY with a string value is refused too.
  CF::Properties invalidOptions;
  for (CORBA::ULong i = 0; i < options.length(); ++i) {
    const std::string id = options[i].id.in();
    if ((id != CF::ExecutableDevice::STACK_SIZE_ID && id != CF::ExecutableDevice::PRIORITY_ID) ||
        !isULong(options[i].value))
      append(invalidOptions, options[i]);
  }
  if (invalidOptions.length() != 0 && !Faults::on(fault::kExecuteOptionsUnchecked)) {
    log_.write(kFailureAlarm,
               "execute of " + file + ": options other than STACK_SIZE and PRIORITY");
    throw CF::ExecutableDevice::InvalidOptions(invalidOptions);
  }
  CF::Properties invalidParameters;
  // Each parameter becomes two neighbouring entries, id then value: A="1" and B="2" give A, 1, B,
  // 2. The started program relies on this pairing.
  std::vector<std::string> arguments;
  for (CORBA::ULong i = 0; i < parameters.length(); ++i) {
    const char* value = nullptr;
    CORBA::ULong number = 0;
    std::string text;
    // The extracted pointer still belongs to the Any, so its characters are copied into text.
    if (parameters[i].value >>= value) {
      text = value;
    } else if (Faults::on(fault::kExecuteParametersUnchecked) && (parameters[i].value >>= number)) {
      // Under the fault a ULong passes as its decimal text, so 7 arrives as "7".
      text = std::to_string(number);
    } else {
      append(invalidParameters, parameters[i]);
      continue;
    }
    arguments.push_back(parameters[i].id.in());
    arguments.push_back(text);
  }
  if (invalidParameters.length() != 0) {
    log_.write(kFailureAlarm, "execute of " + file + ": parameters whose values are not strings");
    // The fault keeps the exception and takes away only the list of what was wrong.
    if (Faults::on(fault::kInvalidParametersEmpty)) invalidParameters.length(0);
    throw CF::ExecutableDevice::InvalidParameters(invalidParameters);
  }
  const std::string program = programOf(*localPath);
  if (program.empty()) {
    const std::string text = "execute: " + file + " is not a program this device runs";
    log_.write(kFailureAlarm, text);
    if (Faults::on(fault::kExecuteNonProgramInvalidFileName))
      throw CF::InvalidFileName(deviceErrorNumber(CF::CF_ENOEXEC), text.c_str());
    throw CF::ExecutableDevice::ExecuteFail(deviceErrorNumber(CF::CF_ENOEXEC), text.c_str());
  }
  if (Faults::on(fault::kExecuteNoArguments)) arguments.clear();
  if (Faults::on(fault::kExecuteExtraArgument)) arguments.push_back("extra");
  ProcessTable::Launch launch;
  launch.announced = !Faults::on(fault::kExecuteWithoutDeviceVariable);
  launch.detached = Faults::on(fault::kExecuteDetached);
  // The path is built from the fixed directory and the name in the file's first line; the loaded
  // copy itself is not what is started.
  const pid_t pid = processes_.start(programDirectory_ + "/" + program, arguments, launch);
  if (pid < 0) {
    // errno is saved at once, because building the text and writing the log may change it.
    const int error = errno;
    const std::string text =
        "execute of " + file + ": cannot start " + program + " (" + std::strerror(error) + ")";
    log_.write(kFailureAlarm, text);
    // A program that is not there is told apart as CF_ENOENT; other start errors are answered as
    // CF_EACCES.
    throw CF::ExecutableDevice::ExecuteFail(
        deviceErrorNumber(error == ENOENT ? CF::CF_ENOENT : CF::CF_EACCES), text.c_str());
  }
  log_.write(kAdministrativeEvent,
             "execute of " + file + ": started " + program + " as process " + std::to_string(pid));
  // The fault falsifies the answer alone: process 4000 is answered as 4001, while the log and
  // processes_ keep 4000.
  const pid_t answered = Faults::on(fault::kExecuteWrongProcessId) ? pid + 1 : pid;
  return static_cast<CF::ExecutableDevice::ProcessID_Type>(answered);
}

void ExecutableDevice_i::terminate(CF::ExecutableDevice::ProcessID_Type processId) {
  refuseWhenLocked("terminate");
  const pid_t pid = static_cast<pid_t>(processId);
  // Both faults act only on a process of this device, so an unknown id is still refused below.
  // They return before anything is logged, and the process stays in the table.
  if (processId > 0 && processes_.has(pid) && Faults::on(fault::kTerminateLeavesProcess)) return;
  if (processId > 0 && processes_.has(pid) && Faults::on(fault::kTerminateStopsProcess)) {
    processes_.stop(pid);
    return;
  }
  // Ids of zero or less are refused before the table is asked; to kill() they would mean groups of
  // processes rather than one.
  if (processId <= 0 || !processes_.terminate(pid)) {
    if (Faults::on(fault::kTerminateUnknownAccepted)) return;
    const std::string text =
        "terminate: process " + std::to_string(processId) + " was not started by this device";
    log_.write(kFailureAlarm, text);
    throw CF::ExecutableDevice::InvalidProcess(deviceErrorNumber(CF::CF_ESRCH), text.c_str());
  }
  log_.write(kAdministrativeEvent, "terminate: ended process " + std::to_string(processId));
}

std::vector<std::string> ExecutableDevice_i::holdings() {
  std::vector<std::string> out = LoadableDevice_i::holdings();
  // A device with no process left adds no entry; with two it adds "processes=<label>:2".
  if (const std::size_t started = processes_.count())
    out.push_back("processes=" + settings_.label + ":" + std::to_string(started));
  return out;
}

// Runs as a step of the release whatever state the device was in. The processes are ended first,
// while the files they were started from are still loaded.
void ExecutableDevice_i::releasing(CF::Device::AdminType) {
  processes_.terminateAll();
  loaded_.clear();
}

}  // namespace simradio
