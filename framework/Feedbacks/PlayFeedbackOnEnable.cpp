/*
 * Plays the assigned feedback each time the component is enabled, after the base class has done
 * its own enabling; an empty field plays nothing.
 */
#include "framework/Feedbacks/PlayFeedbackOnEnable.h"

#include "engine/Reflection/Describe.h"
#include "framework/Feedbacks/Feedback.h"

namespace Velmora::inline Feedbacks {

ENGINE_TYPE(PlayFeedbackOnEnable, BaseMono) {
    FIELD(feedback);
}

void PlayFeedbackOnEnable::DoEnable() {
    BaseMono::DoEnable();
    if (feedback) feedback->Play();
}

} // namespace Velmora::inline Feedbacks
