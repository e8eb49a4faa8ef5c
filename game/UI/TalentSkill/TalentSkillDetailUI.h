/*
 * Declares a panel that keeps the group and index of the last talent it was given, so that a later
 * tap or group change can act on them.
 */
#pragma once

#include "framework/Core/BaseMono.h"
#include "framework/Events/Events.h"
#include "framework/Variables/Variables.h"
#include "game/UI/TalentSkill/ChooseTalentEvent.h"
#include "game/UI/TextFormatted/RichText.h"

namespace Engine {
class CanvasGroup;
class Image;
class Label;
class RectTransform;
} // namespace Engine

namespace Quorvane2::inline UI {

/// Describes the selected talent, with the button that unlocks it.
class TalentSkillDetailUI : public BaseMono {
public:
    /// The empty record hides the panel.
    void SetupUI(const ChooseTalentEventData& data);
    // Reads classSkillGroup without a null check, so it may run only between SetupUI and Forget.
    void SetupUnlock();
    void OnClickActive();

    void DoDisable() override { Forget(); }

private:
    DESCRIBED(TalentSkillDetailUI);

    void Forget();

    Ref<SceneObject> container;
    Ref<Image> icon;
    Ref<Image> iconGray;
    Ref<Image> iconBlur;
    Ref<CanvasGroup> canvasGroup;
    Ref<Label> title;
    Ref<Label> typeTxt;
    Ref<RichTextConverter> descriptionTxt;
    Ref<SceneObject> lockedGroup;
    Ref<SceneObject> activeGroup;
    Ref<RectTransform> typeRect;
    Ref<RectTransform> descRect;
    Ref<StringVariable> chosenTalentEvent;
    Ref<DictionaryEvent> analyticEvent;

    // Set while the panel is subscribed to the group and null after Forget, which uses it to tell
    // whether there is a subscription to remove.
    Ref<ClassSkillGroup> classSkillGroup;
    int index = 0;
};

} // namespace Quorvane2::inline UI
