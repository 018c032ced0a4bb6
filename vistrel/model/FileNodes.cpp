/*
 * Lists file managers, file systems and directories as tree items, shows a file's content, and
 * runs the unmount and remove commands. AppendEntry gives each entry a node whose id is its path
 * and whose object is a file system, and later steps depend on both: ListDirectory uses the id as
 * its listing prefix, ReadForViewer opens it, and the commands send it. Directory ids therefore
 * end in a slash and plain file ids are left as they are. Remote calls run in steps that report a
 * failure, except the search for a mounted file system, which logs it and falls back.
 */
#include "FileNodes.h"

#include "ExpansionSteps.h"
#include "FileViewText.h"
#include "MenuCommand.h"
#include "NodeKind.h"
#include "Tolerated.h"

using namespace ExpansionSteps;

namespace {

// Adds a slash only where none ends the path: "/logs" becomes "/logs/", "/logs/" stays, and an
// empty path becomes "/".
std::string withSlash(const std::string& path) {
  return !path.empty() && path.back() == '/' ? path : path + "/";
}

}  // namespace

FileNodes::FileNodes(NamingTree& tree) : tree_(tree) {
  tree.SetExpansion(NodeKind::kFileManager,
                    [this](TreeItem* item, CTreeNode& node) { ListFileManager(item, node); });
  tree.SetExpansion(NodeKind::kFileSystem,
                    [this](TreeItem* item, CTreeNode& node) { ListFileSystem(item, node); });
  tree.SetExpansion(NodeKind::kDirectory,
                    [this](TreeItem* item, CTreeNode& node) { ListDirectory(item, node); });
  tree.SetFileViewer([this](const CTreeNode& node) { ViewFile(node); });
  tree.SetCommand(MenuCommand::kUnmount, [this] { OnUnmount(); });
  tree.SetCommand(MenuCommand::kRemoveFile, [this] { OnRemoveFile(); });
}

// Asks for both figures in one query, which fills in the values of the two ids. A failed query
// adds no lines.
void FileNodes::SizeLines(TreeItem* item, CF::FileSystem_ptr fileSystem, bool fileManager) {
  CF::Properties figures;
  figures.length(2);
  figures[0].id = "SIZE";
  figures[1].id = "AVAILABLE_SPACE";
  if (!RemoteStep::Read(fileManager ? "Failed to retrieve FileManager query information"
                                    : "Failed to retrieve FileSystem query information")
           .Run(tree_.op(), [&] { fileSystem->query(figures); }))
    return;
  if (figures.length() != 2) return;
  // The reply may come in either order. If AVAILABLE_SPACE comes first, sizeFirst is false, so the
  // size is taken from index 1 and the space from index 0.
  const bool sizeFirst = std::string(figures[0].id.in()) == "SIZE";
  const CORBA::Any& size = figures[sizeFirst ? 0 : 1].value;
  const CORBA::Any& available = figures[sizeFirst ? 1 : 0].value;
  CORBA::ULongLong value = 0;
  // The extraction succeeds only for an unsigned 64-bit value; a figure of another type is left
  // out, not shown as a stale number.
  if (size >>= value)
    tree_.AppendLine(item, (fileManager ? "Total Size: " : "Size: ") + std::to_string(value),
                     fileSystem);
  if (available >>= value)
    tree_.AppendLine(item, "Space Available: " + std::to_string(value), fileSystem);
}

void FileNodes::ListFileManager(TreeItem* item, CTreeNode& node) {
  // The "/" item added below holds this same file manager. Listing its entries here, not its
  // mounts again, keeps "/" from containing another "/" without end.
  if (node.firstId() == "/") return ListFileSystem(item, node);
  Operator& op = tree_.op();
  CF::FileManager_var files = Narrow<CF::FileManager>(op, node.object());
  if (CORBA::is_nil(files.in())) return;
  SizeLines(item, files.in(), true);
  CF::FileManager::MountSequence_var mounts;
  RemoteStep::Read("Failed to retrieve mount points").Run(op, [&] { mounts = files->getMounts(); });
  tree_.AppendItem(item, "/", tree_.ClassifiedNode(CTreeNode::OneComponent("/"), files.in(), false),
                   true);
  // After a failed getMounts the _var holds a null pointer, which must be tested before the length
  // is read; "/" has been added by then.
  for (CORBA::ULong i = 0; mounts.operator->() && i < mounts->length(); ++i) {
    // The text shows the mount point as a directory; the node keeps the true mount point, which
    // unmount sends.
    const std::string mountPoint = mounts[i].mountPoint.in();
    auto mounted = tree_.ClassifiedNode(CTreeNode::OneComponent(mountPoint), mounts[i].fs, false);
    tree_.AppendItem(item, withSlash(mountPoint), std::move(mounted), true);
  }
}

