// The base's loading steps: the load types the device's PRF allows, a load that steps down through
// them from the station's file system, and the naming-service name the load-and-execute module
// binds itself under.
#include <unistd.h>

#include <cstdlib>

#include "Core.h"
#include "wrappers/DeviceStatusTable.h"
#include "support/DeviceTestBase.h"
#include "wrappers/LoadableDeviceStatusTable.h"
#include "Utils/ExceptionLadder.h"
#include "Utils/ResultsPrintUtils.h"
#include "XMLUtils/SimpleElement.h"
#include "XMLUtils/XMLUtilsInterface.h"
#include "idl/Kivo_FileSystem_i.h"
#include "wf/Utils/ZelUtils.h"

namespace {

using Codes = LoadableDeviceStatusTable;

// This id both names the context in kivoName and opens the two-part name built in
// createLoadAndExecuteName, so the two have to stay the same for the module's name to lie inside
// that context.
const char* const kKivoContext = "KIVO";

// The load type a PRF value names, as text or as a number; false for any other text.
bool loadTypeOf(const std::string& type, const std::string& value,
                CF::LoadableDevice::LoadType& loadType) {
  // The position in this table is cast straight to LoadType, so the order must follow the
  // enumerators, from KERNEL_MODULE at 0 to EXECUTABLE at 3.
  static const char* const kNames[] = {"KERNEL_MODULE", "DRIVER", "SHARED_LIBRARY", "EXECUTABLE"};
  if (type == "string") {
    for (int kind = 0; kind < 4; ++kind)
      if (value == kNames[kind]) {
        loadType = static_cast<CF::LoadableDevice::LoadType>(kind);
        return true;
      }
    // The match is exact, case included; without one, loadType is left as the caller set it.
    return false;
  }
  // Base 0 lets the profile write the number in decimal, hexadecimal or octal: "3" and "0x3" both
  // give 3.
  const long number = std::strtol(value.c_str(), nullptr, 0);
  long kind = number;
  // The number is first cut to the width of its declared type, as the property itself would hold
  // it: 65537 as a ushort becomes 1. A "long" needs no such step.
  if (type == "ushort") kind = static_cast<unsigned short>(number);
  if (type == "short") kind = static_cast<short>(number);
  if (type == "ulong") kind = static_cast<long>(static_cast<unsigned long>(number));
  loadType = static_cast<CF::LoadableDevice::LoadType>(static_cast<CORBA::ULong>(kind));
  return true;
}

// "_get_identifier" -> "identifier": an attribute by its name, as a line names it.
std::string attributeOrOperation(const std::string& operation) {
  // Both prefixes are five characters long, which is what substr(5) relies on; rfind with position
  // 0 matches at the very start only.
  if (operation.rfind("_get_", 0) == 0 || operation.rfind("_set_", 0) == 0)
    return operation.substr(5);
  return operation;
}

CosNaming::Name kivoName() {
  CosNaming::Name name;
  name.length(1);
  name[0].id = kKivoContext;
  name[0].kind = "";
  return name;
}

}  // namespace

// Here loadType is both input and output: it comes in as the highest type the caller would use and
// is lowered to the lowest type the profile lists. Coming in as 3 with 2 and 1 listed, it leaves
// as 1; coming in as 1 with only 3 listed, it stays 1. On a nonzero status it is unchanged.
uint32_t DeviceTestBase::getLoadType(std::string propertyId, CF::LoadableDevice::LoadType& loadType,
                                     CResultsString& results) {
  std::vector<CF::LoadableDevice::LoadType> listed;
  const CommunicationWatch reading;
  if (const uint32_t status = listedLoadTypes(propertyId, listed, results)) {
    // The callers load with the type they had; a profile that could not be read is the
    // operator's to know, as the type may not be the device's, and so is the call it stopped at.
    if (status != Codes::kNoLoadTypeProperty && status != Codes::kLoadTypePropertyNotFound &&
        status != Codes::kLoadTypesNotExtracted) {
      results << CLogMsg::WRN << "The Device's property file could not be read for its load types";
      const VerdictBasis made = reading.calls();
      // A call is named only if one went unanswered or raised; otherwise the last call made would
      // be blamed for a failure that came from elsewhere, such as the content of the file.
      if (!made.calls.empty() && (reading.unanswered() || reading.raised()))
        results << " (the last call made was " << attributeOrOperation(made.calls.back().operation)
                << " on a " << made.calls.back().interface << ")";
      results << ": the module is loaded as type " << loadType << ".\n";
    }
    return status;
  }
  // The comparison is unsigned, so a negative number from the profile counts as a very large one
  // and is not taken for the lowest type.
  for (const CF::LoadableDevice::LoadType kind : listed)
    if (static_cast<CORBA::ULong>(kind) < static_cast<CORBA::ULong>(loadType)) loadType = kind;
  return 0;
}

