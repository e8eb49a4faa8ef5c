#pragma once

#include "framework/Core/BaseMono.h"
#include "framework/Variables/Variables.h"
#include "game/Namespaces.h"

namespace Velmora::inline Feedbacks {
class Feedback;
}

namespace Quorvane2::inline UI {

/// A pooled icon that flies to where its reward is counted, bumps it, and goes back to the pools.
class FlyReward : public BaseMono {
public:
    void DoFly();

private:
    DESCRIBED(FlyReward);

    void Arrive();

    Ref<TransformVariable> target;
    Ref<Feedback> feedback;
};

} // namespace Quorvane2::inline UI
