/*
 * Catalogues the deliberate misbehaviours of a simulated radio as constant data: a text key, the
 * part of the radio it belongs to and a sentence on what goes wrong. The keys are declared first
 * and the rows of `kFaultTable` are built from them, so key and row cannot differ in spelling,
 * though a key without a row still compiles. Nothing here records whether a fault is switched on.
 * A reader of the table walks it, matches a name by its text, and passes the row's group to
 * `groupName` to get a heading. The header needs no include, since it uses built-in types alone.
 */
#pragma once
// The one table of fault names the radio knows, with the behaviour each breaks.
// simradio/README.md repeats it for operators. A servant that gains a check gains a name in
// `fault` and a row in the table, and asks `Faults::on(fault::kName)`.
namespace simradio {

// The part of the radio a fault belongs to. A fault breaks one behaviour of its own part and
// leaves every other part as it was.
enum class FaultGroup {
  // The enumerators count from 0, so Files is 0 and Pseudo, the ninth, is 8. A new one put in the
  // middle shifts the numbers of those after it, which matters to code that stores or indexes by
  // them, and it needs its own case in `groupName`. Files covers File, FileSystem and FileManager
  // together, and also the rows in which a file system hands out the wrong profile, such as
  // `kProfileSpdOpensScd`.
  Files,
  // Rows about the log service itself belong here: its ids, sizes, states and retrievals. Missing
  // or wrong records of one particular producer stand with that producer instead:
  // `kDmNoFailureAlarmRecords` is in Domain, `kDevMgrNoFailureAlarmRecords` in Devices and
  // `kAppReleaseNotLogged` in Applications. `kLogLevelFilterIgnored` is here because it touches
  // the radio's producers in general.
  Log,
  // What the naming service answers is in this group, including a wrong answer for the
  // DomainManager's binding. Odd names that the DomainManager itself is bound under, such as
  // `kBindingWithKind`, are in Domain, since there the service works and the bindings are what
  // differ.
  Naming,
  // Registrations with the event channels are split between this group and Events, so a search for
  // them must look in both: `kIdmRegistrationRefused` is a Domain row, while
  // `kIdmRegistrationOnOdm` is an Events row. The line in the table runs roughly between a refusal
  // by the DomainManager and a connection made wrongly.
  Domain,
  // Holds the channels' own delivery, the connections behind a registration, and a few rows on the
  // content of domain events, such as `kDeviceAddedNamesOtherDevice`. Other rows on the content of
  // those events, for example `kEventFieldsScrambled`, are in Domain, so the group of an event row
  // has to be read from the table and not guessed from its key.
  Events,
  // Device managers share this group with devices; there is no separate group for them. That is
  // why one row can speak of "a device's or device manager's query", as the `kComponent...` keys
  // do.
  Devices,
  // Covers the assembly controller, ResourceFactory and Resource of the pseudo waveform, the
  // components of the ResourceWaveform and the service-name component. What the Application object
  // in front of those components does wrong is listed under Applications.
  Waveform,
  // Installation, ApplicationFactory and Application objects. Two keys that begin with `kWf`,
  // `kWfPortUndeclaredUses` and `kWfPortUndeclaredProvides`, also carry this group, because the
  // wrong answer comes from the Application's profile attribute and not from a waveform component.
  Applications,
  // For the pseudo device manager, PseudoDevice and PseudoService. The pseudo waveform is not part
  // of it; its rows carry Waveform. Some rows that speak of the pseudo device manager are
  // elsewhere too: `kDevMgrProfileOtherManagersDcd` is in Devices and `kDevMgrPrfServedAsScd` in
  // Files.
  Pseudo
};

// Returns a pointer to a string literal, which lives as long as the program, so the caller must
// not free it and may keep it. The switch has no default label on purpose of use: compilers that
// warn about unhandled enumerators can then point at this function when `FaultGroup` grows. The
// function is not constexpr, so it cannot serve in a constant expression although the table can.
inline const char* groupName(FaultGroup group) {
  switch (group) {
    case FaultGroup::Files:
      return "Files";
    case FaultGroup::Log:
      return "Log";
    case FaultGroup::Naming:
      return "Naming";
    case FaultGroup::Domain:
      return "Domain";
    case FaultGroup::Events:
      return "Events";
    case FaultGroup::Devices:
      return "Devices";
    case FaultGroup::Waveform:
      return "Waveform";
    case FaultGroup::Applications:
      return "Applications";
    case FaultGroup::Pseudo:
      return "Pseudo";
  }
  // Reached when the value matches no enumerator, for example `static_cast<FaultGroup>(9)`, or an
  // enumerator added without a case. The result is an empty string and not null, so a caller can
  // print or compare it without a check. Without this return, control would run off the end of a
  // function with a result, which is undefined behaviour.
  return "";
}

// The name of every fault, declared once: servants and tests name a fault through these.
namespace fault {
// Being inline, each of these constants is one object shared by the whole program, however many
// sources include the header. Its text is the fault's name to the outside, so changing the text
// renames the fault for operators as well. For a file made as /data/a.txt this fault answers
// a.txt; for /a.txt in the root the difference is just the leading slash.
inline constexpr const char* kFileNameBasename = "fileNameBasename";
// The wrong start comes from the file system here. `kManagerOpenPointerMoved` shows the same 1 on
// a File obtained through the FileManager, but gets there by really reading an octet. A check that
// opens files both ways can tell which layer is at work.
inline constexpr const char* kPointerNonZeroOnOpen = "pointerNonZeroOnOpen";
// Two reads of 4 octets from a fresh File both answer octets 0 to 3, because the second starts
// where the first did. Data and pointer therefore agree with each other; it is the lack of
// movement that gives the fault away. With `kReadIgnoresPointer` the data repeat as well, but
// there the cause is that the position is not looked at.
inline constexpr const char* kPointerNoAdvance = "pointerNoAdvance";
// Shows once the pointer is not at the end. In a file of 10 octets with filePointer 4, a write of
// 3 octets should replace octets 4 to 6 and leave the size at 10; here they land at 10 to 12 and
// the size becomes 13. Writing a new file from front to back looks right, since pointer and end
// coincide.
inline constexpr const char* kWriteAppends = "writeAppends";
// The File knows it was opened read-only and takes the write all the same. `kForwardReadWrite` has
// a similar effect by another path: there the FileManager passes read_Only false, so the mounted
// file system opens the File for writing and the File itself behaves well.
inline constexpr const char* kWriteReadOnlyAllowed = "writeReadOnlyAllowed";
// Six keys put CF_NOTSET into an exception, one for each place it can come from: this one for a
// File's IOException, `kFileErrnoNotSet` for FileException, `kInvalidNameErrnoNotSet` for a file
// system's InvalidFileName, `kManagerInvalidNameErrnoNotSet` and `kMountErrnoNotSet` for the
// FileManager's own, and `kErrnoNotForwarded` for an exception the FileManager passes on. A check
// of one must not be failed by another's source.
inline constexpr const char* kIoErrnoNotSet = "ioErrnoNotSet";
// Leaves the error number alone and empties the text, the counterpart of `kIoErrnoNotSet`. With
// one of the two switched on, a check that looks at both fields can say which of them is wrong.
inline constexpr const char* kIoEmptyMsg = "ioEmptyMsg";
// Needs a write that is refused in the first place, such as one on a File opened read-only.
// Combined with `kWriteReadOnlyAllowed` that write succeeds, and this fault has nothing to act on.
// The row does not say how far the pointer moves, so a check should compare it with the value
// before the write.
inline constexpr const char* kPointerMovesOnFailedWrite = "pointerMovesOnFailedWrite";
// Invisible on the first read of a fresh File, where filePointer is 0 and the start is the right
// place. After a first read of 4 octets, or after setFilePointer(4), a further read should begin
// at octet 4 and begins at 0 instead.
inline constexpr const char* kReadIgnoresPointer = "readIgnoresPointer";
// The loss is counted from what the read could deliver, not from the length asked. With 10 octets
// left, a read of 4 answers 3 and a read of 20 answers 9. With a single octet left the answer is
// empty, which a caller can mistake for the end of the file.
inline constexpr const char* kReadShort = "readShort";
// A client that copies a file by reading until the answer is empty does not come to an end with
// this fault. Loops over File::read in checks therefore need a bound of their own, for example the
// size known from sizeOf.
inline constexpr const char* kEofNonEmpty = "eofNonEmpty";
// In a file of 10 octets with filePointer 6, a read of 8 octets answers the 4 that are left and
// should leave the pointer at 10; here it goes to 14, past the end. A read that gets its full
// length is not affected, so the check has to ask for more than the file holds.
inline constexpr const char* kShortReadPointerByLength = "shortReadPointerByLength";
// The end itself is a valid position: in a file of 10 octets, 10 is where the next write goes, and
// 11 is the first position that should be refused. A check with exactly the file's size would not
// show the fault.
inline constexpr const char* kSeekPastEndAllowed = "seekPastEndAllowed";
// One of three wrong answers to the same call, sizeOf on a File whose file was removed while open.
// Here it succeeds; `kSizeOfAfterRemoveObjectNotExist` and `kSizeOfAfterRemoveNotImplemented`
// raise a system exception. The right answer is a FileException with CF_ENOENT, so a check must
// tell a user exception from a system exception and not accept failure as such.
inline constexpr const char* kSizeOfAfterRemoveWorks = "sizeOfAfterRemoveWorks";
inline constexpr const char* kSizeOfAfterRemoveObjectNotExist = "sizeOfAfterRemoveObjectNotExist";
// The plain case of three: after close the object answers as before. `kClosedFileReadsTransient`
// keeps the object too but fails its read with TRANSIENT, and `kClosedFileAnswersFilePointer`
// keeps nothing but the pointer attribute. A check that probes a closed File with one call can see
// one of these and miss the others.
inline constexpr const char* kClosedFileStillUsable = "closedFileStillUsable";
// The sizeOf checks on a removed open file depend on this remove working. With this fault on, the
// file is still there after the refusal, so the later sizeOf has a size to answer and its result
// says nothing about the `kSizeOfAfterRemove...` behaviours.
inline constexpr const char* kRemoveOpenFileRefused = "removeOpenFileRefused";
// The name speaks of a character in general; the row makes it the blank alone. `kRejectValidChar`
// is the opposite error and concerns '-'. Other characters keep their right treatment under both,
// so a check that tries a set of characters should see one verdict change.
inline constexpr const char* kAcceptChar = "acceptChar";
// Applies to the file systems' operations in general. Three narrower keys exist:
// `kAcceptNonAbsoluteExceptExists` still refuses such names in exists,
// `kNonAbsoluteTakenWhenMaking` takes them in create, mkdir and copy alone, and
// `kManagerTakesNonAbsolute` puts the leniency into the FileManager. A check that tests the
// refusal by one operation covers one of these shapes.
inline constexpr const char* kAcceptNonAbsolute = "acceptNonAbsolute";
inline constexpr const char* kRejectValidChar = "rejectValidChar";
// A component of 39 characters still passes and one of 40 is refused, so only a name of the full
// 40 shows the fault. `kRemoveKeepsFortyCharacterName` also works at 40 but lets the name in and
// then fails to remove it, which leaves a file behind for later runs.
inline constexpr const char* kNameLimit39 = "nameLimit39";
// A path of 423 characters is taken and one of 424 refused. The limit is for the whole path, so
// components can be short and still add up to it. `kPathLimitUnenforced` errs the other way at a
// different number: it accepts paths of more than 1024 characters, so the shortest path that shows
// it has 1025.
inline constexpr const char* kPathLimit423 = "pathLimit423";
inline constexpr const char* kInvalidNameErrnoNotSet = "invalidNameErrnoNotSet";
// The old content is lost, because the file is emptied before it is opened. A check that creates
// over an existing file should use one it made itself, and can tell this fault from a refusal by
// the File it gets back.
inline constexpr const char* kCreateExistingAllowed = "createExistingAllowed";
// The file is made although the caller gets no File to work with. It therefore has to be removed
// by name afterwards, and a second create of the same name meets an existing file and fails for
// that reason.
inline constexpr const char* kCreateReturnsNil = "createReturnsNil";
// Directories on the way are made as well. After an open of a missing /a/b/x that should have
// failed, /a and /a/b can be there together with x, so a clean-up has to remove the directories
// too.
inline constexpr const char* kOpenMissingCreates = "openMissingCreates";
// The nil comes from the file system's open. With `kManagerOpenReturnsNil` the file system answers
// a proper File and the FileManager closes it and hands out nil, so a direct call to the mounted
// file system separates the two.
inline constexpr const char* kOpenReturnsNil = "openReturnsNil";
// Both this key and `kExistsAlwaysFalse` speak of valid names, so an invalid name is still judged
// as before. A check of exists needs one name that is there and one that is not: each of the two
// faults gets one half right.
inline constexpr const char* kExistsAlwaysTrue = "existsAlwaysTrue";
inline constexpr const char* kExistsAlwaysFalse = "existsAlwaysFalse";
// With just /a in place, mkdir of /a/b/c should make b and then c; here it raises CF_ENOENT, since
// the parent b is missing. mkdir of /a/b still works, so the path in a check has to lack at least
// two levels.
inline constexpr const char* kMkdirNoParents = "mkdirNoParents";
inline constexpr const char* kMkdirExistingAllowed = "mkdirExistingAllowed";
// Destroys the directory's content instead of refusing. Something below the directory must be
// looked for afterwards: the return alone shows that the refusal is missing, not what happened to
// the files.
inline constexpr const char* kRmdirNonEmptyAllowed = "rmdirNonEmptyAllowed";
inline constexpr const char* kRmdirMissingSucceeds = "rmdirMissingSucceeds";
// A source of 10 octets gives a copy of 9, so a size comparison finds it. `kCopyChangesOctets`
// keeps the length and inverts the bits, 0x00 becoming 0xFF, so there the content has to be read
// back and compared.
inline constexpr const char* kCopyTruncates = "copyTruncates";
inline constexpr const char* kCopyChangesOctets = "copyChangesOctets";
// Covers source and destination being the same name. `kCopyMissingSourceOk` is the other false
// success of copy: the source is not there and no destination appears, so exists on the
// destination after the call reveals it.
inline constexpr const char* kCopyOverSelfAllowed = "copyOverSelfAllowed";
inline constexpr const char* kCopyMissingSourceOk = "copyMissingSourceOk";
// Raises CF_EEXIST, so the caller knows nothing was copied. `kCopyOntoExistingKept` leaves the
// destination untouched too but returns normally, and is found only by reading the destination.
// Both need source and destination to differ in content to prove anything.
inline constexpr const char* kCopyNoOverwrite = "copyNoOverwrite";
// An empty result is the right answer when a pattern matches nothing. A check that treats an
// exception as "no files" would hide this fault, so the two outcomes have to stay apart.
inline constexpr const char* kListNoMatchRaises = "listNoMatchRaises";
// The three space faults differ in how they are seen. SIZE 0 and AVAILABLE_SPACE 0 show in one
// answer. `kAvailableSpaceStatic` answers a plausible figure that does not move: storing 1000
// octets leaves it where it was, so it takes a query before and after a write.
inline constexpr const char* kSizeZero = "sizeZero";
inline constexpr const char* kAvailZero = "availZero";
inline constexpr const char* kAvailableSpaceStatic = "availableSpaceStatic";
// Under this fault the answer has fewer entries than were asked: two ids of which one is unknown
// give one entry. `kWrongInvalidProps` does raise, but names INVALID_PROPERTY, so a check must not
// use that very id as its unknown one, or the wrong list would look right.
inline constexpr const char* kUnknownPropertyIgnored = "unknownPropertyIgnored";
inline constexpr const char* kWrongInvalidProps = "wrongInvalidProps";
// Number and id are right and the type in the any is not. Extracting an unsigned long long from it
// fails, which a careless caller could report as a missing value, so the type should be checked
// apart from the value. An unsigned long also cannot hold figures of 4 GiB or more.
inline constexpr const char* kValueNotULongLong = "valueNotULongLong";
// The nil is accepted into the list of mounts, so later calls that walk the mounts, such as query
// or getMounts, can run into it. A check that provokes this should unmount the point again.
inline constexpr const char* kNilFsAccepted = "nilFsAccepted";
// Two mounts then share one mount point. Which of them a path goes to, and which one an unmount of
// the name removes, is not said by the row, so a check should rely on the missing exception and on
// the number of entries in getMounts.
inline constexpr const char* kDuplicateMountAllowed = "duplicateMountAllowed";
inline constexpr const char* kMountInvalidNameAccepted = "mountInvalidNameAccepted";
inline constexpr const char* kMountErrnoNotSet = "mountErrnoNotSet";
// The false success concerns a name that is not mounted. `kUnmountNoop` is the other one: the name
// is mounted and stays so. For the first the missing exception is the evidence, for the second
// getMounts after the call is.
inline constexpr const char* kUnmountUnknownSilently = "unmountUnknownSilently";
inline constexpr const char* kUnmountNoop = "unmountNoop";
// With a mount at /data, a call on /data/x should reach the file system as /x and reaches it as
// /data/x. The file system then looks for a directory data of its own. A create can even succeed
// if parents happen to exist there, so the file should be looked for directly in the mounted file
// system.
inline constexpr const char* kForwardWithMountName = "forwardWithMountName";
inline constexpr const char* kPrefixWithoutBoundary = "prefixWithoutBoundary";
// Needs two mounts of which one lies below the other. With /data and /data/sub mounted,
// /data/sub/x belongs to the second as the longer match and goes to the first here. With mounts
// side by side there is one owner for each path and no difference to see.
inline constexpr const char* kShortestPrefix = "shortestPrefix";
// Three things can go wrong with an exception on its way through the FileManager: it disappears,
// it changes its type to InvalidFileName with `kMapToOtherException`, or it keeps its type and
// loses its number with `kErrnoNotForwarded`. The call must fail inside the mounted file system to
// show them; a name refused by the FileManager itself does not pass this way.
inline constexpr const char* kSwallowFsException = "swallowFsException";
inline constexpr const char* kMapToOtherException = "mapToOtherException";
inline constexpr const char* kErrnoNotForwarded = "errnoNotForwarded";
// The characters the FileManager lets through are left to the mounted file system to judge, so the
// call may still fail with the right exception. What differs is who refused it, and a lenient file
// system below would let such a name in.
inline constexpr const char* kMixedNameHandling = "mixedNameHandling";
// A silent return for an invalid name. Compared with `kMountInvalidNameAccepted` nothing is made
// or changed here, so the sole evidence is that InvalidFileName did not come.
inline constexpr const char* kDropInvalidName = "dropInvalidName";
inline constexpr const char* kRootListEmpty = "rootListEmpty";
// With mounts of SIZE 10 and 20 the answer is 10 instead of 30. If there is one mount, or if the
// other mounts hold nothing, first and sum are equal and the fault cannot be seen, so a check
// first has to store something in a second file system.
inline constexpr const char* kSizeNotSummed = "sizeNotSummed";
// The surplus is 2 MiB, 2097152 octets, which puts it beyond a tolerance of 1 MiB; the key's name
// refers to the tolerance and the row to the amount. A check that allows for other writers on the
// disk must keep its tolerance below 2 MiB to notice.
inline constexpr const char* kAvailOffOver1MiB = "availOffOver1MiB";
// A query for SIZE alone comes back with two entries. A caller that searches the answer by id
// still finds the right value, so the length of the answer has to be compared with the number of
// ids asked.
inline constexpr const char* kWrongCount = "wrongCount";
// The same omission as `kUnknownPropertyIgnored`, but in the FileManager's query and not in a
// single file system's. Both are needed since the FileManager's answer is its own sum over the
// mounts.
inline constexpr const char* kUnknownNotRaised = "unknownNotRaised";
// files: the File and FileManager tests
inline constexpr const char* kWriteRefused = "writeRefused";
// The file is not touched; the change is made to the answer's first octet. `kReadChangesLastOctet`
// alters the end of each answer and `kReadChangesFileFirstOctet` the file's octet 0 when a read
// starts there. Reading the same range in two pieces helps to tell them apart: here each piece
// begins with a changed octet.
inline constexpr const char* kReadCorrupts = "readCorrupts";
// The value is frozen when the File is made. For a newly created file it is 0, and after writing
// 100 octets sizeOf still answers 0. Opening the same file again gives a File that answers 100, so
// a check that reopens before asking misses the fault.
inline constexpr const char* kSizeOfStale = "sizeOfStale";
// Concerns FileException from Files and file systems alike. On a path through the FileManager the
// outcome looks the same as with `kErrnoNotForwarded`; a direct call to the file system decides,
// as there the second fault has no part.
inline constexpr const char* kFileErrnoNotSet = "fileErrnoNotSet";
// The client asked for a read-only File and receives a writable one, so the File's own refusal of
// writes does not come into play. The same open made directly on the mounted file system is right.
inline constexpr const char* kForwardReadWrite = "forwardReadWrite";
inline constexpr const char* kManagerOpenReturnsNil = "managerOpenReturnsNil";
// The octet is really read, so the pointer moves because the File does what it should. On an empty
// file there is no octet to read, and the row's figure of 1 cannot be relied on there; a check
// should open a file that holds something.
inline constexpr const char* kManagerOpenPointerMoved = "managerOpenPointerMoved";
// Mounts made in the order A, B, C are listed as A, B. Unmounting C brings the list and the truth
// together again, and mounting another one hides that one instead. The count of entries is one
// short, so comparing the count before and after a mount shows no growth.
inline constexpr const char* kGetMountsOmitsLatest = "getMountsOmitsLatest";
inline constexpr const char* kManagerInvalidNameErrnoNotSet = "managerInvalidNameErrnoNotSet";
// Ids are meant to stay unique over a clear, since a client keeps them as its place in the log. If
// records 1 to 5 are cleared and the next one gets 1 again, a client that remembered 3 finds an
// unrelated record there later.
inline constexpr const char* kLogIdsRestartOnClear = "logIdsRestartOnClear";
// Retrieval is given a starting id and answers where to go on; 0 says the id names nothing. This
// fault and `kLogEmptyCurrentIdKept` both give the starting id back, once for an unknown id in a
// log with records and once for an empty log. A caller looping on the returned id would ask for
// the same place again.
inline constexpr const char* kLogUnknownIdNotZero = "logUnknownIdNotZero";
inline constexpr const char* kLogEmptyCurrentIdKept = "logEmptyCurrentIdKept";
// howMany goes in as the number wanted and should come out as the number delivered. With 3 records
// in the log and 10 asked, it stays 10 beside a sequence of 3. If as many records are there as
// were asked, both numbers agree and the fault does not show.
inline constexpr const char* kLogHowManyNotUpdated = "logHowManyNotUpdated";
// With records 1 to 5, a retrieval of 3 from id 1 should answer currentId 4 and answers 3. A
// client that reads on from there gets record 3 a second time. `kLogEndCurrentIdLast` makes the
// same mistake just when the retrieval reaches the end of the log.
inline constexpr const char* kLogCurrentIdNotAdvanced = "logCurrentIdNotAdvanced";
// For a time after the last record the right answer is the id the next record will get. With 5 as
// the last id that is 6; this fault answers 0, `kLogIdFromTimeLastRecord` answers 5 and
// `kLogIdFromTimeOneHigh` answers 7. The value 0 is the mark for "no such record", so a client
// would take a valid request for a failed one.
inline constexpr const char* kLogIdFromTimeFutureZero = "logIdFromTimeFutureZero";
// Unlike its two neighbours it also errs for times inside the log: where 3 is right it answers 4.
// A check of an existing record's own time is enough to see it.
inline constexpr const char* kLogIdFromTimeOneHigh = "logIdFromTimeOneHigh";
inline constexpr const char* kLogIdFromTimeLastRecord = "logIdFromTimeLastRecord";
// The log keeps its oldest records and loses the new one, which is how a HALT log behaves, while
// its full action still reads WRAP. To see it, fill the log, write one more, and look whether the
// first record is gone and the last one there.
inline constexpr const char* kLogWrapNoEvict = "logWrapNoEvict";
// Being full is a state of a HALT log, since a WRAP log makes room by eviction. This key and
// `kLogHaltNeverFull` break the two halves of that rule. `kLogFullWhenEmpty` reports full with no
// record stored, which both actions should deny.
inline constexpr const char* kLogWrapReportsFull = "logWrapReportsFull";
inline constexpr const char* kLogHaltNeverFull = "logHaltNeverFull";
// Locking should stop new records while the log stays readable. This fault lets records in
// although the state reads locked. `kLogLockIgnored` differs in that the state does not change at
// all, so reading the administrative state after the call separates the two.
inline constexpr const char* kLogLockedStores = "logLockedStores";
// A locked log does not record, so it is off duty. The flag alone is wrong here and writes are
// still refused; a check that compares the flag with whether a record was stored sees the
// contradiction.
inline constexpr const char* kLogLockedOnDuty = "logLockedOnDuty";
// The operational state is reported apart from the administrative state. The row speaks of the
// state alone and does not say that writing stops, so a check should not conclude from a stored
// record that the log is enabled.
inline constexpr const char* kLogDisabled = "logDisabled";
// A size of 0 lies below nothing the log holds when it is empty, so it is a valid request there.
// In a log with records it is below the current size, and InvalidParam is then the right answer,
// which means a check must clear the log first.
inline constexpr const char* kLogMaxSizeZeroRefused = "logMaxSizeZeroRefused";
// Two limits are given up at once: the size already used, below which records would have to go,
// and the capacity, above which there is no room. A check should try one value on each side, for
// example the current size less 1 and the capacity plus 1.
inline constexpr const char* kLogMaxSizeAnyAccepted = "logMaxSizeAnyAccepted";
// Set to 100000 and cleared, the log answers 8192 afterwards. A check that happens to use 8 KiB as
// its size cannot see this, so it should pick another value. clear_log should remove records and
// leave settings as they were.
inline constexpr const char* kLogClearResetsMaxSize = "logClearResetsMaxSize";
// The log stays in existence after the refusal, so later checks can still use it. The row leaves
// the log's other operations untouched.
inline constexpr const char* kLogDestroyRefused = "logDestroyRefused";
// The producers are wrong here and not the log: they send records of levels that their own
// PRODUCER_LOG_LEVEL leaves out. `kDmAdministrativeEventsUnfiltered` and
// `kAppReleaseRecordUnfiltered` are narrower forms of it for one producer and one level each.
inline constexpr const char* kLogLevelFilterIgnored = "logLevelFilterIgnored";
// The SCA levels and those of CosLwLog are numbered with an offset, so a level has to be shifted
// when it passes from one to the other. Left out, each number names a neighbouring level. The
// records are stored as usual; reading them through the CosLwLog face shows the numbers unaltered.
inline constexpr const char* kScaLogLevelNotMapped = "scaLogLevelNotMapped";
// The bindings in the destroyed context become unreachable through it, although the objects they
// name go on living. A check should bind something into a context of its own, and not use one that
// other parts of the radio depend on.
inline constexpr const char* kNamingDestroyNonEmpty = "namingDestroyNonEmpty";
// Replacing drops the context bound before: names inside it can no longer be resolved by way of
// its old name. The check needs its own name for that reason, and should hold the first context's
// reference so that it can still clean it up.
inline constexpr const char* kNamingBindNewContextTwice = "namingBindNewContextTwice";
// One of three ways in which bind_new_context misleads about its result. Here the caller gets nil;
// with `kNamingBindNewContextUnbound` the context is good but no name leads to it; with
// `kNamingBindNewContextReturnsOther` name and result are two different contexts. Resolving the
// name and comparing it with the result covers the last two.
inline constexpr const char* kNamingNewContextNil = "namingNewContextNil";
// The name remains as it was and the caller learns of it by a system exception.
// `kNamingUnbindIgnored` leaves the name as well but returns, so it takes a resolve after the call
// to see that.
inline constexpr const char* kNamingUnbindSystemException = "namingUnbindSystemException";
// Three outcomes for the root after destroy: this one leaves it fully usable,
// `kNamingDestroyedRootTransient` leaves it answering TRANSIENT to bind_new_context, and
// `kNamingRootDestroyNotEmpty` refuses although nothing is bound. `kNamingDestroyedContextUsable`
// is the first case for contexts below the root.
inline constexpr const char* kNamingDestroyedRootUsable = "namingDestroyedRootUsable";
inline constexpr const char* kNamingRootDestroyNotEmpty = "namingRootDestroyNotEmpty";
// The root can still be listed, so a client that looks at the top level alone notices nothing. To
// walk the tree it has to list the contexts below, and the first of them answers NO_PERMISSION.
inline constexpr const char* kNamingSubcontextListRefused = "namingSubcontextListRefused";
// the log-service and naming-service tests
inline constexpr const char* kLogWritesDropped = "logWritesDropped";
// The call returns and the state stays unlocked. `kLogLockNoPermission` ends in the same state but
// says so with an exception, and `kLogLockedStateUnreadable` locks rightly and then refuses to
// tell. A check that locks a log must also unlock it in all three cases, so that others can write
// again.
inline constexpr const char* kLogLockIgnored = "logLockIgnored";
inline constexpr const char* kLogLockedStateUnreadable = "logLockedStateUnreadable";
// Locking is about writing; reading and searching stay allowed. This fault stops both at the two
// calls it names. A check that looks for a record in a locked log would report it as not stored
// unless it keeps the NO_PERMISSION apart from an empty answer.
inline constexpr const char* kLogLockedRefusesReads = "logLockedRefusesReads";
inline constexpr const char* kLogFullWhenEmpty = "logFullWhenEmpty";
// The old action stays in force as well as in view. `kLogHaltActionUnreadable` is the reverse: the
// action is set to HALT and works, and reading it raises NO_IMPLEMENT. How the log behaves when it
// is full tells which action holds.
inline constexpr const char* kLogFullActionIgnored = "logFullActionIgnored";
inline constexpr const char* kLogHaltActionUnreadable = "logHaltActionUnreadable";
// The size read back is the old one, so the call can be caught at once. With
// `kLogMaxSizeNotEnforced` the new size reads back rightly and is not kept to when records come
// in, so the log has to be filled beyond it.
inline constexpr const char* kLogMaxSizeIgnored = "logMaxSizeIgnored";
inline constexpr const char* kLogMaxSizeNotEnforced = "logMaxSizeNotEnforced";
// A size is still refused, just by the wrong kind of exception: BAD_PARAM is a system exception
// and InvalidParam one the operation declares. A handler for the declared one alone lets it
// through to the next level.
inline constexpr const char* kLogMaxSizeBadParam = "logMaxSizeBadParam";
// An empty log answers 24 and one with 100 octets of records 124. A check on growth, size after
// minus size before, comes out right because the header is in both, so the empty log has to be
// looked at. `kLogCurrentSizeZero` is the reverse: right when empty and wrong after the first
// write.
inline constexpr const char* kLogCurrentSizeWithHeader = "logCurrentSizeWithHeader";
inline constexpr const char* kLogCurrentSizeZero = "logCurrentSizeZero";
// Holding 5 records it answers 4, holding 1 it answers 0, and empty it also answers 0, so it does
// not go below zero. `kLogRecordCountOneHigh` answers 1 for an empty log and 6 for 5. For a
// difference between two counts both cancel out unless the empty log is one of them.
inline constexpr const char* kLogRecordCountOneLow = "logRecordCountOneLow";
// The records do come, 8 seconds after the write. A check that looks once right after writing
// reports them lost, as with `kLogWritesDropped`; waiting and looking again tells a slow log from
// one that stores nothing.
inline constexpr const char* kLogRecordsShownLate = "logRecordsShownLate";
// A retrieval of one record has no order and comes out right. Asking for at least two shows the
// fault, and their ids or times say which came first.
inline constexpr const char* kLogRetrieveNewestFirst = "logRetrieveNewestFirst";
// With records 1 to 5 the next id is 6. Asking from 6 finds nothing yet, but 6 is a good place to
// wait at, so currentId should stay 6 and becomes 0 here. `kLogUnknownIdNotZero` is the mirror
// case: an id that names nothing should become 0 and stays.
inline constexpr const char* kLogNextIdCurrentIdZeroed = "logNextIdCurrentIdZeroed";
// With records 1 to 5, a retrieval of 10 from id 1 should end with currentId 6 and ends with 5. A
// retrieval of 3 still answers 4, which is right, so the check has to read to the end. A client
// that polls the log this way sees the last record again at each round.
inline constexpr const char* kLogEndCurrentIdLast = "logEndCurrentIdLast";
// The `retrieve_records_by_...` operations select by a list of levels, producer ids or producer
// names. This fault lets others through; `kLogRetrieveByStamped` does so too and also overwrites
// the field asked for, so that the extra records look as if they had matched. Comparing with a
// plain retrieval uncovers the second.
inline constexpr const char* kLogRetrieveByUnfiltered = "logRetrieveByUnfiltered";
// The starting id is ignored. A client that reads a long log in portions gets the first portion
// again and again. With currentId set to the oldest record the answer is right, so the check must
// begin somewhere later.
inline constexpr const char* kLogRetrieveByFromFirst = "logRetrieveByFromFirst";
// The limit is lowered by one. Asked for 5 with 10 matching records it answers 4; asked for 5 with
// 3 matching it still answers 3. A check therefore has to ask for no more than the number that
// matches.
inline constexpr const char* kLogRetrieveByShort = "logRetrieveByShort";
// With record 1 written at time 100 and record 2 at time 200, a search for 150 should answer 2,
// the first record from that time on, and answers 1. At exactly 100 or 200 the answer is right, so
// the time in a check must fall between two records.
inline constexpr const char* kLogIdFromTimeFloors = "logIdFromTimeFloors";
// Applies to records that clients write; the name is lost when the record is stored. A search by
// producer name then does not find them, while a search by level or producer id does.
inline constexpr const char* kLogProducerNameDropped = "logProducerNameDropped";
// Five minutes are added to the stamp and the log's own clock stays right. A check that brackets a
// record between two readings of the clock finds the stamp outside. Searching by time for a record
// just written is affected too, as its stamp lies in the future.
inline constexpr const char* kLogClockAhead = "logClockAhead";
// The stamps run backwards: t, then t less 1 ms, then t less 2 ms, while the ids still rise. Order
// by id and order by time then contradict each other, which a search by time such as
// get_record_id_from_time depends on.
inline constexpr const char* kLogClockStepsBack = "logClockStepsBack";
// Matters when the sequence is larger than the room left. If 2 of 3 records would fit, this fault
// stores none of them. Written one by one with write_record the first 2 would go in, so the two
// ways of writing can be compared.
inline constexpr const char* kLogHaltAllOrNothing = "logHaltAllOrNothing";
inline constexpr const char* kNamingDestroyedContextUsable = "namingDestroyedContextUsable";
// No exception is made up here: the process of the radio ends and the client's call fails for want
// of a partner. The checks after it find no radio either, so it has to be started again.
// `kNamingEndsAtBindNewContext` does the same from the naming service.
inline constexpr const char* kLogEndsAtRetrieve = "logEndsAtRetrieve";
inline constexpr const char* kNamingEndsAtBindNewContext = "namingEndsAtBindNewContext";
// With a maximum of 100 and 90 in use, a record of 10 should go in and fill the log; here it is
// refused and one of 9 is the largest that passes. Sizes that overshoot are refused in any case,
// so the record's size has to be computed to the octet.
inline constexpr const char* kLogHaltExactFitRefused = "logHaltExactFitRefused";
// One record each 7 ms is more than 140 in a second, so foreign records get between two calls of a
// check. Counts and positions taken a moment apart do not match. `kLogOtherProducerWritesSlowly`,
// with 0.3 s or about 3 a second, is marked (allowed): a sound radio may do that, and a check must
// put up with it.
inline constexpr const char* kLogOtherProducerWrites = "logOtherProducerWrites";
// The log is not empty after clear_log but holds one record, which comes from the log itself. A
// check that expects a count of 0 meets a 1 and should look at the producer of that record before
// it says that clearing does not work.
inline constexpr const char* kLogClearLogged = "logClearLogged";
inline constexpr const char* kLogRecordCountOneHigh = "logRecordCountOneHigh";
// Asked for 2 of 5 records it answers all 5 from the starting id on. A client that has set a small
// number to limit the size of the answer is not protected by it. Asking for at least as many as
// there are hides the fault.
inline constexpr const char* kLogRetrieveHowManyIgnored = "logRetrieveHowManyIgnored";
// After clearing 5 records the count is still 5, and with one more written it is 6. A retrieval
// answers the one record that is there, so count and content disagree.
inline constexpr const char* kLogCountKeptOverClear = "logCountKeptOverClear";
inline constexpr const char* kLogOtherProducerWritesSlowly = "logOtherProducerWritesSlowly";
// Writing A, B, C in one call stores C, B, A. Their values are right and the order of ids is not,
// so a check must give each record a text of its own to recognise it. Single records through
// write_record have no order to lose.
inline constexpr const char* kLogWriteRecordsReordered = "logWriteRecordsReordered";
// The lock leaves a lasting mark on write_records alone. A check of locking that tests the
// recovery with write_record after the unlock finds the log in order, so both operations have to
// be tried. Records of other producers that use write_record go on arriving.
inline constexpr const char* kLogWriteRecordsDeadAfterLock = "logWriteRecordsDeadAfterLock";
// Concerns the root context. A client that counts the bindings gets too many, and one that puts
// names into a set sees nothing wrong.
inline constexpr const char* kNamingListRepeatsFirst = "namingListRepeatsFirst";
// A call with 3 records adds 6 to the log. The doubled records have ids of their own, so they are
// found by comparing the text or by counting against what was there before.
inline constexpr const char* kLogWritesStoredTwice = "logWritesStoredTwice";
// The operation is missing as a whole. The checks on its answers, of which the other
// `kLogIdFromTime...` keys each break one, can then not be carried out at all, which is a
// different verdict from a wrong id.
inline constexpr const char* kLogIdFromTimeNotImplemented = "logIdFromTimeNotImplemented";
inline constexpr const char* kLogLockNoPermission = "logLockNoPermission";
inline constexpr const char* kNamingDestroyedRootTransient = "namingDestroyedRootTransient";
// Four ways for the DomainManager's identifier to be wrong or late. This one and
// `kIdentifierEmpty` fail any comparison; `kIdentifierCaseDiffers` passes one that ignores case,
// so the comparison with the DMD's id has to be exact.
inline constexpr const char* kIdentifierNotDmdId = "identifierNotDmdId";
inline constexpr const char* kIdentifierEmpty = "identifierEmpty";
inline constexpr const char* kIdentifierCaseDiffers = "identifierCaseDiffers";
// The value is right, but 4 s is longer than a client's call time-out, so the client sees a
// time-out and no identifier. The server finishes its work all the same. `kDeviceLabelLate` and
// `kAppIdentifierLate` use the same 4 s on other attributes.
inline constexpr const char* kIdentifierLate = "identifierLate";
// The DMD the profile names lies beside the domain's own, so the domain keeps running with its
// good one. The named file parses as XML and fails against its DTD, while
// `kDmProfileNamesMissingDmd` names a file that is not there to parse.
inline constexpr const char* kDmdUndeclaredElement = "dmdUndeclaredElement";
// Marked (allowed): the profile attribute may hold the XML itself, so a reader of it has to tell
// XML from a profile element that names a file. `kDmProfileAsPlainPath` is neither of the two and
// is a true error.
inline constexpr const char* kDmProfileAsXml = "dmProfileAsXml";
// Takes effect when the radio starts, because the binding is made then; switching it on later
// changes nothing until a restart. The same holds for the three keys after it. They add a binding
// beside the proper one, while this one replaces the name, so here a lookup under the DMD's name
// fails.
inline constexpr const char* kDmNameNotDmdName = "dmNameNotDmdName";
// A name component consists of an id and a kind, and both count in a comparison. The extra context
// has the domain's id and the kind ctx, so a lookup by id and an empty kind does not meet it,
// though a listing shows two entries with the same id.
inline constexpr const char* kDomainContextWithKind = "domainContextWithKind";
inline constexpr const char* kBindingWithKind = "bindingWithKind";
inline constexpr const char* kBindingWithEmptyName = "bindingWithEmptyName";
// The registration itself is carried out, so the attributes of the domain show the new object.
// Silence on ODM_Channel proves the fault only if the listener was connected before the
// registration. `kNoObjectRemovedEvent` is its counterpart for unregistering.
inline constexpr const char* kNoObjectAddedEvent = "noObjectAddedEvent";
inline constexpr const char* kNoObjectRemovedEvent = "noObjectRemovedEvent";
// Registering an object that is registered already changes nothing in the domain, so there is
// nothing new to announce. A check counts the events for one sourceId over two registrations: 1 is
// right and 2 shows the fault.
inline constexpr const char* kRepeatDeviceAnnounced = "repeatDeviceAnnounced";
// Covers unregisterDevice. The same leniency for device managers and for unregisterService has its
// own key, `kNilComponentAccepted`, and a nil DeviceManager passed to a registration is
// `kNilParentAccepted`, so the four places where a nil can come in are told apart.
inline constexpr const char* kNilDeviceUnregisterAccepted = "nilDeviceUnregisterAccepted";
// One id stands for one connection, so that unregistering by id is clear. With two consumers under
// one id, it is open which of them an unregistration removes. The check should use a single id
// twice on the same channel, since the same id on another channel is no conflict.
inline constexpr const char* kEventChannelDuplicateConnection = "eventChannelDuplicateConnection";
// Lifts the checks made on a Device's files: presence, validity against the DTD and the
// declaration of an allocation property. `kDeviceManagerProfileUnchecked` lifts those on a device
// manager's DCD. A device let in this way stays registered and has to be unregistered again by the
// check.
inline constexpr const char* kDeviceProfileUnchecked = "deviceProfileUnchecked";
inline constexpr const char* kDeviceManagerProfileUnchecked = "deviceManagerProfileUnchecked";
// Both ends of a connection go on referring to each other after the component has left. Events can
// still arrive at it, and a uses port keeps a reference to an object that may soon be gone. It is
// seen on the component's side, where disconnectPort does not come.
inline constexpr const char* kDcdConnectionsLeftOnUnregister = "dcdConnectionsLeftOnUnregister";
// The three keys on DCD connections each leave out one step. Here the channel does not come into
// being, so everything connected to it is missing. `kDcdSupplierPortNotConnected` and
// `kDcdConsumerPortNotConnected` have the channel and leave out one direction, so the component
// cannot send or does not receive.
inline constexpr const char* kDcdChannelNotCreated = "dcdChannelNotCreated";
inline constexpr const char* kDcdSupplierPortNotConnected = "dcdSupplierPortNotConnected";
inline constexpr const char* kDcdConsumerPortNotConnected = "dcdConsumerPortNotConnected";
// The second manager must be another live object with the same identifier; registering the very
// same object again is a different case and has its own key, `kReregisteredManagerRefused`. Of the
// outcomes for the second object, adding it is wrong, while `kSameIdRefusedSilently` is marked
// (allowed) since the domain stays as it was.
inline constexpr const char* kSameIdDeviceManagerAdded = "sameIdDeviceManagerAdded";
inline constexpr const char* kSameIdRefusedSilently = "sameIdRefusedSilently";
// The list and the work behind it come apart: the registration is undone and the entry remains.
// `kUnregisteredManagerMountKept` leaves another trace, the file system under the manager's mount
// point. Unregistering has to be checked in both places, deviceManagers and getMounts.
inline constexpr const char* kUnregisteredManagerListed = "unregisteredManagerListed";
inline constexpr const char* kUnregisteredManagerMountKept = "unregisteredManagerMountKept";
// Levels are silenced one at a time: ADMINISTRATIVE_EVENT for what was done, FAILURE_ALARM for
// what was refused. A check has to make the level part of PRODUCER_LOG_LEVEL first, otherwise the
// absence of a record is right. `kDmAdministrativeEventsUnfiltered` is the reverse and needs the
// level taken out.
inline constexpr const char* kDmNoAdministrativeEventRecords = "dmNoAdministrativeEventRecords";
inline constexpr const char* kDmNoFailureAlarmRecords = "dmNoFailureAlarmRecords";
// Three lists of the domain can end in a nil, one key for each attribute. The proper members are
// there before it, so a client that goes through the list and calls each member fails at the last
// one. The length is one more than the number of objects.
inline constexpr const char* kDmApplicationsNilMember = "dmApplicationsNilMember";
inline constexpr const char* kDmFactoriesNilMember = "dmFactoriesNilMember";
inline constexpr const char* kDmDeviceManagersNilMember = "dmDeviceManagersNilMember";
// Shows the list without its newest entry: after registering A and then B it answers A. The
// registration is good in other respects, for example the mount, so an absent entry alone does not
// prove that the registration failed.
inline constexpr const char* kDmDeviceManagersOmitLatest = "dmDeviceManagersOmitLatest";
// Five keys deal with fileMgr. A nil answer and NO_IMPLEMENT from `kDmFileMgrNotImplemented` say
// something about the radio, whereas TRANSIENT from `kDmFileMgrUnanswered` says that the question
// was not answered. `kDmFileMgrOfDeviceManager` answers a working but wrong FileManager, which
// shows by its mounts.
inline constexpr const char* kDmFileMgrNil = "dmFileMgrNil";
inline constexpr const char* kDmAdministrativeEventsUnfiltered = "dmAdministrativeEventsUnfiltered";
// The levels are right and the type around them is not: a sequence of unsigned long holds the same
// numbers as a LogLevelSequence but has another type code. Extracting the proper type fails, and
// that must not be reported as missing levels.
inline constexpr const char* kDmLogLevelsWrongType = "dmLogLevelsWrongType";
// The manager is registered and listed while no path leads to its files.
// `kManagerMountOtherFileSystem` does make the mount at /<domain>/<label>, with the domain's root
// file system behind it, so the mount point alone proves nothing; a file that exists just in the
// manager's own file system has to be looked for.
inline constexpr const char* kRegisteredManagerNotMounted = "registeredManagerNotMounted";
inline constexpr const char* kManagerMountOtherFileSystem = "managerMountOtherFileSystem";
inline constexpr const char* kDmProfileNamesMissingDmd = "dmProfileNamesMissingDmd";
// Configured with levels 1, 2, 3, it keeps 1, 2. Configured with a single level it keeps none.
// Reading the property back after the call uncovers it, and the check has to put the former levels
// back afterwards, since they steer what the DomainManager logs.
inline constexpr const char* kDmLogLevelsConfigureDropsLast = "dmLogLevelsConfigureDropsLast";
// Properties that cannot be taken are dropped without a word. The right answer depends on the
// mixture: nothing taken means InvalidConfiguration and something taken means
// PartialConfiguration. `kDmPartialAsInvalid` takes the valid ones and raises the first, which
// tells the caller that nothing was changed.
inline constexpr const char* kDmInvalidConfigureAccepted = "dmInvalidConfigureAccepted";
inline constexpr const char* kDmPartialAsInvalid = "dmPartialAsInvalid";
// With two refused properties the exception names one. A check with a single bad property gets a
// complete list and cannot see this, so it has to send at least two bad ones together with a good
// one.
inline constexpr const char* kDmPartialListsFirstOnly = "dmPartialListsFirstOnly";
// An empty list of ids asks for all properties the component has. This fault takes it as asking
// for none. `kDmQueryAllExtraProperty` answers more than the PRF names and is marked (allowed), so
// a check should look for what is missing and not count entries.
inline constexpr const char* kDmQueryAllEmpty = "dmQueryAllEmpty";
inline constexpr const char* kDmQueryAllExtraProperty = "dmQueryAllExtraProperty";
// The unknown id comes back as it was sent, so the answer has the expected number of entries and
// names. What is missing is UnknownProperties. The value in it is the caller's own and has no
// meaning.
inline constexpr const char* kDmUnknownPropertyAnswered = "dmUnknownPropertyAnswered";
// DomainManager tests, second pass
inline constexpr const char* kUnregisteredManagerNotLogged = "unregisteredManagerNotLogged";
inline constexpr const char* kSameIdRefusalNotLogged = "sameIdRefusalNotLogged";
// The two standard channels work, so a check limited to them passes. A further channel, for
// example one that a DCD names, is needed to see the refusal, and InvalidEventChannelName is then
// raised for a channel that exists.
inline constexpr const char* kOtherChannelsRefuseConsumers = "otherChannelsRefuseConsumers";
inline constexpr const char* kDmFileMgrUnanswered = "dmFileMgrUnanswered";
inline constexpr const char* kDmFileMgrNotImplemented = "dmFileMgrNotImplemented";
inline constexpr const char* kDmFileMgrOfDeviceManager = "dmFileMgrOfDeviceManager";
inline constexpr const char* kInstallApplicationUnanswered = "installApplicationUnanswered";
// The state lasts from an unregistration to the next registration and then ends by itself. Checks
// that unregister a manager and read the list to confirm it fall into this gap; they get
// TRANSIENT, which says the list was not read and not that the manager is still in it.
inline constexpr const char* kDeviceManagersUnansweredAfterUnregister =
    "deviceManagersUnansweredAfterUnregister";
// The records are there with an empty producerName. `kDmLogRecordsNameAsProducerId` and
// `kDmLogProducerIdLowerCase` spoil the other field that says who wrote them. A search that
// selects the domain's records by one of these fields would find none and must not conclude that
// nothing was logged.
inline constexpr const char* kDmRecordsWithoutProducerName = "dmRecordsWithoutProducerName";
inline constexpr const char* kDmProfileAsPlainPath = "dmProfileAsPlainPath";
// The property is refused in query although the DomainManager has it.
// `kDmLogLevelsReenableRefused` lets it be read and reduced and then refuses to enable a level
// again, so a check that takes a level out cannot put it back by configure and leaves the domain
// logging less than before.
inline constexpr const char* kDmLogLevelUnknown = "dmLogLevelUnknown";
inline constexpr const char* kDmLogLevelsReenableRefused = "dmLogLevelsReenableRefused";
// A profile name without a leading '/' has three outcomes here besides the right InvalidFileName:
// this one raises the wrong exception, `kInstallNonAbsoluteIgnored` returns and installs nothing,
// and `kInstallAbsoluteRefused` refuses absolute names along with it. The last passes a check of
// the refusal and fails every proper installation.
inline constexpr const char* kNonAbsoluteAsInstallationError = "nonAbsoluteAsInstallationError";
// An installation can fail because of a file that the profile refers to, and the record should say
// which. Naming the profile sends an operator to a file that is there. The check removes one
// referenced file and searches the record for its name.
inline constexpr const char* kMissingFileAlarmUnnamed = "missingFileAlarmUnnamed";
// The log cannot be searched, so nothing can be said about what it holds.
// `kLogRetrieveCommFailure` does the same with COMM_FAILURE. A check that depends on a record
// should treat both as no answer and not as a record that is missing.
inline constexpr const char* kLogRetrieveUnanswered = "logRetrieveUnanswered";
// After a disconnect the proxy's object should be gone, so that a further call meets
// OBJECT_NOT_EXIST. Here calls return quietly and a supplier goes on pushing events into nothing
// without finding out.
inline constexpr const char* kProxyAliveAfterDisconnect = "proxyAliveAfterDisconnect";
// The event arrives, and in time, but as a string. A consumer that extracts the type it expects
// gets nothing out of it, so the consumer in a check should count arrivals before it looks into
// them. `kChannelEventsLate` is the other half: right content, 8 seconds late.
inline constexpr const char* kChannelAltersEvents = "channelAltersEvents";
inline constexpr const char* kChannelEventsLate = "channelEventsLate";
// The state changes and can be read; the announcement is missing. `kDeviceAdminStateIgnored` is
// the other way to miss an event, as there the state does not change and no event is due. Reading
// adminState after the set decides between them.
inline constexpr const char* kDeviceNoStateEvent = "deviceNoStateEvent";
// Locking should pass from UNLOCKED to SHUTTING_DOWN and on to LOCKED, which makes two events.
// With this fault there is one, from UNLOCKED to LOCKED. Reading the attribute is not a sure way
// to see the middle state, since it can be over before the read; the events keep it.
inline constexpr const char* kDeviceLockSkipsShuttingDown = "deviceLockSkipsShuttingDown";
// SHUTTING_DOWN is a state a device goes through and not one it can be told to take, so the
// command should be ignored. This fault obeys it; `kDeviceShuttingDownRefused` raises BAD_PARAM,
// which is no quiet ignoring either.
inline constexpr const char* kDeviceShuttingDownAccepted = "deviceShuttingDownAccepted";
// Nothing is granted or given back, so the capacities stay right and just the complaint is
// missing. allocateCapacity can still say false by its result, but deallocateCapacity returns
// nothing, and there the absent exception is all there is to see.
inline constexpr const char* kDeviceInvalidCapacityAccepted = "deviceInvalidCapacityAccepted";
// Loads are counted, so a file loaded twice has to be unloaded twice before it is gone. The third
// unload is the one that should raise InvalidFileName. `kUnloadedFileExecutes` breaks what the
// count is for: the file can still be run at count 0.
inline constexpr const char* kDeviceUnloadBeyondLoads = "deviceUnloadBeyondLoads";
inline constexpr const char* kDeviceManagerFileSysNil = "deviceManagerFileSysNil";
// A query with no ids should list each PRF property the component has. One is left out here, the
// last in the PRF, so the answers have to be compared with the PRF by id. The same property can
// still be had by asking for it by name.
inline constexpr const char* kComponentQueryAllOmitsOne = "componentQueryAllOmitsOne";
// A value up to 2147483647 looks the same as long and as unsigned long, so the numbers do not
// betray it. The type in the any has to be examined. Concerns the configure properties that the
// PRF gives as ulong.
inline constexpr const char* kComponentULongAsLong = "componentULongAsLong";
// These keys repeat for devices and device managers what the `kDm...` keys do to the
// DomainManager's query and configure. They are separate, as a fault is to break its own part
// alone: the domain keeps answering rightly when a device does not.
inline constexpr const char* kComponentUnknownAnswered = "componentUnknownAnswered";
inline constexpr const char* kComponentInvalidConfigureAccepted =
    "componentInvalidConfigureAccepted";
inline constexpr const char* kComponentPartialAsInvalid = "componentPartialAsInvalid";
// Holding levels 1 and 2, the component answers three levels. What it logs follows the levels it
// holds, so the surplus level is claimed but does not lead to records.
// `kWfPropertyLogLevelAnsweredShort` is the counterpart for the ResourceWaveform's components.
inline constexpr const char* kComponentLogLevelsOneMore = "componentLogLevelsOneMore";
// Device, LoadableDevice and ExecutableDevice tests
inline constexpr const char* kDeviceEventWrongProducer = "deviceEventWrongProducer";
// A StateChangeEvent has two identifiers: producerId says who sent it and sourceId whose state
// changed. For a device's own event both are the device's identifier. This key and
// `kDeviceEventWrongProducer` replace one of them each by the label, so both fields have to be
// compared, not one for both.
inline constexpr const char* kDeviceEventWrongSource = "deviceEventWrongSource";
// The state values are right and their category says operational instead of administrative state.
// A consumer that filters by category throws the event away and believes that none came.
inline constexpr const char* kDeviceEventWrongCategory = "deviceEventWrongCategory";
// From and to are equal, for example LOCKED to LOCKED, so the event tells of no change. The new
// state is right. A check should compare stateChangeFrom with the state it read before the set.
inline constexpr const char* kDeviceEventFromIsTo = "deviceEventFromIsTo";
inline constexpr const char* kDeviceAdminStateIgnored = "deviceAdminStateIgnored";
// In a list of members the aggregate itself has no place. A client that walks down the tree by
// reading each device's members would come back to the same aggregate and not end unless it
// remembers where it was.
inline constexpr const char* kAggregateListsItself = "aggregateListsItself";
// Marked (allowed), for a device that is itself the aggregate. `kStandaloneCompositeSelf` gives
// the same answer from a device that neither belongs to an aggregate nor holds members, and that
// is wrong. The two have to be told apart by whether the device has members.
inline constexpr const char* kCompositeNamesItself = "compositeNamesItself";
// The aggregate still lists the member, while the member denies it.
// `kCompositeNamesUnheldAggregate` answers a reference instead of nil, but to an object that no
// servant stands behind, so a check has to call the reference or compare it with the aggregate.
inline constexpr const char* kDeviceCompositeNil = "deviceCompositeNil";
inline constexpr const char* kStandaloneCompositeSelf = "standaloneCompositeSelf";
// Both values are strings that the DCD gives the device, which makes the mix-up easy to overlook.
// `kDeviceLabelLowerCase` keeps the right attribute and changes its case; it cannot be seen on a
// label that is in lower case anyway.
inline constexpr const char* kDeviceIdentifierIsLabel = "deviceIdentifierIsLabel";
inline constexpr const char* kDeviceLabelLowerCase = "deviceLabelLowerCase";
// Concerns two read-only states and leaves adminState readable. The exception is a system
// exception, as attributes of this kind declare none of their own.
inline constexpr const char* kDeviceStateReadsRefused = "deviceStateReadsRefused";
// For these profile keys the device runs with its proper SPD and just answers another name. The
// named file is missing here, invalid with `kDeviceSpdUndeclaredElement` and valid but not placed
// by the DCD with `kDeviceSpdNotPlaced`. Each gets past the check that finds the one before it.
inline constexpr const char* kDeviceSpdMissing = "deviceSpdMissing";
inline constexpr const char* kDeviceSpdUndeclaredElement = "deviceSpdUndeclaredElement";
inline constexpr const char* kDeviceSpdNotPlaced = "deviceSpdNotPlaced";
inline constexpr const char* kDeviceInvalidCapacityNoMessage = "deviceInvalidCapacityNoMessage";
// InvalidState is the right answer from a locked device to the six operations the row names.
// Checks that provoke the fault change the device by it: a load has to be unloaded again and a
// started process terminated, after unlocking if need be.
inline constexpr const char* kDeviceLockedServes = "deviceLockedServes";
// Known and unknown names are treated alike, so the nil for an unknown name also hides a missing
// UnknownPort. `kDevMgrPortNil` is the device manager's case and speaks of declared ports only.
inline constexpr const char* kDevicePortNil = "devicePortNil";
// runTest has two checks on its input: the test id and the properties given to it.
// `kRunTestUnknownIdAccepted` drops the first and this key the second. `kRunTestUnknownListEmpty`
// keeps the second but does not say which property it minded, and `kRunTestUnknownListsGiven`
// names the good inputs along with the bad.
inline constexpr const char* kRunTestUnknownIgnored = "runTestUnknownIgnored";
inline constexpr const char* kRunTestUnknownListEmpty = "runTestUnknownListEmpty";
inline constexpr const char* kRunTestUnknownIdAccepted = "runTestUnknownIdAccepted";
// The refusal is for stop alone and comes each time, so a check that stops a device to examine it
// in the stopped state cannot get there. `kDeviceStoppedConfigureRefused` and
// `kStoppedDeviceQueryLate` are about a device that did stop.
inline constexpr const char* kDeviceStopRefused = "deviceStopRefused";
inline constexpr const char* kDeviceStoppedConfigureRefused = "deviceStoppedConfigureRefused";
// A release has several effects, and each can be missing by itself: the object should go, the
// aggregate should forget the device with `kReleasedDeviceStaysInAggregate`, the manager should
// drop it with `kReleasedDeviceStaysRegistered`, and the members should be released with
// `kReleasedCompositeKeepsMembers`. One look after the release does not cover them.
inline constexpr const char* kReleasedDeviceStaysActive = "releasedDeviceStaysActive";
inline constexpr const char* kReleasedDeviceStaysInAggregate = "releasedDeviceStaysInAggregate";
inline constexpr const char* kReleasedDeviceStaysRegistered = "releasedDeviceStaysRegistered";
inline constexpr const char* kReleasedCompositeKeepsMembers = "releasedCompositeKeepsMembers";
// Two refusals of execute with their exceptions exchanged. A file that was loaded but is no
// program should give ExecuteFail, and a name that is not loaded InvalidFileName. This key raises
// the second for the first case, and `kExecuteUnloadedExecuteFail` the first for the second.
inline constexpr const char* kExecuteNonProgramInvalidFileName = "executeNonProgramInvalidFileName";
inline constexpr const char* kExecuteUnloadedExecuteFail = "executeUnloadedExecuteFail";
// Concerns an id that the device did not start. The row does not say that a foreign process is
// ended, just that no InvalidProcess comes. A check should use an id that surely belongs to
// nothing, not one of a running program.
inline constexpr const char* kTerminateUnknownAccepted = "terminateUnknownAccepted";
// The call returns while the process runs on. `kTerminateStopsProcess` halts it with SIGSTOP: it
// no longer answers, yet it still exists and its id stays taken. Asking the system for the process
// shows both; waiting for it to fall silent shows just the first.
inline constexpr const char* kTerminateLeavesProcess = "terminateLeavesProcess";
// The program runs under pid n and the caller is told n plus 1. A later terminate with that number
// meets InvalidProcess or, at worst, another process of the device, while the started program goes
// on. `kAppProcessIdsOffByOne` makes the same error in an Application's attribute.
inline constexpr const char* kExecuteWrongProcessId = "executeWrongProcessId";
// Parameters of execute reach the program as arguments made of id and value. One more at the end
// may go unnoticed by a program that looks for names it knows, so the program in a check has to
// report its whole argument list. `kExecuteNoArguments` loses them altogether.
inline constexpr const char* kExecuteExtraArgument = "executeExtraArgument";
inline constexpr const char* kExecuteNoArguments = "executeNoArguments";
inline constexpr const char* kUnloadedFileExecutes = "unloadedFileExecutes";
// Options steer how the program is started and parameters what it is given, and each has an
// exception for bad input. This key drops the first and `kExecuteParametersUnchecked` the second,
// where a number is passed on as text. `kInvalidParametersEmpty` raises but does not name the
// culprit.
inline constexpr const char* kExecuteOptionsUnchecked = "executeOptionsUnchecked";
inline constexpr const char* kExecuteParametersUnchecked = "executeParametersUnchecked";
inline constexpr const char* kInvalidParametersEmpty = "invalidParametersEmpty";
// A missing file should be told by InvalidFileName and a failure while reading an existing one by
// LoadFail. This key and `kLoadReadFailureInvalidFileName` exchange the two in either direction,
// so a check needs a case of each: a name that is not there, and a file system that fails.
inline constexpr const char* kLoadMissingFileLoadFail = "loadMissingFileLoadFail";
// The right answer to a kind other than EXECUTABLE is a refusal. If the load succeeds, the file
// counts as loaded and has to be unloaded again by the check.
inline constexpr const char* kLoadAnyKind = "loadAnyKind";
inline constexpr const char* kLoadFailNoMessage = "loadFailNoMessage";
inline constexpr const char* kLoadReadFailureInvalidFileName = "loadReadFailureInvalidFileName";
// The value 44 is sent in place of a member of ErrorNumberType. Depending on the ORB, a client can
// fail while decoding the reply, before it sees an exception of the expected type, so the check
// should be ready for a marshalling error. `kFileErrorNumberOutOfRange` does the same in the file
// services.
inline constexpr const char* kDeviceErrorNumberOutOfRange = "deviceErrorNumberOutOfRange";
// The enumerations count from 0, with two members for operationalState and three for usageState,
// so 2 and 3 are the first numbers beyond them. A switch over the known members falls through for
// such a value, and a table indexed with it is overrun.
inline constexpr const char* kDeviceStatesOutOfRange = "deviceStatesOutOfRange";
// Delays the refusals and not the successes. A check of good calls runs at its usual pace, while
// one that provokes an exception waits 4 s and may give up before the right exception comes.
inline constexpr const char* kDeviceRefusalsLate = "deviceRefusalsLate";
inline constexpr const char* kDeviceAdminStateLate = "deviceAdminStateLate";
// The event is sent at once and the attribute follows 2 s later, so for that time the two
// disagree. `kDeviceAdminStateLate` is a different lateness: the answer takes 4 s to come and is
// then right. Here the answer comes at once and is old.
inline constexpr const char* kDeviceAdminStateShownLate = "deviceAdminStateShownLate";
inline constexpr const char* kDeviceLabelLate = "deviceLabelLate";
inline constexpr const char* kStoppedDeviceQueryLate = "stoppedDeviceQueryLate";
inline constexpr const char* kTerminateStopsProcess = "terminateStopsProcess";
// Marked (allowed), since a device may be locked by its operator. It works at start, when the
// devices are made. A check has to unlock a device before it expects it to serve, and should lock
// it again at the end to leave it as it was.
inline constexpr const char* kDevicesStartLocked = "devicesStartLocked";
// Marked (allowed): the SCD may say executabledevice or device. A client that decides from the
// componenttype whether it can execute programs has to know both words, or better ask the object
// for its interface.
inline constexpr const char* kScdExecutableDeviceType = "scdExecutableDeviceType";
// The SPD named lies beside the device's own and is not the one its DCD places, as with
// `kDeviceSpdNotPlaced`. What is special is its PRF, which lists load types without regard to what
// the device takes, so a check of load types against the PRF would be led astray.
inline constexpr const char* kPrfListsEveryLoadType = "prfListsEveryLoadType";
// The value is right and the id beside it is empty. A caller that asked for one property may take
// the first entry without looking at its id, and then does not notice. With several ids the row
// does not apply.
inline constexpr const char* kComponentQueryOneNoId = "componentQueryOneNoId";
// Marked (allowed): a disabled device reports its state and refuses the six operations with
// InvalidState, which is consistent. Checks of those operations have nothing to stand on then, and
// should say so instead of reporting a failure.
inline constexpr const char* kDevicesDisabled = "devicesDisabled";
// Marked (allowed), so a check must not count the events but look for the expected sequence with
// repeats taken out: UNLOCKED to SHUTTING_DOWN twice and then SHUTTING_DOWN to LOCKED twice is the
// same story as once each.
inline constexpr const char* kDeviceStateEventsTwice = "deviceStateEventsTwice";
// Marked (allowed). Another radio would not know this variable, so a program started by execute
// cannot depend on it to find its device. `kExecuteDetached` takes away the second way to find it,
// the parent process.
inline constexpr const char* kExecuteWithoutDeviceVariable = "executeWithoutDeviceVariable";
inline constexpr const char* kExecuteDetached = "executeDetached";
// The counters are there to show that a call reached the component. If reading them counts as
// well, the act of looking changes the number: two reads in a row give n and n plus 1, and a
// comparison before and after a call comes out too high.
inline constexpr const char* kPwCountsStatusReads = "pwCountsStatusReads";
// Concerns the calls whose arguments match those the station uses. Other arguments still raise the
// counter, so a check that tries out the counter with arguments of its own finds it working.
inline constexpr const char* kPwParameterNotCounted = "pwParameterNotCounted";
// Two error modes of the assembly controller, PSEUDO_START_ERROR and PSEUDO_STOP_ERROR, should
// carry CF_EXDEV so that a client can see that the very exception it asked for came through. This
// key spoils the first and `kPwStopErrorNumberNotSet` the second; the exception as such is raised.
inline constexpr const char* kPwStartErrorNumberNotSet = "pwStartErrorNumberNotSet";
inline constexpr const char* kPwReleaseErrorNoMessage = "pwReleaseErrorNoMessage";
// A double holds about 15 to 16 decimal digits and a float about 7, so besides the changed type
// the value can lose digits: 0.1 comes back as roughly 0.10000000149. A check should look at the
// type and pick a value that a float cannot hold exactly.
inline constexpr const char* kPwDoubleAnsweredAsFloat = "pwDoubleAnsweredAsFloat";
// One key for two places, the assembly controller of the pseudo waveform and the components of the
// ResourceWaveform. The exception says that nothing was taken while valid properties were sent
// too, so the values have to be read back to see what happened.
inline constexpr const char* kPwPartialAsInvalid = "pwPartialAsInvalid";
// The report holds a verdict for each requirement checked at creation, and here two of them say
// FAILED. The connection itself is not described as missing, so a check that relies on the report
// and one that looks at the connection disagree.
inline constexpr const char* kPwResourceConnectionUnseen = "pwResourceConnectionUnseen";
// The Resource sends its report when it is shut down, which is the last moment it can. A receiver
// that waits for it has to give up after a time of its own, since no exception tells it that
// nothing will come.
inline constexpr const char* kPwResourceReportLost = "pwResourceReportLost";
// The first shutdown is right. `kWfResourceShutdownAlwaysFails` errs the other way and raises
// ShutdownFailure the first time too. A check of the second call is meaningless unless the first
// one was seen to succeed.
inline constexpr const char* kPwSecondShutdownAccepted = "pwSecondShutdownAccepted";
// The connection made first is lost without notice, and the port then holds the new object under
// the old id. A right refusal leaves the first connection in place, which a call through the port
// can show.
inline constexpr const char* kPwOccupiedPortReplaced = "pwOccupiedPortReplaced";
inline constexpr const char* kPwCreateResourceNil = "pwCreateResourceNil";
// The component should answer the name of the service it is connected to. An empty name is right
// when there is no connection, so the fault shows just while the connection stands, and the check
// has to make sure of that first.
inline constexpr const char* kServiceNameAlwaysEmpty = "serviceNameAlwaysEmpty";
// A profile that is no good gets in, and the application is installed and has to be uninstalled
// again. `kInstallCodeFileUnchecked` does the same for a missing code file, which would otherwise
// come to light at the first create, and `kInstallReadsSadAlone` skips nearly all the files.
inline constexpr const char* kInstallDtdIgnored = "installDtdIgnored";
inline constexpr const char* kInstallNonAbsoluteIgnored = "installNonAbsoluteIgnored";
inline constexpr const char* kInstallCodeFileUnchecked = "installCodeFileUnchecked";
// The missing DTD is a matter of a file that cannot be opened, not of content that is wrong, and
// so belongs to InvalidFileName. `kInvalidProfileAsInstallationError` moves the other case, bad
// content, to a third exception. In both the installation is refused as it should be.
inline constexpr const char* kInstallMissingDtdAsInvalidProfile =
    "installMissingDtdAsInvalidProfile";
inline constexpr const char* kInvalidProfileAsInstallationError =
    "invalidProfileAsInstallationError";
// The application is not installed twice, so the domain is in order and just the exception is
// absent. `kReinstallInstallationError` raises one of another type. A check has to install once,
// try again, and uninstall once.
inline constexpr const char* kReinstallIgnored = "reinstallIgnored";
inline constexpr const char* kReinstallInstallationError = "reinstallInstallationError";
// The caller is told that uninstalling failed although it was done. Trying again then meets an
// identifier that no factory has. The list applicationFactories shows the truth.
// `kUninstalledFactoryListed` is the reverse: the call returns and the list still holds the
// factory.
inline constexpr const char* kUninstallRaisesAfterRemoving = "uninstallRaisesAfterRemoving";
inline constexpr const char* kUninstalledFactoryListed = "uninstalledFactoryListed";
// The identifier is what uninstallApplication is given, so a client that takes it from the SAD
// instead of the attribute would not find the application under it. `kFactoryIdentifierLowerCase`
// is the mild form, which a comparison without regard to case would let pass.
inline constexpr const char* kFactoryIdentifierNotSadId = "factoryIdentifierNotSadId";
// The factory's create has initialized the components already, so a client's call to the
// Application must not reach the controller a second time. Its counter of calls shows whether it
// did.
inline constexpr const char* kAppInitializeForwarded = "appInitializeForwarded";
// A test id that the controller does know separates the two cases: passed on, it is run; here it
// is refused with UnknownTest. With an unknown id the same exception would come from the
// controller, and the fault would stay hidden.
inline constexpr const char* kAppRunTestRefusedItself = "appRunTestRefusedItself";
// The SAD decides which ports of an assembly can be seen from outside. A port left out of it is
// internal, and asking for it should raise UnknownPort even though the controller has it.
inline constexpr const char* kAppInternalPortServed = "appInternalPortServed";
// What is not given back stays taken after the application has gone, so creating and releasing it
// repeatedly uses up the device until a create fails. A check compares the device's capacity
// before the create and after the release.
inline constexpr const char* kAppCapacityKept = "appCapacityKept";
inline constexpr const char* kAppStaysActive = "appStaysActive";
// No application comes into being, so there is nothing to release and the domain's list does not
// grow. In that it differs from `kPwCreateResourceNil`, which is about the pseudo waveform's
// factory for Resources.
inline constexpr const char* kAppCreateReturnsNil = "appCreateReturnsNil";
inline constexpr const char* kAppNamingContextsEmpty = "appNamingContextsEmpty";
// The caller sees a normal return from start and the controller was not called. With
// `kAppStartErrorSwallowed` it was called and raised StartError, which is then lost. The
// controller's counters tell them apart, and a controller that does not fail hides the second.
inline constexpr const char* kAppStartNotForwarded = "appStartNotForwarded";
inline constexpr const char* kAppStartErrorSwallowed = "appStartErrorSwallowed";
// The method returns as if the manager were registered. The domain's deviceManagers is where its
// absence shows, and checks that need the pseudo devices cannot run.
inline constexpr const char* kPdmRegisterNothing = "pdmRegisterNothing";
// execparam properties are handed over when a program starts and cannot be configured later, so
// leaving them out is seen in the started device. `kPdmNoExecuteParameters` drops SCA's standard
// parameters instead, `kPdmNoExecuteOptions` the stack size and priority, and `kPdmNoConfigure`
// the later configure.
inline constexpr const char* kPdmNoExecParams = "pdmNoExecParams";
inline constexpr const char* kPdmWrongServiceName = "pdmWrongServiceName";
// A released pseudo device should delay its unregistration, which gives a client time to see the
// state in between. With this fault there is no such time, and a check on that interval sees the
// device already gone.
inline constexpr const char* kPdUnregisterAtOnce = "pdUnregisterAtOnce";
// Counters of the pseudo device are the evidence that a call arrived. If PD_RELEASEOBJECT_COUNTER
// stays, releaseObject still has its effect, so the counter and the device's disappearance
// contradict each other. `kPdPortConnectionNotCounted` does the same with PD_PW_PORT_COUNTER for
// connections.
inline constexpr const char* kPdReleaseNotCounted = "pdReleaseNotCounted";
inline constexpr const char* kPdDeallocateIgnored = "pdDeallocateIgnored";
inline constexpr const char* kPdPortConnectionNotCounted = "pdPortConnectionNotCounted";
// FileSystem tests
inline constexpr const char* kPathLimitUnenforced = "pathLimitUnenforced";
// A name such as archive.tar.gz has two dots and is refused, while a.txt passes. Profiles of the
// radio itself have names with more than one dot, for example X.spd.xml, so the refusal can reach
// well beyond the name under test.
inline constexpr const char* kDotsLimitedToOne = "dotsLimitedToOne";
// Asked for SIZE and AVAILABLE_SPACE it answers neither but raises an exception that names the
// second as unknown. `kQueryAnswersFirstOnly` answers the first and drops the rest without one.
// Asked one by one, both properties are answered rightly.
inline constexpr const char* kQueryOneAtATime = "queryOneAtATime";
// The file can be opened for writing, just not for reading alone. A client that reads a file by
// opening it read-only, as is the usual way, is shut out with CF_EACCES, and so is a check that
// wants to read back what it wrote.
inline constexpr const char* kOpenReadOnlyRefused = "openReadOnlyRefused";
// Starts at the first exception the file services would raise and then spreads over all of them,
// until a reset. `kFilesStopAnsweringAtWrite` and `kFilesStopAnsweringAtRmdir` start at other
// events. A check that clears up after itself cannot do so in this state, and its files remain.
inline constexpr const char* kFilesStopAnswering = "filesStopAnswering";
// The file tests on a radio that other clients and earlier runs share
inline constexpr const char* kLeftoverOfAbortedRun = "leftoverOfAbortedRun";
// The third AVAILABLE_SPACE answer is 2 MiB, 2097152 octets, above the rest, and the fourth is
// back in line. A check that compares two answers around a write can therefore go wrong by chance
// of counting. Repeating the measurement shows that the figure did not come from the write.
inline constexpr const char* kOtherWriterFreesSpaceBriefly = "otherWriterFreesSpaceBriefly";
// Returns normally and changes nothing. It can be seen by the content of the destination, provided
// that source and destination held different octets beforehand; their sizes may well be equal.
inline constexpr const char* kCopyOntoExistingKept = "copyOntoExistingKept";
inline constexpr const char* kFilesStopAnsweringAtWrite = "filesStopAnsweringAtWrite";
inline constexpr const char* kFilesStopAnsweringAtRmdir = "filesStopAnsweringAtRmdir";
// For shorter names remove works. A file with a name at the limit, made to test that limit, is
// then left behind, and a later run that creates it again meets an existing file.
// `kRemoveKeepsTestFile` chooses the file by its directory instead of its length.
inline constexpr const char* kRemoveKeepsFortyCharacterName = "removeKeepsFortyCharacterName";
// The one operation that stays strict is exists, and that is the one a check is likely to use to
// test the name without side effects. The others have to be tried as well, and what they made has
// to be removed under the absolute name.
inline constexpr const char* kAcceptNonAbsoluteExceptExists = "acceptNonAbsoluteExceptExists";
inline constexpr const char* kRemoveKeepsTestFile = "removeKeepsTestFile";
// A file of 10 octets is said to hold 11, and with `kSizeOfOneOctetLess` 9. Reading the file to
// its end gives the true number. Both are constant offsets, so the growth between two calls of
// sizeOf comes out right.
inline constexpr const char* kSizeOfOneOctetMore = "sizeOfOneOctetMore";
inline constexpr const char* kSizeOfAfterRemoveNotImplemented = "sizeOfAfterRemoveNotImplemented";
// Marked (allowed) with a delay of 1 s, as is `kRmdirShownLate`. `kRemoveShownAfterDelay` waits 6
// s and is not marked, since that lies past the delay the station grants. A check therefore has to
// look repeatedly for a limited time and not once.
inline constexpr const char* kRemoveShownLate = "removeShownLate";
// Marked (allowed). The foreign mount is in one answer and missing from the next, with no action
// by the caller. A check that compares getMounts before and after its own mount must look for its
// own mount point and not compare the whole lists.
inline constexpr const char* kOtherClientMountBriefly = "otherClientMountBriefly";
// Taken by the FileManager itself, before a file system sees the name, which arrives there in
// proper form. data/x becomes /data/x and goes to the mount at /data. A direct call to the file
// system with such a name is still refused.
inline constexpr const char* kManagerTakesNonAbsolute = "managerTakesNonAbsolute";
inline constexpr const char* kFileErrorNumberOutOfRange = "fileErrorNumberOutOfRange";
inline constexpr const char* kClosedFileReadsTransient = "closedFileReadsTransient";
// Needs a file that holds more than was asked: of 10 octets, a read of 4 answers 5. A read of 10
// has nothing more to add and is right. A caller that copies the answer into a buffer of the
// length asked has to go by the answer's length.
inline constexpr const char* kReadOneOctetMore = "readOneOctetMore";
// A name that is not there is an ordinary question for exists and deserves false. The exception
// BAD_PARAM suggests a fault in the argument. Names that are there are answered with true as
// usual.
inline constexpr const char* kExistsMissingBadParam = "existsMissingBadParam";
inline constexpr const char* kRmdirShownLate = "rmdirShownLate";
inline constexpr const char* kQueryAnswersFirstOnly = "queryAnswersFirstOnly";
// The work is done, but the answer comes after the caller has given up. Trying again meets a
// destination that exists by now. After a time-out a check has to look for the copy before it
// concludes anything.
inline constexpr const char* kCopyAnswersLate = "copyAnswersLate";
// Marked (allowed): the foreign mount can vanish between the moment it is listed and the moment it
// is used. The call that comes too late fails through no error of the radio. The keys after this
// one move the moment to a certain call, so that each step of a check can be struck.
inline constexpr const char* kOtherClientUnmountsAtStep = "otherClientUnmountsAtStep";
// The mount is back right after the call that missed it, so a look at getMounts afterwards shows
// nothing unusual. What was made below /otherClient lives in the file system mounted at /data,
// which stands in for the other client's own, so leftovers have to be looked for there as well.
inline constexpr const char* kOtherClientAwayAtSecondExists = "otherClientAwayAtSecondExists";
inline constexpr const char* kOtherClientAwayAtThirdExists = "otherClientAwayAtThirdExists";
inline constexpr const char* kOtherClientAwayAtSecondCreate = "otherClientAwayAtSecondCreate";
inline constexpr const char* kOtherClientAwayAtFirstCreate = "otherClientAwayAtFirstCreate";
inline constexpr const char* kOtherClientAwayAtThirdCreate = "otherClientAwayAtThirdCreate";
// Here the count starts at an event and not from the beginning: the exists that comes after the
// first create is the one that fails. A check that creates a file and then asks whether it is
// there is told no, or gets an exception, although the file was made.
// `kOtherClientAwayAfterFirstMkdir` and `kOtherClientAwayAfterFirstCopy` do the same after the
// other two.
inline constexpr const char* kOtherClientAwayAfterFirstCreate = "otherClientAwayAfterFirstCreate";
inline constexpr const char* kOtherClientAwayAfterFirstMkdir = "otherClientAwayAfterFirstMkdir";
inline constexpr const char* kOtherClientAwayAfterFirstCopy = "otherClientAwayAfterFirstCopy";
// The directory is made and the caller is told CF_EEXIST, as if it had been there before. Looking
// before the call is the way to know better. Since the row has no limit to the first time, a
// second attempt fails as well, and then rightly.
inline constexpr const char* kManagerMkdirMadeThenRefusedBelowData =
    "managerMkdirMadeThenRefusedBelowData";
// The copy that is struck is one whose source lies below /otherClient. For remove and open the
// path itself counts, and for open just the kind for writing, so an open for reading does not use
// up the occasion.
inline constexpr const char* kOtherClientAwayAtFirstCopy = "otherClientAwayAtFirstCopy";
inline constexpr const char* kOtherClientAwayAtFirstRemove = "otherClientAwayAtFirstRemove";
inline constexpr const char* kOtherClientAwayAtFirstOpen = "otherClientAwayAtFirstOpen";
// A refusal the first time and a false success afterwards. A check that tries again after
// CF_EACCES and takes the normal return as proof is misled; it has to look for the destination
// each time. `kManagerCopyOntoFileRefusedThenNotMadeBelowData` limits the same to destinations
// that exist.
inline constexpr const char* kManagerCopyRefusedThenNotMadeBelowData =
    "managerCopyRefusedThenNotMadeBelowData";
// Failure is reported after the copy was made. Repeating the call then meets an existing
// destination. Comparing source and destination after the exception shows that the copy is
// complete.
inline constexpr const char* kManagerCopyMadeThenRefusedOnceBelowData =
    "managerCopyMadeThenRefusedOnceBelowData";
inline constexpr const char* kManagerCopyOntoFileRefusedThenNotMadeBelowData =
    "managerCopyOntoFileRefusedThenNotMadeBelowData";
// One refusal with CF_EIO and then normal service. It sets the scene for the keys after it, which
// act on a file that the FileManager has refused once: on its own it costs a second attempt, and
// together with them the second attempt goes astray.
inline constexpr const char* kManagerOpenRefusedOnceBelowData = "managerOpenRefusedOnceBelowData";
// Takes effect on a file that was refused before, so it needs another fault beside it, such as
// `kManagerOpenRefusedOnceBelowData`. The File that is handed out works, but belongs to a
// neighbour in the same directory. What is written through it would damage that neighbour, so its
// fileName should be compared first.
inline constexpr const char* kManagerOpensOtherFileAfterRefusalBelowData =
    "managerOpensOtherFileAfterRefusalBelowData";
// The File's base name is right and the directory is not, so a comparison of the last component
// passes. As the copy is removed once open, no name leads to it, and what is written through the
// File is lost when it is closed.
inline constexpr const char* kManagerOpensSameNameElsewhereAfterRefusalBelowData =
    "managerOpensSameNameElsewhereAfterRefusalBelowData";
// Struck is the first look at a path after its refusal; the next one works. The exception
// BAD_PARAM is an answer, if a wrong one. `kManagerExistsSilentAfterRefusalBelowData` raises
// TRANSIENT, which is no answer, and a check may ask again then.
inline constexpr const char* kManagerExistsRefusedAfterRefusalBelowData =
    "managerExistsRefusedAfterRefusalBelowData";
inline constexpr const char* kManagerExistsSilentAfterRefusalBelowData =
    "managerExistsSilentAfterRefusalBelowData";
// The count goes over the FileManager's queries since the switch-on, whoever makes them. At the
// third, the totals lack the figures of the foreign mount, so they drop and come back without
// anything being stored or removed.
inline constexpr const char* kOtherClientAwayAtThirdQuery = "otherClientAwayAtThirdQuery";
// The count is kept for each path: calls 1, 3 and 5 for /data/x answer false and calls 2 and 4 the
// truth. Asking about another path in between does not shift it. A check that asks twice gets two
// answers for one state, and an absent file is answered rightly each time.
inline constexpr const char* kManagerExistsMissesEveryOther = "managerExistsMissesEveryOther";
// The first create passes, so a check with a single file below /data sees nothing. From the second
// on, InvalidFileName comes for names that are in order, and a create of the same kind made
// directly on the mounted file system succeeds.
inline constexpr const char* kManagerCreateRefusedBelowData = "managerCreateRefusedBelowData";
// mkdir of /data/Test makes /data/test. exists of the name as given then says no, and the
// directory that was made has to be removed under its other name. Names without capitals come out
// right.
inline constexpr const char* kManagerMkdirLowerCase = "managerMkdirLowerCase";
// The file tests: answers of the right form with the wrong content, and busy disks and mounts.
inline constexpr const char* kOtherClientMountFlickers = "otherClientMountFlickers";
// Six seconds lie past the time the station is prepared to wait, so to the station the file was
// not removed. It does go in the end, and a later run can find the place clean without knowing
// what happened.
inline constexpr const char* kRemoveShownAfterDelay = "removeShownAfterDelay";
// Given 5 octets it stores 4 and moves filePointer to 5, so the pointer claims more than the file
// holds. `kWriteChangesLastOctet` keeps size and pointer right and inverts the last octet, so
// there nothing but reading back helps.
inline constexpr const char* kWriteDropsLastOctet = "writeDropsLastOctet";
// Waits for the first getMounts that lists the mount and then takes it away. A check that mounts,
// looks and is satisfied does not notice; the second look does.
// `kOtherClientUnmountsLatestMountOnceListed` has the same effect by another client's hand and is
// marked (allowed), so the check cannot blame the FileManager at once.
inline constexpr const char* kManagerDropsLatestMountOnceListed = "managerDropsLatestMountOnceListed";
inline constexpr const char* kOtherClientUnmountsLatestMountOnceListed =
    "otherClientUnmountsLatestMountOnceListed";
// The names are right and the kind is not. Walking down a tree by kind, a client would take each
// plain file for a directory and try to list it. `kManagerListsMountPointsAsDirectories` blurs the
// other distinction, that between a directory and a mounted file system.
inline constexpr const char* kManagerListsFilesAsDirectories = "managerListsFilesAsDirectories";
inline constexpr const char* kManagerListsMountPointsAsDirectories =
    "managerListsMountPointsAsDirectories";
inline constexpr const char* kManagerRootListOmitsData = "managerRootListOmitsData";
// The three operations that make something take the name and the rest refuse it, so what was made
// from "x" cannot be asked for, opened or removed under that name. It stands at /x and has to be
// removed there.
inline constexpr const char* kNonAbsoluteTakenWhenMaking = "nonAbsoluteTakenWhenMaking";
// Marked (allowed). The answers alternate: the first and third are 2 MiB low, the second and
// fourth are not. Two queries around a write differ by 2 MiB one way or the other, so an even and
// an odd answer must not be compared with each other without a repetition.
inline constexpr const char* kOtherWriterFillsAndEmpties = "otherWriterFillsAndEmpties";
// The DomainManager tests of registrations, event channels and restored factories.
inline constexpr const char* kUnregisterLeavesConsumerConnected =
    "unregisterLeavesConsumerConnected";
// Works at start, as the channel is made then. Without ODM_Channel the checks that follow
// registrations by events have nothing to listen to. The domain's lists still show what is
// registered.
inline constexpr const char* kOdmChannelMissing = "odmChannelMissing";
// A consumer can be any reference by its type, so the DomainManager has to ask the object whether
// it is a CosEventComm::PushConsumer. Left out, the connection is made to an object that cannot
// take an event, and the trouble begins with the first push.
inline constexpr const char* kNonConsumerRegistrationAccepted = "nonConsumerRegistrationAccepted";
// An unknown name should be refused with InvalidEventChannelName in both operations. Here a
// spelling mistake gives the consumer a channel of its own on which nothing is ever announced by
// the domain, and the unregistration complains of the id instead of the channel.
inline constexpr const char* kUnknownChannelCreated = "unknownChannelCreated";
// Concerns an id without a connection on a channel that exists. After a proper unregistration a
// second one with the same id is the simplest case to try. The domain is not changed by it, so the
// missing exception is the evidence.
inline constexpr const char* kUnconnectedUnregisterAccepted = "unconnectedUnregisterAccepted";
// Nothing is registered, so the domain stays in order, but the caller believes otherwise.
// `kNilParentAccepted` and `kNilRegistrantAccepted` are the same quiet return for a nil manager
// and for a nil component, each of which should be refused by an exception.
inline constexpr const char* kUnregisteredManagerAccepted = "unregisteredManagerAccepted";
// Registering the same object once more is harmless and should be accepted. It is to be told from
// a second object under the same identifier, which is refused rightly. `kRegisteredDeviceRefused`
// does the same to a Device.
inline constexpr const char* kReregisteredManagerRefused = "reregisteredManagerRefused";
// Four fields are wrong together: producerId holds the source's identifier, sourceId and
// sourceName are exchanged, and the category is the next one. A check that takes its event out of
// the stream by sourceId does not recognise it and should also look for the identifier in the
// other fields.
inline constexpr const char* kEventFieldsScrambled = "eventFieldsScrambled";
inline constexpr const char* kNilParentAccepted = "nilParentAccepted";
// The refusal is right and its record is missing. Like other keys that silence one record, it is
// seen just while FAILURE_ALARM is among the DomainManager's levels.
inline constexpr const char* kNilParentRefusalNotLogged = "nilParentRefusalNotLogged";
inline constexpr const char* kNilComponentAccepted = "nilComponentAccepted";
// The device is gone from the registrations and still used: a create places components on it.
// `kUnregisteredServiceServed` is the same for a Service, where connections made before stay as
// well. Either way an application can come to depend on something the domain no longer knows.
inline constexpr const char* kUnregisteredDeviceDeployable = "unregisteredDeviceDeployable";
inline constexpr const char* kUnregisteredServiceServed = "unregisteredServiceServed";
// Devices served outside the radio's own process are registered like the others but passed over by
// create. An application that fits on such a device alone cannot be created then, although the
// domain lists the device.
inline constexpr const char* kRemoteDevicesNotDeployable = "remoteDevicesNotDeployable";
// The application disappears from the domain and its programs run on, holding memory and load
// counts on the devices. Repeating create and release adds to them each time, and an unload by
// hand is needed before a file is free again.
inline constexpr const char* kReleaseLeavesComponentsRunning = "releaseLeavesComponentsRunning";
inline constexpr const char* kUninstallUnknownAccepted = "uninstallUnknownAccepted";
// Shows after a restart of the Core Framework and at no other time. Installed applications should
// outlast it; here the factories have to be installed anew. A check must record which factories
// there were before the restart.
inline constexpr const char* kFactoriesNotRestored = "factoriesNotRestored";
// The DomainManager tests of service registrations, leftovers.
inline constexpr const char* kRivalServiceKept = "rivalServiceKept";
// Three keys on the records of service registrations. This one drops that of an unregistration.
// When a service whose object is gone is replaced, `kReplacedServiceNotLogged` writes nothing and
// `kNonexistentServiceNotNamed` writes of the new one without saying why the old one went.
inline constexpr const char* kServiceUnregistrationNotLogged = "serviceUnregistrationNotLogged";
inline constexpr const char* kReplacedServiceNotLogged = "replacedServiceNotLogged";
inline constexpr const char* kNonexistentServiceNotNamed = "nonexistentServiceNotNamed";
// The DomainManager tests: refusals and registrations answered with system exceptions.
inline constexpr const char* kDmRefusesWithBadParam = "dmRefusesWithBadParam";
inline constexpr const char* kDmRefusesWithNoPermission = "dmRefusesWithNoPermission";
inline constexpr const char* kDmRefusesWithObjectNotExist = "dmRefusesWithObjectNotExist";
inline constexpr const char* kDmRefusesWithBadInvOrder = "dmRefusesWithBadInvOrder";
// Refused with a user exception, this is an answer of the radio: it says IDM_Channel does not
// exist. The two `...Unanswered` keys raise TRANSIENT for one channel each, and then nothing is
// known of the channel. The other channel works in each case.
inline constexpr const char* kIdmRegistrationRefused = "idmRegistrationRefused";
inline constexpr const char* kIdmRegistrationUnanswered = "idmRegistrationUnanswered";
inline constexpr const char* kOdmRegistrationUnanswered = "odmRegistrationUnanswered";
inline constexpr const char* kRegisteredDeviceRefused = "registeredDeviceRefused";
inline constexpr const char* kLogRetrieveCommFailure = "logRetrieveCommFailure";
// device manager tests
inline constexpr const char* kDevMgrIdentifierNotDcdId = "devMgrIdentifierNotDcdId";
// The DCD that is named exists and is valid, and it is another manager's. To see it, a check has
// to compare the DCD's id and name with the manager's identifier and label, and not stop at the
// file's validity.
inline constexpr const char* kDevMgrProfileOtherManagersDcd = "devMgrProfileOtherManagersDcd";
inline constexpr const char* kDevMgrLabelNotDcdName = "devMgrLabelNotDcdName";
// With devices A, B, C the answer is A, B, A: the length is right and C is missing. With one
// device first and last are the same, and nothing changes. `kDevMgrServicesFirstRepeated` does
// this to the services, and `kDevMgrDevicesListedTwice` adds A at the end and so keeps C.
inline constexpr const char* kDevMgrDevicesFirstRepeated = "devMgrDevicesFirstRepeated";
inline constexpr const char* kDevMgrServicesFirstRepeated = "devMgrServicesFirstRepeated";
// The DCD itself can be read; the SPD it names cannot. A check that stops after the DCD misses it,
// so each file reference has to be followed. `kDevMgrSpdDescriptionFirst` goes one step further
// down: the SPD is there and breaks its DTD by the order of two elements.
inline constexpr const char* kDevMgrDcdNamesMissingSpd = "devMgrDcdNamesMissingSpd";
inline constexpr const char* kDevMgrProfileBareFileName = "devMgrProfileBareFileName";
// The empty string is the answer for every instantiation, so it is wrong for those that the DCD
// places and leaves the unknown ones no way to be told apart. `kDevMgrImplementationIdForUnknown`
// errs on the other side and gives an id to an instantiation that does not exist.
inline constexpr const char* kDevMgrImplementationIdEmpty = "devMgrImplementationIdEmpty";
inline constexpr const char* kDevMgrImplementationIdForUnknown = "devMgrImplementationIdForUnknown";
// The SCD says which ports there are. This key refuses a declared one, `kDevMgrPortNil` answers
// nil for it, and `kDevMgrUnknownPortServed` answers an object for one that is not declared. A
// check needs one name of each sort.
inline constexpr const char* kDevMgrPortNotServed = "devMgrPortNotServed";
inline constexpr const char* kDevMgrPortNil = "devMgrPortNil";
inline constexpr const char* kDevMgrUnknownPortServed = "devMgrUnknownPortServed";
// The manager lists the component and the domain does not know it. `kDevMgrUnregisteredKept` has
// it the other way: the domain has forgotten the component and the manager still lists it. Both
// lists have to be read to find either.
inline constexpr const char* kDevMgrRegistrationsNotForwarded = "devMgrRegistrationsNotForwarded";
inline constexpr const char* kDevMgrUnregisteredKept = "devMgrUnregisteredKept";
// Four operations are covered by one key, so a check has to try each of them with nil to give a
// full verdict. The quiet return leaves the manager's lists unchanged, and nothing has to be
// cleaned up.
inline constexpr const char* kDevMgrNilAccepted = "devMgrNilAccepted";
// A live component is turned away with the exception meant for a nil or dead one. Checks that
// register a component of their own in order to examine the lists cannot get that far.
inline constexpr const char* kDevMgrRegistrationsRefused = "devMgrRegistrationsRefused";
inline constexpr const char* kComponentQueryByIdRefused = "componentQueryByIdRefused";
// The component is alive and unknown to the manager, which is another case than nil.
// `kDevMgrUnknownUnregisterNotLogged` raises the exception and omits the record, while
// `kDevMgrNoFailureAlarmRecords` silences the level for device managers as a whole.
inline constexpr const char* kDevMgrUnknownUnregisterAccepted = "devMgrUnknownUnregisterAccepted";
inline constexpr const char* kDevMgrUnknownUnregisterNotLogged = "devMgrUnknownUnregisterNotLogged";
inline constexpr const char* kDevMgrNoFailureAlarmRecords = "devMgrNoFailureAlarmRecords";
// A shutdown has two visible ends: the object goes and the domain forgets the manager. This key
// leaves the first undone and `kDevMgrShutdownStaysRegistered` the second.
// `kDevMgrShutdownRefused` raises BAD_INV_ORDER and does nothing, which leaves the manager to be
// used on.
inline constexpr const char* kDevMgrShutdownStaysActive = "devMgrShutdownStaysActive";
inline constexpr const char* kDevMgrShutdownStaysRegistered = "devMgrShutdownStaysRegistered";
inline constexpr const char* kDevMgrShutdownRefused = "devMgrShutdownRefused";
// It is not known from TRANSIENT alone whether the device was registered. The manager's list has
// to be read before the check decides to try again, and a second registration of the same device
// is harmless.
inline constexpr const char* kDevMgrRegisterDeviceUnanswered = "devMgrRegisterDeviceUnanswered";
// One read after an unregisterDevice is lost and the next one is answered. In contrast to
// `kDeviceManagersUnansweredAfterUnregister` it needs no further registration to recover, so
// asking again is enough.
inline constexpr const char* kDevMgrDevicesUnansweredAfterUnregister =
    "devMgrDevicesUnansweredAfterUnregister";
// Marked (allowed): a localfile name may be absolute or relative to the DCD. A reader that always
// puts the DCD's directory in front would look for a file that does not exist, so the leading '/'
// has to be considered.
inline constexpr const char* kDevMgrDcdAbsoluteSpdNames = "devMgrDcdAbsoluteSpdNames";
// Marked (allowed): events may overtake one another on the way, so the pair can arrive as
// SHUTTING_DOWN to LOCKED and then UNLOCKED to SHUTTING_DOWN. A check should join them by their
// from and to states and not by the order of arrival.
inline constexpr const char* kDeviceLockEventsReordered = "deviceLockEventsReordered";
// Locking an aggregate brings events of its members, and these can be taken for its own. Sorting
// the events by sourceId shows that none names the aggregate.
inline constexpr const char* kCompositeNoStateEvent = "compositeNoStateEvent";
inline constexpr const char* kDeviceShuttingDownRefused = "deviceShuttingDownRefused";
// The object answers _non_existent with false and its attributes with OBJECT_NOT_EXIST, so two
// ways of asking whether a device has gone disagree. A check that uses one of them finds the
// release in order, one that uses the other does not.
inline constexpr const char* kReleasedDeviceRaisesObjectNotExist =
    "releasedDeviceRaisesObjectNotExist";
inline constexpr const char* kPdmNoExecuteParameters = "pdmNoExecuteParameters";
inline constexpr const char* kPdmNoExecuteOptions = "pdmNoExecuteOptions";
inline constexpr const char* kPdmNoConfigure = "pdmNoConfigure";
// Three faults of getMounts that leave the mounts themselves right: every entry twice, mount
// points without the leading '/', so that /data reads data, and nil file systems. Paths still
// reach their files, so the list has to be looked at on its own.
inline constexpr const char* kMountsListedTwice = "mountsListedTwice";
inline constexpr const char* kMountPointsRelative = "mountPointsRelative";
inline constexpr const char* kMountsNilFileSystem = "mountsNilFileSystem";
// the Application and ApplicationFactory tests
inline constexpr const char* kAppDevicesOmitUsedDevices = "appDevicesOmitUsedDevices";
// Right ids of the wrong sort: the instantiation id stands where the implementation id belongs.
// Both are strings from the profiles, so the value has to be looked up among the SPD's
// implementations and not just be tested for being there.
inline constexpr const char* kAppImplementationIdsWrong = "appImplementationIdsWrong";
inline constexpr const char* kAppProcessIdsOffByOne = "appProcessIdsOffByOne";
// The path lacks its first part. Resolved from the root it leads nowhere, and resolved from the
// domain's context it works, which would wrongly excuse it. `kAppNamingContextsRotated` gives
// whole paths, each the next component's.
inline constexpr const char* kAppNamingContextsOutsideDomain = "appNamingContextsOutsideDomain";
inline constexpr const char* kAppIdentifierRaises = "appIdentifierRaises";
// For a SAD at /waveforms/x.sad.xml the profile names x.sad.xml. Opened as it stands, such a name
// is not absolute. `kFactoryProfileNamesFileOnly` makes the same cut in the factory's
// softwareProfile, and each attribute needs its own check.
inline constexpr const char* kAppProfileNamesFileOnly = "appProfileNamesFileOnly";
// stop returns without the controller having been called, so the waveform runs on.
// `kAppStoppedRefusesCalls` stops properly and then refuses configure and start, so the
// application cannot be set going again and has to be released.
inline constexpr const char* kAppStopNotForwarded = "appStopNotForwarded";
inline constexpr const char* kAppStoppedRefusesCalls = "appStoppedRefusesCalls";
// Unlike `kAppStartErrorSwallowed` this covers six operations together and not start. To see it,
// the controller must be brought into a mode in which it raises, and the Application's answer
// compared with the controller's own.
inline constexpr const char* kAppControllerExceptionsSwallowed = "appControllerExceptionsSwallowed";
// Just visible with ADMINISTRATIVE_EVENT taken out of the application's levels before the release,
// since the record is right otherwise. `kAppReleaseNotLogged` needs the level in. The levels
// cannot be changed after the release, as the object has gone.
inline constexpr const char* kAppReleaseRecordUnfiltered = "appReleaseRecordUnfiltered";
inline constexpr const char* kAppReleaseNotLogged = "appReleaseNotLogged";
// The events come at the right time and speak of the factory, which exists as well, so its
// identifier and reference hold up when they are followed. They have to be compared with the
// Application that was created or released.
inline constexpr const char* kAppEventsMisdescribed = "appEventsMisdescribed";
// A release should undo what create did: connections, then the resources of a factory, then the
// names. Each key here leaves one step out. With `kAppReleaseSkipsResources` the factory is shut
// down while resources it made are still held, so they miss their own release.
inline constexpr const char* kAppReleaseLeavesConnections = "appReleaseLeavesConnections";
inline constexpr const char* kAppReleaseSkipsResources = "appReleaseSkipsResources";
inline constexpr const char* kAppReleaseKeepsNames = "appReleaseKeepsNames";
// Create has steps that can each be left out: initialize, configure, connections, lookups and
// names. The Application that comes back looks complete, and the components' counters and reports
// show which step did not happen. `kCreateStartsController` adds a step, as starting is left to
// the client.
inline constexpr const char* kCreateSkipsInitialize = "createSkipsInitialize";
inline constexpr const char* kCreateSkipsConfigure = "createSkipsConfigure";
inline constexpr const char* kCreateStartsController = "createStartsController";
inline constexpr const char* kCreateSkipsDeviceConnections = "createSkipsDeviceConnections";
// The connection stands and works when the controller serves the port itself. What is missing is
// the call to getPort, so the controller's counter for it does not rise, and a port that is an
// object of its own is passed by.
inline constexpr const char* kCreateSkipsProvidesPortLookup = "createSkipsProvidesPortLookup";
// NAME_BINDING is the parameter from which a component learns the name it has to bind. Without it
// the controller runs unseen by the naming service, while the other components are found there.
// The Application still reaches it by its reference.
inline constexpr const char* kCreateBindsNoController = "createBindsNoController";
inline constexpr const char* kCreateComponentIdentifiersWrong = "createComponentIdentifiersWrong";
// The device is used and its capacity is not reduced, so one application too many can share it.
// The capacity has to be read on the device before and after create. Capacities for the components
// that run on devices are not spoken of here.
inline constexpr const char* kCreateSkipsUsesDeviceCapacity = "createSkipsUsesDeviceCapacity";
// Create goes ahead against two signs: the state DISABLED and the refusal of the capacities.
// `kCreateFallsBackPastDisabled` does respect the disabled device and then takes any other that
// can execute, without asking for the capacities the implementation depends on.
inline constexpr const char* kCreateUsesDisabledDevice = "createUsesDisabledDevice";
// The assignments say which device a component is to run on. Ignored, the component may still end
// up on the same device by chance, so the check has to assign one that create would not choose by
// itself. `kBadAssignmentIgnored` concerns an assignment to a device that does not exist.
inline constexpr const char* kCreateIgnoresAssignments = "createIgnoresAssignments";
inline constexpr const char* kCreateIgnoresDependencies = "createIgnoresDependencies";
inline constexpr const char* kCreatedApplicationsUnlisted = "createdApplicationsUnlisted";
inline constexpr const char* kFactoryNotLogged = "factoryNotLogged";
inline constexpr const char* kAppNamingContextsRaise = "appNamingContextsRaise";
// The factory's name should be the SAD's. `kAppNamedAfterSad` is the reverse mistake in the
// Application, whose name should be the one given to create. If a check creates the application
// under the SAD's own name, the second cannot be seen.
inline constexpr const char* kFactoryNameNotSadName = "factoryNameNotSadName";
inline constexpr const char* kFactoryProfileNamesFileOnly = "factoryProfileNamesFileOnly";
// The request error is for a bad request, such as an assignment that makes no sense. Here the
// request is in order and the radio has no fitting device. The two exceptions tell the caller
// whether to change the request or to look at the devices.
inline constexpr const char* kUnrunnableAsRequestError = "unrunnableAsRequestError";
inline constexpr const char* kBadAssignmentIgnored = "badAssignmentIgnored";
// InvalidInitConfiguration carries the properties that were refused, and with another exception
// they are lost. `kInvalidInitConfigUnnamed` raises the right one with empty ids, so the number of
// entries is right and the names are not.
inline constexpr const char* kInvalidInitConfigAsCreateError = "invalidInitConfigAsCreateError";
inline constexpr const char* kInvalidInitConfigUnnamed = "invalidInitConfigUnnamed";
// The Application and ApplicationFactory verdicts that hold on any radio.
inline constexpr const char* kDomainLogsApplicationRelease = "domainLogsApplicationRelease";
inline constexpr const char* kAppNamedAfterSad = "appNamedAfterSad";
// The connection is made and broken at once, so the Resource has seen it for a moment. With
// `kCreateSkipsResourceConnection` it is not made at all. Afterwards the two look alike; a record
// of connectPort calls on the Resource's side tells them apart.
inline constexpr const char* kCreateDropsResourceConnection = "createDropsResourceConnection";
inline constexpr const char* kCreateFallsBackPastDisabled = "createFallsBackPastDisabled";
inline constexpr const char* kInstallAbsoluteRefused = "installAbsoluteRefused";
// An SPD is asked for and an SCD comes back, valid XML of another kind. It works where the file
// X.scd.xml exists beside X.spd.xml and is silent elsewhere. The name is right, so the root
// element of what was read has to be looked at.
inline constexpr const char* kProfileSpdOpensScd = "profileSpdOpensScd";
inline constexpr const char* kPwResourceFactoryUnbound = "pwResourceFactoryUnbound";
inline constexpr const char* kAppIdentifierLate = "appIdentifierLate";
inline constexpr const char* kPwInvalidConfigurationNoMessage = "pwInvalidConfigurationNoMessage";
inline constexpr const char* kPwUnknownPropertiesEmpty = "pwUnknownPropertiesEmpty";
inline constexpr const char* kPwStopErrorNumberNotSet = "pwStopErrorNumberNotSet";
// configure returns and the old levels stay. The answer to a query is honest, so reading back
// shows it. If the new levels equal the old ones there is nothing to see, which is why a check
// should read first and then send a different set.
inline constexpr const char* kPwLogLevelsFixed = "pwLogLevelsFixed";
inline constexpr const char* kPwQueryAllOmitsOne = "pwQueryAllOmitsOne";
// waveform runTest tests: the components' runTest of their PRF tests
inline constexpr const char* kWfRunTestResultOutOfRange = "wfRunTestResultOutOfRange";
// Bad input to runTest comes in three kinds, each let through by a key: a property the test does
// not have, an input that is missing with `kWfRunTestMissingInputAccepted`, and a value out of
// range with `kWfRunTestOutOfRangeAccepted`. Each has to be tried alone, with the rest of the
// inputs right.
inline constexpr const char* kWfRunTestExtraPropertyAccepted = "wfRunTestExtraPropertyAccepted";
// A refusal should name the inputs at fault. This key names none, `kWfRunTestInvalidNamesResults`
// names properties from the result side, and `kWfRunTestInvalidNamesEveryInput` names the good
// ones too. The last is hidden when all the inputs sent are bad, so one good one has to be among
// them.
inline constexpr const char* kWfRunTestInvalidUnnamed = "wfRunTestInvalidUnnamed";
// Exchanged exceptions once more: an unknown test should raise UnknownTest and bad inputs
// UnknownProperties. `kWfRunTestInvalidAsUnknownTest` has the other direction.
inline constexpr const char* kWfRunTestUnknownIdAsUnknownProperties =
    "wfRunTestUnknownIdAsUnknownProperties";
inline constexpr const char* kWfRunTestMissingInputAccepted = "wfRunTestMissingInputAccepted";
inline constexpr const char* kWfRunTestOutOfRangeAccepted = "wfRunTestOutOfRangeAccepted";
inline constexpr const char* kWfRunTestInvalidAsUnknownTest = "wfRunTestInvalidAsUnknownTest";
// The first test of the PRF runs, so the component seems to work, and the rest go unanswered with
// TRANSIENT. A check that goes through the tests gets verdicts for one of them and must not count
// the others as failed results.
inline constexpr const char* kWfRunTestLaterTestsTransient = "wfRunTestLaterTestsTransient";
// waveform port tests
inline constexpr const char* kWfPortUndeclaredUses = "wfPortUndeclaredUses";
inline constexpr const char* kWfPortUndeclaredProvides = "wfPortUndeclaredProvides";
inline constexpr const char* kWfPortNilAccepted = "wfPortNilAccepted";
// The nil is refused, as it should be, with errorCode 2 for an unknown name in place of 1 for an
// illegal reference. Catching InvalidPort is therefore not enough; the code has to be read.
inline constexpr const char* kWfPortNilNameNotFound = "wfPortNilNameNotFound";
inline constexpr const char* kWfPortConnectRefused = "wfPortConnectRefused";
// For a port that takes n connections the right refusal comes at connection n plus 1. This key
// raises it at n, `kWfPortNeverOccupied` does not raise it, and `kWfPortFullInvalidPort` raises
// the wrong exception at the right time. A check has to know n and disconnect what it connected.
inline constexpr const char* kWfPortOccupiedEarly = "wfPortOccupiedEarly";
inline constexpr const char* kWfPortNeverOccupied = "wfPortNeverOccupied";
inline constexpr const char* kWfPortFullInvalidPort = "wfPortFullInvalidPort";
// An id that was disconnected before, or was not connected at all, should raise InvalidPort. The
// state of the port is right in both cases, so just the exception is missing.
inline constexpr const char* kWfPortSecondDisconnectAccepted = "wfPortSecondDisconnectAccepted";
// Four wrong answers to getPort for the same declared port: nil here, BAD_PARAM with
// `kWfPortGetPortBadParam`, a reference to an object that has gone with `kWfPortGetPortGone`, and
// for an undeclared name the controller itself with `kWfPortUnknownPortServed`. The third looks
// good until the first call on it.
inline constexpr const char* kWfPortGetPortNil = "wfPortGetPortNil";
inline constexpr const char* kWfPortUnknownPortServed = "wfPortUnknownPortServed";
// An id is free again once it has been disconnected. Here the port remembers it and raises
// OccupiedPort although the connection has gone. Using a new id for each connection avoids the
// fault and also hides it.
inline constexpr const char* kWfPortReconnectRefused = "wfPortReconnectRefused";
inline constexpr const char* kWfPortConnectInvObjRef = "wfPortConnectInvObjRef";
inline constexpr const char* kWfPortGetPortBadParam = "wfPortGetPortBadParam";
inline constexpr const char* kWfPortGetPortGone = "wfPortGetPortGone";
// The connection stays after the refusal, so the port keeps calling its partner and counts as
// occupied by one more. `kWfPortDisconnectInvalidPort` raises the exception meant for an unknown
// id, so the caller would believe that there was no connection to begin with.
inline constexpr const char* kWfPortDisconnectBadInvOrder = "wfPortDisconnectBadInvOrder";
inline constexpr const char* kWfPortDisconnectInvalidPort = "wfPortDisconnectInvalidPort";
// The waveform properties and profiles tests.
inline constexpr const char* kWfPropertyRefusalsSilent = "wfPropertyRefusalsSilent";
inline constexpr const char* kWfPropertyUnknownIgnored = "wfPropertyUnknownIgnored";
inline constexpr const char* kWfPropertyConfigureIgnored = "wfPropertyConfigureIgnored";
// Asked for one id, the components answer with every property. The one asked for is among them and
// right. The length shows it, and an answer to a query with no ids would look the same and be
// right.
inline constexpr const char* kWfPropertySubsetAnsweredWhole = "wfPropertySubsetAnsweredWhole";
inline constexpr const char* kWfPropertyQueryAllOmitsLogLevel = "wfPropertyQueryAllOmitsLogLevel";
inline constexpr const char* kWfPropertyLogLevelAnsweredShort = "wfPropertyLogLevelAnsweredShort";
// For ids A, B, C the answers are those of A, B and A. The length is right. With one id there is
// no difference, so at least two different ones have to be asked for and each looked up in the
// answer.
inline constexpr const char* kWfPropertyQueryRepeatsFirst = "wfPropertyQueryRepeatsFirst";
// FAILURE_ALARM is shown whether it is held or not, so a component that was told to drop it still
// claims it. `kAppFailureAlarmLevelHidden` takes it out of the Application's answer instead.
// Configuring once with and once without the level shows both.
inline constexpr const char* kWfLogLevelsShowFailureAlarm = "wfLogLevelsShowFailureAlarm";
// exists denies files that can still be opened, as the row speaks of exists alone.
// `kWfProfileDtdSwapped` opens the DTD for properties in place of the one for packages, which
// makes a valid SPD look invalid. In both the profiles themselves are in order.
inline constexpr const char* kWfProfileDtdsHidden = "wfProfileDtdsHidden";
inline constexpr const char* kWfProfileDtdSwapped = "wfProfileDtdSwapped";
inline constexpr const char* kWfProfilePrfOpensCode = "wfProfilePrfOpensCode";
inline constexpr const char* kWfPropertyQueryAllRefused = "wfPropertyQueryAllRefused";
// Waveform resource factory and resource life-cycle tests.
inline constexpr const char* kWfResourceCreateAnyId = "wfResourceCreateAnyId";
inline constexpr const char* kWfResourceCreateFailureNoNumber = "wfResourceCreateFailureNoNumber";
inline constexpr const char* kWfResourceReleaseAnyId = "wfResourceReleaseAnyId";
inline constexpr const char* kWfResourceFactoryIdentifierBare = "wfResourceFactoryIdentifierBare";
// The identifier should join the instantiation id and the application's name by ":". The bare id
// is the same in two applications created from one SAD, so they cannot be told apart by it.
// `kWfResourceFactoryIdentifierBare` is the factory's case.
inline constexpr const char* kWfResourceIdentifierBare = "wfResourceIdentifierBare";
inline constexpr const char* kWfResourceStopError = "wfResourceStopError";
// After releaseObject the object should have gone, and a second call should find nothing. Here it
// answers normally. Three further keys keep the object and raise TRANSIENT, OBJECT_NOT_EXIST or
// BAD_INV_ORDER from the second release. With OBJECT_NOT_EXIST the second call looks right, so
// another call is needed to see that the object is still there.
inline constexpr const char* kWfResourceReleasedStaysActive = "wfResourceReleasedStaysActive";
inline constexpr const char* kWfResourceReleasedRaisesTransient =
    "wfResourceReleasedRaisesTransient";
inline constexpr const char* kWfResourceShutdownAlwaysFails = "wfResourceShutdownAlwaysFails";
inline constexpr const char* kWfResourceReleasedRaisesObjectNotExist =
    "wfResourceReleasedRaisesObjectNotExist";
inline constexpr const char* kWfResourceReleasedRaisesBadInvOrder =
    "wfResourceReleasedRaisesBadInvOrder";
// The property is treated as unknown even when it stands among others that are known, so the whole
// query fails because of it. Leaving it out gives the answer for the rest.
inline constexpr const char* kPwFactoryCreateStringUnknown = "pwFactoryCreateStringUnknown";
// Log, naming, waveform and profile answers of the right form and the wrong content.
inline constexpr const char* kWfRunTestInvalidNamesResults = "wfRunTestInvalidNamesResults";
inline constexpr const char* kWfLogLevelsReversed = "wfLogLevelsReversed";
// A record with the data "hello" is answered as "hell"; the row speaks of the answers to
// retrievals. An empty text has no character to lose. `kLogRetrieveProducerIdCut` does the same to
// producerId, by which the record may be looked for.
inline constexpr const char* kLogRetrieveDataCut = "logRetrieveDataCut";
inline constexpr const char* kNamingUnbindIgnored = "namingUnbindIgnored";
inline constexpr const char* kNamingBindNewContextUnbound = "namingBindNewContextUnbound";
inline constexpr const char* kDevMgrSpdDescriptionFirst = "devMgrSpdDescriptionFirst";
inline constexpr const char* kDmLogRecordsNameAsProducerId = "dmLogRecordsNameAsProducerId";
// The waveform's producer log level test.
inline constexpr const char* kAppFailureAlarmLevelHidden = "appFailureAlarmLevelHidden";
inline constexpr const char* kAppQueryUnanswered = "appQueryUnanswered";
// Installation, factories and applications as reviewers' radios showed them.
inline constexpr const char* kInstallReadsSadAlone = "installReadsSadAlone";
inline constexpr const char* kInstallApplicationLate = "installApplicationLate";
inline constexpr const char* kFactoryIdentifierLowerCase = "factoryIdentifierLowerCase";
inline constexpr const char* kCreateSkipsResourceConnection = "createSkipsResourceConnection";
// Two applications from one factory have the same identifier, equal to that of the factory. With
// one instance there is no conflict to see; the comparison with the factory's identifier shows it
// all the same.
inline constexpr const char* kAppIdentifierIsSadId = "appIdentifierIsSadId";
// Four attributes, name and profile of factory and Application, have a key each that raises
// NO_IMPLEMENT. A client that identifies an application by one of them needs another way, such as
// the identifier.
inline constexpr const char* kFactoryNameNotImplemented = "factoryNameNotImplemented";
inline constexpr const char* kFactoryProfileNotImplemented = "factoryProfileNotImplemented";
inline constexpr const char* kAppNameNotImplemented = "appNameNotImplemented";
inline constexpr const char* kAppProfileNotImplemented = "appProfileNotImplemented";
// Marked (allowed) with 0.3 s. The list follows the call with a small delay, both after installing
// and, with `kFactoryUnlistedLate`, after uninstalling. A check should look again for some seconds
// before it decides.
inline constexpr const char* kFactoryListedLate = "factoryListedLate";
inline constexpr const char* kFactoryUnlistedLate = "factoryUnlistedLate";
// The entry stays and its object has gone, so calling it raises OBJECT_NOT_EXIST. A client that
// walks through the applications must be prepared for this and go on with the next.
// `kAppStaysActive` is the reverse case, in which the object itself lives on.
inline constexpr const char* kReleasedAppStaysListed = "releasedAppStaysListed";
// The domain's lists and name, as the lookups of the installing tests read them.
inline constexpr const char* kDmDeviceManagersNotImplemented = "dmDeviceManagersNotImplemented";
inline constexpr const char* kDmDeviceManagersUnanswered = "dmDeviceManagersUnanswered";
inline constexpr const char* kDmApplicationsNotImplemented = "dmApplicationsNotImplemented";
inline constexpr const char* kDmApplicationsUnanswered = "dmApplicationsUnanswered";
// Nil registrants and another producer on ODM_Channel, as reviewers' radios showed them.
inline constexpr const char* kNilRegistrantAsInvObjref = "nilRegistrantAsInvObjref";
inline constexpr const char* kNilRegistrantAccepted = "nilRegistrantAccepted";
// Marked (allowed). Two events come for one object: the first from a stranger, the second, 0.25 s
// later, from the DomainManager. A check that takes the first event with the right sourceId finds
// a producerId that is not the domain's, so it has to wait on for the domain's own.
inline constexpr const char* kOdmOtherProducerAddedFirst = "odmOtherProducerAddedFirst";
inline constexpr const char* kOdmOtherProducerRemovedFirst = "odmOtherProducerRemovedFirst";
// The delay of 1.5 s applies to added events alone, so for an object that is registered and soon
// unregistered the removal can be announced before the addition. Events should be collected for
// some time before their order is judged.
inline constexpr const char* kOdmObjectAddedLate = "odmObjectAddedLate";
// Wrong is the sourceCategory of the removal; the event is otherwise complete. The category of the
// matching ObjectAdded event is what it should agree with.
inline constexpr const char* kOdmRemovedWrongCategory = "odmRemovedWrongCategory";
// The binding is there and resolve denies it. For a client that finds the radio by this name it is
// the end: no DomainManager, no further checks. With `kNamingDomainManagerUnanswered` the same
// client gets TRANSIENT and can try again.
inline constexpr const char* kNamingDomainManagerNotFound = "namingDomainManagerNotFound";
inline constexpr const char* kNamingDomainManagerUnanswered = "namingDomainManagerUnanswered";
// Device managers and devices as the sixth review's radios showed them.
inline constexpr const char* kDevMgrLabelOtherManager = "devMgrLabelOtherManager";
// The last digit of the UUID differs, so it is well formed and belongs to nobody.
// `kDevMgrIdentifierOtherManager` answers one that does belong to somebody, and gives it to
// clients while the domain reads the right one, so two readers get different answers.
inline constexpr const char* kDevMgrIdentifierOtherId = "devMgrIdentifierOtherId";
inline constexpr const char* kDevMgrIdentifierOtherManager = "devMgrIdentifierOtherManager";
// The list has one entry more than the manager has devices, and a call on it raises
// OBJECT_NOT_EXIST. In contrast to a nil, as in `kDevMgrDevicesNilMember`, the reference looks
// good until it is used.
inline constexpr const char* kDevMgrDevicesListDead = "devMgrDevicesListDead";
// Marked (allowed), at start. The Chassis then has two members, the GPP and the FPGA, and the
// second belongs to another device manager. Checks must not assume that an aggregate and its
// members share a manager, nor that there is one member.
inline constexpr const char* kAggregateHoldsFpga = "aggregateHoldsFpga";
// The aggregate ends in LOCKED and its members stay as they were. `kAggregateLocksMembersLate`
// does lock them, one scaled second after its own LOCKED was shown and before the call returns, so
// after the return it is right and just the order of events gives it away.
inline constexpr const char* kAggregateLockLeavesMembers = "aggregateLockLeavesMembers";
inline constexpr const char* kMemberAdminStateShownLate = "memberAdminStateShownLate";
// The profile exists, is valid and is placed by the DCD, for the aggregate. With
// `kDeviceSpdOfManager` the manager's own SPD is named beside the device's. In both, the check has
// to go from the device's identifier to the DCD's placement and compare the files.
inline constexpr const char* kDeviceSpdOfAggregate = "deviceSpdOfAggregate";
inline constexpr const char* kDeviceSpdOfManager = "deviceSpdOfManager";
inline constexpr const char* kAggregateLocksMembersLate = "aggregateLocksMembersLate";
// The DomainManager's lists, events and exceptions, and the Applications' attributes, answered in
// the right form with the wrong content.
inline constexpr const char* kAppProfileNamesOtherSad = "appProfileNamesOtherSad";
// Each assignment leads to a registered device that cannot have run the component.
// `kAppDevicesOnUnregisteredDevice` names an identifier nobody has. The first is seen by asking
// the device for its interface, the second by looking it up in the domain.
inline constexpr const char* kAppDevicesOnPlainDevice = "appDevicesOnPlainDevice";
inline constexpr const char* kAppDevicesOnUnregisteredDevice = "appDevicesOnUnregisteredDevice";
// The registration succeeds and the events of the other channel arrive. A consumer that waits for
// state changes gets domain events instead and may see nothing for a long time.
// `kOdmRegistrationOnIdm` is the mirror image, and `kRegistrationOnBothChannels` delivers both.
inline constexpr const char* kIdmRegistrationOnOdm = "idmRegistrationOnOdm";
// The exceptions carry ids that were not in the call. Each id that is named should be one of those
// sent, and each refused one should be named. `kDmRefusedListReordered`, marked (allowed), shows
// that the comparison has to be made without regard to order.
inline constexpr const char* kDmRefusedListNamesUnsent = "dmRefusedListNamesUnsent";
inline constexpr const char* kDmRefusedListReordered = "dmRefusedListReordered";
// Marked (allowed) with 0.6 s. registerDeviceManager has returned and the list does not yet hold
// the manager; `kDmDeviceManagersUnlistedLate` is the same on leaving. Reading once right after
// the call gives a wrong verdict on a sound radio.
inline constexpr const char* kDmDeviceManagersListedLate = "dmDeviceManagersListedLate";
inline constexpr const char* kDmDeviceManagersUnlistedLate = "dmDeviceManagersUnlistedLate";
// producerId in lower case still looks like the domain's identifier and compares unequal. A
// consumer that filters for the domain's own events drops them. An identifier without capital
// letters hides the fault.
inline constexpr const char* kDmEventProducerIdLowerCase = "dmEventProducerIdLowerCase";
// The controller refused some of the properties and the Application reports all that were sent. If
// each of them was refused, the lists agree, so good ones have to be in the call, and the
// controller's own answer is the measure.
inline constexpr const char* kAppPartialListAltered = "appPartialListAltered";
inline constexpr const char* kDevMgrDevicesListedTwice = "devMgrDevicesListedTwice";
inline constexpr const char* kDmDeviceManagersListedTwice = "dmDeviceManagersListedTwice";
// Both good and bad inputs are named, so the bad ones are among them, and a check that looks just
// for their presence passes. It must also see that no good input is named.
inline constexpr const char* kWfRunTestInvalidNamesEveryInput = "wfRunTestInvalidNamesEveryInput";
// The latest mount point is there with the file system of the first one. With a single mount the
// two are the same. Making a file through the path and looking for it in the file system that the
// list answers shows that they do not belong together.
inline constexpr const char* kMountsLatestWithFirstFileSystem = "mountsLatestWithFirstFileSystem";
// Marked (allowed). The mount survives one listing and is gone after the second, so even a check
// that looks twice to be sure loses it after its second look. The step that follows, such as a
// create below the mount point, then fails for a reason outside the radio.
inline constexpr const char* kOtherClientUnmountsLatestMountAtSecondListing =
    "otherClientUnmountsLatestMountAtSecondListing";
// Registrations, identifiers and profiles answered in the right form with the wrong content.
inline constexpr const char* kRegistrationOnBothChannels = "registrationOnBothChannels";
// The identifier that clients read differs from the one the domain keeps, so a search for the
// device in events or in componentDevices by the identifier read fails. The DCD's
// componentinstantiation id settles which is right.
inline constexpr const char* kGppIdentifierOtherToClients = "gppIdentifierOtherToClients";
// The profile is the XML text itself and belongs to another application. It passes as XML and
// passes its DTD; the softwareassembly id inside gives it away. `kFactoryProfileAsOwnSadXml` has
// the same form with the right content and is marked (allowed).
inline constexpr const char* kAppProfileOtherSadXml = "appProfileOtherSadXml";
inline constexpr const char* kFactoryProfileOtherSadXml = "factoryProfileOtherSadXml";
inline constexpr const char* kFactoryProfileAsOwnSadXml = "factoryProfileAsOwnSadXml";
inline constexpr const char* kFactoryProfileNamesOtherSad = "factoryProfileNamesOtherSad";
// Names and kinds are right and each plain file has size 0. An empty file is answered rightly, so
// the check needs a file with content. sizeOf on the open File gives the true size.
inline constexpr const char* kListPlainSizeZero = "listPlainSizeZero";
// Marked (allowed). From two mounts on, a foreign mount at /elsewhere changes its file system at
// each getMounts, and a query sums it as well. A total can therefore change between two queries
// although nothing was written, if a getMounts came between them.
inline constexpr const char* kOtherClientSwapsMountFileSystem = "otherClientSwapsMountFileSystem";
// Plain files are answered rightly. `kExistsFalseForEmptyDirectories` limits the denial to
// directories that hold nothing, so one and the same directory is denied when fresh and confirmed
// once a file is in it. `kEmptyDirectoriesHidden` has list leave it out as well.
inline constexpr const char* kExistsFalseForDirectories = "existsFalseForDirectories";
inline constexpr const char* kLogRetrieveProducerIdCut = "logRetrieveProducerIdCut";
// A one-component resolve of a context answers the root, so the client goes on searching in the
// wrong place and finds the names of the root there. Comparing the result with the root shows it.
// `kNamingCompoundResolveAnswersFirstContext` needs a name of two or more components and stops at
// the first.
inline constexpr const char* kNamingResolveDomainContextAnswersRoot =
    "namingResolveDomainContextAnswersRoot";
// Lists and assignments whose every entry has the right form, one of them the wrong one.
inline constexpr const char* kAppDevicesLastAsFirst = "appDevicesLastAsFirst";
// The last device is registered with the manager and the domain and is just not listed.
// `kDevMgrDevicesListedLate` leaves a new device out for 600 ms and then shows it, so looking
// again after a second tells the two apart.
inline constexpr const char* kDevMgrDevicesOmitLast = "devMgrDevicesOmitLast";
// The tie runs one way: members name the aggregate, and the aggregate has no members. Locking it
// does not reach them either, so an effect is missing here besides the answer.
inline constexpr const char* kAggregateKeepsNoMembers = "aggregateKeepsNoMembers";
inline constexpr const char* kNamingBindNewContextReturnsOther =
    "namingBindNewContextReturnsOther";
inline constexpr const char* kOdmRegistrationOnIdm = "odmRegistrationOnIdm";
inline constexpr const char* kDmLogProducerIdLowerCase = "dmLogProducerIdLowerCase";
// Together with `kExistsTrueForRemovedFiles` and `kExistsTrueForRemovedDirectories`, this shows
// that exists can contradict the other operations. An open or a list settles what is really there.
// The false true ends when something is made at the name again.
inline constexpr const char* kExistsFalseForEmptyDirectories = "existsFalseForEmptyDirectories";
inline constexpr const char* kWriteChangesLastOctet = "writeChangesLastOctet";
inline constexpr const char* kExistsTrueForRemovedFiles = "existsTrueForRemovedFiles";
// The devices are all there, followed by a nil, so the length is one too high. A client should
// pass over the nil and still report it.
inline constexpr const char* kDevMgrDevicesNilMember = "devMgrDevicesNilMember";
// Refusals whose property list names other properties than the ones refused.
inline constexpr const char* kComponentUnknownListsOtherId = "componentUnknownListsOtherId";
inline constexpr const char* kComponentInvalidListsFirstTwice = "componentInvalidListsFirstTwice";
inline constexpr const char* kComponentPartialListsFirstOnly = "componentPartialListsFirstOnly";
// A refused capacity x is named x_other, and with `kDeallocateInvalidListEmpty` no capacity is
// named. allocateCapacity and deallocateCapacity each fill their list, so a check that goes
// through one of them does not speak for the other.
inline constexpr const char* kAllocateInvalidListsOtherId = "allocateInvalidListsOtherId";
inline constexpr const char* kDeallocateInvalidListEmpty = "deallocateInvalidListEmpty";
inline constexpr const char* kRunTestUnknownListsGiven = "runTestUnknownListsGiven";
// PRODUCER_LOG_LEVEL comes twice in an answer to a query with no ids. Looking it up by id finds
// the first and is content. `kDmQueryAllFirstLevelRaised` gives it once with a wrong first level,
// one higher than held, while a query by name is not spoken of.
inline constexpr const char* kDmQueryAllRepeatsProperty = "dmQueryAllRepeatsProperty";
inline constexpr const char* kDmQueryAllFirstLevelRaised = "dmQueryAllFirstLevelRaised";
// configure returns normally and the levels stay as they were. It differs from
// `kDmLogLevelsConfigureDropsLast`, which takes all but the last. A value other than the present
// one has to be sent, and then be read back.
inline constexpr const char* kDmConfigureIgnored = "dmConfigureIgnored";
inline constexpr const char* kSizeOfOneOctetLess = "sizeOfOneOctetLess";
// The return is normal and no directory appears. A create in it then fails for want of the
// directory, which can look like an error of create, so exists or list should be asked first.
inline constexpr const char* kMkdirNotCarriedOut = "mkdirNotCarriedOut";
// At position 4 the first read of the attribute answers 5 and the next one 4. A check that reads
// the pointer once fails, and one that reads it again to make sure sees the right value, so the
// first answer has to be kept.
inline constexpr const char* kPointerFirstReadOneMore = "pointerFirstReadOneMore";
// Registrations answered as made and not carried out.
inline constexpr const char* kIdmRegistrationConnectsNothing = "idmRegistrationConnectsNothing";
inline constexpr const char* kNamingCompoundResolveAnswersFirstContext =
    "namingCompoundResolveAnswersFirstContext";
// Assignments and records of the right form that name what the radio does not hold.
inline constexpr const char* kAppDevicesUnknownComponent = "appDevicesUnknownComponent";
inline constexpr const char* kAppDevicesLastIdLowerCase = "appDevicesLastIdLowerCase";
// Four producers have a key that turns the producerId of their records to lower case: the
// DomainManager, device managers, Applications and factories. A selection by the exact identifier
// misses such records; a search by name or text finds them and shows the difference.
inline constexpr const char* kDevMgrLogProducerIdLowerCase = "devMgrLogProducerIdLowerCase";
inline constexpr const char* kAppLogProducerIdLowerCase = "appLogProducerIdLowerCase";
// Answers of the right form whose content is wrong, the file holding what was written.
inline constexpr const char* kReadChangesLastOctet = "readChangesLastOctet";
inline constexpr const char* kReadChangesFileFirstOctet = "readChangesFileFirstOctet";
inline constexpr const char* kExistsTrueForRemovedDirectories = "existsTrueForRemovedDirectories";
inline constexpr const char* kEmptyDirectoriesHidden = "emptyDirectoriesHidden";
inline constexpr const char* kFactoryLogProducerIdLowerCase = "factoryLogProducerIdLowerCase";
// The exception is right and names a property that the component does have. An id that was not in
// the query has no place in the list, so the comparison with the ids asked is enough.
inline constexpr const char* kWfUnknownPropertiesNamesKnown = "wfUnknownPropertiesNamesKnown";
// A refused id x comes out as APP_x with the message as the controller gave it. Since the
// controller answers x when it is asked directly, the change happens in the Application.
inline constexpr const char* kAppInvalidListRenamed = "appInvalidListRenamed";
// Asked for the PRF, the file system opens the SCD, which is valid XML of the other DTD. As with
// `kWfProfileDtdSwapped` the content does not belong to the name, and what is read has to be
// recognised by its root element.
inline constexpr const char* kDevMgrPrfServedAsScd = "devMgrPrfServedAsScd";
inline constexpr const char* kAppNamingContextsRotated = "appNamingContextsRotated";
// An application created as demo is called demo_1. A search for it by the name given to create
// fails. A comparison that accepts a name beginning with demo would let it pass, so it has to be
// exact.
inline constexpr const char* kAppNameNumbered = "appNameNumbered";
// Just the attribute changes; events and records keep the identifier as it is. A client that reads
// the attribute and then looks for the application's records by it finds none, although they are
// there.
inline constexpr const char* kAppIdentifierLowerCase = "appIdentifierLowerCase";
// Narrower than `kAppDevicesOnPlainDevice`: the Resource keeps its right device and the two
// executed components are moved. A check that looks at the Resource alone sees nothing wrong.
inline constexpr const char* kAppDevicesExecutedOnPlainDevice = "appDevicesExecutedOnPlainDevice";
// sourceIOR in the event refers to the device announced before, with the other fields speaking of
// the new one. For the first device announced there is no predecessor, so two registrations are
// needed. `kDeviceAddedNamesOtherDevice` takes another registered device instead.
inline constexpr const char* kDeviceAddedNamesPreviousDevice = "deviceAddedNamesPreviousDevice";
inline constexpr const char* kDeviceAddedNamesOtherDevice = "deviceAddedNamesOtherDevice";
inline constexpr const char* kDevMgrDevicesListedLate = "devMgrDevicesListedLate";
inline constexpr const char* kCompositeNamesUnheldAggregate = "compositeNamesUnheldAggregate";
// Selections answered by stamping the value asked on every record.
inline constexpr const char* kLogRetrieveByStamped = "logRetrieveByStamped";
// A retrieval of the right count that names one record twice.
inline constexpr const char* kLogRetrieveLastRepeatsFirst = "logRetrieveLastRepeatsFirst";
// A read past the end that answers as many octets as asked.
inline constexpr const char* kReadPadsToLengthAsked = "readPadsToLengthAsked";
// getMounts naming the right points and file systems, paired wrongly.
inline constexpr const char* kGetMountsPairsNextFileSystem = "getMountsPairsNextFileSystem";
inline constexpr const char* kWfResourceIdentifierLowerCase = "wfResourceIdentifierLowerCase";
// The right services listed under names of their own making.
inline constexpr const char* kDevMgrServicesNameNumbered = "devMgrServicesNameNumbered";
// A service's entry that names it rightly and holds another service.
inline constexpr const char* kDevMgrServicesFirstHoldsNext = "devMgrServicesFirstHoldsNext";
// A service's entry that names it rightly and holds one of the manager's devices.
inline constexpr const char* kDevMgrServicesFirstHoldsDevice = "devMgrServicesFirstHoldsDevice";
// A service kept, and announced, under a name of the manager's own making.
inline constexpr const char* kDevMgrServiceRegisteredUnderOtherName =
    "devMgrServiceRegisteredUnderOtherName";
// A listing that calls a bound object a context.
inline constexpr const char* kNamingListsObjectAsContext = "namingListsObjectAsContext";
// Lists with every entry right and one of them twice.
inline constexpr const char* kDmApplicationsListedTwice = "dmApplicationsListedTwice";
inline constexpr const char* kDmFactoriesListedTwice = "dmFactoriesListedTwice";
inline constexpr const char* kAppNamingContextsListedTwice = "appNamingContextsListedTwice";
// An event that names its source by an identifier the source does not answer.
inline constexpr const char* kAppAddedEventSourceIdLowerCase = "appAddedEventSourceIdLowerCase";
// Selections that answer the right records under a producer name the log does not hold.
inline constexpr const char* kLogRetrieveByNameChanged = "logRetrieveByNameChanged";
inline constexpr const char* kNamingSubcontextListsObjectAsContext =
    "namingSubcontextListsObjectAsContext";
inline constexpr const char* kNamingListsContextAsObject = "namingListsContextAsObject";
// The domain's device-manager mounts listed under each other's labels.
inline constexpr const char* kManagerMountsListedSwapped = "managerMountsListedSwapped";
// A closed File gone for its operations but still answering its pointer.
inline constexpr const char* kClosedFileAnswersFilePointer = "closedFileAnswersFilePointer";
// Refusals that name the properties refused with values they were not sent with.
inline constexpr const char* kComponentRefusedListOtherValues = "componentRefusedListOtherValues";
inline constexpr const char* kCapacityRefusedListOtherValues = "capacityRefusedListOtherValues";
inline constexpr const char* kDmRefusedListOtherValues = "dmRefusedListOtherValues";
}  // namespace fault

// One row of the table. It is an aggregate without constructors, so rows are filled in by
// position: name, group, behaviour. Two of its fields have the same pointer type, so exchanging
// them in the struct would still need care in the rows, where the group between them keeps a
// swapped pair from being noticed by the compiler.
struct FaultInfo {
  // Points to one of the constants in `fault` and owns nothing. Look rows up by the characters,
  // for instance with strcmp or a string_view: a name that arrives from outside has another
  // address than the constant even when the text is the same, so comparing pointers would fail.
  const char* name;
  // Files a fault under a part of the radio for listing or filtering. It is set by hand in each
  // row and not derived from the name, and the two do not always go together:
  // `kProfileSpdOpensScd` is in Files and `kCreatedApplicationsUnlisted` in Domain.
  FaultGroup group;
  // Text for people, with two marks that a program might want as well: (allowed) for behaviour a
  // sound radio may show, and (at start) for what takes effect when the radio starts. They stand
  // in the text alone and in several forms, such as (at start, allowed) and (allowed) (at start),
  // so a search for one fixed prefix misses rows.
  const char* behaviour;
};

// The length comes from the rows, so readers should use a range-based for or std::size and no
// count of their own. Rows are not sorted by group: Files rows come back after those of Pseudo, so
// selecting a group means testing each row. Long texts consist of adjacent literals, which the
// compiler joins without a gap; a piece has to end in a blank where the sentence goes on. The
// whole array is a compile-time constant and can be read during static initialisation.
inline constexpr FaultInfo kFaultTable[] = {
    // files
    {fault::kFileNameBasename, FaultGroup::Files,
     "File::fileName answers only the base name, not the path given to create/open"},
    {fault::kPointerNonZeroOnOpen, FaultGroup::Files,
     "FileSystem::open answers a File whose filePointer is 1, not 0"},
    {fault::kPointerNoAdvance, FaultGroup::Files,
     "File::read and File::write leave filePointer where it was"},
    {fault::kWriteAppends, FaultGroup::Files,
     "File::write writes at the end of the file, not at filePointer"},
    {fault::kWriteReadOnlyAllowed, FaultGroup::Files,
     "File::write succeeds on a File opened read-only"},
    {fault::kIoErrnoNotSet, FaultGroup::Files, "File::IOException carries errorNumber CF_NOTSET"},
    {fault::kIoEmptyMsg, FaultGroup::Files, "File::IOException carries an empty msg"},
    {fault::kPointerMovesOnFailedWrite, FaultGroup::Files,
     "a refused File::write still moves filePointer"},
    {fault::kReadIgnoresPointer, FaultGroup::Files,
     "File::read reads from the start of the file, not from filePointer"},
    {fault::kReadShort, FaultGroup::Files, "File::read returns one octet fewer than it could"},
    {fault::kEofNonEmpty, FaultGroup::Files,
     "File::read at the end of the file returns one octet, not an empty sequence"},
    {fault::kShortReadPointerByLength, FaultGroup::Files,
     "File::read that returns fewer octets than asked, at the end of the file, moves filePointer "
     "by the length asked"},
    {fault::kSeekPastEndAllowed, FaultGroup::Files,
     "File::setFilePointer accepts a position past the end of the file"},
    {fault::kSizeOfAfterRemoveWorks, FaultGroup::Files,
     "File::sizeOf of a removed open file answers its size, not FileException CF_ENOENT"},
    {fault::kSizeOfAfterRemoveObjectNotExist, FaultGroup::Files,
     "File::sizeOf of a removed open file raises OBJECT_NOT_EXIST, not FileException"},
    {fault::kClosedFileStillUsable, FaultGroup::Files, "File::close leaves the File object active"},
    {fault::kRemoveOpenFileRefused, FaultGroup::Files,
     "FileSystem::remove of an open file raises FileException CF_EBUSY"},
    {fault::kAcceptChar, FaultGroup::Files, "file systems accept the blank in names"},
    {fault::kAcceptNonAbsolute, FaultGroup::Files,
     "file systems take names without a leading '/' (and \".\" components) as absolute"},
    {fault::kRejectValidChar, FaultGroup::Files, "file systems refuse '-' in names"},
    {fault::kNameLimit39, FaultGroup::Files,
     "file systems refuse name components longer than 39 characters"},
    {fault::kPathLimit423, FaultGroup::Files,
     "file systems refuse paths longer than 423 characters"},
    {fault::kInvalidNameErrnoNotSet, FaultGroup::Files,
     "a file system's InvalidFileName carries errorNumber CF_NOTSET"},
    {fault::kCreateExistingAllowed, FaultGroup::Files,
     "FileSystem::create of an existing file empties and opens it"},
    {fault::kCreateReturnsNil, FaultGroup::Files,
     "FileSystem::create makes the file and returns a nil File"},
    {fault::kOpenMissingCreates, FaultGroup::Files,
     "FileSystem::open of a missing file creates it (and its directories)"},
    {fault::kOpenReturnsNil, FaultGroup::Files, "FileSystem::open returns a nil File"},
    {fault::kExistsAlwaysTrue, FaultGroup::Files,
     "FileSystem::exists answers true for every valid name"},
    {fault::kExistsAlwaysFalse, FaultGroup::Files,
     "FileSystem::exists answers false for every valid name"},
    {fault::kMkdirNoParents, FaultGroup::Files,
     "FileSystem::mkdir makes only the last level; a missing parent is FileException CF_ENOENT"},
    {fault::kMkdirExistingAllowed, FaultGroup::Files,
     "FileSystem::mkdir of an existing directory succeeds"},
    {fault::kRmdirNonEmptyAllowed, FaultGroup::Files,
     "FileSystem::rmdir removes a directory with everything in it"},
    {fault::kRmdirMissingSucceeds, FaultGroup::Files,
     "FileSystem::rmdir of a missing directory succeeds"},
    {fault::kCopyTruncates, FaultGroup::Files, "FileSystem::copy leaves out the last octet"},
    {fault::kCopyChangesOctets, FaultGroup::Files,
     "FileSystem::copy writes a copy as long as its source with every octet's bits inverted"},
    {fault::kCopyOverSelfAllowed, FaultGroup::Files,
     "FileSystem::copy of a name onto itself succeeds"},
    {fault::kCopyMissingSourceOk, FaultGroup::Files,
     "FileSystem::copy of a missing source succeeds and does nothing"},
    {fault::kCopyNoOverwrite, FaultGroup::Files,
     "FileSystem::copy onto an existing file raises FileException CF_EEXIST"},
    {fault::kListNoMatchRaises, FaultGroup::Files,
     "FileSystem::list with no match raises FileException CF_ENOENT, not an empty sequence"},
    {fault::kSizeZero, FaultGroup::Files, "FileSystem::query answers SIZE 0"},
    {fault::kAvailZero, FaultGroup::Files, "FileSystem::query answers AVAILABLE_SPACE 0"},
    {fault::kAvailableSpaceStatic, FaultGroup::Files,
     "FileSystem::query answers AVAILABLE_SPACE as if nothing were stored"},
    {fault::kUnknownPropertyIgnored, FaultGroup::Files,
     "FileSystem::query drops an unknown id instead of raising UnknownFileSystemProperties"},
    {fault::kWrongInvalidProps, FaultGroup::Files,
     "query's UnknownFileSystemProperties names \"INVALID_PROPERTY\", not the unknown id"},
    {fault::kValueNotULongLong, FaultGroup::Files,
     "query answers SIZE and AVAILABLE_SPACE as unsigned long, not unsigned long long"},
    {fault::kNilFsAccepted, FaultGroup::Files, "FileManager::mount accepts a nil file system"},
    {fault::kDuplicateMountAllowed, FaultGroup::Files,
     "FileManager::mount at an existing mount point adds a second mount"},
    {fault::kMountInvalidNameAccepted, FaultGroup::Files,
     "FileManager::mount accepts any mount point name"},
    {fault::kMountErrnoNotSet, FaultGroup::Files,
     "FileManager::mount's InvalidFileName carries errorNumber CF_NOTSET"},
    {fault::kUnmountUnknownSilently, FaultGroup::Files,
     "FileManager::unmount of an unknown mount point returns without NonExistentMount"},
    {fault::kUnmountNoop, FaultGroup::Files, "FileManager::unmount returns but keeps the mount"},
    {fault::kForwardWithMountName, FaultGroup::Files,
     "the FileManager hands paths on with the mount point left in"},
    {fault::kPrefixWithoutBoundary, FaultGroup::Files,
     "the FileManager takes a mount point as owning every path that starts with it, '/' "
     "boundary or not: \"/data\" owns \"/database/x\""},
    {fault::kShortestPrefix, FaultGroup::Files,
     "the FileManager routes to the shortest mount point that owns the path"},
    {fault::kSwallowFsException, FaultGroup::Files,
     "the FileManager swallows a mounted file system's FileException"},
    {fault::kMapToOtherException, FaultGroup::Files,
     "the FileManager turns a mounted file system's FileException into InvalidFileName"},
    {fault::kErrnoNotForwarded, FaultGroup::Files,
     "the FileManager passes a FileException on with errorNumber CF_NOTSET"},
    {fault::kMixedNameHandling, FaultGroup::Files,
     "the FileManager refuses only some invalid characters itself and hands the others on"},
    {fault::kDropInvalidName, FaultGroup::Files,
     "the FileManager ignores a call with an invalid name instead of raising InvalidFileName"},
    {fault::kRootListEmpty, FaultGroup::Files,
     "FileManager::list at the root answers an empty sequence"},
    {fault::kSizeNotSummed, FaultGroup::Files,
     "FileManager::query answers the first mount's SIZE, not the sum"},
    {fault::kAvailOffOver1MiB, FaultGroup::Files,
     "FileManager::query answers AVAILABLE_SPACE 2 MiB above the sum"},
    {fault::kWrongCount, FaultGroup::Files,
     "FileManager::query answers both SIZE and AVAILABLE_SPACE whatever was asked"},
    {fault::kUnknownNotRaised, FaultGroup::Files,
     "FileManager::query drops an unknown id instead of raising UnknownFileSystemProperties"},
    // files: the File and FileManager tests
    {fault::kWriteRefused, FaultGroup::Files,
     "File::write refuses every write with IOException CF_EIO, also on a File opened for writing"},
    {fault::kReadCorrupts, FaultGroup::Files, "File::read returns the first octet it read changed"},
    {fault::kSizeOfStale, FaultGroup::Files,
     "File::sizeOf answers the size the file had when it was created or opened"},
    {fault::kFileErrnoNotSet, FaultGroup::Files,
     "a FileException of the file services (a File's, a FileSystem's) carries errorNumber "
     "CF_NOTSET"},
    {fault::kForwardReadWrite, FaultGroup::Files,
     "the FileManager hands open on with read_Only false"},
    {fault::kManagerOpenReturnsNil, FaultGroup::Files,
     "FileManager::open closes the File the mounted file system opened and returns a nil File"},
    {fault::kManagerOpenPointerMoved, FaultGroup::Files,
     "FileManager::open reads the first octet of the File it hands out, so its filePointer is 1"},
    {fault::kGetMountsOmitsLatest, FaultGroup::Files,
     "FileManager::getMounts leaves out the mount made last"},
    {fault::kManagerInvalidNameErrnoNotSet, FaultGroup::Files,
     "the FileManager's own InvalidFileName for a name it refuses carries errorNumber CF_NOTSET"},
    // log
    {fault::kLogIdsRestartOnClear, FaultGroup::Log,
     "clear_log restarts record ids, so ids are reused"},
    {fault::kLogUnknownIdNotZero, FaultGroup::Log,
     "retrieve with a currentId naming no record leaves currentId unchanged instead of 0"},
    {fault::kLogEmptyCurrentIdKept, FaultGroup::Log,
     "retrieve on an empty log leaves currentId unchanged instead of 0"},
    {fault::kLogHowManyNotUpdated, FaultGroup::Log,
     "retrieve returns howMany as passed, not the number of records returned"},
    {fault::kLogCurrentIdNotAdvanced, FaultGroup::Log,
     "retrieve returns the id of the last record returned, not of the one after it"},
    {fault::kLogIdFromTimeFutureZero, FaultGroup::Log,
     "get_record_id_from_time past the last record gives 0, not the next id"},
    {fault::kLogIdFromTimeOneHigh, FaultGroup::Log,
     "get_record_id_from_time answers one more than the right id, past the last record too"},
    {fault::kLogIdFromTimeLastRecord, FaultGroup::Log,
     "get_record_id_from_time past the last record gives the last record's id, not the next id"},
    {fault::kLogWrapNoEvict, FaultGroup::Log,
     "under WRAP a record that does not fit is dropped instead of evicting the oldest"},
    {fault::kLogWrapReportsFull, FaultGroup::Log, "log_full is reported under WRAP too"},
    {fault::kLogHaltNeverFull, FaultGroup::Log, "log_full is never reported, even under HALT"},
    {fault::kLogLockedStores, FaultGroup::Log, "a LOCKED log still stores records"},
    {fault::kLogLockedOnDuty, FaultGroup::Log, "off_duty stays false while LOCKED"},
    {fault::kLogDisabled, FaultGroup::Log, "the operational state is disabled"},
    {fault::kLogMaxSizeZeroRefused, FaultGroup::Log,
     "set_max_size(0) raises InvalidParam even on an empty log"},
    {fault::kLogMaxSizeAnyAccepted, FaultGroup::Log,
     "set_max_size accepts sizes below the current size or above the capacity"},
    {fault::kLogClearResetsMaxSize, FaultGroup::Log,
     "clear_log sets the maximum size back to 8 KiB, whatever it was set to"},
    {fault::kLogDestroyRefused, FaultGroup::Log, "destroy raises NO_PERMISSION"},
    {fault::kLogLevelFilterIgnored, FaultGroup::Log,
     "the radio's producers log levels their PRODUCER_LOG_LEVEL leaves out"},
    // log: the DomainManager tests, second pass
    {fault::kLogRetrieveUnanswered, FaultGroup::Log,
     "retrieve raises TRANSIENT, as a log that cannot be reached while it is searched"},
    // SCA log
    {fault::kScaLogLevelNotMapped, FaultGroup::Log,
     "the SCA LogService face passes CosLwLog level numbers through unshifted, so FAILURE_ALARM "
     "reads as DEGRADED_ALARM"},
    // naming
    {fault::kNamingDestroyNonEmpty, FaultGroup::Naming,
     "destroy of a context that holds bindings succeeds instead of raising NotEmpty"},
    {fault::kNamingBindNewContextTwice, FaultGroup::Naming,
     "bind_new_context on a bound name replaces it instead of raising AlreadyBound"},
    {fault::kNamingNewContextNil, FaultGroup::Naming, "bind_new_context returns a nil context"},
    {fault::kNamingUnbindSystemException, FaultGroup::Naming, "unbind raises NO_IMPLEMENT"},
    {fault::kNamingDestroyedRootUsable, FaultGroup::Naming,
     "destroy of the root context returns but the context stays usable"},
    {fault::kNamingRootDestroyNotEmpty, FaultGroup::Naming,
     "destroy of the empty root context raises NotEmpty"},
    {fault::kNamingSubcontextListRefused, FaultGroup::Naming,
     "list of any context but the root raises NO_PERMISSION"},
    // the log-service and naming-service tests
    {fault::kLogWritesDropped, FaultGroup::Log,
     "write_record and write_records return but store nothing"},
    {fault::kLogLockIgnored, FaultGroup::Log,
     "set_administrative_state(locked) leaves the log unlocked"},
    {fault::kLogLockedStateUnreadable, FaultGroup::Log,
     "get_administrative_state raises NO_IMPLEMENT while the log is locked"},
    {fault::kLogLockedRefusesReads, FaultGroup::Log,
     "a LOCKED log refuses get_record_id_from_time and retrieve_records with NO_PERMISSION"},
    {fault::kLogFullWhenEmpty, FaultGroup::Log,
     "log_full is reported while the log holds no record"},
    {fault::kLogFullActionIgnored, FaultGroup::Log,
     "set_log_full_action returns but leaves the full action as it was"},
    {fault::kLogHaltActionUnreadable, FaultGroup::Log,
     "get_log_full_action raises NO_IMPLEMENT while the full action is HALT"},
    {fault::kLogMaxSizeIgnored, FaultGroup::Log,
     "set_max_size returns but keeps the maximum size the log had"},
    {fault::kLogMaxSizeNotEnforced, FaultGroup::Log,
     "records are stored beyond the maximum size: WRAP evicts nothing, HALT refuses nothing"},
    {fault::kLogMaxSizeBadParam, FaultGroup::Log,
     "set_max_size refuses a size with BAD_PARAM, not InvalidParam"},
    {fault::kLogCurrentSizeWithHeader, FaultGroup::Log,
     "get_current_size counts a header of 24 bytes, so an empty log answers 24"},
    {fault::kLogCurrentSizeZero, FaultGroup::Log,
     "get_current_size answers 0 whatever the log holds"},
    {fault::kLogRecordCountOneLow, FaultGroup::Log,
     "get_n_records answers one less than the log holds (0 for an empty log)"},
    {fault::kLogRecordsShownLate, FaultGroup::Log,
     "the log stores every record written to it 8 seconds late, as a slow radio shows it"},
    {fault::kLogRetrieveNewestFirst, FaultGroup::Log,
     "retrieve_records asked for more than one record returns them newest first"},
    {fault::kLogNextIdCurrentIdZeroed, FaultGroup::Log,
     "a retrieval from the id of the next record to be written answers currentId 0 instead of "
     "leaving it"},
    {fault::kLogEndCurrentIdLast, FaultGroup::Log,
     "a retrieval that reaches the end of the log answers the id of its last record as currentId, "
     "not the next id"},
    {fault::kLogRetrieveByUnfiltered, FaultGroup::Log,
     "the retrieve_records_by_* operations return records their value list does not select"},
    {fault::kLogRetrieveByFromFirst, FaultGroup::Log,
     "the retrieve_records_by_* operations search from the oldest record, not from currentId"},
    {fault::kLogRetrieveByShort, FaultGroup::Log,
     "the retrieve_records_by_* operations return at most one record fewer than asked"},
    {fault::kLogIdFromTimeFloors, FaultGroup::Log,
     "get_record_id_from_time of a time between two records answers the earlier one"},
    {fault::kLogProducerNameDropped, FaultGroup::Log,
     "records written by clients are stored without their producer name"},
    {fault::kLogClockAhead, FaultGroup::Log, "the log stamps records 300 s ahead of its clock"},
    {fault::kLogClockStepsBack, FaultGroup::Log,
     "the log stamps each record 1 ms before the record stored before it"},
    {fault::kLogHaltAllOrNothing, FaultGroup::Log,
     "under HALT, write_records stores nothing of a sequence that does not fit entirely"},
    {fault::kNamingDestroyedContextUsable, FaultGroup::Naming,
     "destroy of an empty context other than the root returns but the context stays usable"},
    {fault::kLogEndsAtRetrieve, FaultGroup::Log,
     "the radio's process ends at the log's next retrieval of records: a radio that stops "
     "answering"},
    {fault::kNamingEndsAtBindNewContext, FaultGroup::Naming,
     "the radio's process ends at the naming service's next bind_new_context: a radio that stops "
     "answering"},
    {fault::kLogHaltExactFitRefused, FaultGroup::Log,
     "under HALT a record that would fill the log exactly is refused, as if it did not fit"},
    {fault::kLogOtherProducerWrites, FaultGroup::Log,
     "another producer of the radio writes a record into the log every 7 ms"},
    {fault::kLogClearLogged, FaultGroup::Log,
     "clear_log is followed at once by a record of the log's own producer saying it was cleared"},
    {fault::kLogRecordCountOneHigh, FaultGroup::Log,
     "get_n_records answers one more than the records the log holds"},
    {fault::kLogRetrieveHowManyIgnored, FaultGroup::Log,
     "retrieve_records ignores howMany: it returns every record from currentId on"},
    {fault::kLogCountKeptOverClear, FaultGroup::Log,
     "get_n_records still counts the records clear_log removed"},
    {fault::kLogOtherProducerWritesSlowly, FaultGroup::Log,
     "(allowed) another producer of the radio writes a record into the log every 0.3 s"},
    {fault::kLogWriteRecordsReordered, FaultGroup::Log,
     "write_records stores the records of a sequence in the reverse order, their values intact"},
    {fault::kLogWriteRecordsDeadAfterLock, FaultGroup::Log,
     "once the log has been locked, write_records returns but stores nothing, also after it is "
     "unlocked again; write_record still stores"},
    {fault::kNamingListRepeatsFirst, FaultGroup::Naming,
     "list of the root context answers its first binding twice"},
    {fault::kLogWritesStoredTwice, FaultGroup::Log,
     "write_record and write_records store each record written twice"},
    {fault::kLogIdFromTimeNotImplemented, FaultGroup::Log,
     "get_record_id_from_time raises NO_IMPLEMENT"},
    {fault::kLogLockNoPermission, FaultGroup::Log,
     "set_administrative_state(locked) raises NO_PERMISSION and leaves the log unlocked"},
    {fault::kNamingDestroyedRootTransient, FaultGroup::Naming,
     "destroy of the root context returns but the context stays, and answers bind_new_context with "
     "TRANSIENT"},
    // domain
    {fault::kIdentifierNotDmdId, FaultGroup::Domain,
     "DomainManager::identifier differs from the DMD's domainmanagerconfiguration id"},
    {fault::kIdentifierEmpty, FaultGroup::Domain, "DomainManager::identifier answers \"\""},
    {fault::kIdentifierCaseDiffers, FaultGroup::Domain,
     "DomainManager::identifier answers the DMD's id in capitals"},
    {fault::kIdentifierLate, FaultGroup::Domain,
     "DomainManager::identifier answers its id only after 4 s: a radio slower than the station's "
     "call time-out"},
    {fault::kDmdUndeclaredElement, FaultGroup::Domain,
     "domainManagerProfile names a DMD beside the domain's own that holds an element its DTD does "
     "not declare"},
    {fault::kDmProfileAsXml, FaultGroup::Domain,
     "(allowed) domainManagerProfile answers the DMD's whole XML instead of a profile element"},
    {fault::kDmNameNotDmdName, FaultGroup::Domain,
     "(at start) the DomainManager is bound under its DMD name in lower case, not as the DMD "
     "names it"},
    {fault::kDomainContextWithKind, FaultGroup::Domain,
     "(at start) the DomainManager is also bound in a context <domain>.ctx: id <domain>, kind "
     "\"ctx\""},
    {fault::kBindingWithKind, FaultGroup::Domain,
     "(at start) the DomainManager is also bound in the domain's context under a name whose kind "
     "is \"DomainManager\""},
    {fault::kBindingWithEmptyName, FaultGroup::Domain,
     "(at start) the DomainManager is also bound in the domain's context under an empty name"},
    {fault::kNoObjectAddedEvent, FaultGroup::Domain,
     "registrations push no DomainManagementObjectAdded event on ODM_Channel"},
    {fault::kNoObjectRemovedEvent, FaultGroup::Domain,
     "unregistrations push no DomainManagementObjectRemoved event on ODM_Channel"},
    {fault::kRepeatDeviceAnnounced, FaultGroup::Domain,
     "registering the same Device object again pushes another ObjectAdded event"},
    {fault::kNilDeviceUnregisterAccepted, FaultGroup::Domain,
     "unregisterDevice of a nil reference returns without InvalidObjectReference"},
    {fault::kEventChannelDuplicateConnection, FaultGroup::Domain,
     "registerWithEventChannel under a connected id connects again, no AlreadyConnected"},
    {fault::kDeviceProfileUnchecked, FaultGroup::Domain,
     "registerDevice takes a Device whose SPD, SCD, PRF or DTD is missing or invalid, or that "
     "declares no allocation property"},
    {fault::kDeviceManagerProfileUnchecked, FaultGroup::Domain,
     "registerDeviceManager takes a DeviceManager whose DCD is missing, invalid or names a missing "
     "file"},
    {fault::kDcdConnectionsLeftOnUnregister, FaultGroup::Domain,
     "unregistering a Device or DeviceManager leaves the connections of its DCD made: no "
     "disconnectPort, the channel proxies stay connected"},
    {fault::kDcdChannelNotCreated, FaultGroup::Domain,
     "registerDeviceManager does not create an event channel its DCD names that the domain lacks; "
     "the connections to it stay unmade"},
    {fault::kDcdSupplierPortNotConnected, FaultGroup::Domain,
     "registerDeviceManager leaves unmade the DCD connections from a component's uses port to an "
     "event channel (the component cannot supply the channel)"},
    {fault::kDcdConsumerPortNotConnected, FaultGroup::Domain,
     "registerDeviceManager leaves unmade the DCD connections from an event channel to a "
     "component's provides port (the component receives nothing from the channel)"},
    {fault::kSameIdDeviceManagerAdded, FaultGroup::Domain,
     "registerDeviceManager of a second live DeviceManager under a registered identifier adds it "
     "to deviceManagers"},
    {fault::kSameIdRefusedSilently, FaultGroup::Domain,
     "(allowed) registerDeviceManager refuses a second live DeviceManager under a registered "
     "identifier by returning, without RegisterError"},
    {fault::kUnregisteredManagerListed, FaultGroup::Domain,
     "unregisterDeviceManager undoes the registration but leaves the DeviceManager in "
     "deviceManagers"},
    {fault::kUnregisteredManagerMountKept, FaultGroup::Domain,
     "unregisterDeviceManager leaves the DeviceManager's file system mounted in the FileManager"},
    {fault::kDmNoAdministrativeEventRecords, FaultGroup::Domain,
     "the DomainManager writes no ADMINISTRATIVE_EVENT log records"},
    {fault::kDmNoFailureAlarmRecords, FaultGroup::Domain,
     "the DomainManager writes no FAILURE_ALARM log records"},
    {fault::kDmApplicationsNilMember, FaultGroup::Domain,
     "the applications attribute ends with a nil member"},
    {fault::kDmFactoriesNilMember, FaultGroup::Domain,
     "the applicationFactories attribute ends with a nil member"},
    {fault::kDmDeviceManagersNilMember, FaultGroup::Domain,
     "the deviceManagers attribute ends with a nil member"},
    {fault::kDmDeviceManagersOmitLatest, FaultGroup::Domain,
     "the deviceManagers attribute leaves out the DeviceManager registered last"},
    {fault::kDmFileMgrNil, FaultGroup::Domain, "the fileMgr attribute answers a nil FileManager"},
    {fault::kDmAdministrativeEventsUnfiltered, FaultGroup::Domain,
     "the DomainManager writes ADMINISTRATIVE_EVENT log records whether or not its "
     "PRODUCER_LOG_LEVEL holds that level"},
    {fault::kDmLogLevelsWrongType, FaultGroup::Domain,
     "the DomainManager's query answers PRODUCER_LOG_LEVEL as a sequence of unsigned long, not a "
     "LogLevelSequence"},
    {fault::kRegisteredManagerNotMounted, FaultGroup::Domain,
     "registerDeviceManager registers a DeviceManager without mounting its file system in the "
     "FileManager"},
    {fault::kManagerMountOtherFileSystem, FaultGroup::Domain,
     "registerDeviceManager mounts the domain's root file system at /<domain>/<label>, not the "
     "DeviceManager's own"},
    {fault::kDmProfileNamesMissingDmd, FaultGroup::Domain,
     "domainManagerProfile names a DMD beside the domain's own that does not exist"},
    {fault::kDmLogLevelsConfigureDropsLast, FaultGroup::Domain,
     "the DomainManager's configure keeps PRODUCER_LOG_LEVEL without the last level it was given"},
    {fault::kDmInvalidConfigureAccepted, FaultGroup::Domain,
     "the DomainManager's configure ignores what it cannot take instead of raising"},
    {fault::kDmPartialAsInvalid, FaultGroup::Domain,
     "the DomainManager's configure with valid and invalid properties takes the valid ones and "
     "raises InvalidConfiguration, not PartialConfiguration"},
    {fault::kDmPartialListsFirstOnly, FaultGroup::Domain,
     "the DomainManager's PartialConfiguration lists only the first property it refused"},
    {fault::kDmQueryAllEmpty, FaultGroup::Domain,
     "the DomainManager's query with no ids answers no properties"},
    {fault::kDmQueryAllExtraProperty, FaultGroup::Domain,
     "(allowed) the DomainManager's query with no ids also answers a property its PRF does not "
     "name"},
    {fault::kDmUnknownPropertyAnswered, FaultGroup::Domain,
     "the DomainManager's query answers an unknown id as it was sent, without UnknownProperties"},
    // domain: the DomainManager tests, second pass
    {fault::kUnregisteredManagerNotLogged, FaultGroup::Domain,
     "unregisterDeviceManager writes no log record, for the DeviceManager nor for its devices and "
     "services; the DomainManager's other operations still log"},
    {fault::kSameIdRefusalNotLogged, FaultGroup::Domain,
     "registerDeviceManager refuses a second live DeviceManager under a registered identifier "
     "without a log record"},
    {fault::kOtherChannelsRefuseConsumers, FaultGroup::Domain,
     "registerWithEventChannel takes consumers on ODM_Channel and IDM_Channel only and refuses "
     "them on any other channel with InvalidEventChannelName"},
    {fault::kDmFileMgrUnanswered, FaultGroup::Domain,
     "the fileMgr attribute raises TRANSIENT, as a DomainManager that cannot be reached"},
    {fault::kDmFileMgrNotImplemented, FaultGroup::Domain,
     "the fileMgr attribute raises NO_IMPLEMENT"},
    {fault::kDmFileMgrOfDeviceManager, FaultGroup::Domain,
     "the fileMgr attribute answers the FileManager a registered DeviceManager serves as its "
     "fileSys, not the domain's own"},
    {fault::kDeviceManagersUnansweredAfterUnregister, FaultGroup::Domain,
     "once a DeviceManager unregistered, and until one registers, the deviceManagers attribute "
     "raises TRANSIENT, as a DomainManager that stopped answering"},
    {fault::kDmRecordsWithoutProducerName, FaultGroup::Domain,
     "the DomainManager's log records carry an empty producerName"},
    {fault::kDmProfileAsPlainPath, FaultGroup::Domain,
     "domainManagerProfile answers the DMD's path, neither a profile element nor XML"},
    {fault::kDmLogLevelUnknown, FaultGroup::Domain,
     "the DomainManager's query raises UnknownProperties for PRODUCER_LOG_LEVEL"},
    {fault::kDmLogLevelsReenableRefused, FaultGroup::Domain,
     "the DomainManager's configure refuses, with InvalidConfiguration, a PRODUCER_LOG_LEVEL that "
     "enables a level its levels lack"},
    // events
    {fault::kProxyAliveAfterDisconnect, FaultGroup::Events,
     "an event channel's push proxy stays up after its disconnect: a second disconnect and a push "
     "return quietly instead of OBJECT_NOT_EXIST"},
    {fault::kChannelAltersEvents, FaultGroup::Events,
     "an event channel hands every pushed event on as a string, not as the event pushed"},
    {fault::kChannelEventsLate, FaultGroup::Events,
     "an event channel hands every pushed event on 8 seconds late, as a slow radio delivers it"},
    // devices
    {fault::kDeviceNoStateEvent, FaultGroup::Devices,
     "devices push no StateChangeEvent on IDM_Channel when their adminState changes"},
    {fault::kDeviceLockSkipsShuttingDown, FaultGroup::Devices,
     "locking an UNLOCKED device goes straight to LOCKED, without SHUTTING_DOWN"},
    {fault::kDeviceShuttingDownAccepted, FaultGroup::Devices,
     "a device takes a command to SHUTTING_DOWN instead of ignoring it"},
    {fault::kDeviceInvalidCapacityAccepted, FaultGroup::Devices,
     "allocateCapacity and deallocateCapacity answer unknown or wrong-typed capacities without "
     "InvalidCapacity (allocateCapacity grants nothing, deallocateCapacity gives nothing back)"},
    {fault::kDeviceUnloadBeyondLoads, FaultGroup::Devices,
     "unload of a file that is not loaded returns without InvalidFileName"},
    {fault::kDeviceManagerFileSysNil, FaultGroup::Devices,
     "DeviceManager::fileSys answers a nil file system"},
    {fault::kComponentQueryAllOmitsOne, FaultGroup::Devices,
     "a device's or device manager's query with no ids leaves out its last PRF property"},
    {fault::kComponentULongAsLong, FaultGroup::Devices,
     "a device's or device manager's query answers its configure ulong values as long"},
    {fault::kComponentUnknownAnswered, FaultGroup::Devices,
     "a device's or device manager's query answers an unknown id without UnknownProperties"},
    {fault::kComponentInvalidConfigureAccepted, FaultGroup::Devices,
     "a device's or device manager's configure ignores what it cannot take instead of raising"},
    {fault::kComponentPartialAsInvalid, FaultGroup::Devices,
     "a device's or device manager's configure with valid and invalid properties raises "
     "InvalidConfiguration, not PartialConfiguration"},
    {fault::kComponentLogLevelsOneMore, FaultGroup::Devices,
     "a device's or device manager's query answers PRODUCER_LOG_LEVEL with one level more than "
     "it holds"},
    // Device, LoadableDevice and ExecutableDevice tests
    {fault::kDeviceEventWrongProducer, FaultGroup::Devices,
     "a device's StateChangeEvents name its label as producerId, not its identifier"},
    {fault::kDeviceEventWrongSource, FaultGroup::Devices,
     "a device's StateChangeEvents name its label as sourceId, not its identifier"},
    {fault::kDeviceEventWrongCategory, FaultGroup::Devices,
     "a device's StateChangeEvents for its adminState carry the category "
     "OPERATIONAL_STATE_EVENT"},
    {fault::kDeviceEventFromIsTo, FaultGroup::Devices,
     "a device's StateChangeEvents name the new state as stateChangeFrom too"},
    {fault::kDeviceAdminStateIgnored, FaultGroup::Devices,
     "a device takes a set of its adminState without changing it"},
    {fault::kAggregateListsItself, FaultGroup::Devices,
     "an AggregateDevice's devices attribute lists the aggregate itself among its members"},
    {fault::kCompositeNamesItself, FaultGroup::Devices,
     "(allowed) a composite device answers itself, the aggregate of its members, as its "
     "compositeDevice"},
    {fault::kDeviceCompositeNil, FaultGroup::Devices,
     "a device that belongs to an aggregate answers a nil compositeDevice"},
    {fault::kStandaloneCompositeSelf, FaultGroup::Devices,
     "a device that belongs to no aggregate and holds none answers its own reference as "
     "compositeDevice"},
    {fault::kDeviceIdentifierIsLabel, FaultGroup::Devices,
     "a device's identifier answers its label, not its componentinstantiation id"},
    {fault::kDeviceLabelLowerCase, FaultGroup::Devices,
     "a device's label answers its usage name in lower case"},
    {fault::kDeviceStateReadsRefused, FaultGroup::Devices,
     "a device's operationalState and usageState reads raise NO_PERMISSION"},
    {fault::kDeviceSpdMissing, FaultGroup::Devices,
     "a device's softwareProfile names an SPD beside its own that does not exist"},
    {fault::kDeviceSpdUndeclaredElement, FaultGroup::Devices,
     "a device's softwareProfile names kivoInvalid<label>.spd.xml beside its own SPD, which "
     "holds an element its DTD does not declare (the GPP has one)"},
    {fault::kDeviceSpdNotPlaced, FaultGroup::Devices,
     "a device's softwareProfile names <label>Unplaced.spd.xml beside its own SPD, valid but "
     "placed by no componentfile of the DCD (the GPP has one)"},
    {fault::kDeviceInvalidCapacityNoMessage, FaultGroup::Devices,
     "InvalidCapacity of allocateCapacity and deallocateCapacity carries an empty msg"},
    {fault::kDeviceLockedServes, FaultGroup::Devices,
     "a LOCKED device takes allocateCapacity, deallocateCapacity, load, unload, execute and "
     "terminate instead of raising InvalidState"},
    {fault::kDevicePortNil, FaultGroup::Devices,
     "a device's getPort answers a nil object for every name, known or not"},
    {fault::kRunTestUnknownIgnored, FaultGroup::Devices,
     "a device's runTest takes input properties its test does not know"},
    {fault::kRunTestUnknownListEmpty, FaultGroup::Devices,
     "a device's runTest raises UnknownProperties with no properties in it"},
    {fault::kRunTestUnknownIdAccepted, FaultGroup::Devices,
     "a device's runTest of an id its PRF defines no test of returns without UnknownTest"},
    {fault::kDeviceStopRefused, FaultGroup::Devices, "a device's stop raises StopError every time"},
    {fault::kDeviceStoppedConfigureRefused, FaultGroup::Devices,
     "a stopped device refuses every configure with InvalidConfiguration"},
    {fault::kReleasedDeviceStaysActive, FaultGroup::Devices,
     "a released device's object stays active and answers"},
    {fault::kReleasedDeviceStaysInAggregate, FaultGroup::Devices,
     "a released device does not leave its aggregate's devices"},
    {fault::kReleasedDeviceStaysRegistered, FaultGroup::Devices,
     "a released device stays in its device manager's registeredDevices"},
    {fault::kReleasedCompositeKeepsMembers, FaultGroup::Devices,
     "releasing a composite device leaves its members unreleased"},
    {fault::kExecuteNonProgramInvalidFileName, FaultGroup::Devices,
     "execute of a loaded file that names no program raises InvalidFileName, not ExecuteFail"},
    {fault::kExecuteUnloadedExecuteFail, FaultGroup::Devices,
     "execute of a file that is not loaded raises ExecuteFail, not InvalidFileName"},
    {fault::kTerminateUnknownAccepted, FaultGroup::Devices,
     "terminate of a process id the device did not start returns without InvalidProcess"},
    {fault::kTerminateLeavesProcess, FaultGroup::Devices,
     "terminate returns but leaves the process running"},
    {fault::kExecuteWrongProcessId, FaultGroup::Devices,
     "execute returns a process id one above the one it started"},
    {fault::kExecuteExtraArgument, FaultGroup::Devices,
     "execute passes the program one argument more than its parameters give"},
    {fault::kExecuteNoArguments, FaultGroup::Devices,
     "execute starts the program without the execute parameters"},
    {fault::kUnloadedFileExecutes, FaultGroup::Devices,
     "execute still runs a file whose loads were all unloaded"},
    {fault::kExecuteOptionsUnchecked, FaultGroup::Devices,
     "execute ignores options it does not know instead of raising InvalidOptions"},
    {fault::kExecuteParametersUnchecked, FaultGroup::Devices,
     "execute passes parameters whose values are not strings on as text instead of raising "
     "InvalidParameters"},
    {fault::kInvalidParametersEmpty, FaultGroup::Devices,
     "InvalidParameters of execute carries no parameters"},
    {fault::kLoadMissingFileLoadFail, FaultGroup::Devices,
     "load of a file that does not exist raises LoadFail, not InvalidFileName"},
    {fault::kLoadAnyKind, FaultGroup::Devices, "load takes every load kind, not only EXECUTABLE"},
    {fault::kLoadFailNoMessage, FaultGroup::Devices, "LoadFail carries an empty msg"},
    {fault::kLoadReadFailureInvalidFileName, FaultGroup::Devices,
     "load turns its file system's failure to open or read the file into InvalidFileName, not "
     "LoadFail"},
    {fault::kDeviceErrorNumberOutOfRange, FaultGroup::Devices,
     "the errorNumber of every InvalidFileName, LoadFail, ExecuteFail and InvalidProcess a device "
     "raises is 44, beyond ErrorNumberType"},
    {fault::kDeviceStatesOutOfRange, FaultGroup::Devices,
     "a device answers operationalState 2 and usageState 3, beyond their enumerations"},
    {fault::kDeviceRefusalsLate, FaultGroup::Devices,
     "a loadable or executable device raises each of its user exceptions only after 4 s: a radio "
     "slower than the station's call time-out"},
    {fault::kDeviceAdminStateLate, FaultGroup::Devices,
     "a device answers reads of its adminState only after 4 s"},
    {fault::kDeviceAdminStateShownLate, FaultGroup::Devices,
     "a device's adminState reads answer the state before a change for 2 s after the change (its "
     "StateChangeEvent goes at once), as a slow radio shows it"},
    {fault::kDeviceLabelLate, FaultGroup::Devices,
     "a device answers reads of its label only after 4 s"},
    {fault::kStoppedDeviceQueryLate, FaultGroup::Devices,
     "a stopped device answers query only after 4 s"},
    {fault::kTerminateStopsProcess, FaultGroup::Devices,
     "terminate stops the process (SIGSTOP) instead of ending it: it stays, answering nothing"},
    {fault::kDevicesStartLocked, FaultGroup::Devices,
     "(at start, allowed) every device of the radio's device managers starts LOCKED, as an "
     "operator's device may"},
    {fault::kScdExecutableDeviceType, FaultGroup::Devices,
     "(at start, allowed) the SCD of each executable device names its componenttype "
     "executabledevice, not device"},
    {fault::kPrfListsEveryLoadType, FaultGroup::Devices,
     "a loadable device's softwareProfile names <label>EveryLoadType.spd.xml beside its own SPD, "
     "whose PRF lists every load type (the FPGA has one): not the SPD its DCD places"},
    {fault::kComponentQueryOneNoId, FaultGroup::Devices,
     "a device's or device manager's query of a single id answers its value under an empty id"},
    {fault::kDevicesDisabled, FaultGroup::Devices,
     "(allowed) the devices of the radio's device managers are DISABLED: their operationalState "
     "answers DISABLED and they refuse allocateCapacity, deallocateCapacity, load, unload, execute "
     "and terminate with InvalidState"},
    {fault::kDeviceStateEventsTwice, FaultGroup::Devices,
     "(allowed) a device pushes every StateChangeEvent twice"},
    {fault::kExecuteWithoutDeviceVariable, FaultGroup::Devices,
     "(allowed) execute starts the program without SIMRADIO_DEVICE_PROCESS in its environment, as "
     "a radio that is not ours"},
    {fault::kExecuteDetached, FaultGroup::Devices,
     "execute starts the program detached from the device: the device is not its parent"},
    // waveform
    {fault::kPwCountsStatusReads, FaultGroup::Waveform,
     "the assembly controller counts queries that only read its counters and status"},
    {fault::kPwParameterNotCounted, FaultGroup::Waveform,
     "ASSEMBLYCONTROLLER_PARAMETER_COUNTER stays put for the station's exact getPort and runTest "
     "arguments"},
    {fault::kPwStartErrorNumberNotSet, FaultGroup::Waveform,
     "PSEUDO_START_ERROR's StartError carries CF_NOTSET, not CF_EXDEV"},
    {fault::kPwReleaseErrorNoMessage, FaultGroup::Waveform,
     "PSEUDO_RELEASE_ERROR's ReleaseError carries no message"},
    {fault::kPwDoubleAnsweredAsFloat, FaultGroup::Waveform,
     "the assembly controller answers PW_KIVO_DOUBLE (the ResourceWaveform's components: every "
     "double property) as a float"},
    {fault::kPwPartialAsInvalid, FaultGroup::Waveform,
     "configure with valid and invalid properties (of the assembly controller or of the "
     "ResourceWaveform's components) raises InvalidConfiguration, not "
     "PartialConfiguration"},
    {fault::kPwResourceConnectionUnseen, FaultGroup::Waveform,
     "the assembly controller's creation report marks OE0173 and OE0174 FAILED"},
    {fault::kPwResourceReportLost, FaultGroup::Waveform,
     "the Resource's shutdown report is never sent"},
    {fault::kPwSecondShutdownAccepted, FaultGroup::Waveform,
     "a second ResourceFactory::shutdown returns instead of raising ShutdownFailure"},
    {fault::kPwOccupiedPortReplaced, FaultGroup::Waveform,
     "connectPort under a connection id in use replaces it instead of raising OccupiedPort"},
    {fault::kPwCreateResourceNil, FaultGroup::Waveform,
     "the pseudo waveform's ResourceFactory::createResource returns a nil Resource"},
    {fault::kServiceNameAlwaysEmpty, FaultGroup::Waveform,
     "the service-name component answers \"\" for KIVO_SERVICE_NAME while connected"},
    // applications
    {fault::kInstallDtdIgnored, FaultGroup::Applications,
     "installApplication does not check profiles against their DTDs, so a profile with an "
     "undeclared element installs"},
    {fault::kInstallNonAbsoluteIgnored, FaultGroup::Applications,
     "installApplication of a profile name that is no absolute path returns without installing "
     "anything, instead of raising InvalidFileName"},
    {fault::kInstallCodeFileUnchecked, FaultGroup::Applications,
     "installApplication installs an application whose implementation's code file is missing"},
    {fault::kInstallMissingDtdAsInvalidProfile, FaultGroup::Applications,
     "installApplication refuses a profile whose DTD is missing with InvalidProfile, not "
     "InvalidFileName"},
    {fault::kInvalidProfileAsInstallationError, FaultGroup::Applications,
     "installApplication refuses an invalid profile with ApplicationInstallationError, not "
     "InvalidProfile"},
    {fault::kReinstallIgnored, FaultGroup::Applications,
     "installApplication of an installed application's SAD returns without "
     "ApplicationAlreadyInstalled (nothing more is installed)"},
    {fault::kReinstallInstallationError, FaultGroup::Applications,
     "installApplication of an installed application's SAD raises ApplicationInstallationError, "
     "not ApplicationAlreadyInstalled"},
    {fault::kUninstallRaisesAfterRemoving, FaultGroup::Applications,
     "uninstallApplication uninstalls the application and then raises "
     "ApplicationUninstallationError"},
    {fault::kUninstalledFactoryListed, FaultGroup::Applications,
     "uninstallApplication leaves the application's factory in applicationFactories"},
    {fault::kFactoryIdentifierNotSadId, FaultGroup::Applications,
     "an ApplicationFactory's identifier is not the softwareassembly id of its SAD"},
    {fault::kAppInitializeForwarded, FaultGroup::Applications,
     "Application::initialize is passed on to the assembly controller"},
    {fault::kAppRunTestRefusedItself, FaultGroup::Applications,
     "Application::runTest raises UnknownTest itself, without passing the call on to the assembly "
     "controller"},
    {fault::kAppInternalPortServed, FaultGroup::Applications,
     "Application::getPort serves a port the SAD does not make external, from the assembly "
     "controller"},
    {fault::kAppCapacityKept, FaultGroup::Applications,
     "releasing an application gives the capacities it allocated on devices not back"},
    {fault::kAppStaysActive, FaultGroup::Applications,
     "a released Application object stays active and answers its attributes"},
    {fault::kAppCreateReturnsNil, FaultGroup::Applications,
     "ApplicationFactory::create returns a nil Application and creates none"},
    {fault::kAppNamingContextsEmpty, FaultGroup::Applications,
     "Application::componentNamingContexts answers an empty sequence"},
    {fault::kAppStartNotForwarded, FaultGroup::Applications,
     "Application::start returns without passing the call on to the assembly controller"},
    {fault::kAppStartErrorSwallowed, FaultGroup::Applications,
     "Application::start returns normally when the assembly controller raises StartError"},
    // applications: the DomainManager tests, second pass
    {fault::kInstallApplicationUnanswered, FaultGroup::Applications,
     "installApplication raises TRANSIENT, as a DomainManager that cannot be reached"},
    {fault::kNonAbsoluteAsInstallationError, FaultGroup::Applications,
     "installApplication refuses a profile name that is no absolute path with "
     "ApplicationInstallationError, not InvalidFileName"},
    {fault::kMissingFileAlarmUnnamed, FaultGroup::Applications,
     "the FAILURE_ALARM of an installation refused for a missing file names the profile being "
     "installed, not the missing file"},
    // pseudo components
    {fault::kPdmRegisterNothing, FaultGroup::Pseudo,
     "registerPseudoDeviceManager returns without registering the pseudo device manager with the "
     "domain"},
    {fault::kPdmNoExecParams, FaultGroup::Pseudo,
     "the pseudo device manager starts its devices without the execparam properties of their "
     "instantiations"},
    {fault::kPdmWrongServiceName, FaultGroup::Pseudo,
     "the pseudo device manager hands the PseudoService a SERVICE_NAME other than its usage name"},
    {fault::kPdUnregisterAtOnce, FaultGroup::Pseudo,
     "a released pseudo device unregisters at once instead of holding its unregistration back"},
    {fault::kPdReleaseNotCounted, FaultGroup::Pseudo,
     "PD_RELEASEOBJECT_COUNTER does not rise on releaseObject"},
    {fault::kPdDeallocateIgnored, FaultGroup::Pseudo,
     "the PseudoDevice's deallocateCapacity returns without giving the counts back"},
    {fault::kPdPortConnectionNotCounted, FaultGroup::Pseudo,
     "PD_PW_PORT_COUNTER does not rise on a connection to PD_KIVO_PORT"},
    // FileSystem tests
    {fault::kPathLimitUnenforced, FaultGroup::Files,
     "file systems accept paths longer than 1024 characters"},
    {fault::kDotsLimitedToOne, FaultGroup::Files,
     "file systems refuse a name component holding more than one '.'"},
    {fault::kQueryOneAtATime, FaultGroup::Files,
     "FileSystem::query of several properties raises UnknownFileSystemProperties naming all but "
     "the first"},
    {fault::kOpenReadOnlyRefused, FaultGroup::Files,
     "FileSystem::open of a file for reading only raises FileException CF_EACCES"},
    {fault::kFilesStopAnswering, FaultGroup::Files,
     "the file services stop answering at the first exception they would raise: that call and "
     "every later one to a FileManager, FileSystem or File raise TRANSIENT until a reset"},
    // the file tests on a radio that other clients and earlier runs share
    {fault::kLeftoverOfAbortedRun, FaultGroup::Files,
     "a file system, at its first call once the fault is on, holds what an aborted run of a file "
     "test left: /kivo_testDirectory with kivo_fileName and kivo_directory/kivo_file in it"},
    {fault::kOtherWriterFreesSpaceBriefly, FaultGroup::Files,
     "another writer of a file system's disk holds 2 MiB of it but frees them for a moment: the "
     "file system's third AVAILABLE_SPACE answer once the fault is on is 2 MiB above the others"},
    {fault::kCopyOntoExistingKept, FaultGroup::Files,
     "FileSystem::copy onto an existing file returns and leaves that file as it was"},
    {fault::kFilesStopAnsweringAtWrite, FaultGroup::Files,
     "the file services stop answering at the first File::write: that call and every later one "
     "to a FileManager, FileSystem or File raise TRANSIENT until a reset"},
    {fault::kFilesStopAnsweringAtRmdir, FaultGroup::Files,
     "the file services stop answering at the first FileSystem::rmdir of a directory that is "
     "there: that call and every later one to a FileManager, FileSystem or File raise TRANSIENT "
     "until a reset"},
    {fault::kRemoveKeepsFortyCharacterName, FaultGroup::Files,
     "FileSystem::remove of a file whose last name component holds 40 characters or more returns "
     "and leaves the file"},
    {fault::kAcceptNonAbsoluteExceptExists, FaultGroup::Files,
     "file systems take names without a leading '/' (and \".\" components) as absolute, as "
     "acceptNonAbsolute, but FileSystem::exists refuses them with InvalidFileName"},
    {fault::kRemoveKeepsTestFile, FaultGroup::Files,
     "FileSystem::remove of a file below /kivo_testDirectory returns and leaves the file"},
    {fault::kSizeOfOneOctetMore, FaultGroup::Files,
     "File::sizeOf answers one octet more than the file holds"},
    {fault::kSizeOfAfterRemoveNotImplemented, FaultGroup::Files,
     "File::sizeOf of a removed open file raises NO_IMPLEMENT, not FileException"},
    {fault::kRemoveShownLate, FaultGroup::Files,
     "(allowed) FileSystem::remove returns at once and the file goes 1 s later"},
    {fault::kOtherClientMountBriefly, FaultGroup::Files,
     "(allowed) another client's mount at /otherClient is listed in the FileManager's first "
     "getMounts answer once the fault is on, and unmounted right after it"},
    {fault::kManagerTakesNonAbsolute, FaultGroup::Files,
     "the FileManager takes a name without a leading '/' as the same name below \"/\" instead of "
     "raising InvalidFileName"},
    {fault::kFileErrorNumberOutOfRange, FaultGroup::Files,
     "the errorNumber of every FileException, IOException and InvalidFileName the file services "
     "raise or hand on is 44, beyond ErrorNumberType"},
    {fault::kClosedFileReadsTransient, FaultGroup::Files,
     "File::close leaves the File object active, and its read raises TRANSIENT"},
    {fault::kReadOneOctetMore, FaultGroup::Files,
     "File::read returns one octet more than asked when the file holds more"},
    {fault::kExistsMissingBadParam, FaultGroup::Files,
     "FileSystem::exists raises BAD_PARAM for a name that is not there instead of answering false"},
    {fault::kRmdirShownLate, FaultGroup::Files,
     "(allowed) FileSystem::rmdir of an empty directory returns at once and the directory goes 1 s "
     "later"},
    {fault::kQueryAnswersFirstOnly, FaultGroup::Files,
     "FileSystem::query of several properties answers the first of them alone"},
    {fault::kCopyAnswersLate, FaultGroup::Files,
     "FileSystem::copy makes its copy and answers only after the station's call time-out"},
    {fault::kOtherClientUnmountsAtStep, FaultGroup::Files,
     "(allowed) another client's mount at /otherClient is listed in every getMounts answer once "
     "the fault is on, until the first call on a path below it, which comes after it was "
     "unmounted"},
    {fault::kOtherClientAwayAtSecondExists, FaultGroup::Files,
     "(allowed) another client's mount at /otherClient (the file system mounted at /data stands "
     "in for its own) is listed in every getMounts answer once the fault is on; the second exists "
     "on a path below it comes while it is unmounted, and it is mounted again right after"},
    {fault::kOtherClientAwayAtThirdExists, FaultGroup::Files,
     "(allowed) the same, the third exists below /otherClient coming while it is unmounted"},
    {fault::kOtherClientAwayAtSecondCreate, FaultGroup::Files,
     "(allowed) the same, the second create below /otherClient coming while it is unmounted"},
    {fault::kOtherClientAwayAtFirstCreate, FaultGroup::Files,
     "(allowed) the same, the first create below /otherClient coming while it is unmounted"},
    {fault::kOtherClientAwayAtThirdCreate, FaultGroup::Files,
     "(allowed) the same, the third create below /otherClient coming while it is unmounted"},
    {fault::kOtherClientAwayAfterFirstCreate, FaultGroup::Files,
     "(allowed) the same, the first exists below /otherClient after its first create coming while "
     "it is unmounted"},
    {fault::kOtherClientAwayAfterFirstMkdir, FaultGroup::Files,
     "(allowed) the same, the first exists below /otherClient after its first mkdir coming while "
     "it is unmounted"},
    {fault::kOtherClientAwayAfterFirstCopy, FaultGroup::Files,
     "(allowed) the same, the first exists below /otherClient after its first copy coming while "
     "it is unmounted"},
    {fault::kOtherClientAwayAtFirstCopy, FaultGroup::Files,
     "(allowed) the same, the first copy from a path below /otherClient coming while it is "
     "unmounted"},
    {fault::kOtherClientAwayAtFirstRemove, FaultGroup::Files,
     "(allowed) the same, the first remove below /otherClient coming while it is unmounted"},
    {fault::kOtherClientAwayAtFirstOpen, FaultGroup::Files,
     "(allowed) the same, the first open for writing below /otherClient coming while it is "
     "unmounted"},
    {fault::kOtherClientAwayAtThirdQuery, FaultGroup::Files,
     "(allowed) the same, the FileManager's third query since the fault was switched on coming "
     "while it is unmounted (its figures not in the totals)"},
    {fault::kManagerExistsMissesEveryOther, FaultGroup::Files,
     "FileManager::exists of a path below a mount other than / answers false on the first, third, "
     "fifth ... call for that path since the fault was switched on"},
    {fault::kManagerCopyRefusedThenNotMadeBelowData, FaultGroup::Files,
     "FileManager::copy from below /data raises FileException CF_EACCES the first time since the "
     "fault was switched on, and then returns without copying"},
    {fault::kManagerCopyMadeThenRefusedOnceBelowData, FaultGroup::Files,
     "FileManager::copy from below /data copies and then raises FileException CF_EIO the first "
     "time since the fault was switched on"},
    {fault::kManagerCopyOntoFileRefusedThenNotMadeBelowData, FaultGroup::Files,
     "FileManager::copy from below /data onto an existing file raises FileException CF_EACCES the "
     "first time since the fault was switched on, and later copies onto an existing file return "
     "without copying"},
    {fault::kManagerOpenRefusedOnceBelowData, FaultGroup::Files,
     "FileManager::open for writing below /data raises FileException CF_EIO the first time since "
     "the fault was switched on"},
    {fault::kManagerOpensOtherFileAfterRefusalBelowData, FaultGroup::Files,
     "FileManager::open of a file below /data the FileManager refused to open answers a File of "
     "another plain file in the same directory"},
    {fault::kManagerOpensSameNameElsewhereAfterRefusalBelowData, FaultGroup::Files,
     "the same, with a File of a copy of the file made at the root of /data (and removed there "
     "once open)"},
    {fault::kManagerExistsRefusedAfterRefusalBelowData, FaultGroup::Files,
     "the first FileManager::exists of a path below /data the FileManager refused under another "
     "fault (a copy: its destination; an open: its file) raises BAD_PARAM"},
    {fault::kManagerExistsSilentAfterRefusalBelowData, FaultGroup::Files,
     "the same, raising TRANSIENT (COMPLETED_NO): the look goes unanswered"},
    {fault::kManagerMkdirMadeThenRefusedBelowData, FaultGroup::Files,
     "FileManager::mkdir below /data makes the directory and then raises FileException "
     "CF_EEXIST"},
    {fault::kManagerCreateRefusedBelowData, FaultGroup::Files,
     "FileManager::create below /data after the first since the fault was switched on raises "
     "InvalidFileName for a valid name"},
    {fault::kOtherClientMountFlickers, FaultGroup::Files,
     "(allowed) another client's mount at /otherClient (the file system mounted at /data stands "
     "in for its own) comes and goes at every getMounts once the fault is on: it is mounted for "
     "the first answer, unmounted for the second, and so on; the FileManager's query sums it while "
     "it is mounted"},
    {fault::kRemoveShownAfterDelay, FaultGroup::Files,
     "FileSystem::remove returns at once and the file goes 6 s later, past the station's removal "
     "delay"},
    {fault::kWriteDropsLastOctet, FaultGroup::Files,
     "File::write stores all but the last octet it is given and moves filePointer by the whole "
     "length"},
    {fault::kManagerDropsLatestMountOnceListed, FaultGroup::Files,
     "the FileManager unmounts by itself the mount a client made last while the fault is on, right "
     "after the first getMounts answer that lists it"},
    {fault::kOtherClientUnmountsLatestMountOnceListed, FaultGroup::Files,
     "(allowed) another client unmounts the mount a client made last while the fault is on, right "
     "after the first getMounts answer that lists it"},
    {fault::kManagerListsFilesAsDirectories, FaultGroup::Files,
     "FileManager::list answers every plain file's kind as DIRECTORY"},
    {fault::kManagerListsMountPointsAsDirectories, FaultGroup::Files,
     "FileManager::list answers a mount point's kind as DIRECTORY, not FILE_SYSTEM"},
    {fault::kManagerRootListOmitsData, FaultGroup::Files,
     "FileManager::list of \"/*\" leaves out \"data\""},
    {fault::kManagerMkdirLowerCase, FaultGroup::Files,
     "FileManager::mkdir makes the directory under its name in lower case"},
    {fault::kNonAbsoluteTakenWhenMaking, FaultGroup::Files,
     "file systems take a name without a leading '/' as the same name below '/' in create, mkdir "
     "and copy, and refuse it with InvalidFileName in every other operation"},
    {fault::kOtherWriterFillsAndEmpties, FaultGroup::Files,
     "(allowed) another writer of a file system's disk fills 2 MiB of it and empties them again in "
     "turn: every other AVAILABLE_SPACE answer once the fault is on (the first, the third ...) is "
     "2 MiB below the others"},
    // the DomainManager tests of registrations, event channels and restored factories
    {fault::kUnregisterLeavesConsumerConnected, FaultGroup::Events,
     "unregisterFromEventChannel forgets the registration but leaves its consumer connected: no "
     "disconnect_push_consumer, and events still reach it"},
    {fault::kOdmChannelMissing, FaultGroup::Events,
     "(at start) the domain has no ODM_Channel: registrations with it are refused with "
     "InvalidEventChannelName and no domain event is published"},
    {fault::kNonConsumerRegistrationAccepted, FaultGroup::Events,
     "registerWithEventChannel connects an object that is no CosEventComm::PushConsumer instead of "
     "raising InvalidObjectReference"},
    {fault::kUnknownChannelCreated, FaultGroup::Events,
     "an event channel name the domain does not know is created on demand: "
     "registerWithEventChannel connects to it, unregisterFromEventChannel raises NotConnected for "
     "it"},
    {fault::kUnconnectedUnregisterAccepted, FaultGroup::Events,
     "unregisterFromEventChannel of an id not connected to the channel returns quietly instead of "
     "raising NotConnected"},
    {fault::kUnregisteredManagerAccepted, FaultGroup::Domain,
     "registerDevice and registerService return normally, registering nothing, when the "
     "DeviceManager is not registered"},
    {fault::kReregisteredManagerRefused, FaultGroup::Domain,
     "registerDeviceManager of a registered DeviceManager again raises RegisterError"},
    {fault::kEventFieldsScrambled, FaultGroup::Domain,
     "ObjectAdded and ObjectRemoved events carry the source identifier as producerId, swap "
     "sourceId and sourceName, and give the next source category"},
    {fault::kNilParentAccepted, FaultGroup::Domain,
     "registerDevice and registerService return normally, registering nothing, when the "
     "DeviceManager reference is nil"},
    {fault::kNilParentRefusalNotLogged, FaultGroup::Domain,
     "registerDevice and registerService refuse a nil DeviceManager reference without a "
     "FAILURE_ALARM record"},
    {fault::kNilComponentAccepted, FaultGroup::Domain,
     "registerDeviceManager, unregisterDeviceManager and unregisterService return without "
     "InvalidObjectReference for a nil reference"},
    {fault::kUnregisteredDeviceDeployable, FaultGroup::Domain,
     "unregisterDevice leaves the Device offered to applications: ApplicationFactory::create still "
     "places components on it"},
    {fault::kUnregisteredServiceServed, FaultGroup::Domain,
     "an unregistered Service stays offered to applications: those connected to it stay connected, "
     "new ones are connected to it"},
    {fault::kRemoteDevicesNotDeployable, FaultGroup::Applications,
     "ApplicationFactory::create places components only on the radio's own devices, never on a "
     "registered Device served elsewhere"},
    {fault::kReleaseLeavesComponentsRunning, FaultGroup::Applications,
     "Application::releaseObject neither terminates its components' processes nor unloads their "
     "files on the devices"},
    {fault::kUninstallUnknownAccepted, FaultGroup::Applications,
     "uninstallApplication of an identifier no factory has returns without InvalidIdentifier"},
    {fault::kFactoriesNotRestored, FaultGroup::Applications,
     "a restart of the Core Framework restores no installed application factory"},
    // the DomainManager tests of service registrations, leftovers
    {fault::kRivalServiceKept, FaultGroup::Domain,
     "registerService of a second live object under a registered Service's name keeps it beside "
     "the first: the name is ambiguous, and ApplicationFactory::create of an application that "
     "connects to it raises CreateApplicationError until the Service unregisters"},
    {fault::kServiceUnregistrationNotLogged, FaultGroup::Domain,
     "unregisterService unregisters the Service without its ADMINISTRATIVE_EVENT record"},
    {fault::kReplacedServiceNotLogged, FaultGroup::Domain,
     "registerService replaces a Service whose object no longer exists without any "
     "ADMINISTRATIVE_EVENT record"},
    {fault::kNonexistentServiceNotNamed, FaultGroup::Domain,
     "registerService replaces a Service whose object no longer exists with its registration "
     "record alone: no record says the old object is nonexistent"},
    // the DomainManager tests: refusals and registrations answered with system exceptions
    {fault::kDmRefusesWithBadParam, FaultGroup::Domain,
     "the DomainManager raises BAD_PARAM in place of every user exception of its operations"},
    {fault::kDmRefusesWithNoPermission, FaultGroup::Domain,
     "the DomainManager raises NO_PERMISSION in place of every user exception of its operations"},
    {fault::kDmRefusesWithObjectNotExist, FaultGroup::Domain,
     "the DomainManager raises OBJECT_NOT_EXIST in place of every user exception of its "
     "operations"},
    {fault::kDmRefusesWithBadInvOrder, FaultGroup::Domain,
     "the DomainManager raises BAD_INV_ORDER in place of every user exception of its operations"},
    {fault::kIdmRegistrationRefused, FaultGroup::Domain,
     "registerWithEventChannel refuses every consumer on IDM_Channel with InvalidEventChannelName"},
    {fault::kIdmRegistrationUnanswered, FaultGroup::Domain,
     "registerWithEventChannel on IDM_Channel raises TRANSIENT, as a DomainManager that cannot be "
     "reached"},
    {fault::kOdmRegistrationUnanswered, FaultGroup::Domain,
     "registerWithEventChannel on ODM_Channel raises TRANSIENT, as a DomainManager that cannot be "
     "reached"},
    {fault::kRegisteredDeviceRefused, FaultGroup::Domain,
     "registerDevice of a Device registered already raises RegisterError"},
    {fault::kLogRetrieveCommFailure, FaultGroup::Log,
     "retrieve raises COMM_FAILURE, as a log whose connection broke while it is searched"},
    // device manager tests
    {fault::kDevMgrIdentifierNotDcdId, FaultGroup::Devices,
     "a device manager's identifier answers its DCD's id in lower case"},
    {fault::kDevMgrProfileOtherManagersDcd, FaultGroup::Devices,
     "the pseudo device manager's deviceConfigurationProfile names BasicDevMgr.dcd.xml, another "
     "manager's DCD, which its file system holds beside its own with the files it names"},
    {fault::kDevMgrLabelNotDcdName, FaultGroup::Devices,
     "a device manager's label answers its DCD's name in capitals (at start: its mount point too)"},
    {fault::kDevMgrDevicesFirstRepeated, FaultGroup::Devices,
     "a device manager's registeredDevices answers its first device again in place of its last"},
    {fault::kDevMgrServicesFirstRepeated, FaultGroup::Devices,
     "a device manager's registeredServices answers its first service again in place of its last"},
    {fault::kDevMgrDcdNamesMissingSpd, FaultGroup::Devices,
     "a device manager's deviceConfigurationProfile names DeviceManagerMissingSpd.dcd.xml beside "
     "its DCD (the pseudo device manager has one), which names an SPD that does not exist"},
    {fault::kDevMgrProfileBareFileName, FaultGroup::Devices,
     "a device manager's deviceConfigurationProfile answers its DCD's path alone, neither a "
     "profile "
     "element nor XML"},
    {fault::kDevMgrImplementationIdEmpty, FaultGroup::Devices,
     "getComponentImplementationId answers an empty string for every instantiation"},
    {fault::kDevMgrImplementationIdForUnknown, FaultGroup::Devices,
     "getComponentImplementationId answers an implementation id for an id no instantiation has"},
    {fault::kDevMgrPortNotServed, FaultGroup::Devices,
     "a device manager's getPort raises UnknownPort for a port its SCD declares"},
    {fault::kDevMgrPortNil, FaultGroup::Devices,
     "a device manager's getPort answers a nil object for a port its SCD declares"},
    {fault::kDevMgrUnknownPortServed, FaultGroup::Devices,
     "a device manager's getPort answers an object for a name its SCD does not declare"},
    {fault::kDevMgrRegistrationsNotForwarded, FaultGroup::Devices,
     "a device manager's registerDevice and registerService list the component without "
     "registering it with the domain"},
    {fault::kDevMgrUnregisteredKept, FaultGroup::Devices,
     "a device manager's unregisterDevice and unregisterService unregister the component from the "
     "domain but keep it listed"},
    {fault::kDevMgrRegistrationsRefused, FaultGroup::Devices,
     "a device manager's registerDevice and registerService raise InvalidObjectReference for a "
     "live component"},
    {fault::kComponentQueryByIdRefused, FaultGroup::Devices,
     "a device's or device manager's query of named ids raises UnknownProperties for ids it has"},
    {fault::kDevMgrNilAccepted, FaultGroup::Devices,
     "a device manager's registerDevice, registerService, unregisterDevice and unregisterService "
     "return for a nil reference without InvalidObjectReference"},
    {fault::kDevMgrUnknownUnregisterAccepted, FaultGroup::Devices,
     "a device manager's unregisterDevice and unregisterService of a component it never "
     "registered return without InvalidObjectReference"},
    {fault::kDevMgrUnknownUnregisterNotLogged, FaultGroup::Devices,
     "a device manager refuses to unregister a component it never registered without a "
     "FAILURE_ALARM record"},
    {fault::kDevMgrNoFailureAlarmRecords, FaultGroup::Devices,
     "device managers write no FAILURE_ALARM log records"},
    {fault::kDevMgrShutdownStaysActive, FaultGroup::Devices,
     "a device manager's shutdown leaves its object active (the pseudo device manager is then not "
     "made again)"},
    {fault::kDevMgrShutdownStaysRegistered, FaultGroup::Devices,
     "a device manager's shutdown does not unregister it from the domain"},
    {fault::kDevMgrShutdownRefused, FaultGroup::Devices,
     "a device manager's shutdown raises BAD_INV_ORDER and releases nothing"},
    {fault::kDevMgrRegisterDeviceUnanswered, FaultGroup::Devices,
     "a device manager's registerDevice raises TRANSIENT, as a radio whose connection broke"},
    {fault::kDevMgrDevicesUnansweredAfterUnregister, FaultGroup::Devices,
     "a device manager's first registeredDevices read after an unregisterDevice raises TRANSIENT"},
    {fault::kDevMgrDcdAbsoluteSpdNames, FaultGroup::Devices,
     "(allowed) a device manager's deviceConfigurationProfile names "
     "DeviceManagerAbsoluteSpd.dcd.xml beside its DCD (the pseudo device manager has one), which "
     "names its components' SPDs by absolute localfile names"},
    {fault::kDeviceLockEventsReordered, FaultGroup::Devices,
     "(allowed) a device's lock and release push the StateChangeEvent from SHUTTING_DOWN to LOCKED "
     "before the one from UNLOCKED to SHUTTING_DOWN"},
    {fault::kCompositeNoStateEvent, FaultGroup::Devices,
     "a device that holds members sends no StateChangeEvent of its own; its members still send "
     "theirs"},
    {fault::kDeviceShuttingDownRefused, FaultGroup::Devices,
     "a device's adminState set to SHUTTING_DOWN raises BAD_PARAM instead of being ignored"},
    {fault::kReleasedDeviceRaisesObjectNotExist, FaultGroup::Devices,
     "a released device's object stays active (_non_existent answers false) while its "
     "identifier, label and adminState raise OBJECT_NOT_EXIST"},
    {fault::kPdmNoExecuteParameters, FaultGroup::Pseudo,
     "(at start) the pseudo device manager starts its devices and service without SCA's execute "
     "parameters"},
    {fault::kPdmNoExecuteOptions, FaultGroup::Pseudo,
     "(at start) the pseudo device manager starts its devices without their implementation's "
     "stack size and priority"},
    {fault::kPdmNoConfigure, FaultGroup::Pseudo,
     "(at start) the pseudo device manager does not configure its devices with their "
     "instantiations' properties"},
    {fault::kMountsListedTwice, FaultGroup::Files,
     "FileManager::getMounts answers every mount twice"},
    {fault::kMountPointsRelative, FaultGroup::Files,
     "FileManager::getMounts answers its mount points without the leading '/'"},
    {fault::kMountsNilFileSystem, FaultGroup::Files,
     "FileManager::getMounts answers a nil file system in every mount"},
    // the Application and ApplicationFactory tests
    {fault::kAppDevicesOmitUsedDevices, FaultGroup::Applications,
     "Application::componentDevices leaves out the devices its components use (the Resource on the "
     "pseudo device)"},
    {fault::kAppImplementationIdsWrong, FaultGroup::Applications,
     "Application::componentImplementations pairs each component with its instantiation id, not "
     "its implementation id"},
    {fault::kAppProcessIdsOffByOne, FaultGroup::Applications,
     "Application::componentProcessIds answers each process id plus one"},
    {fault::kAppNamingContextsOutsideDomain, FaultGroup::Applications,
     "Application::componentNamingContexts names the components' bindings without the domain's "
     "naming context"},
    {fault::kAppIdentifierRaises, FaultGroup::Applications,
     "Application::identifier raises BAD_OPERATION"},
    {fault::kAppProfileNamesFileOnly, FaultGroup::Applications,
     "Application::profile names its SAD by the file name alone, not by its path in the domain"},
    {fault::kAppStopNotForwarded, FaultGroup::Applications,
     "Application::stop returns without passing the call on to the assembly controller"},
    {fault::kAppStoppedRefusesCalls, FaultGroup::Applications,
     "once stopped, an Application refuses configure and start with BAD_INV_ORDER"},
    {fault::kAppControllerExceptionsSwallowed, FaultGroup::Applications,
     "Application::configure, query, runTest, getPort, stop and releaseObject return normally when "
     "the assembly controller raises"},
    {fault::kAppReleaseRecordUnfiltered, FaultGroup::Applications,
     "releaseObject writes its ADMINISTRATIVE_EVENT record whether or not the application's "
     "PRODUCER_LOG_LEVEL holds that level"},
    {fault::kAppReleaseNotLogged, FaultGroup::Applications, "releaseObject writes no log record"},
    {fault::kAppEventsMisdescribed, FaultGroup::Applications,
     "the ObjectAdded and ObjectRemoved events of an application describe its factory instead: "
     "the factory's identifier and name, its object, the category APPLICATION_FACTORY"},
    {fault::kAppReleaseLeavesConnections, FaultGroup::Applications,
     "releaseObject leaves the connections its create made"},
    {fault::kAppReleaseSkipsResources, FaultGroup::Applications,
     "releaseObject shuts a resource factory down without first releasing the resources it made"},
    {fault::kAppReleaseKeepsNames, FaultGroup::Applications,
     "a released application's components stay bound in the naming service"},
    {fault::kCreateSkipsInitialize, FaultGroup::Applications,
     "ApplicationFactory::create does not initialize the components"},
    {fault::kCreateSkipsConfigure, FaultGroup::Applications,
     "ApplicationFactory::create configures no component: neither the SAD's component properties "
     "nor its initial configuration"},
    {fault::kCreateStartsController, FaultGroup::Applications,
     "ApplicationFactory::create starts the assembly controller"},
    {fault::kCreateSkipsDeviceConnections, FaultGroup::Applications,
     "ApplicationFactory::create makes none of the SAD\'s connections whose uses port is a "
     "device\'s"},
    {fault::kCreateSkipsProvidesPortLookup, FaultGroup::Applications,
     "ApplicationFactory::create connects the assembly controller's provides port to the "
     "controller itself, without asking it for the port by getPort"},
    {fault::kCreateBindsNoController, FaultGroup::Applications,
     "ApplicationFactory::create gives the assembly controller no NAME_BINDING, so it binds no "
     "name"},
    {fault::kCreateComponentIdentifiersWrong, FaultGroup::Applications,
     "ApplicationFactory::create gives the components identifiers that do not begin with their "
     "instantiation ids"},
    {fault::kCreateSkipsUsesDeviceCapacity, FaultGroup::Applications,
     "ApplicationFactory::create uses the device a usesdevice names without allocating its "
     "capacity"},
    {fault::kCreateUsesDisabledDevice, FaultGroup::Applications,
     "ApplicationFactory::create deploys onto a DISABLED device: it neither asks the device's "
     "state nor minds that the device refuses its capacities"},
    {fault::kCreateIgnoresAssignments, FaultGroup::Applications,
     "ApplicationFactory::create ignores the device assignments it is given"},
    {fault::kCreateIgnoresDependencies, FaultGroup::Applications,
     "ApplicationFactory::create places components on the domain's own devices first, without "
     "the capacities their implementations depend on"},
    {fault::kCreatedApplicationsUnlisted, FaultGroup::Domain,
     "the DomainManager's applications attribute leaves out the applications created"},
    {fault::kFactoryNotLogged, FaultGroup::Applications,
     "an ApplicationFactory writes no log records"},
    {fault::kAppNamingContextsRaise, FaultGroup::Applications,
     "Application::componentNamingContexts raises BAD_OPERATION"},
    {fault::kFactoryNameNotSadName, FaultGroup::Applications,
     "an ApplicationFactory's name is not the softwareassembly name of its SAD"},
    {fault::kFactoryProfileNamesFileOnly, FaultGroup::Applications,
     "an ApplicationFactory's softwareProfile names its SAD by the file name alone, not by the "
     "path it was installed from"},
    {fault::kUnrunnableAsRequestError, FaultGroup::Applications,
     "ApplicationFactory::create of an application no device can run raises "
     "CreateApplicationRequestError, not CreateApplicationError"},
    {fault::kBadAssignmentIgnored, FaultGroup::Applications,
     "ApplicationFactory::create ignores a device assignment that names no device"},
    {fault::kInvalidInitConfigAsCreateError, FaultGroup::Applications,
     "ApplicationFactory::create refuses an initial configuration the assembly controller cannot "
     "take with CreateApplicationError, not InvalidInitConfiguration"},
    {fault::kInvalidInitConfigUnnamed, FaultGroup::Applications,
     "InvalidInitConfiguration lists the refused properties with empty ids"},
    // The Application and ApplicationFactory verdicts that hold on any radio.
    {fault::kDomainLogsApplicationRelease, FaultGroup::Applications,
     "(allowed) the DomainManager writes an ADMINISTRATIVE_EVENT record of its own, naming the "
     "application, when an application is released"},
    {fault::kAppNamedAfterSad, FaultGroup::Applications,
     "an Application's name is its SAD's softwareassembly name, not the name it was created "
     "under"},
    {fault::kCreateDropsResourceConnection, FaultGroup::Applications,
     "ApplicationFactory::create breaks the connections whose uses port is a resource a "
     "ResourceFactory made (the pseudo waveform's Resource to its assembly controller) right "
     "after making them"},
    {fault::kCreateFallsBackPastDisabled, FaultGroup::Applications,
     "ApplicationFactory::create that meets a DISABLED device falls back to any device that can "
     "execute the component, the domain's last first, without the capacities its implementation "
     "depends on"},
    {fault::kInstallAbsoluteRefused, FaultGroup::Applications,
     "installApplication refuses every profile name, an absolute one too, with InvalidFileName"},
    {fault::kProfileSpdOpensScd, FaultGroup::Files,
     "the domain's FileManager opens X.scd.xml, when there is one, when asked for X.spd.xml"},
    {fault::kPwResourceFactoryUnbound, FaultGroup::Waveform,
     "the pseudo waveform's ResourceFactory binds no name in the naming service"},
    {fault::kAppIdentifierLate, FaultGroup::Applications,
     "Application::identifier answers only after 4 s: a radio slower than the station's call "
     "time-out"},
    {fault::kPwInvalidConfigurationNoMessage, FaultGroup::Waveform,
     "the assembly controller's InvalidConfiguration carries an empty message"},
    {fault::kPwUnknownPropertiesEmpty, FaultGroup::Waveform,
     "the assembly controller's UnknownProperties (query and runTest) names no property"},
    {fault::kPwStopErrorNumberNotSet, FaultGroup::Waveform,
     "PSEUDO_STOP_ERROR's StopError carries CF_NOTSET, not CF_EXDEV"},
    {fault::kPwLogLevelsFixed, FaultGroup::Waveform,
     "the assembly controller of the pseudo waveform, and every component of the "
     "ResourceWaveform, takes a configure of PRODUCER_LOG_LEVEL but keeps the levels it had"},
    {fault::kPwQueryAllOmitsOne, FaultGroup::Waveform,
     "the assembly controller's (the ResourceWaveform's components') query with no ids leaves out "
     "one of its properties"},
    // waveform runTest tests
    {fault::kWfRunTestResultOutOfRange, FaultGroup::Waveform,
     "the waveform's components answer runTest with each numeric result one above the value their "
     "PRF gives (a text result with \"?\" appended)"},
    {fault::kWfRunTestExtraPropertyAccepted, FaultGroup::Waveform,
     "the waveform's components' runTest ignores input properties the test does not define"},
    {fault::kWfRunTestInvalidUnnamed, FaultGroup::Waveform,
     "the waveform's components refuse invalid runTest inputs with an UnknownProperties that names "
     "none of them"},
    {fault::kWfRunTestUnknownIdAsUnknownProperties, FaultGroup::Waveform,
     "the waveform's components refuse a test id they do not define with UnknownProperties, not "
     "UnknownTest"},
    {fault::kWfRunTestMissingInputAccepted, FaultGroup::Waveform,
     "the waveform's components' runTest runs a test whose inputs are not all given"},
    {fault::kWfRunTestOutOfRangeAccepted, FaultGroup::Waveform,
     "the waveform's components' runTest takes inputs outside their PRF range"},
    {fault::kWfRunTestInvalidAsUnknownTest, FaultGroup::Waveform,
     "the waveform's components refuse invalid runTest inputs with UnknownTest, not "
     "UnknownProperties"},
    {fault::kWfRunTestLaterTestsTransient, FaultGroup::Waveform,
     "the assembly controller raises TRANSIENT from runTest of every test but the first its PRF "
     "lists"},
    // waveform port tests
    {fault::kWfPortUndeclaredUses, FaultGroup::Applications,
     "an Application's profile names <SAD>UndeclaredUses.sad.xml beside its SAD, whose connection "
     "uses a port its component's SCD does not declare"},
    {fault::kWfPortUndeclaredProvides, FaultGroup::Applications,
     "an Application's profile names <SAD>UndeclaredProvides.sad.xml beside its SAD, whose "
     "connection provides a port its component's SCD does not declare"},
    {fault::kWfPortNilAccepted, FaultGroup::Waveform,
     "a waveform component's uses port takes connectPort of a nil object without raising "
     "InvalidPort"},
    {fault::kWfPortNilNameNotFound, FaultGroup::Waveform,
     "a waveform component's uses port refuses connectPort of a nil object with InvalidPort of "
     "errorCode 2, a port name not found, not 1, an illegal object reference"},
    {fault::kWfPortConnectRefused, FaultGroup::Waveform,
     "a waveform component's uses port refuses every connectPort with InvalidPort"},
    {fault::kWfPortOccupiedEarly, FaultGroup::Waveform,
     "the assembly controller's PW_ASSEMBLYCONTROLLER_USES_PORT raises OccupiedPort one "
     "connection before it is full"},
    {fault::kWfPortNeverOccupied, FaultGroup::Waveform,
     "the assembly controller's PW_ASSEMBLYCONTROLLER_USES_PORT takes connections past its limit"},
    {fault::kWfPortFullInvalidPort, FaultGroup::Waveform,
     "the assembly controller's PW_ASSEMBLYCONTROLLER_USES_PORT, once full, refuses a connection "
     "under a new id with InvalidPort, not OccupiedPort"},
    {fault::kWfPortSecondDisconnectAccepted, FaultGroup::Waveform,
     "a waveform component's uses port returns from disconnectPort of an id it has no connection "
     "under instead of raising InvalidPort"},
    {fault::kWfPortGetPortNil, FaultGroup::Waveform,
     "the assembly controller's getPort of PW_ASSEMBLYCONTROLLER_USES_PORT returns a nil object"},
    {fault::kWfPortUnknownPortServed, FaultGroup::Waveform,
     "the assembly controller's getPort of a port it does not have returns the controller instead "
     "of raising UnknownPort"},
    {fault::kWfPortReconnectRefused, FaultGroup::Waveform,
     "a waveform component's uses port refuses, with OccupiedPort, a connectPort under a "
     "connection "
     "id it has disconnected"},
    {fault::kWfPortConnectInvObjRef, FaultGroup::Waveform,
     "a waveform component's uses port refuses every connectPort with INV_OBJREF"},
    {fault::kWfPortGetPortBadParam, FaultGroup::Waveform,
     "the assembly controller's getPort of PW_ASSEMBLYCONTROLLER_USES_PORT raises BAD_PARAM"},
    {fault::kWfPortGetPortGone, FaultGroup::Waveform,
     "the assembly controller's getPort of PW_ASSEMBLYCONTROLLER_USES_PORT returns a reference to "
     "a port object that no longer exists"},
    {fault::kWfPortDisconnectBadInvOrder, FaultGroup::Waveform,
     "a waveform component's uses port refuses disconnectPort of a connection it holds with "
     "BAD_INV_ORDER, and keeps the connection"},
    {fault::kWfPortDisconnectInvalidPort, FaultGroup::Waveform,
     "a waveform component's uses port refuses disconnectPort of a connection it holds with "
     "InvalidPort, and keeps the connection"},
    // The waveform properties and profiles tests.
    {fault::kWfPropertyRefusalsSilent, FaultGroup::Waveform,
     "the assembly controller's (the ResourceWaveform's components') configure returns normally "
     "when it refuses properties, raising neither PartialConfiguration nor InvalidConfiguration"},
    {fault::kWfPropertyUnknownIgnored, FaultGroup::Waveform,
     "the assembly controller's (the ResourceWaveform's components') query leaves out the ids it "
     "does not know instead of raising UnknownProperties"},
    {fault::kWfPropertyConfigureIgnored, FaultGroup::Waveform,
     "the ResourceWaveform's components take a configure of their simple properties and keep the "
     "values they had"},
    {fault::kWfPropertySubsetAnsweredWhole, FaultGroup::Waveform,
     "the ResourceWaveform's components answer a query of some ids with every property they have"},
    {fault::kWfPropertyQueryAllOmitsLogLevel, FaultGroup::Waveform,
     "the ResourceWaveform's components' query with no ids leaves out PRODUCER_LOG_LEVEL"},
    {fault::kWfPropertyLogLevelAnsweredShort, FaultGroup::Waveform,
     "the ResourceWaveform's components answer PRODUCER_LOG_LEVEL without the last level they "
     "hold"},
    {fault::kWfPropertyQueryRepeatsFirst, FaultGroup::Waveform,
     "the ResourceWaveform's components answer a query of several ids with the first id's entry in "
     "place of the last's"},
    {fault::kWfLogLevelsShowFailureAlarm, FaultGroup::Waveform,
     "the ResourceWaveform's components answer PRODUCER_LOG_LEVEL with FAILURE_ALARM among the "
     "levels, whether they hold it or not"},
    {fault::kWfProfileDtdsHidden, FaultGroup::Files,
     "the domain's FileManager answers exists false for every file whose name ends in \".dtd\""},
    {fault::kWfProfileDtdSwapped, FaultGroup::Files,
     "the domain's FileManager opens properties.2.2.2.dtd when asked for softpkg.2.2.2.dtd"},
    {fault::kWfProfilePrfOpensCode, FaultGroup::Files,
     "the domain's FileManager opens the file beside a \".prf.xml\" file that has its name without "
     "the extension (a component's code) in its place"},
    {fault::kWfPropertyQueryAllRefused, FaultGroup::Waveform,
     "the ResourceWaveform's components refuse a query with no ids with BAD_PARAM"},
    // Waveform resource factory and resource life-cycle tests.
    {fault::kWfResourceCreateAnyId, FaultGroup::Waveform,
     "the pseudo waveform's ResourceFactory creates a Resource under any id it is given"},
    {fault::kWfResourceCreateFailureNoNumber, FaultGroup::Waveform,
     "the pseudo waveform's ResourceFactory refuses an unknown id with CreateResourceFailure "
     "carrying CF_NOTSET"},
    {fault::kWfResourceReleaseAnyId, FaultGroup::Waveform,
     "the pseudo waveform's ResourceFactory returns normally from releaseResource of an id it "
     "never made"},
    {fault::kWfResourceFactoryIdentifierBare, FaultGroup::Waveform,
     "the pseudo waveform's ResourceFactory's identifier is its instantiation id alone, without "
     "the application's name"},
    {fault::kWfResourceIdentifierBare, FaultGroup::Waveform,
     "the assembly controller's identifier is its component instantiation id alone, without \":\" "
     "and the application's name"},
    {fault::kWfResourceStopError, FaultGroup::Waveform,
     "the assembly controller raises StopError from stop, whatever its mode"},
    {fault::kWfResourceReleasedStaysActive, FaultGroup::Waveform,
     "the assembly controller stays active after releaseObject and takes it again"},
    {fault::kWfResourceReleasedRaisesTransient, FaultGroup::Waveform,
     "the assembly controller stays active after releaseObject and answers every later "
     "releaseObject with TRANSIENT"},
    {fault::kWfResourceShutdownAlwaysFails, FaultGroup::Waveform,
     "the pseudo waveform's ResourceFactory refuses every shutdown, the first included, with "
     "ShutdownFailure"},
    {fault::kWfResourceReleasedRaisesObjectNotExist, FaultGroup::Waveform,
     "the assembly controller stays active after releaseObject and answers every later "
     "releaseObject with OBJECT_NOT_EXIST"},
    {fault::kWfResourceReleasedRaisesBadInvOrder, FaultGroup::Waveform,
     "the assembly controller stays active after releaseObject and answers every later "
     "releaseObject with BAD_INV_ORDER"},
    {fault::kPwFactoryCreateStringUnknown, FaultGroup::Waveform,
     "the pseudo waveform's ResourceFactory answers a query naming RESOURCEFACTORY_CREATE_STRING "
     "with UnknownProperties for that id, whatever else it names"},
    // Log, naming, waveform and profile answers of the right form and the wrong content.
    {fault::kWfRunTestInvalidNamesResults, FaultGroup::Waveform,
     "the waveform's components refuse invalid runTest inputs with an UnknownProperties that names "
     "the test's result properties, not the invalid inputs"},
    {fault::kWfLogLevelsReversed, FaultGroup::Waveform,
     "(allowed) the ResourceWaveform's components answer PRODUCER_LOG_LEVEL with the levels they "
     "hold in reverse order"},
    {fault::kLogRetrieveDataCut, FaultGroup::Log,
     "retrieve_records and the retrieve_records_by_* operations answer each record with the last "
     "character of its logData left out"},
    {fault::kNamingUnbindIgnored, FaultGroup::Naming,
     "unbind returns but leaves the name bound"},
    {fault::kNamingBindNewContextUnbound, FaultGroup::Naming,
     "bind_new_context returns a new context but binds nothing under the name"},
    {fault::kDevMgrSpdDescriptionFirst, FaultGroup::Devices,
     "a device manager's deviceConfigurationProfile names DeviceManagerDescriptionFirst.dcd.xml "
     "beside its DCD (the pseudo device manager has one), which names a composite device SPD "
     "whose description comes before its author, as its DTD does not allow; its implementation "
     "id is the one the device manager answers"},
    {fault::kDmLogRecordsNameAsProducerId, FaultGroup::Domain,
     "the DomainManager's log records carry its name as producerId, not its identifier"},
    // The waveform's producer log level test.
    {fault::kAppFailureAlarmLevelHidden, FaultGroup::Applications,
     "Application::query answers PRODUCER_LOG_LEVEL without FAILURE_ALARM, whatever its assembly "
     "controller holds"},
    {fault::kAppQueryUnanswered, FaultGroup::Applications,
     "Application::query raises TRANSIENT, as an application that cannot be reached"},
    // Installation, factories and applications as reviewers' radios showed them.
    {fault::kInstallReadsSadAlone, FaultGroup::Applications,
     "installApplication reads the SAD alone, without its DTD: an application whose SAD is there "
     "installs although an SPD, PRF, SCD, DTD or code file it needs is missing"},
    {fault::kInstallApplicationLate, FaultGroup::Applications,
     "installApplication installs the application, then answers after the station's call "
     "time-out"},
    {fault::kFactoryIdentifierLowerCase, FaultGroup::Applications,
     "an ApplicationFactory's identifier is the softwareassembly id of its SAD in lower case"},
    {fault::kCreateSkipsResourceConnection, FaultGroup::Applications,
     "ApplicationFactory::create never makes the connections whose uses port is a resource a "
     "ResourceFactory made (the pseudo waveform's Resource to its assembly controller)"},
    {fault::kAppIdentifierIsSadId, FaultGroup::Applications,
     "an Application's identifier is the softwareassembly id of its SAD, the same as its "
     "factory's and every other instance's"},
    {fault::kFactoryNameNotImplemented, FaultGroup::Applications,
     "an ApplicationFactory's name raises NO_IMPLEMENT"},
    {fault::kFactoryProfileNotImplemented, FaultGroup::Applications,
     "an ApplicationFactory's softwareProfile raises NO_IMPLEMENT"},
    {fault::kAppNameNotImplemented, FaultGroup::Applications,
     "an Application's name raises NO_IMPLEMENT"},
    {fault::kAppProfileNotImplemented, FaultGroup::Applications,
     "an Application's profile raises NO_IMPLEMENT"},
    {fault::kFactoryListedLate, FaultGroup::Applications,
     "(allowed) installApplication returns before its factory is listed: applicationFactories "
     "shows it 0.3 s later"},
    {fault::kFactoryUnlistedLate, FaultGroup::Applications,
     "(allowed) uninstallApplication returns before its factory leaves the list: "
     "applicationFactories still shows it for 0.3 s"},
    {fault::kReleasedAppStaysListed, FaultGroup::Applications,
     "a released Application stays in the DomainManager's applications, its object gone"},
    // The domain's lists and name, as the lookups of the installing tests read them.
    {fault::kDmDeviceManagersNotImplemented, FaultGroup::Domain,
     "the deviceManagers attribute raises NO_IMPLEMENT"},
    {fault::kDmDeviceManagersUnanswered, FaultGroup::Domain,
     "the deviceManagers attribute raises TRANSIENT, as a DomainManager that cannot be reached"},
    {fault::kDmApplicationsNotImplemented, FaultGroup::Domain,
     "the applications attribute raises NO_IMPLEMENT"},
    {fault::kDmApplicationsUnanswered, FaultGroup::Domain,
     "the applications attribute raises TRANSIENT, as a DomainManager that cannot be reached"},
    // Nil registrants and another producer on ODM_Channel, as reviewers' radios showed them.
    {fault::kNilRegistrantAsInvObjref, FaultGroup::Domain,
     "registerDevice and registerService raise INV_OBJREF, not InvalidObjectReference, for a nil "
     "Device or Service reference"},
    {fault::kNilRegistrantAccepted, FaultGroup::Domain,
     "registerDevice and registerService return normally, registering nothing, for a nil Device "
     "or Service reference"},
    {fault::kOdmOtherProducerAddedFirst, FaultGroup::Domain,
     "(allowed) another producer announces each object the DomainManager adds with an "
     "ObjectAdded event of its own for the same source, at once; the DomainManager's own follows "
     "a quarter of a second later"},
    {fault::kOdmOtherProducerRemovedFirst, FaultGroup::Domain,
     "(allowed) another producer announces each object the DomainManager removes with an "
     "ObjectRemoved event of its own for the same source, at once; the DomainManager's own "
     "follows a quarter of a second later"},
    {fault::kOdmObjectAddedLate, FaultGroup::Domain,
     "the DomainManager's ObjectAdded events come a second and a half late; its ObjectRemoved "
     "events come at once"},
    {fault::kOdmRemovedWrongCategory, FaultGroup::Domain,
     "the DomainManager's ObjectRemoved events name a sourceCategory other than the removed "
     "object's; every other field is right"},
    {fault::kNamingDomainManagerNotFound, FaultGroup::Naming,
     "the naming service's resolve of the DomainManager's binding raises NotFound, as if nothing "
     "were bound there"},
    {fault::kNamingDomainManagerUnanswered, FaultGroup::Naming,
     "the naming service's resolve of the DomainManager's binding raises TRANSIENT, as a naming "
     "service that cannot be reached"},
    // Device managers and devices as the sixth review's radios showed them.
    {fault::kDevMgrLabelOtherManager, FaultGroup::Devices,
     "a device manager's label answers another of the radio's device managers' names (ExecDevMgr "
     "answers BasicDevMgr, every other ExecDevMgr); it registered, and is mounted, under its own"},
    {fault::kDevMgrIdentifierOtherId, FaultGroup::Devices,
     "a device manager's identifier answers a UUID other than its DCD's id (the id's last digit "
     "changed)"},
    {fault::kDevMgrIdentifierOtherManager, FaultGroup::Devices,
     "a device manager's identifier answers another of the radio's device managers' DCD ids "
     "(BasicDevMgr's for ExecDevMgr, ExecDevMgr's for every other manager) to a client; the domain's own "
     "reads get its own"},
    {fault::kDevMgrDevicesListDead, FaultGroup::Devices,
     "a device manager's registeredDevices also lists a device whose object does not exist (it "
     "answers OBJECT_NOT_EXIST)"},
    {fault::kAggregateHoldsFpga, FaultGroup::Devices,
     "(allowed) (at start) the Chassis aggregates BasicDevMgr's FPGA beside its GPP: its devices "
     "lists both, and the FPGA's compositeDevice is the Chassis"},
    {fault::kAggregateLockLeavesMembers, FaultGroup::Devices,
     "an AggregateDevice set to LOCKED passes through SHUTTING_DOWN to LOCKED without locking its "
     "members"},
    {fault::kMemberAdminStateShownLate, FaultGroup::Devices,
     "a device that belongs to an aggregate shows a change of its adminState in the attribute only "
     "2 seconds (scaled) after it made it and sent its StateChangeEvent"},
    {fault::kDeviceSpdOfAggregate, FaultGroup::Devices,
     "a device that belongs to an aggregate answers the aggregate's softwareProfile (an SPD its "
     "DCD places, valid and present, but another device's) as its own"},
    {fault::kDeviceSpdOfManager, FaultGroup::Devices,
     "a device's softwareProfile names DeviceManager.spd.xml beside its own SPD: its manager's SPD, "
     "valid and present, which its DCD names as the manager's package and places for no device"},
    {fault::kAggregateLocksMembersLate, FaultGroup::Devices,
     "an AggregateDevice set to LOCKED shows and publishes LOCKED first and locks its members a "
     "second (scaled) later, before the set returns"},
    // The DomainManager's lists, events and exceptions, and the Applications' attributes, answered
    // in the right form with the wrong content.
    {fault::kAppProfileNamesOtherSad, FaultGroup::Applications,
     "Application::profile names the SAD of another application (an installed one's, else the "
     "ResourceWaveform's), valid and present, not the one it was created from"},
    {fault::kAppDevicesOnPlainDevice, FaultGroup::Applications,
     "Application::componentDevices assigns the components it runs (assembly controller, "
     "ResourceFactory, Resource) to a registered Device that is no ExecutableDevice"},
    {fault::kAppDevicesOnUnregisteredDevice, FaultGroup::Applications,
     "Application::componentDevices assigns the components it runs (assembly controller, "
     "ResourceFactory, Resource) to a device identifier no registered device has"},
    {fault::kIdmRegistrationOnOdm, FaultGroup::Events,
     "registerWithEventChannel of a consumer on IDM_Channel connects it to ODM_Channel"},
    {fault::kDmRefusedListNamesUnsent, FaultGroup::Domain,
     "the DomainManager's InvalidConfiguration and PartialConfiguration name ids it was not sent "
     "in place of the properties it refused"},
    {fault::kDmRefusedListReordered, FaultGroup::Domain,
     "(allowed) the DomainManager's InvalidConfiguration and PartialConfiguration list the "
     "properties it refused in the reverse order"},
    {fault::kDmDeviceManagersListedLate, FaultGroup::Domain,
     "(allowed) registerDeviceManager returns before the DeviceManager is listed: deviceManagers "
     "shows it 0.6 s later"},
    {fault::kDmDeviceManagersUnlistedLate, FaultGroup::Domain,
     "(allowed) unregisterDeviceManager returns before the DeviceManager leaves the list: "
     "deviceManagers still shows it for 0.6 s"},
    {fault::kDmEventProducerIdLowerCase, FaultGroup::Domain,
     "the DomainManager's ObjectAdded and ObjectRemoved events carry its identifier in lower case "
     "as producerId"},
    {fault::kAppPartialListAltered, FaultGroup::Applications,
     "Application::configure passes the assembly controller's PartialConfiguration on naming every "
     "property it was sent, not only those the controller refused"},
    // Lists with every entry right and one of them twice.
    {fault::kDevMgrDevicesListedTwice, FaultGroup::Devices,
     "a device manager's registeredDevices lists its first device a second time at the end"},
    {fault::kDmDeviceManagersListedTwice, FaultGroup::Domain,
     "the DomainManager's deviceManagers lists its first DeviceManager a second time at the end"},
    {fault::kWfRunTestInvalidNamesEveryInput, FaultGroup::Waveform,
     "the waveform's components refuse invalid runTest inputs with an UnknownProperties that names "
     "every input given, the valid ones with the invalid"},
    {fault::kMountsLatestWithFirstFileSystem, FaultGroup::Files,
     "FileManager::getMounts lists its latest mount under its own mount point with the file system "
     "of its first mount"},
    {fault::kOtherClientUnmountsLatestMountAtSecondListing, FaultGroup::Files,
     "(allowed) another client unmounts the mount a client made last while the fault is on, right "
     "after the second getMounts answer that lists it"},
    // Registrations, identifiers and profiles answered in the right form with the wrong content.
    {fault::kRegistrationOnBothChannels, FaultGroup::Events,
     "registerWithEventChannel connects the consumer to the channel it names and, under the same "
     "registration, to the domain's other channel (IDM_Channel, ODM_Channel)"},
    {fault::kGppIdentifierOtherToClients, FaultGroup::Devices,
     "the GPP answers its clients' identifier reads with a UUID other than its componentinstantiation "
     "id, the one it registered under and the domain knows it by"},
    {fault::kAppProfileOtherSadXml, FaultGroup::Applications,
     "Application::profile answers the whole XML text of another application's SAD (an installed "
     "one's, else the ResourceWaveform's), not the one it was created from"},
    {fault::kFactoryProfileOtherSadXml, FaultGroup::Applications,
     "ApplicationFactory::softwareProfile answers the whole XML text of another application's SAD "
     "(an installed one's, else the ResourceWaveform's), not the one it was installed from"},
    {fault::kFactoryProfileAsOwnSadXml, FaultGroup::Applications,
     "(allowed) ApplicationFactory::softwareProfile answers the whole XML text of the SAD it was "
     "installed from instead of a profile element"},
    {fault::kFactoryProfileNamesOtherSad, FaultGroup::Applications,
     "ApplicationFactory::softwareProfile names the SAD of another application (an installed "
     "one's, else the ResourceWaveform's), valid and present, not the one it was installed from"},
    // Answers of the file systems, the log and the naming service that another operation's check
    // must not be charged with.
    {fault::kListPlainSizeZero, FaultGroup::Files,
     "FileSystem::list answers size 0 for every plain file"},
    {fault::kOtherClientSwapsMountFileSystem, FaultGroup::Files,
     "(allowed) while the FileManager has two mounts or more, another client keeps a mount at "
     "/elsewhere and, at every getMounts read, mounts there in turn the file system of the first "
     "mount and that of the latest; query sums the one mounted"},
    {fault::kExistsFalseForDirectories, FaultGroup::Files,
     "FileSystem::exists answers false for a directory"},
    {fault::kLogRetrieveProducerIdCut, FaultGroup::Log,
     "the log's retrievals answer each record's producerId without its last character"},
    {fault::kNamingResolveDomainContextAnswersRoot, FaultGroup::Naming,
     "resolve in the root context of a context bound there under a name without kind (the "
     "domain's) answers the root context itself"},
    // Lists and assignments whose every entry has the right form, one of them the wrong one.
    {fault::kAppDevicesLastAsFirst, FaultGroup::Applications,
     "Application::componentDevices names the first component it runs again in place of the last, "
     "on the last one's device"},
    {fault::kDevMgrDevicesOmitLast, FaultGroup::Devices,
     "a device manager's registeredDevices leaves out its last registered device, which stays "
     "registered with it and in the domain"},
    {fault::kAggregateKeepsNoMembers, FaultGroup::Devices,
     "an AggregateDevice keeps no track of its members: its devices lists none and its LOCKED "
     "locks none, while each member's compositeDevice still names it"},
    {fault::kNamingBindNewContextReturnsOther, FaultGroup::Naming,
     "bind_new_context binds a new context under the name and returns another new context, "
     "bound nowhere"},
    {fault::kOdmRegistrationOnIdm, FaultGroup::Events,
     "registerWithEventChannel of a consumer on ODM_Channel connects it to IDM_Channel"},
    {fault::kDmLogProducerIdLowerCase, FaultGroup::Domain,
     "the DomainManager's log records carry its identifier in lower case as producerId"},
    {fault::kExistsFalseForEmptyDirectories, FaultGroup::Files,
     "FileSystem::exists answers false for a directory that holds nothing"},
    {fault::kWriteChangesLastOctet, FaultGroup::Files,
     "File::write stores the octets it is given with the last one's bits inverted; the size and "
     "filePointer are right"},
    {fault::kExistsTrueForRemovedFiles, FaultGroup::Files,
     "FileSystem::exists answers true for a file FileSystem::remove removed, until a file is made "
     "at its name again"},
    {fault::kDevMgrDevicesNilMember, FaultGroup::Devices,
     "a device manager's registeredDevices ends with a nil entry after its devices"},
    // Refusals whose property list names other properties than the ones refused.
    {fault::kComponentUnknownListsOtherId, FaultGroup::Devices,
     "a component's query raises UnknownProperties naming each unknown id with _other after it"},
    {fault::kComponentInvalidListsFirstTwice, FaultGroup::Devices,
     "a component's configure raises InvalidConfiguration naming the first property it refused "
     "twice"},
    {fault::kComponentPartialListsFirstOnly, FaultGroup::Devices,
     "a component's configure raises PartialConfiguration naming only the first property it "
     "refused"},
    {fault::kAllocateInvalidListsOtherId, FaultGroup::Devices,
     "a device's allocateCapacity raises InvalidCapacity naming each refused capacity with _other "
     "after its id"},
    {fault::kDeallocateInvalidListEmpty, FaultGroup::Devices,
     "a device's deallocateCapacity raises InvalidCapacity naming no capacity"},
    {fault::kRunTestUnknownListsGiven, FaultGroup::Devices,
     "a device's runTest raises UnknownProperties naming, beside the properties it refused, every "
     "input value it was given"},
    {fault::kDmQueryAllRepeatsProperty, FaultGroup::Domain,
     "the DomainManager's query with no ids answers PRODUCER_LOG_LEVEL twice"},
    {fault::kDmQueryAllFirstLevelRaised, FaultGroup::Domain,
     "the DomainManager's query with no ids answers the first level of PRODUCER_LOG_LEVEL one "
     "more than it is"},
    {fault::kDmConfigureIgnored, FaultGroup::Domain,
     "the DomainManager's configure of PRODUCER_LOG_LEVEL returns normally and changes nothing"},
    {fault::kSizeOfOneOctetLess, FaultGroup::Files,
     "File::sizeOf answers one octet less than the file holds"},
    {fault::kMkdirNotCarriedOut, FaultGroup::Files,
     "FileSystem::mkdir returns without making the directory"},
    {fault::kPointerFirstReadOneMore, FaultGroup::Files,
     "a File's filePointer answers one more than its position the first time it is read, its "
     "position after"},
    // Registrations answered as made and not carried out.
    {fault::kIdmRegistrationConnectsNothing, FaultGroup::Events,
     "registerWithEventChannel of a consumer on IDM_Channel returns normally and connects it to no "
     "channel; its unregistration is answered as for any"},
    {fault::kNamingCompoundResolveAnswersFirstContext, FaultGroup::Naming,
     "resolve in the root context of a name of more than one component answers the context its "
     "first component names; a name of one component resolves right"},
    {fault::kAppDevicesUnknownComponent, FaultGroup::Applications,
     "Application::componentDevices adds an assignment of a component its SAD does not hold, on "
     "the first component's device"},
    {fault::kAppDevicesLastIdLowerCase, FaultGroup::Applications,
     "Application::componentDevices names the last component it runs by its id in lower case"},
    {fault::kDevMgrLogProducerIdLowerCase, FaultGroup::Devices,
     "a device manager's log records carry its identifier in lower case as producerId"},
    {fault::kAppLogProducerIdLowerCase, FaultGroup::Applications,
     "an application's log records carry its identifier in lower case as producerId"},
    // Answers of the right form whose content is wrong, the file holding what was written.
    {fault::kReadChangesLastOctet, FaultGroup::Files,
     "File::read answers the last octet of each answer with its bits inverted; the file holds it "
     "as written"},
    {fault::kReadChangesFileFirstOctet, FaultGroup::Files,
     "File::read from the start of a file answers the file's first octet with its bits inverted; "
     "the file holds it as written"},
    {fault::kExistsTrueForRemovedDirectories, FaultGroup::Files,
     "FileSystem::exists answers true for a directory FileSystem::rmdir removed, until a "
     "directory or file is made at its name again"},
    {fault::kEmptyDirectoriesHidden, FaultGroup::Files,
     "FileSystem::exists answers false for a directory that holds nothing, and list leaves it "
     "out; mkdir and rmdir work"},
    {fault::kFactoryLogProducerIdLowerCase, FaultGroup::Applications,
     "an application factory's log records carry its identifier in lower case as producerId"},
    {fault::kWfUnknownPropertiesNamesKnown, FaultGroup::Waveform,
     "the ResourceWaveform's components' query of an id they do not know raises "
     "UnknownProperties naming one of their own properties, not the id asked"},
    {fault::kAppInvalidListRenamed, FaultGroup::Applications,
     "Application::configure passes on the assembly controller's InvalidConfiguration with each "
     "refused id renamed APP_<id>, its message kept"},
    {fault::kDevMgrPrfServedAsScd, FaultGroup::Files,
     "a file system opens the pseudo device manager's SCD in place of its PRF (valid XML of the "
     "other DTD)"},
    {fault::kAppNamingContextsRotated, FaultGroup::Applications,
     "Application::componentNamingContexts answers each component with the next one's naming "
     "context, the last with the first's; the bindings themselves are right"},
    {fault::kAppNameNumbered, FaultGroup::Applications,
     "Application::name answers the name the application was created under with \"_1\" added"},
    {fault::kAppIdentifierLowerCase, FaultGroup::Applications,
     "Application::identifier is answered in lower case; its events and log records carry it as "
     "it is"},
    {fault::kAppDevicesExecutedOnPlainDevice, FaultGroup::Applications,
     "Application::componentDevices assigns the components it executes (assembly controller, "
     "ResourceFactory) to a registered Device that is no ExecutableDevice; the Resource the "
     "factory made keeps the device it runs on"},
    {fault::kDeviceAddedNamesPreviousDevice, FaultGroup::Events,
     "the domain's ObjectAdded event for a device carries the reference of the device it "
     "announced before as sourceIOR"},
    {fault::kDeviceAddedNamesOtherDevice, FaultGroup::Events,
     "the domain's ObjectAdded event for a device carries the reference of the first other device "
     "registered in the domain as sourceIOR"},
    {fault::kDevMgrDevicesListedLate, FaultGroup::Devices,
     "a device manager's registeredDevices shows a device only 600 ms after its registerDevice "
     "answered, a repeated registration of it included"},
    {fault::kCompositeNamesUnheldAggregate, FaultGroup::Devices,
     "a device that belongs to an aggregate answers as its compositeDevice an AggregateDevice "
     "reference no servant holds, not the aggregate it is in"},
    {fault::kLogRetrieveByStamped, FaultGroup::Log,
     "the retrieve_records_by_* operations answer every record from currentId, each carrying the "
     "first value asked as its level, producerId or producerName; the log holds them as written"},
    {fault::kLogRetrieveLastRepeatsFirst, FaultGroup::Log,
     "retrieve_records answering more than one record answers the last as a copy of the first, "
     "the count and currentId right; the log holds every record"},
    {fault::kReadPadsToLengthAsked, FaultGroup::Files,
     "File::read that reaches the end of a file after some octets answers zero octets after them up "
     "to the length asked (4096 more at most); the file holds what was written"},
    {fault::kGetMountsPairsNextFileSystem, FaultGroup::Files,
     "FileManager::getMounts answers each mount point with the file system of the mount listed "
     "after it (the last with the first's); paths are handed to the right file systems"},
    {fault::kWfResourceIdentifierLowerCase, FaultGroup::Waveform,
     "the assembly controller's identifier is answered in lower case"},
    {fault::kDevMgrServicesNameNumbered, FaultGroup::Devices,
     "a device manager's registeredServices answers each service's name with _1 added; the "
     "services are registered, with the domain too, under the names given"},
    {fault::kDevMgrServicesFirstHoldsNext, FaultGroup::Devices,
     "a device manager's registeredServices answers its first entry under the first service's name "
     "with the object of the service after it; the services are registered as given"},
    {fault::kDevMgrServicesFirstHoldsDevice, FaultGroup::Devices,
     "a device manager's registeredServices answers its first entry under the first service's name "
     "with the object of its first registered device; the services are registered as given"},
    {fault::kDevMgrServiceRegisteredUnderOtherName, FaultGroup::Devices,
     "a device manager's registerService registers the service, with the domain too, under the "
     "name given with _1 added; its list and unregisterService know it by that name"},
    {fault::kNamingListsObjectAsContext, FaultGroup::Naming,
     "list of the root context answers its first object binding's type as ncontext; the object "
     "stays bound as it was"},
    // Lists with every entry right and one of them twice.
    {fault::kDmApplicationsListedTwice, FaultGroup::Domain,
     "the DomainManager's applications lists its first Application a second time at the end"},
    {fault::kDmFactoriesListedTwice, FaultGroup::Domain,
     "the DomainManager's applicationFactories lists its first ApplicationFactory a second time at "
     "the end"},
    {fault::kAppNamingContextsListedTwice, FaultGroup::Applications,
     "Application::componentNamingContexts lists its first component a second time at the end"},
    {fault::kAppAddedEventSourceIdLowerCase, FaultGroup::Events,
     "the ObjectAdded event of an application's creation carries the application's identifier in "
     "lower case as sourceId; the identifier attribute, the records and the ObjectRemoved event "
     "carry it as it is"},
    {fault::kLogRetrieveByNameChanged, FaultGroup::Log,
     "the retrieve_records_by_* operations answer the records they select with \" (changed)\" "
     "added to each producerName; the log holds them as written"},
    {fault::kNamingSubcontextListsObjectAsContext, FaultGroup::Naming,
     "list of a context other than the root answers its first object binding's type as ncontext; "
     "the object stays bound as it was"},
    {fault::kNamingListsContextAsObject, FaultGroup::Naming,
     "list of the root context answers its first context binding's type as nobject; the context "
     "stays bound as it was"},
    {fault::kManagerMountsListedSwapped, FaultGroup::Files,
     "FileManager::getMounts answers the first two device managers' mount points (/<domain>/<label>) "
     "each with the other's file system; paths are handed to the right file systems"},
    {fault::kClosedFileAnswersFilePointer, FaultGroup::Files,
     "File::close leaves the File object active for its filePointer alone: every other operation "
     "and fileName raise OBJECT_NOT_EXIST"},
    // Refusals that name the properties refused with values they were not sent with.
    {fault::kComponentRefusedListOtherValues, FaultGroup::Devices,
     "a component's configure raises InvalidConfiguration and PartialConfiguration naming each "
     "property it refused with the string \"simradio other value\" as its value"},
    {fault::kCapacityRefusedListOtherValues, FaultGroup::Devices,
     "a device's allocateCapacity and deallocateCapacity raise InvalidCapacity naming each "
     "capacity refused with the string \"simradio other value\" as its value"},
    {fault::kDmRefusedListOtherValues, FaultGroup::Domain,
     "the DomainManager's InvalidConfiguration and PartialConfiguration name each property it "
     "refused with the string \"simradio other value\" as its value"},
};

}  // namespace simradio
