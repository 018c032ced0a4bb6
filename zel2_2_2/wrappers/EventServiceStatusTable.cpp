/*
 * Builds the EventService status family from one constant table that pairs each code with the text
 * shown for it. The rows are compile-time data in an unnamed namespace, so the names kRows and
 * Codes stay private to this source file and other tables can use them too. Some rows give their
 * code as a plain number instead of a Codes constant, so searching for constants alone does not
 * find every number in use. Long texts are split into adjacent literals that the compiler joins
 * without a separator, which is why the pieces end in a blank: without it, "for more " and
 * "information" would run together.
 */
#include "wrappers/EventServiceStatusTable.h"

namespace {

using Codes = EventServiceStatusTable;

// Texts exactly as the operator has always read them, misspellings and doubled blanks included.
constexpr StatusRow kRows[] = {
    {0x1E0000, "Start EventService Errors"},
    {Codes::kNoPushConsumer, "No pushConsumer implementation"},
    {0x1E0002, "Cannot extract from anyseq"},
    {0x1E0003, "Cannot extract outgoing event from any"},
    {Codes::kIncorrectProducerId, "Incorrect Producer Id in event"},
    {Codes::kIncorrectSourceId, "Incorrect Source Id in event"},
    {Codes::kIncorrectSourceName, "Incorrect Source Name in event"},
    {0x1E0007, "Incorrect Source IOR in event"},
    {Codes::kIncorrectSourceCategory, "Incorrect Source Category in event"},
    {Codes::kNoEvents, "No events"},
    {Codes::kNoObjectAddedEvents, "No Object Added Events found"},
    {Codes::kNoObjectRemovedEvents, "No Object Removed Events found"},
    {Codes::kPseudoDeviceTestFailed,
     "PseudoDevice controlled test yielded unsuccessful results. See PseudoDevice logs for more "
     "information"},
    {0x1E000D, "The target counter was not found"},
    {0x1E000E, "Unable to extract value from property sequence"},
    {Codes::kRunTestValueMissing,
     "Expected runTest() test value not found. The CF corrupted the runTest test results."},
    {Codes::kDisconnectNotCalled,
     "unregisterFromEventChannel() did not call the pushConsumer object's "
     "disconnect_push_consumer() implementation."},
    {Codes::kSecondDisconnectAccepted,
     "The Event Channel did not throw the CORBA::OBJECT_NOT_EXIST exception after calling "
     "disconnect_push_consumer() on an already disconnected push consumer object."},
    {Codes::kPushAfterDisconnectAccepted,
     "The Event Channel did not throw either the CosEventComm::disconnected or the "
     "CORBA::OBJECT_NOT_EXIST exception after calling push() on a disconnected push consumer "
     "object."},
    {Codes::kSourceIorUndetermined,
     "In attempting to compare KIVO's IOR and the ODM/IDM EventServiceType message SourceIOR, "
     "_IS_EQUIVALENT() is unable to determined if both IOR's are EXACT."},
    {Codes::kExpectedSourceNil, "KIVO's Object Reference (Source IOR) is NIL."},
    {Codes::kEventSourceNil, "The ODM/IDM AddedEventType Source IOR is NIL."},
    {Codes::kRequirementListShort,
     "Exceeded the number of  items passed in the requirements list."},
    {Codes::kChannelNotNamed,
     "The event channel is not bound under the domain's naming context: the station cannot push "
     "its own event on it."},
    {Codes::kProbeNotReceived,
     "A consumer registered with an event channel did not receive the event the station pushed on "
     "that channel."},
    {Codes::kOtherChannelProbeReceived,
     "A consumer registered with an event channel received the event the station pushed on "
     "another channel."},
    {Codes::kEventFieldMismatched,
     "An event about the expected source came, but not with every field as expected."},
    {Codes::kRunTestValueRepeated,
     "The runTest() test results name one test value more than once. The CF corrupted the runTest "
     "test results."},
    {Codes::kProbeReceivedMoreThanOnce,
     "A consumer registered with an event channel received the event the station pushed once on "
     "that channel more than once."},
};

}  // namespace

// Takes the whole array, whose length comes from its initializer, so a new row needs no count
// updated here. kRows is constexpr and has static storage: it is complete before this constructor
// can run and is not tied to the lifetime of any function. Keep it that way if the rows are ever
// moved.
const StatusFamily EventServiceStatusTable::family(kRows);
