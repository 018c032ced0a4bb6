#pragma once
// One of the domain's event channels, found by its name under the naming context the DomainManager
// is bound in: how the station's own suppliers and consumers reach a channel, never through a
// registration under judgement.
#include <cstdint>
#include <string>

#include <COS/CosEventChannelAdmin.hh>

#include "CResultsString.h"

class DomainManagerInterface;

namespace DomainChannel {

// The channel bound as `channel` under the DomainManager's context; nil when there is none, with
// code 0x1E0017 or the code of the resolve that failed, and a WRN line saying that the station
// cannot do `purpose` ("push its own event on it").
CosEventChannelAdmin::EventChannel_ptr find(const DomainManagerInterface& domainManager,
                                            const std::string& channel, const char* purpose,
                                            uint32_t& code, CResultsString& results);

}  // namespace DomainChannel
