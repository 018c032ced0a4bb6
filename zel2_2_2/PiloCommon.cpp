/*
 * Turns wrapper status codes and profile data into judgements: whether the expected exception was
 * raised, whether a profile attribute and the XML it leads to hold up, whether a value or
 * identifier has the wanted form. Exception codes go through one table, which supplies the printed
 * name and also decides whether a code is an exception at all. The profile overloads funnel into
 * the one that reports a ProfileForm, and that form together with its status is what
 * judgeFailedProfile needs afterwards. The XML walks share validateWalk, each with its own reader.
 * Messages gather in the caller's CResultsString, and functions that return a status use zero for
 * success. The class has no data members, so one call leaves nothing in the instance for the next.
 */
#include "PiloCommon.h"

#include <cctype>
#include <chrono>
#include <cstring>
#include <thread>

#include "Core.h"
#include "support/DomainDeviceSearch.h"
#include "wrappers/DeviceInterface.h"
#include "wrappers/DeviceStatusTable.h"
#include "wrappers/DeviceManagerInterface.h"
#include "CoreStatusCodes.h"
#include "wrappers/DomainManagerInterface.h"
#include "wrappers/DomainManagerStatusTable.h"
#include "wrappers/FileSystemInterface.h"
#include "wrappers/FileSystemStatusTable.h"
#include "wrappers/PropertySetStatusTable.h"
#include "Utils/RefusedStep.h"
#include "Utils/AnyValues.h"
#include "Utils/CallJudgement.h"
#include "Utils/CommunicationWatch.h"
#include "Utils/ListedEntries.h"
#include "Utils/ResultsPrintUtils.h"
#include "WaitScale.h"
#include "XMLUtils/XMLUtilsInterface.h"
#include "Utils/TestTrace.h"

