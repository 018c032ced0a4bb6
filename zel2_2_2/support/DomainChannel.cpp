#include "support/DomainChannel.h"

#include "Core.h"
#include "Utils/CommunicationWatch.h"
#include "Utils/ExceptionLadder.h"
#include "Utils/RefusedStep.h"
#include "wrappers/DomainManagerInterface.h"
#include "wrappers/EventServiceStatusTable.h"

namespace DomainChannel {

CosEventChannelAdmin::EventChannel_ptr find(const DomainManagerInterface& domainManager,
                                            const std::string& channel, const char* purpose,
                                            uint32_t& code, CResultsString& results) {
  CosNaming::Name name;
  name.length(2);
  name[0].id = domainManager.getNamingContextId().c_str();
  name[0].kind = domainManager.getNamingContextKind().c_str();
  name[1].id = channel.c_str();
  code = 0;
  CosEventChannelAdmin::EventChannel_var found;
  // The naming service's answer to the resolve is its own requirement's; what the station meant
  // to do with the channel is left undone, and judges nothing.
  const CommunicationWatch resolve;
  try {
    CORBA::Object_var object = NameServiceResolve(name);
    found = CosEventChannelAdmin::EventChannel::_narrow(object.in());
  } catch (...) {
    code = ExceptionLadder::handleCurrentException(results);
    CallJudgement::failRefusedStep(results, "OE0746", code, resolve);
    if (code == 0) code = EventServiceStatusTable::kChannelNotNamed;
    // Named by the call that failed, as a clean-up's failure is named for the operator.
    results << CLogMsg::WRN << "The naming service could not resolve " << name[0].id.in() << "/"
            << channel << ": the station cannot " << purpose << ".\n";
    return CosEventChannelAdmin::EventChannel::_nil();
  }
  if (CORBA::is_nil(found)) {
    code = EventServiceStatusTable::kChannelNotNamed;
    // Said as the resolve's answer: nothing the station knows tells a channel unbound from a
    // naming service that answers a bound one wrongly.
    results << CLogMsg::WRN << "The naming service's resolve of " << name[0].id.in() << "/"
            << channel << " answered no event channel: the station cannot " << purpose << ".\n";
  }
  return found._retn();
}

}  // namespace DomainChannel
