#pragma once

#include "engine/Scene/SceneObject.h"
#include "framework/Core/BaseMono.h"
#include "framework/Events/BaseEvent.h"
#include "framework/Events/Events.h"
#include "framework/Events/PopupEvents.h"
#include "framework/UI/Popups/BasePopup.h"
#include "game/Items/EquipmentData.h"
#include "game/Items/GemData.h"
#include "game/Parameters/Passive.h"
#include "game/UI/Gem/GemBagUI.h"
#include "game/UI/Gem/GemPopup.h"
#include "game/UI/Inventory/EquipmentPanel.h"
#include "game/UI/Inventory/InventoryUI.h"
#include "game/UI/Widgets/SpendButton.h"
#include "game/Variables/ItemVariables.h"

#include <vector>

namespace Engine {
class Image;
class Label;
class RectTransform;
} // namespace Engine

namespace Quorvane2::inline Data {
class PlayPersistentDataSO;
}

namespace Quorvane2::inline UI {

enum class GemAction { None, Add, Remove };

/// The add and remove tabs show the equipment beside the bag.
class SocketGemOptionUI : public BaseGemOptionUI {
protected:
    void Refresh() override;

private:
    DESCRIBED(SocketGemOptionUI);

    Ref<InventoryUI> inventoryUI;
    Ref<GemBagUI> gemBagUI;
};

class AddGemOptionUI : public SocketGemOptionUI {};
class RemoveGemOptionUI : public SocketGemOptionUI {};

/// One socket of an item, with the button of what may be done to it.
class GemSlotDetailUI : public BaseMono {
public:
    /// No passive is an empty socket.
    void SetupUI(const Passive* passive, GemAction gemAction, Delegate<> action = {});
    void OnClickAction();

private:
    DESCRIBED(GemSlotDetailUI);

    std::vector<Ref<SceneObject>> activeField;
    Ref<Image> icon;
    Ref<Label> title;
    Ref<Label> description;
    Color normalColor;
    Color addColor;
    Color removeColor;
    Ref<SceneObject> confirmBtn;
    Ref<SceneObject> removeBtn;
    Ref<Event> runeActionClickEvent;

    Delegate<> callBackAction;
};

/// The chosen item, with a row for each of its sockets.
class EquipmentSocketsPanel : public EquipmentPanel {
public:
    void SetupUI() override;
    void OnChange() override;
    void DoDisable() override;

protected:
    virtual void SetupRow(GemSlotDetailUI& row, const Passive* gem, int socket) = 0;
    void ClearLines() override;

    Ref<PlayPersistentDataSO> playPersistentDataSo;
    std::vector<Ref<GemSlotDetailUI>> gemSlotDetail;

private:
    DESCRIBED(EquipmentSocketsPanel);

    Ref<RectTransform> gemContainer;
    Ref<GemSlotDetailUI> gemSlotDetailUITemplate;
};

/// Previews the chosen gem in the first empty socket, and sets it there.
class EquipmentAddGemDetailUI : public EquipmentSocketsPanel {
public:
    void SetupUI() override;
    void OnChangeGem(const Ref<GemData>& gemData);
    void OnClickAddGem();

protected:
    void SetupRow(GemSlotDetailUI& row, const Passive* gem, int) override { row.SetupUI(gem, GemAction::None); }

private:
    DESCRIBED(EquipmentAddGemDetailUI);

    Ref<GemDataVariable> gemDataVariable;
    Ref<DictionaryEvent> analyticEvent;
};

class EquipmentRemoveGemDetailUI : public EquipmentSocketsPanel {
public:
    /// Asks the player first.
    void OnClickRemoveGem(int index);

protected:
    void SetupRow(GemSlotDetailUI& row, const Passive* gem, int socket) override;

private:
    DESCRIBED(EquipmentRemoveGemDetailUI);

    Ref<ShowPopupEvent> showPopupEvent;
};

struct RemoveGemInfo {
    Ref<EquipmentData> data;
    int slotIndex = 0; ///< The socket.
};

/// Returns a gem to the bag for a fee. Shown without a socket to empty, it closes itself.
class ConfirmRemoveGemPopup : public BasePopup {
public:
    void SetupUI();
    /// Once the fee is paid.
    void OnRemoveGem();

protected:
    void BeforeShow(const Any& data) override;

private:
    DESCRIBED(ConfirmRemoveGemPopup);

    /// Null when the request names no socket, or an empty one.
    const Passive* SocketedGem() const;

    Ref<Image> icon;
    Ref<Label> title;
    Ref<Label> description;
    int removeGemCost = 30;
    Ref<SpendButton> spendButton;
    Ref<PlayPersistentDataSO> playPersistentDataSo;
    Ref<DictionaryEvent> analyticEvent;

    RemoveGemInfo removeGemInfo;
};

} // namespace Quorvane2::inline UI