namespace {

using DomainCodes = DomainManagerStatusTable;
using FileSystemCodes = FileSystemStatusTable;
using PropertySetCodes = PropertySetStatusTable;

// One row of the table below. Several codes may carry the same name, and checkExpectedStatus
// relies on that spelling being identical to treat them as one exception.
struct ExceptionName {
  uint32_t code;
  const char* name;
};

// The codes the wrappers return for a caught exception, with the exception's printed name. Codes
// of families that name them are written by name.
constexpr ExceptionName kExceptionNames[] = {
    {kCoreCorbaException, "CORBA::Exception"},
    {kCoreSystemException, "CORBA::SystemException"},
    {kCoreUserException, "CORBA::UserException"},
    {kCoreStdException, "generic exception"},
    {kCoreUnknownException, "catch all exception (...)"},
    {0x20017, "MountPointAlreadyExists Exception"},
    {0x20018, "InvalidFileName Exception"},
    {DomainCodes::kInvalidFileName, "InvalidFileName Exception"},
    {FileSystemCodes::kInvalidFileName, "InvalidFileName Exception"},
    {0x150009, "InvalidFileName Exception"},
    {0x160005, "InvalidFileName Exception"},
    {0x2001A, "InvalidFileSystem Exception"},
    {0x20051, "NonExistentMount Exception"},
    {0x30003, "InvalidParam Exception"},
    {DomainCodes::kDeviceManagerNotRegistered, "DeviceManagerNotRegistered Exception"},
    {DomainCodes::kInvalidProfile, "InvalidProfile Exception"},
    {DomainCodes::kInvalidIdentifier, "InvalidIdentifier Exception"},
    {DomainCodes::kRegisterError, "RegisterError Exception"},
    {DomainCodes::kUnregisterError, "UnregisterError Exception"},
    {DomainCodes::kApplicationInstallationError, "ApplicationInstallationError Exception"},
    {DomainCodes::kInvalidEventChannelName, "InvalidEventChannelName Exception"},
    {DomainCodes::kAlreadyConnected, "AlreadyConnected Exception"},
    {DomainCodes::kNotConnected, "NotConnected Exception"},
    {DomainCodes::kApplicationUninstallationError, "ApplicationUninstallationError Exception"},
    {DomainCodes::kInvalidObjectReference, "InvalidObjectReference Exception"},
    {0x50006, "InvalidObjectReference Exception"},
    {0x140006, "InvalidObjectReference Exception"},
    {DomainCodes::kApplicationAlreadyInstalled, "ApplicationAlreadyInstalled Exception"},
    {0x60004, "InvalidState Exception"},
    {0x150004, "InvalidState Exception"},
    {0x160004, "InvalidState Exception"},
    {0x60005, "InvalidCapacity Exception"},
    {0x70003, "CreateApplicationRequestError Exception"},
    {0x70004, "CreateApplicationError Exception"},
    {0x70005, "InvalidConfiguration Exception"},
    {PropertySetCodes::kInvalidConfiguration, "InvalidConfiguration Exception"},
    {0x7003B, "InvalidInitConfiguration Exception"},
    {0x80004, "InvalidResourceId Exception"},
    {0x80005, "ShutdownFailure Exception"},
    {0x80006, "CreateResourceFailure Exception"},
    {0x90003, "StopError Exception"},
    {0x90004, "StartError Exception"},
    {0xA0004, "InitializeError Exception"},
    {0xA0005, "ReleaseError Exception"},
    {PropertySetCodes::kPartialConfiguration, "PartialConfiguration Exception"},
    {PropertySetCodes::kUnknownProperties, "UnknownProperties Exception"},
    {0xF000D, "UnknownProperties Exception"},
    {0xF0004, "UnknownTest Exception"},
    {0x100002, "InvalidPort Exception"},
    {0x100003, "OccupiedPort Exception"},
    {FileSystemCodes::kFileException, "FileException"},
    {0x120004, "FileException"},
    {FileSystemCodes::kUnknownFileSystemProperties, "UnknownFileSystemProperties"},
    {0x120003, "IOException"},
    {0x120005, "InvalidFilePointer Exception"},
    {0x130004, "UnknownPort Exception"},
    {0x150005, "InvalidProcess Exception"},
    {0x150006, "InvalidFunction Exception"},
    {0x150007, "InvalidParameters Exception"},
    {0x150008, "InvalidOptions Exception"},
    {0x15000A, "ExecuteFail Exception"},
    {0x160006, "InvalidLoadKind Exception"},
    {0x160007, "LoadFail Exception"},
};

// Scans from the top, so the first row with the code wins. The pointer returned refers to a string
// literal and stays valid for the whole run; nullptr means the code has no row.
const char* exceptionNameOf(unsigned long status) {
  for (const ExceptionName& row : kExceptionNames)
    if (row.code == status) return row.name;
  return nullptr;
}

// The cast matters: the cctype functions are undefined for negative values other than EOF, and a
// plain char above 0x7F can be negative.
bool isHexDigit(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }
bool isDecimalDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Accepts "DCE:" in either case, then 36 characters grouped 8-4-4-4-12, then optionally a colon
// and a decimal version. For example, "dce:" followed by such a group and ":1" passes.
bool isUuid(const std::string& id) {
  // 4 prefix characters plus 36 make 40. Checking this first keeps the fixed indexes below, up to
  // id[39], inside the string.
  if (id.size() < 40) return false;
  for (int i = 0; i < 3; ++i)
    if (std::toupper(static_cast<unsigned char>(id[i])) != "DCE"[i]) return false;
  if (id[3] != ':') return false;
  for (std::size_t i = 4; i < 40; ++i) {
    // Offsets count from the start of the whole string: 4 + 8 = 12 is the first dash, and groups
    // of four put the others at 17, 22 and 27, which leaves 28 to 39 for the last twelve digits.
    const bool dash = i == 12 || i == 17 || i == 22 || i == 27;
    if (dash ? id[i] != '-' : !isHexDigit(id[i])) return false;
  }
  if (id.size() == 40) return true;
  if (id[40] != ':') return false;
  for (std::size_t i = 41; i < id.size(); ++i)
    if (!isDecimalDigit(id[i])) return false;
  return true;
}

// The file system a check reads through: the caller's, or the domain's FileManager.
uint32_t initializeFileSystem(CF::FileSystem_ptr fileSystem, FileSystemInterface& wrapper,
                              CResultsString& results) {
  // _duplicate makes a separate reference for the wrapper, so the one the caller passed in remains
  // the caller's to release.
  if (!CORBA::is_nil(fileSystem))
    return wrapper.initializeInterface(CF::FileSystem::_duplicate(fileSystem), results);
  DomainManagerInterface domainManager;
  if (const uint32_t status = domainManager.initializeInterface(results)) return status;
  // The _var releases its reference when this function returns, which is why the wrapper is given
  // a duplicate below and not this one.
  CF::FileManager_var fileManager;
  if (const uint32_t status = domainManager.fileMgr(fileManager, results)) return status;
  return wrapper.initializeInterface(CF::FileSystem::_duplicate(fileManager.in()), results);
}

}  // namespace

