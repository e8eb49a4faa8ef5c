/*
 * Checks a room's content against the rules that its spawning relies on. The constructor builds
 * the navigation floor from the terrain's grid and adds those of the sub-maps behind warp gates;
 * Run then tests the room's zones and lets each IRoomChecked component in the scene call back with
 * its own demands. Findings go to the Validation that was passed in, and ownedZones carries the
 * claims of one component over to the next.
 */
#include "game/GamePlay/Rooms/RoomCheck.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Content/Validation.h"
#include "engine/Level/AtMark.h"
#include "engine/Level/LevelAsset.h"
#include "engine/Level/LevelSolids.h"
#include "engine/Level/Terrain.h"
#include "engine/Navigation/NavMesh.h"
#include "engine/Scene/Scene.h"
#include "game/GamePlay/Interactables/WarpGateInteractable.h"
#include "game/GamePlay/Rooms/Room.h"
#include "game/GamePlay/Zones/ZoneTriggers.h"

namespace Quorvane2::inline GamePlay {

namespace {

/// A zone may be centred on a prop or a pool, but not out in the woods.
constexpr float ZoneCentreReach = 2.5f;

// Accepts an empty reference, since components are still checked after CheckZones has given up on
// an empty place in the list.
bool IsNatural(const Ref<ZoneConfig>& zone) {
    return zone && zone->ZoneType() == EnemyZoneType::Natural;
}

} // namespace

RoomCheck::RoomCheck(const Room& room, Validation& check)
    : room(room), check(check), scene(room.GetTransform().Root().GetSceneObject()) {
    const Terrain* terrain = scene.GetComponentInChildren<Terrain>(Inactive::Include);
    // Without a themed level no floor is built, and RequireOnFloor then lets every point pass.
    if (!terrain || !terrain->GetLevel() || !terrain->GetLevel()->theme) return;
    Require(IsZero(terrain->GetTransform().Position()), *terrain, "a mission's terrain must stand at the origin");
    floor.emplace(BuildLevelSolids(terrain->GetLevel()->Grid()).navigation);
    AddSubMapFloors();
}

void RoomCheck::AddSubMapFloors() {
    // What stands in a sub-map, such as the zones of its fights, is checked against its floor as well.
    std::vector<const SceneAsset*> added;
    for (const WarpGateInteractable* gate : scene.GetComponentsInChildren<WarpGateInteractable>(Inactive::Include)) {
        const SceneAsset* subMap = gate->SubMap();
        // Several gates may lead to the same sub-map, whose floor is needed only once.
        if (!subMap || !subMap->root || std::ranges::count(added, subMap) > 0) continue;
        added.push_back(subMap);
        if (const Terrain* terrain = subMap->root->GetComponentInChildren<Terrain>(Inactive::Include))
            subMapFloors.push_back(std::make_unique<ScopedNavGeometry>(terrain->PlannedGeometry()));
    }
}

void RoomCheck::Run() {
    CheckZones();
    for (const IRoomChecked* each : scene.GetComponentsInChildren<IRoomChecked>(Inactive::Include))
        each->CheckIn(*this);
}

void RoomCheck::CheckZones() {
    const std::vector<Ref<ZoneConfig>>& zones = room.ZoneConfigs();
    for (const Ref<ZoneConfig>& zone : zones) {
        // Stops here because the loops below dereference every zone.
        if (!zone) return check.Fail("zoneConfigs", "zoneConfigs has an empty place");
        RequireOnFloor(*zone, zone->SelectedShape().Position(), ZoneCentreReach);
    }
    for (const Ref<ZoneConfig>& natural : zones) {
        if (!IsNatural(natural)) continue;
        for (const Ref<ZoneConfig>& step : zones) {
            const auto standsIn = [&](const Ref<ZoneConfig>& zone) {
                return IsNatural(zone) && zone->ZoneIndex() == natural->ZoneIndex() &&
                       zone->ThreatLevel() == step->ThreatLevel();
            };
            // A run plays natural zones of one threat only, the highest that fits. If zone 1 is
            // natural at threat 0 and any zone in the room has threat 3, a run at 3 skips the
            // former, so zone 1 needs a natural entry at 3 too. Steps at or below the natural
            // zone's own threat ask for nothing.
            Require(step->ThreatLevel() <= natural->ThreatLevel() || std::ranges::any_of(zones, standsIn), *step,
                    fmt::format("from its threat on, zone {} has no natural enemies", natural->ZoneIndex()));
        }
    }
}

void RoomCheck::Require(bool holds, const Object& who, const std::string& message) {
    if (!holds) check.Fail("", fmt::format("{}: {}", who.ToString(), message));
}

void RoomCheck::RequireOnFloor(const Component& target, float reach, const Vec3& offset) {
    // Uses the planned position from the mark, with the offset added to it, not the transform's
    // current one.
    RequireOnFloor(target, AtMark::PlannedPosition(target.GetTransform()) + offset, reach);
}

void RoomCheck::RequireOnFloor(const Object& who, const Vec3& point, float reach) {
    // The reach is a tolerance: a zone centre passes if the mesh is found within 2.5 of it.
    if (floor && !NavMesh::SamplePosition(point, reach))
        check.Fail(PlaceOf(who),
                   fmt::format("{}: ({:.1f}, {:.1f}) is off the navigation mesh", who.ToString(), point.x, point.z));
}

// The failure is placed at the mark that positioned the object, as that is what has to be edited.
// A zone's mark belongs to its selected shape, other components carry their own, and without one
// the general place is used.
ContentPlace RoomCheck::PlaceOf(const Object& who) const {
    // A base in another file that wrote the mark is named after the line that gave it.
    if (const auto* zone = dynamic_cast<const ZoneConfig*>(&who))
        return check.PlaceOfGiven(*zone, fmt::format("{}/mark", zone->SelectedShapeField()));
    const auto* component = dynamic_cast<const Component*>(&who);
    const AtMark* mark = component ? component->GetComponent<AtMark>() : nullptr;
    return mark ? check.PlaceOfGiven(*mark, "mark") : check.PlaceOf("");
}

void RoomCheck::RequireOwnZones(const Component& owner, const std::vector<Ref<ZoneConfig>>& zones) {
    // A zone for threat 0 is the fallback that fits a run at any threat from 0 up.
    Require(std::ranges::count(zones, nullptr) == 0 && ZoneConfig::ForThreat(zones, 0), owner,
            "it needs a zone for threat 0");
    for (const Ref<ZoneConfig>& zone : zones) {
        // Already reported above, so the remaining zones can still be checked.
        if (!zone) continue;
        Require(std::ranges::count(room.ZoneConfigs(), zone) > 0, *zone,
                "it must be among the room's zoneConfigs, or it spawns on the first visit only");
        // The list spans all owners, so a zone claimed by two of them, or listed twice by one, is
        // reported at the second claim.
        Require(!IsNatural(zone) && std::ranges::count(ownedZones, zone) == 0, *zone,
                fmt::format("{} waits for its enemies, so nothing else may spawn it", owner.ToString()));
        ownedZones.push_back(zone);
    }
}

void RoomCheck::RequireNaturalZone(const Component& owner, int zoneIndex) {
    const bool triggered = std::ranges::any_of(scene.GetComponentsInChildren<ZoneSpawnTrigger>(Inactive::Include),
                                               [&](const auto* trigger) { return trigger->ZoneIndex() == zoneIndex; });
    const auto spawns = [&](const Ref<ZoneConfig>& zone) {
        // Zone 0 and pre-spawned zones appear when the room starts, while any other index needs a
        // ZoneSpawnTrigger. A natural zone 2 at threat 0 therefore passes only with a trigger for
        // 2 or with ForcePreSpawn.
        return IsNatural(zone) && zone->ZoneIndex() == zoneIndex && zone->ThreatLevel() <= 0 &&
               (zoneIndex == 0 || zone->ForcePreSpawn() || triggered);
    };
    Require(std::ranges::any_of(room.ZoneConfigs(), spawns), owner,
            fmt::format("nothing spawns zone {}: it needs a natural zone for threat 0, and a trigger", zoneIndex));
}

} // namespace Quorvane2::inline GamePlay
