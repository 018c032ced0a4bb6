/*
 * Passes the call and connect limits to omniORB, in milliseconds.
 */
#include "CallTimeouts.h"

#include <omniORB4/omniORB.h>

void CallTimeouts::Apply() const {
  omniORB::setClientCallTimeout(callMs);
  omniORB::setClientConnectTimeout(connectMs);
}
