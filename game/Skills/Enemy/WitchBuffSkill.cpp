/*
 * Channels a buff from a witch into one ally, joined by an optional beam. The routine picks the
 * ally once, starts the buff and beam, and re-aims every frame until the ally is gone; `DoStop`
 * takes the buff back if the ally still lives.
 */
#include "game/Skills/Enemy/WitchBuffSkill.h"

#include "engine/Reflection/Describe.h"
#include "game/Actor/Enemy/Specifics/EnemyKinds.h"
#include "game/Helper/OptionalFx.h"

namespace Quorvane2::inline Skills {

ENGINE_TYPE(WitchBuffSkill, Skill) {
    FIELD(buff);
    FIELD(fxBuffAlly);
    FIELD(animation).AnimatorState();
    FIELD(animationEnd).AnimatorState();
    FIELD(startFeedback);
}

void WitchBuffSkill::PrepareSkill() {
    _stopped = false;
    _enemy = {};
}

Routine WitchBuffSkill::IEPerform() {
    actor->OnSkillBeginAttack();
    PlayIfSet(startFeedback);
    // An owner of another kind, or an ally that is no `AIEnemy`, leaves this empty. The routine
    // then skips the channelling and goes straight to the end clip.
    if (actor.As<AIWitch2>()) _enemy = dynamic_cast<AIEnemy*>(actor.As<AIWitch2>()->NearestAlly());
    if (HasAlly()) StartChannelling();
    while (HasAlly()) {
        AimBeam();
        co_await NextFrame();
    }
    actor->OnSkillEndAttack();
    actor->PlayAnimation(animationEnd, {.fade = true});
    beam.Despawn(*pools);
    _stopped = true;
}

void WitchBuffSkill::StartChannelling() {
    _enemy->Buff(buff.CreateCopy());
    if (fxBuffAlly) {
        beam = pools->Spawn(fxBuffAlly, &actor->GetTransform());
        beam->GetTransform().SetLocalPosition({});
    }
    actor->StopMovement();
    actor->PlayAnimation(animation, {.fade = true});
}

void WitchBuffSkill::AimBeam() const {
    if (!beam) return;
    const Vec3 from = actor->Position();
    beam->Setup({1, 1, Distance(from, _enemy->LockPosition())}, LookRotation(_enemy->Position() - from));
}

void WitchBuffSkill::DoStop() {
    // An empty buff replaces the one given at the start; a dead ally needs no such reset.
    if (HasAlly()) _enemy->Buff({});
    beam.Despawn(*pools);
}

} // namespace Quorvane2::inline Skills