// The static is initialised once, even when several threads make the first call together. It is a
// pointer to a heap object, so no destructor runs for it at exit and it can still be used while
// other statics are torn down.
PiloCommon* PiloCommon::instance() {
  static PiloCommon* const common = new PiloCommon;
  return common;
}

void PiloCommon::sleep(uint32_t milliseconds) {
  std::this_thread::sleep_for(scaledWait(std::chrono::milliseconds(milliseconds)));
}

CResultsString& PiloCommon::printProperties(const CF::Properties& properties,
                                            CResultsString& results) {
  results << CLogMsg::DBG << properties;
  return results;
}

// The name is overwritten in both outcomes: an unknown code puts an error text into it. Callers
// must therefore test the return value before using the string as an exception name.
uint32_t PiloCommon::getExceptionName(unsigned long status, std::string& name) {
  if (const char* known = exceptionNameOf(status)) {
    name = known;
    return 0;
  }
  name = "\nInternal Test Error - Not an exception status\n";
  return kCoreNotAnException;
}

// Compares by code first and by printed name second. The checks run from match, to nothing raised,
// to not an exception, to wrong exception, so each failure gets the most specific answer.
uint32_t PiloCommon::checkExpectedStatus(unsigned long expected, unsigned long received,
                                         CResultsString& results) {
  std::string expectedName;
  // An expected code without a table row ends the check with the same return code as a received
  // one without a row; only the logged message tells the two apart.
  if (getExceptionName(expected, expectedName) != 0) {
    results << CLogMsg::INF << "Expected status is not an exception.\n";
    return kCoreNotAnException;
  }
  results << CLogMsg::INF << "Verify the " << expectedName << " is received.\n";
  std::string receivedName;
  const bool receivedIsException = getExceptionName(received, receivedName) == 0;
  // The name comparison needs receivedIsException, because otherwise receivedName holds the error
  // text. Example: expected DomainCodes::kInvalidFileName and received 0x20018 differ as codes,
  // but both print "InvalidFileName Exception", so the result is 0.
  if (received == expected || (receivedIsException && receivedName == expectedName)) {
    results << CLogMsg::INF << "Received " << expectedName << "\n";
    return 0;
  }
  // Zero is singled out before the general case below, so that a call that raised nothing is not
  // reported as an unknown status.
  if (received == 0) {
    results << CLogMsg::INF << expectedName << " not received.\n";
    return kCoreNoExceptionThrown;
  }
  if (!receivedIsException) {
    results << CLogMsg::INF << "Received status is not an exception.\n";
    return kCoreNotAnException;
  }
  results << CLogMsg::INF << "Received " << receivedName << " when expecting " << expectedName
          << ".\n";
  return kCoreWrongException;
}

