#pragma once

#include <vector>

#include "game/GamePlay/Zones/ActivatableBaseGO.h"

namespace Engine {
class NavMeshObstacle;
class Renderer;
} // namespace Engine

namespace Quorvane2::inline GamePlay {

/// A barrier that dissolves in and out. Dissolving out ends by switching its object off, which frees the way.
class ZoneBlockerVisual : public ActivatableBaseGO {
public:
    void DoEnable() override;

    /// One that is off is not dissolved out.
    void Activate(bool state) override;

    /// Dissolves it out, even when it is off.
    void AnimateDisabling();

    void Validate(Validation& check) const override;

private:
    DESCRIBED(ZoneBlockerVisual);

    void Fade(bool inverted);
    Routine IEFade(bool inverted);

    float startValue = 0;
    float targetValue = 0;
    float duration = 0;
    Ref<Renderer> targetRenderer;
    bool animateOnEnable = false;

    RoutineHandle fading;
};

/// Obstacles whose objects each carry a `ZoneBlockerVisual`.
using ZoneBlockers = std::vector<Ref<NavMeshObstacle>>;

void SetBlockersActive(const ZoneBlockers& blockers, bool active);
void DissolveBlockers(const ZoneBlockers& blockers);
std::vector<ZoneBlockerVisual*> VisualsOf(const ZoneBlockers& blockers);

} // namespace Quorvane2::inline GamePlay
