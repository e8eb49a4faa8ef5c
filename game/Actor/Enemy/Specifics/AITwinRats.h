#pragma once

#include <vector>

#include "game/Actor/Enemy/Specifics/AIAbstractMaster.h"
#include "game/Actor/States/Enemy/AIState.h"

namespace Quorvane2::inline Actors {

/// One of a pack that shares a boss bar. It flees as a ghost.
class AITwinRats : public AIEnemy, public IHasMaster<AITwinRats> {
public:
    AIAbstractMaster<AITwinRats>* Master() const override { return _master.Get(); }
    void SetMaster(AIAbstractMaster<AITwinRats>& master) override { _master = master; }

protected:
    std::vector<Ref<State>> MakeStates() override;

    /// Its master loses no more than it had left.
    HitType TakeDamageInternal(CombinedDamageData hit) override;
    void PrepareDead(const CombinedDamageForceData& force) override;

private:
    Ref<AIAbstractMaster<AITwinRats>> _master;
};

class AITwinRatsIdleState : public BaseAIIdleState {
public:
    using BaseAIIdleState::BaseAIIdleState;

protected:
    void StateUpdate() override;
};

/// Its rats need not be alike.
class AIRatsMaster : public AIAbstractMaster<AITwinRats> {
public:
    void Validate(Validation& check) const override;

protected:
    void SetUp() override { SpawnChildren(aiConfigs); }

private:
    DESCRIBED(AIRatsMaster);

    std::vector<Ref<AIConfig>> aiConfigs; ///< One rat of each.
};

} // namespace Quorvane2::inline Actors
