/*
 * Handles what rooms share: collecting spawn markers, running the room's routine, and picking
 * positions and facings. Setup fills the marker list that the spawn lookups read, so it must run
 * before them. The position queries work from the drop placeholder's points, with the hero's place
 * or a random point as fallback.
 */
#include "game/GamePlay/Rooms/BaseRoom.h"

#include <algorithm>

#include "engine/Core/Random.h"
#include "engine/Navigation/NavMesh.h"
#include "engine/Reflection/Describe.h"
#include "game/Collection/DamageTakerCollection.h"
#include "game/GamePlay/Loot/DropPlaceholder.h"
#include "game/Variables/PlayerVariable.h"

namespace Quorvane2::inline GamePlay {

namespace {
constexpr float RandomPositionRadius = 15;
constexpr float NearPlayerRange = 10;
} // namespace

VELMORA_CLOSING(RoomVariable);

ENGINE_TYPE(BaseRoom, BaseMono) {
    FIELD(player).Default("variables/player");
    FIELD(collections);
    METHOD(SetIsClear);
}

void BaseRoom::Setup() {
    SetIsClear(false);
    // Inactive markers are included, because the loop below switches them off and a second Setup
    // would otherwise miss them.
    const std::vector<SpawnPosition*> markers = GetComponentsInChildren<SpawnPosition>(Inactive::Include);
    for (SpawnPosition* marker : markers) marker->GetSceneObject().SetActive(false);
    spawnPositions.assign(markers.begin(), markers.end());
    ApplyEnvironment();
}

void BaseRoom::StartRoom() {
    // Ends an earlier run first, so that restarting does not leave two loops going.
    StopRoutine(_roomRoutine);
    _roomRoutine = StartRoutine(IELoop());
}

std::vector<SpawnPosition*> BaseRoom::GetSpawnPositions(SpawnPositionType type) const {
    std::vector<SpawnPosition*> found;
    for (const Ref<SpawnPosition>& marker : spawnPositions) {
        if (marker && marker->Type() == type) found.push_back(marker.Get());
    }
    return found;
}

SpawnPosition* BaseRoom::GetSpawnPosition(SpawnPositionType type) const {
    const std::vector<SpawnPosition*> markers = GetSpawnPositions(type);
    return markers.empty() ? nullptr : markers[EngineRandom().Range(0, static_cast<int>(markers.size()))];
}

void BaseRoom::RemoveSpawnPosition(SpawnPosition* marker) {
    if (marker) std::erase(spawnPositions, marker);
}

Vec3 BaseRoom::GetRandomPosition() const {
    if (const DropPlaceholder* placeholder = GetDropPlaceholder(); placeholder && !placeholder->Positions().empty()) {
        const std::vector<Vec3>& points = placeholder->Positions();
        return points[EngineRandom().Range(0, static_cast<int>(points.size()))];
    }
    // Without points, picks a spot within 15 units of the room's position and moves it onto the
    // navigation mesh; if no mesh is in reach, the raw spot is returned.
    const Vec2 offset = EngineRandom().InsideUnitCircle() * RandomPositionRadius;
    const Vec3 point = Flat(GetTransform().Position()) + Vec3(offset.x, 0, offset.y);
    return NavMesh::SamplePosition(point, RandomPositionRadius).value_or(point);
}

Vec3 BaseRoom::FindPlayerPosition() const {
    const Ref<Player> hero = player->Value();
    if (!hero) return GetRandomPosition();

    Vec3 best = hero->Position();
    const DropPlaceholder* placeholder = GetDropPlaceholder();
    if (!placeholder) return best;
    // Starts at the range limit, so points 10 or more away never win. With points at 12, 7 and 4
    // the one at 4 is taken, or the one at 7 if that is occupied; if none is left, the hero's own
    // position stands.
    float bestDistance = NearPlayerRange;
    for (const Vec3& point : placeholder->Positions()) {
        const float distance = Length(Flat(point - hero->Position()));
        if (distance >= bestDistance || IsOccupied(point)) continue;
        best = point;
        bestDistance = distance;
    }
    return best;
}

bool BaseRoom::IsOccupied(const Vec3& point) const {
    const auto covers = [&](const Ref<IDamageTaker>& taker) {
        // Height is ignored, and a point exactly on the edge of the radius counts as covered.
        return taker && Length(Flat(point - taker->Position())) <= taker->Radius();
    };
    return std::ranges::any_of(collections,
                               [&](const auto& takers) { return std::ranges::any_of(takers->List(), covers); });
}

Quat BaseRoom::GetRotationFacingPlayer(const Vec3& pos) const {
    // Flattened, so that a height difference between the two does not tilt the result.
    if (const Ref<Player> hero = player->Value()) return LookRotation(Flat(hero->Position() - pos));
    return Euler(0, static_cast<float>(EngineRandom().Range(0, 360)), 0);
}

DropPlaceholder* BaseRoom::GetDropPlaceholder() const {
    // Looked up on first use and kept; while nothing is found, each call searches again.
    if (!_dropPlaceholder) _dropPlaceholder = GetComponentInChildren<DropPlaceholder>();
    return _dropPlaceholder.Get();
}

void BaseRoom::Validate(Validation& check) const {
    if (!GetComponentInChildren<DropPlaceholder>(Inactive::Include))
        check.Fail("", "the room needs a DropPlaceholder on its object or below");
    const auto isForHero = [](const SpawnPosition* marker) { return marker->Type() == SpawnPositionType::Player; };
    // Searches the objects below the room rather than spawnPositions, so the check does not depend
    // on Setup having run.
    if (std::ranges::none_of(GetComponentsInChildren<SpawnPosition>(Inactive::Include), isForHero))
        check.Fail("", "the room needs a SpawnPosition for the Player below its object");
}

} // namespace Quorvane2::inline GamePlay
