/*
 * Builds addresses from the link settings and hands them to the device to open. Store pages share
 * one helper that appends a package, and social pages share another that first checks for the
 * installed app. The settings are looked up through Links at each use, so nothing is cached here.
 */
#include "framework/Utils/UrlUtils.h"

#include "engine/Content/Content.h"
#include "engine/Core/Device.h"
#include "engine/Reflection/Describe.h"
#include "framework/Utils/DeviceUtils.h"

namespace Velmora::inline Utils {
namespace {

const LinkSettings& Links() {
    return Content::Get<LinkSettings>("settings/links");
}

void OpenDetails(const std::string& store, const std::string& package) {
    Device::OpenUrl(store + "?id=" + package);
}

// Only the app's link takes the kind: a group with id 42 ends in "group/42" there, but in just
// "42" on the web.
void OpenSocialPage(const std::string& kind, const std::string& id) {
    Device::OpenUrl((UrlUtils::IsFacebookAppInstalled() ? Links().socialAppLink + kind : Links().socialWebLink) + id);
}

} // namespace

ENGINE_TYPE(LinkSettings, Asset) {
    FIELD(applicationId);
    FIELD(gameServicesPackage);
    FIELD(storeAppLink);
    FIELD(storeWebLink);
    FIELD(otherStoreAppLink);
    FIELD(chatInvite);
    FIELD(socialPackage);
    FIELD(socialAppLink);
    FIELD(socialWebLink);
    FIELD(fanPageId);
    FIELD(groupId);
}

void StoreUtils::OpenStore() {
    OpenDetails(Links().storeAppLink, Links().applicationId);
}

void UrlUtils::NavigateToGooglePlayStore() {
    OpenDetails(Links().storeWebLink, Links().applicationId);
}

void UrlUtils::NavigateToAppStore(const std::string& appStoreId) {
    Device::OpenUrl(Links().otherStoreAppLink + "id" + appStoreId);
}

void UrlUtils::NavigateToUpdateGooglePlayServices() {
    OpenDetails(Links().storeWebLink, Links().gameServicesPackage);
}

void UrlUtils::OpenDiscord() {
    Device::OpenUrl(Links().chatInvite);
}

void UrlUtils::OpenFacebookFanpage() {
    OpenSocialPage("page/", Links().fanPageId);
}

void UrlUtils::OpenFacebookGroup() {
    OpenSocialPage("group/", Links().groupId);
}

// Looks for the configured package among the installed ones at each call, so the choice between
// app and browser is made anew.
bool UrlUtils::IsFacebookAppInstalled() {
    return DeviceUtils::InstalledPackages().contains(Links().socialPackage);
}

} // namespace Velmora::inline Utils
