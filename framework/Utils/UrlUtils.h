#pragma once

#include <string>

#include "engine/Content/Asset.h"
#include "framework/Namespaces.h"

namespace Velmora::inline Utils {

/// The addresses that the game can open, kept in the entry "settings/links".
struct LinkSettings : Asset {
    std::string applicationId;
    std::string gameServicesPackage;
    std::string storeAppLink; ///< These two take "?id=" and a package.
    std::string storeWebLink;
    std::string otherStoreAppLink; ///< Takes "id" and the app's number.
    std::string chatInvite;
    std::string socialPackage;
    std::string socialAppLink; ///< Takes "page/" or "group/" and an id.
    std::string socialWebLink; ///< Takes an id.
    std::string fanPageId;
    std::string groupId;
};

namespace StoreUtils {

/// This game's page in the store's app.
void OpenStore();

} // namespace StoreUtils

namespace UrlUtils {

/// This game's page on the store's web site.
void NavigateToGooglePlayStore();
void NavigateToAppStore(const std::string& appStoreId);
void NavigateToUpdateGooglePlayServices();
void OpenDiscord();

/// These open in the social network's app where it is installed, and otherwise in the browser.
void OpenFacebookFanpage();
void OpenFacebookGroup();
bool IsFacebookAppInstalled();

} // namespace UrlUtils
} // namespace Velmora::inline Utils
