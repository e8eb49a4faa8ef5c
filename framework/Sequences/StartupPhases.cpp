/*
 * Implements the concrete steps of start-up, each of which reports back to its owner when its work
 * is done. Some finish inside `Load`, while others wait for a clock, a login, a scene or a set of
 * providers. The phases that need scene objects create them from templates and initialise them
 * through the pools before starting their work.
 */
#include "framework/Sequences/StartupPhases.h"

#include "engine/Scene/Instantiate.h"
#include "engine/Scene/Scene.h"
#include "framework/Ads/Ads.h"
#include "framework/AssetLoading/AssetLoadHelper.h"
#include "framework/Core/ServiceLocator.h"
#include "framework/Core/Ticker.h"
#include "framework/ObjectPooling/Pools.h"
#include "framework/RemoteConfig/RemoteConfig.h"
#include "framework/Times/NtpTime.h"
#include "framework/backend/SilentLoginPanel.h"

namespace Velmora::inline Sequences {

ENGINE_TYPE(BindServicesPhase, LoadPhaseBase) {
    FIELD(playFabPlayerData);
}

ENGINE_TYPE(FetchTimePhase, LoadPhaseBase) {
    FIELD(ntpTime).Required();
    FIELD(maxWait).AtLeast(0);
}

ENGINE_TYPE(FetchRemoteConfigPhase, LoadPhaseBase) {
    FIELD(mustFetchRemoteConfig);
    FIELD(timeOut).AtLeast(0);
    FIELD(configs);
}

ENGINE_TYPE(InitializeAdsPhase, LoadPhaseBase) {
    FIELD(adsTemplate).Required();
    FIELD(deviceMediation).Required();
}

ENGINE_TYPE(InitializeAnalyticsPhase, LoadPhaseBase) {
    FIELD(analyticsTemplate).Required();
    FIELD(providers);
}

ENGINE_TYPE(LoginPhase, LoadPhaseBase) {
    FIELD(loginPopupTemplate).Required();
    FIELD(hideLaunchingScreenEvent);
}

ENGINE_TYPE(LoadSceneLoadPhase, LoadPhaseBase) {
    FIELD(sceneReference).Required();
}

void BindServicesPhase::Load() {
    if (playFabPlayerData) playFabPlayerData->Initialize();
    ServiceLocator::SetPlayFabPlayerData(playFabPlayerData.As<IPlayerIdSource>());
    ServiceLocator::SetTicker(ticker);
    CompleteWorkload();
}

void BindServicesPhase::Validate(Validation& check) const {
    // An empty reference passes, as the service is optional. One of the wrong type is caught here,
    // since the cast in `Load` would yield null without a word.
    check.Require(!playFabPlayerData || playFabPlayerData.As<IPlayerIdSource>(), "playFabPlayerData",
                  "must be the player-data service");
}

void FetchTimePhase::Load() {
    waiting = true;
    // A timer left from an earlier `Load` would otherwise end the new wait too soon.
    deadline.Stop();
    // With a limit of 3 seconds and an answer after 5, the timer completes the phase at 3 and the
    // answer finds `waiting` already false. When server time is a must, no timer is set, and a
    // failed synchronisation doesn't call back either.
    if (maxWait > 0 && !ntpTime->MustSyncServerTime()) {
        deadline = CallAfterRealSeconds(maxWait, {this, &FetchTimePhase::Release});
    }
    ntpTime->Synchronize({this, &FetchTimePhase::Release});
}

void FetchTimePhase::Release() {
    // Every later synchronisation calls back as well, and must not move the loader on.
    if (std::exchange(waiting, false)) CompleteWorkload();
}

void FetchRemoteConfigPhase::Load() {
    for (const Ref<Config>& config : configs) {
        if (config) config->FetchValue();
    }
    CompleteWorkload();
}

void InitializeAdsPhase::Load() {
    Ads& ads = Instantiate(*adsTemplate);
    // The mediation is set before the object is initialised and its loading starts.
    ads.SetMediation(*deviceMediation);
    pools->Initialize(ads.GetSceneObject());
    LoadThrough(ads);
}

void InitializeAnalyticsPhase::Load() {
    Analytics& hub = Instantiate(*analyticsTemplate);
    pools->Initialize(hub.GetSceneObject());
    hub.SetProviders(providers);
    // With no providers nobody would call back, so the phase reports its 0 units and completes
    // here.
    if (providers.empty()) return CompleteWorkload();
    // Reset before the loop, because a provider may be ready within its own `Initialize` call.
    initializedCount = 0;
    for (const Ref<AbstractAnalyticsProvider>& provider : providers) {
        provider->Initialize({this, &InitializeAnalyticsPhase::OnProviderReady});
    }
}

void InitializeAnalyticsPhase::OnProviderReady() {
    // Calls beyond the number of providers are ignored. Three providers give three units, and the
    // third also completes the phase.
    if (initializedCount >= Workload()) return;
    ++initializedCount;
    TriggerProgressChanged(1);
    if (initializedCount == Workload()) TriggerCompleted();
}

void LoginPhase::Load() {
    if (hideLaunchingScreenEvent) hideLaunchingScreenEvent->Raise();
    BaseMono& panel = Instantiate(*loginPopupTemplate);
    // The panel has to outlive the scene it was made in, as a later phase may replace all scenes.
    panel.GetSceneObject().KeepAcrossScenes();
    pools->Initialize(panel.GetSceneObject());
    // The reference cast throws if the panel lacks the interface, which `Validate` checks on the
    // template beforehand.
    dynamic_cast<ISilentLoginPanel&>(panel).SilentLogin({this, [this] { CompleteWorkload(); }});
}

void LoginPhase::Validate(Validation& check) const {
    check.Require(!loginPopupTemplate || loginPopupTemplate.As<ISilentLoginPanel>(), "loginPopupTemplate",
                  "must be the login panel");
}

void LoadSceneLoadPhase::Load() {
    ServiceLocator::SetTicker(ticker);
    Scenes::LoadAsync(sceneReference, SceneMode::Single, {this, [this](Scene*) { CompleteWorkload(); }},
                      SceneLoadPriority);
}

} // namespace Velmora::inline Sequences
