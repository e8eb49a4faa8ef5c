#pragma once

#include <string>
#include <vector>

#include "engine/Effects/FeedbackPlayer.h"
#include "engine/Physics/Collider.h"
#include "framework/ObjectPooling/Pools.h"
#include "game/GamePlay/Missions/RunData.h"
#include "game/Skills/Missile/Missile.h"
#include "game/Skills/Skill.h"
#include "game/Skills/Weapons/Armor.h"
#include "game/Skills/Weapons/Weapon.h"
#include "tests/support/ArenaTest.h"

namespace Testing {

/// The arena, with what tests of attacks need.
class CombatTest : public ArenaTest {
public:
    /// A copy of the skill of that name, attached to `owner`.
    template <class T = Quorvane2::Skill>
    T& Learn(Quorvane2::IActor& owner, const std::string& name) {
        const Engine::Ref<T> skill = Get<T>(name).template CreateCopy<T>();
        skill->Attach(&owner);
        learnt.push_back(skill);
        return *skill;
    }

    /// Equips that bow, with a full quiver.
    void EquipBow(const std::string& item) {
        Equip(item);
        Get<Quorvane2::RunData>("profile/run").SetArrowBundle(1);
    }

    /// A block 3 m high that stops missiles.
    static void AddWall(const Engine::Vec3& center, Engine::Vec2 size) {
        auto& wall = Engine::SceneObject::Create("Wall");
        wall.SetLayer(Engine::LayerByName("Wall"));
        wall.GetTransform().SetPosition(center + Engine::Axis::Up * 1.5f);
        wall.AddComponent<Engine::BoxCollider>().SetSize({size.x, 3, size.y});
    }

    /// In the order of their launch.
    std::vector<Engine::Ref<Quorvane2::Missile>> Missiles() {
        return Get<Quorvane2::MissileCollection>("skills/missiles/all").ToArray();
    }

    /// The hit points of each hit that has landed on it.
    static std::vector<int> Damages(const TrainingDummy& dummy) {
        std::vector<int> damages;
        for (const auto& hit : dummy.hits) damages.push_back(hit.damage);
        return damages;
    }

    Velmora::Pools& SharedPools() { return Get<Velmora::Pools>("shared/pools"); }

    /// Lets everything run out, and names what has not gone back to the pools. Fighters and their gear do not count.
    std::vector<std::string> Leftovers(double seconds = 3) {
        using namespace Quorvane2;
        StepSeconds(seconds);
        std::vector<std::string> names;
        for (const PooledObjectId* pooled : FindObjectsOfType<PooledObjectId>(Inactive::Include)) {
            const SceneObject& object = pooled->GetSceneObject();
            const bool stays = object.GetComponent<Actor>() || object.GetComponent<Armor>() ||
                               object.GetComponent<Weapon>() || object.GetComponent<FeedbackPlayer>();
            if (!stays && !SharedPools().Contains(object)) names.push_back(object.ToString());
        }
        return names;
    }

private:
    std::vector<Engine::Ref<Quorvane2::Skill>> learnt;
};

} // namespace Testing
