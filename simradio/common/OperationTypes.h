#pragma once
// The types of what each operation of the radio's interfaces answers, as its IDL declares them:
// read at build time from the IDL the radio serves (simradio/idl/ServedInterfaces.idl, by the
// omniidl back-end simradio/idl/operationtypes.py) into a generated table, so that an answer can be
// read, changed and written back by its types, whatever the operation.
#include <string>
#include <vector>

#include <omniORB4/CORBA.h>

class omniServant;

namespace simradio {

struct ExceptionType {
  const char* repositoryId;
  CORBA::TypeCode_ptr type;
  // Throws the typed exception that the members, marshalled as on the wire, unmarshal into.
  void (*raise)(cdrStream& members);
};

struct OperationType {
  const char* name;  // as on the wire: "_get_label", "query"
  bool oneway;
  // The return value (unless void), then each out and inout parameter in their order: what the
  // reply carries. Empty for an operation without a result.
  std::vector<CORBA::TypeCode_ptr> results;
  std::vector<const ExceptionType*> exceptions;  // its raises clause
};

struct InterfaceType {
  const char* scopedName;                 // "CF::FileSystem"
  const char* repositoryId;               // "IDL:CF/FileSystem:1.0"
  std::vector<OperationType> operations;  // its own and those it inherits
};

class OperationTypes {
 public:
  // The operation of the interface named in scoped form, or nullptr when the table has neither.
  static const OperationType* find(const std::string& scopedInterface,
                                   const std::string& operation);
  // The operation a call on the servant runs: by the servant's most derived interface, or else by
  // any interface of the table it implements. `_is_a` and `_non_existent`, which every object
  // answers, are found too. nullptr when unknown.
  static const OperationType* of(omniServant* servant, const std::string& operation);
  // The user exception by its repository id, or nullptr.
  static const ExceptionType* exception(const std::string& repositoryId);

  // The generated table (the build's ServedOperationTypes.cpp).
  static const std::vector<InterfaceType>& interfaces();
  static const std::vector<ExceptionType>& exceptions();
};

}  // namespace simradio
