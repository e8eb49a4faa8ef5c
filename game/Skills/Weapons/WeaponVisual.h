#pragma once

#include <vector>

#include "framework/Core/BaseMono.h"
#include "game/Actor/IActor.h"

namespace Quorvane2::inline Skills {

/// Parts of a weapon or an effect that are shown together.
struct WeaponVisual {
    std::vector<Ref<SceneObject>> visuals;
    bool isShow = false;

    void Show(bool shown);
};

/// Switches a weapon's or an effect's parts on, and again whenever its actor's buffs change.
class WeaponVisualSetter : public BaseMono {
public:
    /// `actor` may be null.
    void Bind(IActor* actor);

    /// Binds every setter below `target`.
    static void Bind(IActor* actor, const SceneObject& target);

    void ListenEvents() override;
    void DoEnable() override { Apply(); }
    void StopListenEvents() override;

private:
    DESCRIBED(WeaponVisualSetter);

    void Apply() { defaultVisual.Show(true); }

    bool listenEvent = false;
    WeaponVisual defaultVisual;
    Ref<IActor> _actor;
};

} // namespace Quorvane2::inline Skills
