#pragma once
// The radio-side PseudoService: a service its device manager starts from its
// DCD and registers. It is only a PropertySet answering PS_STARTUP_STATUS,
// the bits of what it was started with.
#include "CF.hh"
#include "devices/PseudoStartupStatus.h"

namespace simradio {

class PseudoService_i : public virtual POA_CF::PropertySet {
 public:
  PseudoService_i(PortableServer::POA_ptr poa, const ExecParameters& parameters);

  void configure(const CF::Properties& configProperties) override;
  void query(CF::Properties& configProperties) override;
  PortableServer::POA_ptr _default_POA() override;

 private:
  PortableServer::POA_var poa_;
  const CORBA::ULong startupStatus_;
};

}  // namespace simradio
