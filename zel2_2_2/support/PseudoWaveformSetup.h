#pragma once
// The steps that put the pseudo waveform on the radio and take it off again, shared by the
// Application tests that create it themselves and by "ApplicationFactory create PseudoWaveform":
// releasing one found running, installing its SAD from the station's file system unless its
// factory is there already, and uninstalling what the run installed.
#include <cstdint>
#include <string>

#include "CF.hh"
#include "CResultsString.h"
#include "VerdictBasis.h"

class ApplicationFactoryInterface;
class ApplicationInterface;
class DomainManagerInterface;

class PseudoWaveformSetup {
 public:
  // The profile handed to installApplication: the SAD on the station's mounted file system.
  static std::string profile();

  // What a PseudoWaveform is created with: ASSEMBLYCONTROLLER_WRITEONLY = 2048.
  static CF::Properties initialConfiguration();

  // A PseudoWaveform found running is released and, after a pause, looked for again: 0 when none
  // runs then, else stillRunning (its line written without a line end, which the caller's status
  // text completes). application is bound to what was found. noneRunning, when given, tells
  // whether the domain's list showed that none runs: a lookup it refused or left unanswered is
  // passed over, and leaves that unknown. listed, when given, gets the domain's list as the last
  // lookup read it, with the calls of that lookup.
  struct ListSeen {
    CF::DomainManager::ApplicationSequence entries;
    VerdictBasis basis;
  };
  static uint32_t releaseRunning(DomainManagerInterface& domainManager,
                                 ApplicationInterface& application, uint32_t stillRunning,
                                 CResultsString& results, bool* noneRunning = nullptr,
                                 ListSeen* listed = nullptr);
  // Installs the SAD unless a factory named "PseudoWaveform 2.2.2" exists (OE0259 secondary on the
  // installation); installed is set only when this call installed it. 0 or the install's code.
  static uint32_t install(DomainManagerInterface& domainManager, bool& installed,
                          CResultsString& results);
  // Binds factory to the pseudo waveform's factory, found by its name, the SAD's, else by the SAD
  // it was installed from: its identifier is what the tests judge, so it cannot be what finds it. Looked at
  // again up to the domain's list delay while neither finds it. Found by the SAD alone, its name
  // is read again and judged. 0 or the last lookup's code (0x4004C when neither is listed).
  static uint32_t findFactory(DomainManagerInterface& domainManager,
                              ApplicationFactoryInterface& factory, CResultsString& results);
  // The SAD the running PseudoWaveform was created from, as the station knows it, never from the
  // application's own answers. The station creates it through a factory it installs from its own
  // SAD and uninstalls once the application runs; a factory of that name still listed was
  // installed by the operator, and the SAD is the one its softwareProfile names. That answer is
  // another operation's: one refused or left unanswered, or that names no file, leaves the SAD
  // unknown (its code), with a line.
  static uint32_t createdFrom(DomainManagerInterface& domainManager, std::string& sad,
                              CResultsString& results);
  // Uninstalls what install installed, by its SAD's id; a failure is written and returned.
  static uint32_t uninstall(DomainManagerInterface& domainManager, CResultsString& results);
};
