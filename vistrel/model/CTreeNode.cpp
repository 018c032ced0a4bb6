/*
 * Keeps a tree item's data as a value: both copy operations and the constructors duplicate the
 * object reference, and the _var member releases it.
 */
#include "CTreeNode.h"

CTreeNode::CTreeNode(const CosNaming::Name& name, CORBA::Object_ptr object, bool isContext,
                     int kind)
    : kind_(kind), object_(CORBA::Object::_duplicate(object)), name_(name), isContext_(isContext) {}

CTreeNode::CTreeNode(const std::string& id, CORBA::Object_ptr object, bool isContext, int kind)
    : CTreeNode(OneComponent(id), object, isContext, kind) {}

CTreeNode::CTreeNode(const CTreeNode& other)
    : kind_(other.kind_),
      object_(CORBA::Object::_duplicate(other.object_.in())),
      name_(other.name_),
      isContext_(other.isContext_) {}

CTreeNode& CTreeNode::operator=(const CTreeNode& other) {
  if (this != &other) {
    kind_ = other.kind_;
    // A _var takes over the raw pointer assigned to it and releases its old one, so without the
    // duplicate two nodes would release the same reference.
    object_ = CORBA::Object::_duplicate(other.object_.in());
    name_ = other.name_;
    isContext_ = other.isContext_;
  }
  return *this;
}

std::string CTreeNode::firstId() const {
  return name_.length() > 0 ? std::string(name_[0].id.in()) : std::string();
}

CosNaming::NamingContext_ptr CTreeNode::NamingContext() const {
  if (CORBA::is_nil(object_.in())) return CosNaming::NamingContext::_nil();
  // Nothing is caught here, so a CORBA exception from the narrow reaches the caller, who otherwise
  // owns the result.
  return CosNaming::NamingContext::_narrow(object_.in());
}

CosNaming::Name CTreeNode::OneComponent(const std::string& id, const std::string& kind) {
  CosNaming::Name name;
  name.length(1);
  name[0].id = CORBA::string_dup(id.c_str());
  name[0].kind = CORBA::string_dup(kind.c_str());
  return name;
}