uint32_t PiloCommon::findDeviceInDomain(const std::string& deviceId, DeviceInterface& device,
                                        DeviceManagerInterface& deviceManager,
                                        CResultsString& results) {
  // The search has to be given a sequence to work with; this one is local and dropped on return,
  // as callers here get just the two wrappers.
  CF::DeviceSequence searched;
  return DomainDeviceSearch::find(deviceId, device, deviceManager, searched, results);
}

// The device manager wrapper lives only for this call. A caller that needs the manager as well has
// to use the overload that takes one.
uint32_t PiloCommon::findDeviceInDomain(const std::string& deviceId, DeviceInterface& device,
                                        CResultsString& results) {
  DeviceManagerInterface deviceManager;
  return findDeviceInDomain(deviceId, device, deviceManager, results);
}

// The flag folds two forms into false. Complete XML gives false with status 0, while an attribute
// of neither form gives false with a failing status, so read both results. The flag can also be
// true with a failing status, when the element is valid but its file is missing or could not be
// looked up.
uint32_t PiloCommon::validateProfileAttribute(const std::string& profileAttribute, XMLFileType type,
                                              CF::FileSystem_ptr fileSystem, bool& isProfileElement,
                                              std::string& fileName, CResultsString& results) {
  ProfileForm form = ProfileForm::neither;
  const uint32_t status =
      validateProfileAttribute(profileAttribute, type, fileSystem, form, fileName, results);
  isProfileElement = form == ProfileForm::profileElement;
  return status;
}

// Works in two stages: the XML reader decides the form, then, for a profile element only, the
// named file is looked up. The form is set before the lookup and not changed by it, which lets
// judgeFailedProfile tell a bad attribute from a bad file.
uint32_t PiloCommon::validateProfileAttribute(const std::string& profileAttribute, XMLFileType type,
                                              CF::FileSystem_ptr fileSystem, ProfileForm& form,
                                              std::string& fileName, CResultsString& results) {
  const char* const operation = "PiloCommon::validateProfileAttribute";
  ZelUtils::traceEntering(operation, __FILE__, __LINE__, results);
  results << CLogMsg::DBG << "Verify the profile attribute.\n";
  uint32_t status = 0;
  XMLUtilsInterface xml;
  bool isProfileElement = false;
  if ((status = xml.validateProfileAttribute(profileAttribute, type, isProfileElement, fileName,
                                             results)) != 0) {
    form = ProfileForm::neither;
    results << CLogMsg::ERR << "The profile attribute failed verification." << endl;
  } else if (!isProfileElement) {
    // Complete XML names no file to look for, so this branch ends with status 0 and without
    // touching the file system.
    form = ProfileForm::completeXml;
    results << CLogMsg::WRN << "The profile attribute is valid XML, but not a profile element.\n";
  } else {
    form = ProfileForm::profileElement;
    results << CLogMsg::INF << "The profile attribute is a valid profile element.\n"
            << "Verify the filename is an absolute path...\n";
    results << CLogMsg::DBG << "profile element filename = " << fileName << endl;
    // A relative name is repaired, since callers go on with the absolute form, but the repaired
    // name must still name a file.
    const bool repaired = fileName.empty() || fileName[0] != '/';
    if (repaired) {
      results << CLogMsg::ERR
              << "The profile filename for the profile element does not contain an absolute "
                 "path.\n"
              << "Prepending a \"/\" to the filename.\n";
      // Changes the caller's string: "dir/a.xml" comes back as "/dir/a.xml", and an empty name as
      // "/". If the repaired name is found the status is still 0, so the repair shows only in the
      // log and in fileName.
      fileName.insert(0, "/");
    }
    FileSystemInterface files;
    if ((status = initializeFileSystem(fileSystem, files, results)) != 0) {
      results << CLogMsg::ERR << "Unable to initialize fileSystemInterface.\n";
    } else {
      results << CLogMsg::INF << "Check if profile file: " << fileName
              << " exists in the FileSystem...\n";
      bool found = false;
      // The found flag is consulted only when the call itself succeeded; otherwise the status of
      // the failed call is what gets returned.
      if ((status = files.exists(fileName, found, results)) == 0) {
        if (found) {
          results << CLogMsg::INF << "Found profile file: " << fileName << " in the FileSystem.\n";
        } else {
          results << CLogMsg::ERR << "Profile file: " << fileName
                  << " does NOT exist in FileSystem.\n";
          // The code records whether the missing name was the original or the repaired one.
          // judgeFailedProfile lists both, so a further code added here would have to be added
          // there too.
          status = repaired ? DomainCodes::kFileDoesNotExist : FileSystemCodes::kFileForTestMissing;
        }
      }
    }
  }
  ZelUtils::traceExiting(operation, __FILE__, __LINE__, results);
  return status;
}

