/*
 * Answers file system calls on a host directory, with a mode that decides per call whether the
 * host is touched or the call is only counted, recorded and met with a canned result or exception.
 * An operation reads the mode through mode(); in the real modes names are checked, translated and
 * handed to host_. Files from create() and open() pass through openHostFile() into openFiles_, so
 * the destructor can close what is still open. mutex_ guards the mode, counters, recorded
 * arguments and deleted names, and is not held during host work. query() reads this state back and
 * configure() changes it.
 */
#include "Kivo_FileSystem_i.h"

#include <sys/stat.h>

#include <cerrno>
#include <cinttypes>
#include <cstring>
#include <filesystem>

#include "CResultsString.h"
#include "FileNameRules.h"
#include "Kivo_File_i.h"
#include "OpenFiles.h"
#include "StationServant.h"

namespace {

// The names the test modes compare the radio's arguments with.
const char* const kTestFile = "/kivo_file.txt";
const char* const kCopiedFile = "/kivo_copied_file.txt";
const char* const kTestDirectory = "/kivo_directory";
const char* const kTestPattern = "/*";

// The first eleven names pair by position with the order array in queryTestProperties(), so a new
// counter name must go in at the same place in both, before FS_FIRST_PARAMETER. The last four are
// matched by their text. An empty query in a test mode is filled with this whole list.
const char* const kTestProperties[] = {
    "FS_REMOVE_COUNTER",    "FS_COPY_COUNTER",      "FS_EXISTS_COUNTER",
    "FS_CREATE_COUNTER",    "FS_OPEN_COUNTER",      "FS_QUERY_COUNTER",
    "FS_MKDIR_COUNTER",     "FS_RMDIR_COUNTER",     "FS_LIST_COUNTER",
    "FS_EXCEPTION_COUNTER", "FS_PARAMETER_COUNTER", "FS_FIRST_PARAMETER",
    "FS_SECOND_PARAMETER",  "FS_OPERATION_MODE",    "FS_DEBUG"};

// Does not look at debugTrace_, unlike trace(), so FS_DEBUG does not decide whether these lines
// are handed on.
void logCall(const std::string& line) {
  CResultsString results;
  results << CLogMsg::FSD << line << "\n";
}

// Returns the exception and leaves the throw to the caller, so a case that ends in it needs no
// break. EMFILE is only the reported number; no descriptor has run out.
CF::FileException modeFileError() {
  return CF::FileException(CF::CF_EMFILE, std::strerror(EMFILE));
}

CF::InvalidFileName modeInvalidName() {
  return CF::InvalidFileName(
      CF::CF_EINVAL, "The input caused the Kivo FileSystem to issue an InvalidFileName exception.");
}

// Runs in the constructor's initializer list before host_ exists, so a refused root means no file
// system object comes into being. Returns the root without its trailing slash.
std::string checkedRoot(const char* root) {
  std::string detail;
  std::string given = root ? root : "";
  // "/opt/kivo/" becomes "/opt/kivo", which the comparison with the normal form below then
  // accepts. The size test keeps "/" from becoming an empty string.
  if (given.size() > 1 && given.back() == '/') given.pop_back();
  struct stat info;
  if (!root) {
    detail =
        "Path name is NULL.  The mostly likely cause of a NULL path is that the KIVO_FS_DIRECTORY "
        "environment variable is not set.";
  } else if (::stat(root, &info) != 0) {
    detail = std::string("The path specified, ") + root +
             ", does not exist. The mostly likely cause of the incorrect path is that the "
             "KIVO_FS_DIRECTORY environment variable is not set correctly.";
  } else {
    const std::filesystem::path path(given);
    // lexically_normal() works on the text alone and follows no links. "/opt/../kivo" normalizes
    // to "/kivo", differs from what was given and is refused, even though the directory exists.
    if (!path.is_absolute() || path.lexically_normal().string() != given)
      detail =
          "Path name is not an absolute path.  The mostly likely cause of the incorrect path is "
          "that the KIVO_FS_DIRECTORY environment variable is not set correctly.";
  }
  if (detail.empty()) return given;
  CResultsString results;
  results << CLogMsg::ERR << "Kivo_FileSys:  Error in constructor parameters.  " << detail << "\n";
  // The exception text is the same for a null, a missing and a non-absolute root; the ERR line
  // written just before tells them apart.
  throw CF::InvalidFileName(CF::CF_EINVAL, "Path name is not an absolute path.");
}

// Adds an entry with an id and no value; the query loops fill in the value afterwards. The
// sequence element takes over the string_dup() copy and frees it.
void append(CF::Properties& properties, const char* id) {
  const CORBA::ULong at = properties.length();
  properties.length(at + 1);
  properties[at].id = CORBA::string_dup(id);
}

}  // namespace

