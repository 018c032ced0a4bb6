#pragma once
// Printers of CORBA, Core Framework and lightweight-log values into a CResultsString. None sets a
// level: the text goes out at the level in force. Each returns the results so that writes chain.
#include <string>

#include <omniORB4/CORBA.h>
#include <omniORB4/Naming.hh>

#include "CF.hh"
#include "CLogMsg.h"
#include "CosLwLog.hh"
#include "StandardEvent.hh"

class CResultsString;

// "/id" and, for a kind, ".kind" per component; no line end.
CResultsString& operator<<(CResultsString& results, const CosNaming::Name& name);

CResultsString& operator<<(CResultsString& results, CosLwLog::LogFullAction action);
CResultsString& operator<<(CResultsString& results, CosLwLog::OperationalState state);
CResultsString& operator<<(CResultsString& results, CosLwLog::AdministrativeState state);
// "SECURITY_ALARM" .. "STATISTIC_REPORT" for 1..9, else "PROGRAMMER_DEBUG" and the number.
std::string logLevelToString(CosLwLog::LogLevel level);
CResultsString& operator<<(CResultsString& results, const CosLwLog::LogTime& time);
CResultsString& operator<<(CResultsString& results, const CosLwLog::AvailabilityStatus& status);
CResultsString& operator<<(CResultsString& results, const CosLwLog::ProducerLogRecord& record);
// The time in local time; set TZ to read it as another zone does.
CResultsString& operator<<(CResultsString& results, const CosLwLog::LogRecord& record);
CResultsString& operator<<(CResultsString& results, const CosLwLog::LogRecordSequence& records);
CResultsString& operator<<(CResultsString& results, const CosLwLog::LogRecordSequence_var& records);

// The administrative values of a state-change event: LOCKED, UNLOCKED, SHUTTING_DOWN, else
// "Undefined". (CF::Device::AdminType orders the same names differently.)
CResultsString& printAdminState(CResultsString& results, StandardEvent::StateChangeType state);

// The system-exception report that every wrapper writes for a caught system exception.
CResultsString& operator<<(CResultsString& results, const CORBA::SystemException& exception);

CResultsString& operator<<(CResultsString& results, CF::Device::UsageType state);
CResultsString& operator<<(CResultsString& results, CF::Device::AdminType state);
CResultsString& operator<<(CResultsString& results, CF::Device::OperationalType state);
// The device's identifier (a remote call), "nil Device object", or "unknown - exception occured".
CResultsString& operator<<(CResultsString& results, const CF::Device_var& device);
CResultsString& operator<<(CResultsString& results, const CF::DeviceSequence& devices);
CResultsString& operator<<(CResultsString& results, const CF::DeviceSequence_var& devices);
CResultsString& operator<<(CResultsString& results,
                           const CF::DeviceManager::ServiceSequence& services);
CResultsString& operator<<(CResultsString& results,
                           const CF::DeviceManager::ServiceSequence_var& services);
CResultsString& operator<<(CResultsString& results, const CF::StringSequence& strings);
// Per property its id, the kind of its value and, for the basic kinds, the value.
CResultsString& operator<<(CResultsString& results, const CF::Properties& properties);
CResultsString& operator<<(CResultsString& results, CF::LoadableDevice::LoadType type);
// "CFEINVAL(16)"; "INVALID" for a value outside the enumeration.
CResultsString& operator<<(CResultsString& results, CF::ErrorNumberType number);
// The kind of object a reference denotes, as one line; the narrows may call the object.
CResultsString& operator<<(CResultsString& results, const CORBA::Object_var& object);
// The same line as a text. The narrows ask the object the ORB's is_a question: when one met an
// exception, the line says the object could not be asked and met names that exception.
std::string objectKind(CORBA::Object_ptr object, std::string& met);

// Folds one step's verdict into the overall one: FAILED over UNTESTED over PASSED.
void mergeTestResult(CLogMsg::EReqStatus& overall, CLogMsg::EReqStatus step);
