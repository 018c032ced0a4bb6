/*
 * Writes CORBA, Core Framework and log values into a CResultsString as readable text, choosing the
 * wording by table lookup, by switch or, for objects, by asking the object itself. Sequence
 * printers loop over their elements, and the _var overloads hand their content to a plain overload
 * or a helper. Printing a device or an object reference can make remote calls; the helpers catch
 * what these raise and give back an Answer, which some printers pass on as a warning. The tables
 * are constant and nothing is kept between calls. mergeTestResult stands apart and folds verdicts.
 */
#include "Utils/ResultsPrintUtils.h"

#include <COS/CosEventComm.hh>

#include <cstring>
#include <ctime>

#include "CResultsString.h"
#include "Utils/CallJudgement.h"
#include "Utils/CommunicationWatch.h"
#include "Utils/PosixErrorUtils.h"

namespace {

// One system exception the report can name; an exception without a row is still reported, with ":
// " in place of the tag.
struct SystemExceptionRow {
  // Compared as a whole string, so the "IDL:" prefix and the ":1.0" version must both be there for
  // a row to match.
  const char* repositoryId;
  // Written straight after "Caught CORBA SystemException = ", hence the leading space.
  const char* tag;
  const char* explanation;  // nullptr: the tag stands alone
};

// Looked up by repository id; omniORB has no public _is_a on exceptions.
const SystemExceptionRow kSystemExceptions[] = {
    {"IDL:omg.org/CORBA/BAD_PARAM:1.0", " (BAD_PARAM)\n", "An Invalid Parameter was passed.\n"},
    {"IDL:omg.org/CORBA/NO_MEMORY:1.0", " (NO_MEMORY)\n", "Dynamic Memory Allocation failure.\n"},
    {"IDL:omg.org/CORBA/IMP_LIMIT:1.0", " (IMP_LIMIT)\n", "Vioated Implementation limit.\n"},
    {"IDL:omg.org/CORBA/COMM_FAILURE:1.0", " (COMM_FAILURE)\n", "Communication failure.\n"},
    {"IDL:omg.org/CORBA/INV_OBJREF:1.0", " (INV_OBJREF)\n", "Invalid Object Reference.\n"},
    {"IDL:omg.org/CORBA/OBJECT_NOT_EXIST:1.0", " (OBJECT_NOT_EXIST)\n", nullptr},
    {"IDL:omg.org/CORBA/NO_PERMISSION:1.0", " (NO_PERMISSION)\n",
     "No persmission for attempted operation.\n"},
    {"IDL:omg.org/CORBA/INTERNAL:1.0", " (INTERNAL)\n", "ORB Internal error.\n"},
    {"IDL:omg.org/CORBA/MARSHAL:1.0", " (MARSHAL)\n", "Error Marshalling param/results.\n"},
    {"IDL:omg.org/CORBA/INITIALIZE:1.0", " (INITIALIZE)\n", "ORB Initialzation failure.\n"},
    {"IDL:omg.org/CORBA/NO_IMPLEMENT:1.0", " (NO_IMPLEMENT)\n",
     "Operation Implementation unavilable.\n"},
    {"IDL:omg.org/CORBA/BAD_TYPECODE:1.0", " (BAD_TYPECODE)\n", "Bad type code.\n"},
    {"IDL:omg.org/CORBA/BAD_OPERATION:1.0", " (BAD_OPERATION)\n", "Invalid Operation.\n"},
    {"IDL:omg.org/CORBA/NO_RESOURCES:1.0", " (NO_RESOURCES)\n",
     "Insufficent resources for Request.\n"},
    {"IDL:omg.org/CORBA/NO_RESPONSE:1.0", " (NO_RESPONSE)\n",
     "Response to Request not yet available.\n"},
    {"IDL:omg.org/CORBA/PERSIST_STORE:1.0", " (PERSIST_STORE)\n", "Persistent Storage Failure.\n"},
    {"IDL:omg.org/CORBA/BAD_INV_ORDER:1.0", " (BAD_INV_ORDER)\n",
     "Routine Invocation is out of order (sequence).\n"},
    {"IDL:omg.org/CORBA/TRANSIENT:1.0", " (TRANSIENT) \n",
     "A CORBA::TRANSIENT exception means 'temporary error; please try again later.'\n"},
    {"IDL:omg.org/CORBA/FREE_MEM:1.0", " (FREE_MEM)\n", "Can NOT free memory.\n"},
    {"IDL:omg.org/CORBA/INV_IDENT:1.0", " (INV_IDENT)\n", "Invalid Identifier Syntax.\n"},
    {"IDL:omg.org/CORBA/INV_FLAG:1.0", " (INV_FLAG)\n", "Invalid Flag was specified.\n"},
    {"IDL:omg.org/CORBA/INTF_REPOS:1.0", " (INTF_REPOS)\n",
     "Error accessing interface repository.\n"},
    {"IDL:omg.org/CORBA/BAD_CONTEXT:1.0", " (BAD_CONTEXT)\n", "Error processing context object.\n"},
    {"IDL:omg.org/CORBA/OBJ_ADAPTER:1.0", " (OBJ_ADAPTER)\n",
     "Failure detected by object adapter.\n"},
    {"IDL:omg.org/CORBA/DATA_CONVERSION:1.0", " (DATA_CONVERSION)\n", "Data conversion error.\n"},
    // These tags end without a line feed: the report's next text ends their line.
    {"IDL:omg.org/CORBA/INV_POLICY:1.0", " (INV_POLICY): ", nullptr},
    {"IDL:omg.org/CORBA/REBIND:1.0", " (REBIND): ", nullptr},
    {"IDL:omg.org/CORBA/TIMEOUT:1.0", " (TIMEOUT): ", nullptr},
    {"IDL:omg.org/CORBA/TRANSACTION_UNAVAILABLE:1.0", " (TRANSACTION_UNAVAILABLE): ", nullptr},
    {"IDL:omg.org/CORBA/TRANSACTION_MODE:1.0", " (TRANSACTION_MODE): ", nullptr},
    {"IDL:omg.org/CORBA/TRANSACTION_REQUIRED:1.0", " (TRANSACTION_REQUIRED): ", nullptr},
    {"IDL:omg.org/CORBA/TRANSACTION_ROLLEDBACK:1.0", " (TRANSACTION_ROLLEDBACK): ", nullptr},
    {"IDL:omg.org/CORBA/INVALID_TRANSACTION:1.0", " (INVALID_TRANSACTION): ", nullptr},
    {"IDL:omg.org/CORBA/CODESET_INCOMPATIBLE:1.0", " (CODESET_INCOMPATIBLE): ", nullptr},
    {"IDL:omg.org/CORBA/BAD_QOS:1.0", " (BAD_QOS) \n",
     "A CORBA::BAD_QOS Bad Quality of Service (QOS)message packet.\n"},
    {"IDL:omg.org/CORBA/UNKNOWN:1.0", " (UNKNOWN)\n", "Unknown exception.\n"},
};

// Kind names of the property dump, by type-code kind number; the basic kinds carry a value.
struct KindRow {
  const char* name;
  // False leaves the value out of the dump: only the kind name is printed.
  bool withValue;
};
// The position is the key: entry 18 must stay "string" because tk_string is 18. Inserting,
// removing or reordering a row would mislabel the kinds after it and move the "Unknown" entry that
// the property printer picks by its index, 33.
const KindRow kKinds[] = {
    {"NULL", false},      {"void", false},       {"short", true},
    {"long", true},       {"ushort", true},      {"ulong", true},
    {"float", true},      {"double", true},      {"boolean", true},
    {"char", true},       {"octet", true},       {"Any", false},
    {"TypeCode", false},  {"Principal", false},  {"objref", false},
    {"struct", false},    {"union", false},      {"enum", false},
    {"string", true},     {"sequence", false},   {"array", false},
    {"alias", false},     {"except", false},     {"longlong", true},
    {"ulonglong", true},  {"longdouble", false}, {"wchar", false},
    {"wstring", false},   {"fixed", false},      {"value", false},
    {"value_box", false}, {"native", false},     {"abstract_interface", false},
    {"Unknown", false},   {"component", false},  {"home", false},
};

// Tells whether an object supports an interface. _narrow gives a nil reference when it does not,
// and may ask the remote object to find out, so a system exception can leave this function;
// askKind catches it.
template <class Interface>
bool narrowsTo(CORBA::Object_ptr object) {
  // The narrowed reference is owned here and released by the _var on return; only the yes or no
  // goes out.
  typename Interface::_var_type narrowed = Interface::_narrow(object);
  return !CORBA::is_nil(narrowed);
}

// Pairs one instantiation of narrowsTo with the line printed when it says yes, so that a new
// interface needs only a new row, placed before the rows of its bases.
struct ObjectKindRow {
  bool (*narrows)(CORBA::Object_ptr);
  // Includes its line feed, as the other texts askKind returns do.
  const char* line;
};
// First match wins, so the more derived interfaces come before their bases.
const ObjectKindRow kObjectKinds[] = {
    {&narrowsTo<CF::DomainManager>, "DomainManager object\n"},
    {&narrowsTo<CF::DeviceManager>, "DeviceManager object\n"},
    {&narrowsTo<CF::Application>, "Application object\n"},
    {&narrowsTo<CF::ApplicationFactory>, "ApplicationFactory object\n"},
    {&narrowsTo<CF::ExecutableDevice>, "ExecutableDevice object\n"},
    {&narrowsTo<CF::LoadableDevice>, "LoadableDevice object\n"},
    {&narrowsTo<CF::Device>, "Device object\n"},
    {&narrowsTo<CF::AggregateDevice>, "AggregateDevice object\n"},
    {&narrowsTo<CF::Resource>, "Resource object\n"},
    {&narrowsTo<CF::ResourceFactory>, "ResourceFactory object\n"},
    {&narrowsTo<CF::FileManager>, "FileManager object\n"},
    {&narrowsTo<CF::FileSystem>, "FileSystem object\n"},
    {&narrowsTo<CF::File>, "File object\n"},
    {&narrowsTo<CF::PropertySet>, "PropertySet object\n"},
    {&narrowsTo<CosLwLog::LogAdministrator>, "Log Service object\n"},
    {&narrowsTo<CosLwLog::LogConsumer>, "Log Service object\n"},
    {&narrowsTo<CosLwLog::LogProducer>, "Log Service object\n"},
    {&narrowsTo<CosLwLog::Log>, "Log Service object\n"},
    {&narrowsTo<CosLwLog::LogStatus>, "Log Service object\n"},
    {&narrowsTo<CF::Port>, "Port object\n"},
    {&narrowsTo<CosEventComm::PushConsumer>, "EventService object\n"},
};

// The device's identifier, or the text that says it could not be read; the exception the read met,
// empty when it was read or the reference is nil.
// What the radio did with the read of the device's identifier. The exception is not noted on the
// thread: a printer's read is no call of the check around it.
CallJudgement::Answer printDevice(CResultsString& results, CF::Device_ptr device) {
  // No call is made on a nil reference, so the answer is NotMade even though a text has been
  // written.
  if (CORBA::is_nil(device)) {
    results << "nil Device object";
    return CallJudgement::Answer::NotMade;
  }
  // Holds unless one of the handlers below replaces it; the fallback text and the caller's warning
  // both depend on it.
  CallJudgement::Answer answer = CallJudgement::Answer::Returned;
  try {
    // The call returns a string the caller owns; the String_var frees it, also when a later step
    // throws.
    CORBA::String_var identifier = device->identifier();
    results << identifier.in();
  } catch (const CORBA::Exception& exception) {
    // Takes in system and user exceptions alike, since both derive from CORBA::Exception; answerOf
    // sorts them.
    answer = CallJudgement::answerOf(exception);
  } catch (...) {
    // Something other than a CORBA exception says nothing about the radio, so it is not counted as
    // an answer of its.
    answer = CallJudgement::Answer::NotMade;
  }
  // A printer reports no status and is no check: the text says the identifier could not be read.
  if (answer != CallJudgement::Answer::Returned) results << "unknown - exception occured";
  // No line end has been written on any path: the caller ends the line, and decides whether the
  // answer deserves a warning.
  return answer;
}

const char* trueOrFalse(CORBA::Boolean value) { return value ? "True" : "False"; }

// The kind line of an object, as asking it each known type tells; answer and met say what became
// of a question that raised.
std::string askKind(CORBA::Object_ptr object, CallJudgement::Answer& answer, std::string& met) {
  // An empty met is how callers know that no question raised, so text left from an earlier call
  // must go first. The answer, in contrast, is set only for a CORBA exception; callers give it a
  // starting value.
  met.clear();
  if (CORBA::is_nil(object)) return "nil object\n";
  try {
    // Asks row by row and stops at the first yes. A plain Device fails the rows from DomainManager
    // to LoadableDevice before its own row matches, so one print may cost several remote calls.
    for (const ObjectKindRow& row : kObjectKinds)
      if (row.narrows(object)) return row.line;
  } catch (const CORBA::Exception& raised) {
    // The first exception ends the search: later rows are not tried, and the kind stays unknown
    // even if one of them would have matched.
    answer = CallJudgement::answerOf(raised);
    met = raised._name();
    return "Unknown object - exception caught\n";
  } catch (...) {
    // There is no CORBA name to give here, yet met must not stay empty or the caller would take
    // the question as answered. The answer keeps the caller's value.
    met = "an exception";
    return "Unknown object - exception caught\n";
  }
  // Reached only when each row was asked and said no without raising, so met is still empty and no
  // warning follows.
  return "Unknown object\n";
}

}  // namespace