uint32_t PiloCommon::validateProfileAttribute(const std::string& profileAttribute, XMLFileType type,
                                              bool& isProfileElement, std::string& fileName,
                                              CResultsString& results) {
  return validateProfileAttribute(profileAttribute, type, CF::FileSystem::_nil(), isProfileElement,
                                  fileName, results);
}

// Meant for a non-zero status, with the form taken from the same validateProfileAttribute call; a
// form from another call would select the wrong branch.
CallJudgement::Verdict PiloCommon::judgeFailedProfile(uint32_t status, ProfileForm form,
                                                      const CommunicationWatch& validating,
                                                      CResultsString& results) {
  // Tested before the status, since in this form the status comes from the XML check and no file
  // was looked for.
  if (form == ProfileForm::neither) return CallJudgement::Verdict::Failed;
  if (status == DomainCodes::kFileDoesNotExist || status == FileSystemCodes::kFileForTestMissing)
    return CallJudgement::Verdict::Failed.restsOn(validating);
  // The look for the file failed without an answer about the file itself, so the attribute gets no
  // verdict and the failure is passed on for the lookup step instead.
  CallJudgement::failRefusedStep(results, "OE0538", status, validating);
  return CallJudgement::Verdict::None;
}

uint32_t PiloCommon::validateXMLFileAndReferences(const std::string& fileName, XMLFileType type,
                                                  CF::FileSystem_ptr fileSystem,
                                                  CResultsString& results) {
  XMLUtilsInterface xml;
  return validateWalk(xml, fileName, type, fileSystem, results);
}

uint32_t PiloCommon::validateXMLFileAndReferences(const std::string& fileName, XMLFileType type,
                                                  CF::FileSystem_ptr fileSystem,
                                                  bool& referencesFound, CResultsString& results) {
  XMLUtilsInterface xml;
  // Has to come before the walk, because it changes how the reader goes on after a file that
  // departs from its DTD.
  xml.followDepartures();
  const uint32_t status = validateWalk(xml, fileName, type, fileSystem, results);
  // Asks the same reader that made the walk, after it has finished. The references can thus count
  // as found while the returned status still reports a failure.
  referencesFound = status == 0 || xml.failedOnlyByDepartures();
  return status;
}

// The reader comes by reference so that a caller can set its mode beforehand and question it
// afterwards.
uint32_t PiloCommon::validateWalk(XMLUtilsInterface& xml, const std::string& fileName,
                                  XMLFileType type, CF::FileSystem_ptr fileSystem,
                                  CResultsString& results) {
  // Names the public function, so traces read the same whichever overload was called.
  const char* const operation = "PiloCommon::validateXMLFileAndReferences";
  ZelUtils::traceEntering(operation, __FILE__, __LINE__, results);
  results << CLogMsg::INF << "Validate XML of " << fileName
          << " and all SCA XML references found in the XML." << endl;
  // Created just before the validation so that it spans the walk's calls; made any later, it could
  // not tell whether they went unanswered.
  const CommunicationWatch watch;
  const uint32_t status = xml.validateXML(fileName, type, fileSystem, results);
  if (status != 0) {
    results << CLogMsg::ERR << "Domain Profile files do not use the format of the" << endl
            << "Document Type Definitions (DTDs) provided in Appendix D." << endl;
  }
  // A file the radio left unread judges nothing of its format; the verdict rests on the calls that
  // found and fetched the files, not on their closes, whose answers show nothing here (a close
  // that failed after the read says so in a line of its own).
  if (status == 0 || !watch.unanswered())
    CallJudgement::report(results, "OE0588",
                          CallJudgement::verdictOf(status == 0).restsOn(watch.calls().without("close")));
  ZelUtils::traceExiting(operation, __FILE__, __LINE__, results);
  return status;
}

