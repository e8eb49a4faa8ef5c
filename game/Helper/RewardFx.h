#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/Scene/Routine.h"
#include "framework/Feedbacks/Feedback.h"
#include "framework/ObjectPooling/Pools.h"
#include "game/Helper/OptionalFx.h"

/// Scatters loot and sends rewards flying. A `Pickup` is a component with `SetBaseValue(value)`,
/// `SetupValue(mult, add)` and `OnGrounded()`; an `Icon` is one with `DoFly()`.
namespace Quorvane2::inline Helpers::FxHelper {

namespace Scatter {

void Place(Component& pickup, const Vec3& from, bool randomRotation);

/// `point` moved by up to `offset`, and then onto walkable ground if there is any within `reach`.
Vec3 Stray(Vec3 point, float offset, float reach);

/// A point of the circle in which a fixed number of pickups lands, from its centre.
Vec3 LandingOffset();

/// `onGrounded` is not called for a pickup that has gone back to the pools meanwhile.
void Toss(Component& pickup, const Vec3& to, std::function<void()> onGrounded);

} // namespace Scatter

/// Splits a whole `value` among as many pickups as `minDropSplit` goes into it, up to `maxDropCount`. Each lands near
/// the one before.
template <class Pickup>
std::vector<Ref<Pickup>> SpawnPickupMulti(Pools& pools, const Vec3& from, Vec3 to, float offset, bool randomRotation,
                                          float value, const Ref<Pickup>& pickupTemplate, const Ref<Feedback>& feedback,
                                          int maxDropCount, int minDropSplit) {
    constexpr float GroundReach = 10;
    const int total = RoundToInt(value);
    const int split = std::max(minDropSplit, 1);
    const int count = std::min(maxDropCount, total / split + (total % split != 0 ? 1 : 0));
    if (count <= 0) return {};

    const int share = total / count;
    std::vector<Ref<Pickup>> pickups;
    for (int index = 0; index < count; ++index) {
        Pickup& pickup = pools.Spawn(pickupTemplate);
        Scatter::Place(pickup, from, randomRotation);
        pickup.SetBaseValue(1);
        pickup.SetupValue(static_cast<float>(share), index == count - 1 ? static_cast<float>(total % count) : 0);
        to = Scatter::Stray(to, offset, GroundReach);
        Scatter::Toss(pickup, to, [&pickup] { pickup.OnGrounded(); });
        pickups.push_back(pickup);
    }
    PlayIfSet(feedback);
    return pickups;
}

/// Shares `value` equally among `count` pickups.
template <class Pickup>
std::vector<Ref<Pickup>> SpawnPickupMulti(Pools& pools, const Vec3& from, Vec3 to, float offset, bool randomRotation,
                                          float value, int count, const Ref<Pickup>& pickupTemplate,
                                          const Ref<Feedback>& feedback) {
    constexpr float GroundReach = 5;
    if (count <= 0) return {};

    std::vector<Ref<Pickup>> pickups;
    for (int index = 0; index < count; ++index) {
        const Vec3 landing = to + Scatter::LandingOffset();
        Pickup& pickup = pools.Spawn(pickupTemplate);
        Scatter::Place(pickup, from, randomRotation);
        pickup.SetupValue(1, 0);
        pickup.SetBaseValue(value / count);
        to = Scatter::Stray(to, offset, GroundReach);
        Scatter::Toss(pickup, landing, [&pickup] { pickup.OnGrounded(); });
        pickups.push_back(pickup);
    }
    PlayIfSet(feedback);
    return pickups;
}

/// Sends off one icon for each unit of `value`, up to 20, ten in a real second.
template <class Icon>
Routine IESpawnReward(Ref<Pools> pools, float value, Ref<Icon> iconTemplate, Ref<Transform> container, Vec3 position,
                      Delegate<> onComplete = {}) {
    constexpr int MaxIcons = 20;
    constexpr float Interval = 0.1f;
    for (int left = std::min(RoundToInt(value), MaxIcons); left > 0; --left) {
        Icon& icon = pools->Spawn(iconTemplate, container.Get());
        icon.GetTransform().SetPosition(position);
        icon.DoFly();
        co_await WaitRealSeconds(Interval);
    }
    onComplete();
}

} // namespace Quorvane2::inline Helpers::FxHelper