// Components are joined in order: id "a" with kind "b", then id "c" with an empty kind, gives
// "/a.b/c". A name of length 0 writes nothing.
CResultsString& operator<<(CResultsString& results, const CosNaming::Name& name) {
  for (CORBA::ULong i = 0; i < name.length(); ++i) {
    results << "/" << name[i].id.in();
    // Tests the first character for the terminator, so an empty kind adds no trailing dot.
    if (*name[i].kind.in() != '\0') results << "." << name[i].kind.in();
  }
  return results;
}

CResultsString& operator<<(CResultsString& results, CosLwLog::LogFullAction action) {
  // A two-way choice: a value other than WRAP prints as HALT, with no text for an invalid one. The
  // two state printers below work the same way.
  return results << (action == CosLwLog::WRAP ? "WRAP" : "HALT");
}

CResultsString& operator<<(CResultsString& results, CosLwLog::OperationalState state) {
  return results << (state == CosLwLog::enabled ? "enabled" : "disabled");
}

CResultsString& operator<<(CResultsString& results, CosLwLog::AdministrativeState state) {
  return results << (state == CosLwLog::locked ? "locked" : "unlocked");
}

std::string logLevelToString(CosLwLog::LogLevel level) {
  static const char* const kNames[] = {
      "SECURITY_ALARM",  "FAILURE_ALARM",        "DEGRADED_ALARM",
      "EXCEPTION_ERROR", "FLOW_CONTROL_ERROR",   "RANGE_ERROR",
      "USAGE_ERROR",     "ADMINISTRATIVE_EVENT", "STATISTIC_REPORT",
  };
  // The names start at level 1 while the array starts at 0: level 1 reads kNames[0] and level 9
  // reads kNames[8]. The range test keeps level 0 and levels above 9 away from the array.
  if (level >= 1 && level <= 9) return kNames[level - 1];
  return "PROGRAMMER_DEBUG" + std::to_string(level);
}

