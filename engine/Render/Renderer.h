#pragma once

#include "engine/Math/Shapes.h"
#include "engine/Render/Material.h"
#include "engine/Scene/Transform.h"

namespace Engine {

class DrawQueue;

/// Something that cameras draw while it runs. A subclass that overrides `OnEnable` or `OnDisable` calls these too.
class Renderer : public Component {
public:
    /// A box around all that it draws.
    virtual Bounds WorldBounds() const = 0;

    /// Adds what it draws. Called only when a frame is drawn, for each camera that sees it or its shadow.
    virtual void Submit(DrawQueue& queue) = 0;

    virtual bool CastsShadows() const { return false; }

    /// Whether a running camera has it in view. It needs no device.
    bool IsVisible() const;

    /// Its own shader values, which go before its material's. The standard surface reads `_Color`, `_CutOff` (0 whole,
    /// 1 dissolved), `_GhostValue` (1 solid, 0 a ghost) and `_GetHitEmissionRate` (1 flashes white).
    ShaderValues& Values() { return values; }
    const ShaderValues& Values() const { return values; }

    Ref<Material> material; ///< May be empty.
    int sortingOrder = 0;   ///< Among blended things, the higher is drawn over the lower.

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    DESCRIBED(Renderer);

    ShaderValues values;
};

} // namespace Engine
