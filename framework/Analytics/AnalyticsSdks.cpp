/*
 * Writes what the analytics providers send as JSON lines, and answers their requests through
 * Frame::Post instead of inside the call. The event library holds the user id, the user properties
 * and two flags as state and copies them into each line it logs. The attribution library writes
 * one line per call, stamped with the time, and reports its start through a component on the
 * caller's object. Each creates its ReportFile at the first line, so the file name and size are
 * read then and not at construction.
 */
#include "framework/Analytics/AnalyticsSdks.h"

#include "engine/Core/Device.h"
#include "engine/Core/Frame.h"
#include "engine/Core/Time.h"
#include "engine/Reflection/Describe.h"

namespace Velmora::inline AnalyticsSystem {

ENGINE_ENUM(DependencyStatus, Available, UnavailableDisabled, UnavailableMissing, UnavailableUpdating,
            UnavailableOther);

ENGINE_TYPE(EventAnalyticsSdk, BaseSO) {}

ENGINE_TYPE(LocalEventAnalyticsSdk, EventAnalyticsSdk) {
    FIELD(fileName);
    FIELD(maxBytes);
    FIELD(checkDependencies);
    FIELD(dependencyStatus);
}

ENGINE_TYPE(AttributionSdk, BaseSO) {}

ENGINE_TYPE(LocalAttributionSdk, AttributionSdk) {
    FIELD(fileName);
    FIELD(maxBytes);
}

ENGINE_TYPE(LocalAttributionAgent, BaseMono) {}

namespace {

Json TextOrNull(const std::optional<std::string>& text) {
    return text ? Json(*text) : Json();
}

Json ParameterValue(const AnalyticsParameter& parameter) {
    if (const auto* text = std::get_if<std::string>(&parameter.value)) return *text;
    if (const auto* number = std::get_if<double>(&parameter.value)) return *number;
    return {};
}

void ValidateReportFile(const std::string& fileName, int maxBytes, Validation& check) {
    // ReportFile joins the name to the data folder, so "logs/a.jsonl", ".." and an empty name all
    // fail here.
    check.Require(ReportFile::IsPlainFileName(fileName), "fileName", "must name a file directly in the data folder");
    check.Require(maxBytes > 0, "maxBytes", "must be above 0");
}

} // namespace

void LocalEventAnalyticsSdk::Validate(Validation& check) const {
    ValidateReportFile(fileName, maxBytes, check);
}

void LocalAttributionSdk::Validate(Validation& check) const {
    ValidateReportFile(fileName, maxBytes, check);
}

void LocalEventAnalyticsSdk::CheckDependencies(Delegate<DependencyStatus> answer) {
    // The status is read when the posted call runs, so a change made in between is what gets
    // answered.
    Frame::Post({this, [this, answer] { answer(dependencyStatus); }});
}

void LocalEventAnalyticsSdk::SetUserProperty(const std::string& name, const std::optional<std::string>& value) {
    // Each name is held once, at the place where it was first set. Setting it to no value keeps
    // the entry, so later lines still carry the name.
    for (auto& [known, held] : userProperties) {
        if (known == name) return void(held = value);
    }
    userProperties.emplace_back(name, value);
}

void LocalEventAnalyticsSdk::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>* parameters) {
    // The two flags are only recorded: a line is written whether or not they are set.
    Json::Members line{{"event", name},
                       {"time", Time::DeviceUtc()},
                       {"user_id", TextOrNull(userId)},
                       {"started", started},
                       {"collecting", collecting}};
    Json::Members properties;
    for (const auto& [property, value] : userProperties) properties.emplace(property, TextOrNull(value));
    line.emplace("user_properties", std::move(properties));
    // A null pointer leaves the key out of the line, whereas an empty list would give an empty
    // array.
    if (parameters) {
        Json::Items items;
        for (const AnalyticsParameter& parameter : *parameters) {
            items.push_back(Json::Members{{"name", parameter.name}, {"value", ParameterValue(parameter)}});
        }
        line.emplace("parameters", std::move(items));
    }
    Reports().Append(std::move(line));
}

ReportFile& LocalEventAnalyticsSdk::Reports() {
    if (!reports) reports.emplace(fileName, maxBytes);
    return *reports;
}

void LocalAttributionSdk::Initialize(AttributionConfig value, SceneObject& host) {
    // Stored first, because the start line, the agent and Config() all read the member; `value`
    // has been moved from after this.
    config = std::move(value);
    Keep(Json::Members{{"call", "start"}, {"environment", config.environment}, {"log_level", config.logLevel}});
    host.AddComponent<LocalAttributionAgent>().Begin(config);
}

void LocalAttributionSdk::RequestAdvertisingId(Delegate<std::string> answer) {
    Frame::Post({this, [answer] { answer("ads-" + Device::UniqueId()); }});
}

void LocalAttributionSdk::TrackEvent(const std::string& token) {
    Keep(Json::Members{{"call", "event"}, {"token", token}});
}

void LocalAttributionSdk::TrackAdRevenue(const AdRevenueReport& report) {
    Keep(Json::Members{{"call", "ad_revenue"},
                       {"source", report.source},
                       {"revenue", report.revenue},
                       {"currency", report.currency},
                       {"network", report.network},
                       {"placement", report.placement},
                       {"unit", report.unit}});
}

void LocalAttributionSdk::Keep(const Json& line) {
    if (!reports) reports.emplace(fileName, maxBytes);
    // The line must hold a JSON object, since the pointer is dereferenced directly; each caller
    // here passes Members. They are copied because `line` is const and the time has to be added.
    Json::Members stamped = *line.TryGet<Json::Members>();
    stamped.emplace("time", Time::DeviceUtc());
    reports->Append(std::move(stamped));
}

void LocalAttributionAgent::Begin(AttributionConfig config) {
    // The delegate has to be in the member before the post, as ReportStarted reads it from there.
    onStarted = std::move(config.onStarted);
    Frame::Post({this, &LocalAttributionAgent::ReportStarted});
}

void LocalAttributionAgent::ReportStarted() {
    // The advertising id is built from the same device id; only the prefixes tell the two apart.
    if (onStarted) onStarted("attr-" + Device::UniqueId());
}

} // namespace Velmora::inline AnalyticsSystem
