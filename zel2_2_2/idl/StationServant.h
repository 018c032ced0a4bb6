#pragma once
// The station's servants live in the root POA that Core started, under the one servant lifetime of
// the project (ServantLifetime.h): made with new, activated, owned by the POA, ended by
// deactivation. A handle ends its object when it goes; the POA frees the servant once the last call
// on it has returned, so a radio call in flight never meets freed memory.
#include "COrbSession.h"
#include "ServantLifetime.h"

namespace station {

template <class Servant>
using Active = sca::ActiveServant<Servant>;

// Takes over `servant`, fresh from new: on any failure it is freed and the exception passes on.
template <class Servant>
Active<Servant> activate(Servant* servant) {
  PortableServer::POA_var poa;
  try {
    poa = COrbSession::instance()->rootPoa();
  } catch (...) {
    servant->_remove_ref();
    throw;
  }
  return sca::activate(poa.in(), servant);
}

}  // namespace station
