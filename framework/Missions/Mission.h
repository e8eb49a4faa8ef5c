#pragma once

#include <string>

#include "framework/Common/StringFormat.h"
#include "framework/Events/Events.h"
#include "framework/Variables/Variables.h"

namespace Velmora::inline Missions {

/// An achievement that counts a reported number, and pays points once it has reached its target.
/// Its progress is saved under its id.
class Mission : public BaseSO, public IEventListener<ShortDouble> {
public:
    enum class Type {
        SumGreaterOrEqual, ///< Reports are added up.
        GreaterOrEqual,    ///< The latest counts.
        GreaterOrEqualInt  ///< The latest counts, compared as whole numbers.
    };

    ShortDouble Value() const;
    void SetValue(ShortDouble value);
    bool Claimed() const;
    void SetClaimed(bool claimed);

    const std::string& Title() const { return title; }
    std::string Description() const { return descriptionFormat->Format(targetValue); }
    bool ShouldShowProgress() const { return type == Type::SumGreaterOrEqual; }
    bool ReachTarget() const;
    bool Claimable() const { return ReachTarget() && !Claimed(); }

    void ListenEvents() override;
    void StopListenEvents() override;
    void OnEventRaised(const ShortDouble& data) override;

    void ResetValue();
    void Claim();

    Signal<> OnChangedEvent;

private:
    DESCRIBED(Mission);

    std::string title;
    Ref<StringFormat> descriptionFormat;
    Ref<ShortDoubleVariable> currency;
    Ref<ShortDoubleEvent> event;
    ShortDouble defaultValue;
    ShortDouble targetValue;
    Type type = Type::SumGreaterOrEqual;
    int reward = 0;

    bool inUse = false; ///< Told to listen, even if it has stopped at its target.
};

} // namespace Velmora::inline Missions
