#pragma once

#include <vector>

#include "framework/Analytics/AbstractAnalyticsProvider.h"
#include "framework/Core/BaseMono.h"
#include "framework/Events/Events.h"

namespace Velmora::inline AnalyticsSystem {

/// Hands what is raised on the analytics channels to each provider in turn.
class Analytics : public BaseMono {
public:
    using Providers = std::vector<Ref<AbstractAnalyticsProvider>>;

    void Initialize() override { GetSceneObject().KeepAcrossScenes(); }
    void SetProviders(Providers value) { providers = std::move(value); }

    /// Takes "event_name" out of the sender's own dictionary; the rest are the event's parameters.
    void LogEvent(Dictionary* param);

    void OnLevelStart(Dictionary* param) { Forward(&AbstractAnalyticsProvider::OnLevelStart, param); }
    void OnLevelCompleted(Dictionary* param) { Forward(&AbstractAnalyticsProvider::OnLevelCompleted, param); }
    void OnLevelFailed(Dictionary* param) { Forward(&AbstractAnalyticsProvider::OnLevelFailed, param); }
    void OnLevelRestart(Dictionary* param) { Forward(&AbstractAnalyticsProvider::OnLevelRestart, param); }
    void OnAdPaid(Dictionary* param) { Forward(&AbstractAnalyticsProvider::OnAdPaid, param); }

private:
    DESCRIBED(Analytics);

    void Forward(void (AbstractAnalyticsProvider::*hook)(Dictionary*), Dictionary* param);

    Providers providers;
};

/// The place for a game with levels to report them. This one has none, and reports nothing.
class AnalyticsMediator : public BaseMono {
public:
    void OnLevelStart() {}
    void OnLevelWin() {}
    void OnLevelLose() {}
    void OnLevelRestart() {}

private:
    DESCRIBED(AnalyticsMediator);

    Ref<DictionaryEvent> analyticsLevelStartEvent;
    Ref<DictionaryEvent> analyticsLevelRestartEvent;
    Ref<DictionaryEvent> analyticsLevelCompletedEvent;
    Ref<DictionaryEvent> analyticsLevelFailedEvent;
};

} // namespace Velmora::inline AnalyticsSystem
