/*
 * Watches the hero's distance every tick and fires once on entering and once on leaving, with
 * playerIn remembering which comes next. For each change the virtual hook runs before the public
 * signal, so a TriggerEventArea raises its event ahead of the signal's listeners.
 */
#include "game/GamePlay/Interactables/TriggerArea.h"

#include "engine/Reflection/Describe.h"
#include "framework/Utils/SimpleMath.h"
#include "game/Actor/Player/Player.h"
#include "game/Variables/PlayerVariable.h"

namespace Quorvane2::inline GamePlay {

ENGINE_TYPE(TriggerArea, BaseMono) {
    FIELD(player).Default("variables/player");
    FIELD(radius);
    METHOD(TriggerPlayerInEvent);
    METHOD(TriggerPlayerOutEvent);
}

ENGINE_TYPE(TriggerEventArea, TriggerArea) {
    FIELD(ev).Required();
}

void TriggerArea::Initialize() {
    BaseMono::Initialize();
    playerIn = false;
}

void TriggerArea::Tick() {
    BaseMono::Tick();
    if (!playerIn && IsPlayerIn()) {
        // Comes before the hook and the signal, so that a listener may switch the object on again
        // without being overruled.
        GetSceneObject().SetActive(false);
        playerIn = true;
        OnPlayerIn();
        TriggerPlayerInEvent();
    } else if (playerIn && IsPlayerOut()) {
        playerIn = false;
        OnPlayerOut();
        TriggerPlayerOutEvent();
    }
}

bool TriggerArea::IsPlayerIn() const {
    return IsLivingPlayerWithin(radius);
}

bool TriggerArea::IsPlayerOut() const {
    constexpr float LeavingMargin = 0.5f;
    // The margin keeps a hero on the edge from firing both ways in turn: with a radius of 3 he
    // enters within 3 and leaves beyond 3.5. A dead or missing hero counts as out.
    return !IsLivingPlayerWithin(radius + LeavingMargin);
}

bool TriggerArea::IsLivingPlayerWithin(float range) const {
    const Ref<Player> hero = player->Value();
    return hero && hero->Alive() && SimpleMath::InRange(hero->Position(), GetTransform().Position(), range);
}

} // namespace Quorvane2::inline GamePlay
