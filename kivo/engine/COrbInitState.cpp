/*
 * Keeps a flag that only a successful start-up sets, and that a failed start-up, a stop or changed
 * ORB settings clear. OptionsForRun combines it with a live query about the naming context.
 */
#include "COrbInitState.h"

#include "COrbOptions.h"
#include "Core.h"

COrbInitState::COrbInitState() : contextDestroyed_([] { return NamingContextDestroyed(); }) {}

COrbInitState::COrbInitState(ContextDestroyed contextDestroyed)
    : contextDestroyed_(std::move(contextDestroyed)) {}

bool COrbInitState::OrbInitialised() const {
  // The query runs only while the flag is set, and its answer is not stored; an empty function
  // counts as not destroyed.
  return orbInitialised_ && !(contextDestroyed_ && contextDestroyed_());
}

void COrbInitState::OnOrbInitDone(uint32_t status) {
  // A start-up only happens while the flag is clear or the naming context was destroyed; a failed
  // one leaves no ORB behind, so the next run must try again.
  orbInitialised_ = status == 0;
}

void COrbInitState::OnOrbStopped() { orbInitialised_ = false; }

bool COrbInitState::OrbFieldsDiffer(const CDocGeneralInfo& a, const CDocGeneralInfo& b,
                                    bool withLocalEndpoint) {
  return a.context != b.context || a.endpoint != b.endpoint ||
         a.additionalParam != b.additionalParam || a.orb != b.orb ||
         (withLocalEndpoint && a.localEndpoint != b.localEndpoint);
}

void COrbInitState::OnGeneralInfoConfirmed(const CDocGeneralInfo& before,
                                           const CDocGeneralInfo& after) {
  // Equal fields leave the flag as it was, so confirming unchanged settings never marks a stopped
  // ORB as initialised.
  if (OrbFieldsDiffer(before, after, true)) orbInitialised_ = false;
}

void COrbInitState::OnGeneralInfoLoaded(const CDocGeneralInfo& before,
                                        const CDocGeneralInfo& loaded) {
  // Passing false keeps a differing local endpoint from forcing a restart.
  if (OrbFieldsDiffer(before, loaded, false)) orbInitialised_ = false;
}

std::string COrbInitState::OptionsForRun(const CDocGeneralInfo& info) const {
  return OrbInitialised() ? std::string() : COrbOptions::BuildOrbOptions(info);
}
