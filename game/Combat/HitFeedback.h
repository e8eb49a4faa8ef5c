#pragma once

#include "framework/Feedbacks/Feedback.h"
#include "game/Combat/DamageTypes.h"

namespace Quorvane2::inline Combat {

/// How an attack sounds and feels, by what it strikes. Each is optional.
struct HitFeedback {
    Ref<Feedback> hitWood;
    Ref<Feedback> hitMetal;
    Ref<Feedback> hitMeat;

    /// Whatever is neither metal nor meat counts as wood, a miss included.
    void Play(HitType hitType) const;
};

} // namespace Quorvane2::inline Combat
