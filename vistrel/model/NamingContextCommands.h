#pragma once

class NamingTree;

// The commands on the naming service itself: bind an object or a context into the selected
// naming context, bind a new context, unbind, destroy a context and view a reference.
class NamingContextCommands {
 public:
  explicit NamingContextCommands(NamingTree& tree);

  // Bind Context (contextMode) or Bind Object.
  void OnBind(bool contextMode);
  void OnBindNewContext();
  // The context menu's Unbind and the plain object menu's differ only in their error caption.
  void OnUnbind(const char* errorCaption);
  void OnDestroy();
  void OnViewReference();

 private:
  NamingTree& tree_;
};