// debugTrace_ has to stay declared before host_ in the class, because members are built in
// declaration order and host_ is given the flag. Tracing starts switched on.
Kivo_FileSystem_i::Kivo_FileSystem_i(const char* root)
    : debugTrace_(std::make_shared<std::atomic<bool>>(true)),
      host_(checkedRoot(root), *debugTrace_),
      openFiles_(std::make_shared<OpenFiles>()) {}

Kivo_FileSystem_i::~Kivo_FileSystem_i() { openFiles_->closeAll(); }

size_t Kivo_FileSystem_i::openFileCount() { return openFiles_->size(); }

// Takes a copy and lets go of the lock, so a configure() during a running operation affects later
// calls, not the case already chosen. Must not be called with mutex_ held, as the mutex is not
// recursive.
KivoFileSystem::EFSOperationMode Kivo_FileSystem_i::mode() {
  std::lock_guard<std::mutex> lock(mutex_);
  return operationMode_;
}

// All the listed counters go up under one lock, so a query sees a failing call's exception and
// operation counters either both raised or both not. The caller must not hold mutex_.
void Kivo_FileSystem_i::count(std::initializer_list<Counter> counters) {
  std::lock_guard<std::mutex> lock(mutex_);
  for (Counter counter : counters) ++counters_[counter];
}

// The line goes out in a single fwrite because stdio locks the stream per call; separate writes
// for text and newline could mix with the lines of parallel calls.
void Kivo_FileSystem_i::trace(const std::string& line) const {
  if (!*debugTrace_) return;
  const std::string text = line + "\n";
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}

// A mismatch is not an error: "/kivo_file.txt" raises the parameter counter, "/x" leaves it alone,
// and both are recorded as the first parameter. secondParameter_ keeps what the last two-argument
// call left there.
void Kivo_FileSystem_i::verifyInputParam(const char* expected, const std::string& actual) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (actual == expected) ++counters_[kParameter];
    firstParameter_ = actual;
  }
  // Traced after the lock is released, so slow output does not hold up other calls.
  trace("Kivo_FileSystem: In verifyInputParam()");
  trace(std::string("Kivo_FileSystem: Expected parameter1 is ") + expected);
  trace("Kivo_FileSystem: actual parameter1 received is " + actual);
}

// Both arguments must match for the counter to rise, and then it rises by one, not two.
void Kivo_FileSystem_i::verifyInputParam(const char* expected1, const std::string& actual1,
                                         const char* expected2, const std::string& actual2) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (actual1 == expected1 && actual2 == expected2) ++counters_[kParameter];
    firstParameter_ = actual1;
    secondParameter_ = actual2;
  }
  trace("Kivo_FileSystem: In verifyInputParam()");
  trace(std::string("Kivo_FileSystem: Expected parameter1 is ") + expected1);
  trace("Kivo_FileSystem: actual parameter1 received is " + actual1);
  trace(std::string("Kivo_FileSystem: Expected parameter2 is ") + expected2);
  trace("Kivo_FileSystem: actual parameter2 received is " + actual2);
}

// The check comes first and reports a bad name by exception, so toHostPath() is reached only by
// names that passed.
std::string Kivo_FileSystem_i::hostPath(const std::string& name) const {
  FileNameRules::checkFileName(name);
  return host_.toHostPath(name);
}

