#pragma once

#include "framework/Core/BaseMono.h"
#include "framework/Events/BaseEvent.h"
#include "game/UI/Blockers/ForceShowTarget.h"

#include <vector>

namespace Engine {
class Canvas;
class Image;
} // namespace Engine

namespace Quorvane2::inline UI {

/// Darkens the screen and takes every touch, except on the controls that a tutorial points at.
class Blocker : public BaseMono {
public:
    /// Replaces the targets that are lifted.
    void OnShowForceShowTarget(const ForceShowTargetData& data);
    void OnClearForceShowTarget();

    void DoEnable() override;

private:
    DESCRIBED(Blocker);

    void Lift(BlockerForceShowTarget* target);

    Ref<Canvas> blocker; ///< On a child, with a button that covers the screen.
    Ref<Image> background;
    Ref<Event> blockerBGClickEvent;
    int blockerSortingOrder = 999;
    int blockerForceShowTargetShortingOrder = 1000;

    std::vector<Ref<BlockerForceShowTarget>> targets;
};

} // namespace Quorvane2::inline UI
