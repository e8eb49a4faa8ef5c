#pragma once

#include "game/Combat/TeamConfig.h"
#include "game/SubActions/Area/AreaOfEffect.h"

namespace Quorvane2::inline SubActions {

/// Places a damage area on the ground under its owner.
class AreaOfEffectAction : public SubAction {
public:
    void Prepare(Object&) override { _isTriggered = false; }
    void Trigger(Object& target, IActor* actor) override;

protected:
    void OnCopiedFrom(const BaseSO& source) override;

    LayerMaskType damageLayer = LayerMaskType::EnemyHitBoxLayer;

private:
    DESCRIBED(AreaOfEffectAction);

    std::optional<Vec3> FindPlace(const Vec3& position) const;

    AreaOfEffectData areaOfEffectData;
    Ref<AreaOfEffect> areaOfEffectTemplate;
    Ref<SubAction> endAction;
    bool followTarget = false;
    LayerMask ground;
    bool isTriggerOnce = false; ///< Between two preparations.
    bool notCheckGround = false;

    bool _isTriggered = false;
};

/// The same as a missile's hit action: it also puts the missile on a layer of its team.
class DaggerAoeEffectAction : public AreaOfEffectAction {
public:
    void Prepare(Object& target) override;
};

} // namespace Quorvane2::inline SubActions