// The normal mode records the name before hostPath() checks it, so a refused name can still be
// read back as FS_FIRST_PARAMETER. The remove counter rises only in the test and error modes.
void Kivo_FileSystem_i::remove(const char* fileName) {
  const std::string name = fileName;
  logCall("Kivo_FileSystem: In remove(): fileName is " + name);
  switch (mode()) {
    case KivoFileSystem::FS_NORMAL_MODE:
      verifyInputParam(kTestFile, name);
      host_.remove(hostPath(name));
      break;
    case KivoFileSystem::FS_TEST_MODE:
      count({kRemove});
      verifyInputParam(kTestFile, name);
      break;
    case KivoFileSystem::FS_INSTALL_APP_MODE: {
      // The radio's uninstall is watched, not carried out.
      FileNameRules::checkFileName(name);
      // Locked after the check, so a refused name never enters the list. Names are kept in call
      // order, and one removed twice appears twice.
      std::lock_guard<std::mutex> lock(mutex_);
      deletedFiles_.push_back(name);
      break;
    }
    case KivoFileSystem::FS_FILE_ERROR_MODE:
      count({kException, kRemove});
      verifyInputParam(kTestFile, name);
      throw modeFileError();
    case KivoFileSystem::FS_INVALID_FILENAME_MODE:
      count({kException, kRemove});
      verifyInputParam(kTestFile, name);
      throw modeInvalidName();
    default:
      break;
  }
}

void Kivo_FileSystem_i::copy(const char* sourceFileName, const char* destinationFileName) {
  const std::string source = sourceFileName;
  const std::string destination = destinationFileName;
  // Counted before the mode is known, so copies in the real modes count too; the error cases below
  // add only kException.
  count({kCopy});
  logCall("Kivo_FileSystem: In copy() parameters are: sourceFileName is " + source +
          ", destinationFileName is " + destination);
  switch (mode()) {
    case KivoFileSystem::FS_NORMAL_MODE:
    case KivoFileSystem::FS_INSTALL_APP_MODE: {
      // Both names are checked before the host is touched, so a bad destination leaves nothing
      // half done.
      FileNameRules::checkFileName(source);
      FileNameRules::checkFileName(destination);
      const std::string from = host_.toHostPath(source);
      const std::string to = host_.toHostPath(destination);
      host_.copy(from, to);
      // Comes after the host copy, so an exception from the checks or the copy leaves the recorded
      // arguments as they were.
      verifyInputParam(kTestFile, source, kCopiedFile, destination);
      break;
    }
    case KivoFileSystem::FS_TEST_MODE:
      verifyInputParam(kTestFile, source, kCopiedFile, destination);
      break;
    case KivoFileSystem::FS_FILE_ERROR_MODE:
      count({kException});
      verifyInputParam(kTestFile, source, kCopiedFile, destination);
      throw modeFileError();
    case KivoFileSystem::FS_INVALID_FILENAME_MODE:
      count({kException});
      verifyInputParam(kTestFile, source, kCopiedFile, destination);
      throw modeInvalidName();
    default:
      break;
  }
}

// The test mode answers true whatever the name, and so does a mode without a case of its own, such
// as FS_FILE_ERROR_MODE, which here neither counts nor records.
CORBA::Boolean Kivo_FileSystem_i::exists(const char* fileName) {
  const std::string name = fileName;
  logCall("Kivo_FileSystem: In exists(): fileName is " + name);
  switch (mode()) {
    case KivoFileSystem::FS_NORMAL_MODE:
    case KivoFileSystem::FS_INSTALL_APP_MODE:
      return host_.exists(hostPath(name));
    case KivoFileSystem::FS_TEST_MODE:
      count({kExists});
      verifyInputParam(kTestFile, name);
      return true;
    case KivoFileSystem::FS_INVALID_FILENAME_MODE:
      count({kException, kExists});
      throw modeInvalidName();
    default:
      return true;
  }
}