// Appends the load types of one allocation property to listed, in the profile's order. A nonzero
// status comes back before anything is appended, and a status of 0 may still leave listed empty
// when no value named a type.
uint32_t DeviceTestBase::listedLoadTypes(const std::string& propertyId,
                                         std::vector<CF::LoadableDevice::LoadType>& listed,
                                         CResultsString& results) {
  if (propertyId == ZelUtils::kEmptyParam) {
    results << CLogMsg::DBG << "No ID supplied to identify LoadType property.\n";
    return Codes::kNoLoadTypeProperty;
  }
  results << CLogMsg::DBG << "Find the Device's property profile.\n";
  std::string prfPath;
  // Cleared before the path is looked up and set once it is found, so that loadTypeVerdict can
  // tell a call refused on the way to the property file from a failure after it was reached.
  prfReached_ = false;
  if (const uint32_t status = getPRFPathName(prfPath, results)) return status;
  prfReached_ = true;
  results << CLogMsg::DBG << "Retrieving allocate properties to check for LoadType property.\n";
  XMLUtilsInterface xml;
  std::vector<SimpleElement> allocations;
  if (const uint32_t status = xml.getAllocateSimpleElements(prfPath, allocations, results))
    return status;
  // This points into allocations, which must therefore not be changed while property is in use.
  // The first element with the id wins over later duplicates.
  const SimpleElement* property = nullptr;
  for (const SimpleElement& element : allocations)
    if (element.id == propertyId) {
      property = &element;
      break;
    }
  if (!property) {
    results << CLogMsg::INF << "Could not find the LoadType allocation property " << propertyId
            << " in the PRF file " << prfPath << ".\n";
    return Codes::kLoadTypePropertyNotFound;
  }
  static const struct {
    const char* type;
    const char* line;
  } kTypes[] = {{"string", "LoadTypes are strings.\n"},
                {"ulong", "LoadTypes are unsigned longs.\n"},
                {"long", "LoadTypes are longs.\n"},
                {"ushort", "LoadTypes are unsigned shorts.\n"},
                {"short", "LoadTypes are shorts.\n"}};
  // Besides being the text to log, line marks the type as known: still null after the loop, it
  // means that loadTypeOf has no reading for the property's type. A type added to kTypes needs its
  // conversion there too.
  const char* line = nullptr;
  for (const auto& known : kTypes)
    if (property->type == known.type) line = known.line;
  if (!line) {
    results << CLogMsg::INF << "Unable to extract the LoadTypes from the sequence.\n";
    return Codes::kLoadTypesNotExtracted;
  }
  results << CLogMsg::DBG << line;
  // The count covers the values read, not those accepted: "DRIVER", "OTHER", "EXECUTABLE" are
  // logged as 1 to 3, yet only the first and third reach listed.
  int n = 0;
  for (const std::string& value : property->values) {
    CF::LoadableDevice::LoadType kind = CF::LoadableDevice::KERNEL_MODULE;
    const bool named = loadTypeOf(property->type, value, kind);
    results << CLogMsg::DBG << ++n << ") ";
    if (property->type == "string")
      results << value << "\n";
    else
      results << kind << "\n";
    if (named) listed.push_back(kind);
  }
  return 0;
}

