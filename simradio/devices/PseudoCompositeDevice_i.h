#pragma once
// The radio-side PseudoCompositeDevice: the PseudoDevice's behaviour as a
// member of an aggregate (the PseudoDevice), reporting its release under
// "PCD_COMPONENT_ID" with the composite device's status bits.
#include "devices/PseudoDevice_i.h"

namespace simradio {

class PseudoCompositeDevice_i : public PseudoDevice_i {
 public:
  PseudoCompositeDevice_i(const DeviceSettings& settings, const DeviceContext& context,
                          const PseudoDeviceSetup& setup);
};

}  // namespace simradio
