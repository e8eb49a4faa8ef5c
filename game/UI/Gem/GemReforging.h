/*
 * Lets the player pick a kind of reforging and pay for a gem that way. The tab holds the gem bag
 * and a list of options; a chosen ReforgeType goes to the tab's Toggle, and an option has a Toggle
 * of its own that takes the same type.
 */
#pragma once

#include "engine/Scene/SceneObject.h"
#include "framework/Core/BaseMono.h"
#include "framework/Events/Events.h"
#include "framework/Events/PopupEvents.h"
#include "game/Items/GemReforgeData.h"
#include "game/UI/Gem/GemBagUI.h"
#include "game/UI/Gem/GemPopup.h"
#include "game/UI/Widgets/SpendButton.h"

#include <vector>

namespace Engine {
class RectTransform;
}

namespace Quorvane2::inline Data {
class PlayPersistentDataSO;
}

namespace Quorvane2::inline UI {

/// One way of buying a random gem with rune fragments.
class ReforgeOptionUI : public BaseMono {
public:
    // Turns on the inherited tick flag, which goes with the Tick override below.
    ReforgeOptionUI() { tick = true; }

    void Setup();
    void Toggle(ReforgeType type);
    /// Until the next touch.
    void ShowTooltip();
    /// Once the price is paid.
    void OnClickReforge();

    void Tick() override;

private:
    DESCRIBED(ReforgeOptionUI);

    ReforgeType reforgeType = ReforgeType::Basic;
    std::vector<Ref<SceneObject>> activeObj;
    Ref<SpendButton> spendButton;
    Ref<RectTransform> tooltipBoard;
    Ref<GemReforgeData> gemReforgeData;
    Ref<PlayPersistentDataSO> playPersistentDataSo;
    Ref<ShowPopupEvent> showPopupEvent;
    Ref<DictionaryEvent> analyticEvent;
};

class ReforgeGemTabUI : public BaseGemOptionUI {
public:
    void Toggle(ReforgeType reforgeType);
    // The index is cast without a range check, so a button must pass the numeric value of a
    // ReforgeType.
    void OnClickReforgeType(int index) { Toggle(static_cast<ReforgeType>(index)); }

protected:
    void Refresh() override;

private:
    DESCRIBED(ReforgeGemTabUI);

    Ref<GemBagUI> gemBagUI;
    std::vector<Ref<ReforgeOptionUI>> reforgeOptionUI;
};

} // namespace Quorvane2::inline UI
