#pragma once

#include <vector>

namespace Engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuint,
    OutQuint,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce
};

/// Eased progress for `t` from 0 to 1. The back and elastic eases leave that range on the way.
float Eased(Ease ease, float t);

/// A value over time. Written in content as one number, or as keys: `[[0, 0], [0.2, 1, OutQuad], [1, 0]]`.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        Ease ease = Ease::Linear; ///< Of the stretch that ends at this key.
    };

    std::vector<Key> keys; ///< In order of time.

    static Curve Constant(float value) { return {{{0, value}}}; }
    static Curve Line(float from, float to) { return {{{0, from}, {1, to}}}; }

    /// Holds the first and last values outside the keys; 0 when there are none.
    float Evaluate(float time) const;
};

} // namespace Engine
