/*
 * Builds a small fight for tests out of the game's own content and drives it through simulated
 * controls. The spawning calls first make sure that the arena scene and a profile are there, then
 * set up a fighter on its side and return it. `SpawnHero` also remembers the hero, on whom `Equip`
 * and `AddStat` work, so it has to come before them. Buttons and stick only set input values, and
 * the game reacts once the sandbox steps.
 */
#include "tests/support/Arena.h"

#include <stdexcept>

#include "engine/Canvas/Text/WorldText.h"
#include "engine/Input/Input.h"
#include "framework/Core/ServiceLocator.h"
#include "framework/Core/Ticker.h"
#include "framework/ObjectPooling/Pools.h"
#include "framework/Variables/MediaVariables.h"
#include "game/Combat/TeamConfig.h"
#include "game/Data/CharacterClassManager.h"
#include "game/Data/PlayPersistentDataSO.h"
#include "game/GamePlay/Missions/RunData.h"
#include "game/Items/EquipmentData.h"
#include "tests/support/Profile.h"

namespace Testing {

using namespace Quorvane2;

namespace {

// Loaded under the name `arena.yaml`, which is why the entries are fetched below as `arena/scene`,
// `arena/dummy` and `arena/dummy_config`.
constexpr auto ArenaContent = R"(
scene:
  type: Scene
  children:
    Level: {base: levels/arena}
    Camera: {position: [0, 12.5, -10.5], rotation: [48, 0, 0], Camera: {}}
dummy:
  base: actors/fighter
  TrainingDummy:
    feedback: {type: ActorFeedback}
    renderers: ./Body
    dieEvent: actors/events/enemy_died
  children:
    Body:
      base: [actors/fighter/figure, actors/fighter/grips]
      with: {model: models/humanoid, controller: clips/controllers/enemy}
    Slots: {base: actors/fighter/slots}
dummy_config:
  type: ActorConfig
  actorType: Creep
  rotateSpeed: 10
  avoidancePriorityNormal: 50
  knockBackDeceleration: 9
  canBeKnockDown: false
  deadDuration: 1
)";

/// Several rules count from a game time of 0, and so behave oddly in the first moments.
constexpr float ArenaClock = 100;

Pools& SharedPools() {
    return Content::Get<Pools>("shared/pools");
}

} // namespace

Arena::Arena(Sandbox& engine) : sandbox(engine) {
    sandbox.Load(ArenaContent, "arena.yaml");
}

void Arena::EnterArena() {
    // The active scene serves as the mark that the setup is done. Later calls stop here, so they
    // neither move the clock again nor replace the profile.
    if (Scenes::Active().Name() == "arena/scene") return;
    // The clock is moved before the scene loads, so nothing in the scene starts at a time near 0.
    Time::Skip(ArenaClock);
    ServiceLocator::SetTicker(sandbox.Get<Ticker>("shared/ticker"));
    sandbox.LoadScene("arena/scene");
    // The camera belongs to the scene, so it can be found and published only after loading.
    sandbox.Get<CameraVariable>("heroes/controls/main_camera").SetValue(FindObjectOfType<Camera>());
    LoadProfile();
}

PlayPersistentDataSO& Arena::Profile() {
    EnterArena();
    return sandbox.Get<PlayPersistentDataSO>("profile/player");
}

Player& Arena::SpawnHero(CharacterClass heroClass, const Vec3& position) {
    PlayPersistentDataSO& profile = Profile();
    auto& classes = sandbox.Get<CharacterClassManager>("profile/classes");
    classes.ChangeClass(heroClass);
    CharacterClassConfig& config = *classes.GetCharacterClassConfig(heroClass);
    for (const auto& item : config.GetAllEquippedEquipment()) config.UnEquipEquipment(item.Get(), false);
    // Comes after the gear is taken off, so that the stats handed to the hero below do not include
    // it.
    profile.LoadParameters();

    hero = Instantiate(*config.CharacterTemplateRef().Load()).GetComponent<Player>();
    // The hero receives its item bridge, config, stats and pools before it enters the room, and it
    // is moved into place before the room starts.
    hero->SetPlayerItemBridge(New<CommonPlayerItemBridge>(config));
    hero->SetConfig(sandbox.Get<ActorConfig>("heroes/hero/config"), sandbox.Get<TeamConfig>("actors/teams/heroes"));
    hero->SetParameters(profile.GetPlayerStat().parameters.Get());
    SharedPools().Initialize(hero->GetSceneObject());
    hero->OnEnterRoom();
    hero->Warp(position);
    hero->OnRoomStart();
    sandbox.StepSeconds(0.15);
    return *hero;
}

