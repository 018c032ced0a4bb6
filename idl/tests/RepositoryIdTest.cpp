// The ids a real radio compares in _is_a and in every any it receives.
#include "CF.hh"
#include "CosLwLog.hh"
#include "Kivo.hh"
#include "KivoEvent.hh"
#include "KivoFileSystem.hh"
#include "LoadAndExecute.hh"
#include "LogService.hh"
#include "PortTypes.hh"
#include "PseudoDeviceMgr.hh"
#include "PseudoWaveform.hh"
#include "PsuedoOperationMode.hh"
#include "PullPorts.hh"
#include "PushPorts.hh"
#include "StandardEvent.hh"

#include <gtest/gtest.h>

#include <string>

namespace {

// Both pointers are borrowed: actual points at a string held by a generated constant or a
// TypeCode, expected at a literal, so a case owns nothing and frees nothing.
struct IdCase {
  const char* actual;
  const char* expected;
};

TEST(RepositoryIdTest, IdsMatchThoseARadioServes) {
  // Two sources are checked because a type has its id in one of two places: interfaces give theirs
  // through the static _PD_repoId, while structs, enums, exceptions and sequences give theirs
  // through the id() of their TypeCode. The CosLwLog rows alone carry the omg.org prefix.
  const IdCase cases[] = {
      {CF::DomainManager::_PD_repoId, "IDL:CF/DomainManager:1.0"},
      {CF::FileManager::_PD_repoId, "IDL:CF/FileManager:1.0"},
      {CF::ExecutableDevice::_PD_repoId, "IDL:CF/ExecutableDevice:1.0"},
      {CF::_tc_ErrorNumberType->id(), "IDL:CF/ErrorNumberType:1.0"},
      {CF::_tc_Properties->id(), "IDL:CF/Properties:1.0"},
      {CF::FileSystem::_tc_FileInformationType->id(), "IDL:CF/FileSystem/FileInformationType:1.0"},
      {CF::DomainManager::_tc_ApplicationAlreadyInstalled->id(),
       "IDL:CF/DomainManager/ApplicationAlreadyInstalled:1.0"},
      {CosLwLog::Log::_PD_repoId, "IDL:omg.org/CosLwLog/Log:1.0"},
      {CosLwLog::LogAdministrator::_PD_repoId, "IDL:omg.org/CosLwLog/LogAdministrator:1.0"},
      {CosLwLog::_tc_LogRecord->id(), "IDL:omg.org/CosLwLog/LogRecord:1.0"},
      {CosLwLog::_tc_LogFullAction->id(), "IDL:omg.org/CosLwLog/LogFullAction:1.0"},
      {CosLwLog::_tc_LogLevelSequence->id(), "IDL:omg.org/CosLwLog/LogLevelSequence:1.0"},
      {StandardEvent::_tc_DomainManagementObjectAddedEventType->id(),
       "IDL:StandardEvent/DomainManagementObjectAddedEventType:1.0"},
      {StandardEvent::_tc_SourceCategoryType->id(), "IDL:StandardEvent/SourceCategoryType:1.0"},
      {PortTypes::_tc_UlongLongSequence->id(), "IDL:PortTypes/UlongLongSequence:1.0"},
      {LogService::Log::_PD_repoId, "IDL:LogService/Log:1.0"},
      {LogService::_tc_LogLevelSequenceType->id(), "IDL:LogService/LogLevelSequenceType:1.0"},
      // Kivo.idl includes CosLwLog.idl: its prefix must stop at the end of that file.
      {Kivo::Service::_PD_repoId, "IDL:Kivo/Service:1.0"},
      {Kivo::_tc_KivoTestEvent->id(), "IDL:Kivo/KivoTestEvent:1.0"},
      {KivoEvent::_tc_anySeq->id(), "IDL:KivoEvent/anySeq:1.0"},
      {KivoFileSystem::FileSystem::_tc_InvalidConfiguration->id(),
       "IDL:KivoFileSystem/FileSystem/InvalidConfiguration:1.0"},
      {KivoFileSystem::_tc_EFSOperationMode->id(), "IDL:KivoFileSystem/EFSOperationMode:1.0"},
      {PsuedoOperationMode::_tc_EPseudoOperationMode->id(),
       "IDL:PsuedoOperationMode/EPseudoOperationMode:1.0"},
      {LoadAndExecute::LaE::_PD_repoId, "IDL:LoadAndExecute/LaE:1.0"},
      {PseudoWaveform::_tc_ReqReport->id(), "IDL:PseudoWaveform/ReqReport:1.0"},
      {PseudoDeviceMgr::DeviceMgr::_PD_repoId, "IDL:PseudoDeviceMgr/DeviceMgr:1.0"},
      {PushPorts::StringSeqConsumer::_PD_repoId, "IDL:PushPorts/StringSeqConsumer:1.0"},
      {PullPorts::AnyProducer::_PD_repoId, "IDL:PullPorts/AnyProducer:1.0"},
  };
  // EXPECT_STREQ compares the characters, not the pointers, and does not stop the loop, so one run
  // reports each id that differs.
  for (const IdCase& c : cases) {
    EXPECT_STREQ(c.expected, c.actual);
  }
}

// The TypeCode is a plain _ptr to a generated constant: it is borrowed and must not be released
// here.
struct EnumCase {
  CORBA::TypeCode_ptr type;
  // Pins the size, so an enumerator added after the probed one still shows up.
  CORBA::ULong count;
  // Zero-based, so it must stay below count; member_name raises Bounds for an index past the end.
  CORBA::ULong probe;
  const char* probeName;
};

// Peers exchange enums by number, and the station prints error numbers and modes by value.
TEST(RepositoryIdTest, EnumeratorsKeepThePublishedNumbering) {
  // Where the probe is count - 1 it names the last enumerator: 44 members, probe 43, CF_EXDEV. The
  // probes at 25 and 8 look inside the list: one enumerator inserted before CF_ENOENT would move
  // it to 26, and index 25 would then give another name.
  const EnumCase cases[] = {
      {CF::_tc_ErrorNumberType, 44, 25, "CF_ENOENT"},
      {CF::_tc_ErrorNumberType, 44, 43, "CF_EXDEV"},
      {PsuedoOperationMode::_tc_EPseudoOperationMode, 26, 8, "PSEUDO_SHUTDOWN_MODE"},
      {PsuedoOperationMode::_tc_EPseudoOperationMode, 26, 25, "PSEUDO_INVALID_OBJECT"},
      {KivoFileSystem::_tc_EFSOperationMode, 6, 5, "FS_INVALID_FILENAME_MODE"},
      {StandardEvent::_tc_SourceCategoryType, 5, 4, "SERVICE"},
      {LogService::_tc_LogLevelType, 25, 24, "PROGRAMMER_DEBUG16"},
      {CosLwLog::_tc_LogFullAction, 2, 1, "HALT"},
  };
  for (const EnumCase& c : cases) {
    // A count mismatch prints only two numbers; the trace adds the id of the enum they belong to.
    SCOPED_TRACE(c.type->id());
    EXPECT_EQ(c.count, c.type->member_count());
    EXPECT_STREQ(c.probeName, c.type->member_name(c.probe));
  }
}

}  // namespace