uint32_t PiloCommon::validateXMLFileAndReferences(const std::string& fileName, XMLFileType type,
                                                  CResultsString& results) {
  return validateXMLFileAndReferences(fileName, type, CF::FileSystem::_nil(), results);
}

uint32_t PiloCommon::compareValues(CORBA::Any first, CORBA::Any second, CResultsString& results) {
  return AnyValues::compare(first, second, results);
}

bool PiloCommon::checkUUIDFormat(const char* identifier, CResultsString& results) {
  // Building a std::string from a null pointer is undefined, so null is replaced first. The
  // message below prints id and not identifier for the same reason.
  const std::string id = identifier ? identifier : "";
  if (isUuid(id)) {
    results << CLogMsg::DBG << "Identifier is in UUID format.\n";
    return true;
  }
  results << CLogMsg::WRN << "The identifier '" << id << "' is not a UUID.\n"
          << "Appendix D specifies this field is to be a UUID.\n";
  return false;
}

void PiloCommon::appendOctets(const CF::OctetSequence& octets, std::string& text) {
  // Passing the length keeps octets of value zero, where a plain C string append would stop at the
  // first one.
  text.append(reinterpret_cast<const char*>(octets.get_buffer()), octets.length());
}

// Chooses the extraction by the any's own type kind, since an any is read back as the type it
// holds. In each case the extraction stands left of the &&, so v is never compared before it has
// been filled.
bool isAnyValueEqual(int value, const CORBA::Any& any) {
  // type() hands over a reference that the caller must release; the _var does so on every return
  // path.
  CORBA::TypeCode_var type = any.type();
  switch (type->kind()) {
    case CORBA::tk_short: {
      CORBA::Short v;
      return (any >>= v) && value == v;
    }
    case CORBA::tk_long: {
      CORBA::Long v;
      return (any >>= v) && value == v;
    }
    case CORBA::tk_ushort: {
      CORBA::UShort v;
      // Every unsigned short fits in an int, so the comparison keeps its sign: -1 does not equal
      // 65535.
      return (any >>= v) && value == static_cast<int>(v);
    }
    case CORBA::tk_ulong: {
      CORBA::ULong v;
      // Here value is converted to unsigned instead, so large numbers stay comparable: an any
      // holding 4294967295 equals a value of -1.
      return (any >>= v) && static_cast<CORBA::ULong>(value) == v;
    }
    case CORBA::tk_char: {
      CORBA::Char v;
      // to_char tells the any which IDL type is meant, as the C++ type alone may not. The signed
      // cast fixes the range at -128 to 127 on every platform, so a char of 0xFF equals -1 and not
      // 255.
      return (any >>= CORBA::Any::to_char(v)) && value == static_cast<signed char>(v);
    }
    case CORBA::tk_octet: {
      CORBA::Octet v;
      // An octet is unsigned, so 0xFF equals 255 here, unlike in the char case.
      return (any >>= CORBA::Any::to_octet(v)) && value == static_cast<int>(v);
    }
    default:
      return false;
  }
}

// A plain negation, so it is also true when the any holds a kind that cannot be compared: an any
// with a string is different from every int.
bool isAnyValueDifferent(int value, const CORBA::Any& any) { return !isAnyValueEqual(value, any); }
