/*
 * Fixes the role to CompositeDevice and leaves all behaviour to PseudoDevice_i, which receives the
 * other arguments unchanged.
 */
#include "devices/PseudoCompositeDevice_i.h"

namespace simradio {

PseudoCompositeDevice_i::PseudoCompositeDevice_i(const DeviceSettings& settings,
                                                 const DeviceContext& context,
                                                 const PseudoDeviceSetup& setup)
    : PseudoDevice_i(settings, context, setup, Role::CompositeDevice) {}

}  // namespace simradio
