#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/Core/Signal.h"
#include "engine/Network/Json.h"
#include "framework/Analytics/ReportFile.h"
#include "framework/Core/BaseMono.h"
#include "framework/Core/BaseSO.h"

// What the two analytics providers ask of the reporting libraries beneath them, and the stand-ins that this desktop
// build has in their place: they keep what they are sent in the data folder, and contact nobody.
namespace Velmora::inline AnalyticsSystem {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableMissing,
    UnavailableUpdating,
    UnavailableOther
};

/// A text, a double, or no value at all.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::monostate, std::string, double> value;
};

/// The library that event analytics are logged to.
class EventAnalyticsSdk : public BaseSO {
public:
    /// True where the library may lack what it needs on the device, and must be asked first.
    virtual bool ChecksDependencies() const = 0;

    /// Answers on the main thread, in a later frame.
    virtual void CheckDependencies(Delegate<DependencyStatus> answer) = 0;

    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUserId(const std::string& userId) = 0;

    /// Starts the library.
    virtual void StartDefaultInstance() = 0;

    virtual void SetUserProperty(const std::string& name, const std::optional<std::string>& value) = 0;

    /// Without `parameters`, the event goes by its name alone.
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>* parameters) = 0;
};

/// Keeps every event that it is asked to log, with the user properties of its moment and whether it had been started,
/// as a JSON line of a bounded file.
class LocalEventAnalyticsSdk : public EventAnalyticsSdk {
public:
    bool ChecksDependencies() const override { return checkDependencies; }
    void CheckDependencies(Delegate<DependencyStatus> answer) override;
    void SetCollectionEnabled(bool enabled) override { collecting = enabled; }
    void SetUserId(const std::string& userId) override { this->userId = userId; }
    void StartDefaultInstance() override { started = true; }
    void SetUserProperty(const std::string& name, const std::optional<std::string>& value) override;
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>* parameters) override;

    void Validate(Validation& check) const override;

private:
    DESCRIBED(LocalEventAnalyticsSdk);

    ReportFile& Reports();

    std::string fileName = "analytics.jsonl";
    int maxBytes = 1 << 20;
    bool checkDependencies = false;
    DependencyStatus dependencyStatus = DependencyStatus::Available;

    std::optional<ReportFile> reports;
    bool collecting = false;
    bool started = false;
    std::optional<std::string> userId;
    std::vector<std::pair<std::string, std::optional<std::string>>> userProperties;
};

/// What the attribution library starts with.
struct AttributionConfig {
    std::string appToken;
    std::string environment = "production";
    bool allowSuppressLogLevel = false;
    std::string logLevel = "info";
    bool sendInBackground = false;
    Delegate<std::string> onStarted; ///< Gets the library's id of this device.
};

struct AdRevenueReport {
    std::string source;
    double revenue = 0;
    std::string currency;
    std::string network;
    std::string placement;
    std::string unit;
};

/// The library that attributes installs and revenue.
class AttributionSdk : public BaseSO {
public:
    /// Its component goes on `host`, which the caller made for it.
    virtual void Initialize(AttributionConfig config, SceneObject& host) = 0;
    using BaseSO::Initialize;

    /// Answers with the platform's advertising id.
    virtual void RequestAdvertisingId(Delegate<std::string> answer) = 0;

    virtual void TrackEvent(const std::string& token) = 0;
    virtual void TrackAdRevenue(const AdRevenueReport& report) = 0;
};

/// Keeps each event token and revenue report as a JSON line of a bounded file. The device's ids are made up once
/// for this install.
class LocalAttributionSdk : public AttributionSdk {
public:
    void Initialize(AttributionConfig config, SceneObject& host) override;
    void RequestAdvertisingId(Delegate<std::string> answer) override;
    void TrackEvent(const std::string& token) override;
    void TrackAdRevenue(const AdRevenueReport& report) override;

    const AttributionConfig& Config() const { return config; }

    void Validate(Validation& check) const override;

private:
    DESCRIBED(LocalAttributionSdk);

    void Keep(const Json& line);

    std::string fileName = "attribution.jsonl";
    int maxBytes = 1 << 20;

    std::optional<ReportFile> reports;
    AttributionConfig config;
};

/// The attribution library's part in the scene: it reports the start once it has run a frame.
class LocalAttributionAgent : public BaseMono {
public:
    void Begin(AttributionConfig config);

private:
    DESCRIBED(LocalAttributionAgent);

    void ReportStarted();

    Delegate<std::string> onStarted;
};

} // namespace Velmora::inline AnalyticsSystem
