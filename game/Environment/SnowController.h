#pragma once

#include "engine/Math/Color.h"
#include "engine/Scene/Behaviour.h"
#include "game/Namespaces.h"

namespace Engine {
class Texture;
}

namespace Quorvane2::inline Environments {

/// Lays snow on all scenery, or takes it away, when it is enabled.
class SnowController : public Behaviour {
public:
    void UpdateSnow();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    DESCRIBED(SnowController);

    bool useSnow = false;
    Ref<Texture> snowTexture;
    float snowOpacity = 1;
    float snowTiling = 1;
    Color color = Color::Clear();
    Vec2 snowRange;              ///< How far a face must point up for snow to settle, and to lie deep.
    bool cacheSnowValue = false; ///< When disabled, puts back whether it snowed before.

    int _useSnowValue = 0;
};

} // namespace Quorvane2::inline Environments
