/*
 * Turns the settings of an enemy kind into living enemies. SpawnAsync and SpawnSynced get the
 * heavy detail loaded, then SpawnInternal takes an enemy from the pools, places it and hands over
 * its stats. BringToLife comes last, either at once or when a slide ends: it configures,
 * initialises and announces the enemy. The clone methods give that enemy its own skills out of the
 * shared detail, and the Validate methods check the same data as content.
 */
#include "game/Actor/Enemy/AIConfig.h"

#include "engine/Content/Validation.h"
#include "engine/Reflection/Describe.h"
#include "engine/Scene/Scene.h"
#include "engine/Tween/Tween.h"
#include "framework/AssetLoading/AssetLoadHelper.h"
#include "framework/ObjectPooling/Pools.h"
#include "game/Actor/Enemy/AIEnemy.h"
#include "game/Combat/TeamConfig.h"
#include "game/Data/PlayPersistentDataSO.h"
#include "game/Events/ActorEvent.h"
#include "game/GamePlay/Missions/MissionConfigManager.h"
#include "game/GamePlay/Rewards/DropConfig.h"
#include "game/GamePlay/Rooms/Room.h"
#include "game/Items/WeaponData.h"
#include "game/Skills/SkillAnimations.h"

namespace Quorvane2::inline Actors {

namespace {
constexpr float EnemyCriticalChance = 0.05f;
constexpr float EnemyCriticalDamage = 0.5f;
} // namespace

ENGINE_ENUM(SpawnPositionType, Random, Player, Boss, Elite, Enemy, KrakenFoot1, KrakenFoot2);

ENGINE_TYPE(AIConfigDetail, BaseSO) {
    FIELD(aiTemplate).Required();
    FIELD(weapon).Required();
    FIELD(dropConfig);
    FIELD(specialSkills);
    FIELD(skillCombos);
}

// A skill plays its states on the template's animator, or on the one that its weapon puts in place.
void AIConfigDetail::Validate(Validation& check) const {
    // The weapon's override wins over the template's own controller. With neither there is nothing
    // to test the skills against.
    const AnimatorController* controller =
        weapon && weapon->AnimatorOverride() ? weapon->AnimatorOverride() : AnimatorControllerOf(aiTemplate.Get());
    if (!controller) return;
    for (std::size_t combo = 0; combo < skillCombos.size(); ++combo) {
        const std::vector<Ref<Skill>>& skills = skillCombos[combo]->Skills();
        for (std::size_t index = 0; index < skills.size(); ++index) {
            // An empty slot is passed over but still counts in the path: the skill after it in the
            // first combo is reported as skillCombos/0/skills/1.
            if (skills[index])
                RequireAnimatorStates(*skills[index], *controller, check,
                                      fmt::format("skillCombos/{}/skills/{}", combo, index));
        }
    }
    for (std::size_t index = 0; index < specialSkills.size(); ++index) {
        if (specialSkills[index].skill)
            RequireAnimatorStates(*specialSkills[index].skill, *controller, check,
                                  fmt::format("specialSkills/{}/skill", index));
    }
}

ENGINE_TYPE(AIConfig, ActorConfig) {
    FIELD(spawnPositionType);
    FIELD(canSpawnRandomPosition);
    FIELD(spawnMaxOnePerPosition);
    FIELD(maxHp).AtLeast(0);
    FIELD(fixedMaxHp);
    FIELD(dmg).AtLeast(0);
    FIELD(exp).AtLeast(0);
    FIELD(damageReduction);
    FIELD(attackInterval).AtLeast(0);
    FIELD(detailRef);
    FIELD(spawnEvent).Required();
    FIELD(desc);
    FIELD(preSpawnAnims);
    FIELD(aimToEnemyRange);
    FIELD(stopAttackWhenHit);
    FIELD(canAttackWhenGetHit);
    FIELD(dataSO);
    FIELD(missionConfigManager).Required();
}

float AIConfig::GetMaxHp(int /*threatLevel*/) const {
    return fixedMaxHp ? maxHp : maxHp * missionConfigManager->GetHPScale();
}

int AIConfig::GetDamage(int /*threatLevel*/) const {
    // At 20 damage and a scale of 1.13 the product is 22.6, which becomes 23.
    return RoundToInt(static_cast<float>(dmg) * missionConfigManager->GetAtkScale());
}

double AIConfig::GetExp(int /*threatLevel*/) const {
    return exp * missionConfigManager->GetEXPScale();
}

void AIConfig::SpawnAsync(const EnemySpawn& spawn) {
    if (Detail()) {
        SpawnInternal(spawn);
    } else if (detailRef) {
        // The callback holds a copy of spawn, because the caller's own may be gone by the time the
        // asset arrives.
        AssetLoadHelper::LoadAssetsAsync({detailRef}, {this, [this, spawn] { SpawnInternal(spawn); }});
    }
}

void AIConfig::SpawnSynced(const EnemySpawn& spawn) {
    if (detailRef && !Detail()) detailRef.Load();
    SpawnInternal(spawn);
}

void AIConfig::SpawnInternal(const EnemySpawn& spawn) {
    const AIConfigDetail* detail = Detail();
    // A load that left no detail ends here too, and then neither onCompleted nor the spawn event
    // runs.
    if (!detail || !detail->aiTemplate) return;

    AIEnemy& enemy = pools->Spawn(detail->aiTemplate, nullptr, false);
    // Position, stats and drops go in before BringToLife initialises the enemy, since
    // AIEnemy::InitProperties takes the patrol centre from the position it finds.
    enemy.GetTransform().SetRotation(spawn.rotation);
    enemy.EnableMovement();
    enemy.Warp(spawn.position);
    enemy.SetEnemyStat({EnemyCriticalChance, EnemyCriticalDamage, GetDamage(spawn.threatLevel), damageReduction,
                        GetMaxHp(spawn.threatLevel), spawn.isMutant, GetExp(spawn.threatLevel)});
    enemy.SetCanDrop(spawn.canDrop);
    enemy.SetZoneIndex(spawn.zoneIndex);
    if (spawn.canDrop) enemy.SetDropConfig(detail->dropConfig);

    const SpawnMoveAnim& slide = spawn.spawnMoveAnim;
    if (!slide.spawnAnim) return BringToLife(enemy, spawn, spawn.appearAnim && needSpawnAnimation);
    // The enemy is the key of this tween, and AIEnemy::ToDeadState kills by that key.
    Tweens::Value(&enemy, spawn.position, slide.posTarget, slide.duration, [&enemy](Vec3 at) { enemy.Warp(at); })
        .SetEase(Ease::Linear)
        .OnComplete([this, &enemy, spawn] { BringToLife(enemy, spawn, false); });
}

void AIConfig::BringToLife(AIEnemy& enemy, const EnemySpawn& spawn, bool withEntrance) {
    // SetConfig has to precede Initialize: AIEnemy::InitSkills reads the detail through the config
    // set here.
    enemy.SetConfig(*this, *spawn.teamConfig);
    pools->Initialize(enemy.GetSceneObject());
    // An entrance begun before Initialize would be lost, because AIEnemy::InitStateMachine ends by
    // going to idle.
    if (withEntrance) enemy.OnAppear();
    spawn.onCompleted(enemy);
    spawnEvent->Raise({&enemy, PellarinCurrentState::Spawn});
}

void AIConfig::SpawnTest() {
    if (Room* room = FindObjectOfType<Room>()) room->StartRoutine(room->IESpawnEnemy(this, 0));
}

// The detail must be loaded. It is shared by all enemies of the kind, so each one is given copies,
// which AIEnemy::CleanUp detaches again.
SpecialSkills AIConfig::CloneSpecialSkills(IActor& actor) const {
    SpecialSkills copies;
    for (const SpecialSkill& special : Detail()->specialSkills) {
        copies[special.id].emplace_back(special.CreateCopy()).Attach(actor);
    }
    return copies;
}

std::vector<Ref<SkillCombo>> AIConfig::CloneSkillCombo(IActor& actor) const {
    std::vector<Ref<SkillCombo>> copies;
    for (const Ref<SkillCombo>& combo : Detail()->skillCombos) copies.emplace_back(combo->CreateCopy())->Attach(actor);
    return copies;
}

// Marks the kind under the name that Validate joins on, so that a kind nobody marks can be
// reported as unused.
void AIConfig::CountAsSpawned(const AIConfig* kind, Validation& check, std::string_view field) {
    if (kind) check.Include("enemy kind", kind->ContentName(), field);
}

void AIConfig::Validate(Validation& check) const {
    ActorConfig::Validate(check);
    check.Join("enemy kind", ContentName(), "",
               {.unused = "no mission meets it",
                .lists = "the enemyDatas of a zone, a summon's config or the bounty's bountyTargetsPool"});
    check.Require(maxHp > 0, "maxHp", "must be above 0");
    check.Require(static_cast<bool>(detailRef), "detailRef", "must be set");
    // Loads on the spot, because only the template knows which states its kind has.
    if (const AIConfigDetail* detail = detailRef.Load(); detail && detail->aiTemplate) {
        detail->aiTemplate->ValidateConfig(*this, *detail, check);
    }
}

} // namespace Quorvane2::inline Actors
