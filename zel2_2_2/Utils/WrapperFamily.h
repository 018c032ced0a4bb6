#pragma once
// What one wrapper class writes and returns around its remote calls: its status family, the lines
// of its initialisation, its not-initialised answer, and the system-exception rows of its family.
// One constant per wrapper class; WrappedObject and RemoteCall read it, so the shape of every
// initialisation and every call is written once.
#include <cstdint>

#include "CLogMsg.h"
#include "Utils/StatusFamily.h"

struct LevelledLine {
  CLogMsg::ELevel level;
  const char* text;  // nullptr: no line
};

// When the family's texts are added to Core's table during an initialisation.
enum class RegisterFamily {
  first,          // before anything else
  afterNilCheck,  // once the object is known to be usable
  onSuccess,      // only by an initialisation that succeeds
};

// A system exception that a family maps to a code of its own instead of the generic one.
struct SystemExceptionCode {
  uint32_t code;     // 0: the family has no such row
  const char* line;  // written at DBG before the report; nullptr: none
};

enum class OutParameters {
  reset,  // message "" and error number 0 before every call
  keep,   // written only when a declared exception is caught
};

// What an initialisation does to a wrapper that is initialised already.
enum class Reinitialization {
  clearsFlag,  // the flag drops first: a failed attempt leaves the wrapper not initialised
  keepsFlag,   // nothing changes until a usable object is taken (Port)
};

// When the new reference replaces the held one.
enum class HoldReference {
  onSuccess,    // once every part is initialised
  beforeParts,  // as soon as the object is known not to be nil, even if a part then fails
};

struct WrapperFamily {
  const StatusFamily& codes;
  RegisterFamily registerFamily;
  LevelledLine overwriting;   // at a re-initialisation of an initialised wrapper
  LevelledLine nilObject[2];  // the second may be empty
  uint32_t nilObjectCode;
  LevelledLine initialized;  // the success line
  uint32_t notInitializedCode;
  LevelledLine notInitialized;
  CLogMsg::ELevel traceLevel;
  SystemExceptionCode objectNotExist;
  SystemExceptionCode transient;
  OutParameters outParameters;
  Reinitialization reinitialization = Reinitialization::clearsFlag;
  HoldReference holdReference = HoldReference::onSuccess;
};