CResultsString& operator<<(CResultsString& results, const CosLwLog::LogTime& time) {
  return results << time.seconds << "." << time.nanoseconds;
}

CResultsString& operator<<(CResultsString& results, const CosLwLog::AvailabilityStatus& status) {
  return results << "Avail Status\n"
                 << "  Off Duty: " << trueOrFalse(status.off_duty) << "\n"
                 << "  Log Full: " << trueOrFalse(status.log_full) << "\n";
}

CResultsString& operator<<(CResultsString& results, const CosLwLog::ProducerLogRecord& record) {
  return results << "Producer Log Record\n"
                 << "  Producer Id:   " << record.producerId.in() << "\n"
                 << "  Producer Name: " << record.producerName.in() << "\n"
                 << "  Level:         " << logLevelToString(record.level) << "\n"
                 << "  Log Data:      \"" << record.logData.in() << "\"\n";
}

CResultsString& operator<<(CResultsString& results, const CosLwLog::LogRecord& record) {
  // Starts empty so that the Time line is still written, only blank, when localtime_r cannot
  // convert the seconds.
  char text[128] = "";
  const std::time_t seconds = record.time.seconds;
  std::tm local{};
  // localtime_r fills the caller's own structure, where localtime would use a static one shared
  // between threads.
  if (localtime_r(&seconds, &local)) std::strftime(text, sizeof text, "%B %d %Y %H:%M:%S", &local);
  results << "Log Record\n"
          << "  Id:   " << static_cast<unsigned long long>(record.id) << "\n"
          << "  Time: " << text << "\n";
  return results << record.info;
}

