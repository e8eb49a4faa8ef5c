#pragma once

#include <vector>

#include "framework/Core/BaseMono.h"
#include "game/Variables/PlayerVariable.h"

namespace Engine {
class Renderer;
}

namespace Quorvane2::inline CutScenes {

/// Keeps the real hero out of the picture while a stand-in acts, from being enabled until `Show` or being disabled.
class HeroHider : public BaseMono {
public:
    void DoEnable() override;
    void DoDisable() override { Show(); }
    void Show();

private:
    DESCRIBED(HeroHider);

    Ref<PlayerVariable> playerVariable;
    std::vector<Ref<Renderer>> hidden;
};

} // namespace Quorvane2::inline CutScenes
