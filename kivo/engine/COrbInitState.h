#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "CDocGeneralInfo.h"

// Decides whether the next run must start the ORB again, and so whether it hands the worker an
// option string. The ORB counts as initialised from a successful start-up until the operator
// changes what the ORB was started from, or until the naming service's root context was destroyed.
class COrbInitState {
 public:
  // Whether the ORB's root naming context was destroyed since the last start-up; Core's by default.
  using ContextDestroyed = std::function<bool()>;

  COrbInitState();
  explicit COrbInitState(ContextDestroyed contextDestroyed);

  bool OrbInitialised() const;
  // The outcome of a start-up, reported like a test named "orbInit": 0 is success.
  void OnOrbInitDone(uint32_t status);
  // The ORB was stopped (the test libraries it may serve for were unloaded).
  void OnOrbStopped();
  // The general-information dialog was confirmed: a changed UUT context, naming-service endpoint,
  // additional parameters, ORB or local endpoint address clears the flag (the two check boxes do
  // not).
  void OnGeneralInfoConfirmed(const CDocGeneralInfo& before, const CDocGeneralInfo& after);
  // A .gix file was loaded: the same fields but the local endpoint address, which a file does not
  // hold.
  void OnGeneralInfoLoaded(const CDocGeneralInfo& before, const CDocGeneralInfo& loaded);
  // The option string a run hands to the worker, or empty when the ORB stays as it is.
  std::string OptionsForRun(const CDocGeneralInfo& info) const;

  static bool OrbFieldsDiffer(const CDocGeneralInfo& a, const CDocGeneralInfo& b,
                              bool withLocalEndpoint);

 private:
  bool orbInitialised_ = false;
  ContextDestroyed contextDestroyed_;
};
