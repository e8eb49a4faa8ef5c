#pragma once

#include <string>

#include "framework/Core/BaseSO.h"
#include "framework/Feedbacks/Feedback.h"
#include "game/Actor/ActorType.h"
#include "game/Combat/DamageTypes.h"

namespace Engine {
class ParticleSystem;
}

namespace Quorvane2::inline Actors {

/// The settings of one kind of actor, shared by all that are spawned with it.
class ActorConfig : public BaseSO {
public:
    std::string title;
    std::string title2;
    ActorType type{};
    ExtraType extraType{};
    HitType hitType = HitType::Meat; ///< What it is made of.

    float walkSpeed = 0;
    float runSpeed = 0;
    float rotateSpeed = 0;
    float acceleration = 8;
    int avoidancePriorityNormal = 0;
    int avoidancePriorityAttack = 0; ///< While a skill moves it.
    float enemyCloseRange = 0;
    float deadDuration = 0; ///< Seconds for which the body lies.

    bool canBeStagger = true;
    bool canBeCinch = true;
    bool riseAfterBreak = true; ///< A stagger ends with the "rise" clip.
    bool canGetHitAnim = true;
    bool canBeSlow = true;
    bool canBeKnockBack = true;
    bool canBeKnockDown = true;
    float knockBackDeceleration = 30; ///< The rate at which a push loses its speed, per second.
    float maxDamageReduction = 0.8f;

    bool needSpawnAnimation = true; ///< Its spawner may give it an entrance.
    bool hasSpawnAnimation = false; ///< That is the "appear" clip, instead of a jump out of the ground.
    Ref<ParticleSystem> appearFxTemplate;
    float appearFxScale = 1;
};

/// The sounds and shakes of an actor. Each is optional.
class ActorFeedback : public BaseSO {
public:
    Ref<Feedback> appearFeedback;
    Ref<Feedback> idleFeedback;
    Ref<Feedback> footFeedback;
    Ref<Feedback> jumpFeedback;
    Ref<Feedback> jumpLandingFeedback;
    Ref<Feedback> getHitFeedback;
    Ref<Feedback> deadFeedback;
    Ref<Feedback> staggerFeedback;
    Ref<Feedback> rollFeedback;
    Ref<Feedback> reviveFeedback;
    Ref<Feedback> healFeedback;
    Ref<Feedback> stealthEnterFeedback;
    Ref<Feedback> stealthExitFeedback;
};

} // namespace Quorvane2::inline Actors
