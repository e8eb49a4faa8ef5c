#pragma once

#include "engine/Scene/SceneObject.h"
#include "framework/Core/BaseMono.h"
#include "framework/Events/Events.h"
#include "framework/Events/PopupEvents.h"
#include "framework/UI/Popups/BasePopup.h"
#include "game/Items/GemCombineData.h"
#include "game/Items/GemData.h"
#include "game/Items/GemGroups.h"
#include "game/UI/Gem/GemBagUI.h"
#include "game/UI/Gem/GemPopup.h"
#include "game/UI/Inventory/StatUI.h"
#include "game/Variables/ItemVariables.h"

#include <string>
#include <vector>

namespace Engine {
class Image;
class Label;
class Sprite;
} // namespace Engine

namespace Quorvane2::inline Data {
class PlayPersistentDataSO;
}

namespace Quorvane2::inline UI {

/// Merges gems of one kind into one of the next tier, on a roll.
class CombineGemDetailUI : public BaseMono {
public:
    CombineGemDetailUI() { tick = true; }

    /// Empty, and with the safeguard off.
    void Show();
    void SetupUI(Ref<GemData> gem);
    void SetupLuckyUI();
    void SetupLionCrestUI();
    /// Switches the safeguard, with which a failure costs a crest in place of the gems.
    void OnClickLionCrest();
    void OnClickCombine();

    void Tick() override;

private:
    DESCRIBED(CombineGemDetailUI);

    float Rate() const;
    void Succeed(const GemData& gem, GemData* next);
    void Fail(const GemData& gem);

    Ref<GemGroupManager> gemGroupManager;
    Ref<PlayPersistentDataSO> playPersistentDataSo;
    Ref<GemCombineData> gemCombineData;
    Ref<GemDataVariable> gemDataVariable;
    Ref<Image> luckyPointRate;
    Ref<Label> luckyPointText;
    std::vector<Ref<GemSlotUI>> gemComponentsUI;
    Ref<GemSlotUI> gemResultUi;
    Ref<Label> resultTitle;
    Ref<Label> resultDescription;
    std::vector<Ref<SceneObject>> activeField; ///< Shown while a combine is possible. The button is among them.
    Ref<Label> rateTxt;
    std::string rateTxtFormat = "{0:0%}";
    Ref<Image> rateBoard;
    Ref<Sprite> normalRateBoard;
    Ref<Sprite> luckyRateBoard;
    Color rateTxtLuckyColor;
    Color rateTxtNormalColor;
    Ref<SceneObject> luckyField;
    Ref<SceneObject> lionCrestActiveField;
    Ref<SceneObject> lionCrestDeActiveField;
    Ref<Label> lionCrestAmountText;
    Ref<Label> lionCrestDeActiveAmountText;
    Ref<ShowPopupEvent> showPopupEvent;
    Ref<DictionaryEvent> analyticEvent;

    bool useLionCrest = false;
    Ref<GemData> gemData;
};

class CombineGemOptionUI : public BaseGemOptionUI {
protected:
    void Refresh() override;

private:
    DESCRIBED(CombineGemOptionUI);

    Ref<GemBagUI> gemBagUI;
    Ref<CombineGemDetailUI> combineGemDetailUI;
    Ref<GemDataVariable> gemDataVariable;
};

/// Presents the gem that it is shown with.
class CombineGemSuccessPopup : public BasePopup {
protected:
    void BeforeShow(const Any& data) override;

private:
    DESCRIBED(CombineGemSuccessPopup);

    Ref<Image> icon;
    Ref<Label> title;
    Ref<Label> description;
};

/// Is shown with the lucky points that the failure earned.
class CombineGemFailPopup : public BasePopup {
protected:
    void BeforeShow(const Any& data) override;

private:
    DESCRIBED(CombineGemFailPopup);

    Ref<Label> valueLuckyPoint;
};

} // namespace Quorvane2::inline UI