CResultsString& operator<<(CResultsString& results, const CosLwLog::LogRecordSequence& records) {
  // An empty sequence prints just this line with 0, unlike the device, service, string and
  // property sequences, which have an "Empty ..." text.
  results << "Number of records in sequence: " << records.length() << "\n";
  for (CORBA::ULong i = 0; i < records.length(); ++i) results << records[i];
  return results;
}

CResultsString& operator<<(CResultsString& results,
                           const CosLwLog::LogRecordSequence_var& records) {
  // in() gives a reference to the sequence held, so the _var must have been given one before it is
  // printed. The same goes for the other sequence _var overloads.
  return results << records.in();
}

CResultsString& printAdminState(CResultsString& results, StandardEvent::StateChangeType state) {
  switch (state) {
    case StandardEvent::LOCKED:
      return results << "LOCKED";
    case StandardEvent::UNLOCKED:
      return results << "UNLOCKED";
    case StandardEvent::SHUTTING_DOWN:
      return results << "SHUTTING_DOWN";
    // A number received in an event need not be one of the named values; it still gets a word. No
    // line end is written.
    default:
      return results << "Undefined";
  }
}

// Builds the report in three parts: tag and explanation from the table, minor code and completion
// status from the exception, then a fixed legend. It reads only the exception object and makes no
// remote call.
CResultsString& operator<<(CResultsString& results, const CORBA::SystemException& exception) {
  results << "---------------------< START: CORBA SystemException >-------------------\n"
          << "Caught CORBA SystemException = ";
  const char* const repositoryId = exception._rep_id();
  // Stays null when no row matches, which is what selects the ": " form below.
  const SystemExceptionRow* found = nullptr;
  for (const SystemExceptionRow& row : kSystemExceptions) {
    // The null test comes first because strcmp must not be given a null pointer. Contents are
    // compared, as equal ids need not share an address.
    if (repositoryId && std::strcmp(row.repositoryId, repositoryId) == 0) {
      found = &row;
      break;
    }
  }
  if (found) {
    results << found->tag;
    // Streaming a null explanation as text would not be valid, so rows such as OBJECT_NOT_EXIST
    // and TIMEOUT stop at their tag.
    if (found->explanation) results << found->explanation;
  } else {
    results << ": ";
  }
  // The leading line feed ends the line of a tag that has none: TIMEOUT gives " (TIMEOUT): " and
  // then "Minor code: ..." on the next line. After COMM_FAILURE, whose texts end their own lines,
  // it leaves a blank line instead.
  results << "\nMinor code: " << exception.minor() << "\n"
          << "Did CORBA Complete status?: ";
  switch (exception.completed()) {
    case CORBA::COMPLETED_YES:
      results << "Yes";
      break;
    case CORBA::COMPLETED_NO:
      results << "No";
      break;
    // Takes COMPLETED_MAYBE, and also a status outside the enumeration.
    default:
      results << "Maybe";
      break;
  }
  // The full stop closes the status sentence begun above, as in "Yes."; the legend follows
  // whichever status was printed.
  return results << ".\n\n"
                 << " COMPLETED YES = The Object Implementation has completed processing\n"
                 << "                 prior to the exception being raised.\n"
                 << " COMPLETED NO = The Object Implementation was never initiated prior\n"
                 << "                to the exception being raised.\n"
                 << " COMPLETED MAYBE = Indeterminate.\n"
                 << "\n\n---------------------< END: CORBA SystemException >-------------------\n";
}

