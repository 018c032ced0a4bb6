#pragma once
// The list of invalid properties an UnknownFileSystemProperties carries: the FileSystem's and the
// FileManager's query judge it alike.
#include "CF.hh"
#include "CResultsString.h"

namespace InvalidPropertiesList {

// Whether the list names the one id asked and nothing else; an ERR line says what it holds
// instead.
bool namesUnknownAlone(const CF::Properties& invalid, const char* id, CResultsString& results);

}  // namespace InvalidPropertiesList
