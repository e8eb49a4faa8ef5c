#pragma once

#include "engine/Core/LiveList.h"
#include "engine/Core/Random.h"

namespace Engine {

class ParticleSystem;
class TrailRenderer;

/// The service that advances the effects. A stopped particle system is not in it, and costs nothing.
struct EffectsLoop {
    EffectsLoop();

    LiveList<ParticleSystem> particleSystems;
    LiveList<TrailRenderer> trails;

    /// For all that is only for show, so that no effect shifts one of the game's rolls.
    RandomSource dice{1};
};

/// A number in the range from x to y, by the effects' own dice.
inline float RollForShow(Vec2 range) {
    return range.x == range.y ? range.x : Service<EffectsLoop>().dice.Range(range.x, range.y);
}

} // namespace Engine
