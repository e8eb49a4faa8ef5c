#pragma once

#include "framework/Core/BaseMono.h"
#include "game/Namespaces.h"

namespace Quorvane2::inline Variables {
class PlayerVariable;
}

namespace Quorvane2::inline Environments {

class FakePointLight;

/// Darkens all but the pool of its object's `FakePointLight` while the player is blind.
class PlayerBindEffectUpdater : public BaseMono {
public:
    PlayerBindEffectUpdater() { tick = true; }

    void Initialize() override;
    void Tick() override;

    void Validate(Validation& check) const override;

private:
    DESCRIBED(PlayerBindEffectUpdater);

    float targetValue = 0; ///< The light's unlit multiplier in full blindness.
    float duration = 0;    ///< Seconds of a full fade.
    Ref<PlayerVariable> playerVariable;

    float _elapsed = 1; ///< 1 with full sight, 0 with none.
    float _initMult = 0;
    Ref<FakePointLight> _fakePointLight;
};

} // namespace Quorvane2::inline Environments
