/*
 * Fills the detail panel from a selection record and handles the tap that unlocks the talent on
 * show. SetupUI subscribes to the record's group and sets the icons, texts and button state, and
 * SetupUnlock runs again whenever that group reports a change. OnClickActive asks the same group
 * to unlock the stored index. Forget ends the subscription, both before another group is taken and
 * when the panel is disabled.
 */
#include "game/UI/TalentSkill/TalentSkillDetailUI.h"

#include "engine/Canvas/Canvas.h"
#include "engine/Canvas/Layout/Layout.h"
#include "engine/Canvas/RectTransform.h"
#include "engine/Canvas/Text/Label.h"
#include "engine/Canvas/Widgets/Image.h"
#include "engine/Reflection/Describe.h"
#include "game/Data/CharacterClassConfig.h"
#include "game/Utils/GameConstants.h"

namespace Quorvane2::inline UI {

ENGINE_TYPE(TalentSkillDetailUI, BaseMono) {
    FIELD(container).Required();
    FIELD(icon).Required();
    FIELD(iconGray).Required();
    FIELD(iconBlur).Required();
    FIELD(canvasGroup).Required();
    FIELD(title).Required();
    FIELD(typeTxt).Required();
    FIELD(descriptionTxt).Required();
    FIELD(lockedGroup).Required();
    FIELD(activeGroup).Required();
    FIELD(typeRect).Required();
    FIELD(descRect).Required();
    FIELD(chosenTalentEvent).Required();
    FIELD(analyticEvent).Required();
    METHOD(SetupUI);
    METHOD(OnClickActive);
}

void TalentSkillDetailUI::SetupUI(const ChooseTalentEventData& data) {
    const bool hasTalent = data.classSkillGroup && data.talent;
    container->SetActive(hasTalent);
    if (!hasTalent) return;
    // The old group has to be released while classSkillGroup still points to it. Once the pointer
    // is overwritten, that subscription could no longer be removed.
    Forget();
    classSkillGroup = data.classSkillGroup;
    index = data.index;
    classSkillGroup->OnChanged.Add(this, &TalentSkillDetailUI::SetupUnlock);

    const ClassSkillTalent& talent = *data.talent;
    for (const auto& image : {icon, iconGray, iconBlur}) image->SetSprite(talent.Icon().Get());
    // Full colour needs either a talent whose Value() is set or a group that can unlock one now.
    // Otherwise the grey icon shows and canvasGroup drops to 0.65.
    const bool coloured = talent.Value() || classSkillGroup->CanUnlockSkillTalent();
    icon->GetSceneObject().SetActive(coloured);
    iconGray->GetSceneObject().SetActive(!coloured);
    canvasGroup->SetAlpha(coloured ? 1 : 0.65f);
    title->SetText(talent.Title());
    descriptionTxt->SetText(talent.RuntimePassive()->GetDesc());
    typeTxt->SetText(talent.GetTalentTypeDesc());
    SetupUnlock();
    // Comes after the texts are set, so that the layout is measured from the new ones.
    for (const auto& rect : {typeRect, descRect}) Layout::RebuildNow(*rect);
}

void TalentSkillDetailUI::Forget() {
    if (classSkillGroup) classSkillGroup->OnChanged.Remove(this, &TalentSkillDetailUI::SetupUnlock);
    classSkillGroup = nullptr;
}

void TalentSkillDetailUI::SetupUnlock() {
    lockedGroup->SetActive(!classSkillGroup->IsUnlocked());
    activeGroup->SetActive(classSkillGroup->CanUnlockSkillTalent());
}

void TalentSkillDetailUI::OnClickActive() {
    if (!classSkillGroup) return;
    // An empty id means that nothing was unlocked, so no analytics are sent.
    if (const std::string talentId = classSkillGroup->OnUnlockSkill(index); !talentId.empty()) {
        analyticEvent->Raise(Dictionary::Of({
            {"event_name", std::string(EventName::TalentUnlock)},
            {"character", std::string(EnumName(classSkillGroup->GetCharacterClassConfig()->GetCharacterClass()))},
            {"talent_id", talentId},
            {"level_group", classSkillGroup->HeroLevelToUnlock()},
        }));
    }
    // Raises the value that the event already holds, whether or not the unlock went through, so
    // listeners run again for an unchanged selection.
    chosenTalentEvent->Raise(chosenTalentEvent->Value());
}

} // namespace Quorvane2::inline UI