// The caller owns the returned sequence. Modes that list nothing still return an empty one,
// because a CORBA operation may not return a null sequence.
CF::FileSystem::FileInformationSequence* Kivo_FileSystem_i::list(const char* pattern) {
  const std::string name = pattern;
  logCall("Kivo_FileSystem: In list(): pattern is " + name);
  switch (mode()) {
    case KivoFileSystem::FS_NORMAL_MODE:
    case KivoFileSystem::FS_INSTALL_APP_MODE:
      verifyInputParam(kTestPattern, name);
      return host_.list(FileNameRules::checkListPattern(name));
    case KivoFileSystem::FS_TEST_MODE:
      count({kList});
      verifyInputParam(kTestPattern, name);
      break;
    case KivoFileSystem::FS_FILE_ERROR_MODE:
      count({kException, kList});
      verifyInputParam(kTestPattern, name);
      throw modeFileError();
    case KivoFileSystem::FS_INVALID_FILENAME_MODE:
      count({kException, kList});
      verifyInputParam(kTestPattern, name);
      throw modeInvalidName();
    default:
      break;
  }
  return new CF::FileSystem::FileInformationSequence();
}

CF::File_ptr Kivo_FileSystem_i::create(const char* fileName) {
  const std::string name = fileName;
  trace("Kivo_FileSystem: In create(): fileName is " + name);
  switch (mode()) {
    case KivoFileSystem::FS_NORMAL_MODE:
    case KivoFileSystem::FS_INSTALL_APP_MODE: {
      // The path is a statement of its own so that the name is checked before host_.create() makes
      // anything. The false passed on below marks the file as writable.
      const std::string path = hostPath(name);
      return openHostFile(name, path, host_.create(path), false);
    }
    case KivoFileSystem::FS_TEST_MODE:
      count({kCreate});
      verifyInputParam(kTestFile, name);
      break;
    case KivoFileSystem::FS_FILE_ERROR_MODE:
      count({kException, kCreate});
      verifyInputParam(kTestFile, name);
      throw modeFileError();
    case KivoFileSystem::FS_INVALID_FILENAME_MODE:
      count({kException, kCreate});
      verifyInputParam(kTestFile, name);
      throw modeInvalidName();
    default:
      break;
  }
  return CF::File::_nil();
}

CF::File_ptr Kivo_FileSystem_i::open(const char* fileName, CORBA::Boolean read_Only) {
  const std::string name = fileName;
  // Counting and recording happen ahead of the switch, so they apply in every mode. The test mode
  // needs no case: it falls to the default and gets a nil reference.
  count({kOpen});
  verifyInputParam(kTestFile, name);
  logCall("Kivo_FileSystem: In open(): fileName is " + name + " read_only is " +
          (read_Only ? "TRUE" : "FALSE"));
  switch (mode()) {
    case KivoFileSystem::FS_NORMAL_MODE:
    case KivoFileSystem::FS_INSTALL_APP_MODE: {
      const std::string path = hostPath(name);
      // The same flag goes to the host open and to the file object, so the object refuses writes
      // on a stream opened for reading.
      return openHostFile(name, path, host_.open(path, read_Only), read_Only);
    }
    case KivoFileSystem::FS_FILE_ERROR_MODE:
      count({kException});
      throw modeFileError();
    case KivoFileSystem::FS_INVALID_FILENAME_MODE:
      count({kException});
      throw modeInvalidName();
    default:
      return CF::File::_nil();
  }
}

// The file object and the registry share one FileStream, so either side can close it and the other
// sees that it is gone.
CF::File_ptr Kivo_FileSystem_i::openHostFile(const std::string& name, const std::string& hostPath,
                                             FILE* opened, bool readOnly) {
  auto stream = std::make_shared<FileStream>(opened);
  station::Active<Kivo_File_i> file =
      station::activate(new Kivo_File_i(name, hostPath, readOnly, stream, debugTrace_));
  CF::File_var reference = file.reference<CF::File>();
  // add() yields the key under which close() later takes the file out of the registry. This has to
  // be done before the reference reaches a client, or a quick close() would find no registry.
  file->attach(openFiles_, openFiles_->add(file.activation(), stream));
  // From here the registry ends the file: at its close, or when this file system ends.
  file.release();
  trace("Kivo_FileSystem: Kivo file object created");
  // _retn() hands the reference to the caller; without it the File_var would release it on
  // leaving.
  return reference._retn();
}

