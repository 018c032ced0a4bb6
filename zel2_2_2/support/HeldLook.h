#pragma once
// A look at what a file holds for a check whose verdict rests on it, where FileUtility::lookAtHeld
// is the look that judges nothing: a call of the look the radio refused fails its own requirement,
// and one it left unanswered is named, as what the look opened may stay open.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "CF.hh"
#include "CResultsString.h"
#include "Utils/CommunicationWatch.h"
#include "VerdictBasis.h"
#include "support/FileUtility.h"

// The look; none when a call before the reads again failed or one went unanswered (unanswered is
// set then). told: the open, sizeOf and reads whose answers tell what the file holds, and the
// seek and reads again when they were answered.
std::optional<FileUtility::HeldOctets> lookAtHeldFor(FileSystemInterface& fileSystem,
                                                     const std::string& fileName,
                                                     CORBA::ULong expected, VerdictBasis& told,
                                                     bool& unanswered, CResultsString& results);

// The look's own steps, which FileUtility's unjudged look and its judgement of a write share.
namespace heldLook {

// The calls of a look at what a file holds, for a judgement that rests on them.
struct LookCalls {
  // Told of a call the radio refused or left unanswered, or of an open that returned a nil File
  // (OE0556, kOpenReturnedNoFile), while the call's watch stands: its operation, the requirement
  // of that operation and the code of its failure.
  std::function<void(const char* operation, const char* requirement, uint32_t code,
                     const CommunicationWatch& call)>
      failed;
  // The open, sizeOf and reads whose answers tell what the file holds; the seek and the reads
  // again, when every one of them was answered.
  VerdictBasis told;
  VerdictBasis again;
  // Of told: the sizeOf, and the reads that read the file whole the first time.
  VerdictBasis sizeOf;
  VerdictBasis reads;
  // A call of the look before its close went unanswered.
  bool unanswered = false;
};

// FileUtility::lookAtHeld, each call's failure told to calls; none when a call before the reads
// again failed. A close that fails leaves the look as it was.
std::optional<FileUtility::HeldOctets> look(FileSystemInterface& fileSystem,
                                            const std::string& fileName, CORBA::ULong expected,
                                            LookCalls& calls);

// Whether the file, read again from its second octet to the one before its last and then its
// last, answers first's octets after the first; none when the seek or a read was not answered. The
// last read reaches one octet past reach as well; again, when given, gets what the reads answered.
std::optional<bool> readsAgain(CF::File_ptr file, const CF::OctetSequence& first, LookCalls& calls,
                               CORBA::ULong reach = 0, CF::OctetSequence* again = nullptr);

// A call of a look the radio refused fails its own requirement; one it left unanswered is named,
// as what the look opened may stay open.
std::function<void(const char*, const char*, uint32_t, const CommunicationWatch&)> failedCall(
    const std::string& fileName, CResultsString& results);

}  // namespace heldLook

namespace heldLook {

// One call of a look whose answer alone contradicts what the station wrote, where the look's other
// answers agree with it: the reads that read the file whole the first time, or its sizeOf.
struct Contradicted {
  uint32_t code = 0;        // the step's code of the File family
  VerdictBasis agreeing;    // the look's calls that answered what the station wrote
};

// Of a look at a file written whole with expected octets (written: those octets, when the caller
// knows them): the call whose answer alone contradicts what was written, its requirement FAILED
// (secondary, on that call, unless no call of the look's watch reached the radio) after an ERR
// line; none when the answers do not single one out. A first octet that only reads from the
// file's start show is never singled out.
std::optional<Contradicted> judgeContradicted(const std::string& fileName, CORBA::ULong expected,
                                              const CF::OctetSequence* written,
                                              const FileUtility::HeldOctets& look,
                                              const LookCalls& calls,
                                              const CommunicationWatch& watch,
                                              CResultsString& results);

}  // namespace heldLook