// The activated servant is kept in the member loadFileSystem, so it outlives this call while the
// device reads from it. The caller owns the returned reference, and a nil one says that the
// activation failed.
CF::FileSystem_ptr DeviceTestBase::makeLoadFileSystem(CResultsString& results) {
  // getenv gives null for an unset variable, which is why root is tested before it is passed on.
  const char* root = std::getenv("KIVO_FS_DIRECTORY");
  try {
    loadFileSystem = station::activate(new Kivo_FileSystem_i(root ? root : ""));
    return loadFileSystem.reference<CF::FileSystem>();
  } catch (const CORBA::Exception& e) {
    results << CLogMsg::DBG << "Creating the Kivo FileSystem raised " << e._name() << ".\n";
  }
  return CF::FileSystem::_nil();
}

// Starts at the caller's loadType and goes one type lower each time the device answers
// kInvalidLoadKind. If 3 and 2 are refused and 1 is taken, loadType leaves as 1, the type the
// caller should go on with. Any other answer, success or failure, ends the loop at once.
uint32_t DeviceTestBase::loadWithSupportedLoadType(CF::LoadableDevice::LoadType& loadType,
                                                   const std::string& fileName,
                                                   CResultsString& results) {
  CF::FileSystem_var fileSystem = makeLoadFileSystem(results);
  if (CORBA::is_nil(fileSystem)) return DeviceStatusTable::kNoKivoFileSystem;
  uint32_t status = 0;
  for (;;) {
    results << CLogMsg::INF << "Attempting a load type of " << loadType << ".\n";
    CF::ErrorNumberType errorNumber = CF::CF_NOTSET;
    std::string message;
    // Each attempt passes a duplicated reference, so fileSystem keeps its own for the next round.
    status = loadableDevice.load(CF::FileSystem::_duplicate(fileSystem), fileName, loadType,
                                 errorNumber, message, results);
    // KERNEL_MODULE is 0, so the loop must stop there before the subtraction below would leave the
    // enumeration.
    if (status != Codes::kInvalidLoadKind || loadType == CF::LoadableDevice::KERNEL_MODULE) break;
    results << CLogMsg::INF
            << "The load type was not supported, trying again with the next load type.\n";
    loadType = static_cast<CF::LoadableDevice::LoadType>(static_cast<int>(loadType) - 1);
  }
  // Still kInvalidLoadKind here means that even KERNEL_MODULE was refused, so no lower type is
  // left to try.
  if (status == Codes::kInvalidLoadKind) {
    results << CLogMsg::ERR << "Could not find a load type supported by the LoadableDevice.\n";
    return Codes::kNoSupportedLoadType;
  }
  if (status != 0) LogErrorMessage(status, results);
  return status;
}

// The counterpart of loadWithSupportedLoadType that climbs towards EXECUTABLE, using a file system
// the caller supplies. It also hands back the errorNumber and message of the load, and leaves it
// to the caller to log a status other than an unsupported type.
uint32_t DeviceTestBase::loadSteppingUp(CF::FileSystem_ptr fileSystem, const std::string& fileName,
                                        CF::LoadableDevice::LoadType& loadKind,
                                        CF::ErrorNumberType& errorNumber, std::string& message,
                                        CResultsString& results) {
  for (;;) {
    results << CLogMsg::INF << "Attempting a load type of " << loadKind << ".\n";
    const uint32_t status = loadableDevice.load(CF::FileSystem::_duplicate(fileSystem), fileName,
                                                loadKind, errorNumber, message, results);
    if (status != Codes::kInvalidLoadKind) return status;
    // Using >= on the unsigned value also stops a loadKind that came in above EXECUTABLE, instead
    // of counting up from it.
    if (static_cast<CORBA::ULong>(loadKind) >= CF::LoadableDevice::EXECUTABLE) {
      results << CLogMsg::ERR << "Could not find a load type supported by the LoadableDevice.\n";
      return Codes::kNoSupportedLoadType;
    }
    results << CLogMsg::INF
            << "The load type was not supported, trying again with the next load type.\n";
    loadKind = static_cast<CF::LoadableDevice::LoadType>(static_cast<int>(loadKind) + 1);
  }
}

