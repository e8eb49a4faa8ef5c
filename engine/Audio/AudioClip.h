#pragma once

#include <functional>
#include <future>

#include "engine/Audio/Synthesiser.h"
#include "engine/Content/Asset.h"

namespace Engine {

/// A sound or a piece of music, written as its recipe. Loading it makes no samples.
class AudioClip : public Asset, public SoundRecipe {
public:
    /// Has the samples made on another thread, once `makeRoom` has returned there. A sound keeps them; a loop, being
    /// large, leaves them to its player.
    std::shared_future<PackedSamples> RequestSamples(std::function<void()> makeRoom = {});

    void Validate(Validation& check) const override;

private:
    std::shared_future<PackedSamples> kept;
};

} // namespace Engine
