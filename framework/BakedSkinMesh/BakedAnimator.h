#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Render/MeshRenderer.h"
#include "framework/BakedSkinMesh/BakedAnimationData.h"
#include "framework/Core/BaseMono.h"

namespace Velmora::inline BakedSkinMesh {

/// Plays baked clips on a plain mesh, by telling its material which rows of the texture to read.
class BakedAnimator : public BaseMono {
public:
    /// Each acts once, until its flag is cleared.
    void Initialize() override;
    void CleanUp() override;
    bool IsInitialized = false;
    bool IsCleaned = false;

    /// Blends from the clip that is playing, for that share of the new clip's length.
    void Play(const std::string& clipName, float normalizedTransitionTime);

    /// Which clip follows one that does not loop.
    void SetTransition(std::map<std::string, std::string> next) { transitionDict = std::move(next); }

    void SetToxic(bool toxic) { isToxic = toxic; }
    void SetPowerUp(bool powerUp) { isPowerUp = powerUp; }
    void SetAngry(bool angry);

    void UpdateMaterial();
    void ShowFirstFrame();

    Signal<const std::string&> OnAnimationStartEvent;
    Signal<const std::string&> OnAnimationEndEvent;

private:
    DESCRIBED(BakedAnimator);

    /// A clip, and the fractional row that it has come to.
    struct Playhead {
        ClipData clip;
        float frame = 0;

        void Rewind() { frame = static_cast<float>(clip.frameStart); }
        bool IsAtEnd() const { return frame >= static_cast<float>(clip.frameEnd); }
    };

    const ClipData& DefaultClip() const;
    void CreateMesh() { meshRenderer->mesh = bakedData->GetMesh(); }
    Routine Animate();
    bool Advance(Playhead& playhead) const;
    void OnAnimationEnded();
    void UpdateAnimation();

    Ref<BakedAnimationData> bakedData;
    Ref<MeshRenderer> meshRenderer;
    std::vector<Ref<Material>> materials;
    std::vector<Ref<Material>> materialsAngry;
    float speed = 1;

    std::optional<Playhead> current;
    std::optional<Playhead> previous;
    float transitionTime = 0;
    float remainTransitionTime = 0;
    std::map<std::string, std::string> transitionDict;
    RoutineHandle animRoutine;
    bool isToxic = false;
    bool isPowerUp = false;
};

} // namespace Velmora::inline BakedSkinMesh
