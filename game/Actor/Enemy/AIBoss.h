#pragma once

#include "game/Actor/Enemy/AIEnemy.h"

namespace Velmora::inline Events {
class StringEvent;
}
namespace Quorvane2::inline Variables {
class BossVariable;
}

namespace Quorvane2::inline Actors {

/// The base of bosses. The first to be bound is the current boss, and raises the boss bar once it has a target.
class AIBoss : public AIEnemy {
public:
    void BindVariable() override;
    void UnbindVariable() override;

protected:
    void UpdateDirection() override;

    /// Takes every enemy that is not a boss along.
    void PrepareDead(const CombinedDamageForceData& force) override;

    /// Raises the bar with its title.
    void ShowBossHp() const;

private:
    DESCRIBED(AIBoss);

    Ref<StringEvent> showBossHp;
    Ref<BossVariable> bossVariable;

    bool isShowBossHp = false;
};

} // namespace Quorvane2::inline Actors
