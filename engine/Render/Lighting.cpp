/*
 * Decides which light and which post-processing the scene gets. Components join a running list of
 * their own type when enabled and leave it when disabled, and each `OfScene` returns the last in
 * that list, or the defaults.
 */
#include "engine/Render/Lighting.h"

#include "engine/Core/LiveList.h"
#include "engine/Reflection/Describe.h"

namespace Engine {

ENGINE_TYPE(Lighting, Component) {
    FIELD(sunAngles);
    FIELD(sunColor);
    FIELD(sunIntensity);
    FIELD(skyColor);
    FIELD(groundColor);
    FIELD(rimColor);
    FIELD(shadowStrength);
    FIELD(shadowDistance);
    FIELD(hazeColor);
    FIELD(hazeRange);
    FIELD(lightsScene);
}

ENGINE_TYPE(BloomSettings) {
    FIELD(active);
    FIELD(intensity);
}

ENGINE_TYPE(PostProcessVolume, Component) {
    FIELD(bloom);
    FIELD(vignette);
    FIELD(saturation);
    FIELD(contrast);
}

namespace {

template <class Holder, class Settings>
const Settings& LastEnabled() {
    // Static because a reference to it may be returned.
    static constexpr Settings Defaults;
    const Settings* last = &Defaults;
    // Each holder overwrites the one before, so the last visited wins. The result points into that
    // component, so it must not be kept beyond the component's life.
    Running<Holder>().ForEach([&](const Holder& holder) { last = &holder; });
    return *last;
}

} // namespace

const LightSettings& Lighting::OfScene() {
    return LastEnabled<Lighting, LightSettings>();
}

void Lighting::OnEnable() {
    if (lightsScene) Running<Lighting>().Add(*this);
}

void Lighting::OnDisable() {
    // Unconditional, so `Remove` must accept one that was never added, as when `lightsScene` is
    // off.
    Running<Lighting>().Remove(*this);
}

const PostProcessSettings& PostProcessVolume::OfScene() {
    return LastEnabled<PostProcessVolume, PostProcessSettings>();
}

void PostProcessVolume::OnEnable() {
    Running<PostProcessVolume>().Add(*this);
}

void PostProcessVolume::OnDisable() {
    Running<PostProcessVolume>().Remove(*this);
}

} // namespace Engine
