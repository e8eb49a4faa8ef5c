#pragma once

#include "engine/Scene/SceneObject.h"
#include "framework/Core/BaseMono.h"
#include "framework/Events/BaseEvent.h"
#include "framework/Events/PopupEvents.h"
#include "framework/UI/Popups/BasePopup.h"
#include "game/Namespaces.h"

#include <vector>

namespace Quorvane2::inline GamePlay {
class RunData;
}

namespace Quorvane2::inline UI {

enum class GemOptionTab { AddGem, RemoveGem, MergeGem, RecycleGem, SalvageGem };

class GemOptionTabUI : public BaseMono {
public:
    GemOptionTab GetGemOptionTab() const { return gemOptionTab; }
    void Toggle(GemOptionTab target);

private:
    DESCRIBED(GemOptionTabUI);

    GemOptionTab gemOptionTab = GemOptionTab::AddGem;
    Ref<SceneObject> active;
    Ref<SceneObject> deActive;
};

/// The panel of one tab.
class BaseGemOptionUI : public BaseMono {
public:
    GemOptionTab GetGemOptionTab() const { return gemOptionTab; }
    /// Shows and refreshes it for its own tab, and hides it for any other.
    virtual void Show(GemOptionTab tab);

protected:
    virtual void Refresh() = 0;

private:
    DESCRIBED(BaseGemOptionUI);

    GemOptionTab gemOptionTab = GemOptionTab::AddGem;
};

/// Where gems are set, removed, combined, reforged and salvaged.
class GemPopup : public BasePopup {
public:
    void ToggleTab(GemOptionTab optionTab);
    /// A mission allows only some of the tabs.
    void SetupTabActive();

    void ToggleAddGem() { ToggleTab(GemOptionTab::AddGem); }
    void ToggleRemoveGem() { ToggleTab(GemOptionTab::RemoveGem); }
    void ToggleMergeGem() { ToggleTab(GemOptionTab::MergeGem); }
    void ToggleRecycleGem() { ToggleTab(GemOptionTab::RecycleGem); }
    void ToggleSalvageGem() { ToggleTab(GemOptionTab::SalvageGem); }

protected:
    void BeforeShow(const Any& data) override;

private:
    DESCRIBED(GemPopup);

    Ref<RunData> runData;
    std::vector<Ref<GemOptionTabUI>> gemOptionTabUis;
    std::vector<Ref<BaseGemOptionUI>> baseGemOptionUis;
    std::vector<GemOptionTab> gemOptionTabsInCombat;
    std::vector<Ref<Event>> tabTapEvents; ///< By tab; a place may be empty.

    GemOptionTab curGemOptionTab = GemOptionTab::AddGem;
};

class ShowGemPopupButton : public BaseMono {
public:
    void OnClick();

private:
    DESCRIBED(ShowGemPopupButton);

    Ref<ShowPopupEvent> showPopupEvent;
};

} // namespace Quorvane2::inline UI
