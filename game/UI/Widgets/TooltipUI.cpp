/*
 * Hides the board at the start, lays it out each time it is shown, and hides it again when a
 * primary press begins.
 */
#include "game/UI/Widgets/TooltipUI.h"

#include "engine/Canvas/Layout/Layout.h"
#include "engine/Canvas/RectTransform.h"
#include "engine/Input/Input.h"
#include "engine/Reflection/Describe.h"

namespace Quorvane2::inline UI {

ENGINE_TYPE(TooltipUI, BaseMono) {
    FIELD(tooltipBoard).Required();
    FIELD(updateRect);
    METHOD(ShowTooltip);
}

void TooltipUI::Start() {
    BaseMono::Start();
    tooltipBoard->GetSceneObject().SetActive(false);
}

void TooltipUI::ShowTooltip() {
    tooltipBoard->GetSceneObject().SetActive(true);
    // The board is active by now and comes last, so its layout can use the sizes just settled.
    for (const Ref<RectTransform>& rect : updateRect) Layout::RebuildNow(*rect);
    Layout::RebuildNow(*tooltipBoard);
}

void TooltipUI::Tick() {
    if (Input::PrimaryWentDown()) tooltipBoard->GetSceneObject().SetActive(false);
}

} // namespace Quorvane2::inline UI
