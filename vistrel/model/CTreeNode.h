#pragma once
#include <omniORB4/CORBA.h>
#include <omniORB4/Naming.hh>

#include <string>

// What a tree item stands for: its kind, the object (owned duplicate, may be nil), its name
// (a binding's name, or one component whose id is the item's text) and whether it was listed as
// a naming context. Copies duplicate the object, so a copy stays valid when the item goes.
class CTreeNode {
 public:
  CTreeNode(const CosNaming::Name& name, CORBA::Object_ptr object, bool isContext, int kind);
  // A one-component name with that id and an empty kind.
  CTreeNode(const std::string& id, CORBA::Object_ptr object, bool isContext, int kind);
  CTreeNode(const CTreeNode& other);
  CTreeNode& operator=(const CTreeNode& other);

  int kind() const { return kind_; }
  CORBA::Object_ptr object() const { return object_.in(); }  // not duplicated
  const CosNaming::Name& name() const { return name_; }
  bool isContext() const { return isContext_; }
  // The id of the name's first component ("" for an empty name).
  std::string firstId() const;

  // The object as a naming context: a new reference, nil when it is none. May call the object.
  CosNaming::NamingContext_ptr NamingContext() const;

  static CosNaming::Name OneComponent(const std::string& id, const std::string& kind = "");

 private:
  int kind_;
  CORBA::Object_var object_;
  CosNaming::Name name_;
  bool isContext_;
};
