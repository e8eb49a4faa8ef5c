#pragma once

#include "engine/Math/Color.h"
#include "engine/Scene/Behaviour.h"
#include "game/Namespaces.h"

namespace Quorvane2::inline Environments {

/// A pool of light around its object, with all else dimmed. There is one for all shaders: the last to update holds.
class FakePointLight : public Behaviour {
public:
    FakePointLight() : Behaviour({.update = true}) {}

    /// What colours are multiplied by where the light does not reach.
    float UnlitMult() const { return unlitMult; }
    void SetUnlitMult(float value) { unlitMult = value; }

protected:
    void Update() override;

private:
    DESCRIBED(FakePointLight);

    float density = 0; ///< The light reaches 1 / density metres.
    float unlitMult = 0.3f;
    Color color = Color::Clear();
};

} // namespace Quorvane2::inline Environments
