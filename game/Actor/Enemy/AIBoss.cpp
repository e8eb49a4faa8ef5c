/*
 * Keeps one boss registered in a shared variable while it is bound, raises an event with its title
 * when it first finds a target, and takes the lesser enemies along when it dies.
 */
#include "game/Actor/Enemy/AIBoss.h"

#include <ranges>

#include "engine/Reflection/Describe.h"
#include "framework/Events/Events.h"
#include "game/Collection/Collections.h"
#include "game/Variables/RunVariables.h"

namespace Quorvane2::inline Variables {
VELMORA_CLOSING(BossVariable);
}

namespace Quorvane2::inline Actors {

ENGINE_TYPE(AIBoss, AIEnemy) {
    FIELD(showBossHp);
    FIELD(bossVariable).Required();
}

void AIBoss::BindVariable() {
    AIEnemy::BindVariable();
    if (bossVariable->Value()) return;
    bossVariable->SetValue(this);
    isShowBossHp = false;
}

void AIBoss::UnbindVariable() {
    AIEnemy::UnbindVariable();
    // Another boss may hold the variable, and its entry must survive this one leaving.
    if (bossVariable->Value() == this) bossVariable->SetValue(nullptr);
}

void AIBoss::UpdateDirection() {
    AIEnemy::UpdateDirection();
    if (isShowBossHp || !aimedEnemy) return;
    isShowBossHp = true;
    ShowBossHp();
}

void AIBoss::ShowBossHp() const {
    if (showBossHp) showBossHp->Raise(config->title);
}

void AIBoss::PrepareDead(const CombinedDamageForceData& force) {
    // A copy: the dead leave the list, and slimes add to it.
    const std::vector<Ref<IAIEnemy>> enemies = aiCollection->ToArray();
    // Alive is asked as each one's turn comes, so an enemy that fell earlier in the loop is passed
    // over.
    for (const Ref<IAIEnemy>& other : enemies | std::views::reverse) {
        if (other && other != this && other->Alive() && !HasFlag(other->Type(), ActorType::Boss)) other->OnBossDie();
    }
    ToDeadState(force);
}

} // namespace Quorvane2::inline Actors
