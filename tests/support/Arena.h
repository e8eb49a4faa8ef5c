#pragma once

#include <string>

#include "game/Actor/Enemy/AIEnemy.h"
#include "game/Actor/Player/Player.h"
#include "game/Data/CharacterClass.h"
#include "tests/support/Sandbox.h"
#include "tests/support/TrainingDummy.h"

namespace Quorvane2::inline Data {
class PlayPersistentDataSO;
}

namespace Testing {

/// Stages a fight in `levels/arena`: flat, about 30 by 22 m, with the origin in its middle and a camera that looks
/// along +z. The arena is set up by the first call that needs it, with the game clock at 100 s; any `Load` must come
/// before.
class Arena {
public:
    explicit Arena(Sandbox& engine);

    /// Spawns a hero as a room launcher does, and steps until it is ready. It faces +z and wears nothing, so it holds
    /// its class's default weapon.
    Quorvane2::Player& SpawnHero(Quorvane2::CharacterClass heroClass = Quorvane2::CharacterClass::VezaRozudora,
                                 const Engine::Vec3& position = {});

    /// On the enemies' side, facing -z.
    TrainingDummy& SpawnDummy(const Engine::Vec3& position = {0, 0, 2}, const TrainingDummy::Stats& stats = {},
                              TrainingDummy::Death death = TrainingDummy::Death::Explode);

    /// Spawns from the `AIConfig` of that name, on the enemies' side, facing -z.
    Quorvane2::AIEnemy& SpawnEnemy(const std::string& config, Quorvane2::EnemySpawn spawn = {.position = {0, 0, 6}});

    /// Loads the arena and a new player's profile, unless that has been done.
    void EnterArena();
    Quorvane2::PlayPersistentDataSO& Profile();

    /// The hero spawned last.
    Quorvane2::Player& Hero() const { return *hero; }

    /// Puts a common copy of the item, at level 1, on the hero. An artifact goes into the first slot unless told.
    Quorvane2::EquipmentData& Equip(const std::string& item, Quorvane2::SlotIndex slot = Quorvane2::SlotIndex::None);

    /// Adds to one of the hero's stats.
    void AddStat(const std::string& name, float value);

    // Buttons go by their actions' names: "attack", "attack_range", "roll", "heal", "artifact1", "ally_buff".

    /// Both take effect in the next frame.
    static void Press(const std::string& button);
    static void Release(const std::string& button);

    /// Holds the button for one frame, and steps that frame and the next.
    void Tap(const std::string& button);

    /// Holds the move stick until it is set again; y is towards +z.
    static void Steer(Engine::Vec2 stick);

    /// Lands an attack as a hurt box would, pushing away from the attacker.
    static Quorvane2::HitType Strike(Quorvane2::IDamageSource& attacker, Quorvane2::IDamageTaker& target,
                                     const Quorvane2::DamageConfig& attack);

    /// An attack of just so many hit points.
    static Quorvane2::DamageConfig RawDamage(float damage);

    /// Whether the actor's machine is in a state of that class.
    template <class State>
    static bool IsIn(const Quorvane2::Actor& actor) {
        return actor.GetStateMachine().IsIn<State>();
    }

    /// The floating texts that are on show.
    static std::vector<std::string> FloatingTexts();

private:
    Sandbox& sandbox;
    Engine::Ref<Quorvane2::Player> hero;
};

} // namespace Testing
