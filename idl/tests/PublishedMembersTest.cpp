// The members of every struct and exception of the published IDL, in the order the standards give
// them (SCA 2.2.2 CF, StandardEvent and LogService; OMG Lightweight Logging). A peer built from the
// standard marshals members in that order: a swapped pair fails every extraction with MARSHAL.
#include "CF.hh"
#include "CosLwLog.hh"
#include "LogService.hh"
#include "StandardEvent.hh"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The type is spelled exactly as typeName() prints it, since the two are compared as text.
struct Member {
  const char* name;
  const char* type;
};

// The TypeCode is one of the stubs' _tc_ constants. It is borrowed, so it is kept as a plain
// pointer and never released here.
struct Declared {
  const char* scopedName;
  CORBA::TypeCode_ptr type;
  std::vector<Member> members;
};

// Types as the standards write them, with their scope: "string", "CF::Properties",
// "sequence<octet>", "Object".
std::string typeName(CORBA::TypeCode_ptr type) {
  // An alias has its own kind and is named, not resolved: a member declared as CF::Properties
  // prints as that and not as a sequence of CF::DataType. Replacing a typedef by its underlying
  // type in the IDL therefore shows up as a difference.
  switch (type->kind()) {
    case CORBA::tk_short:
      return "short";
    case CORBA::tk_long:
      return "long";
    case CORBA::tk_longlong:
      return "long long";
    case CORBA::tk_ushort:
      return "unsigned short";
    case CORBA::tk_ulong:
      return "unsigned long";
    case CORBA::tk_ulonglong:
      return "unsigned long long";
    case CORBA::tk_float:
      return "float";
    case CORBA::tk_double:
      return "double";
    case CORBA::tk_longdouble:
      return "long double";
    case CORBA::tk_boolean:
      return "boolean";
    case CORBA::tk_char:
      return "char";
    case CORBA::tk_wchar:
      return "wchar";
    case CORBA::tk_octet:
      return "octet";
    case CORBA::tk_any:
      return "any";
    case CORBA::tk_string:
      return "string";
    case CORBA::tk_wstring:
      return "wstring";
    // Reached by a sequence without a typedef name. The element type is named by recursion, so
    // octets give "sequence<octet>"; a bound, if there is one, is not printed. content_type()
    // returns a reference that the _var must release.
    case CORBA::tk_sequence: {
      CORBA::TypeCode_var content = type->content_type();
      return "sequence<" + typeName(content) + ">";
    }
    case CORBA::tk_objref:
    case CORBA::tk_alias:
    case CORBA::tk_struct:
    case CORBA::tk_except:
    case CORBA::tk_enum:
    case CORBA::tk_union: {
      // IDL:omg.org/CosLwLog/LogLevel:1.0 -> CosLwLog::LogLevel
      std::string id = type->id();
      // Both alternatives are removed in one pass, as regex_replace replaces every match: the
      // prefix at the start and the version at the end. "IDL:CF/FileSystem/FileType:1.0" becomes
      // "CF/FileSystem/FileType", and the slashes then turn into "::".
      id = std::regex_replace(id, std::regex("^IDL:(omg\\.org/)?|:[0-9.]+$"), "");
      // The base object type has the id "IDL:omg.org/CORBA/Object:1.0", which is "CORBA/Object" by
      // now, while IDL source simply writes Object.
      if (id == "CORBA/Object") return "Object";
      return std::regex_replace(id, std::regex("/"), "::");
    }
    default:
      // Gives a text that matches no row, so an unforeseen kind shows up as a readable mismatch
      // with its number.
      return "kind " + std::to_string(static_cast<int>(type->kind()));
  }
}

// ErrorNumberType and msg: the pair that most CF exceptions carry.
const std::vector<Member> kErrorPair = {{"errorNumber", "CF::ErrorNumberType"}, {"msg", "string"}};
// For exceptions that carry no data. A row with this list still checks something: the type must
// have no members at all.
const std::vector<Member> kNone = {};

