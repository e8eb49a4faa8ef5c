/*
 * Flies a pooled icon to a shared target transform and returns it to the pools on arrival. DoFly
 * starts the move, whose completion calls Arrive for the bump, the feedback and the despawn.
 */
#include "game/UI/Widgets/FlyReward.h"

#include "engine/Reflection/Describe.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/Tween.h"
#include "framework/Feedbacks/Feedback.h"
#include "framework/ObjectPooling/Pools.h"

namespace Quorvane2::inline UI {
namespace {

constexpr float FlightSeconds = 1;
constexpr float BumpScale = 1.5f;
constexpr float BumpSeconds = 0.15f;

} // namespace

ENGINE_TYPE(FlyReward, BaseMono) {
    FIELD(target).Required();
    FIELD(feedback);
}

void FlyReward::DoFly() {
    const Ref<Transform> goal = target->Value();
    // Without a goal there is no flight to end in Arrive, so the icon is returned to the pools
    // here.
    if (!goal) {
        GetPools().Despawn(Ref<Component>(this));
        return;
    }
    // Ends any flight still registered under this icon, so that two moves do not compete.
    Tweens::Kill(this);
    Tweens::Move(GetTransform(), goal->Position(), FlightSeconds)
        .SetEase(Ease::OutQuad)
        .SetUnscaled()
        .SetTarget(this)
        .OnComplete([this] { Arrive(); });
}

void FlyReward::Arrive() {
    // The variable is read again because it may have changed or been emptied during the flight.
    if (const Ref<Transform> goal = target->Value()) {
        Tweens::Kill(goal.Get(), true);
        // Two yoyo loops scale up and back, 0.3 seconds in all.
        Tweens::Scale(*goal, Vec3(BumpScale), BumpSeconds).SetLoops(2, LoopType::Yoyo).SetUnscaled();
    }
    if (feedback) feedback->Play();
    GetPools().Despawn(Ref<Component>(this));
}

} // namespace Quorvane2::inline UI
