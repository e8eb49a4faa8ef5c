#pragma once

#include <string>

#include "framework/ObjectPooling/Lease.h"
#include "game/Actor/Enemy/AIEnemy.h"
#include "game/Skills/Skill.h"
#include "game/SubCombat/SmallEffects.h"

namespace Quorvane2::inline Skills {

/// A witch channels a buff into her nearest ally for as long as that lives. Interrupting her ends the buff.
class WitchBuffSkill : public Skill {
public:
    bool IsStopConditionMet() const override { return _stopped; }

protected:
    void PrepareSkill() override;
    Routine IEPerform() override;
    void DoStop() override;

private:
    DESCRIBED(WitchBuffSkill);

    bool HasAlly() const { return _enemy && _enemy->Alive(); }
    void StartChannelling();
    void AimBeam() const;

    EnemyBuff buff;
    Ref<ConnectFx> fxBuffAlly;
    std::string animation;
    std::string animationEnd;
    Ref<Feedback> startFeedback;

    bool _stopped = false;
    Lease<AIEnemy> _enemy;
    Lease<ConnectFx> beam;
};

} // namespace Quorvane2::inline Skills
