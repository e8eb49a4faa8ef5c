#pragma once

#include <string>

#include "engine/Canvas/Placement.h"
#include "framework/Ads/AbstractMediation.h"

namespace Velmora::inline Advertising {

enum class AdKind { Rewarded, Interstitial };

/// What an SDK reports of one kind of advert. A failure comes with the unit id and a message.
struct AdvertReports {
    CallbackList<AdInfo> loaded;
    CallbackList<std::string, std::string> loadFailed;
    CallbackList<> displayed; ///< For a banner: expanded.
    CallbackList<std::string, std::string> displayFailed;
    CallbackList<> clicked;
    CallbackList<> hidden; ///< For a banner: collapsed.
    CallbackList<AdInfo> rewardReceived;
    CallbackList<AdInfo> revenuePaid;
};

/// The platform's advert SDK, as `MaxMediation` uses it. No call waits. It answers `InitializeSdk` on the main thread,
/// and may report on adverts from any.
class AdvertSdk : public Asset {
public:
    struct Account {
        std::string sdkKey;
        std::string userId;
        bool verboseLogging = false;
    };

    virtual void InitializeSdk() = 0;
    virtual bool IsInitialized() const = 0;

    virtual void Load(AdKind kind, const std::string& unit) = 0;
    virtual bool IsReady(AdKind kind, const std::string& unit) const = 0;
    virtual void Show(AdKind kind, const std::string& unit, const std::string& placement) = 0;

    virtual void CreateBanner(const std::string& unit, Alignment position) = 0;
    virtual void SetBannerShown(const std::string& unit, bool shown) = 0;

    Account account;

    Signal<> initialized; ///< An attempt has ended, well or badly.
    AdvertReports rewarded;
    AdvertReports interstitial;
    AdvertReports banner;
};

} // namespace Velmora::inline Advertising
