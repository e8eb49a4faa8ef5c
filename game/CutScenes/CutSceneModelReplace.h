#pragma once

#include <string>
#include <vector>

#include "framework/Core/BaseMono.h"
#include "game/Namespaces.h"

namespace Engine {
class Renderer;
}
namespace Quorvane2::inline Data {
class PlayPersistentDataSO;
}

namespace Quorvane2::inline CutScenes {

/// Hides the stand-in that a cutscene animates, and makes the player's own hero follow it bone by bone.
class CutSceneModelReplace : public BaseMono {
public:
    // Sequences pose the stand-in after the tick, so the late tick keeps the hero from trailing it by a frame.
    CutSceneModelReplace() { lateTick = true; }

    void DoEnable() override;
    void DoDisable() override;
    void LateTick() override { MatchPose(); }

    /// Where the hero is handed back to the game.
    Transform& RealTransform() const { return realTransform ? *realTransform : GetTransform(); }

    void SetupBoneDict();
    void MatchPose();

private:
    DESCRIBED(CutSceneModelReplace);

    struct BonePair {
        Ref<Transform> modelBone;
        Ref<Transform> rigBone;
    };

    void OnArmorSpawned(SceneObject* armor);
    void PairBones(Transform& modelBone, Transform& rigRoot);

    std::vector<Ref<Renderer>> renderers;
    std::string rootBoneName;
    Ref<PlayPersistentDataSO> playPersistentData;
    Ref<Transform> realTransform;

    Ref<Transform> model;
    bool spawning = false;
    std::vector<BonePair> dict;
};

} // namespace Quorvane2::inline CutScenes