CResultsString& operator<<(CResultsString& results, CF::Device::UsageType state) {
  switch (state) {
    case CF::Device::IDLE:
      return results << "IDLE";
    case CF::Device::ACTIVE:
      return results << "ACTIVE";
    case CF::Device::BUSY:
      return results << "BUSY";
    // A value outside the enumeration prints as INVALID rather than as nothing; the other device
    // state printers keep the same rule.
    default:
      return results << "INVALID";
  }
}

// Matches by enumerator name, not by number, so it cannot be exchanged with printAdminState, whose
// enumeration numbers the same names in another order.
CResultsString& operator<<(CResultsString& results, CF::Device::AdminType state) {
  switch (state) {
    case CF::Device::LOCKED:
      return results << "LOCKED";
    case CF::Device::SHUTTING_DOWN:
      return results << "SHUTTING_DOWN";
    case CF::Device::UNLOCKED:
      return results << "UNLOCKED";
    default:
      return results << "INVALID";
  }
}

CResultsString& operator<<(CResultsString& results, CF::Device::OperationalType state) {
  switch (state) {
    case CF::Device::ENABLED:
      return results << "ENABLED";
    case CF::Device::DISABLED:
      return results << "DISABLED";
    default:
      return results << "INVALID";
  }
}

CResultsString& operator<<(CResultsString& results, const CF::Device_var& device) {
  // The answer is dropped here: a single device that could not be read shows only in the text,
  // with no warning, whereas the sequence printer below gives one.
  printDevice(results, device.in());
  return results;
}

