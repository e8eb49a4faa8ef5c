#pragma once

#include "engine/Scene/SceneObject.h"
#include "framework/Core/BaseMono.h"
#include "framework/Core/Identity.h"
#include "framework/Events/BaseEvent.h"
#include "framework/Events/BaseEventListener.h"
#include "game/Namespaces.h"

#include <vector>

namespace Engine {
class Canvas;
class Raycaster;
} // namespace Engine

namespace Quorvane2::inline UI {

/// Something below a target that reacts to its being lifted and dropped.
class IForceShowTarget {
public:
    virtual void ShowForceShowTarget() = 0;
    virtual void HideForceShowTarget() = 0;

protected:
    ~IForceShowTarget() = default;
};

/// Shows an object, such as a pointing hand, while the target above it is lifted.
class ForceShowTargetChildren : public BaseMono, public IForceShowTarget {
public:
    void ShowForceShowTarget() override { container->SetActive(true); }
    void HideForceShowTarget() override { container->SetActive(false); }

private:
    DESCRIBED(ForceShowTargetChildren);

    Ref<SceneObject> container;
};

/// A control that a tutorial can lift above the blocker, by giving it a canvas of its own.
class BlockerForceShowTarget : public BaseMono {
public:
    void Show(int sortingOrder);
    void StopShow();
    /// The order takes effect at the end of the frame.
    void Overlay(int sortingOrder);
    /// A destroyed component stops at once and is freed with the frame, so `immediate` makes no difference.
    void StopOverlay(bool immediate);

    void BindVariable() override {}
    void DoEnable() override;
    void DoDisable() override { StopOverlay(false); }
    void CleanUp() override { StopOverlay(true); }

private:
    DESCRIBED(BlockerForceShowTarget);

    bool raycastBlock = true; ///< It takes touches while it is lifted.

    Ref<Canvas> canvas;
    Ref<Raycaster> graphicRaycaster;
    RoutineHandle pending;
};

/// A request to block the screen but for some controls.
struct ForceShowTargetData {
    bool black = true; ///< Otherwise the blocker is clear.
    std::vector<Ref<Identity>> identities;
    std::vector<Ref<BlockerForceShowTarget>> targets;
};

class ForceShowTargetEvent : public BaseEvent<ForceShowTargetData> {};
class ShowForceShowTargetEventListener : public BaseEventListener<ForceShowTargetEvent> {};
using ShowForceShowTargetEventResponse = BaseEventResponse<ForceShowTargetData>;

} // namespace Quorvane2::inline UI
