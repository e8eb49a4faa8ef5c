#pragma once

#include <set>
#include <string>

#include "framework/Namespaces.h"

namespace Velmora::inline Utils {
namespace DeviceUtils {

/// What the backend's login by device goes by: the same for one install.
std::string GetDeviceId();

// The services that learn these fill them in; until then they are empty.

/// The device's id at the attribution service.
std::string& AdjustAdId();
/// The advertising ids of the two mobile platforms.
std::string& GpsAdId();
std::string& Idfa();

/// The other apps that links can be handed to. A desktop has none.
std::set<std::string>& InstalledPackages();

} // namespace DeviceUtils
} // namespace Velmora::inline Utils
