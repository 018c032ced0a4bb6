#pragma once
// Everything Core exports: test registry and runs, test base, result text, messages and callbacks,
// requirement maps, status texts, error log, ORB, naming and POA access.
#include <cstdint>
#include <string>

#include <omniORB4/CORBA.h>
#include <omniORB4/Naming.hh>

#include "CBaseTest.h"
#include "CErrLogger.h"
#include "CLogMsg.h"
#include "CLogMsgFactory.h"
#include "CLogReqMsg.h"
#include "CLogResultMsg.h"
#include "COrbSession.h"
#include "CReqTestMap.h"
#include "CReqUsage.h"
#include "CResultsString.h"
#include "CStatus.h"
#include "CTestFactory.h"
#include "CTestReqMap.h"
#include "CaseInsensitiveString.h"
#include "CoreStatusCodes.h"
#include "OrbOptionTranslator.h"
#include "WaitScale.h"

// ---- Test registry and runs -------------------------------------------------------------------
bool RegisterTest(const std::string& testName, TestCreator creator);
void setLibraryName(const std::string& libraryName);
void setTestName(const std::string& testName);
std::string currentTestName();
bool factoryTestNameCheck(const std::string& testKey);
void clearAllTests();
// Never throws. True exactly when the test's RunTest returned 0; status carries the final code.
// A run that ends normally closes with one WRN line, kNoVerdictLine and then each requirement
// of the test that got no verdict ("; " between them), with the reason the test gave in brackets.
extern const char* const kNoVerdictLine;
bool runTest(const char* testName, const char* libraryName, const char* params,
             CResultsString& results, uint32_t& status);
const char* CoreVersion();
// Keeps its exported name; gives the version of the ORB Core is linked with.
const char* TaoVersion();

// ---- Messages and callbacks -------------------------------------------------------------------
typedef void (*CoreHCICallback)(CLogMsg* message, void* context);
typedef void (*CoreHCIDialogCallback)(const char* caption, const char* text, void* context);

CLogResultMsg* CoreCreateLoggerMsg(CLogMsg::ELevel level, const std::string& text);
CLogReqMsg* CoreCreateReqMsg(CLogMsg::EReqType type, const std::string& reqText,
                             CLogMsg::EReqStatus status);
std::string getReqMsgText(CLogMsg::EReqType type, const std::string& reqText,
                          CLogMsg::EReqStatus status);
// Ownership passes to the callback; with none registered the message is deleted.
void CoreSendMsg(CLogMsg* message);
void CoreSetHCICallback(CoreHCICallback callback, void* context);
void CoreSetHCIDialogCallback(CoreHCIDialogCallback callback, void* context);
// Blocks until the callback returns; returns at once when none is registered.
void CoreShowDialog(const char* caption, const char* text);

// ---- Requirement maps and usage counts ---------------------------------------------------------
bool addReqTestPair(const std::string& requirement, const std::string& testName);
int reqTestGetCount();
void reqTestResetCurrent();
bool reqTestGetNext(std::string& requirement);
int reqTestGetNumTestNames(const std::string& requirement);
bool reqTestGetTestName(const std::string& requirement, int index, std::string& testName);
void reqTestClear();
bool reqTestNameCheck(const std::string& testName);
int testReqGetCount();
void testReqResetCurrent();
bool testReqGetNext(std::string& testName);
int testReqGetNumReqNames(const std::string& testName);
bool testReqGetUsageByName(const std::string& testName, const std::string& requirement, int& usage);
bool testReqGetUsageByIndex(const std::string& testName, int index, std::string& requirement,
                            int& usage);
bool testReqIncrUsageByName(const std::string& testName, const std::string& requirementText);
bool testReqIncrUsageByIndex(const std::string& testName, int index);
bool testReqIncrUsageForCurrentTest(const std::string& requirementText);
void resetReqUsage(const std::string& testName);
void resetAllReqUsage();
void testReqClear();
void clearReqTestNames();
// Natural name order: digit runs compare as numbers (leading zeros equal), capital runs as text.
int compareNames(const std::string& a, const std::string& b);

// ---- Status texts ------------------------------------------------------------------------------
void getStatusString(uint32_t code, std::string& text);
std::string getStatusString(uint32_t code);
void LogErrorMessage(uint32_t code, CResultsString& results);
void LogWarningMessage(uint32_t code, CResultsString& results);

// ---- Error log ---------------------------------------------------------------------------------
void errLogWrite(const std::string& source, const std::string& text);

// ---- ORB, naming and POA -----------------------------------------------------------------------
// options: the operator's text; it is cut after the naming address, as the test manager expects.
bool OrbInitialize(const char* context, char* options, CResultsString& results, uint32_t& status);
// Does nothing: only a later OrbInitialize shuts the running ORB down, and Core stops it quietly
// at process exit. COrbSession::terminate stops it at once.
void OrbTerminate();
std::string OrbContext();
// The helpers below raise CORBA::BAD_INV_ORDER before a successful OrbInitialize and pass every
// exception of the call through.
CosNaming::NamingContext_ptr NamingContext();
void NameServiceBind(CosNaming::Name name, CORBA::Object_ptr object);
void NameServiceBindNewContext(const CosNaming::Name& name, CosNaming::NamingContext_ptr& context);
void NameServiceUnbind(CosNaming::Name name);
CORBA::Object_ptr NameServiceResolve(CosNaming::Name name);
void NameServiceList(CORBA::ULong howMany, CosNaming::BindingList_out list,
                     CosNaming::BindingIterator_out iterator);
// After it succeeds the held context is marked destroyed (a WRN line says so) until the next
// start-up.
void NameServiceDestroy();
bool NamingContextDestroyed();
CORBA::Object_ptr OrbStringToObject(const char* text);
// Takes the reference over and releases it.
std::string OrbObjectToString(CORBA::Object_var object);
PortableServer::ObjectId* PoaServantToId(PortableServer::Servant servant);
PortableServer::ObjectId* PoaReferenceToId(CORBA::Object_ptr object);
void PoaDeactivateObject(const PortableServer::ObjectId& id);
