#pragma once

#include <string>
#include <vector>

#include "framework/Core/BaseMono.h"
#include "framework/Core/Identity.h"
#include "framework/Events/Events.h"
#include "framework/Variables/Variables.h"
#include "game/Data/PlayPersistentDataSO.h"
#include "game/UI/TalentSkill/ChooseTalentEvent.h"

namespace Engine {
class Image;
class InterfaceParticles;
class Label;
} // namespace Engine

namespace Quorvane2::inline UI {

/// One talent of a tier. A tap selects it.
class TalentSkillButtonUI : public BaseMono {
public:
    void Setup(ClassSkillGroup& group, ClassSkillTalent& talent, int index);
    void SetupUI();
    void SetupChosen();
    void OnSetupChosen(const std::string& classSkillTalentId);
    void OnClick();

    /// Particles cannot start while the popup is still switched off, as it is when the rows are built.
    void DoEnable() override { SetupUI(); }
    void DoDisable() override { Forget(); }

private:
    DESCRIBED(TalentSkillButtonUI);

    bool IsChosen() const { return curTalentSkillId->Value() == bound.talent->Id(); }
    float IconAlpha() const;
    void Forget();

    Ref<PlayPersistentDataSO> playPersistentDataSo;
    Ref<Image> iconSkill;
    Ref<Image> iconGraySkill;
    Ref<SceneObject> chosen;
    Ref<InterfaceParticles> canActive;
    Ref<StringVariable> curTalentSkillId;
    Ref<ChooseTalentEvent> chooseTalentEvent;
    Ref<Event> itemclickEvent;

    ChooseTalentEventData bound;
};

/// The pooled row of one tier.
class TalentSkillGroupUI : public BaseMono {
public:
    /// `isActive`: the hero has reached it. `isCurrent`: it is the highest such tier.
    void SetupUI(ClassSkillGroup& group, bool isActive, bool isCurrent);

    /// Lets a tutorial name its buttons.
    void SetupIdentities();

    /// Takes every name back, as the row may serve another tier next.
    void ClearIdentities();

    /// The most talents that a tier may hold to be shown whole.
    std::size_t Places() const { return talentSkillButtons.size(); }

private:
    DESCRIBED(TalentSkillGroupUI);

    Ref<Image> bg;
    std::vector<Ref<TalentSkillButtonUI>> talentSkillButtons;
    Ref<Label> levelText;
    Ref<Label> levelTitle;
    Ref<SceneObject> lockedGo;
    Ref<SceneObject> curGlowGo;
    Color activeColor;
    Color deActiveColor;
    Color curColor;
    std::vector<Ref<Identity>> skillButtonsIdentity;

    Ref<ClassSkillGroup> classSkillGroup;
};

} // namespace Quorvane2::inline UI
