#pragma once

#include <algorithm>

#include "game/Actor/Enemy/AIEnemy.h"

namespace Quorvane2::inline GamePlay {
class RunData;
}

// The ordinary enemies. What sets each apart is its idle state's decision: see `AIIdleStates.h`.
namespace Quorvane2::inline Actors {

class AIMelee : public AIEnemy {
public:
    bool UseRunaway() const { return useRunaway; }
    bool UseFastChase() const { return useFastChase; }
    bool StayStill() const { return stayStill; }

protected:
    std::vector<Ref<State>> MakeStates() override;

private:
    DESCRIBED(AIMelee);

    bool useRunaway = false;   ///< Flees between attacks, instead of circling.
    bool useFastChase = false; ///< Runs to attack, instead of walking.
    bool stayStill = false;    ///< Does nothing at all.
    bool skipAppear = false;
};

class AIRange : public AIEnemy {
public:
    bool StayStill() const { return stayStill; }
    void ValidateConfig(const AIConfig& settings, const AIConfigDetail& detail, Validation& check) override;

protected:
    std::vector<Ref<State>> MakeStates() override;

private:
    DESCRIBED(AIRange);

    bool stayStill = false; ///< A turret, which only the cooldowns of its combos hold back.
};

/// However it leaves, it leaves smaller enemies behind.
class AISlime : public AIEnemy {
public:
    void Despawn(const Vec3& position) override;
    void Validate(Validation& check) const override;

    /// How many it leaves behind.
    int SplitCount() const { return std::max(splitCount, 0); }

protected:
    std::vector<Ref<State>> MakeStates() override;

private:
    DESCRIBED(AISlime);

    int splitCount = 3;
    Ref<AIConfig> splitConfig;
    Ref<RunData> runData;
};

class AISpider : public AIEnemy {
protected:
    std::vector<Ref<State>> MakeStates() override;
};

class AISpiderDungeon : public AIEnemy {
protected:
    std::vector<Ref<State>> MakeStates() override;
};

/// Any custom event of its clips lights its fuse.
class AISuicide : public AIEnemy {
protected:
    std::vector<Ref<State>> MakeStates() override;
    void InitStateMachine() override;
    void OnSkillCustomEvent(int index) override;

private:
    DESCRIBED(AISuicide);

    Ref<ParticleSystem> fxParticleExplodeIdle;
};

class AIWitch2 : public AIEnemy {
public:
    float BuffRange() const { return buffRange; }

    /// Null when there is none within `BuffRange`.
    IDamageTaker* NearestAlly() const;

    /// The first condition is 1 while she has an ally to buff, and else 0.
    float GetCustomSkillCondition(int index) const override;

protected:
    std::vector<Ref<State>> MakeStates() override;

private:
    DESCRIBED(AIWitch2);

    float buffRange = 15;
};

} // namespace Quorvane2::inline Actors
