#pragma once
// The tests' handle on a test component deployed on the radio (the pseudo waveform's assembly
// controller and resources, the pseudo devices): it puts the component into an operation mode
// through configure, checks the error number and message of the exception that came back, and,
// when an expected exception did not arrive, compares the component's call and exception counters
// from before and after the call to tell whether the call or the exception was lost on the way.
#include <cstdint>
#include <string>

#include "CF.hh"
#include "wrappers/PropertySetInterface.h"
#include "PsuedoOperationMode.hh"
#include "VerdictBasis.h"

class CResultsString;

class PseudoModeUtils : public PropertySetInterface {
 public:
  using Mode = PsuedoOperationMode::EPseudoOperationMode;

  // A copy of the component's PropertySet wrapper (its flag and its own duplicate).
  explicit PseudoModeUtils(const PropertySetInterface& component);

  // The mode's "PSEUDO_..." name, or "Not a mode" and 0x1F000F.
  static uint32_t getModeName(const Mode& mode, std::string& name);
  // Sends the mode (also one that is no mode) under propertyId; 0 or 0x1F0003 (SCA91D1).
  uint32_t configureOperationMode(const std::string& propertyId, Mode mode,
                                  CResultsString& results);
  // What a query of the mode under propertyId shows after its configure returned: a configure the
  // radio answered but did not carry out leaves the component in the mode it had. Another mode,
  // none, or a refused query each get an ERR line; the mode is a status property, so the read
  // moves no counter.
  enum class ModeShown { Held, Other, NoMode, Unanswered };
  ModeShown readBackMode(const std::string& propertyId, Mode mode, CResultsString& results);
  // configureOperationMode with the mode read back, for a set-up whose later checks need the mode
  // taken: SCA91D1 (secondary) rests on the configure and the read, and FAILS when the read shows
  // another mode; a read that shows none leaves the configure's return alone to judge (and fails
  // OE0096, secondary, when it was answered) with a WRN. 0 when the mode is shown, else 0x1F0003.
  uint32_t configureOperationModeShown(const std::string& propertyId, Mode mode,
                                       CResultsString& results);
  static uint32_t verifyErrorNumber(const CF::ErrorNumberType& received,
                                    const CF::ErrorNumberType& expected, CResultsString& results);
  uint32_t verifyMessage(const std::string& received, const std::string& expected,
                         CResultsString& results);
  // incremented: the counter rose by exactly one. 0, 0x1F0004 (a value that does not extract
  // before a good one) or 0x1F0005 (no value).
  uint32_t compareCounter(const CF::Properties& initial, const CF::Properties& final,
                          const std::string& counterId, bool& incremented, CResultsString& results);
  // After an operation that should have raised did not: verdict 0x1F0008 (the component raised,
  // the exception was lost), 0x1F0007 (the call never reached it) or 0x1F0009 (the counters
  // disagree). Returns 0 unless a counter could not be read. A loss rests on the call and on the
  // counters' reads (countersRead); that the call reached the component rests on the reads alone,
  // for the counters show it whatever the call answered, a system exception after it ran included.
  uint32_t analyzeCounters(const CF::Properties& initial, const CF::Properties& final,
                           const std::string& callCounterId, const std::string& exceptionCounterId,
                           const std::string& callRequirement,
                           const std::string& exceptionRequirement, unsigned long& verdict,
                           CResultsString& results, const VerdictBasis& call,
                           const VerdictBasis& countersRead);

 private:
  // Says which mode goes under propertyId and sends it in one configure; name gets the mode's name.
  uint32_t sendMode(const std::string& propertyId, Mode mode, std::string& name,
                    CResultsString& results);
  // The lines of a configure of the mode that did not return; 0x1F0003.
  static uint32_t modeNotConfigured(uint32_t status, const std::string& propertyId,
                                    const std::string& name, CResultsString& results);
};
