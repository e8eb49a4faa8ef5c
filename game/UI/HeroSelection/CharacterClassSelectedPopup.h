#pragma once

#include "engine/Scene/SceneObject.h"
#include "framework/Core/BaseMono.h"
#include "framework/Events/BaseEvent.h"
#include "framework/Events/PopupEvents.h"
#include "framework/UI/Popups/BasePopup.h"
#include "game/Data/CharacterClass.h"
#include "game/UI/HeroSelection/CharacterChosenScroll.h"
#include "game/UI/HeroSelection/CharacterClassDetailUI.h"
#include "game/UI/Inventory/PreviewPlayerUI.h"

#include <string>
#include <vector>

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Quorvane2::inline Data {
class CharacterClassManager;
class PlayPersistentDataSO;
} // namespace Quorvane2::inline Data

namespace Velmora::inline Feedbacks {
class Feedback;
}

namespace Quorvane2::inline UI {

/// Browses the hero classes, and makes one of them current. It opens on the `CharacterClass` that it is shown with, or
/// else on the current one.
class CharacterClassSelectedPopup : public BasePopup {
public:
    void SetupUI(int index);
    void OnClickChangeCharacterClass(CharacterClass characterClass);
    void Clear();

    void Validate(Validation& check) const override;

protected:
    void Setup() override { characterChosenScroll->Initialize(); }
    void BeforeShow(const Any& data) override;
    void BeforeDismiss() override { Clear(); }
    void AfterDismissed() override { closeEvent->Raise(); }

private:
    DESCRIBED(CharacterClassSelectedPopup);

    Ref<CharacterClassManager> characterClassManager;
    Ref<CharacterChosenScroll> characterChosenScroll;
    Ref<PlayPersistentDataSO> playPersistentDataSo;
    Ref<Label> titleClass;
    Ref<Label> desClass;
    Ref<Image> classBoard;
    std::vector<Ref<CharacterClassDetailUI>> characterClassDetails;
    Ref<PreviewCharacterClassUI> previewCharacterClassUITemplate;
    std::string formatLevel = "Level {0}";
    Ref<Label> levelText;
    Ref<SceneObject> levelBoard;
    Ref<Event> closeEvent;
    std::vector<Ref<Feedback>> characterStartFeedbacks; ///< In the order of the classes.

    Ref<PreviewCharacterClassUI> previewCharacterClass;
    Ref<Feedback> currentFeedback;
};

class ShowPopupCharacterClassButton : public BaseMono {
public:
    void OnClick();
    void SetTargetClass(CharacterClass target) { characterClass = target; }

private:
    DESCRIBED(ShowPopupCharacterClassButton);

    Ref<ShowPopupEvent> showPopupEvent;
    CharacterClass characterClass = CharacterClass::VezaRozudora;
    Ref<Event> tapEvent;
    bool useCurrentClass = false;
    Ref<PlayPersistentDataSO> dataSO;
};

/// Has the class button on its object follow the page of the swapper that is there too.
class CharacterClassFeaturedUpdater : public BaseMono {
public:
    void Initialize() override;
    void OnSwap(int index) { button->SetTargetClass(targetClasses.at(index)); }

private:
    DESCRIBED(CharacterClassFeaturedUpdater);

    std::vector<CharacterClass> targetClasses;

    Ref<ShowPopupCharacterClassButton> button;
};

} // namespace Quorvane2::inline UI