// Returns false if one of the calls throws. A list already assigned then stays in entries, so the
// caller decides whether to use it.
bool FileNodes::List(CF::FileSystem_ptr fileSystem, const std::string& prefix,
                     CF::FileSystem::FileInformationSequence_var& entries) {
  return RemoteStep::Read("Failed to retrieve file listing").Run(tree_.op(), [&] {
    entries = fileSystem->list((prefix + "*.*").c_str());
    const CORBA::ULong dotted = entries->length();
    entries = fileSystem->list((prefix + "*").c_str());
    // Each assignment frees the list before it, so a longer first list has to be fetched again.
    // With 5 entries for "*.*" and 3 for "*", a third call is made; with equal counts the "*" list
    // stays.
    if (dotted > entries->length()) entries = fileSystem->list((prefix + "*.*").c_str());
  });
}

// The prefix must end in a slash, since names are joined straight to it. The root flag changes
// only the text of a mounted file system.
void FileNodes::AppendEntry(TreeItem* item, CF::FileSystem_ptr fileSystem,
                            const std::string& prefix,
                            const CF::FileSystem::FileInformationType& entry, bool root) {
  const std::string name = entry.name.in();
  switch (entry.kind) {
    case CF::FileSystem::PLAIN:
      tree_.AppendItem(
          item, name,
          std::make_unique<CTreeNode>(prefix + name, fileSystem, false, NodeKind::kFile));
      return;
    case CF::FileSystem::DIRECTORY:
      tree_.AppendItem(item, name,
                       std::make_unique<CTreeNode>(withSlash(prefix + name), fileSystem, false,
                                                   NodeKind::kDirectory),
                       true);
      return;
    case CF::FileSystem::FILE_SYSTEM: {
      // A mounted file system: listed through its own reference when the file manager names
      // it, else through the file system being listed.
      const std::string path = withSlash(prefix + name);
      // Starts as the file system being listed, which remains the answer if no mount matches or
      // the lookup throws.
      CF::FileSystem_var mounted = CF::FileSystem::_duplicate(fileSystem);
      try {
        CF::FileManager_var files = CF::FileManager::_narrow(fileSystem);
        if (!CORBA::is_nil(files.in())) {
          CF::FileManager::MountSequence_var mounts = files->getMounts();
          // Both sides are compared with a closing slash, so a mount point given as "/sd" matches
          // the path "/sd/". The reference is duplicated because the mount list releases its own
          // when it goes.
          for (CORBA::ULong i = 0; i < mounts->length(); ++i)
            if (withSlash(mounts[i].mountPoint.in()) == path)
              mounted = CF::FileSystem::_duplicate(mounts[i].fs);
        }
      } catch (const CORBA::Exception& e) {
        LogTolerated("finding the file system mounted at " + path, e);
      }
      tree_.AppendItem(
          item, root ? withSlash(name) : name,
          std::make_unique<CTreeNode>(path, mounted.in(), false, NodeKind::kFileSystem), true);
      return;
    }
    default:
      // The entry is still added, as a plain line, so an unknown kind does not hide it.
      tree_.op().Message("Illegal file type\n", "Vistrel");
      tree_.AppendItem(
          item, name,
          std::make_unique<CTreeNode>(prefix + name, fileSystem, false, NodeKind::kLine));
      return;
  }
}

// Also serves the "/" item of a file manager, since a Core Framework FileManager is itself a
// FileSystem and the narrow accepts it.
void FileNodes::ListFileSystem(TreeItem* item, CTreeNode& node) {
  CF::FileSystem_var fileSystem = Narrow<CF::FileSystem>(tree_.op(), node.object());
  if (CORBA::is_nil(fileSystem.in())) return;
  SizeLines(item, fileSystem.in(), false);
  CF::FileSystem::FileInformationSequence_var entries;
  List(fileSystem.in(), "/", entries);
  // The result of List is not checked, so entries fetched before a failure are still shown; the
  // null test covers a failure on the first call.
  for (CORBA::ULong i = 0; entries.operator->() && i < entries->length(); ++i)
    AppendEntry(item, fileSystem.in(), "/", entries[i], true);
}

