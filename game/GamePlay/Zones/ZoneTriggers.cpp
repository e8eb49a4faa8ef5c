/*
 * Two scene triggers that report a zone's index through integer events. One measures its distance
 * to the player on each tick and fires once until it is initialized again. The other waits for
 * colliders to enter and looks among their parents for a hero or an enemy.
 */
#include "game/GamePlay/Zones/ZoneTriggers.h"

#include "engine/Physics/Collider.h"
#include "engine/Reflection/Describe.h"
#include "game/Actor/Enemy/AIEnemy.h"
#include "game/Actor/States/Enemy/AIMoveStates.h"
#include "game/Variables/PlayerVariable.h"

namespace Quorvane2::inline GamePlay {

ENGINE_TYPE(ZoneSpawnTrigger, BaseMono) {
    FIELD(zoneIndex);
    FIELD(zoneSpawnEvent).Default("run/events/zone_reached");
    FIELD(player).Default("variables/player");
    FIELD(radius);
}

ENGINE_TYPE(ZoneDoorTrigger, BaseMono) {
    FIELD(zoneIndex);
    FIELD(playerEnterZoneEvent).Default("run/events/zone_entered");
}

void ZoneSpawnTrigger::Tick() {
    const Ref<Player> hero = player->Value();
    if (_triggered || !hero || !hero->Alive()) return;
    if (Distance(hero->Position(), GetTransform().Position()) > radius) return;
    // Set before the event goes out, so a listener that leads back here finds the trigger spent.
    _triggered = true;
    zoneSpawnEvent->Raise(zoneIndex);
}

void ZoneDoorTrigger::OnTriggerEnter(Collider& other) {
    if (Player* hero = other.GetComponentInParent<Player>()) {
        hero->SetZoneIndex(zoneIndex);
        if (playerEnterZoneEvent) playerEnterZoneEvent->Raise(zoneIndex);
    }
    if (const AIEnemy* enemy = other.GetComponentInParent<AIEnemy>()) {
        // In a state other than patrol the cast gives null, and the enemy carries on undisturbed.
        if (auto* patrol = dynamic_cast<AIPatrolState*>(enemy->GetStateMachine().CurrentState()))
            patrol->RandomTargetPatrol();
    }
}

} // namespace Quorvane2::inline GamePlay
