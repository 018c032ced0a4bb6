/*
 * Puts a single _non_existent call to an object and sorts what comes back, so that a caller can
 * tell an object that has ended from a radio that stays silent.
 */
#include "wf/Utils/ObjectExistence.h"

#include "CResultsString.h"
#include "Utils/CommunicationWatch.h"

namespace ObjectExistence {

Existence ask(CORBA::Object_ptr object, CResultsString& results) {
  try {
    return object->_non_existent() ? Existence::Gone : Existence::Exists;
  } catch (const CORBA::OBJECT_NOT_EXIST&) {
    // This handler has to stand before the general one: OBJECT_NOT_EXIST is a CORBA::Exception
    // too, and there it would count as an answer.
    CommunicationWatch::noteRaised();
    return Existence::Gone;
  } catch (const CORBA::Exception& raised) {
    CommunicationWatch::noteRaised();
    if (!CommunicationWatch::isUnanswered(raised)) {
      // Only an object that is there answers at all, with whatever it answers.
      results << CLogMsg::WRN << "The object answered whether it exists (non_existent) with "
              << raised._name()
              << "; it is there to answer, so it is taken to exist.\n";
      return Existence::Exists;
    }
    results << CLogMsg::INF << "Whether the object still exists went unanswered.\n";
    return Existence::Unanswered;
  }
}

VerdictBasis withoutLook(const VerdictBasis& basis) { return basis.without("_non_existent"); }

}  // namespace ObjectExistence
