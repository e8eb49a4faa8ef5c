/*
 * Draws one tier of talents as a row of buttons and announces the talent that is tapped. The row's
 * SetupUI hands each button a group, a talent and a slot number, which the button keeps in `bound`
 * and uses for drawing, for its group subscription and as the payload of its tap. The selection
 * itself lives in the shared curTalentSkillId, against which each button compares its own talent's
 * id. A disabled button drops its binding, so it needs Setup again before it can draw or react.
 */
#include "game/UI/TalentSkill/TalentSkillGroupUI.h"

#include "engine/Canvas/Text/Label.h"
#include "engine/Canvas/Widgets/Image.h"
#include "engine/Canvas/Widgets/InterfaceParticles.h"
#include "engine/Reflection/Describe.h"
#include "game/UI/Blockers/ForceShowTarget.h"
#include "game/UI/Inventory/ScreenHelpers.h"

namespace Quorvane2::inline UI {

ENGINE_TYPE(TalentSkillButtonUI, BaseMono) {
    FIELD(playPersistentDataSo).Required();
    FIELD(iconSkill).Required();
    FIELD(iconGraySkill).Required();
    FIELD(chosen).Required();
    FIELD(canActive).Required();
    FIELD(curTalentSkillId).Required();
    FIELD(chooseTalentEvent).Required();
    FIELD(itemclickEvent);
    METHOD(OnSetupChosen);
    METHOD(OnClick);
}

ENGINE_TYPE(TalentSkillGroupUI, BaseMono) {
    FIELD(bg).Required();
    FIELD(talentSkillButtons);
    FIELD(levelText).Required();
    FIELD(levelTitle).Required();
    FIELD(lockedGo).Required();
    FIELD(curGlowGo).Required();
    FIELD(activeColor);
    FIELD(deActiveColor);
    FIELD(curColor);
    FIELD(skillButtonsIdentity);
}

void TalentSkillButtonUI::Setup(ClassSkillGroup& group, ClassSkillTalent& talent, int index) {
    // A pooled button may still be subscribed to its previous group, which can only be reached
    // until `bound` is overwritten.
    Forget();
    bound = {&group, index, &talent};
    group.OnChanged.Add(this, &TalentSkillButtonUI::SetupUI);
    SetupUI();
}

void TalentSkillButtonUI::Forget() {
    if (bound.classSkillGroup) bound.classSkillGroup->OnChanged.Remove(this, &TalentSkillButtonUI::SetupUI);
    bound = {};
}

void TalentSkillButtonUI::SetupUI() {
    // DoEnable also leads here, possibly before Setup or after Forget, when there is nothing to
    // draw.
    if (!bound.talent) return;
    for (const auto& icon : {iconSkill, iconGraySkill}) icon->SetSprite(bound.talent->Icon().Get());
    SetupChosen();

    const bool canUnlock = bound.classSkillGroup->CanUnlockSkillTalent();
    if (canUnlock) {
        canActive->Play();
    } else {
        canActive->Stop();
        // Stop is followed by Clear so that particles already emitted do not linger on a talent
        // that cannot be unlocked.
        canActive->Clear();
    }
    const bool coloured = canUnlock || bound.talent->Value();
    iconSkill->GetSceneObject().SetActive(coloured);
    iconGraySkill->GetSceneObject().SetActive(!coloured);
}

float TalentSkillButtonUI::IconAlpha() const {
    // The first match wins. A chosen or unlockable talent is opaque, and one without a Value() is
    // nearly invisible at 0.05. One with a Value() fades to 0.35 while the player can unlock a
    // talent somewhere, and is opaque otherwise.
    if (IsChosen() || bound.classSkillGroup->CanUnlockSkillTalent()) return 1;
    if (!bound.talent->Value()) return 0.05f;
    return playPersistentDataSo->CanUnlockTalent() ? 0.35f : 1;
}

void TalentSkillButtonUI::SetupChosen() {
    chosen->SetActive(IsChosen());
    for (const auto& icon : {iconSkill, iconGraySkill}) icon->SetColor({1, 1, 1, IconAlpha()});
}

void TalentSkillButtonUI::OnSetupChosen(const std::string& /*classSkillTalentId*/) {
    // The id passed in is not needed, since IsChosen reads curTalentSkillId. An unbound button has
    // to stop here, because IsChosen dereferences the talent.
    if (bound.talent) SetupChosen();
}

void TalentSkillButtonUI::OnClick() {
    // A second tap on the chosen talent raises no event and plays no click.
    if (!bound.talent || IsChosen()) return;
    chooseTalentEvent->Raise(bound);
    curTalentSkillId->SetValue(bound.talent->Id());
    RaiseIfSet(itemclickEvent);
}

void TalentSkillGroupUI::SetupUI(ClassSkillGroup& group, bool isActive, bool isCurrent) {
    classSkillGroup = &group;
    const auto& talents = group.ClassSkillTalents();
    for (int slot = 0; slot < std::ssize(talentSkillButtons); ++slot) {
        // With three buttons and two talents, slots 0 and 1 are bound and slot 2 is hidden.
        // Talents beyond the last button are not shown.
        const bool used = slot < std::ssize(talents);
        talentSkillButtons[slot]->GetSceneObject().SetActive(used);
        if (used) talentSkillButtons[slot]->Setup(group, *talents[slot], slot);
    }
    for (const auto& label : {levelTitle, levelText}) {
        // isCurrent is tested first, so the current tier takes curColor even though it is active
        // too.
        label->SetColor(isCurrent ? curColor : isActive ? activeColor : deActiveColor);
    }
    curGlowGo->SetActive(isCurrent);
    bg->SetColor({1, 1, 1, isActive ? 1 : 0.3f});
    lockedGo->SetActive(!isActive);
    levelText->SetText(std::to_string(group.HeroLevelToUnlock()));
}

void TalentSkillGroupUI::SetupIdentities() {
    for (std::size_t slot = 0; slot < skillButtonsIdentity.size(); ++slot) {
        // Having more identities than buttons makes at() throw std::out_of_range. With fewer, the
        // remaining buttons are left as they are.
        talentSkillButtons.at(slot)->GetComponent<BlockerForceShowTarget>()->SetIdentity(skillButtonsIdentity[slot]);
    }
}

void TalentSkillGroupUI::ClearIdentities() {
    // Inactive parts are included because SetupUI switches off unused buttons, which may still
    // carry an identity.
    for (BaseMono* part : GetComponentsInChildren<BaseMono>(Inactive::Include)) {
        // Unbinding comes first, while the part still holds the identity that it is bound under.
        part->UnbindIdentity();
        part->SetIdentity(nullptr);
    }
}

} // namespace Quorvane2::inline UI
