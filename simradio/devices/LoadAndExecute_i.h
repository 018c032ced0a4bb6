#pragma once
// The load-and-execute module's object: a LoadAndExecute::LaE (a PropertySet)
// that answers "LAE_REQUIREMENTS", the verdicts of the module's own checks,
// and "LAE_PROCESS_ID", the process it runs in. Nothing is configurable.
#include <functional>

#include "LoadAndExecute.hh"

namespace simradio {

class LoadAndExecute_i : public virtual POA_LoadAndExecute::LaE {
 public:
  static constexpr const char* kRequirements = "LAE_REQUIREMENTS";
  static constexpr const char* kProcessId = "LAE_PROCESS_ID";

  // `requirements` gives the verdicts each time they are asked for.
  LoadAndExecute_i(PortableServer::POA_ptr poa,
                   std::function<LoadAndExecute::ReqReportSeq()> requirements,
                   CORBA::ULong processId);

  void configure(const CF::Properties& configProperties) override;
  void query(CF::Properties& configProperties) override;
  PortableServer::POA_ptr _default_POA() override;

 private:
  bool fill(CF::DataType& property) const;

  PortableServer::POA_var poa_;
  const std::function<LoadAndExecute::ReqReportSeq()> requirements_;
  const CORBA::ULong processId_;
};

}  // namespace simradio
