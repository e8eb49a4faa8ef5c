/*
 * Shows one threat of a mission as a button with a background and an icon. CheckState turns the
 * mission's requirement for the threat into hidden, locked or open, sets the button's parts to
 * match and returns the outcome. SetSelected works apart from it and changes just sprites and
 * sizes, without asking whether the threat is unlocked.
 */
#include "game/UI/Home/ThreatSelectButton.h"

#include "engine/Canvas/RectTransform.h"
#include "engine/Canvas/Widgets/Image.h"
#include "engine/Reflection/Describe.h"
#include "engine/Render/Sprite.h"
#include "framework/UI/Buttons/RippleButton.h"
#include "game/GamePlay/Missions/MissionConfigData.h"

namespace Quorvane2::inline UI {
namespace {

/// The requirement of a threat that is shown but never opens. Anything lower hides it.
constexpr int SealedThreat = -2;

void ShowScaled(Image& image, const Ref<Sprite>& sprite, Vec2 scale) {
    image.SetSprite(sprite.Get());
    // The native size comes first so that the scale does not build up over repeated calls: a 200
    // by 100 sprite at scale 0.5 is 100 by 50 each time.
    image.SetNativeSize();
    RectTransform& rect = RectTransform::Of(image);
    rect.SetSizeDelta(rect.SizeDelta() * scale);
}

} // namespace

ENGINE_TYPE(ThreatSelectButton, BaseMono) {
    FIELD(targetImg).Required();
    FIELD(targetIconImage).Required();
    FIELD(lockImage).Required();
    FIELD(selected).Required();
    FIELD(notSelected).Required();
    FIELD(completed).Required();
    FIELD(iconNotSelected).Required();
    FIELD(iconSelected).Required();
    FIELD(bgScale);
    FIELD(iconScaleSelected);
    FIELD(iconScaleNotSelected);
}

void ThreatSelectButton::SetSelected(bool state) {
    ShowScaled(*targetImg, state ? selected : notSelected, bgScale);
    ShowScaled(*targetIconImage, state ? iconSelected : iconNotSelected,
               state ? iconScaleSelected : iconScaleNotSelected);
}

ThreatSelectButton::State ThreatSelectButton::CheckState(const MissionConfigData& missionConfig, int threat, int diff,
                                                         bool forceUnlock) {
    const int required = missionConfig.GetRequiredCompletedThreat(threat);
    GetSceneObject().SetActive(required >= SealedThreat);
    if (required < SealedThreat) return {};

    // A requirement of -2 stays locked even with `forceUnlock`, as it is tested first. For a
    // requirement that names another threat, that one must be completed at the same `diff`.
    const bool unlocked = required != SealedThreat && (forceUnlock || required == MissionConfigData::OpenThreat ||
                                                       missionConfig.IsThreatCompleted(required, diff));
    lockImage->GetSceneObject().SetActive(!unlocked);
    targetIconImage->GetSceneObject().SetActive(unlocked);
    Ref(GetComponent<RippleButton>())->SetInteractable(unlocked);

    const bool isCompleted = missionConfig.IsThreatCompleted(threat, diff);
    completed->GetSceneObject().SetActive(isCompleted);
    return {unlocked, isCompleted};
}

} // namespace Quorvane2::inline UI
