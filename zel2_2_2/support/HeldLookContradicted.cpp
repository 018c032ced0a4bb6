#include <algorithm>

#include "support/HeldLook.h"
#include "wrappers/FileStatusTable.h"

namespace heldLook {

namespace {

// Whether octets hold written's octets from its from-th on, and nothing more; with no written,
// whether they are as many.
bool holdsWritten(const CF::OctetSequence& octets, CORBA::ULong expected,
                  const CF::OctetSequence* written, CORBA::ULong from) {
  if (octets.length() + from != expected) return false;
  return !written || std::equal(octets.get_buffer(), octets.get_buffer() + octets.length(),
                                written->get_buffer() + from);
}

// The first place octets differ from written's, or where one ends before the other.
CORBA::ULong firstDifference(const CF::OctetSequence& octets, const CF::OctetSequence& written) {
  const CORBA::ULong common = std::min(octets.length(), written.length());
  return static_cast<CORBA::ULong>(
      std::mismatch(octets.get_buffer(), octets.get_buffer() + common, written.get_buffer()).first -
      octets.get_buffer());
}

}  // namespace

std::optional<Contradicted> judgeContradicted(const std::string& fileName, CORBA::ULong expected,
                                              const CF::OctetSequence* written,
                                              const FileUtility::HeldOctets& look,
                                              const LookCalls& calls,
                                              const CommunicationWatch& watch,
                                              CResultsString& results) {
  const bool firstHolds = holdsWritten(look.octets, expected, written, 0);
  // Reads from the second octet on tell nothing of the first, nor whether a file too short to be
  // read again holds what was written.
  const bool againHolds = look.readAgain && holdsWritten(look.again, expected, written, 1);
  const bool sizeHolds = look.sizeOf == expected;
  const char* const against =
      written ? "the octets written" : "as many octets as were written";
  if (firstHolds && !sizeHolds && (againHolds || (!look.readAgain && expected < 3))) {
    results << CLogMsg::ERR << "'" << fileName << "' answers sizeOf() " << look.sizeOf
            << " where reads of it answer " << against << " (" << expected
            << "): sizeOf() did not answer the size of the file.\n";
    FileUtility::reportOfRadio(results, "OE0520",
                               CallJudgement::Verdict::Failed.restsOn(calls.sizeOf), watch);
    Contradicted found{FileStatusTable::kSizeOfWrong, calls.reads};
    found.agreeing.add(calls.again);
    return found;
  }
  if (firstHolds || !againHolds || !sizeHolds) return std::nullopt;
  // A first octet that alone differs is the other judgement's: nothing but a read from the file's
  // start shows it.
  if (written && look.octets.length() == expected &&
      std::equal(look.octets.get_buffer() + 1, look.octets.get_buffer() + expected,
                 written->get_buffer() + 1))
    return std::nullopt;
  results << CLogMsg::ERR << "'" << fileName << "' answers read() from its start with "
          << look.octets.length() << " octets";
  if (written)
    results << ", other than were written from zero-based location "
            << firstDifference(look.octets, *written);
  results << ", where its sizeOf() and reads of it from location 1 answer " << against << " ("
          << expected << "): read() did not answer what the file holds.\n";
  FileUtility::reportOfRadio(results, "OE0511",
                             CallJudgement::Verdict::Failed.restsOn(calls.reads), watch);
  Contradicted found{FileStatusTable::kReadWrongLength, calls.sizeOf};
  found.agreeing.add(calls.again);
  return found;
}

}  // namespace heldLook
