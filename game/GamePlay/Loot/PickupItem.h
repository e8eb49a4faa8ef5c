#pragma once

#include <algorithm>
#include <vector>

#include "framework/Core/BaseMono.h"
#include "framework/Events/Events.h"
#include "framework/Events/RequestEvents.h"
#include "game/Collection/Collections.h"
#include "game/GamePlay/Rewards/RewardConfig.h"
#include "game/Items/ItemTypes.h"

namespace Engine {
class ParticleSystem;
class SpriteRenderer;
} // namespace Engine
namespace Velmora::inline Feedbacks {
class Feedback;
}
namespace Quorvane2 {
inline namespace Actors {
class Player;
}
inline namespace Data {
class PlayPersistentDataSO;
}
inline namespace Variables {
class PlayerVariable;
}
} // namespace Quorvane2

namespace Quorvane2::inline GamePlay {

class RunData;

/// Loot on the ground. Once it has landed and the hero may have it, it flies to the hero and grants its reward.
class PickupItem : public BaseMono {
public:
    static constexpr float MinPickupRange = 3.5f;

    PickupItem() { tick = true; }

    /// It is in the collection once, however often it is bound.
    void BindVariable() override;
    void UnbindVariable() override;
    void Initialize() override;
    void Tick() override;

    RewardType Type() const { return type; }
    void SetType(RewardType newType) { type = newType; }

    /// The equipment or gem that it carries.
    const Ref<Asset>& GetData() const { return data; }
    void SetData(Ref<Asset> item) { data = std::move(item); }

    float Value() const { return value * mult + add; }
    void SetBaseValue(float newValue) { value = newValue; }
    void SetupValue(float newMult, float newAdd);

    float PickupRange() const { return std::max(pickUpRange, MinPickupRange); }

    /// Below 0, its own range.
    void SetRadius(float radius) { _trueRange = radius < 0 ? PickupRange() : radius; }

    /// Does nothing for an index that it has no renderer for.
    void SetSprite(const Ref<Sprite>& sprite, int index);

    /// The toast to raise when it is taken.
    void SetNotiData(Ref<NotificationEvent> event, Ref<NotificationData> toast);

    /// Lights the glow of that rank, if it has one, and no other.
    void ShowRank(EquipmentRank rank);

    bool Grounded() const { return grounded; }
    void OnGrounded();
    void ForceCanPickup() { canPickup = true; }

    /// Grants what goes to the profile or the run, without a file write, and announces it.
    void Collect();

private:
    DESCRIBED(PickupItem);

    bool MayFlyTo(const Player& hero) const;
    void FlyTo(Player& hero);
    void Grant();

    Ref<RunData> runData;
    Ref<PickupCollection> collection;
    Ref<PlayPersistentDataSO> playDataSO;
    Ref<PlayerVariable> player;
    RewardType type = RewardType::Equipment;
    float value = 1;
    Ref<Asset> data;
    float pickUpRange = 0;
    float pickupDelay = 0; ///< Seconds after landing from which, in a cleared room, it flies from any distance.
    bool despawnOnPickedUp = true;
    bool destroyWhenDespawn = false;
    std::vector<Ref<SceneObject>> visuals; ///< One of them is shown.
    Ref<ParticleSystem> pickupFx;
    std::vector<Ref<SpriteRenderer>> sprites;
    std::vector<Ref<SceneObject>> rankGlows; ///< By equipment rank.
    Ref<IdentityEvent> identityEvent;
    Ref<Feedback> collectFeedback;
    float pickupSpeed = 20; ///< Metres a second.

    bool grounded = false;
    bool canPickup = false;
    float dropTime = 0;
    bool pickedUp = false;
    float mult = 1;
    float add = 0;
    float _trueRange = 0;
    Ref<NotificationData> _notiData;
    Ref<NotificationEvent> _notiEvent;
};

} // namespace Quorvane2::inline GamePlay
