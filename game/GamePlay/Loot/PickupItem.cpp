/*
 * Runs a pickup from landing to reward. OnGrounded starts the wait, Tick asks MayFlyTo until it
 * agrees, and FlyTo then moves the pickup to the hero and collects it on contact. The flags
 * grounded, canPickup and pickedUp record this progress, and Initialize clears them so that the
 * object can be used again. The reward goes two ways: the hero receives the type and value, and
 * Grant books what belongs to the profile or the run.
 */
#include "game/GamePlay/Loot/PickupItem.h"

#include "engine/Core/Random.h"
#include "engine/Core/Time.h"
#include "engine/Reflection/Describe.h"
#include "engine/Render/Sprite.h"
#include "engine/Render/SpriteRenderer.h"
#include "framework/ObjectPooling/Pools.h"
#include "framework/Utils/SimpleMath.h"
#include "game/Actor/Player/Player.h"
#include "game/Data/PlayPersistentDataSO.h"
#include "game/GamePlay/Missions/RunData.h"
#include "game/Helper/FxHelper.h"
#include "game/Helper/OptionalFx.h"
#include "game/Items/EquipmentData.h"
#include "game/Items/GemData.h"
#include "game/Utils/GameConstants.h"
#include "game/Variables/PlayerVariable.h"

namespace Quorvane2::inline Collections {
VELMORA_CLOSING(PickupCollection);
}

namespace Quorvane2::inline GamePlay {

ENGINE_TYPE(PickupItem, BaseMono) {
    FIELD(runData).Default("profile/run");
    FIELD(collection).Required();
    FIELD(playDataSO).Default("profile/player");
    FIELD(player).Default("variables/player");
    FIELD(type).Named("rewardType");
    FIELD(value);
    FIELD(data);
    FIELD(pickUpRange);
    FIELD(pickupDelay).AtLeast(0);
    FIELD(despawnOnPickedUp);
    FIELD(destroyWhenDespawn);
    FIELD(visuals);
    FIELD(pickupFx);
    FIELD(sprites);
    FIELD(rankGlows);
    FIELD(identityEvent).Default("run/events/signal");
    FIELD(collectFeedback);
    FIELD(pickupSpeed).AtLeast(0);
    METHOD(OnGrounded);
    METHOD(ForceCanPickup);
}

void PickupItem::BindVariable() {
    BaseMono::BindVariable();
    if (!collection->Contains(this)) collection->Add(this);
}

void PickupItem::UnbindVariable() {
    BaseMono::UnbindVariable();
    collection->Remove(this);
}

void PickupItem::Initialize() {
    BaseMono::Initialize();
    grounded = canPickup = pickedUp = false;
    SetupValue(1, 0);
    // Back to the pickup's own range, so a dropper that wants another radius must set it after
    // this.
    SetRadius(-1);
    // With no visuals there is nothing to draw from, and the random index below would have no
    // valid value.
    if (visuals.empty()) return;
    for (const Ref<SceneObject>& visual : visuals) visual->SetActive(false);
    visuals[EngineRandom().Range(0, static_cast<int>(visuals.size()))]->SetActive(true);
}

void PickupItem::Tick() {
    BaseMono::Tick();
    const Ref<Player> hero = player->Value();
    if (!hero || !hero->Alive() || pickedUp) return;
    // Once true, canPickup is not asked again, so the pickup keeps following a hero who moves out
    // of range. ForceCanPickup gets here without a landing.
    if (grounded && !canPickup) canPickup = MayFlyTo(*hero);
    if (canPickup) FlyTo(*hero);
}

void PickupItem::SetupValue(float newMult, float newAdd) {
    mult = newMult;
    add = newAdd;
}

void PickupItem::SetSprite(const Ref<Sprite>& sprite, int index) {
    if (index >= 0 && index < std::ssize(sprites)) sprites[index]->sprite = sprite;
}

void PickupItem::SetNotiData(Ref<NotificationEvent> event, Ref<NotificationData> toast) {
    _notiEvent = std::move(event);
    _notiData = std::move(toast);
}

void PickupItem::ShowRank(EquipmentRank rank) {
    for (std::size_t index = 0; index < rankGlows.size(); ++index) {
        rankGlows[index]->SetActive(index == static_cast<std::size_t>(rank));
    }
}

void PickupItem::OnGrounded() {
    grounded = true;
    // The pickup delay is measured from this moment and not from the spawn.
    dropTime = Time::Now();
}

void PickupItem::Collect() {
    PlayIfSet(collectFeedback);
    // Granting precedes both events, so their listeners find the profile and the run already
    // updated. Nothing here checks pickedUp, so a second call would grant again; FlyTo does the
    // guarding for its own call.
    Grant();
    if (identity) identityEvent->Raise(identity);
    // Taking the toast out of the field keeps it from being raised twice.
    const Ref<NotificationData> toast = std::exchange(_notiData, nullptr);
    if (toast && _notiEvent) _notiEvent->Raise(toast);
}

bool PickupItem::MayFlyTo(const Player& hero) const {
    const bool isNear = SimpleMath::InRange(hero.Position(), GetTransform().Position(), _trueRange);
    // With a delay of 2, a pickup that landed at 10 flies from any distance from 12 on. Before the
    // room is cleared, it has to be near, equipment also needs a free slot, and consumables stay
    // where they are.
    if (hero.RoomCleared()) return isNear || Time::Now() - dropTime >= pickupDelay;
    if (type == RewardType::Equipment) return isNear && playDataSO->RemainSlot() > 0;
    return isNear && type != RewardType::Consumable;
}

void PickupItem::FlyTo(Player& hero) {
    constexpr float Touching = 0.1f;
    // At a speed of 20 and a frame of 0.02 seconds it moves 0.4. The target is read anew each
    // frame, so it follows a moving hero.
    const Vec3 position = MoveTowards(GetTransform().Position(), hero.LockPosition(), pickupSpeed * Time::DeltaTime());
    GetTransform().SetPosition(position);
    if (Distance(position, hero.LockPosition()) > Touching) return;

    pickedUp = true; // First, so that a listener which throws cannot have it granted again.
    // Grant has no case for apples or strength potions, so this call is what passes their value
    // on.
    hero.Collect(type, Value());
    Collect();
    FxHelper::SpawnFx(*pools, position, Axis::Forward, pickupFx);
    if (despawnOnPickedUp) pools->Despawn(GetSceneObject(), destroyWhenDespawn);
}

void PickupItem::Grant() {
    const int amount = RoundToInt(Value());
    switch (type) {
    case RewardType::Equipment:
        // The cast gives null for missing data or data of another kind, and then nothing is
        // granted.
        if (const auto item = data.As<EquipmentData>()) playDataSO->ReceiveNewEquipments({item}, false);
        break;
    case RewardType::Gem:
        if (const auto gem = data.As<GemData>()) playDataSO->ReceiveNewGem(gem->Id(), amount, false);
        break;
    case RewardType::Soul:
        playDataSO->AddCurrency(CurrencyType::SoulFragment, amount, ResourceEvent::Combat, false);
        break;
    case RewardType::PremiumCurrency:
        playDataSO->AddCurrency(CurrencyType::PremiumCurrency, amount, ResourceEvent::Combat, false);
        break;
    case RewardType::ArrowBundle: runData->ChangeValueArrowBundle(value); break;
    default: break;
    }
}

} // namespace Quorvane2::inline GamePlay
