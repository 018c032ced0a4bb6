#pragma once
// Whether an object the radio handed out, or was asked to release, still exists, asked of the
// object itself. A reference can name an object that has ended: its holder hands it out all the
// same, and the calls on it then fail. The object is asked through _non_existent, whose answer is
// this check's own, not a judgement of any earlier call.
#include <omniORB4/CORBA.h>

#include "VerdictBasis.h"

class CResultsString;

namespace ObjectExistence {

enum class Existence {
  Exists,      // _non_existent answered false, or the object answered the question otherwise
  Gone,        // _non_existent answered true, or the call raised OBJECT_NOT_EXIST
  Unanswered,  // COMM_FAILURE, TRANSIENT, TIMEOUT or NO_RESPONSE: nothing is known
};

// Writes an INF line when the question went unanswered, a WRN line naming the question when the
// object answered it with an exception.
Existence ask(CORBA::Object_ptr object, CResultsString& results);

// The basis of a pass a look of this kind was part of: the look can only fail what it follows (an
// object that answers it otherwise is taken to exist), so the pass rests on the other calls alone.
VerdictBasis withoutLook(const VerdictBasis& basis);

}  // namespace ObjectExistence
