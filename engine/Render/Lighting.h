#pragma once

#include "engine/Math/Color.h"
#include "engine/Scene/Component.h"

namespace Engine {

/// The light of a place. The defaults are a clear afternoon, and are what a scene without a `Lighting` gets.
struct LightSettings {
    Vec2 sunAngles{54, 42}; ///< The pitch and yaw that the light travels along.
    Color sunColor{1, 0.92f, 0.70f};
    float sunIntensity = 0.85f;
    Color skyColor{0.61f, 0.68f, 0.86f};    ///< Lights what faces up, and so colours the shadows.
    Color groundColor{0.50f, 0.44f, 0.44f}; ///< Lights what faces down.
    Color rimColor{0.90f, 0.92f, 1};
    float shadowStrength = 1; ///< At 0 no shadows are drawn.
    float shadowDistance = 45;
    Color hazeColor{0.66f, 0.78f, 0.86f, 0.75f}; ///< Its alpha is the most that it hides.
    Vec2 hazeRange{22, 70};                      ///< Metres from the camera at which it begins and is thickest.
};

/// Lights the scene while it is the last one enabled, or just the cameras that name it.
class Lighting : public Component, public LightSettings {
public:
    static const LightSettings& OfScene();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    DESCRIBED(Lighting);

    bool lightsScene = true;
};

struct BloomSettings {
    bool active = true;
    float intensity = 1.1f;
};

/// What is done to the screen's picture before the interface goes over it.
struct PostProcessSettings {
    BloomSettings bloom;
    float vignette = 0.3f;
    float saturation = 1.05f;
    float contrast = 1.03f;
};

/// Holds while it is the last one enabled. A scene without one gets the defaults.
class PostProcessVolume : public Component, public PostProcessSettings {
public:
    static const PostProcessSettings& OfScene();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