// The real modes neither count nor record the name; only the test and error modes leave a trace of
// it in the counters and parameters.
void Kivo_FileSystem_i::mkdir(const char* directoryName) {
  const std::string name = directoryName;
  logCall("Kivo_FileSystem: In mkdir(): directoryName is " + name);
  switch (mode()) {
    case KivoFileSystem::FS_NORMAL_MODE:
    case KivoFileSystem::FS_INSTALL_APP_MODE:
      host_.mkdir(hostPath(name));
      break;
    case KivoFileSystem::FS_TEST_MODE:
      count({kMkdir});
      verifyInputParam(kTestDirectory, name);
      break;
    case KivoFileSystem::FS_FILE_ERROR_MODE:
      count({kException, kMkdir});
      verifyInputParam(kTestDirectory, name);
      throw modeFileError();
    case KivoFileSystem::FS_INVALID_FILENAME_MODE:
      count({kException, kMkdir});
      verifyInputParam(kTestDirectory, name);
      throw modeInvalidName();
    default:
      break;
  }
}

void Kivo_FileSystem_i::rmdir(const char* directoryName) {
  const std::string name = directoryName;
  logCall("Kivo_FileSystem: In rmdir(): directoryName is " + name);
  // The mode is kept because both real modes share a case but pass host_.rmdir() a different flag,
  // true only for FS_NORMAL_MODE. Calling mode() again there could give another answer after a
  // configure().
  switch (const auto current = mode()) {
    case KivoFileSystem::FS_NORMAL_MODE:
    case KivoFileSystem::FS_INSTALL_APP_MODE: {
      CResultsString results;
      host_.rmdir(hostPath(name), current == KivoFileSystem::FS_NORMAL_MODE, results);
      break;
    }
    case KivoFileSystem::FS_TEST_MODE:
      count({kRmdir});
      verifyInputParam(kTestDirectory, name);
      break;
    case KivoFileSystem::FS_FILE_ERROR_MODE:
      count({kException, kRmdir});
      verifyInputParam(kTestDirectory, name);
      throw modeFileError();
    case KivoFileSystem::FS_INVALID_FILENAME_MODE:
      count({kException, kRmdir});
      verifyInputParam(kTestDirectory, name);
      throw modeInvalidName();
    default:
      break;
  }
}

void Kivo_FileSystem_i::query(CF::Properties& fileSystemProperties) {
  switch (mode()) {
    case KivoFileSystem::FS_NORMAL_MODE:
    case KivoFileSystem::FS_INSTALL_APP_MODE:
      queryHost(fileSystemProperties);
      return;
    case KivoFileSystem::FS_TEST_MODE: {
      // The braces of this case end the lock before queryTestProperties() takes mutex_ again;
      // holding it until then would deadlock.
      std::lock_guard<std::mutex> lock(mutex_);
      // Raised before the snapshot is taken, so a query counts itself: the first one in
      // FS_TEST_MODE on a new object reads FS_QUERY_COUNTER as 1.
      ++counters_[kQuery];
      if (fileSystemProperties.length() == 1 &&
          std::strcmp(fileSystemProperties[0].id.in(), "FS_OPERATION_MODE") == 0) {
        ++counters_[kParameter];
        firstParameter_ = "FS_OPERATION_MODE";
      }
      break;
    }
    case KivoFileSystem::FS_UNKNOWN_PROPERTIES_MODE:
      // The exception is counted here but thrown by queryTestProperties(), and only if the request
      // holds an id it does not know.
      count({kException, kQuery});
      break;
    default:
      break;
  }
  queryTestProperties(fileSystemProperties);
}

