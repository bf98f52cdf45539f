#pragma once

#include <string>

namespace tarvol {

// What the host knows about the device. What it does not know is an empty text.
class Device {
public:
    static Device& shared();

    std::string getDeviceAttrByKey(const std::string& key) const;
    std::string getDeviceName() const { return getDeviceAttrByKey("DeviceName"); }
    std::string getSystemVersion() const { return getDeviceAttrByKey("SystemVersion"); }
    std::string getDeviceId() const { return getDeviceAttrByKey("DeviceId"); }

private:
    Device() = default;
};

} // namespace tarvol