// Both tests use this table, one for the members and the other for completeness, so a new struct
// or exception in the published IDL needs a row here.
const std::vector<Declared>& standardTable() {
  // Built on the first call, not at namespace scope. The _tc_ constants are set up in other
  // translation units, and the order of initialization between those is not defined, so an earlier
  // copy could pick up pointers that are not set yet. Within a row the order of the members is the
  // order on the wire: InvalidConfiguration has msg before invalidProperties. Near twins keep
  // their own spelling, such as off_duty in CosLwLog and offDuty in LogService.
  static const std::vector<Declared> table = {
      // SCA 2.2.2, CF
      {"CF::DataType", CF::_tc_DataType, {{"id", "string"}, {"value", "any"}}},
      {"CF::InvalidProfile", CF::_tc_InvalidProfile, kNone},
      {"CF::InvalidObjectReference", CF::_tc_InvalidObjectReference, {{"msg", "string"}}},
      {"CF::UnknownProperties",
       CF::_tc_UnknownProperties,
       {{"invalidProperties", "CF::Properties"}}},
      {"CF::DeviceAssignmentType",
       CF::_tc_DeviceAssignmentType,
       {{"componentId", "string"}, {"assignedDeviceId", "string"}}},
      {"CF::InvalidFileName", CF::_tc_InvalidFileName, kErrorPair},
      {"CF::FileException", CF::_tc_FileException, kErrorPair},
      {"CF::PropertySet::InvalidConfiguration",
       CF::PropertySet::_tc_InvalidConfiguration,
       {{"msg", "string"}, {"invalidProperties", "CF::Properties"}}},
      {"CF::PropertySet::PartialConfiguration",
       CF::PropertySet::_tc_PartialConfiguration,
       {{"invalidProperties", "CF::Properties"}}},
      {"CF::TestableObject::UnknownTest", CF::TestableObject::_tc_UnknownTest, kNone},
      {"CF::PortSupplier::UnknownPort", CF::PortSupplier::_tc_UnknownPort, kNone},
      {"CF::Port::InvalidPort",
       CF::Port::_tc_InvalidPort,
       {{"errorCode", "unsigned short"}, {"msg", "string"}}},
      {"CF::Port::OccupiedPort", CF::Port::_tc_OccupiedPort, kNone},
      {"CF::LifeCycle::InitializeError",
       CF::LifeCycle::_tc_InitializeError,
       {{"errorMessages", "CF::StringSequence"}}},
      {"CF::LifeCycle::ReleaseError",
       CF::LifeCycle::_tc_ReleaseError,
       {{"errorMessages", "CF::StringSequence"}}},
      {"CF::Resource::StartError", CF::Resource::_tc_StartError, kErrorPair},
      {"CF::Resource::StopError", CF::Resource::_tc_StopError, kErrorPair},
      {"CF::ResourceFactory::InvalidResourceId", CF::ResourceFactory::_tc_InvalidResourceId, kNone},
      {"CF::ResourceFactory::ShutdownFailure",
       CF::ResourceFactory::_tc_ShutdownFailure,
       {{"msg", "string"}}},
      {"CF::ResourceFactory::CreateResourceFailure", CF::ResourceFactory::_tc_CreateResourceFailure,
       kErrorPair},
      {"CF::File::IOException", CF::File::_tc_IOException, kErrorPair},
      {"CF::File::InvalidFilePointer", CF::File::_tc_InvalidFilePointer, kNone},
      {"CF::FileSystem::UnknownFileSystemProperties",
       CF::FileSystem::_tc_UnknownFileSystemProperties,
       {{"invalidProperties", "CF::Properties"}}},
      {"CF::FileSystem::FileInformationType",
       CF::FileSystem::_tc_FileInformationType,
       {{"name", "string"},
        {"kind", "CF::FileSystem::FileType"},
        {"size", "unsigned long long"},
        {"fileProperties", "CF::Properties"}}},
      {"CF::FileManager::MountType",
       CF::FileManager::_tc_MountType,
       {{"mountPoint", "string"}, {"fs", "CF::FileSystem"}}},
      {"CF::FileManager::NonExistentMount", CF::FileManager::_tc_NonExistentMount, kNone},
      {"CF::FileManager::InvalidFileSystem", CF::FileManager::_tc_InvalidFileSystem, kNone},
      {"CF::FileManager::MountPointAlreadyExists", CF::FileManager::_tc_MountPointAlreadyExists,
       kNone},
      {"CF::Device::InvalidState", CF::Device::_tc_InvalidState, {{"msg", "string"}}},
      {"CF::Device::InvalidCapacity",
       CF::Device::_tc_InvalidCapacity,
       {{"msg", "string"}, {"capacities", "CF::Properties"}}},
      {"CF::LoadableDevice::InvalidLoadKind", CF::LoadableDevice::_tc_InvalidLoadKind, kNone},
      {"CF::LoadableDevice::LoadFail", CF::LoadableDevice::_tc_LoadFail, kErrorPair},
      {"CF::ExecutableDevice::InvalidProcess", CF::ExecutableDevice::_tc_InvalidProcess,
       kErrorPair},
      {"CF::ExecutableDevice::InvalidFunction", CF::ExecutableDevice::_tc_InvalidFunction, kNone},
      {"CF::ExecutableDevice::InvalidParameters",
       CF::ExecutableDevice::_tc_InvalidParameters,
       {{"invalidParms", "CF::Properties"}}},
      {"CF::ExecutableDevice::InvalidOptions",
       CF::ExecutableDevice::_tc_InvalidOptions,
       {{"invalidOpts", "CF::Properties"}}},
      {"CF::ExecutableDevice::ExecuteFail", CF::ExecutableDevice::_tc_ExecuteFail, kErrorPair},
      {"CF::DeviceManager::ServiceType",
       CF::DeviceManager::_tc_ServiceType,
       {{"serviceObject", "Object"}, {"serviceName", "string"}}},
      {"CF::Application::ComponentProcessIdType",
       CF::Application::_tc_ComponentProcessIdType,
       {{"componentId", "string"}, {"processId", "unsigned long"}}},
      {"CF::Application::ComponentElementType",
       CF::Application::_tc_ComponentElementType,
       {{"componentId", "string"}, {"elementId", "string"}}},
      {"CF::ApplicationFactory::CreateApplicationRequestError",
       CF::ApplicationFactory::_tc_CreateApplicationRequestError,
       {{"invalidAssignments", "CF::DeviceAssignmentSequence"}}},
      {"CF::ApplicationFactory::CreateApplicationError",
       CF::ApplicationFactory::_tc_CreateApplicationError, kErrorPair},
      {"CF::ApplicationFactory::InvalidInitConfiguration",
       CF::ApplicationFactory::_tc_InvalidInitConfiguration,
       {{"invalidProperties", "CF::Properties"}}},
      {"CF::DomainManager::ApplicationInstallationError",
       CF::DomainManager::_tc_ApplicationInstallationError, kErrorPair},
      {"CF::DomainManager::InvalidIdentifier", CF::DomainManager::_tc_InvalidIdentifier, kNone},
      {"CF::DomainManager::DeviceManagerNotRegistered",
       CF::DomainManager::_tc_DeviceManagerNotRegistered, kNone},
      {"CF::DomainManager::ApplicationUninstallationError",
       CF::DomainManager::_tc_ApplicationUninstallationError, kErrorPair},
      {"CF::DomainManager::RegisterError", CF::DomainManager::_tc_RegisterError, kErrorPair},
      {"CF::DomainManager::UnregisterError", CF::DomainManager::_tc_UnregisterError, kErrorPair},
      {"CF::DomainManager::AlreadyConnected", CF::DomainManager::_tc_AlreadyConnected, kNone},
      {"CF::DomainManager::InvalidEventChannelName", CF::DomainManager::_tc_InvalidEventChannelName,
       kNone},
      {"CF::DomainManager::NotConnected", CF::DomainManager::_tc_NotConnected, kNone},
      {"CF::DomainManager::ApplicationAlreadyInstalled",
       CF::DomainManager::_tc_ApplicationAlreadyInstalled, kNone},

      // SCA 2.2.2, StandardEvent
      {"StandardEvent::StateChangeEventType",
       StandardEvent::_tc_StateChangeEventType,
       {{"producerId", "string"},
        {"sourceId", "string"},
        {"stateChangeCategory", "StandardEvent::StateChangeCategoryType"},
        {"stateChangeFrom", "StandardEvent::StateChangeType"},
        {"stateChangeTo", "StandardEvent::StateChangeType"}}},
      {"StandardEvent::DomainManagementObjectRemovedEventType",
       StandardEvent::_tc_DomainManagementObjectRemovedEventType,
       {{"producerId", "string"},
        {"sourceId", "string"},
        {"sourceName", "string"},
        {"sourceCategory", "StandardEvent::SourceCategoryType"}}},
      {"StandardEvent::DomainManagementObjectAddedEventType",
       StandardEvent::_tc_DomainManagementObjectAddedEventType,
       {{"producerId", "string"},
        {"sourceId", "string"},
        {"sourceName", "string"},
        {"sourceCategory", "StandardEvent::SourceCategoryType"},
        {"sourceIOR", "Object"}}},

      // OMG Lightweight Logging Service, CosLwLog
      {"CosLwLog::LogTime", CosLwLog::_tc_LogTime, {{"seconds", "long"}, {"nanoseconds", "long"}}},
      {"CosLwLog::AvailabilityStatus",
       CosLwLog::_tc_AvailabilityStatus,
       {{"off_duty", "boolean"}, {"log_full", "boolean"}}},
      {"CosLwLog::ProducerLogRecord",
       CosLwLog::_tc_ProducerLogRecord,
       {{"producerId", "string"},
        {"producerName", "string"},
        {"level", "CosLwLog::LogLevel"},
        {"logData", "string"}}},
      {"CosLwLog::LogRecord",
       CosLwLog::_tc_LogRecord,
       {{"id", "CosLwLog::RecordId"},
        {"time", "CosLwLog::LogTime"},
        {"info", "CosLwLog::ProducerLogRecord"}}},
      {"CosLwLog::InvalidParam", CosLwLog::_tc_InvalidParam, {{"details", "string"}}},

      // SCA 2.2.2, LogService
      {"LogService::ProducerLogRecordType",
       LogService::_tc_ProducerLogRecordType,
       {{"producerId", "string"},
        {"producerName", "string"},
        {"level", "LogService::LogLevelType"},
        {"logData", "string"}}},
      {"LogService::Log::LogTimeType",
       LogService::Log::_tc_LogTimeType,
       {{"seconds", "long"}, {"nanoseconds", "long"}}},
      {"LogService::Log::LogRecordType",
       LogService::Log::_tc_LogRecordType,
       {{"id", "LogService::Log::RecordIdType"},
        {"time", "LogService::Log::LogTimeType"},
        {"info", "LogService::ProducerLogRecordType"}}},
      {"LogService::Log::AvailabilityStatusType",
       LogService::Log::_tc_AvailabilityStatusType,
       {{"offDuty", "boolean"}, {"logFull", "boolean"}}},
      {"LogService::Log::InvalidParam", LogService::Log::_tc_InvalidParam, {{"details", "string"}}},
  };
  return table;
}