void Kivo_FileSystem_i::queryHost(CF::Properties& properties) {
  // Read once per query, so SIZE and AVAILABLE_SPACE in one answer come from the same reading.
  const HostFileSystem::VolumeFigures figures = host_.volumeFigures();
  trace("Kivo_FileSystem: Performing query");
  // An empty request stands for the two volume figures; FS_OPERATION_MODE is answered only when
  // asked for by name.
  if (properties.length() == 0) {
    trace("Kivo_FileSystem: All Properties");
    append(properties, "SIZE");
    append(properties, "AVAILABLE_SPACE");
  }
  for (CORBA::ULong i = 0; i < properties.length(); ++i) {
    const std::string id = properties[i].id.in();
    char line[256];
    if (id == "SIZE" || id == "AVAILABLE_SPACE") {
      const uint64_t value = id == "SIZE" ? figures.size : figures.available;
      // The cast picks the type stored in the Any, and a client must extract the same one, an
      // unsigned 64-bit value.
      properties[i].value <<= static_cast<CORBA::ULongLong>(value);
      std::snprintf(line, sizeof line, "Kivo_FileSystem:    %u) %s Value: %" PRIu64 " ", i,
                    id.c_str(), value);
      trace(line);
    } else if (id == "FS_OPERATION_MODE") {
      const KivoFileSystem::EFSOperationMode current = mode();
      properties[i].value <<= current;
      trace("Kivo_FileSystem:    " + std::to_string(i) + ") " + id + " Mode: " + modeText(current));
    } else {
      // The first unknown id ends the query, while queryTestProperties() goes on and gathers them
      // all.
      CF::Properties invalid;
      invalid.length(1);
      invalid[0].id = CORBA::string_dup("INVALID_PROPERTY");
      invalid[0].value <<= static_cast<CORBA::Long>(0);
      throw CF::FileSystem::UnknownFileSystemProperties(invalid);
    }
  }
}

void Kivo_FileSystem_i::queryTestProperties(CF::Properties& properties) {
  if (properties.length() == 0) {
    trace("Kivo_FileSystem: All Properties");
    for (const char* id : kTestProperties) append(properties, id);
  }
  // Everything is copied under one lock, so the values in one answer belong to the same moment and
  // the tracing below runs unlocked.
  uint32_t counters[kCounters];
  std::string first, second;
  KivoFileSystem::EFSOperationMode current;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    std::copy(std::begin(counters_), std::end(counters_), counters);
    first = firstParameter_;
    second = secondParameter_;
    current = operationMode_;
  }
  const bool debug = *debugTrace_;
  // The counters in the order of kTestProperties.
  const Counter order[] = {kRemove, kCopy,  kExists, kCreate,    kOpen,     kQuery,
                           kMkdir,  kRmdir, kList,   kException, kParameter};
  CF::Properties unknown;
  for (CORBA::ULong i = 0; i < properties.length(); ++i) {
    const std::string id = properties[i].id.in();
    const std::string mark = "Kivo_FileSystem:    " + std::to_string(i) + ") ";
    size_t index = 0;
    while (index < std::size(kTestProperties) && id != kTestProperties[index]) ++index;
    // FS_OPEN_COUNTER is found at index 4, order[4] is kOpen, and that picks counters[5], since
    // the enum has its own order. Ids from index 11 on, and unknown ones with index 15, go to the
    // text comparisons.
    if (index < std::size(order)) {
      properties[i].value <<= static_cast<CORBA::ULong>(counters[order[index]]);
      trace(mark + id + " Value: " + std::to_string(counters[order[index]]));
    } else if (id == "FS_FIRST_PARAMETER" || id == "FS_SECOND_PARAMETER") {
      const std::string& value = id == "FS_FIRST_PARAMETER" ? first : second;
      properties[i].value <<= value.c_str();
      trace(mark + id + " Value: " + value);
    } else if (id == "FS_OPERATION_MODE") {
      properties[i].value <<= static_cast<CORBA::ULong>(current);
      trace(mark + id + " Mode: " + modeText(current));
    } else if (id == "FS_DEBUG") {
      // from_boolean() is needed because CORBA::Boolean may share its C++ type with other CORBA
      // types, so a plain insertion could not tell them apart.
      properties[i].value <<= CORBA::Any::from_boolean(debug);
      trace(mark + id + " Mode: " + (debug ? "ON" : "OFF"));
    } else {
      trace(mark + "Unknown Property: " + id);
      const CORBA::ULong at = unknown.length();
      unknown.length(at + 1);
      unknown[at] = properties[i];
    }
  }
  if (unknown.length() > 0) throw CF::FileSystem::UnknownFileSystemProperties(unknown);
}

