#pragma once

#include <vector>

#include "engine/Tween/Tween.h"
#include "framework/Core/BaseMono.h"

namespace Engine {
class Image;
class RectTransform;
} // namespace Engine

// Motions that run for as long as an element is shown, and put it back at rest when it is hidden.
namespace Velmora::inline Common {

/// What those with a loop count have in common.
class LoopingAnimation : public BaseMono {
public:
    void DoEnable() override;
    void DoDisable() override;

protected:
    explicit LoopingAnimation(float seconds) : duration(seconds) {}

    /// Records the value at rest, and starts one pass away from it.
    virtual Tween Begin() = 0;
    virtual void Restore() = 0;

    float duration;
    LoopType loopType = LoopType::Yoyo;
    bool unscaledDeltaTime = true;

private:
    DESCRIBED(LoopingAnimation);

    Ease ease = Ease::Linear;
    int loopCount = -1; ///< Passes: -1 for ever, 0 for one.
    bool from = false;  ///< Runs from the end value to the one at rest.
};

class BlinkAnimation : public LoopingAnimation {
public:
    BlinkAnimation() : LoopingAnimation(1) {}

private:
    DESCRIBED(BlinkAnimation);

    Tween Begin() override;
    void Restore() override;

    float fade = 0.5f; ///< Of the alpha at rest.
    Ref<Image> img;
    Color originalFade;
};

class PulseAnimation : public LoopingAnimation {
public:
    PulseAnimation() : LoopingAnimation(0.2f) {}

private:
    DESCRIBED(PulseAnimation);

    Tween Begin() override;
    void Restore() override { GetTransform().SetLocalScale(originalScale); }

    float scale = 1.2f;
    Vec3 originalScale;
};

class PulseAnimationVector3 : public LoopingAnimation {
public:
    PulseAnimationVector3() : LoopingAnimation(0.2f) {}

private:
    DESCRIBED(PulseAnimationVector3);

    Tween Begin() override;
    void Restore() override { GetTransform().SetLocalScale(originalScale); }

    Vec3 scale{1.2f};
    Vec3 originalScale;
};

class MoveRectTransformAnimation : public LoopingAnimation {
public:
    MoveRectTransformAnimation() : LoopingAnimation(0.2f) {}

    RectTransform& GetRectTransform() const;

private:
    DESCRIBED(MoveRectTransformAnimation);

    Tween Begin() override;
    void Restore() override;

    Vec2 pos;
    Vec2 originalPos;
};

/// Tilts, straightens and waits, over and over.
class ShakeRotateAnimation : public BaseMono {
public:
    void DoEnable() override;
    void DoDisable() override;

private:
    DESCRIBED(ShakeRotateAnimation);

    float angle = 30;
    float duration = 0.1f;
    float interval = 0.5f;
    Ease ease = Ease::Linear;
    Quat originalRotation;
};

/// Shows a drag by moving a hand along a path.
class DragToMove : public BaseMono {
public:
    void DoEnable() override;
    void DoDisable() override { Tweens::Kill(this); }
    void Validate(Validation& check) const override;

private:
    DESCRIBED(DragToMove);

    std::vector<Ref<RectTransform>> path;
    Ref<RectTransform> hand;
};

} // namespace Velmora::inline Common
