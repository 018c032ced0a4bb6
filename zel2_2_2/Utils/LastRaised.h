#pragma once
// What the exception ladder of this thread saw last: a caller that just watched one of its calls
// raise learns which system exception it was, where the wrapper's status code does not tell.
//
//   const CommunicationWatch read;
//   const uint32_t code = manager.fileSys(fileSystem, results);
//   if (code != 0 && read.raised() && LastRaised::objectNotExist()) ...
#include <omniORB4/CORBA.h>

namespace LastRaised {

// The ladder's, for every exception it notes.
void note(const CORBA::Exception& raised);
// Whether the last exception noted on this thread was OBJECT_NOT_EXIST: the object is gone.
bool objectNotExist();

}  // namespace LastRaised
