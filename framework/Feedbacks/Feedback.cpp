/*
 * Plays an effect on instances spawned from one template through the pools. Play keeps hold of its
 * instance and reuses it while it is out.
 */
#include "framework/Feedbacks/Feedback.h"

#include "engine/Effects/FeedbackPlayer.h"
#include "engine/Reflection/Describe.h"
#include "framework/ObjectPooling/Pools.h"

namespace Velmora::inline Feedbacks {
namespace {

void PlayAfresh(FeedbackPlayer& player) {
    player.Initialize();
    player.PlayFeedbacks();
}

} // namespace

ENGINE_TYPE(Feedback, BaseSO) {
    FIELD(feedbackTemplate).Required();
    METHOD(Play);
    METHOD(Stop);
}

void Feedback::Play() {
    // An instance that is back in the pool counts as gone, so a new one is spawned instead of
    // replaying it there.
    if (feedBack && !pools->Contains(feedBack->GetSceneObject())) {
        feedBack->PlayFeedbacks();
    } else {
        feedBack = pools->Spawn(feedbackTemplate);
        PlayAfresh(*feedBack);
    }
}

void Feedback::Stop() {
    if (feedBack) feedBack->StopFeedbacks();
}

// The instance is not remembered, so Stop does not reach it; the caller stops it through the
// returned reference.
FeedbackPlayer& Feedback::PlayCreateNewInstance() {
    FeedbackPlayer& player = pools->Spawn(feedbackTemplate);
    PlayAfresh(player);
    return player;
}

} // namespace Velmora::inline Feedbacks
