/*
 * Fans each analytics call out to the providers in list order, and holds the two lookups by which
 * they read a Dictionary. LogEvent needs a name and takes it out before the providers see the
 * dictionary, while Forward passes its pointer on untouched, null included. The providers share
 * one dictionary object, so a change made by one is seen by the next.
 */
#include "framework/Analytics/Analytics.h"

#include "framework/DebugUtils/Nestrel.h"

namespace Velmora::inline AnalyticsSystem {

ENGINE_TYPE(AbstractAnalyticsProvider, BaseSO) {}
ENGINE_TYPE(EditorAnalytics, AbstractAnalyticsProvider) {}

ENGINE_TYPE(Analytics, BaseMono) {
    FIELD(providers);
    METHOD(LogEvent);
    METHOD(OnLevelStart);
    METHOD(OnLevelCompleted);
    METHOD(OnLevelFailed);
    METHOD(OnLevelRestart);
    METHOD(OnAdPaid);
}

ENGINE_TYPE(AnalyticsMediator, BaseMono) {
    FIELD(analyticsLevelStartEvent);
    FIELD(analyticsLevelRestartEvent);
    FIELD(analyticsLevelCompletedEvent);
    FIELD(analyticsLevelFailedEvent);
    METHOD(OnLevelStart);
    METHOD(OnLevelWin);
    METHOD(OnLevelLose);
    METHOD(OnLevelRestart);
}

std::string TextOf(const Dictionary& param, const std::string& key) {
    const auto entry = param.entries.find(key);
    return entry == param.entries.end() ? std::string() : entry->value.ToString();
}

double NumberOf(const Dictionary& param, const std::string& key) {
    const auto entry = param.entries.find(key);
    if (entry == param.entries.end()) return 0;
    // Tries the numeric types in turn, so an int 5 comes back as 5.0. A value held as none of them
    // gives 0, the same as a missing key.
    if (const auto* number = entry->value.TryGet<double>()) return *number;
    if (const auto* number = entry->value.TryGet<float>()) return *number;
    if (const auto* number = entry->value.TryGet<int>()) return *number;
    return 0;
}

void Analytics::LogEvent(Dictionary* param) {
    const auto name = param ? param->entries.find("event_name") : Dictionary::Entries::iterator();
    if (!param || name == param->entries.end()) return Nestrel::LogError("Param is NULL or event_name is missing!");
    // The name is copied out first, because the erase invalidates `name`. A dictionary sent a
    // second time no longer has the key and ends in the error above.
    const std::string eventName = name->value.ToString();
    param->entries.erase(name);
    for (const Ref<AbstractAnalyticsProvider>& provider : providers) provider->LogEvent(eventName, *param);
}

void Analytics::Forward(void (AbstractAnalyticsProvider::*hook)(Dictionary*), Dictionary* param) {
    for (const Ref<AbstractAnalyticsProvider>& provider : providers) ((*provider).*hook)(param);
}

} // namespace Velmora::inline AnalyticsSystem
