#pragma once

#include "framework/Core/Closing.h"
#include "game/Actor/Enemy/AIBoss.h"

namespace Quorvane2::inline GamePlay {
class RunData;
}

namespace Quorvane2::inline Actors {

/// The part of a master that does not depend on the kind of its children.
class AIMasterCore : public AIBoss {
public:
    void Initialize() override;
    void Validate(Validation& check) const override;

    /// While its children are on their way, and then for as long as any of them lasts.
    bool Alive() const override;
    bool CanBeTarget() const override { return false; }

    /// The player, once a child has found them.
    IDamageTaker* GetAimedEnemy(const Vec3& forward, float range, bool followAngle) override;

    /// For a child that has fallen.
    void CheckDie(const CombinedDamageForceData& force) { HandleDie(force); }

    /// In the order in which they arrived.
    const std::vector<Ref<AIEnemy>>& Children() const { return children; }

protected:
    std::vector<Ref<State>> MakeStates() override;
    void InitStateMachine() override { SetStates(MakeStates()); }
    void HandleDie(const CombinedDamageForceData& force) override;
    void PrepareDead(const CombinedDamageForceData& /*force*/) override { Despawn(Position()); }

    virtual void SetUp();

    /// Starts over with one child of each configuration.
    void SpawnChildren(const std::vector<Ref<AIConfig>>& configs);

    virtual void Adopt(AIEnemy& child) = 0;
    virtual bool Lasts(const AIEnemy& child) const { return child.Alive(); }

private:
    DESCRIBED(AIMasterCore);

    void OnChildArrived(AIEnemy& child);
    bool AnyChildLasts() const;

    Ref<AIConfig> childConfig;
    float spawnRadius = 0;
    int count = 0;
    Ref<RunData> runData;

    std::vector<Ref<AIEnemy>> children;
};

/// A boss that is a group of `T`s. It cannot be targeted and never acts: it shows their hit points as one bar, and
/// dies, with the rewards, when the last of them has.
template <class T>
class AIAbstractMaster : public AIMasterCore {
    ENGINE_GENERIC(AIAbstractMaster, AIMasterCore) {}

protected:
    void Adopt(AIEnemy& child) final { dynamic_cast<T&>(child).SetMaster(*this); }
};

/// A child of such a group.
template <class T>
class IHasMaster {
public:
    virtual AIAbstractMaster<T>* Master() const = 0;
    virtual void SetMaster(AIAbstractMaster<T>& master) = 0;

protected:
    ~IHasMaster() = default;

private:
    friend T;
    IHasMaster() = default;
};

} // namespace Quorvane2::inline Actors
