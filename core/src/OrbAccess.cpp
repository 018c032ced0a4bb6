// The naming and POA helpers the tests use. Each takes its own duplicate of the reference it needs,
// so a concurrent re-initialisation cannot pull it away mid-call; exceptions of the call pass
// through.
#include "Core.h"

bool OrbInitialize(const char* context, char* options, CResultsString& results, uint32_t& status) {
  // The session's code goes to the caller unchanged, and zero is the one value that counts as
  // success.
  status = COrbSession::instance()->initialize(context, options, results);
  return status == 0;
}

// Only a later start-up shuts the ORB down (and Core itself at process exit).
void OrbTerminate() {}

std::string OrbContext() { return COrbSession::instance()->context(); }

CosNaming::NamingContext_ptr NamingContext() { return COrbSession::instance()->namingContext(); }

void NameServiceBind(CosNaming::Name name, CORBA::Object_ptr object) {
  // The _var adopts the returned reference and releases it on every way out, including when the
  // call throws. The other helpers here rely on the same pattern.
  CosNaming::NamingContext_var context = NamingContext();
  context->bind(name, object);
}

void NameServiceBindNewContext(const CosNaming::Name& name,
                               CosNaming::NamingContext_ptr& newContext) {
  CosNaming::NamingContext_var context = NamingContext();
  // The caller owns the new context reference and must release it.
  newContext = context->bind_new_context(name);
}

void NameServiceUnbind(CosNaming::Name name) {
  CosNaming::NamingContext_var context = NamingContext();
  context->unbind(name);
}

CORBA::Object_ptr NameServiceResolve(CosNaming::Name name) {
  CosNaming::NamingContext_var context = NamingContext();
  return context->resolve(name);
}

void NameServiceList(CORBA::ULong howMany, CosNaming::BindingList_out list,
                     CosNaming::BindingIterator_out iterator) {
  CosNaming::NamingContext_var context = NamingContext();
  // At most howMany bindings come back in the list; the rest are reached through the iterator,
  // which is nil if nothing remains.
  context->list(howMany, list, iterator);
}

void NameServiceDestroy() {
  CosNaming::NamingContext_var context = NamingContext();
  // Throws if the context still holds bindings. The session is then not marked and no warning is
  // written, which is why this call comes first.
  context->destroy();
  COrbSession::instance()->markNamingContextDestroyed();
  CResultsString results;
  results << CLogMsg::WRN
          << "The root naming context was destroyed; the ORB is initialized again before the next "
             "run.\n";
}

bool NamingContextDestroyed() { return COrbSession::instance()->namingContextDestroyed(); }

CORBA::Object_ptr OrbStringToObject(const char* text) {
  CORBA::ORB_var orb = COrbSession::instance()->orb();
  return orb->string_to_object(text);
}

// The by-value _var holds its own reference for the length of the call and releases it on return.
std::string OrbObjectToString(CORBA::Object_var object) {
  CORBA::ORB_var orb = COrbSession::instance()->orb();
  CORBA::String_var text = orb->object_to_string(object);
  // Copied into a std::string because the _var frees the CORBA string when it goes out of scope.
  return std::string(text.in());
}

PortableServer::ObjectId* PoaServantToId(PortableServer::Servant servant) {
  PortableServer::POA_var poa = COrbSession::instance()->rootPoa();
  // The root POA uses implicit activation, so asking for the id of an inactive servant activates
  // it. The caller owns the returned id.
  return poa->servant_to_id(servant);
}

PortableServer::ObjectId* PoaReferenceToId(CORBA::Object_ptr object) {
  PortableServer::POA_var poa = COrbSession::instance()->rootPoa();
  // Throws WrongAdapter if the reference was not created by the root POA.
  return poa->reference_to_id(object);
}

void PoaDeactivateObject(const PortableServer::ObjectId& id) {
  PortableServer::POA_var poa = COrbSession::instance()->rootPoa();
  // Requests already running on the object are allowed to finish before its servant is let go.
  poa->deactivate_object(id);
}
