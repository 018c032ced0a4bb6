#pragma once
// A look at what a file holds for a check whose verdict rests on it, where FileUtility::lookAtHeld
// is the look that judges nothing: a call of the look the radio refused fails its own requirement,
// and one it left unanswered is named, as what the look opened may stay open.
#include <optional>
#include <string>

#include "CResultsString.h"
#include "VerdictBasis.h"
#include "support/FileUtility.h"

// The look; none when a call before the reads again failed or one went unanswered (unanswered is
// set then). told: the open, sizeOf and reads whose answers tell what the file holds, and the
// seek and reads again when they were answered.
std::optional<FileUtility::HeldOctets> lookAtHeldFor(FileSystemInterface& fileSystem,
                                                     const std::string& fileName,
                                                     CORBA::ULong expected, VerdictBasis& told,
                                                     bool& unanswered, CResultsString& results);