void FileNodes::ListDirectory(TreeItem* item, CTreeNode& node) {
  CF::FileSystem_var fileSystem = Narrow<CF::FileSystem>(tree_.op(), node.object());
  if (CORBA::is_nil(fileSystem.in())) return;
  const std::string prefix = node.firstId();
  CF::FileSystem::FileInformationSequence_var entries;
  // Unlike ListFileSystem, this shows nothing after a failed listing, so entries is set from here
  // on.
  if (!List(fileSystem.in(), prefix, entries)) return;
  for (CORBA::ULong i = 0; i < entries->length(); ++i) {
    const std::string name = entries[i].name.in();
    // The directory's own entry and its parent's would otherwise become children that lead back up
    // the tree.
    if (name == "./" || name == "../") continue;
    AppendEntry(item, fileSystem.in(), prefix, entries[i], false);
  }
}

// Opens, reads and closes the file in separate steps, so that each failure has its own text and
// the close does not depend on the read.
std::string FileNodes::ReadForViewer(const CTreeNode& node) {
  Operator& op = tree_.op();
  CF::FileSystem_var fileSystem =
      Narrow<CF::FileSystem>(op, node.object(), "Object access CORBA::Exception");
  if (CORBA::is_nil(fileSystem.in())) return "";
  const std::string path = node.firstId();
  CF::File_var file;
  if (!RemoteStep::Fixed("Failed to open file").Run(op, [&] {
        // The second argument opens the file read-only.
        file = fileSystem->open(path.c_str(), true);
      }))
    return "";
  CF::OctetSequence_var data;
  bool read = false;
  {
    // The block ends the busy scope after the read, before the close.
    BusyScope busy(op);
    read = RemoteStep::Fixed("Failed to read the file").Run(op, [&] {
      const CORBA::ULong size = file->sizeOf();
      // Asks for the smaller of the file's size and kMaxRead, so a larger file is shown only up to
      // that limit.
      file->read(data.out(), size < FileViewText::kMaxRead ? size : FileViewText::kMaxRead);
    });
  }
  // Closed after a failed read too: the file would stay open on the radio.
  const bool closed =
      RemoteStep::Fixed("Exception while closing the file").Run(op, [&] { file->close(); });
  // A failed close also withholds the text. Past this line the read has succeeded, so data holds a
  // buffer.
  if (!read || !closed) return "";
  std::vector<uint8_t> bytes(data->get_buffer(), data->get_buffer() + data->length());
  return FileViewText::Build(bytes);
}

void FileNodes::ViewFile(const CTreeNode& node) {
  const std::string text = ReadForViewer(node);
  if (!text.empty()) tree_.op().ViewFile(text);
}

// The shared frame of both commands: the callback makes the remote call, and what it throws ends
// the step before the refresh.
void FileNodes::SelectAndCall(
    const std::string& instruction, const std::string& caption,
    const std::function<void(CF::FileSystem_ptr root, const CTreeNode& chosen)>& call) {
  Operator& op = tree_.op();
  TreeItem* item = tree_.selected();
  if (!item || !item->node()) return;
  // A copy, so the root given to the dialog does not depend on the item keeping its node while the
  // dialog is open.
  const CTreeNode root = *item->node();
  std::unique_ptr<CTreeNode> chosen;
  RemoteStep::Command("CORBA::Exception").Run(op, [&] {
    if (!tree_.SelectNode(instruction, caption, &root, chosen) || !chosen) return;
    CF::FileSystem_var rootSystem = CF::FileSystem::_narrow(root.object());
    CF::FileSystem_var chosenSystem = CF::FileSystem::_narrow(chosen->object());
    // Both must be file systems; if either is not, nothing is called and nothing refreshed.
    if (CORBA::is_nil(rootSystem.in()) || CORBA::is_nil(chosenSystem.in())) return;
    call(rootSystem.in(), *chosen);
    tree_.RefreshItem(item);
  });
}

void FileNodes::OnUnmount() {
  SelectAndCall("Select the FileSystem you'd like to unmount by double clicking on it.",
                "unmountFileSystem", [](CF::FileSystem_ptr root, const CTreeNode& chosen) {
                  // Only a file manager can unmount, so the root is narrowed once more. The id
                  // sent is the mount point as the file manager gave it, "/sd" even where the tree
                  // shows "/sd/".
                  CF::FileManager_var files = CF::FileManager::_narrow(root);
                  if (!CORBA::is_nil(files.in())) files->unmount(chosen.firstId().c_str());
                });
}

void FileNodes::OnRemoveFile() {
  SelectAndCall("Select the File you'd like to remove by double clicking on it.", "remove File",
                [](CF::FileSystem_ptr root, const CTreeNode& chosen) {
                  // A plain file's id is the path AppendEntry built, such as "/logs/a.txt" from
                  // "/logs/" and "a.txt", so it is sent as it stands.
                  root->remove(chosen.firstId().c_str());
                });
}
