#pragma once

#include "framework/ObjectPooling/Pools.h"
#include "framework/Variables/MediaVariables.h"
#include "game/Namespaces.h"

namespace Quorvane2::inline CutScenes {
class CutScene;
}

namespace Quorvane2::inline GamePlay {

/// A pooled instance that stands exactly where its template does, not yet playing.
CutScene& SpawnCutScene(Pools& pools, const CutScene& original);

/// Does nothing without a camera.
void SetCameraEnabled(const Ref<CameraVariable>& camera, bool enabled);

} // namespace Quorvane2::inline GamePlay