TrainingDummy& Arena::SpawnDummy(const Vec3& position, const TrainingDummy::Stats& stats, TrainingDummy::Death death) {
    EnterArena();
    auto& dummy = SharedPools().Spawn(sandbox.Get<TrainingDummy>("arena/dummy"), nullptr, false);
    // Dummies come from a pool and may have served before, so stats and death are set at every
    // spawn.
    dummy.stats = stats;
    dummy.death = death;
    dummy.Warp(position);
    dummy.RotateDirection(Axis::Back, 0, true);
    dummy.SetConfig(sandbox.Get<ActorConfig>("arena/dummy_config"), sandbox.Get<TeamConfig>("actors/teams/enemies"));
    SharedPools().Initialize(dummy.GetSceneObject());
    return dummy;
}

AIEnemy& Arena::SpawnEnemy(const std::string& config, EnemySpawn spawn) {
    EnterArena();
    Ref<AIEnemy> spawned;
    // Side, rotation and callback are overwritten whatever the caller passed; other fields, such
    // as the position, are kept.
    spawn.teamConfig = sandbox.Get<TeamConfig>("actors/teams/enemies");
    spawn.rotation = LookRotation(Axis::Back);
    // The callback writes to a local variable that is read right after the spawn, so it has to run
    // before `SpawnSynced` returns.
    spawn.onCompleted = {nullptr, [&](AIEnemy& enemy) { spawned = enemy; }};
    sandbox.Get<AIConfig>(config).SpawnSynced(spawn);
    return *spawned;
}

EquipmentData& Arena::Equip(const std::string& item, SlotIndex slot) {
    // Works on a copy, so that the shared item in the content keeps its own rank, level and owner.
    const Ref<EquipmentData> copy = sandbox.Get<EquipmentData>(item).CreateCopy<EquipmentData>();
    copy->SetRankAndLevel({});
    if (slot == SlotIndex::None) slot = copy->TargetSlot();
    // An item's target slot can be the general one for artifacts, which is turned into the first
    // real slot. A call that names `Artifacts2` keeps it.
    hero->EquipEquipment(slot == SlotIndex::Artifacts ? SlotIndex::Artifacts1 : slot, *copy, false);
    // A refused item is noticed by its owner, so a test stops here instead of fighting on with the
    // wrong gear.
    if (copy->Owner() != hero.Get()) throw std::runtime_error("the hero could not equip " + item);
    return *copy;
}

void Arena::AddStat(const std::string& name, float value) {
    const Ref<Parameter> stat = hero->GetParameters()->Find(name);
    stat->AddParameter(*New<Parameter>("test", value, Parameter::ParameterType::Single, Parameter::ValueType::Float));
}

void Arena::Press(const std::string& button) {
    Input::SetControl("screen/" + button, 1.0f);
}

void Arena::Release(const std::string& button) {
    Input::SetControl("screen/" + button, 0.0f);
}

// The step between the two calls matters: without it the release would overwrite the press before
// any frame had seen it.
void Arena::Tap(const std::string& button) {
    Press(button);
    sandbox.Step();
    Release(button);
    sandbox.Step();
}

void Arena::Steer(Vec2 stick) {
    Input::SetControl("screen/move", stick);
}

HitType Arena::Strike(IDamageSource& attacker, IDamageTaker& target, const DamageConfig& attack) {
    CombinedDamageData hit = CombinedDamageData::Combine(attacker.GetDamageSourceData(), attack);
    // The push follows the ground only. From an attacker at (0, 0, 0) to a target at (3, 1, 4),
    // the height is dropped and the direction becomes (0.6, 0, 0.8).
    hit.UpdateDamageForce(Normalized(Flat(target.Position() - attacker.Position())), target.LockPosition(),
                          attacker.Position());
    return target.TakeDamage(hit);
}

DamageConfig Arena::RawDamage(float damage) {
    return {.damageScaleType = DamageScaleType::Raw, .damage = damage};
}

std::vector<std::string> Arena::FloatingTexts() {
    std::vector<std::string> texts;
    for (const WorldText* text : FindObjectsOfType<WorldText>()) texts.push_back(text->Text());
    return texts;
}

} // namespace Testing
