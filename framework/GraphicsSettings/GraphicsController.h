#pragma once

#include <string>
#include <vector>

#include "framework/Core/BaseMono.h"
#include "framework/Variables/Variables.h"

namespace Engine {
class PostProcessVolume;
}

namespace Velmora::inline GraphicsSystem {

/// Device models by the quality they can take.
struct DeviceQualityMap {
    /// Throws for what is not JSON.
    static DeviceQualityMap FromJson(const std::string& text);

    int LevelOf(const std::string& model) const;

    std::vector<std::string> low;
    std::vector<std::string> medium;
    std::vector<std::string> high;
};

/// Picks a quality level, from 0 to 2, on the first run, and keeps the player's choice from then on.
class GraphicsController : public BaseMono {
public:
    static int LevelFor(int processors, int memoryMegabytes, int graphicsMegabytes);

    void Initialize() override;
    void CheckDevice();

    /// Goes by a list of models rather than by what the device has.
    void CheckIOSDevice();

    /// A negative level has one picked.
    void SetQuality(int level);
    void OnChangeSettingsQualityLevel(int level);

private:
    DESCRIBED(GraphicsController);

    Ref<IntegerVariable> graphicsSettingsValue; ///< Negative until a level has been picked.
};

/// Switches bloom off on the lowest level.
class BloomController : public BaseMono {
public:
    void OnChange(int value);

private:
    DESCRIBED(BloomController);

    Ref<PostProcessVolume> volume;
};

/// Switches its objects off on the lowest level.
class FogController : public BaseMono {
public:
    void OnChangeGraphicsSettings(int level) { SetActiveFog(level > 0); }
    void SetActiveFog(bool isActive);

private:
    DESCRIBED(FogController);

    std::vector<Ref<SceneObject>> fogObjects;
};

} // namespace Velmora::inline GraphicsSystem
