#pragma once
#include <CF.hh>

#include <functional>
#include <string>

class NamingTree;
class TreeItem;
class CTreeNode;

// File managers (kind 12), file systems (13) and directories (14), a file's content in the file
// viewer, and the commands unmount and remove. Directory and file nodes hold the file system
// being listed and are named after their path on it.
class FileNodes {
 public:
  explicit FileNodes(NamingTree& tree);

  void ListFileManager(TreeItem* item, CTreeNode& node);
  void ListFileSystem(TreeItem* item, CTreeNode& node);
  void ListDirectory(TreeItem* item, CTreeNode& node);
  void ViewFile(const CTreeNode& node);
  void OnUnmount();
  void OnRemoveFile();

  // The text the viewer shows of a file, read with at most one read of FileViewText::kMaxRead
  // octets; empty when a step failed (its box shown). The file is closed on every path.
  std::string ReadForViewer(const CTreeNode& node);

 private:
  // unmount and remove: the selection dialog rooted at the selected node, both nodes' objects
  // as file systems, the call, and the selected item listed afresh.
  void SelectAndCall(
      const std::string& instruction, const std::string& caption,
      const std::function<void(CF::FileSystem_ptr root, const CTreeNode& chosen)>& call);
  void SizeLines(TreeItem* item, CF::FileSystem_ptr fileSystem, bool fileManager);
  // The entries under a prefix: "*.*" and "*" listed, the longer list kept.
  bool List(CF::FileSystem_ptr fileSystem, const std::string& prefix,
            CF::FileSystem::FileInformationSequence_var& entries);
  void AppendEntry(TreeItem* item, CF::FileSystem_ptr fileSystem, const std::string& prefix,
                   const CF::FileSystem::FileInformationType& entry, bool root);

  NamingTree& tree_;
};
