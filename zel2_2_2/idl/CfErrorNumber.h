#pragma once
// Host error numbers as the CF error numbers of the same POSIX name; every other value, 0
// included, is CF_NOTSET.
#include <string>

#include "CF.hh"

CF::ErrorNumberType cfErrorNumber(int hostErrno);

// The two exceptions the station's file servants raise for a host failure: the CF number of the
// host's errno and the host's text for it.
CF::FileException hostFileException(int hostErrno);
CF::File::IOException hostIOException(int hostErrno);
