/*
 * Declares the cells, panel, tab and popup for salvaging gems. Cells and panel follow the change
 * event of a GemCollection instead of calling one another, so an edit of the collection reaches
 * both. The popup does not touch the collection: it gets a total and a callback in
 * SalvageConfirmData.
 */
#pragma once

#include "engine/Canvas/Scrolling/Cells.h"
#include "engine/Scene/SceneObject.h"
#include "framework/Core/BaseMono.h"
#include "framework/Events/PopupEvents.h"
#include "framework/UI/Popups/BasePopup.h"
#include "game/Collection/Collections.h"
#include "game/Items/GemData.h"
#include "game/UI/Gem/GemBagUI.h"
#include "game/UI/Gem/GemPopup.h"
#include "game/Variables/ItemVariables.h"

#include <vector>

namespace Engine {
class Label;
}

namespace Quorvane2::inline Data {
class PlayPersistentDataSO;
}

namespace Quorvane2::inline UI {

/// A cell of the stacks that are to be salvaged.
class GemSalvageItemBagUI : public GemStackCell {
public:
    void SetChecked();
    void OnClick();

    // Each cell looks up its own gem again on a change, because the event is not used to tell
    // which stack was added or removed.
    void ListenEvents() override { gemCollection->OnChangedEvent.Add(this, &GemSalvageItemBagUI::SetChecked); }
    void StopListenEvents() override { gemCollection->OnChangedEvent.RemoveAll(this); }

private:
    DESCRIBED(GemSalvageItemBagUI);

    Ref<GemDataEvent> gemDataEvent;
    Ref<GemCollection> gemCollection;
    Ref<SceneObject> checkedObj;
};

class GemSalvageBagRowUI : public ListCell<GemBagRowData> {
public:
    void UpdateContent(const GemBagRowData& row) override;

private:
    DESCRIBED(GemSalvageBagRowUI);

    std::vector<Ref<GemSalvageItemBagUI>> gemItemBagUI;
};

/// Collects whole stacks, and turns them into rune fragments.
class SalvageGemDetailUI : public BaseMono {
public:
    /// With nothing selected.
    void Show();
    void SetupUI();
    void UpdateRuneFragment();
    void OnAddGemToCollection(const Ref<GemData>& gemData);
    void OnRemoveGemFromCollection(const Ref<GemData>& gemData) { gemCollection->Remove(gemData); }
    /// Asks the player first.
    void OnClickSalvage();
    void OnConfirmSalvage();

    // Adding and removing do no redrawing themselves; they rely on this subscription to refresh
    // the rows and the total.
    void ListenEvents() override { gemCollection->OnChangedEvent.Add(this, &SalvageGemDetailUI::SetupUI); }
    void StopListenEvents() override { gemCollection->OnChangedEvent.RemoveAll(this); }
    void Validate(Validation& check) const override;

private:
    DESCRIBED(SalvageGemDetailUI);

    Ref<GemCollection> gemCollection;
    Ref<PlayPersistentDataSO> playPersistentData;
    Ref<GemBagScroll> gemBagScroll;
    // Validate demands at least 1, as this is the row width for splitting the stacks.
    int itemPerRow = 4;
    Ref<ShowPopupEvent> showPopupEvent;
    Ref<Label> totalSalvageText;

    // Reset and summed anew by UpdateRuneFragment, then copied into the popup's request on a
    // click.
    int totalSalvageRuneFragment = 0;
};

class SalvageGemOptionUI : public BaseGemOptionUI {
protected:
    void Refresh() override;

private:
    DESCRIBED(SalvageGemOptionUI);

    Ref<GemBagUI> gemBagUI;
    Ref<SalvageGemDetailUI> salvageGemDetailUI;
};

// The popup looks for exactly this type in its data, so a caller must wrap this struct and nothing
// else.
struct SalvageConfirmData {
    int totalRuneFragment = 0;
    Delegate<> confirmAction;
};

class ConfirmSalvageGemPopup : public BasePopup {
public:
    void OnClickConfirm();

protected:
    void BeforeShow(const Any& data) override;

private:
    DESCRIBED(ConfirmSalvageGemPopup);

    Ref<Label> runeFragmentValueTxt;

    // Taken from the request in BeforeShow and held until the confirm click.
    Delegate<> confirmAction;
};

} // namespace Quorvane2::inline UI
