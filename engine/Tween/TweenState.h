#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Tween/Tween.h"

namespace Engine {

/// What a `Tween` stands for. Private to this module.
struct TweenState {
    /// A tween of a sequence.
    struct Part {
        std::shared_ptr<TweenState> tween;
        float start = 0;
        bool passed = false;
    };

    std::function<void()> begin;       ///< Reads the start value.
    std::function<void(float)> apply;  ///< Shows eased progress.
    std::function<void()> playFromEnd; ///< See `Tween::From`.
    std::function<void()> onComplete;

    Weak<Object> subject; ///< What it changes.
    Weak<Object> target;
    std::string id;

    float duration = 0; ///< Of one loop.
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    std::optional<Curve> curve;
    bool unscaled = false;

    std::int64_t madeInFrame = 0;
    double elapsed = 0;
    int shownLoop = 0;
    bool begun = false;
    bool active = true;
    bool inSequence = false;

    std::vector<Part> parts;

    /// From its start to its completion, with the delay; infinite if it loops for ever.
    float Length() const;
    bool HasLostItsObject() const;

    /// Shows it as it is `time` after its start, delay included.
    void Show(double time);
    void Complete();

    /// A sequence's `apply`.
    void ShowParts(float progress);
};

/// Starts a tween that does nothing yet.
std::shared_ptr<TweenState> StartTween(const Object* subject, float seconds);

} // namespace Engine
