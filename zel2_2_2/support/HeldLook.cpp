#include "support/HeldLook.h"

#include <algorithm>

#include "CLogMsg.h"
#include "Utils/RefusedStep.h"
#include "wrappers/FileStatusTable.h"
#include "wrappers/FileSystemInterface.h"
#include "wrappers/FileSystemStatusTable.h"

namespace {

using heldLook::LookCalls;

// One call of a look, under a watch of its own: false when the radio raised or said nothing, after
// calls were told; the call joins into when it returned.
template <typename Call>
bool lookCall(LookCalls& calls, VerdictBasis* into, const char* operation, const char* requirement,
              uint32_t code, Call call) {
  const CommunicationWatch watch;
  try {
    call();
  } catch (const CORBA::Exception& raised) {
    CommunicationWatch::note(raised);
    calls.unanswered = calls.unanswered || CommunicationWatch::isUnanswered(raised);
    if (calls.failed) calls.failed(operation, requirement, code, watch);
    return false;
  }
  if (into) into->add(watch.calls());
  return true;
}

}  // namespace

namespace heldLook {

// Every octet but the first is read again at another place in a read's answer than the first time,
// by reads of other lengths, the first of them ending before the file's end: a read that spoils
// one place of its answers (its first, its last, one between) shows as reads that disagree, a file
// that holds other octets as reads that agree. The last read asks one octet more than is left, as
// the first did.
std::optional<bool> readsAgain(CF::File_ptr file, const CF::OctetSequence& first,
                               LookCalls& calls, CORBA::ULong reach, CF::OctetSequence* again) {
  const CORBA::ULong length = first.length();
  // A first read that answered fewer octets than the file holds leaves the last read short of
  // the file's end unless it asks for what the writes were to leave past it.
  const CORBA::ULong lastAsked =
      std::max<CORBA::ULong>(2, reach + 2 > length ? reach + 2 - length : 0);
  CF::OctetSequence_var between, last;
  VerdictBasis calledAgain;
  if (!lookCall(calls, &calledAgain, "setFilePointer", "OE0525",
                FileStatusTable::kSetFilePointerFailed, [&] { file->setFilePointer(1); }) ||
      !lookCall(calls, &calledAgain, "read", "OE0511", FileStatusTable::kReadWrongLength,
                [&] { file->read(between.out(), length - 2); }) ||
      !lookCall(calls, &calledAgain, "read", "OE0511", FileStatusTable::kReadWrongLength,
                [&] { file->read(last.out(), lastAsked); }))
    return std::nullopt;
  calls.again.add(calledAgain);
  if (again) {
    again->length(between->length() + last->length());
    std::copy(between->get_buffer(), between->get_buffer() + between->length(),
              again->get_buffer());
    std::copy(last->get_buffer(), last->get_buffer() + last->length(),
              again->get_buffer() + between->length());
  }
  return between->length() == length - 2 &&
         std::equal(between->get_buffer(), between->get_buffer() + between->length(),
                    first.get_buffer() + 1) &&
         last->length() == 1 && last[0] == first[length - 1];
}

std::optional<FileUtility::HeldOctets> look(FileSystemInterface& fileSystem,
                                            const std::string& fileName, CORBA::ULong expected,
                                            LookCalls& calls) {
  CF::FileSystem_var held = fileSystem.getFileSystem();
  if (CORBA::is_nil(held.in())) return std::nullopt;
  CF::File_var file;
  const CommunicationWatch openCall;
  if (!lookCall(calls, &calls.told, "open", "OE0552", FileSystemStatusTable::kOpenFailed,
                [&] { file = held->open(fileName.c_str(), true); }))
    return std::nullopt;
  // A nil File from an open that returned is open's own wrong answer.
  if (CORBA::is_nil(file.in())) {
    if (calls.failed)
      calls.failed("open", "OE0556", FileSystemStatusTable::kOpenReturnedNoFile, openCall);
    return std::nullopt;
  }
  FileUtility::HeldOctets look;
  // A File the radio does not serve is open's answer, not its sizeOf's: an old File, closed.
  bool notServed = false;
  bool whole = lookCall(calls, &calls.sizeOf, "sizeOf", "OE0520", FileStatusTable::kSizeOfFailed,
                        [&] {
                          try {
                            look.sizeOf = file->sizeOf();
                          } catch (const CORBA::OBJECT_NOT_EXIST&) {
                            notServed = true;
                          }
                        });
  if (notServed) {
    if (calls.failed)
      calls.failed("open", "OE0556", FileStatusTable::kObjectNotExist, openCall);
    return std::nullopt;
  }
  calls.told.add(calls.sizeOf);
  // Read until the file answers nothing more, so that a file holding more than was written shows
  // it; a file that never ends is cut after 64 reads.
  const CORBA::ULong chunk = expected + 1;
  for (int reads = 0; whole && reads < 64; ++reads) {
    CF::OctetSequence_var got;
    whole = lookCall(calls, &calls.reads, "read", "OE0511", FileStatusTable::kReadWrongLength,
                     [&] { file->read(got.out(), chunk); });
    if (!whole || got->length() == 0) break;
    const CORBA::ULong at = look.octets.length();
    look.octets.length(at + got->length());
    std::copy(got->get_buffer(), got->get_buffer() + got->length(), look.octets.get_buffer() + at);
  }
  calls.told.add(calls.reads);
  look.readBack = look.octets.length();
  if (whole && look.readBack >= 3) {
    const std::optional<bool> agree =
        readsAgain(file.in(), look.octets, calls, expected, &look.again);
    look.readAgain = agree.has_value();
    look.octetsAgree = agree == true;
  }
  // Whatever the look met, the File it opened is not left open on the radio.
  const bool silent = calls.unanswered;
  lookCall(calls, nullptr, "close", "OE0523", FileStatusTable::kClosedFileUsable,
           [&] { file->close(); });
  calls.unanswered = silent;
  if (!whole) return std::nullopt;
  return look;
}

std::function<void(const char*, const char*, uint32_t, const CommunicationWatch&)> failedCall(
    const std::string& fileName, CResultsString& results) {
  return [&fileName, &results](const char* operation, const char* requirement, uint32_t code,
                               const CommunicationWatch& call) {
    if (code == FileSystemStatusTable::kOpenReturnedNoFile ||
        code == FileStatusTable::kObjectNotExist) {
      results << CLogMsg::ERR << "open() of '" << fileName
              << (code == FileStatusTable::kObjectNotExist
                      ? "' returned a File the radio does not serve (OBJECT_NOT_EXIST)"
                      : "' returned a nil File")
              << " while the station read the file back.\n";
      FileUtility::reportOfRadio(results, requirement,
                                 CallJudgement::Verdict::Failed.restsOn(call), call);
      return;
    }
    results << CLogMsg::ERR << "The radio " << (call.unanswered() ? "left " : "refused ")
            << operation << " of '" << fileName << "'" << (call.unanswered() ? " unanswered" : "")
            << " while the station read the file back.\n";
    CallJudgement::failRefusedStep(results, requirement, code, call);
  };
}

}  // namespace heldLook

std::optional<FileUtility::HeldOctets> lookAtHeldFor(FileSystemInterface& fileSystem,
                                                     const std::string& fileName,
                                                     CORBA::ULong expected, VerdictBasis& told,
                                                     bool& unanswered, CResultsString& results) {
  heldLook::LookCalls calls;
  calls.failed = heldLook::failedCall(fileName, results);
  std::optional<FileUtility::HeldOctets> look =
      heldLook::look(fileSystem, fileName, expected, calls);
  unanswered = calls.unanswered;
  if (calls.unanswered) return std::nullopt;
  if (!look) return look;
  // A look read again told the same as the first reads, or showed where they disagree.
  told = calls.told;
  told.add(calls.again);
  return look;
}
