#pragma once
// The looks at a FileManager's mounts around the unmount of a mount the station made. The
// FileManager itself, or another client, may take a mount away at any time: the unmount that
// follows then rightly raises NonExistentMount, and whatever needed the mount could not reach it.
// Every test that unmounts what it mounted judges the unmount by the same rule.
//
//   const bool listed = MountLook::listedBeforeUnmount(fileManager, mountPoint, results);
//   const CommunicationWatch call;
//   const uint32_t code = fileManager.unmount(mountPoint, results);
//   if (code == Codes::kNonExistentMount &&
//       MountLook::goneAtUnmount(fileManager, mountPoint, listed, "OE0578", results))
//     return ...;  // nothing to judge
#include <string>

#include "CResultsString.h"

class DomainManagerInterface;
class FileManagerInterface;

namespace MountLook {

// Whether the FileManager lists a mount at mountPoint, read right before its unmount. Mounts that
// cannot be read leave it taken as listed, after a warning.
bool listedBeforeUnmount(FileManagerInterface& fileManager, const std::string& mountPoint,
                         CResultsString& results);

// After an unmount of mountPoint answered NonExistentMount: true, after a line naming the mount's
// loss, when the FileManager no longer listed it before the unmount (listedBefore), or lists it no
// more now (gone between the two calls, or by the refused unmount itself, which no answer of the
// FileManager tells apart): requirement, the unmount's, is not judged. False when it still lists
// the mount: the refusal is the unmount's to answer for.
bool goneAtUnmount(FileManagerInterface& fileManager, const std::string& mountPoint,
                   bool listedBefore, const char* requirement, CResultsString& results);

// After a step that needed the mount failed: true, after a line naming the mount's loss and that
// requirement is not judged, when the FileManager lists no mount at mountPoint any more. Mounts
// that cannot be read leave the step judged.
bool goneBeforeStep(FileManagerInterface& fileManager, const std::string& mountPoint,
                    const char* requirement, CResultsString& results);
// The same on the domain's FileManager; a FileManager that cannot be reached leaves the step
// judged.
bool goneBeforeStep(DomainManagerInterface& domainManager, const std::string& mountPoint,
                    const char* requirement, CResultsString& results);

}  // namespace MountLook
