#pragma once

#include "framework/Core/BaseMono.h"
#include "framework/Events/BaseEvent.h"
#include "game/UI/Blockers/ForceShowTarget.h"

#include <vector>

namespace Velmora::inline UI {
class BasePopup;
class BasePopupController;
} // namespace Velmora::inline UI

namespace Engine {
class Canvas;
class Image;
} // namespace Engine

namespace Quorvane2::inline UI {

/// Darkens the screen and takes every touch, except on the controls that a tutorial points at. It waits to rise
/// until those controls are on show, and a popup that opens over the screen it covers is drawn above it.
class Blocker : public BaseMono {
public:
    Blocker() { tick = true; }

    /// Replaces the targets that are lifted.
    void OnShowForceShowTarget(const ForceShowTargetData& data);
    void OnClearForceShowTarget();

    void DoEnable() override;
    void Tick() override;

private:
    DESCRIBED(Blocker);

    void Rise(const ForceShowTargetData& data);
    static bool TargetsShown(const ForceShowTargetData& data);
    Routine IERiseWhenShown(ForceShowTargetData data);
    void Lift(BlockerForceShowTarget* target);
    bool HoldsTarget(const BasePopup& popup) const;

    /// A popup that opened over the lesson's screen is drawn above the shade until the shade goes.
    void DrawOver(BasePopup& popup);

    /// A stack of popups, and the one that was on top as the shade rose: the one that the lesson is about.
    struct CoveredStack {
        Ref<BasePopupController> controller;
        Ref<BasePopup> top;
    };

    Ref<Canvas> blocker; ///< On a child, with a button that covers the screen.
    Ref<Image> background;
    Ref<Event> blockerBGClickEvent;
    int blockerSortingOrder = 999;
    int blockerForceShowTargetShortingOrder = 1000;

    std::vector<Ref<BlockerForceShowTarget>> targets;
    struct DrawnOver {
        Ref<Canvas> canvas;
        int order = 0; ///< Its stack's, which it gets back.
    };

    std::vector<CoveredStack> _covered;
    std::vector<DrawnOver> _drawnOver;
    RoutineHandle _waiting;
};

} // namespace Quorvane2::inline UI
