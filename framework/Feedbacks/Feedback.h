#pragma once

#include "framework/Core/BaseSO.h"

namespace Engine {
class FeedbackPlayer;
}

namespace Velmora::inline Feedbacks {

/// One authored effect (a shake, a flash, a sound), played by a pooled instance of its template.
class Feedback : public BaseSO {
public:
    /// Replays the instance it has out, or spawns one.
    void Play();
    void Stop();

    /// Plays on an instance of its own, so that several can overlap.
    FeedbackPlayer& PlayCreateNewInstance();

    void OnAssetLoaded() override { feedBack = nullptr; }

private:
    DESCRIBED(Feedback);

    Ref<FeedbackPlayer> feedbackTemplate;
    Ref<FeedbackPlayer> feedBack;
};

} // namespace Velmora::inline Feedbacks
