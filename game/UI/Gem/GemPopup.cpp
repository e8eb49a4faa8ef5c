/*
 * Switches the gem popup between its tabs. ToggleTab sends the target to every tab head and panel,
 * and each compares it with its own gemOptionTab, so the order of those two lists does not matter.
 * The panel that matches is shown and refreshed, the others are hidden. In combat, only the listed
 * tab heads stay visible.
 */
#include "game/UI/Gem/GemPopup.h"

#include "engine/Reflection/Describe.h"
#include "framework/Core/BaseMono.h"
#include "framework/UI/Popups/BasePopup.h"
#include "game/GamePlay/Missions/RunData.h"
#include "game/UI/Inventory/ScreenHelpers.h"

#include <algorithm>

namespace Quorvane2::inline UI {

ENGINE_ENUM(GemOptionTab, AddGem, RemoveGem, MergeGem, RecycleGem, SalvageGem);

ENGINE_TYPE(GemOptionTabUI, BaseMono) {
    FIELD(gemOptionTab);
    FIELD(active).Required();
    FIELD(deActive).Required();
}

ENGINE_TYPE(BaseGemOptionUI, BaseMono) {
    FIELD(gemOptionTab);
}

ENGINE_TYPE(GemPopup, BasePopup) {
    FIELD(runData).Required();
    FIELD(gemOptionTabUis);
    FIELD(baseGemOptionUis);
    FIELD(gemOptionTabsInCombat);
    FIELD(tabTapEvents);
    METHOD(ToggleAddGem);
    METHOD(ToggleRemoveGem);
    METHOD(ToggleMergeGem);
    METHOD(ToggleRecycleGem);
    METHOD(ToggleSalvageGem);
}

ENGINE_TYPE(ShowGemPopupButton, BaseMono) {
    FIELD(showPopupEvent).Required();
    METHOD(OnClick);
}

void GemOptionTabUI::Toggle(GemOptionTab target) {
    active->SetActive(target == gemOptionTab);
    deActive->SetActive(target != gemOptionTab);
}

void BaseGemOptionUI::Show(GemOptionTab tab) {
    GetSceneObject().SetActive(tab == gemOptionTab);
    // Refreshed after it has been activated, and only for its own tab, so hidden panels do no
    // work.
    if (tab == gemOptionTab) Refresh();
}

void GemPopup::BeforeShow(const Any& data) {
    BasePopup::BeforeShow(data);
    curGemOptionTab = GemOptionTab::RemoveGem; // so that the first tab is refreshed even if it was the last one open
    ToggleTab(GemOptionTab::AddGem);
    SetupTabActive();
}

void GemPopup::ToggleTab(GemOptionTab optionTab) {
    // A tap on the open tab does nothing, so its panel is not refreshed and keeps the player's
    // choice.
    if (optionTab == curGemOptionTab) return;
    curGemOptionTab = optionTab;
    for (const Ref<GemOptionTabUI>& tab : gemOptionTabUis) tab->Toggle(optionTab);
    for (const Ref<BaseGemOptionUI>& panel : baseGemOptionUis) panel->Show(optionTab);
    // This list does go by the order of the enum and may be shorter: with two events, MergeGem has
    // index 2 and raises none.
    if (const auto index = static_cast<std::size_t>(optionTab); index < tabTapEvents.size())
        RaiseIfSet(tabTapEvents[index]);
}

void GemPopup::SetupTabActive() {
    for (const Ref<GemOptionTabUI>& tab : gemOptionTabUis) {
        // With an empty list, combat hides every tab head.
        const bool allowedInCombat = std::ranges::count(gemOptionTabsInCombat, tab->GetGemOptionTab()) > 0;
        tab->GetSceneObject().SetActive(!runData->IsCombat() || allowedInCombat);
    }
}

void ShowGemPopupButton::OnClick() {
    OpenPopup<GemPopup>(*showPopupEvent);
}

} // namespace Quorvane2::inline UI
