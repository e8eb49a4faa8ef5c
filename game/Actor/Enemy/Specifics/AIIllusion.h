#pragma once

#include "game/Actor/Enemy/AIBoss.h"
#include "game/Actor/States/Enemy/AIState.h"

namespace Quorvane2::inline Actors {

/// The indices of the custom events in the clips of an illusion and its clones.
namespace IllusionEvents {
inline constexpr int EndClone = 50;
inline constexpr int Tease = 146;
} // namespace IllusionEvents

/// A boss that hides among clones of itself, which vanish before each of its attacks and at its death.
class AIIllusion : public AIBoss {
public:
    /// Dead clones stay in it until all are removed.
    std::vector<Ref<AIEnemy>>& CloneList() { return cloneList; }
    void DespawnAllClones();
    void OnStartClone();

    void ValidateConfig(const AIConfig& settings, const AIConfigDetail& detail, Validation& check) override;

protected:
    void InitProperties() override;
    std::vector<Ref<State>> MakeStates() override;
    void OnSkillCustomEvent(int index) override;
    void PrepareDead(const CombinedDamageForceData& force) override;

private:
    DESCRIBED(AIIllusion);

    Ref<ParticleSystem> startCloneFx;
    Ref<ParticleSystem> endCloneFx;
    Ref<Feedback> teaseFeedback;

    std::vector<Ref<AIEnemy>> cloneList;
};

class AIIllusionIdleState : public BaseAIIdleState {
public:
    explicit AIIllusionIdleState(AIIllusion& owner) : BaseAIIdleState(owner), aiIllusion(owner) {}

protected:
    void StateUpdate() override;

private:
    Weak<AIIllusion> aiIllusion;
};

/// It attacks only when its illusion orders it to.
class AIIllusionClone : public AIEnemy {
protected:
    std::vector<Ref<State>> MakeStates() override;
    void OnSkillCustomEvent(int index) override;

private:
    DESCRIBED(AIIllusionClone);

    Ref<Feedback> teaseFeedback;
};

/// Running from one nearby point to the next, as illusions and clones do to look alike.
class Dithering {
public:
    void PickPoint(const IActor& runner, float distance);

    /// For every frame.
    void Run(IActor& runner, float distance);

private:
    Vec3 targetPosition;
};

/// Either stands and taunts, or runs about.
class AIIllusionCloneIdleState : public BaseAIIdleState {
public:
    using BaseAIIdleState::BaseAIIdleState;

protected:
    void OnStateEnter(State* from, const Any& data) override;
    void StateUpdate() override;

private:
    bool _isTease = false;
    Dithering dithering;
};

} // namespace Quorvane2::inline Actors
