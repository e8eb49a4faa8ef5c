#pragma once

#include "engine/Canvas/Widget.h"

namespace Engine {

class Camera;

enum class CanvasMode {
    Overlay,
    Camera ///< Under every overlay, and hidden while the camera it has been given is off.
};

/// Shows the widgets below it over the picture. The outermost one covers the screen and scales to it; one inside
/// another keeps its own rectangle, and may be sorted by itself. Disabled, it hides all below it, which go on running.
/// It takes touches only with a `Raycaster` beside it. For widgets in the world there is `WorldCanvas`.
class Canvas : public Widget {
public:
    bool IsRoot() const { return &RootCanvas() == this; }
    const Canvas& RootCanvas() const;

    /// Screen pixels to a unit.
    float ScaleFactor() const;

    /// Canvases of a higher order are drawn over, and touched before, those of a lower one.
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }

    /// An inner canvas uses its own order only with this, and then also leaves its parents' clipping.
    bool OverrideSorting() const { return overrideSorting; }
    void SetOverrideSorting(bool value) { overrideSorting = value; }

    /// Both are those of the outermost canvas.
    CanvasMode Mode() const { return RootCanvas().mode; }
    Camera* WorldCamera() const;
    void SetWorldCamera(Camera* camera);

    /// Sizes and scales an outermost canvas to the screen. The engine does so in every frame.
    void FitScreen();

    void Validate(Validation& check) const override;

protected:
    void OnCreate() override { FitScreen(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

private:
    DESCRIBED(Canvas);

    CanvasMode mode = CanvasMode::Overlay;
    Ref<Camera> worldCamera;
    Vec2 referenceSize{1280, 720}; ///< This much always fits; a screen of another shape adds room on one axis.
    int sortingOrder = 0;
    bool overrideSorting = false;

    bool fitsScreen = false;
};

/// Lets the canvas on its object take touches.
class Raycaster : public Component {};

/// Fades all below it, or keeps touches from it. What cannot be seen still takes touches.
class CanvasGroup : public Widget {
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }

    /// When false, touches still stop here, but no widget below hears of them.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }

    /// When false, touches pass through to what lies behind.
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }

    /// When false, fingers still work below it, but no key stands in for one there.
    bool HearsKeys() const { return hearsKeys; }
    void SetHearsKeys(bool value) { hearsKeys = value; }

    void Affect(WidgetState& state) const override;

private:
    DESCRIBED(CanvasGroup);

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool hearsKeys = true;
};

/// Cuts the drawing and the touches of all below it to its rectangle.
class Clipper : public Widget {
public:
    void Affect(WidgetState& state) const override;

protected:
    using Widget::Widget;
};

} // namespace Engine
