/*
 * Carries out tutorial steps that act on the hero, the saved profile, pickups and rooms. The
 * description blocks name the fields that data can set, some with a default path or a lower limit.
 * The base class calls Apply from Begin and then reports completion, so an Apply that returns
 * early still lets the tutorial move on. Hero, room and enemy are looked up through shared
 * variables when Apply runs and are not kept between runs.
 */
#include "game/Tutorial/Actions/GameActions.h"

#include "engine/Reflection/Describe.h"
#include "game/Actor/Enemy/AIEnemy.h"
#include "game/Actor/Player/Player.h"
#include "game/GamePlay/Loot/PickupItem.h"
#include "game/GamePlay/Rooms/Room.h"
#include "game/GamePlay/Zones/ZoneConfig.h"
#include "game/Utils/GameConstants.h"

namespace Quorvane2::inline Tutorials {

ENGINE_ENUM(TutorialChangeStatAction::ChangeStatType, Heal, IncreaseEXP, GodMode, Invincible);

ENGINE_TYPE(TutorialChangeStatAction, InstantTutorialAction) {
    FIELD(dataSO).Default("profile/player");
    FIELD(playerVariable).Default("variables/player");
    FIELD(changeStatType);
    FIELD(value1);
    FIELD(value2);
}

void TutorialChangeStatAction::Apply() {
    // Experience goes to the profile and needs no hero, so this case is settled before the lookup.
    // Placed below it, a step run between scenes would lose the experience.
    if (changeStatType == ChangeStatType::IncreaseEXP) return dataSO->IncreaseEXP(value1);
    // Without a hero, as between scenes, the step still goes on.
    Player* player = playerVariable->Value().Get();
    if (!player) return;
    switch (changeStatType) {
    // The value is handed over as it stands, with no current hit points added: 50 passes 50.
    case ChangeStatType::Heal: return player->ForceSetHP(value1);
    // Here the value acts as a switch: 1 turns the mode on, 0 or -1 turns it off.
    case ChangeStatType::GodMode: return player->SetGodMode(value1 > 0);
    case ChangeStatType::Invincible: return player->SetInvincible(value1 > 0);
    // Handled above; the case stays so that the switch names every value of the enum.
    case ChangeStatType::IncreaseEXP: return;
    }
}

ENGINE_TYPE(PlayerStatsData) {
    FIELD(health).AtLeast(0);
}

ENGINE_TYPE(TutorialSetPlayerStatAction, InstantTutorialAction) {
    FIELD(playerStatsData);
    FIELD(playerVariable).Default("variables/player");
}

void TutorialSetPlayerStatAction::Apply() {
    if (Player* player = playerVariable->Value().Get()) player->ForceSetHP(static_cast<float>(playerStatsData.health));
}

ENGINE_TYPE(TutorialForceAddCurrencyAction, InstantTutorialAction) {
    FIELD(dataSO).Default("profile/player");
    FIELD(currencyType);
    FIELD(currencyAmount);
}

void TutorialForceAddCurrencyAction::Apply() {
    dataSO->AddCurrency(currencyType, currencyAmount, ResourceEvent::ForceTutorial, true);
}

ENGINE_TYPE(TutorialForceGachaRankAction, InstantTutorialAction) {
    FIELD(gachaGlobalData).Default("profile/gacha");
    FIELD(targetRank);
}

ENGINE_TYPE(TutorialForcePickupAction, InstantTutorialAction) {
    FIELD(pickupIdentity).Required();
    FIELD(pickupCollection).Default("loot/pickups/all");
}

void TutorialForcePickupAction::Apply() {
    // A match does not end the loop, so all pickups that share the identity are reached. Empty
    // entries are passed over.
    for (const Ref<PickupItem>& pickup : pickupCollection->List()) {
        if (pickup && pickup->GetIdentity() == pickupIdentity) pickup->ForceCanPickup();
    }
}

ENGINE_TYPE(TutorialForcePlayerTransformAction, InstantTutorialAction) {
    FIELD(playerVariable).Default("variables/player");
    FIELD(target);
}

void TutorialForcePlayerTransformAction::Apply() {
    constexpr float TurnSpeed = 999;
    // The identity may hold something other than an enemy; the cast then gives null and the hero
    // is not turned.
    const AIEnemy* enemy = target ? target->Value().As<AIEnemy>() : nullptr;
    Player* hero = playerVariable ? playerVariable->Value().Get() : nullptr;
    // Without a hero, as between scenes, the step still goes on.
    if (!enemy || !hero) return;
    // Enemy minus hero points toward the enemy: from x 2 to x 5 gives 3 along x. Swapped operands
    // would turn the hero away.
    const Vec3 offset = Flat(enemy->GetTransform().Position() - hero->GetTransform().Position());
    hero->RotateDirection(Normalized(offset), TurnSpeed, true);
}

ENGINE_TYPE(TutorialSpawnEnemy, InstantTutorialAction) {
    FIELD(zoneConfig).Required();
    FIELD(roomVariable).Default("run/state/room");
    FIELD(threatLevel);
    FIELD(spawnMask);
}

void TutorialSpawnEnemy::Apply() {
    // When the variable holds no Room, nothing spawns and the step completes all the same.
    if (Room* room = roomVariable->Value().As<Room>()) zoneConfig->SpawnEnemies(*room, threatLevel, spawnMask);
}

} // namespace Quorvane2::inline Tutorials
