/*
 * Spawns cutscenes from the pools and switches the camera that a variable holds.
 */
#include "game/GamePlay/Run/CutSceneStaging.h"

#include "engine/Render/Camera.h"
#include "game/CutScenes/CutScene.h"

namespace Quorvane2::inline GamePlay {

CutScene& SpawnCutScene(Pools& pools, const CutScene& original) {
    CutScene& cutScene = pools.Spawn(original);
    const Transform& place = original.GetTransform();
    // A reused instance may still stand where it last played, so the template's place and scale
    // are applied every time.
    cutScene.GetTransform().SetPositionAndRotation(place.Position(), place.Rotation());
    cutScene.GetTransform().SetLocalScale(place.LossyScale());
    return cutScene;
}

void SetCameraEnabled(const Ref<CameraVariable>& camera, bool enabled) {
    if (camera && camera->Value()) camera->Value()->SetEnabled(enabled);
}

} // namespace Quorvane2::inline GamePlay
