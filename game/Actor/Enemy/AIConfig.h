#pragma once

#include <string>
#include <vector>

#include "engine/Content/AssetRef.h"
#include "game/Actor/ActorConfig.h"
#include "game/Actor/Enemy/SkillCombo.h"

namespace Quorvane2 {
inline namespace Combat {
class TeamConfig;
}
inline namespace Data {
class PlayPersistentDataSO;
}
inline namespace Events {
class ActorEvent;
}
inline namespace GamePlay {
class DropConfig;
class MissionConfigManager;
} // namespace GamePlay
inline namespace Items {
class WeaponData;
}
} // namespace Quorvane2

namespace Quorvane2::inline Actors {

/// The kinds of spawn point that a room has.
enum class SpawnPositionType { Random, Player, Boss, Elite, Enemy, KrakenFoot1, KrakenFoot2 };

/// A slide from the spawn point, in place of the entrance. The enemy comes to life at its end.
struct SpawnMoveAnim {
    bool spawnAnim = false;
    Vec3 posTarget;
    float duration = 0;
};

/// The arguments of a spawn: `config.SpawnAsync({.teamConfig = team, .position = at, .canDrop = true})`.
struct EnemySpawn {
    Ref<TeamConfig> teamConfig;
    Vec3 position;
    Quat rotation;
    int threatLevel = 0;
    bool isMutant = false;
    bool appearAnim = false; ///< Only for a kind that has `needSpawnAnimation`.
    bool canDrop = false;
    int zoneIndex = -1;             ///< -1 for no zone.
    Delegate<AIEnemy&> onCompleted; ///< Runs once the enemy is initialised, before the spawn event.
    SpawnMoveAnim spawnMoveAnim;
};

/// The heavy half of a kind of enemy, loaded when the first of them spawns.
class AIConfigDetail : public BaseSO {
public:
    Ref<AIEnemy> aiTemplate;
    Ref<WeaponData> weapon;
    Ref<DropConfig> dropConfig;
    std::vector<SpecialSkill> specialSkills;
    std::vector<Ref<SkillCombo>> skillCombos;

    void Validate(Validation& check) const override;
};

/// One kind of enemy: its spawn rules and base stats. It also spawns them.
class AIConfig : public ActorConfig {
public:
    /// For the check: what `field` names is an enemy kind that the game spawns.
    static void CountAsSpawned(const AIConfig* kind, Validation& check, std::string_view field);

public:
    /// Null until it is loaded.
    AIConfigDetail* Detail() const { return detailRef.Get(); }
    const std::string& Desc() const { return desc; }

    /// The scales are those of the mission being played, whatever the argument.
    float GetMaxHp(int threatLevel) const;
    int GetDamage(int threatLevel) const;
    double GetExp(int threatLevel) const;
    float GetDamageReduction() const { return damageReduction; }

    /// Completes inside the call when the detail is loaded, and otherwise in a later frame.
    void SpawnAsync(const EnemySpawn& spawn);

    /// Loads the detail on the spot.
    void SpawnSynced(const EnemySpawn& spawn);

    /// Does nothing without a loaded detail that has a template.
    void SpawnInternal(const EnemySpawn& spawn);

    /// Has the scene's room spawn one in its first zone.
    void SpawnTest();

    /// An enemy's own copies, attached to it.
    SpecialSkills CloneSpecialSkills(IActor& actor) const;
    std::vector<Ref<SkillCombo>> CloneSkillCombo(IActor& actor) const;

    void Validate(Validation& check) const override;

    SpawnPositionType spawnPositionType = SpawnPositionType::Random;
    bool canSpawnRandomPosition = true;  ///< Off, it prefers a spawn point of its type.
    bool spawnMaxOnePerPosition = false; ///< Such a point is used once only.
    float maxHp = 150;
    bool fixedMaxHp = false; ///< The mission does not scale it.
    int dmg = 20;
    double exp = 20;
    float damageReduction = 0;
    float attackInterval = 3; ///< Seconds from the end of one attack to the next.
    AssetRef<AIConfigDetail> detailRef;
    Ref<ActorEvent> spawnEvent;
    std::string desc;
    std::vector<std::string> preSpawnAnims;
    float aimToEnemyRange = 15;  ///< With no opponent within 10 metres more than this, it is frozen altogether.
    float stopAttackWhenHit = 0; ///< The chance that a hit interrupts its attack.
    bool canAttackWhenGetHit = false;
    Ref<PlayPersistentDataSO> dataSO; ///< Gets the experience.
    Ref<MissionConfigManager> missionConfigManager;

private:
    void BringToLife(AIEnemy& enemy, const EnemySpawn& spawn, bool withEntrance);
};

} // namespace Quorvane2::inline Actors
