/*
 * Runs a mission's level from set-up until it is clear. Setup groups the zones, hides the props
 * and starts the culling that shows them near the hero; IELoop then spawns zone 0 and the chests,
 * plans the bounty and waits for isClear. Later zones come through SpawnByZoneIndex, which also
 * releases the bounty's target. Enemies requested by IESpawnEnemy enter _zoneEnemies on arrival
 * and leave it through their despawn event. Setup has to come before the loop, because the
 * bounty's place is picked from the groups it makes.
 */
#include "game/GamePlay/Rooms/Room.h"

#include <algorithm>
#include <memory>

#include "engine/Level/LevelAsset.h"
#include "engine/Level/LevelGrid.h"
#include "engine/Level/Terrain.h"
#include "engine/Physics/CullingGroup.h"
#include "engine/Reflection/Describe.h"
#include "engine/Scene/Scene.h"
#include "framework/Core/Identity.h"
#include "framework/Utils/SimpleMath.h"
#include "framework/Variables/MediaVariables.h"
#include "game/Actor/Enemy/AIEnemy.h"
#include "game/Combat/TeamConfig.h"
#include "game/GamePlay/Bounty/BountyManager.h"
#include "game/GamePlay/Chests/ChestConfig.h"
#include "game/GamePlay/Chests/ChestManager.h"
#include "game/GamePlay/Interactables/BaseInteractable.h"
#include "game/GamePlay/Missions/MissionConfigManager.h"
#include "game/GamePlay/Missions/MissionManager.h"
#include "game/GamePlay/Missions/RunData.h"
#include "game/GamePlay/Rewards/DropConfig.h"
#include "game/GamePlay/Rooms/PropSpawnWave.h"
#include "game/GamePlay/Run/RunPopups.h"
#include "game/Tutorial/TutorialManager.h"
#include "game/Variables/PlayerVariable.h"

