#pragma once

#include "engine/Physics/Contacts.h"
#include "framework/Core/BaseMono.h"
#include "framework/Events/Events.h"
#include "game/Namespaces.h"

namespace Quorvane2::inline Variables {
class PlayerVariable;
}

namespace Quorvane2::inline GamePlay {

/// Asks for its zone's enemies when the living hero first comes within its radius.
class ZoneSpawnTrigger : public BaseMono {
public:
    ZoneSpawnTrigger() { tick = true; }

    void Initialize() override { _triggered = false; }
    void Tick() override;

    int ZoneIndex() const { return zoneIndex; }

private:
    DESCRIBED(ZoneSpawnTrigger);

    int zoneIndex = 0;
    Ref<IntegerEvent> zoneSpawnEvent;
    Ref<PlayerVariable> player;
    float radius = 0;
    bool _triggered = false;
};

/// A trigger volume at a zone's way in. It tells the hero which zone this is, and turns patrolling enemies back.
class ZoneDoorTrigger : public BaseMono, public ITriggerListener {
public:
    void OnTriggerEnter(Collider& other) override;

private:
    DESCRIBED(ZoneDoorTrigger);

    int zoneIndex = 0;
    Ref<IntegerEvent> playerEnterZoneEvent;
};

} // namespace Quorvane2::inline GamePlay
