/*
 * Registers the actor enums and the two actor asset types with the engine's reflection, so that
 * content can fill their members. Each FIELD ties a member to its name in content, and AtLeast
 * gives a number its lower bound. A setting added to either class needs its line here too.
 */
#include "game/Actor/ActorConfig.h"

#include "engine/Effects/ParticleSystem.h"
#include "engine/Reflection/Describe.h"

namespace Quorvane2::inline Actors {

ENGINE_ENUM(ActorType, Player, Creep, Elite, Boss, Pet, Ally, Enemy, None, Random).Flags();
ENGINE_ENUM(ExtraType, Melee, Ranged);

ENGINE_TYPE(ActorConfig, BaseSO) {
    FIELD(title);
    FIELD(title2);
    FIELD(type).Named("actorType"); // in content, `type` names the class
    FIELD(extraType);
    FIELD(hitType);
    FIELD(walkSpeed).AtLeast(0);
    FIELD(runSpeed).AtLeast(0);
    FIELD(rotateSpeed);
    FIELD(acceleration).AtLeast(0);
    FIELD(avoidancePriorityNormal);
    FIELD(avoidancePriorityAttack);
    FIELD(enemyCloseRange);
    FIELD(deadDuration).AtLeast(0);
    FIELD(canBeStagger);
    FIELD(canBeCinch);
    FIELD(riseAfterBreak);
    FIELD(canGetHitAnim);
    FIELD(canBeSlow);
    FIELD(canBeKnockBack);
    FIELD(canBeKnockDown);
    FIELD(knockBackDeceleration).AtLeast(0);
    FIELD(needSpawnAnimation);
    FIELD(hasSpawnAnimation);
    FIELD(appearFxTemplate);
    FIELD(appearFxScale).AtLeast(0);
    // The cap that Actor::GetDamageReduction() applies. At the default 0.8 a fifth of a hit still
    // gets through; at 1 a hit could be cut to nothing.
    FIELD(maxDamageReduction);
}

ENGINE_TYPE(ActorFeedback, BaseSO) {
    FIELD(appearFeedback);
    FIELD(idleFeedback);
    FIELD(footFeedback);
    FIELD(jumpFeedback);
    FIELD(jumpLandingFeedback);
    FIELD(getHitFeedback);
    FIELD(deadFeedback);
    FIELD(staggerFeedback);
    FIELD(rollFeedback);
    FIELD(reviveFeedback);
    FIELD(healFeedback);
    FIELD(stealthEnterFeedback);
    FIELD(stealthExitFeedback);
}

} // namespace Quorvane2::inline Actors
