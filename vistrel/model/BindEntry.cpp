/*
 * Turns the typed id, kind and reference string into a one-component name and an object; the
 * caller's object is replaced only when the conversion step succeeds.
 */
#include "BindEntry.h"

#include "CTreeNode.h"
#include "RemoteStep.h"

CosNaming::Name BindEntry::Name() const { return CTreeNode::OneComponent(id, kind); }

bool BindEntry::Convert(CORBA::ORB_ptr orb, Operator& op, const char* failureCaption,
                        CORBA::Object_var& object) const {
  CORBA::Object_var converted;
  if (!RemoteStep::Command(failureCaption).Run(op, [&] {
        converted = orb->string_to_object(reference.c_str());
      }))
    return false;
  object = converted._retn();
  return true;
}
