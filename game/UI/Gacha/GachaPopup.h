#pragma once

#include <string>
#include <vector>

#include "framework/Events/Events.h"
#include "framework/Events/PopupEvents.h"
#include "framework/UI/Popups/BasePopup.h"
#include "game/Data/Gacha.h"
#include "game/Data/PlayPersistentDataSO.h"
#include "game/UI/Gacha/GachaResultUI.h"
#include "game/UI/Widgets/SpendButton.h"

namespace Engine {
class Image;
class Label;
class RectTransform;
} // namespace Engine

namespace Quorvane2::inline UI {

/// The tab of one class.
class GachaOptionTabUI : public BaseMono {
public:
    void Toggle(CharacterClass shown);

private:
    DESCRIBED(GachaOptionTabUI);

    CharacterClass characterClass = CharacterClass::VezaRozudora;
    Ref<SceneObject> active;
    Ref<SceneObject> deActive;
};

/// Offers the missing tickets for premium currency.
class GachaConvertTicketUI : public BaseMono {
public:
    /// `onBought` runs once the tickets are in the wallet.
    void Show(int bloodGems, int tickets, Delegate<> onBought);
    void OnClickConfirm();
    void Hide() { GetSceneObject().SetActive(false); }

private:
    DESCRIBED(GachaConvertTicketUI);

    Ref<PlayPersistentDataSO> playPersistentDataSo;
    Ref<Label> bloodGemValueTxt;
    Ref<Label> gachaTicketTxt;
    std::string descFormat; ///< {0} is the price, {1} the tickets.
    Ref<Label> descTxt;

    Delegate<> callback;
    int bloodGemValue = 0;
    int gachaTicketValue = 0;
};

/// Draws one or ten pieces of a class's equipment for tickets.
class GachaPopup : public BasePopup {
public:
    GachaPopup() { tick = true; }

    void Toggle(CharacterClass shown);
    void OnClickShowTab(int tab) { Toggle(static_cast<CharacterClass>(tab)); }
    void SetupUI();
    void ShowTooltip();
    void OnClickUnlockCharacter();

    /// Whether that many items would fit. A refusal tells the player why.
    bool ValidateGacha(int count);

    /// Once the tickets have been spent.
    void OnClickGacha(int count);

    /// `count` tickets are missing; `callback` repeats the press.
    void OnSpendGachaFailed(int count, Delegate<> callback);

    void Tick() override;

protected:
    void BeforeShow(const Any& data) override;
    void BeforeResume() override;
    void AfterDismissed() override;

private:
    DESCRIBED(GachaPopup);

    void SetupDraw(SpendButton& button, int count);
    void Tell(const std::string& titleTerm, const std::string& descriptionTerm);

    Ref<PlayPersistentDataSO> playPersistentDataSO;
    std::vector<Ref<GachaByClass>> gachaByClassData;
    std::vector<Ref<GachaOptionTabUI>> gachaOptionTabUI;
    Ref<GachaGlobalData> gachaGlobalData;
    Ref<Label> title;
    Ref<Label> description;
    Ref<RectTransform> tooltipBoard;
    Ref<SpendButton> spendX1;
    Ref<SpendButton> spendX10;
    Ref<SceneObject> lockedGroup;
    Ref<ShowPopupEvent> showPopupEvent;
    Ref<Image> bg;
    Ref<Image> icon;
    Ref<Label> counterTxt;
    Ref<GachaResultUI> gachaResultUI;
    Ref<GachaConvertTicketUI> gachaConvertTicketUI;
    Ref<DictionaryEvent> analyticEvent;
    Ref<Event> closeEvent;

    Ref<GachaByClass> currentGachaByClassData;
    CharacterClass curClass = CharacterClass::VezaRozudora;
};

class GachaButton : public BaseMono {
public:
    void OnClick();

private:
    DESCRIBED(GachaButton);

    Ref<ShowPopupEvent> showPopupEvent;
    Ref<Event> tapEvent;
};

} // namespace Quorvane2::inline UI
