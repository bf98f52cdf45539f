/*
 * Asks the host on every call and keeps no copy.
 */
#include "platform/HelperOneSignal.h"

#include "platform/HostClass.h"

std::string HelperOneSignal::getUserId() {
    return HostClass("com/tarvol/HelperOneSignal").ask("getUserId");
}