CResultsString& operator<<(CResultsString& results, const CF::DeviceSequence& devices) {
  if (devices.length() == 0) return results << "Empty Device sequence\n";
  // Makes one remote identifier call per device that is not nil, one after the other, so a long
  // list on a slow radio takes time to print. A failed read does not stop the loop.
  for (CORBA::ULong i = 0; i < devices.length(); ++i) {
    results << "Device " << i + 1 << ") ";
    const CallJudgement::Answer answer = printDevice(results, devices[i]);
    // Ends the device's line before the warning is given, since printDevice leaves it open.
    results << "\n";
    // What the radio did with a call no check judges still reaches the operator: a radio that
    // refuses or ignores identifier on a device of its domain is worth a look.
    CallJudgement::warnPassedOver(results, "Device " + std::to_string(i + 1) + " of the list",
                                  "identifier", answer);
  }
  return results;
}

CResultsString& operator<<(CResultsString& results, const CF::DeviceSequence_var& devices) {
  return results << devices.in();
}

CResultsString& operator<<(CResultsString& results,
                           const CF::DeviceManager::ServiceSequence& services) {
  if (services.length() == 0) return results << "Empty Service sequence\n";
  // Uses only the names already in the sequence; unlike the device list, it calls no remote
  // object.
  for (CORBA::ULong i = 0; i < services.length(); ++i)
    results << "Service " << i + 1 << ") " << services[i].serviceName.in() << "\n";
  return results;
}

CResultsString& operator<<(CResultsString& results,
                           const CF::DeviceManager::ServiceSequence_var& services) {
  return results << services.in();
}

CResultsString& operator<<(CResultsString& results, const CF::StringSequence& strings) {
  // Lets the reader tell an empty list from output that is missing. Filled lists are numbered from
  // 1, so element 0 appears as "String 1) ".
  if (strings.length() == 0) return results << "Empty String sequence\n";
  for (CORBA::ULong i = 0; i < strings.length(); ++i)
    results << "String " << i + 1 << ") " << strings[i].in() << "\n";
  return results;
}

