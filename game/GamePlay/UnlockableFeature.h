#pragma once

#include <algorithm>
#include <type_traits>
#include <vector>

#include "framework/Variables/BaseVariable.h"
#include "game/Tutorial/BaseCondition.h"

namespace Quorvane2::inline GamePlay {

class IUnlockableFeature {
public:
    /// May be raised more than once.
    virtual Signal<>& OnUnlock() = 0;
    virtual bool IsUnlocked() const = 0;
    virtual bool IsAllConditionsMet() const = 0;

protected:
    ~IUnlockableFeature() = default;
};

/// An asset that is available while all its conditions hold. Given a `T`, it is also a variable of that type.
template <class T = void>
class UnlockableFeature : public std::conditional_t<std::is_void_v<T>, BaseSO, BaseVariable<T>>,
                          public IUnlockableFeature {
    using Base = std::conditional_t<std::is_void_v<T>, BaseSO, BaseVariable<T>>;

public:
    /// Announces the unlock at once, or else starts to watch the conditions. May be repeated.
    void Initialize() override {
        Base::Initialize();
        if (IsAllConditionsMet()) return TriggerUnlock();
        for (const Ref<BaseCondition>& condition : conditions) {
            condition->OnConditionMeet.Remove(this, &UnlockableFeature::OnConditionMeet);
            condition->ListenEvents();
            condition->OnConditionMeet.Add(this, &UnlockableFeature::OnConditionMeet);
        }
    }

    Signal<>& OnUnlock() override { return onUnlock; }
    bool IsUnlocked() const override { return IsAllConditionsMet(); }
    bool IsAllConditionsMet() const override {
        return std::ranges::all_of(conditions, [](const Ref<BaseCondition>& condition) { return condition->IsMeet(); });
    }

    void TriggerUnlock() const { onUnlock.Invoke(); }

    ENGINE_GENERIC(UnlockableFeature, Base) { FIELD(conditions); }

protected:
    UnlockableFeature() = default;

    /// Runs before a later unlock is announced, but not when the conditions held from the start.
    virtual void OnAllConditionMet() {}

private:
    void OnConditionMeet() {
        if (!IsAllConditionsMet()) return;
        OnAllConditionMet();
        TriggerUnlock();
    }

    std::vector<Ref<BaseCondition>> conditions;
    Signal<> onUnlock;
};

/// A feature that is nothing but locked or unlocked.
class GenericUnlockable : public UnlockableFeature<> {};

} // namespace Quorvane2::inline GamePlay
