#pragma once

#include <string>

#include "engine/Core/Signal.h"
#include "framework/Core/BaseSO.h"
#include "framework/DataType/Dictionary.h"

namespace Velmora::inline AnalyticsSystem {

/// One service that analytics are sent to. The record of a level hook or of a paid advert may be null.
class AbstractAnalyticsProvider : public BaseSO {
public:
    /// Calls `onCompleted` exactly once, when it is ready.
    virtual void Initialize(Delegate<> onCompleted) = 0;
    using BaseSO::Initialize;

    /// `param` no longer holds the name.
    virtual void LogEvent(const std::string& eventName, Dictionary& param) = 0;

    virtual void OnLevelStart(Dictionary* /*param*/) {}
    virtual void OnLevelCompleted(Dictionary* /*param*/) {}
    virtual void OnLevelFailed(Dictionary* /*param*/) {}
    virtual void OnLevelRestart(Dictionary* /*param*/) {}

    /// Has "mediation", "network", "placement", "unit", "adFormat", "revenue" (a double) and "currency".
    virtual void OnAdPaid(Dictionary* param) = 0;
};

/// The text form of an entry of a record, empty when there is none.
std::string TextOf(const Dictionary& param, const std::string& key);

/// A number of a record, whichever type it was given as; 0 when there is none.
double NumberOf(const Dictionary& param, const std::string& key);

/// Sends nothing anywhere.
class EditorAnalytics : public AbstractAnalyticsProvider {
public:
    void Initialize(Delegate<> onCompleted) override { onCompleted(); }
    void LogEvent(const std::string&, Dictionary&) override {}
    void OnAdPaid(Dictionary*) override {}
};

} // namespace Velmora::inline AnalyticsSystem
