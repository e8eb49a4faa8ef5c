#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/Core/BaseMono.h"
#include "framework/Events/BaseEvent.h"

namespace Velmora::inline RemoteConfigs {

/// One text read as every type. A number that does not parse is 0, and only "true" is true.
struct ConfigValue {
    explicit ConfigValue(std::string text = {});

    void ResetString() { stringValue = defaultValue; }
    void ResetDouble();
    void ResetLong();
    void ResetBoolean() { booleanValue = defaultValue == "true"; }

    std::string defaultValue;
    double doubleValue = 0;
    std::int64_t longValue = 0;
    std::string stringValue;
    bool booleanValue = false;
};

/// A value that a remote source could change. None is connected, so it keeps its default.
class Config : public BaseSO {
public:
    const std::string& Key() const { return key; }
    const std::string& DefaultValue() const { return defaultValue; }
    ConfigValue& Value() { return value; }

    /// Where a remote source would be read.
    void FetchValue() {}

    void OnAssetLoaded() override { value = ConfigValue(defaultValue); }

private:
    DESCRIBED(Config);

    std::string key;
    std::string keyDebug;
    std::string defaultValue;

    ConfigValue value;
};

class RemoteConfig : public BaseMono {
public:
    void Fetch() { remoteConfigFetchedEvent->Raise(); }

private:
    DESCRIBED(RemoteConfig);

    Ref<Event> remoteConfigFetchedEvent;
    std::vector<Ref<Config>> configs;
};

} // namespace Velmora::inline RemoteConfigs