CResultsString& operator<<(CResultsString& results, const CF::Properties& properties) {
  if (properties.length() == 0) return results << "Empty property sequence\n";
  for (CORBA::ULong i = 0; i < properties.length(); ++i) {
    const CF::DataType& property = properties[i];
    results << "Property: " << property.id.in() << "; ";
    // type() returns a reference the caller must release, which the _var does at the end of each
    // turn.
    CORBA::TypeCode_var type = property.value.type();
    // The kind is taken as it stands, without unwrapping aliases: a value whose type code is an
    // alias prints "kind: alias" and no value.
    const auto kind = static_cast<std::size_t>(type->kind());
    // The table has 36 rows, so kinds 0 to 35 find their own; a larger one, say 40, would read
    // past the end and gets row 33, "Unknown", instead.
    const KindRow& row = kind < sizeof kKinds / sizeof kKinds[0] ? kKinds[kind] : kKinds[33];
    // Must be tested before withValue: the objref row has that flag false, and the last branch
    // would print the kind without saying what the object is.
    if (kind == static_cast<std::size_t>(CORBA::tk_objref)) {
      results << "kind: objref; ";
      // Extraction through to_object gives the caller its own reference, so it is held in a _var
      // that releases it.
      CORBA::Object_var object;
      // A successful extraction goes to the Object_var printer, which may call the object and
      // write a warning after the line. Both outcomes end the line themselves, so no line feed is
      // added here.
      if (property.value >>= CORBA::Any::to_object(object.out()))
        results << object;
      else
        results << "Not an object\n";
    } else if (row.withValue) {
      results << "kind: " << row.name << "; value: " << property.value << "\n";
    } else {
      results << "kind: " << row.name << "\n";
    }
  }
  return results;
}

CResultsString& operator<<(CResultsString& results, CF::LoadableDevice::LoadType type) {
  switch (type) {
    case CF::LoadableDevice::KERNEL_MODULE:
      return results << "KERNEL_MODULE";
    case CF::LoadableDevice::DRIVER:
      return results << "DRIVER";
    case CF::LoadableDevice::SHARED_LIBRARY:
      return results << "SHARED_LIBRARY";
    case CF::LoadableDevice::EXECUTABLE:
      return results << "EXECUTABLE";
    // Keeps an unknown load type visible in the output as a word of its own.
    default:
      return results << "INVALID";
  }
}

CResultsString& operator<<(CResultsString& results, CF::ErrorNumberType number) {
  std::string name;
  // The lookup fills name through its reference and returns 0 on success; otherwise name is not
  // used and the number is not shown.
  if (PosixErrorUtils().getErrorName(number, name) != 0) return results << "INVALID";
  return results << name << "(" << static_cast<int>(number) << ")";
}

CResultsString& operator<<(CResultsString& results, const CORBA::Object_var& object) {
  // askKind sets this only for a CORBA exception. The starting value covers the other exceptions,
  // for which the warning would otherwise be given an unset answer.
  CallJudgement::Answer answer = CallJudgement::Answer::NotMade;
  std::string met;
  results << askKind(object.in(), answer, met);
  // A printer reports no status: the line says the object could not be asked, and a warning what
  // the radio did with the question, which no check judges.
  if (!met.empty())
    CallJudgement::warnPassedOver(results, "The object printed above", "type (is_a)", answer);
  return results;
}

// Writes nothing and gives no warning: the answer is dropped, so the caller must look at met to
// tell an object of no known type from one that could not be asked.
std::string objectKind(CORBA::Object_ptr object, std::string& met) {
  CallJudgement::Answer answer = CallJudgement::Answer::NotMade;
  return askKind(object, answer, met);
}

// The worse of the two wins, whichever side it is on. Steps PASSED, UNTESTED, FAILED, PASSED
// folded into an overall of PASSED give PASSED, UNTESTED, FAILED, FAILED. Start the overall at
// PASSED: one that starts at UNTESTED can never become PASSED, however many steps pass.
void mergeTestResult(CLogMsg::EReqStatus& overall, CLogMsg::EReqStatus step) {
  if (overall == CLogMsg::FAILED || step == CLogMsg::FAILED)
    overall = CLogMsg::FAILED;
  else if (overall == CLogMsg::UNTESTED || step == CLogMsg::UNTESTED)
    overall = CLogMsg::UNTESTED;
  else
    overall = CLogMsg::PASSED;
}
