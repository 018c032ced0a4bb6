#pragma once
// Turns a naming path written as text ("Domain/DomainManager", "ctx.kind/obj") into the
// CosNaming::Name the naming operations take: "/" separates components, "." the id from the kind,
// and a backslash takes the next character literally. Empty components are never made.
#include <string>

#include <omniORB4/CORBA.h>
#include <omniORB4/Naming.hh>

class NamingPathHelper {
 public:
  explicit NamingPathHelper(std::string path);
  ~NamingPathHelper();

  // An empty path is stored but keeps the name built from the previous one.
  void setPath(std::string path);
  // Replaces what the caller's name held with copies of the built components.
  void getName(CosNaming::Name& name) const;

 private:
  void buildName();

  std::string path_;
  CosNaming::Name name_;
};
