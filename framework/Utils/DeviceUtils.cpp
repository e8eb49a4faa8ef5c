/*
 * Gives access to what is known about the device. Apart from the device id, which is returned by
 * value, the functions return references into one shared `DeviceFacts`, so the same call serves to
 * read a fact and to assign it.
 */
#include "framework/Utils/DeviceUtils.h"

#include "engine/Core/Device.h"
#include "engine/Core/Service.h"

namespace Velmora::inline Utils {
namespace {

struct DeviceFacts {
    std::string adjustAdId;
    std::string gpsAdId;
    std::string idfa;
    std::set<std::string> installedPackages;
};

} // namespace

std::string DeviceUtils::GetDeviceId() {
    return Device::UniqueId();
}

std::string& DeviceUtils::AdjustAdId() {
    return Service<DeviceFacts>().adjustAdId;
}

std::string& DeviceUtils::GpsAdId() {
    return Service<DeviceFacts>().gpsAdId;
}

std::string& DeviceUtils::Idfa() {
    return Service<DeviceFacts>().idfa;
}

std::set<std::string>& DeviceUtils::InstalledPackages() {
    return Service<DeviceFacts>().installedPackages;
}

} // namespace Velmora::inline Utils
