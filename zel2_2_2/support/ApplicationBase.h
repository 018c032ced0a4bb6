#pragma once
// The base of every test of the radio's CF::Application. The tests drive the pseudo waveform,
// whose assembly controller counts each call it receives, the exceptions it raises and the calls
// whose arguments were exactly the station's, and raises chosen failures in its operation modes.
//
// A test finds the running PseudoWaveform (findPseudoWaveform), reads the counters, sets the
// controller's mode, calls the application and judges the counters with the check operations.
// The one test that needs a fresh application prepares the domain, creates the waveform itself and
// cleans up after it. Every domain call goes through the AppInstallUtilities part's wrapper.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "wrappers/ApplicationInterface.h"
#include "wrappers/ApplicationFactoryInterface.h"
#include "CResultsString.h"
#include "CosLwLog.hh"
#include "support/AppInstallUtilities.h"
#include "support/NewLogBase.h"
#include "PsuedoOperationMode.hh"
#include "Utils/CommunicationWatch.h"

class ApplicationBase : public NewLogBase, public AppInstallUtilities {
 public:
  using Mode = PsuedoOperationMode::EPseudoOperationMode;

  // What the record an application writes of its release holds ("a|b": either word).
  static const std::vector<std::string> releaseLogKeywords;

  ApplicationBase();
  ~ApplicationBase() override;

  // Binds app to the running PseudoWaveform, found by its name, else by its profile. 0, the domain
  // manager's resolve code, or 0xC0005.
  uint32_t findPseudoWaveform(ApplicationInterface& app, CResultsString& results);

  // The assembly controller's counters through the application; 0 or 0xC0038.
  static uint32_t queryCounter(ApplicationInterface& app, const std::string& id,
                               CORBA::ULong& value, CResultsString& results);
  static uint32_t queryCounters(ApplicationInterface& app, const std::string& firstId,
                                const std::string& secondId, CORBA::ULong& firstValue,
                                CORBA::ULong& secondValue, CResultsString& results);
  // ASSEMBLYCONTROLLER_OPERATION_MODE through the application (OE0091 secondary); 0 or 0xC0037.
  static uint32_t setAssemblyControllerMode(ApplicationInterface& app, Mode mode,
                                            CResultsString& results);
  // After a release: the mode put back while the application still answers. When the release
  // reached the application (released, or left unanswered) the configure is a clean-up: an
  // application being released may refuse it, so it judges nothing, and a failure leaves a WRN
  // naming the mode that may stay. Otherwise it is judged as setAssemblyControllerMode judges it.
  // 0 when the mode was put back or the application is gone, else 0xC0037.
  static uint32_t putBackAssemblyControllerMode(ApplicationInterface& app, Mode mode, Mode left,
                                                bool releaseReached, CResultsString& results);
  // One mode configured under propertyId, with no line and no verdict: the caller judges it, or,
  // as the put-back after a release that reached the application, leaves it unjudged, for an
  // application being released may refuse it. The configure's code.
  static uint32_t configureModeUnjudged(PropertySetInterface& component, const char* propertyId,
                                        Mode mode, CResultsString& results);
  // After an expected exception did not come: whether the call or the exception was lost, as
  // PseudoModeUtils::analyzeCounters tells from the two counters, with the call and the counters'
  // reads it rests on.
  static uint32_t analyzeAssemblyControllerCounters(
      ApplicationInterface& app, const std::string& callCounterId,
      const std::string& exceptionCounterId, CORBA::ULong initialCalls,
      CORBA::ULong initialExceptions, CORBA::ULong finalCalls, CORBA::ULong finalExceptions,
      const std::string& callRequirement, const std::string& exceptionRequirement,
      unsigned long& verdict, CResultsString& results, const VerdictBasis& call,
      const VerdictBasis& countersRead);
  // 0 or 0xC003A.
  static uint32_t checkCounter(const std::string& id, CORBA::ULong actual, CORBA::ULong expected,
                               CResultsString& results);
  // The call's status with its counter's check: 0, 0xC003A or 0xC003B.
  static uint32_t checkCallAndCounter(uint32_t callStatus, uint32_t counterStatus,
                                      CResultsString& results);
  // An operation's counter check with the parameter counter's: 0, 0xC003A, 0xC003C or 0xC003D.
  static uint32_t checkCounterAndParameters(const std::string& counterId, uint32_t counterStatus,
                                            uint32_t parameterStatus, CResultsString& results);

  // The object bound in the naming service under a component's elementId ("/Domain/.../Name");
  // an exception is written as the wrappers write it and returned as its code.
  static uint32_t resolveElementId(const std::string& elementId, CORBA::Object_var& object,
                                   CResultsString& results);

  // Whether entry i of componentNamingContexts names the component of an earlier entry: each
  // component has one naming context, and a second entry for one names none of its own. An ERR
  // line names the component and both positions when it does.
  static bool listsComponentAgain(const CF::Application::ComponentElementSequence& contexts,
                                  CORBA::ULong i, CResultsString& results);

  // Whether a call that did not give the expected answer brought no answer of the radio's to
  // judge: it went unanswered, or was never made. The watch began right before the call.
  static bool noAnswer(uint32_t status, const CommunicationWatch& watch);

  // Whether the application is gone, as a released object is: its identifier raises
  // OBJECT_NOT_EXIST, or TRANSIENT from a process that ended. An application that answers, or
  // answers otherwise, is still there.
  static bool gone(ApplicationInterface& app, CResultsString& results);

  // The application as the producer of its log records: its name and identifier, read while it
  // still runs (a released application answers neither); the identifier the domain announced for
  // it in place of one read otherwise (AnnouncedApplications::identityFor), and the name this
  // station created it under in place of another one answered (which fails OE0122, secondary).
  // 0 or the failing read's code; a read the radio refused fails its attribute (OE0122 or OE0101,
  // secondary).
  static uint32_t readProducer(ApplicationInterface& app, Producer& producer,
                               CResultsString& results);

  // For a test that creates the waveform itself: the domain manager, the station's file system
  // mounted, no PseudoWaveform running, the SAD installed unless its factory is there, and that
  // factory found. Throws the failing step's code.
  void preparePseudoWaveform(CResultsString& results);
  void installPseudoWaveform(CResultsString& results);
  // Creates the PseudoWaveform into `application`, releasing one found running first; the last
  // failing step's code, or 0.
  uint32_t createPseudoWaveform(CResultsString& results);
  // The line naming a create of the PseudoWaveform that made no application, as no verdict rests
  // on the create: how the radio answered it. Nothing for a create that made one, or that the
  // station never sent.
  static void warnCreateFailed(uint32_t code, const CommunicationWatch& watch,
                               CResultsString& results);
  // Uninstalls what preparePseudoWaveform installed and unmounts the file system. Always 0.
  uint32_t cleanupPseudoWaveform(CResultsString& results);

 protected:
  // The ERR line and true when the parameter text holds a field: the parameterless tests then
  // return 0x1000B.
  bool unexpectedParameters(char* params, CResultsString& results);
  // The entry of a parameterless test: 0x1000B for a field, else body between two traces.
  uint32_t runWithoutParameters(char* params, CResultsString& results,
                                const std::function<uint32_t(CResultsString&)>& body);
  // The station's runTest values: the one input of test 1 (PW_RUNTEST_PARAM_VALUE = 0xF0000000).
  static CF::Properties runTestValues();

  ApplicationInterface application;
  ApplicationFactoryInterface applicationFactory;
  bool pseudoWaveformInstalled = false;
};
