#pragma once

#include <string>
#include <vector>

#include "framework/Ads/AdsButton.h"
#include "framework/Events/Events.h"
#include "framework/Events/PopupEvents.h"
#include "game/Data/InGameShopDataVariable.h"
#include "game/Data/PlayPersistentDataSO.h"
#include "game/UI/Inventory/EquipmentPanel.h"
#include "game/UI/Inventory/StatUI.h"
#include "game/UI/Widgets/SpendButton.h"
#include "game/Variables/ItemVariables.h"

namespace Engine {
class RectTransform;
} // namespace Engine

namespace Quorvane2::inline UI {

/// All about the chosen item of the shop, which sells for souls or, if it is the special one, for an advert.
class ShopEquipmentDetailUI : public EquipmentPanel {
public:
    void Setup(InGameShopDataVariable& stock);
    void SetupUI() override;

    /// Shows the buy button that suits the item.
    void OnChange() override;

    /// Whether the inventory has room. A refusal tells the player why.
    bool ValidateBuy();

    /// Once the souls have been spent, and once the advert has been watched.
    void OnClickBuy();
    void OnClickSpecialBuy();

    void DoDisable() override;

protected:
    void ClearLines() override;

private:
    DESCRIBED(ShopEquipmentDetailUI);

    void SetupLines();
    StatUI& SpawnLine(const Ref<StatUI>& kind, RectTransform& parent, const std::string& text);
    void SpawnPassives(const Ref<StatUI>& kind, const Passives& passives);
    void SetupDescription();
    void ReportPurchase(const EquipmentData& item, int price, bool byAds);

    Ref<PlayPersistentDataSO> playPersistentData;
    Ref<Image> equipmentBgRank;
    Ref<Label> mainStatValueTxt;
    Ref<Label> mainWeaponType;
    Ref<RichTextConverter> equipmentDescription;
    Ref<RichTextConverter> artifactsDescription;
    std::vector<Ref<SceneObject>> artifactsDeActiveField;
    std::vector<Ref<SceneObject>> artifactsActiveField;
    std::vector<Ref<GemSlotUI>> gemSlotUIs;
    Ref<StatUI> subStatTemplate;
    Ref<StatUI> uniqueStatTemplate;
    Ref<StatUI> enchantmentStatTemplate;
    Ref<RectTransform> subStatContent;
    Ref<RectTransform> statContent;
    Ref<EquipmentDataVariable> chosenEquipmentData;
    Ref<AdsButton> buySpecial;
    Ref<SpendButton> spendButton;
    Ref<ShowPopupEvent> showPopupEvent;
    Ref<DictionaryEvent> analyticEvent;

    std::vector<Ref<StatUI>> lines;
    int cost = 0; ///< In soul fragments.
    Ref<InGameShopDataVariable> shop;
};

} // namespace Quorvane2::inline UI
