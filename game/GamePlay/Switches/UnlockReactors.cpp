/*
 * Keeps visuals in step with a feature's lock or with a condition. The reactors and the mark share
 * one pattern: enabling reads the present state, and a signal brings later changes. The base class
 * finds the feature and picks the locked or unlocked reaction, and its subclasses turn both into a
 * single Show with a flag. NotiMark does the same for a condition, without a feature.
 */
#include "game/GamePlay/Switches/UnlockReactors.h"

#include "engine/Canvas/Canvas.h"
#include "engine/Canvas/Widgets/Button.h"
#include "engine/Reflection/Describe.h"
#include "framework/UI/Buttons/RippleButton.h"
#include "game/GamePlay/UnlockableFeature.h"

namespace Quorvane2::inline GamePlay {

ENGINE_TYPE(FeatureUnlockReactor, BaseMono) {
    FIELD(featureObj);
}

void FeatureUnlockReactor::DoEnable() {
    BaseMono::DoEnable();
    // The state is read here because an unlock announced before this object subscribed would
    // otherwise go unseen. Without a feature neither reaction runs, and the visuals stay as they
    // were set up.
    if (const IUnlockableFeature* feature = Feature())
        feature->IsUnlocked() ? FeatureUnlockReact() : FeatureLockReact();
}

void FeatureUnlockReactor::ListenEvents() {
    BaseMono::ListenEvents();
    if (IUnlockableFeature* feature = Feature())
        feature->OnUnlock().Add(this, &FeatureUnlockReactor::FeatureUnlockReact);
}

void FeatureUnlockReactor::StopListenEvents() {
    BaseMono::StopListenEvents();
    if (IUnlockableFeature* feature = Feature()) feature->OnUnlock().RemoveAll(this);
}

IUnlockableFeature* FeatureUnlockReactor::Feature() const {
    return dynamic_cast<IUnlockableFeature*>(featureObj.Get());
}

ENGINE_TYPE(HideVisualUnlockReactor, FeatureUnlockReactor) {
    FIELD(visualContainer).Required();
    FIELD(activateObj);
}

void HideVisualUnlockReactor::Show(bool unlocked) {
    visualContainer->SetActive(unlocked);
    if (activateObj) activateObj->SetActive(!unlocked);
}

ENGINE_TYPE(ReduceAlphaUnlockReactor, FeatureUnlockReactor) {
    FIELD(canvasGroup).Required();
    FIELD(visual).Required();
    FIELD(targetAlpha);
    FIELD(btnObj).Required();
    FIELD(inverse);
}

void ReduceAlphaUnlockReactor::Show(bool unlocked) {
    canvasGroup->SetAlpha(unlocked ? 1 : targetAlpha);
    // Equal flags show it: with `inverse` false that is while locked, with `inverse` true once
    // unlocked.
    visual->SetActive(unlocked == inverse);
    if (auto* button = btnObj->GetComponent<Button>()) button->SetInteractable(unlocked);
    if (auto* ripple = btnObj->GetComponent<RippleButton>()) ripple->SetInteractable(unlocked);
}

ENGINE_TYPE(NotiMark, BaseMono) {
    FIELD(visual).Required();
    FIELD(condition).Required();
    METHOD(OnConditionMeet);
}

void NotiMark::DoEnable() {
    BaseMono::DoEnable();
    OnConditionMeet();
}

void NotiMark::ListenEvents() {
    BaseMono::ListenEvents();
    condition->OnConditionMeet.Add(this, &NotiMark::OnConditionMeet);
}

void NotiMark::StopListenEvents() {
    BaseMono::StopListenEvents();
    condition->OnConditionMeet.RemoveAll(this);
}

void NotiMark::OnConditionMeet() {
    // Asks the condition afresh instead of assuming it is met, because DoEnable calls this too.
    visual->SetActive(condition->IsMeet());
}

} // namespace Quorvane2::inline GamePlay
