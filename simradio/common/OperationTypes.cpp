/*
 * Finds the result and exception types of an operation by searching the generated table in order,
 * comparing names exactly. Lookup starts either from an interface name or from a live servant, and
 * both ways also cover the two operations answered for every object. Callers get pointers into
 * static data, which they do not own, and nullptr when nothing matches.
 */
#include "common/OperationTypes.h"

#include <omniORB4/omniServant.h>

namespace simradio {

namespace {

const InterfaceType* interfaceNamed(const std::string& scoped) {
  for (const InterfaceType& interface : OperationTypes::interfaces())
    if (scoped == interface.scopedName) return &interface;
  return nullptr;
}

const OperationType* operationOf(const InterfaceType& interface, const std::string& operation) {
  for (const OperationType& type : interface.operations)
    if (operation == type.name) return &type;
  return nullptr;
}

// What the ORB itself answers for every object, whatever its interface.
const OperationType* objectOperation(const std::string& operation) {
  // Static, since their addresses are handed out to callers.
  static const OperationType isA{"_is_a", false, {CORBA::_tc_boolean}, {}};
  static const OperationType nonExistent{"_non_existent", false, {CORBA::_tc_boolean}, {}};
  if (operation == isA.name) return &isA;
  if (operation == nonExistent.name) return &nonExistent;
  return nullptr;
}

}  // namespace

const OperationType* OperationTypes::find(const std::string& scopedInterface,
                                          const std::string& operation) {
  const InterfaceType* interface = interfaceNamed(scopedInterface);
  if (interface == nullptr) return nullptr;
  // The interface's own table entry wins; the operations common to all objects are tried only
  // after it.
  if (const OperationType* type = operationOf(*interface, operation)) return type;
  return objectOperation(operation);
}

const OperationType* OperationTypes::of(omniServant* servant, const std::string& operation) {
  if (const OperationType* type = objectOperation(operation)) return type;
  const std::string mostDerived = servant->_mostDerivedRepoId();
  // A match here is final, even when it yields nullptr: the entry already includes inherited
  // operations, so searching other interfaces would add nothing.
  for (const InterfaceType& interface : interfaces())
    if (mostDerived == interface.repositoryId) return operationOf(interface, operation);
  // Reached only when the most derived interface is not in the table. An implemented interface
  // that lacks the operation does not end the search; the first one in table order that has it
  // decides.
  for (const InterfaceType& interface : interfaces())
    if (servant->_ptrToInterface(interface.repositoryId) != nullptr)
      if (const OperationType* type = operationOf(interface, operation)) return type;
  return nullptr;
}

const ExceptionType* OperationTypes::exception(const std::string& repositoryId) {
  for (const ExceptionType& type : exceptions())
    if (repositoryId == type.repositoryId) return &type;
  return nullptr;
}

}  // namespace simradio