// Makes or finds the KIVO context, then fills name with the path the module is to bind and frees
// that path of an old binding. It binds nothing under the name itself. The caller passes name and
// context to removeLoadAndExecuteName afterwards.
uint32_t DeviceTestBase::createLoadAndExecuteName(CosNaming::Name& name,
                                                  CosNaming::NamingContext_var& context,
                                                  CResultsString& results) {
  results << CLogMsg::INF << "Creating KIVO Naming Context\n";
  const CosNaming::Name kivo = kivoName();
  uint32_t status = 0;
  try {
    CosNaming::NamingContext_ptr created = CosNaming::NamingContext::_nil();
    NameServiceBindNewContext(kivo, created);
    // The _var takes ownership of the raw reference here, so created must not be released
    // separately.
    context = created;
  } catch (const CosNaming::NamingContext::AlreadyBound&) {
    results << CLogMsg::DBG << "Naming Context KIVO already bound.\n";
    // The context an earlier run left is the one the module binds in.
    try {
      // The resolve needs its own try block, since an exception thrown inside a handler is not
      // caught by the handlers beside it.
      CORBA::Object_var bound = NameServiceResolve(kivo);
      context = CosNaming::NamingContext::_narrow(bound);
    } catch (...) {
      status = ExceptionLadder::handleCurrentException(results);
    }
  } catch (...) {
    status = ExceptionLadder::handleCurrentException(results);
  }
  if (status != 0) {
    LogErrorMessage(status, results);
    return status;
  }

  results << CLogMsg::INF
          << "Creating Name the KivoLoadAndExecute will use to register in the NameService\n";
  // One byte less than the array is offered to gethostname, so the last zero stays in place and a
  // truncated host name is still terminated.
  char host[512 - 4] = {};
  ::gethostname(host, sizeof host - 1);
  // The result is KIVO/LaE_ plus the host name, so stations on different hosts do not share a
  // binding: host "bench1" gives LaE_bench1. The length of 2 also tells removeLoadAndExecuteName
  // that there is a module name to unbind.
  name.length(2);
  name[0].id = kKivoContext;
  name[0].kind = "";
  name[1].id = (std::string("LaE_") + host).c_str();
  name[1].kind = "";
  try {
    // A leftover binding would make the module's own bind fail with AlreadyBound; NotFound is the
    // usual case and needs no action.
    NameServiceUnbind(name);
    results << CLogMsg::DBG << "Naming Context " << name
            << " was already in the Naming Service.  Its was unbound.\n";
  } catch (const CosNaming::NamingContext::NotFound&) {
  } catch (...) {
    // By now context and name are both set, so the clean-up can still remove the KIVO context
    // after this failure.
    return ExceptionLadder::handleCurrentException(results);
  }
  results << CLogMsg::INF << "Name Binding will be " << name << "\n";
  return 0;
}

// The order matters: a naming context that still holds bindings refuses destroy with NotEmpty, so
// the module's name goes first, then the KIVO binding, then the context itself.
void DeviceTestBase::removeLoadAndExecuteName(const CosNaming::Name& name,
                                              CosNaming::NamingContext_var& context,
                                              CResultsString& results) {
  // Nothing of the station's was bound when the context was never made.
  if (CORBA::is_nil(context)) return;
  // Each step is tried whatever the one before did: a binding left behind would greet the next
  // run. The module unbinds itself when it ends, so its name may rightly be gone already; what
  // else fails is left on the naming service, and the operator is told.
  if (name.length() > 1) {
    try {
      NameServiceUnbind(name);
    } catch (const CosNaming::NamingContext::NotFound&) {
    } catch (const CORBA::Exception& e) {
      results << CLogMsg::WRN << "The name " << name << " may be left in the NameService: its "
              << "unbind raised " << e._name() << ".\n";
    }
  }
  results << CLogMsg::INF << "Removing KIVO context from the NameService.\n";
  try {
    NameServiceUnbind(kivoName());
  } catch (const CORBA::Exception& e) {
    results << CLogMsg::WRN << "The KIVO context may be left bound in the NameService: its "
            << "unbind raised " << e._name() << ".\n";
  }
  try {
    // Unbinding removes only the name, not the context object, so it has to be destroyed through
    // the reference kept since its creation.
    context->destroy();
  } catch (const CORBA::Exception& e) {
    results << CLogMsg::WRN << "The KIVO naming context may be left in the NameService: its "
            << "destroy raised " << e._name() << ".\n";
  }
  // With the reference now nil, a second call returns at the check on top.
  context = CosNaming::NamingContext::_nil();
}