// Each property is applied or refused by itself, and nothing is rolled back. With two good entries
// and one bad, the two stay in force and PartialConfiguration carries the third; if none is
// accepted, InvalidConfiguration carries them all.
void Kivo_FileSystem_i::configure(const CF::Properties& configProperties) {
  trace("Kivo_FileSystem: Performing configure");
  CF::Properties refused;
  CORBA::ULong accepted = 0;
  for (CORBA::ULong i = 0; i < configProperties.length(); ++i) {
    const std::string id = configProperties[i].id.in();
    const std::string mark = "Kivo_FileSystem:    " + std::to_string(i) + ") ";
    KivoFileSystem::EFSOperationMode newMode;
    CORBA::Boolean debug;
    // The extraction is part of the condition, so a known id with a value of the wrong type falls
    // through to the refused ones, without being traced as unknown.
    if (id == "FS_OPERATION_MODE" && (configProperties[i].value >>= newMode)) {
      {
        std::lock_guard<std::mutex> lock(mutex_);
        operationMode_ = newMode;
      }
      ++accepted;
      trace(mark + id + " Mode: " + modeText(newMode));
    } else if (id == "FS_DEBUG" && (configProperties[i].value >>= CORBA::Any::to_boolean(debug))) {
      *debugTrace_ = debug;
      ++accepted;
      // The flag is already set here, so trace() prints this only when tracing is now on, which is
      // why the text can be fixed. Open files share the flag and follow it at once.
      trace(mark + id + " Mode: ON");
    } else {
      if (id != "FS_OPERATION_MODE" && id != "FS_DEBUG") trace(mark + "Unknown Property: " + id);
      const CORBA::ULong at = refused.length();
      refused.length(at + 1);
      refused[at] = configProperties[i];
    }
  }
  if (refused.length() == 0) return;
  if (accepted == 0)
    throw KivoFileSystem::FileSystem::InvalidConfiguration("No property was accepted", refused);
  throw KivoFileSystem::FileSystem::PartialConfiguration(refused);
}

// The argument is an inout string: the old one must be freed and replaced by one from
// string_dup(). This is done only after the translation succeeds, so a refused name leaves the
// caller's string untouched.
void Kivo_FileSystem_i::translatePathToAbsolutePath(char*& path) {
  std::string translated;
  try {
    translated = hostPath(path);
  } catch (const CF::InvalidFileName&) {
    // The operation declares no exception: a refused name is a bad parameter.
    throw CORBA::BAD_PARAM(0, CORBA::COMPLETED_NO);
  }
  CORBA::string_free(path);
  path = CORBA::string_dup(translated.c_str());
}

CF::StringSequence* Kivo_FileSystem_i::deletedFiles() {
  std::lock_guard<std::mutex> lock(mutex_);
  auto* names = new CF::StringSequence(static_cast<CORBA::ULong>(deletedFiles_.size()));
  // The constructor argument only reserves room; the elements exist once length() is set. The
  // caller owns the result, and reading does not empty the list.
  names->length(static_cast<CORBA::ULong>(deletedFiles_.size()));
  for (CORBA::ULong i = 0; i < names->length(); ++i)
    (*names)[i] = CORBA::string_dup(deletedFiles_[i].c_str());
  return names;
}

// Serves the trace lines only. The parameter hides the method mode(), so the text is for the value
// passed in and no lock is taken.
std::string Kivo_FileSystem_i::modeText(KivoFileSystem::EFSOperationMode mode) const {
  switch (mode) {
    case KivoFileSystem::FS_NORMAL_MODE:
      return "KivoFileSystem::FS_NORMAL_MODE";
    case KivoFileSystem::FS_TEST_MODE:
      return "KivoFileSystem::FS_TEST_MODE";
    case KivoFileSystem::FS_INSTALL_APP_MODE:
      return "KivoFileSystem::FS_INSTALL_APP_MODE";
    case KivoFileSystem::FS_UNKNOWN_PROPERTIES_MODE:
      return "FS_UNKOWN_PROPERTIES_MODE";
    case KivoFileSystem::FS_FILE_ERROR_MODE:
      return "KivoFileSystem::FS_FILE_ERROR_MODE";
    case KivoFileSystem::FS_INVALID_FILENAME_MODE:
      return "KivoFileSystem::FS_INVALID_FILENAME_MODE";
    default:
      return "Unknown FileSystem Mode.";
  }
}
