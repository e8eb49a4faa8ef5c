#pragma once

#include <algorithm>

#include "game/Items/ItemData.h"
#include "game/Parameters/ParameterModifyPassive.h"

namespace Engine {
class SceneObject;
}

namespace Quorvane2::inline Items {

/// A kind of gem, or as a copy one stack of them in the bag.
class GemData : public ItemData {
public:
    static constexpr int MaxStack = 99999;

    GemData() { type = ItemType::Gem; }

    const Ref<Sprite>& Icon() const override { return gemPassive->Icon(); }
    std::string GetTitle() const override;
    std::string GetDesc() const override { return gemPassive->GetDesc(); }

    ParameterModifyPassive& GemPassive() const { return *gemPassive; }
    GemTier Tier() const { return tier; }

    /// Its own look on the ground, if it has one.
    SceneObject* PickupTemplate() const { return pickupTemplate.Get(); }

    int Stack() const { return stack; }
    void SetStack(int count) { stack = count; }
    bool IsFullStack() const { return stack >= MaxStack; }
    int FreeStack() const { return std::max(0, MaxStack - stack); }

    void Validate(Validation& check) const override;

private:
    DESCRIBED(GemData);

    Ref<ParameterModifyPassive> gemPassive;
    GemTier tier = GemTier::Tier1;
    Ref<SceneObject> pickupTemplate;
    std::string title;
    int stack = 0;
};

} // namespace Quorvane2::inline Items
