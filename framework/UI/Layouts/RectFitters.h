#pragma once

#include "engine/Math/Shapes.h"
#include "framework/Core/BaseMono.h"

namespace Engine {
class RectTransform;
}

namespace Velmora::inline UI {

/// When enabled, covers a target while keeping the shape of `refSize`, and so overflows it on one axis.
class CoveringRectTransform : public BaseMono {
public:
    void DoEnable() override;
    void Validate(Validation& check) const override;

protected:
    /// Null when there is nothing to cover.
    virtual const RectTransform* Target() const = 0;

private:
    DESCRIBED(CoveringRectTransform);

    Vec2 refSize{0};
};

/// Covers the nearest canvas above it, whether or not that canvas is switched on.
class FitScreenRectTransform : public CoveringRectTransform {
protected:
    const RectTransform* Target() const override;
};

class FitParentRectTransform : public CoveringRectTransform {
protected:
    const RectTransform* Target() const override;

private:
    DESCRIBED(FitParentRectTransform);

    Ref<RectTransform> parent;
};

/// When enabled, lays its rectangle out at once, and again a frame later.
class ForceUpdateRectTransform : public BaseMono {
public:
    void DoEnable() override;
};

/// Once initialised, keeps its rectangle to the part of the screen that no notch hides. Its parent covers the screen.
class SafeArea : public BaseMono {
public:
    SafeArea() { tick = true; }

    void Initialize() override;
    void Tick() override { Refresh(); }

private:
    void Refresh();

    Ref<RectTransform> rect;
    Rect lastSafeArea;
};

} // namespace Velmora::inline UI