namespace Quorvane2::inline GamePlay {

namespace {
constexpr float PropBands[] = {22, 45, 70};
constexpr int FirstHiddenBand = 2;
} // namespace

ENGINE_TYPE(MapBound) {
    FIELD(mapPivotPoint);
    FIELD(bound);
}

ENGINE_TYPE(MapBoundarySetup, BaseMono) {}

ENGINE_TYPE(Room, BaseRoom) {
    FIELD(zoneConfigs);
    FIELD(spawnWave);
    FIELD(chestConfigs);
    FIELD(zoneInteractable);
    FIELD(mapBound);
    FIELD(autoSpawnEnemmies);
    FIELD(mask);
    FIELD(mainCameraVariable).Default("heroes/controls/main_camera");
    FIELD(playerVariable).Default("variables/player");
    FIELD(runData).Default("profile/run");
    FIELD(missionManager);
    FIELD(bountyManager);
    FIELD(missionConfigManager).Default("profile/missions");
    FIELD(showPopupEvent).Default("events/show_popup");
    FIELD(chestManager);
    METHOD(SpawnAllEnemies);
    METHOD(SpawnByZoneIndex);
    METHOD(MaunalSpawnChest);
    METHOD(RandomDrop);
}

// Has to be set before the first spawn, since the requests for enemies and for the bounty's target
// pass it on.
void Room::SetConfig(TeamConfig& teamConfig) {
    _enemyTeamConfig = &teamConfig;
}

void Room::Setup() {
    BaseRoom::Setup();
    for (const Ref<BaseInteractable>& interactable : zoneInteractable) interactable->Initialize();
    GroupZones();
    // Props are hidden before the culling group exists, so that its first state changes find them
    // in a known state.
    for (const Ref<PropSpawnWave>& props : spawnWave) props->Init();
    if (chestManager) chestManager->Clear();
    SetupCulling();
    FitMapBound();
}

void Room::GroupZones() {
    mappedZoneConfigs.clear();
    for (const Ref<ZoneConfig>& zone : zoneConfigs) {
        const auto indexOf = [](const std::vector<Ref<ZoneConfig>>& zones) { return zones.front()->ZoneIndex(); };
        // A group is never empty, which is what lets indexOf read its front. Zones with the
        // indices 0, 2, 0, 1 give three groups in the order 0, 2, 1: first appearance counts, not
        // the number.
        const auto group = std::ranges::find(mappedZoneConfigs, zone->ZoneIndex(), indexOf);
        (group == mappedZoneConfigs.end() ? mappedZoneConfigs.emplace_back() : *group).push_back(zone);
    }
}

void Room::SetupCulling() {
    std::vector<BoundingSphere> spheres;
    spheres.reserve(spawnWave.size());
    // One sphere for each entry and in the same order, because OnCullingChanged uses the sphere's
    // index to look up spawnWave.
    for (const Ref<PropSpawnWave>& props : spawnWave)
        spheres.push_back({props->GetTransform().Position(), props->SphereRadius()});
    _cullingGroup = New<CullingGroup>();
    _cullingGroup->SetBoundingSpheres(std::move(spheres));
    _cullingGroup->SetBoundingDistances({std::begin(PropBands), std::end(PropBands)});
    _cullingGroup->onStateChanged.Add(this, &Room::OnCullingChanged);
}

void Room::OnCullingChanged(const CullingGroupEvent& change) {
    // Bands 0 and 1 show the props and later ones hide them, so the switch lies at the second
    // distance, 45.
    if (const Ref<PropSpawnWave>& props = spawnWave.at(change.index))
        props->CheckVisible(change.currentBand < FirstHiddenBand);
}

void Room::FitMapBound() {
    const Terrain* terrain = GetComponentInParent<Terrain>();
    // A corner set by hand wins over the terrain. As the corner made below fills the same field, a
    // repeated Setup does not create another.
    if (mapBound.mapPivotPoint || !terrain) return;
    const Rect area = terrain->GetLevel()->Grid().Area();
    Transform& corner = SceneObject::Create("MapCorner", &terrain->GetTransform()).GetTransform();
    corner.SetLocalPosition({area.Min().x, 0, area.Min().y});
    // The size is the difference of the corners: an area from (-20, -10) to (30, 40) puts the
    // pivot at x -20, z -10 and gives a bound of 50 by 50.
    mapBound = {&corner, area.Max() - area.Min()};
}

void Room::DoDisable() {
    // There is no group if Setup never ran or the room was already disabled. Clearing the
    // reference at the end makes a second call harmless.
    if (!_cullingGroup) return;
    _cullingGroup->onStateChanged.Remove(this, &Room::OnCullingChanged);
    _cullingGroup->Dispose();
    _cullingGroup = nullptr;
}

Routine Room::IELoop() {
    if (TutorialManager* tutorials = FindObjectOfType<TutorialManager>()) tutorials->CheckConditions();
    if (autoSpawnEnemmies) SpawnAllEnemies();
    SpawnAllChests();
    if (missionManager) missionManager->Initialize();
    if (bountyManager && bountyManager->IsInProgress()) DetermineBountySpawn();
    // Distances are measured from the hero, who need not exist yet during Setup; that is why the
    // reference point is set only here.
    if (const Ref<Player> hero = playerVariable->Value(); hero && _cullingGroup)
        _cullingGroup->SetDistanceReferencePoint(&hero->GetTransform());
    co_await WaitUntil([this] { return IsClear(); });
}

void Room::SpawnAllEnemies() {
    for (const Ref<ZoneConfig>& zone : zoneConfigs) zone->Initialize();
    // The played threat is the highest one that does not exceed the run's: with zones for 0, 3 and
    // 5 and a run at 4, it is 3. Both threat fields must be settled before SpawnByZoneIndex reads
    // them. With no fitting zone, -1 stands for none.
    const ZoneConfig* hardest = ZoneConfig::ForThreat(zoneConfigs, runData->selectedThreat);
    highestThreat = hardest ? hardest->ThreatLevel() : -1;
    currentThreat = runData->selectedThreat;
    SpawnByZoneIndex(0);
}

void Room::SpawnByZoneIndex(int zoneIndex) {
    for (const Ref<ZoneConfig>& zone : zoneConfigs) {
        const bool isPlayed = zone->ThreatLevel() == highestThreat && zone->ThreatLevel() <= currentThreat;
        // A pre-spawned zone is due together with zone 0 and no longer at its own index, so a
        // trigger for that index does not spawn it a second time.
        const bool isDue = zoneIndex == (zone->ForcePreSpawn() ? 0 : zone->ZoneIndex());
        // Zones of other types are left to whatever owns them, even when their index and threat
        // match.
        if (zone->ZoneType() == EnemyZoneType::Natural && isPlayed && isDue)
            zone->SpawnEnemies(*this, ZoneConfig::AnyThreat, mask);
    }
    SpawnBountyEnemy(zoneIndex);
}

Routine Room::IESpawnEnemy(Ref<AIConfig> config, int zoneIndex) {
    co_await IESpawnEnemy(config, GetRandomPosition(), zoneIndex);
}

Routine Room::IESpawnEnemy(Ref<AIConfig> config, Vec3 position, int zoneIndex, Ref<EnemyContainer> container) {
    // Shared, because the enemy may arrive after this routine has been stopped.
    const auto arrived = std::make_shared<bool>(false);
    // The enemy is counted and put in the container before the flag is raised, so whoever awaits
    // this routine finds both up to date.
    const auto onArrived = [this, zoneIndex, container, arrived](AIEnemy& enemy) {
        OnEnemySpawned(enemy, zoneIndex);
        if (container) container->Add(enemy);
        *arrived = true;
    };
    // The marker has to be settled first, because the rotation towards the hero is worked out from
    // the final position.
    position = ValidateSpawnPositions(*config, position);
    config->SpawnAsync({.teamConfig = _enemyTeamConfig,
                        .position = position,
                        .rotation = GetRotationFacingPlayer(position),
                        .threatLevel = runData->selectedThreat,
                        .appearAnim = true,
                        .canDrop = true,
                        .zoneIndex = zoneIndex,
                        .onCompleted = {this, onArrived}});
    // The callback may already have run inside SpawnAsync, and then there is nothing to wait for.
    if (!*arrived) co_await WaitUntil([arrived] { return *arrived; });
}

Vec3 Room::ValidateSpawnPositions(const AIConfig& config, const Vec3& position) {
    if (config.canSpawnRandomPosition || config.spawnPositionType == SpawnPositionType::Random) return position;
    SpawnPosition* marker = GetSpawnPosition(config.spawnPositionType);
    if (!marker) return position;
    // Taking the marker off the list keeps the next enemy from landing on it. With three such
    // markers, a fourth enemy finds none and keeps the position it was given.
    if (config.spawnMaxOnePerPosition) RemoveSpawnPosition(marker);
    return marker->GetTransform().Position();
}

void Room::OnEnemySpawned(AIEnemy& enemy, int zoneIndex) {
    enemy.OnDespawnEvent().Add(this, &Room::OnEnemyDespawn);
    // Filed under the index that was also sent with the spawn request; OnEnemyDespawn relies on
    // the enemy reporting that same index to find its list.
    _zoneEnemies[zoneIndex].emplace_back(&enemy);
}

void Room::OnEnemyDespawn(IActor& actor) {
    AIEnemy* enemy = dynamic_cast<AIEnemy*>(&actor);
    if (!enemy) return;
    enemy->OnDespawnEvent().Remove(this, &Room::OnEnemyDespawn);
    // Only the enemy is erased and the zone's entry stays, so GetEnemiesOfZone returns an empty
    // list for a beaten zone and null for one that never had an enemy.
    if (const auto zone = _zoneEnemies.find(enemy->ZoneIndex()); zone != _zoneEnemies.end())
        std::erase(zone->second, enemy);
}

const std::vector<Ref<AIEnemy>>* Room::GetEnemiesOfZone(int zoneIndex) const {
    const auto zone = _zoneEnemies.find(zoneIndex);
    return zone == _zoneEnemies.end() ? nullptr : &zone->second;
}

// Ascending, as the map is ordered by index, and including zones whose enemies are all gone.
std::vector<int> Room::GetEnemyZones() const {
    std::vector<int> indices;
    indices.reserve(_zoneEnemies.size());
    for (const auto& [index, enemies] : _zoneEnemies) indices.push_back(index);
    return indices;
}

void Room::DetermineBountySpawn() {
    if (!bountyManager->CanSpawnBountyTarget() || mappedZoneConfigs.empty()) return bountySpawnData.reset();

    // With fewer than three groups there is none between the first and the last, and the last is taken.
    const int last = static_cast<int>(mappedZoneConfigs.size()) - 1;
    // A group is drawn first and then a zone within it, so an index with many zones is no likelier
    // than one with few. With five groups, last is 4 and the draw is among groups 1 to 3.
    const Ref<ZoneConfig> zone = SimpleMath::GetRandomElement(
        last < 2 ? mappedZoneConfigs.back() : SimpleMath::GetRandomElement(mappedZoneConfigs, 1, last));
    if (const std::optional<Vec3> point = zone->FindSpawnPoint()) bountySpawnData = {zone, *point};
}

void Room::SpawnBountyEnemy(int zoneIndex) {
    // Zone 0 never brings the target, not even when it spawns at the start of the visit.
    if (zoneIndex == 0 || !bountySpawnData || bountySpawnData->spawnZone->ZoneIndex() != zoneIndex) return;
    const auto* target = bountyManager->GetSelectedBountyEnemy();
    if (!target) return;
    // The target takes its threat from the hero's power at the start of the run, not from the
    // selected threat. Its callback is not OnEnemySpawned, so it is missing from _zoneEnemies and
    // does not count among a zone's enemies.
    target->aiConfig->SpawnAsync({.teamConfig = _enemyTeamConfig,
                                  .position = bountySpawnData->spawnPosition,
                                  .threatLevel = runData->startHeroPower,
                                  .appearAnim = true,
                                  .canDrop = true,
                                  .zoneIndex = 0,
                                  .onCompleted = {this, &Room::OnBountyEnemyReady}});
    // One target a visit: its zone may be called up again, by a second trigger or a wave.
    bountySpawnData.reset();
}

void Room::OnBountyEnemyReady(AIEnemy& enemy) {
    const Ref<DropConfig> rewards = bountyManager->CurrentRewardData();
    const std::vector<RewardConfig> roll = rewards->GetRewards(1);
    // The enemy keeps its own experience unless the roll contains some. A rolled 100 at a scale of
    // 1.5 becomes 150.
    if (const auto exp = std::ranges::find(roll, RewardType::EXP, &RewardConfig::type); exp != roll.end())
        enemy.GetEnemyStat().exp = exp->Value() * missionConfigManager->GetEXPScale();

    const Ref<Identity> bountyIdentity = bountyManager->BountyIdentity();
    enemy.SetIdentity(bountyIdentity);
    enemy.OnDespawnEvent().Add(this, &Room::OnBountyEnemyDespawn);
    enemy.SetDropConfig(rewards);
    // The identity must point to the enemy before the event is triggered, so that listeners who
    // look it up find the target.
    bountyIdentity->SetValue(&enemy);
    bountyManager->TriggerIdentityEvent();
    showPopupEvent->Raise(RunPopups::BountyAppeared());
}

void Room::OnBountyEnemyDespawn(IActor& actor) {
    // It goes back to the pool, and must not come out as the target again.
    AIEnemy& enemy = dynamic_cast<AIEnemy&>(actor);
    // Without this, a reused enemy would carry the handler into its next life and run it on an
    // ordinary despawn.
    enemy.OnDespawnEvent().Remove(this, &Room::OnBountyEnemyDespawn);
    enemy.UnbindIdentity();
    enemy.SetIdentity(nullptr);
}

void Room::SpawnAllChests() {
    for (const Ref<ChestConfig>& chest : chestConfigs) {
        // Manual chests wait for a call to MaunalSpawnChest.
        if (!chest->IsManual()) chest->TrySpawn();
    }
}

void Room::MaunalSpawnChest(ChestConfig& chestConfig) {
    chestConfig.TrySpawn();
}

void Room::RandomDrop(const DropConfig& dropConfig) {
    dropConfig.Drop(GetRandomPosition(), 1);
}

void Room::LoadSubMap(const AssetRef<SceneAsset>& subMapRef, Delegate<Scene*> completeCallback) {
    // The load can outlast the room. The captured reference tells whether the room still exists,
    // which a plain this could not.
    const auto onLoaded = [room = Ref(this), completeCallback = std::move(completeCallback)](Scene* scene) {
        if (!room) {
            // The mission was left meanwhile, and the sub-map must not linger over whatever came next.
            if (scene) Scenes::Unload(*scene);
            return;
        }
        // Stored before the callback runs, so that the callback may already call
        // UnloadCurrentSubMap. A failed load stores null here.
        room->subMapLoadHandle = scene;
        completeCallback(scene);
    };
    Scenes::LoadAsync(subMapRef, SceneMode::Additive, {nullptr, onLoaded});
}

void Room::UnloadCurrentSubMap() {
    if (subMapLoadHandle) Scenes::UnloadAsync(*subMapLoadHandle);
    // Cleared at once, while the unloading may still be going on, so a second call does not unload
    // the same scene again.
    subMapLoadHandle = nullptr;
}

Transform& Room::PlayerSpawnPosition() const {
    // Wrapping the pointer in a Ref is what makes a missing marker throw; dereferencing the plain
    // null pointer would be undefined behaviour.
    return Ref(GetSpawnPosition(SpawnPositionType::Player))->GetTransform();
}

void Room::Validate(Validation& check) const {
    BaseRoom::Validate(check);
    check.Require(autoSpawnEnemmies || zoneConfigs.empty(), "autoSpawnEnemmies",
                  "must be on in a room with zones, or they spawn on the first visit only");
    check.Require(!missionManager || !missionManager->GetComponentInParent<Room>(), "missionManager",
                  "must not be on the room's object or below, where it would be initialised twice");
    RoomCheck(*this, check).Run();
}

} // namespace Quorvane2::inline GamePlay
