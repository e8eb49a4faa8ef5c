/*
 * Keeps each setting as text with its parsed forms beside it, while `Fetch` merely raises the
 * fetched event without touching the configs.
 */
#include "framework/RemoteConfig/RemoteConfig.h"

#include "engine/Text/Parse.h"

namespace Velmora::inline RemoteConfigs {

ENGINE_TYPE(Config, BaseSO) {
    FIELD(key);
    FIELD(keyDebug);
    FIELD(defaultValue);
}

ENGINE_TYPE(RemoteConfig, BaseMono) {
    FIELD(remoteConfigFetchedEvent).Required();
    FIELD(configs);
    METHOD(Fetch);
}

// Each reset reads `defaultValue`, which is therefore filled first. "abc" gives 0, 0, "abc" and
// false.
ConfigValue::ConfigValue(std::string text) : defaultValue(std::move(text)) {
    ResetString();
    ResetDouble();
    ResetLong();
    ResetBoolean();
}

void ConfigValue::ResetDouble() {
    doubleValue = TryParse<double>(defaultValue).value_or(0);
}

void ConfigValue::ResetLong() {
    longValue = TryParse<std::int64_t>(defaultValue).value_or(0);
}

} // namespace Velmora::inline RemoteConfigs
