/*
 * Fades a barrier by driving two shader values over time, and offers helpers that act on a whole
 * list of obstacles. Activate, AnimateDisabling and DoEnable all lead to Fade, which owns the
 * single running routine. The inverted direction dissolves the barrier out, the other brings it
 * in.
 */
#include "game/GamePlay/Zones/ZoneBlockerVisual.h"

#include "engine/Core/Time.h"
#include "engine/Navigation/NavMeshObstacle.h"
#include "engine/Reflection/Describe.h"
#include "engine/Render/Renderer.h"

namespace Quorvane2::inline GamePlay {

namespace {
const ShaderProperty DissolveInvertId{"_SourceGlowDissolveInvert"};
const ShaderProperty DissolveFadeId{"_SourceGlowDissolveFade"};
} // namespace

ENGINE_TYPE(ActivatableBaseGO, BaseMono) {
    METHOD(Activate);
}

ENGINE_TYPE(ZoneBlockerVisual, ActivatableBaseGO) {
    FIELD(startValue);
    FIELD(targetValue);
    FIELD(duration).AtLeast(0);
    FIELD(targetRenderer).Required();
    FIELD(animateOnEnable);
    METHOD(AnimateDisabling);
}

void ZoneBlockerVisual::DoEnable() {
    if (animateOnEnable) Fade(false);
}

void ZoneBlockerVisual::Activate(bool state) {
    // Switched on first, so that the check below passes. If this runs DoEnable and that starts a
    // fade, the Fade below replaces it.
    if (state) GetSceneObject().SetActive(true);
    if (GetSceneObject().ActiveSelf()) Fade(!state);
}

void ZoneBlockerVisual::AnimateDisabling() {
    GetSceneObject().SetActive(true);
    Fade(true);
}

void ZoneBlockerVisual::Fade(bool inverted) {
    // Two fades at once would write the same shader values, and an old one dissolving out would
    // still switch the object off after a newer one had brought it back.
    StopRoutine(fading);
    fading = StartRoutine(IEFade(inverted));
}

Routine ZoneBlockerVisual::IEFade(bool inverted) {
    targetRenderer->Values().SetFloat(DissolveInvertId, inverted ? 1 : 0);
    // With startValue 0, targetValue 1, duration 2 and frames of 0.5 seconds, it writes 0, 0.25,
    // 0.5 and 0.75. Validate demands a duration above 0 because it divides here.
    for (float t = 0; t < 1; t += Time::DeltaTime() / duration) {
        targetRenderer->Values().SetFloat(DissolveFadeId, startValue + t * (targetValue - startValue));
        co_await NextFrame();
    }
    if (inverted) GetSceneObject().SetActive(false);
}

void ZoneBlockerVisual::Validate(Validation& check) const {
    check.Require(duration > 0, "duration", "must be above 0");
}

void SetBlockersActive(const ZoneBlockers& blockers, bool active) {
    for (const Ref<NavMeshObstacle>& blocker : blockers) blocker->GetSceneObject().SetActive(active);
}

std::vector<ZoneBlockerVisual*> VisualsOf(const ZoneBlockers& blockers) {
    std::vector<ZoneBlockerVisual*> visuals;
    for (const Ref<NavMeshObstacle>& blocker : blockers) {
        // Obstacles without the component are left out, so the result can be shorter than the
        // list.
        if (ZoneBlockerVisual* visual = blocker->GetComponent<ZoneBlockerVisual>()) visuals.push_back(visual);
    }
    return visuals;
}

void DissolveBlockers(const ZoneBlockers& blockers) {
    for (ZoneBlockerVisual* visual : VisualsOf(blockers)) visual->AnimateDisabling();
}

} // namespace Quorvane2::inline GamePlay
