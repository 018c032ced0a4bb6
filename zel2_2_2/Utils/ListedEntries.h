#pragma once
// A list of registered objects read from the radio holds each registration once: an entry that is
// nil, or that repeats an earlier entry's object, stands for no registration of its own. Told by
// the references themselves, with no call, so that a lookup that reads a list on its way judges
// the list it used and not only that the read returned.
#include <string>

#include "CResultsString.h"
#include "Core.h"
#include "Utils/CallJudgement.h"
#include "Utils/CommunicationWatch.h"

namespace ListedEntries {

// Whether entry i holds the object of an earlier entry (a nil entry holds none); an ERR line names
// the list and both positions when it does.
template <class Sequence>
bool repeatsEarlier(const Sequence& entries, CORBA::ULong i, const std::string& list,
                    CResultsString& results) {
  if (CORBA::is_nil(entries[i])) return false;
  for (CORBA::ULong j = 0; j < i; ++j) {
    if (CORBA::is_nil(entries[j]) || !entries[i]->_is_equivalent(entries[j])) continue;
    results << CLogMsg::ERR << "The " << list << " lists one object at zero-based positions " << j
            << " and " << i << ".\n";
    return true;
  }
  return false;
}

// The entries that repeat an earlier entry's object, each written as an ERR line.
template <class Sequence>
unsigned repeated(const Sequence& entries, const std::string& list, CResultsString& results) {
  unsigned count = 0;
  for (CORBA::ULong i = 0; i < entries.length(); ++i)
    if (repeatsEarlier(entries, i, list, results)) ++count;
  return count;
}

// The entries amiss in the list, each written as an ERR line naming the list and its position.
template <class Sequence>
unsigned amiss(const Sequence& entries, const std::string& list, CResultsString& results) {
  unsigned count = 0;
  for (CORBA::ULong i = 0; i < entries.length(); ++i) {
    if (CORBA::is_nil(entries[i])) {
      results << CLogMsg::ERR << "The " << list << " holds a nil entry at zero-based position "
              << i << ".\n";
      ++count;
    } else if (repeatsEarlier(entries, i, list, results)) {
      ++count;
    }
  }
  return count;
}

// The verdict a lookup draws from its read of the list: FAILED when the read was refused or
// returned an entry amiss, and none when it returned: a lookup knows only the entry it looks for,
// not what else must be listed, so it can fail the list but never pass it (the list's own test
// does, against what it knows must be there).
template <class SequenceVar>
CallJudgement::Verdict readVerdict(uint32_t code, const CommunicationWatch& watch,
                                   const SequenceVar& entries, const std::string& list,
                                   CResultsString& results) {
  if (code != 0) return CallJudgement::returnVerdict(code, watch, results);
  if (amiss(entries.in(), list, results) != 0) return CallJudgement::Verdict::Failed.restsOn(watch);
  return CallJudgement::Verdict::None;
}

// The verdict of a read the reader takes as the list's answer: FAILED when the read was refused or
// returned an entry amiss, PASSED when it returned none, and none when it went unanswered.
template <class SequenceVar>
CallJudgement::Verdict answerVerdict(uint32_t code, const CommunicationWatch& watch,
                                     const SequenceVar& entries, const std::string& list,
                                     CResultsString& results) {
  const CallJudgement::Verdict read = readVerdict(code, watch, entries, list, results);
  if (code == 0 && read == CallJudgement::Verdict::None)
    return CallJudgement::Verdict::Passed.restsOn(watch);
  return read;
}

}  // namespace ListedEntries