// Expectations do not stop the loop, so one run reports all the rows that differ.
TEST(PublishedMembersTest, EveryStructAndExceptionHasTheStandardsMembersInOrder) {
  for (const Declared& d : standardTable()) {
    SCOPED_TRACE(d.scopedName);
    // Ties the row's name to its TypeCode, which catches a row that was copied and still points at
    // another type's constant.
    EXPECT_EQ(typeName(d.type), d.scopedName);
    std::vector<std::string> actual;
    for (CORBA::ULong i = 0; i < d.type->member_count(); ++i) {
      // member_type() returns a new reference, hence the _var. The name from member_name() stays
      // with the TypeCode and is copied into the string.
      CORBA::TypeCode_var member = d.type->member_type(i);
      actual.push_back(std::string(d.type->member_name(i)) + " : " + typeName(member));
    }
    std::vector<std::string> expected;
    for (const Member& m : d.members) expected.push_back(std::string(m.name) + " : " + m.type);
    // Comparing whole vectors covers number, names, types and order at once. CF::Port::InvalidPort
    // must give "errorCode : unsigned short" and then "msg : string"; the same two lines swapped
    // fail.
    EXPECT_EQ(actual, expected);
  }
}

// The struct and exception names declared in one IDL file, with their scopes ("CF::File::
// IOException"), read from the source so that a declaration missing from the table is found.
std::set<std::string> declaredIn(const std::string& path) {
  // A file that cannot be opened raises no error here. The text is then empty and so is the
  // returned set, and the names that were expected from it turn up as missing in the comparison.
  std::ifstream in(path);
  std::stringstream buffer;
  buffer << in.rdbuf();
  std::string text = buffer.str();
  // Has to happen before the scan: a brace or the word "struct" inside a comment would upset the
  // scopes. Each match becomes a space so that the words on either side do not join. The block
  // comment pattern is lazy and ends at the first closing mark, not at the last one in the file.
  text = std::regex_replace(text, std::regex("//[^\n]*|/\\*[\\s\\S]*?\\*/|#[^\n]*"), " ");

  std::set<std::string> found;
  // One entry for each brace that is open at this point, outermost first. An empty entry stands
  // for a brace that gives no name.
  std::vector<std::string> scope;
  // Every opening brace opens a scope; only modules, interfaces, structs and exceptions name one.
  const std::regex token(
      "\\b(module|interface|struct|exception|enum|union)\\s+(\\w+)[^;{]*\\{|\\{|\\}");
  // A match runs up to and including the opening brace, so a list of base interfaces is skipped
  // over. A forward declaration such as "interface File;" does not match, because the pattern may
  // not cross a semicolon, and so it opens no scope.
  for (std::sregex_iterator it(text.begin(), text.end(), token), end; it != end; ++it) {
    const std::smatch& m = *it;
    if (m.str() == "}") {
      // The check keeps an unbalanced closing brace from popping an empty vector, which is
      // undefined behavior.
      if (!scope.empty()) scope.pop_back();
      continue;
    }
    std::string name;
    // A bare opening brace leaves the first group unmatched. Its name stays empty, but it is still
    // pushed below.
    if (m[1].matched) {
      const std::string kind = m.str(1);
      std::string prefix;
      // Inside module CF and interface File the prefix is "CF::File::", so the exception
      // IOException is recorded as "CF::File::IOException", the same form the table uses.
      for (const std::string& s : scope)
        if (!s.empty()) prefix += s + "::";
      if (kind == "struct" || kind == "exception") found.insert(prefix + m.str(2));
      // Enums and unions are not recorded and lend no name to what is inside them, but their
      // braces still have to be counted.
      if (kind != "enum" && kind != "union") name = m.str(2);
    }
    // Pushed for every opening brace, named or not, so that each closing brace removes exactly its
    // own entry. It comes after the prefix is built, since a struct is not part of its own scope.
    scope.push_back(name);
  }
  return found;
}

// Compares the table with the IDL source instead of the stubs, because a type that nobody listed
// could not be noticed from the table alone.
TEST(PublishedMembersTest, TheTableCoversEveryDeclarationOfThePublishedIdl) {
  std::set<std::string> tabled;
  for (const Declared& d : standardTable()) tabled.insert(d.scopedName);
  std::set<std::string> declared;
  // PortTypes has no row in the table, so the comparison also demands that this file declares no
  // struct or exception. The directory comes from a macro that must expand to a string when the
  // test is built.
  for (const char* file : {"CF", "StandardEvent", "PortTypes", "CosLwLog", "LogService"}) {
    const std::set<std::string> inFile = declaredIn(std::string(SCA_IDL_DIR) + "/" + file + ".idl");
    // Names from all files can share one set because they carry their scope:
    // CosLwLog::InvalidParam and LogService::Log::InvalidParam stay two entries.
    declared.insert(inFile.begin(), inFile.end());
  }
  // Works in both directions: a declaration without a row fails, and so does a row whose
  // declaration has been removed or renamed.
  EXPECT_EQ(declared, tabled);
}

}  // namespace
