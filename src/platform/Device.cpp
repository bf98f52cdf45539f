/*
 * Hands the key to the host and returns its answer, keeping nothing between calls.
 */
#include "platform/Device.h"

#include "platform/HostClass.h"

namespace tarvol {

Device& Device::shared() {
    static Device instance;
    return instance;
}

std::string Device::getDeviceAttrByKey(const std::string& key) const {
    return HostClass("com/tarvol/Device").ask("getDeviceAttrByKey", {key});
}

} // namespace tarvol
