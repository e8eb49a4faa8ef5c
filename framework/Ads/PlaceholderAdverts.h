#pragma once

#include <set>

#include "framework/Ads/AdvertSdk.h"
#include "framework/Core/BaseMono.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Velmora::inline Advertising {

/// Covers the game for a few real seconds in place of an advert.
class PlaceholderAdvert : public BaseMono {
public:
    /// `onEnded` is told, once, whether it was watched to the end. The screen is gone by then.
    void Play(Delegate<bool> onEnded);
    void Close() { End(false); }

    void Validate(Validation& check) const override;

private:
    DESCRIBED(PlaceholderAdvert);

    Routine IECountDown();
    void End(bool watched);

    float duration = 5;
    Ref<Image> progress;
    Ref<Label> secondsLeft;

    Delegate<bool> ended;
};

/// Stands in for an advert SDK, and contacts nobody. It has no banners, and its adverts earn nothing.
class PlaceholderAdvertSdk : public AdvertSdk {
public:
    void InitializeSdk() override;
    bool IsInitialized() const override { return started; }

    void Load(AdKind kind, const std::string& unit) override;
    bool IsReady(AdKind kind, const std::string& /*unit*/) const override { return loaded.contains(kind); }
    void Show(AdKind kind, const std::string& unit, const std::string& placement) override;

    void CreateBanner(const std::string& unit, Alignment position) override;
    void SetBannerShown(const std::string& /*unit*/, bool /*shown*/) override {}

private:
    DESCRIBED(PlaceholderAdvertSdk);

    AdvertReports& ReportsOf(AdKind kind) { return kind == AdKind::Rewarded ? rewarded : interstitial; }
    void OnEnded(AdKind kind, const AdInfo& advert, bool watched);

    Ref<PlaceholderAdvert> screenTemplate;

    bool started = false;
    std::set<AdKind> loaded;
    Ref<PlaceholderAdvert> screen;
};

} // namespace Velmora::inline Advertising
