#pragma once

#include <cstdint>
#include <vector>

#include "engine/Content/AssetRef.h"
#include "engine/Scene/Routine.h"
#include "framework/Analytics/Analytics.h"
#include "framework/Core/BaseMono.h"
#include "framework/Events/BaseEvent.h"
#include "framework/Sequences/LoadPhase.h"

namespace Engine {
class SceneAsset;
}

namespace Velmora::inline Advertising {
class AbstractMediation;
class Ads;
} // namespace Velmora::inline Advertising

namespace Velmora::inline RemoteConfigs {
class Config;
}

namespace Velmora::inline Times {
class NtpTime;
}

namespace Velmora::inline Sequences {

/// Fills the service locator.
class BindServicesPhase : public LoadPhaseBase {
public:
    void Load() override;
    void Validate(Validation& check) const override;

private:
    DESCRIBED(BindServicesPhase);

    Ref<BaseSO> playFabPlayerData; ///< An `IPlayerIdSource`. Without one, saves belong to no player.
};

/// Sets the trusted clock.
class FetchTimePhase : public LoadPhaseBase {
public:
    void Load() override;

private:
    DESCRIBED(FetchTimePhase);

    void Release();

    Ref<NtpTime> ntpTime;

    /// Real seconds after which start-up goes on with device time while the servers are still being asked.
    /// There is no limit at 0, or when server time is a must.
    float maxWait = 0;

    bool waiting = false;
    RoutineHandle deadline;
};

/// No remote source is connected, so it completes at once and every value keeps its default.
class FetchRemoteConfigPhase : public LoadPhaseBase {
public:
    /// No remote source answers, so it is done at once, with every value fetched as it stands.
    void Load() override;

private:
    DESCRIBED(FetchRemoteConfigPhase);

    bool mustFetchRemoteConfig = false;
    std::int64_t timeOut = 5000; ///< Milliseconds.
    std::vector<Ref<Config>> configs;
};

class InitializeAdsPhase : public LoadPhaseBase {
public:
    void Load() override;

private:
    DESCRIBED(InitializeAdsPhase);

    Ref<Ads> adsTemplate;
    Ref<AbstractMediation> deviceMediation;
};

/// One unit of work for each provider.
class InitializeAnalyticsPhase : public LoadPhaseBase {
public:
    int Workload() const override { return static_cast<int>(providers.size()); }
    void Load() override;

private:
    DESCRIBED(InitializeAnalyticsPhase);

    void OnProviderReady();

    Ref<Analytics> analyticsTemplate;
    Analytics::Providers providers;

    int initializedCount = 0;
};

/// Hides the launching screen and logs in silently behind a panel, which stays for the whole sitting.
class LoginPhase : public LoadPhaseBase {
public:
    void Load() override;
    void Validate(Validation& check) const override;

private:
    DESCRIBED(LoginPhase);

    Ref<BaseMono> loginPopupTemplate; ///< An `ISilentLoginPanel`.
    Ref<Event> hideLaunchingScreenEvent;
};

/// Replaces all scenes by one.
class LoadSceneLoadPhase : public LoadPhaseBase {
public:
    void Load() override;

private:
    DESCRIBED(LoadSceneLoadPhase);

    AssetRef<SceneAsset> sceneReference;
};

} // namespace Velmora::inline Sequences
