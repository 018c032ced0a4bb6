#pragma once
// The stringified form of CosNaming names: components separated by '/', id
// and kind by '.', and '\' escaping either of them or itself.
#include <string>

#include <omniORB4/CORBA.h>
#include <omniORB4/Naming.hh>

namespace simradio {

class NameText {
 public:
  // Both raise CosNaming::NamingContext::InvalidName for an empty name or text
  // and for text that is not a well-formed stringified name.
  static std::string toString(const CosNaming::Name& name);
  static CosNaming::Name toName(const std::string& text);
  // "corbaname:" + address + "#" + the name with URL escapes; an empty
  // address raises NamingContextExt::InvalidAddress.
  static std::string toUrl(const std::string& address, const std::string& text);
};

}  // namespace simradio
