#pragma once

#include "framework/Core/BaseMono.h"

namespace Velmora::inline Common {

/// Gives shaders "_CustomTime", a clock that runs only while the game is paused and starts at 0 with each pause.
class ShaderTimeUpdater : public BaseMono {
public:
    ShaderTimeUpdater() { lateTick = true; }

    void LateTick() override;

private:
    Vec4 _time;
};

/// Joins the plain meshes below it that are drawn alike. They can no longer be moved one by one.
class StaticBatchingGroup : public BaseMono {
public:
    void Initialize() override { Batch(); }
    void Batch();
};

} // namespace Velmora::inline Common
