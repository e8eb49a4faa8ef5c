/*
 * Declares a component that ties one feedback asset to the moment of being enabled.
 */
#pragma once

#include "framework/Core/BaseMono.h"

namespace Velmora::inline Feedbacks {

class Feedback;

class PlayFeedbackOnEnable : public BaseMono {
public:
    void DoEnable() override;

private:
    DESCRIBED(PlayFeedbackOnEnable);

    Ref<Feedback> feedback;
};

} // namespace Velmora::inline Feedbacks
