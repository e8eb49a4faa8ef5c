/*
 * Moves playheads over the rows of baked clips and passes them to the shader as shares of the
 * texture's height. Initialize sets up mesh and materials, plays the default clip and starts the
 * Animate routine, which writes the state, waits a frame and then advances. Play turns the current
 * playhead into the previous one, and the two are blended while the transition time runs down. The
 * tint flags are merely stored by their setters and show at the next UpdateAnimation.
 */
#include "framework/BakedSkinMesh/BakedAnimator.h"

#include <stdexcept>

#include "engine/Core/Random.h"
#include "engine/Core/Time.h"
#include "engine/Reflection/Describe.h"
#include "engine/Render/Material.h"

namespace Velmora::inline BakedSkinMesh {

ENGINE_TYPE(BakedAnimator, BaseMono) {
    FIELD(bakedData).Required();
    FIELD(meshRenderer).Required();
    FIELD(materials).Required();
    FIELD(materialsAngry);
    FIELD(speed);
    METHOD(SetToxic);
    METHOD(SetPowerUp);
    METHOD(SetAngry);
    METHOD(ShowFirstFrame);
}

namespace {

constexpr float RowsPerSecond = 60;
constexpr Color PowerUpTint{1, 235 / 255.0f, 4 / 255.0f};
constexpr Color ToxicTint{0, 1, 0};

const ShaderProperty CurrentRow{"_OffsetY1"};
const ShaderProperty PreviousRow{"_OffsetY2"};
const ShaderProperty PreviousShare{"_OffsetYLerp"};
const ShaderProperty LookColor{"_Color"};
const ShaderProperty LookStrength{"_ColorStrength"};

} // namespace

const ClipData& BakedAnimator::DefaultClip() const {
    if (const ClipData* clip = bakedData->DefaultClip()) return *clip;
    throw std::logic_error("the baked data has no default clip");
}

void BakedAnimator::Initialize() {
    if (std::exchange(IsInitialized, true)) return;
    isToxic = isPowerUp = false;
    // Has to come before Play, which looks the clip up by name.
    bakedData->CacheDict();
    CreateMesh();
    UpdateMaterial();
    Play(DefaultClip().name, 0);
    // So that a crowd does not move in step.
    current->frame = static_cast<float>(EngineRandom().Range(current->clip.frameStart, current->clip.frameEnd));
    animRoutine = StartRoutine(Animate());
}

void BakedAnimator::CleanUp() {
    if (!std::exchange(IsCleaned, true)) StopRoutine(animRoutine);
}

void BakedAnimator::UpdateMaterial() {
    // Both sets are prepared here, so that SetAngry has nothing to do but swap them.
    for (const auto* set : {&materials, &materialsAngry}) {
        for (const Ref<Material>& material : *set) {
            material->values.SetTexture("_AnimTex", bakedData->GetTexture());
            material->values.SetFloat("_Magnitude", bakedData->Magnitude());
        }
    }
}

void BakedAnimator::Play(const std::string& clipName, float normalizedTransitionTime) {
    // The lookup runs first, so a name that the data lacks throws before either playhead has
    // changed.
    previous = std::exchange(current, Playhead{bakedData->GetClipData(clipName)});
    current->Rewind();
    // A share of 0.1 of a clip of 2 seconds blends for 0.2 seconds.
    transitionTime = remainTransitionTime = current->clip.duration * normalizedTransitionTime;
    // A copy of the name, because a subscriber may call Play and so replace the clip that holds
    // it.
    OnAnimationStartEvent.Invoke(std::string(current->clip.name));
}

void BakedAnimator::SetAngry(bool angry) {
    if (!materialsAngry.empty()) meshRenderer->SetSharedMaterials(angry ? materialsAngry : materials);
}

// Works without Initialize: the default clip is found by its flag, not by name, and no routine is
// needed.
void BakedAnimator::ShowFirstFrame() {
    CreateMesh();
    UpdateMaterial();
    current.emplace(DefaultClip()).Rewind();
    UpdateAnimation();
}

Routine BakedAnimator::Animate() {
    for (bool ended = false;;) {
        UpdateAnimation();
        co_await NextFrame();
        // The end is acted on one pass late, so that the last row is drawn for a frame before the
        // clip rewinds or gives way.
        if (std::exchange(ended, false)) {
            OnAnimationEnded();
            continue;
        }
        if (remainTransitionTime > 0) remainTransitionTime -= Time::DeltaTime();
        if (previous) Advance(*previous);
        ended = Advance(*current);
    }
}

/// True when this step has brought it to its end.
bool BakedAnimator::Advance(Playhead& playhead) const {
    // A playhead that rests at its end reports nothing more, so an end is told once.
    if (playhead.IsAtEnd()) return false;
    // With both speeds at 1, a step of 1/30 second moves on by two rows.
    playhead.frame += speed * playhead.clip.speed * Time::DeltaTime() * RowsPerSecond;
    return playhead.IsAtEnd();
}

void BakedAnimator::OnAnimationEnded() {
    OnAnimationEndEvent.Invoke(std::string(current->clip.name));
    // A loop rewinds without Play, so it starts no blend. A clip with neither a loop nor a
    // transition stays on its last row.
    if (current->clip.loop) {
        current->Rewind();
        OnAnimationStartEvent.Invoke(std::string(current->clip.name));
    } else if (const auto next = transitionDict.find(current->clip.name); next != transitionDict.end()) {
        Play(next->second, 0.1f);
    }
}

void BakedAnimator::UpdateAnimation() {
    // The playheads move on while the mesh is out of sight, so it reappears at the right pose.
    if (!meshRenderer->IsVisible()) return;
    const auto rowOf = [&](const Playhead& playhead) {
        // A step can carry the playhead past the last row, into those of the next clip, hence the
        // clamp. Row 32 of a texture 128 high gives 0.25.
        const float row = Clamp<float>(playhead.frame, playhead.clip.frameStart, playhead.clip.frameEnd);
        return row / static_cast<float>(bakedData->GetTexture().Size().y);
    };
    ShaderValues& values = meshRenderer->Values();
    values.SetFloat(CurrentRow, rowOf(*current));
    values.SetFloat(PreviousRow, rowOf(previous ? *previous : *current));
    // Falls from 1 to 0 during a blend. The remaining time can end slightly below 0, which the
    // clamp absorbs.
    values.SetFloat(PreviousShare, transitionTime > 0 ? Clamp01(remainTransitionTime / transitionTime) : 0);
    values.SetColor(LookColor, isPowerUp ? PowerUpTint : isToxic ? ToxicTint : Color::White());
    values.SetFloat(LookStrength, isPowerUp || isToxic ? 0.8f : 0);
}

} // namespace Velmora::inline BakedSkinMesh
